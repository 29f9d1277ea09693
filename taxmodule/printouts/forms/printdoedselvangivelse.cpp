// The return of the estate period: one numbered table in five blocks.
#include "data/dageperiode.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxmodule/printouts/doedsboplads.h"
#include "taxmodule/printouts/forms/printdoed.h"
#include "taxmodule/printouts/kontotekstlinjer.h"

void TDoed::Linje(bool nyPunkt, int32_t textNo, TCelle a1, TCelle a2) {
  std::string punkt;
  if (nyPunkt) NextLineNo(PunktTaeller, punkt);
  AddPunktLinie(punkt, textNo, a1.V, a2.V, a1.Blank, a2.Blank);
}

void TDoed::Gruppe() { GruppeAaben = true; }

void TDoed::GruppeSum(int32_t textNo, TCelle a1, TCelle a2) {
  SumLinie = true;
  if (GruppeUdskrevet) Linje(false, textNo, a1, a2);
  SumLinie = false;
  NulstilGruppe();
}

void TDoed::TvungenSum(bool nyPunkt, int32_t textNo, TCelle a1, TCelle a2) {
  Tving = SumLinie = true;
  Linje(nyPunkt, textNo, a1, a2);
  Tving = SumLinie = false;
}

void TDoed::Sum(bool nyPunkt, int32_t textNo, TCelle a1, TCelle a2) {
  SumLinie = true;
  Linje(nyPunkt, textNo, a1, a2);
  SumLinie = false;
}

void TDoed::AddSelvangivelse() {
  const TDoedsboArbejde& a = A();
  auto rec = [&](int n) { return B(DoedsboRecord(a.Data, n)); };
  auto ind = [&](int n) { return B(DoedsboIndkomst(a.Indkomst, n)); };
  auto indMinus = [&](int n) { return B(Modsat(DoedsboIndkomst(a.Indkomst, n))); };
  auto akt = [&](int n) { return B(DoedsboAktier(a.Aktie, n)); };
  auto lemp = [&](int n) { return B(DoedsboLempelseBeloeb(a.Linjer[0], n)); };
  const bool skattepligtigt = SkattepligtigtBo();
  const bool delAar = CompareDateToYear(1, cBeregningsAar, a.Periode.IndkomstAarStart);
  constexpr bool ny = true, ingen = false;
  PunktTaeller = 0;

  // Block 1: taxable income.
  SetOverskrift("Skattepligtig indkomst");
  Gruppe();
  Linje(ny, 25101, rec(1), Ingen);
  Linje(ingen, 25102, rec(2), Ingen);
  Linje(ingen, 25103, indMinus(1), Ingen);
  Linje(ingen, 25105, rec(3), Ingen);
  Linje(ingen, 25106, indMinus(3), Ingen);
  Linje(ingen, 25108, B(Modsat(DoedsboRecord(a.Data, 4))), Ingen);
  GruppeSum(25109, ind(5), ind(5));
  Gruppe();
  Linje(ny, 25120, rec(5), Ingen);
  Linje(ingen, 25122, rec(6), Ingen);
  Linje(ingen, 25124, ind(6), Ingen);
  Linje(ingen, 25125, ind(7), Ingen);
  Linje(ingen, 25126, B(Modsat(DoedsboRecord(a.Data, 7))), Ingen);
  GruppeSum(25127, ind(8), ind(8));
  Linje(ny, 25142, Ingen, rec(9));
  Linje(ny, 25141, Ingen, rec(10));
  Gruppe();
  Linje(ny, 25150, Ingen, Ingen);
  Linje(ingen, 25151, rec(11), Ingen);
  Linje(ingen, 25152, rec(12), Ingen);
  GruppeSum(25154, ind(10), ind(10));
  Linje(ny, 25160, Ingen, rec(13));
  Linje(ny, 25687, Ingen, ind(12));
  Linje(ny, 25688, Ingen, ind(13));
  Linje(ny, 25163, Ingen, rec(14));
  Linje(ny, 25168, Ingen, rec(18));
  if (skattepligtigt) {
    Linje(ny, 25165, Ingen, rec(15));
    Linje(ny, 25166, Ingen, rec(16));
  }
  HiPrint->StartBlockProtect();
  Linje(ny, 25096, Ingen, rec(71));
  Linje(ingen, 25098, Ingen, rec(73));
  Linje(ingen, 25167, Ingen, rec(17));
  HiPrint->StopBlockProtect();
  TvungenSum(ny, 25198, Ingen, ind(15));

  // Block 2: deductions.
  HiPrint->StartBlockProtect();
  SetOverskrift("Fradrag i indkomst");
  Linje(ny, 25201, Ingen, rec(19));
  Linje(ny, 25202, Ingen, rec(20));
  Gruppe();
  Linje(ny, 25210, Ingen, Ingen);
  Linje(ingen, 25211, rec(21), Ingen);
  Linje(ingen, 25212, rec(22), Ingen);
  GruppeSum(25214, ind(17), ind(17));
  Linje(ny, 25221, Ingen, rec(23));
  Linje(ny, 25222, Ingen, rec(24));
  Linje(ny, 25224, Ingen, rec(26));
  Linje(ny, 25225, Ingen, rec(27));
  Linje(ny, 25229, Ingen, Ingen);
  Linje(ingen, 25226, rec(34), Ingen);
  Linje(ingen, 25227, rec(35), Ingen);
  Sum(ingen, 25228, ind(19), ind(19));
  Linje(ny, 25233, Ingen, rec(28));
  Linje(ny, 25234, Ingen, rec(29));
  Linje(ny, 25235, Ingen, rec(30));
  if (skattepligtigt) {
    Linje(ny, 25236, Ingen, rec(31));
    Linje(ny, 25237, Ingen, rec(32));
  }
  Linje(ny, 25097, Ingen, rec(72));
  Linje(ingen, 25099, Ingen, rec(74));
  Linje(ingen, 25248, Ingen, rec(33));
  TvungenSum(ny, 25249, Ingen, ind(20));
  HiPrint->StopBlockProtect();

  // Block 3: the taxable income; in the part-year case the whole period and its share.
  auto dageEtiket = [&](int32_t nr) { Tekst = Konto(nr) + DaysText(a.Periode.DageFraAarStart, a.Periode.DageIAlt); };
  HiPrint->StartBlockProtect();
  SetOverskrift("Opgørelse af skattepligtig indkomst");
  if (delAar) {
    Linje(ny, 25301, ind(15), Ingen);
    Linje(ingen, 25512, rec(65), Ingen);
    dageEtiket(25199);
    Linje(ingen, 0, Ingen, ind(16));
    Linje(ny, 25303, ind(20), Ingen);
    Linje(ingen, 25513, rec(66), Ingen);
    dageEtiket(25250);
    Linje(ingen, 0, Ingen, indMinus(21));
    AddPunktLinie(" ", 25854, lemp(28).V, 0, false, true);
    Linje(ingen, 25856, lemp(29), Ingen);
    Linje(ingen, 25857, lemp(30), Ingen);
    dageEtiket(25858);
    Linje(ingen, 0, Ingen, lemp(31));
  } else {
    Linje(ny, 25301, Ingen, ind(15));
    Linje(ny, 25303, Ingen, indMinus(20));
    AddPunktLinie(" ", 25854, 0, lemp(28).V, true, false);
  }
  Linje(ny, 25305, rec(68), Ingen);
  Linje(ingen, 25307, indMinus(22), Ingen);
  Linje(ingen, 25308, ind(23), indMinus(23));
  TvungenSum(ny, 25593, Ingen, B(DoedsboAarsopg(a.Resultat, 7)));
  Blank(0.5);
  HiPrint->StopBlockProtect();

  // Block 4: share income.
  HiPrint->StartBlockProtect();
  SetOverskrift("Aktieindkomst");
  Linje(ny, 25697, Ingen, Ingen);
  Linje(ingen, 25661, Ingen, rec(51));
  Linje(ingen, 25662, Ingen, akt(1));
  Linje(ingen, 25691, Ingen, akt(5));
  Linje(ingen, 25665, Ingen, akt(7));
  Linje(ingen, 25667, Ingen, rec(53));
  Sum(ingen, 25668, Ingen, akt(9));
  Linje(ny, 25698, Ingen, Ingen);
  Linje(ingen, 25671, Ingen, rec(54));
  Linje(ingen, 25672, Ingen, akt(3));
  Linje(ingen, 25695, Ingen, akt(6));
  Linje(ingen, 25675, Ingen, akt(8));
  Linje(ingen, 25677, Ingen, rec(56));
  Sum(ingen, 25678, Ingen, akt(10));
  Linje(ny, 25681, Ingen, akt(9));
  Linje(ingen, 25683, Ingen, akt(10));
  TvungenSum(ingen, 25685, Ingen, akt(11));
  Linje(ny, 25686, Ingen, rec(57));
  HiPrint->StopBlockProtect();

  // Block 5: preliminary taxes.
  HiPrint->StartBlockProtect();
  SetOverskrift("Forskudskatter mv.");
  auto linie = [&](int32_t nr, TCelle a2) { AddLinie(nr, Ingen.Blank, a2.Blank, Ingen.V, a2.V); };
  linie(25866, lemp(37));
  linie(25660, akt(45));
  linie(25624, rec(49));
  linie(25365, rec(45));
  Tilfoej("TabelLinieTop", {" ", "", "", ""});
  Blank(0.5);
  AddUnderskrift();
  HiPrint->StopBlockProtect();
}
