// A customer that passes every validation rule, to which a test adds the one entry it is about.
#pragma once

#include <cstring>
#include <memory>
#include <string>

#include "base/numdate.h"
#include "data/ejendom.h"
#include "data/ejendomrec.h"
#include "data/kundesession.h"
#include "data/sspcobj.h"
#include "data/stamdatarec.h"
#include "taxcalc/foreign/udlandkomprec.h"
#include "taxcalc/validation/kontroldata.h"

// A property in Denmark owned by person 1 alone all year, entered with these master data.
inline TEjendomRec NyKontrolEjendom(const TStamdataRec& st, const TBerParamRec& k) {
  TEjendomRec e;
  std::memset(&e, 0, sizeof e);
  e.Art = 2;
  e.IDanmark = 1;
  e.Andel[0] = 100;
  e.AntalVaerdier = 1;
  e.IndflytDato = e.FraflytDato = e.OvertagetDato = e.AfstaaetDato = NoDateNum;
  TakeEjendomStamdata(e, st, k);
  return e;
}

class TKontrolKunde {
public:
  TKontrolKunde() {
    S.AllocGlobalRecords();
    S.Kunde().IndkomstAar = 2009;
    std::memset(&Stam, 0, sizeof Stam);
    Stam.CprNr1 = StrToCpr("0101701234");
    Stam.CprNr2 = StrToCpr("0202721234");
    Stam.DodPerson = 1;
    Stam.RegnskPerFra = Dato(1, 1, 2009);
    Stam.RegnskPerTil = Dato(31, 12, 2009);
    for (int i = 0; i < 2; ++i) {
      Stam.IndUdMeldtDato[i] = Dato(1, 1, 2009);
      Stam.SkplStart[i] = Dato(1, 1, 2009);
      Stam.SkplSlut[i] = Dato(31, 12, 2009);
      Stam.DoedDato[i] = Stam.SkaeringsDato[i] = Dato(31, 12, 2009);
    }
    SetCivil(2);
    // Not yet of pension age, no surviving-spouse kind: what a property entered today records.
    TBerParamRec& k = S.BerParam();
    for (int i = 0; i < 2; ++i) {
      Stam.FEfterLevTilEP[i] = 1;
      k.EfterlevendeType[i] = 1;
      k.Alder3112[i] = 39;
      k.Pensionsalder[i] = 65;
    }
    Byte("2901", 1, 1);
    Byte("2901", 2, 1);
    D.Felter = &S.Kunde().RecInd;
    D.Kontekst = &S.BerParam();
    D.Stamdata = &Stam;
    D.Sum1 = &S.Sum1();
    D.ZediKunde = &S.ZediKunde();
  }

  static uint16_t Dato(int d, int m, int y) { return EncodeDateNum(d, m, y); }

  // Civil status with the context flags the computation takes from it.
  void SetCivil(uint8_t civil) {
    Stam.CivilSt = civil;
    TBerParamRec& k = S.BerParam();
    k.Gift = civil == 1;
    k.Samboende = civil == 3;
    k.SamlevendeUltimo = civil == 1;
  }

  void Set(const char* key, int p, int c, double v) { S.Kunde().RecInd.Belob(key).SetBel(p, c, v); }
  void Byte(const char* key, int p, uint8_t v) { S.Kunde().RecInd.Bytes(key).Value[p - 1] = v; }
  void Sum1(int blok, int p, int c, double v) { S.Sum1().Blok(blok).SetBel(p, c, v); }

  TEjendomRec NyEjendom() { return NyKontrolEjendom(Stam, S.BerParam()); }
  void AddEjendom(const TEjendomRec& e) {
    auto* linje = new TSSpcEjdObj();
    EjendomTilLinje(e, *linje);
    S.ZediKunde().Ejendomme->Add(linje);
  }

  // The stored foreign-income record, created zero on first use; marks the customer as having one.
  TUdlandKompRec& Udland() {
    TPrvdZediKundeObj& z = S.ZediKunde();
    if (!z.UdlandActive) {
      z.SetHarUdland(true);
      z.UdlandObj->Record.assign(sizeof(TUdlandKompRec), 0);
      S.Kunde().SetKomponentMark(1);
    }
    return *reinterpret_cast<TUdlandKompRec*>(z.UdlandObj->Record.data());
  }

  TKundeSession S;
  TStamdataRec Stam;
  TKontrolData D;
};
