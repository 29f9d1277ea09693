// The validation's view of the open customer and the year tables of its rules.
#include "taxcalc/validation/kontroldata.h"

#include <string>

#include "base/exception.h"
#include "data/feltmap.h"
#include "data/aarsatser.h"
#include "data/helaar.h"
#include "data/kundesession.h"
#include "taxcalc/driver/zediberegning.h"

int TKontrolTabeller::Indeks(int aarIndeks, int foerste, int antal) {
  if (aarIndeks < foerste || aarIndeks >= foerste + antal)
    throw ERangeError("Årsindeks uden for tabellen: " + std::to_string(aarIndeks));
  return aarIndeks - foerste;
}

double TKontrolTabeller::Felt364Loft(int aarIndeks) const {
  const long double loft = (1.0L + Felt364Tillaeg[Indeks(aarIndeks, 1, 9)]) *
                           static_cast<long double>(Felt364Basis[Indeks(aarIndeks, 1, 10)]);
  return static_cast<double>(loft);
}

const TKontrolTabeller& StandardKontrolTabeller() {
  static const TKontrolTabeller t{
      /*KapPensMaks*/ {25150, 37600, 38900, 40100, 41000, 42000, 43100, 44500, 46000, 46000},
      /*MedarbAegtefMaks*/ {117950, 176100, 182300, 188200, 192300, 196800, 202000, 208500, 215500, 215500},
      /*KunstnerUdlMin*/ {5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000},
      /*KunstnerUdlMaks*/ {321700, 0, 500000, 516100, 527300, 539500, 554000, 568500, 587800, 587800},
      /*KunstnerIndkGraense*/ {96500, 0, 150000, 154800, 158200, 161900, 166200, 170600, 176400, 176400},
      /*LoenmodtUdgGraense*/ {56900, 56900, 56900, 56900, 56900, 56900, 56900, 56900, 56900, 56900},
      /*BegrGiftFradragMaks*/ {23700, 34400, 35600, 36800, 37600, 38500, 39500, 41000, 42900, 42900},
      /*Felt364Basis, index 1..10*/ {14100, 14600, 15100, 15600, 16100, 16400, 16800, 17300, 17700, 18300},
      /*Felt364Tillaeg, index 1..9*/ {0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07},
      /*BundfradragGraense*/ {3000, 4600, 4700, 4900, 5000, 5100, 5200, 5400, 5500, 5500},
      /*SelskabsskatPct*/ 25.0,
  };
  return t;
}

double TKontrolData::BelNr(std::string_view key, int person, int kolonne) const {
  return Felter->Belob(TIndRec::Sted(key, TFeltArt::Belob)).GetBel(person, kolonne);
}

int TKontrolData::AarIndeks() const { return GetAarIndex(Aar); }

int TKontrolData::IndkomstAarStartAar() const {
  const uint32_t start = Stamdata->RegnskPerFra;
  if (start > 0xFFFF) throw ERangeError("Indkomstårets start passer ikke i 16 bit: " + std::to_string(start));
  uint16_t d, m, a;
  DecodeDateNum(static_cast<uint16_t>(start), d, m, a);
  return a;
}

TKontrolData KontrolData(TZediBeregning& b) {
  TKontrolData d;
  TKundeSession& s = b.Kunde;
  d.Felter = &s.Kunde().RecInd;
  d.Kontekst = &s.BerParam();
  d.Stamdata = &b.Stamdata;
  d.Sum1 = &s.Sum1();
  d.Grundlag = &b.Grundlag;
  for (int p = 1; p <= 2; ++p) {
    d.SkattepligtDage[p - 1] = b.Tjenester->GetLiableDays(p);
    // The personal income before the capital-pension deduction, after the deficit's offset.
    // A copy first: the offset record is packed, and the optional would bind a reference to it.
    const double persInd = b.Modregning.PersIndkEfterModr[p - 1];
    d.KapPensFradragMaks[p - 1] = persInd;
  }
  d.Profil = &s.Profil();
  d.ZediKunde = &s.ZediKunde();
  d.Aar = static_cast<uint16_t>(b.IndkomstAar());
  d.GodkendteBemaerkninger = &s.GodkendteBemaerkninger;
  return d;
}

TKontrolData KontrolData(TKundeSession& s) {
  TKontrolData d;
  d.Felter = &s.Kunde().RecInd;
  d.Kontekst = &s.BerParam();
  d.Stamdata = &s.StamData().Rec;
  d.Sum1 = &s.Sum1();
  d.ZediKunde = &s.ZediKunde();
  d.Profil = &s.Profil();
  for (int p = 1; p <= 2; ++p) d.SkattepligtDage[p - 1] = GetLiableDays(s.BerParam(), s.StamData().Rec, p);
  d.GodkendteBemaerkninger = &s.GodkendteBemaerkninger;
  return d;
}

std::string KontrolBeloeb(double x, uint8_t width) { return FormatAmount(width, 0, true, x); }
