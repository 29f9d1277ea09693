// A new customer of one profile, set up and summed as the program does it: the session's own
// data services, the master data's set-up and the recomputation of derived sums of a fresh
// computation.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/numdate.h"
#include "data/aabnkunde.h"
#include "data/beregningsprofil.h"
#include "data/feltmap.h"
#include "data/helaar.h"
#include "data/kommunedata.h"
#include "data/kundeloaders.h"
#include "data/nystamdata.h"
#include "data/prvdstrm.h"
#include "data/zedinulstil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/driver/zediberegning.h"

struct TProfilKunde {
  explicit TProfilKunde(const TBeregningsProfil& profil = cVirkProfil,
                        const std::function<void(TStamdataRec&)>& stam = {})
      : S(profil) {
    if (!KommuneDataLoaded()) LoadKommuneData(std::string(KV_RESOURCES) + "/", 2009);
    PrepareKundeSession(S);
    InitZediData(S, 0, 0, true, cZediKundeBeskrivelse);
    TStamdataRec& m = S.StamData().Rec;
    InitStamdataDefaults(m, 0, 0, "2009", 0, "TST", "");
    m.CprNr1 = StrToCpr("1506601234");
    m.CprNr2 = StrToCpr("0101621235");
    if (stam) stam(m);
    TKundeBeregning(S).InitBeregningFraStamdata();
  }
  TFeltCelle& Felt(const char* nr) { return S.Kunde().RecInd.Belob(FindFeltSted(nr)->Ofs); }
  double F(const char* nr, int p = 1, int k = 1) { return Felt(nr).GetBel(p, k); }
  double Blok(int n, int p = 1, int k = 1) { return S.Sum1().Blok(n).GetBel(p, k); }
  // An amount of a person liable the whole year: both columns.
  void Indtast(const char* nr, double v, int p = 1) {
    Felt(nr).SetBel(p, 1, v);
    Felt(nr).SetBel(p, 2, v);
  }
  void Ordning(uint8_t ordning, int p = 1) { S.Kunde().RecInd.Bytes(cOfsFelt0184).Value[p - 1] = ordning; }
  // Column 2 of the field from column 1 for the person.
  double Helaar(const char* nr, int p, double bel) {
    Felt(nr).SetBel(p, 1, bel);
    CalcHelaarsBeloebPair(S, std::stoi(nr), Felt(nr), S.StamData().Rec, p);
    return Felt(nr).GetBel(p, 2);
  }
  // The derived sums brought up to date by a new computation, which is handed back.
  std::unique_ptr<TZediBeregning> Summer() {
    std::unique_ptr<TZediBeregning> b = TKundeBeregning(S).NyBeregning();
    b->Trin.Summer->UpdateZediSummer(*b);
    return b;
  }
  TPrvdLoaderScope Loaders;
  bool Registreret = (RegisterKundeLoaders(), true);
  TKundeSession S;
};
