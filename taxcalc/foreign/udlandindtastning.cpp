#include "taxcalc/foreign/udlandindtastning.h"

#include <cmath>
#include <string>

#include "data/helaar.h"
#include "taxcalc/driver/datatest.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/foreign/virkbeloeb.h"
#include "taxcalc/foreign/virkoverfoersel.h"

int UdlandPersonMode(bool tick1, bool tick2, bool partYear1, bool partYear2, bool finalTax) {
  int mode;
  if (tick2 && !tick1) mode = partYear2 ? 4 : 5;
  else if (tick1 && tick2) mode = partYear1 && partYear2 ? 3 : partYear1 ? 6 : partYear2 ? 7 : 2;
  else mode = partYear1 ? 1 : 0;
  return finalTax ? mode + 8 : mode;
}

void CalcAMogSPBidrag(const TAarSatser& satser, int person, bool split, double gross, double aarsdel, double& am,
                      double& sp) {
  const double am09 = satser.GetAarSats(person, 2009, true, 1, false);
  const double sp09 = satser.GetAarSats(person, 2009, false, 1, true);
  if (!split) {
    am = std::floor(am09 * gross);
    sp = std::floor(sp09 * gross);
    return;
  }
  const double am08 = satser.GetAarSats(person, 2008, true, 1, false);
  const double sp08 = satser.GetAarSats(person, 2008, false, 1, true);
  am = am09 * aarsdel + am08 * (gross - aarsdel);
  sp = sp09 * aarsdel + sp08 * (gross - aarsdel);
}

namespace {

constexpr std::size_t cEjdKapital = 2536, cEjdZedi = 2568;

template <class F>
void ForHverEjendom(TKundeSession& s, F f) {
  bool har = false;
  const int n = GetEjendomCount(s, har);
  for (int i = 1; i <= n; ++i) {
    TEjendomRec rec;
    GetEjendomRecord(s, i, rec);
    f(i, rec);
  }
}

}  // namespace

void SumLandEjendomme(TKundeSession& s, int linje, TLandBlok& blok) {
  for (int p = 1; p <= 2; ++p)
    for (int c = 1; c <= 2; ++c) blok.SetBel(cEjdKapital, p, c, 0), blok.SetBel(cEjdZedi, p, c, 0);
  ForHverEjendom(s, [&](int, const TEjendomRec& e) {
    if (e.UdlLandKode != linje) return;
    for (int p = 1; p <= 2; ++p)
      for (int c = 1; c <= 2; ++c) {
        blok.SetBel(cEjdKapital, p, c, blok.Bel(cEjdKapital, p, c) + e.KapIndk.GetBel(p, c));
        blok.SetBel(cEjdZedi, p, c, blok.Bel(cEjdZedi, p, c) + e.UdlZedi[p - 1]);
      }
  });
}

std::vector<int> FindLandEjendomme(TKundeSession& s, int linje, int person) {
  std::vector<int> fundne;
  ForHverEjendom(s, [&](int n, const TEjendomRec& e) {
    if (e.UdlLandKode != linje) return;
    if (person == 0 || (person >= 1 && person <= 2 && e.Andel[person - 1] > 0)) fundne.push_back(n);
  });
  return fundne;
}

std::string FjernTilknytningTekst(int antal, int person) {
  const std::string hvem = person == 0 ? "der" : "hvor person " + std::to_string(person);
  return "Der er " + std::to_string(antal) + " ejendom" + (antal >= 2 ? "me" : "") + ", " + hvem +
         " er tilknyttet til dette land.\n\nØnsker du at fjerne tilknytningen?";
}

void FjernTilknytning(TKundeSession& s, const std::vector<int>& ejendomme) {
  for (int n : ejendomme) {
    TEjendomRec rec;
    GetEjendomRecord(s, n, rec);
    rec.UdlLandKode = 0;
    PutEjendomRecord(s, n, rec);
  }
}

uint8_t MatchingCreditValg(uint8_t mode, double beregnet, double betalt, bool halv, const std::function<int()>& ask) {
  if (mode == cMatchingAltid) return cValgMatching;
  if (mode == cMatchingAldrig) return cValgBetalt;
  if (betalt >= beregnet) return cValgOrdinaer;
  if (mode != cMatchingSpoerg) return cValgOrdinaer;
  switch (ask()) {
    case 6: return halv ? cValgMatchingHalv : cValgMatching;
    case 7: return cValgBetalt;
    default: return 0;
  }
}

bool GemUdlandKomponenter(TKundeSession& s, TUdlandKompRec& rec, bool person1, bool person2) {
  TPrvdZediKundeObj& zedi = s.ZediKunde();
  TKundeRec& kunde = s.Kunde();
  UpdateUdlandLande(rec);
  if (HasVirkData(rec, person1, person2, true, true)) {
    const TBerParamRec& bp = s.BerParam();
    const TVirkKilde k{s.Satser(), TDataKilde{kunde, s.Sum1(), bp, s.StamData().Rec, &zedi, nullptr}, nullptr,
                       kunde.IndkomstAar};
    OverfoerVirkBeloeb(k, s.Profil(), kunde, s.Sum1(), rec, SidsteVirkBeregnet(s));
    StoreVirkBeregningRecord(rec, zedi, kunde);
    return true;
  }
  ClearVirkBeloeb(kunde, s.Sum1());
  kunde.SetKomponentMark(0);
  zedi.SetHarUdland(false);
  return false;
}
