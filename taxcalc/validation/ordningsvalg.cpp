// The business-scheme rules and their remark texts.
#include "taxcalc/validation/ordningsvalg.h"

#include <algorithm>

#include "base/numdate.h"
#include "taxcalc/driver/datatest.h"

namespace {

struct TTekst {
  const char* A;
  const char* B;
  const char* C;
};

const TTekst kOrdningsvalgTekster[8] = {
    {"Kapitalafkast overstiger årets overskud.", "", ""},
    {"Opsparet overskud overstiger årets overskud.", "", ""},
    {"Kapitalafkast og opsparet overskud", "overstiger årets overskud.", ""},
    {"Hævet opsparet overskud og underskud fra", "tidligere år kan ikke forekomme samtidigt.", ""},
    {"Kapitalafkast må ikke overstige den største af", " 1. Positiv personlig nettoindkomst fra virksomhed",
     " 2. Negativ nettokapitalindkomst"},
    {"Kapitalafkast og indk. til virksomhedsbeskatning", "kan ikke forekomme når der er virksomhedsunderskud", ""},
    {"Der kan ikke både hæves og opspares overskud", "", ""},
    {"Indkomst til konjunkturudligningsbeskatning", "må højst udgøre 25% af overskud før renter", ""},
};

double R(long double x) { return RoundByRule(1, static_cast<double>(x)); }

struct TPersonOrdning {
  TOrdningBeloeb B;
  double Felt0217 = 0;
  double KapIndkDel = 0;
  uint8_t Ordning = 0;
};

TPersonOrdning PersonBeloeb(const TKontrolData& d, int p, int c) {
  CheckPersonKolonne(p, c);
  const int celle = (p - 1) * 2 + (c - 1);
  auto V = [&](TBelobFelt key) { return d.Felter->Belob(key.Ofs).Celle[celle].Bel; };
  TPersonOrdning r;
  r.Ordning = d.Byte("0184", p);
  TOrdningBeloeb& b = r.B;
  b.OverskudFoerRenter = V("1221") + V("0213") + V("0296");
  b.AaretsOverskud = V("0221") - V("0435") - V("0473") + V("0237") + V("0246") + V("0213") - V("0488") +
                     V("2020") + V("0296") + V("0297");
  b.Kapitalafkast = V("0432") + V("0440") + V("0415") + (d.Profil->KapitalafkastMed0418 ? V("0418") : 0.0);
  b.OpsparetOverskud = V("0434") + V("0445") + V("0291");
  const TBelobFelt haevet[5] = {"0205", "0226", "0227", "0241", "0230"};
  for (int i = 0; i < 5; ++i) b.Haevet[i] = V(haevet[i]);
  if (r.Ordning == 2 || r.Ordning == 3) {
    double v = d.Sum1->Blok(10).GetBel(p, c) + V("2020") - b.OpsparetOverskud;
    for (TBelobFelt key : std::initializer_list<TBelobFelt>{"0205", "0226", "0227", "0241", "0230", "0236", "0257",
                                                            "0269", "0270", "0276", "0277", "0278"})
      v += V(key);
    b.PersonligVirkIndkomst = v;
  }
  r.Felt0217 = V("0217");
  r.KapIndkDel = d.Sum1->Blok(5).GetBel(p, c) - (V("0432") + V("0440") + V("0415") + V("0217"));
  return r;
}

TOrdningBeloeb Sum(const TOrdningBeloeb& a, const TOrdningBeloeb& b) {
  TOrdningBeloeb s;
  s.OverskudFoerRenter = a.OverskudFoerRenter + b.OverskudFoerRenter;
  s.AaretsOverskud = a.AaretsOverskud + b.AaretsOverskud;
  s.Kapitalafkast = a.Kapitalafkast + b.Kapitalafkast;
  s.OpsparetOverskud = a.OpsparetOverskud + b.OpsparetOverskud;
  for (int i = 0; i < 5; ++i) s.Haevet[i] = a.Haevet[i] + b.Haevet[i];
  s.PersonligVirkIndkomst = a.PersonligVirkIndkomst + b.PersonligVirkIndkomst;
  return s;
}

void SaetTekst(TBemaerkning& bem, int entry, const std::string& ekstraB, const std::string& ekstraC) {
  const TTekst& t = kOrdningsvalgTekster[entry - 1];
  bem.Number = static_cast<uint16_t>(30000 + entry);
  std::string a = t.A, b = Cp1252Truncate(t.B + ekstraB, cBemLinjeMax), c = Cp1252Truncate(t.C + ekstraC, cBemLinjeMax);
  if (!b.empty()) a += " _";
  if (!c.empty()) b += " _";
  bem.SetLines(a, b, c);
}

}  // namespace

int CheckOrdningBeloeb(uint8_t mode, uint8_t kind, uint8_t kolonne, uint8_t ordning, const TOrdningBeloeb& b,
                       std::string& tekst1, std::string& tekst2) {
  const long double X = b.AaretsOverskud, K = b.Kapitalafkast, S = b.OpsparetOverskud;
  const long double t = kolonne == 2 ? 1 : 0;
  const bool person = kind == 1 || kind == 2;
  if (person && mode == 0 && ordning == 1) {
    if (X < 0 && K > 0) return 1;
    if (X < 0 && S > 0) return 2;
    if (R(K) > R(X + t) && K > 0) return 1;
    if (R(S) > R(X + t) && S > 0) return 2;
    if (R(K + S) > R(X + t) && K > 0 && S > 0) return 3;
  }
  if (person && mode == 0 && ordning == 2 && S > 0 && b.HaevetOverskud() > 0) return 7;
  if (person && mode == 1 && ordning == 2 && S > 0 && R(0.25L * b.OverskudFoerRenter) < R(S)) return 8;
  if ((kind == 1 || kind == 3) && mode == 0 && ordning == 2) {
    const double P = std::max(b.PersonligVirkIndkomst, 0.0);
    const double M = -std::min(b.NettoKapital, 0.0);
    if (R(std::max(M, P)) < R(K) && K > 0) {
      tekst1 = KontrolBeloeb(P);
      tekst2 = KontrolBeloeb(M);
      return 5;
    }
  }
  return 0;
}

bool HarVirksomhedsBeloeb(const TKontrolData& d, int person, int kolonne) {
  return HarVirkAktivitet(*d.Felter, person, kolonne);
}

bool CheckOrdningsvalg(const TKontrolData& d, uint8_t mode, TBemaerkning& bem) {
  bem.Clear();
  bem.SetTitle("Virksomhedsordning");
  const TBerParamRec& k = *d.Kontekst;
  const bool begge = d.ToPersoner();
  const bool sambeskattet = k.Gift && k.SamlevendeUltimo && !k.Doedsfald;
  for (int c = 1; c <= 2; ++c) {
    bem.Column = static_cast<uint8_t>(c);
    TPersonOrdning po[2];
    const int antal = begge ? 2 : 1;
    for (int p = 1; p <= antal; ++p) po[p - 1] = PersonBeloeb(d, p, c);
    if (mode == 0 && begge && HarVirksomhedsBeloeb(d, 1, c) && HarVirksomhedsBeloeb(d, 2, c) && k.Gift &&
        k.UskiftetBo && po[0].Ordning != po[1].Ordning) {
      bem.Set(30101, "VSO, KAO, PSL skal ved uskiftet bo vælges ens for ægtefællerne");
      return false;
    }
    std::string t1, t2;
    uint8_t personKind = 1;
    const double nFaelles =
        std::max(0.0, po[0].Felt0217 + po[1].Felt0217) + po[0].KapIndkDel + po[1].KapIndkDel;
    if (sambeskattet && begge && po[0].Ordning == 2 && po[1].Ordning == 2) {
      TOrdningBeloeb s = Sum(po[0].B, po[1].B);
      s.NettoKapital = nFaelles;
      const int entry = CheckOrdningBeloeb(mode, 3, static_cast<uint8_t>(c), po[0].Ordning, s, t1, t2);
      if (entry != 0) {
        bem.Person = 0;
        SaetTekst(bem, entry, "", "");
        return false;
      }
      personKind = 2;
    }
    for (int p = 1; p <= antal; ++p) {
      bem.Person = static_cast<uint8_t>(p);
      TOrdningBeloeb b = po[p - 1].B;
      if (sambeskattet && begge) {
        b.NettoKapital = nFaelles;
        b.PersonligVirkIndkomst = po[0].B.PersonligVirkIndkomst + po[1].B.PersonligVirkIndkomst;
      } else {
        b.NettoKapital = std::max(0.0, po[p - 1].Felt0217) + po[p - 1].KapIndkDel;
      }
      const int entry = CheckOrdningBeloeb(mode, personKind, static_cast<uint8_t>(c), po[p - 1].Ordning, b, t1, t2);
      if (entry != 0) {
        if (entry == 5) SaetTekst(bem, entry, " (" + t1 + ")", " (" + t2 + ")");
        else SaetTekst(bem, entry, "", "");
        return false;
      }
    }
  }
  return true;
}
