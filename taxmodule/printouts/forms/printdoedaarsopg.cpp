// The annual statement of the estate period and the foreign-income relief per country.
#include "data/dageperiode.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxmodule/printouts/doedsboplads.h"
#include "taxmodule/printouts/forms/printdoed.h"
#include "taxmodule/printouts/kontotekstlinjer.h"

namespace {

constexpr bool cAltid = false, cUdelad = true;

}  // namespace

void TDoed::Aar(int32_t textNo, bool udeladNul, TCelle a1, TCelle a2) {
  AddAarLinie(textNo, udeladNul, a1.V, a2.V, a1.Blank, a2.Blank);
}

void TDoed::AarSum(int32_t textNo, bool udeladNul, TCelle a1, TCelle a2) {
  SumLinie = true;
  Aar(textNo, udeladNul, a1, a2);
  SumLinie = false;
}

void TDoed::AddAarsopgoerelse() {
  const TDoedsboArbejde& a = A();
  auto aar = [&](int n) { return B(DoedsboAarsopg(a.Resultat, n)); };
  auto minus = [&](int n) { return B(Modsat(DoedsboAarsopg(a.Resultat, n))); };
  auto akt = [&](int n) { return B(DoedsboAktier(a.Aktie, n)); };

  Aar(25536, cAltid, aar(5), Ingen);
  Aar(25592, cAltid, aar(6), Ingen);
  AarSum(25593, cAltid, aar(7), Ingen);
  Aar(25538, cUdelad, aar(8), Ingen);
  Blank(0.5);
  if (DoedsboAarsopg(a.Resultat, 6) != 0) {
    Aar(25685, cAltid, akt(11), Ingen);
    if (DoedsboAktier(a.Aktie, 12) != 0) {
      Aar(25616, cAltid, akt(12), Ingen);
      AarSum(25618, cAltid, akt(13), Ingen);
    }
    Blank(0.5);
  }
  Aar(25540, cAltid, aar(9), Ingen);
  Aar(25600, cAltid, aar(47), Ingen);
  Aar(25601, cUdelad, aar(48), Ingen);
  Aar(25602, cUdelad, aar(49), Ingen);
  if (SkattepligtigtBo()) {
    KontoTekstMonths(KontoTekstSti, MapDoedsboFeltNr(25544, Stamdata().SkiftetBoArt), Tekst,
                     DoedsboAarsopg(a.Resultat, 10), DoedsboAarsopg(a.Resultat, 11));
    Aar(0, cAltid, minus(12), Ingen);
  }
  KontoTekstMonths(KontoTekstSti, MapDoedsboFeltNr(25547, Stamdata().SkiftetBoArt), Tekst,
                   DoedsboAarsopg(a.Resultat, 13), DoedsboAarsopg(a.Resultat, 14));
  Aar(0, cAltid, minus(15), Ingen);
  AarSum(25604, cAltid, aar(51), Ingen);
  Aar(25550, cUdelad, minus(17), Ingen);
  Aar(25551, cUdelad, minus(18), Ingen);
  Aar(25552, cAltid, aar(19), Ingen);
  Aar(25553, cAltid, minus(20), Ingen);
  AarSum(25554, cAltid, aar(21), Ingen);
  // With its minus, unlike the plain table: the deceased's negative share tax is taken off the
  // tax, and the column must add up to the estate's tax below.
  Aar(25362, cAltid, minus(22), Ingen);
  AarSum(25556, cAltid, aar(23), aar(23));
  Blank(0.5);
  Aar(25351, cAltid, aar(26), Ingen);
  Aar(25572, cUdelad, aar(27), Ingen);
  Aar(25573, cUdelad, aar(28), Ingen);
  Aar(25574, cUdelad, aar(29), Ingen);
  Aar(25576, cUdelad, aar(30), Ingen);
  Aar(25352, cUdelad, minus(31), Ingen);
  Aar(25578, cUdelad, aar(32), Ingen);
  Aar(25363, cUdelad, aar(33), Ingen);
  KontoTekstDays(KontoTekstSti, MapDoedsboFeltNr(25569, Stamdata().SkiftetBoArt), a.Periode.Dage360TilDoed, Tekst,
                 DoedsboRecord(a.Data, 44));
  Aar(0, cUdelad, minus(25), Ingen);
  Aar(25595, cUdelad, aar(46), Ingen);
  AarSum(25580, cAltid, aar(34), aar(34));
  Soejle3Streg = true;
  if (DoedsboAarsopg(a.Resultat, 36) > 0)
    AarSum(25582, cAltid, Ingen, aar(36));
  else
    AarSum(25581, cAltid, Ingen, aar(35));
  if (DoedsboAarsopg(a.Resultat, 41) > 0) {
    GruppeAaben = true;
    Aar(25589, cUdelad, aar(43), Ingen);
    Aar(25587, cUdelad, minus(41), Ingen);
    if (GruppeUdskrevet) {
      Soejle2Streg = true;
      AarSum(25583, cAltid, aar(37), aar(37));
    }
    NulstilGruppe();
  } else {
    Aar(25583, cUdelad, Ingen, aar(37));
  }
  GruppeAaben = true;
  Aar(25584, cUdelad, aar(38), Ingen);
  Aar(25585, cUdelad, minus(39), Ingen);
  if (GruppeUdskrevet) AarSum(25586, cAltid, aar(40), aar(40));
  NulstilGruppe();
  Blank(0.5);

  AddTekst1("TabelLinieOverskriftSkraveret", "RESULTAT AF ÅRSOPGØRELSEN");
  for (int i = 1; i <= 5; ++i)
    if (const uint16_t nr = DoedsboResultatTekst(a.Resultat, i); nr != 0) {
      std::string t;
      KontoTekstRate(KontoTekstSti, MapDoedsboFeltNr(nr, Stamdata().SkiftetBoArt), t, a.Periode.DoedDato,
                     cBeregningsAar);
      AddTekst2("TabelLinieUdenRamme", t, "");
    }
  Aar(25590, cUdelad, Ingen, aar(44));
  Aar(25591, cUdelad, Ingen, aar(45));
  if (DoedsboAarsopg(a.Resultat, 45) != 0) AddTekst3("TabelLinieDobbeltStreg", " ", " ", " ");
}

bool TDoed::HarLempelse(int k) {
  const TUdlandLinje& l = A().Linjer[k];
  return DoedsboLempelseBeloeb(l, 28) != 0 || DoedsboLempelseBeloeb(l, 8) != 0;
}

void TDoed::AddLempelse() {
  LempelseHovedSkrevet = false;
  if (HarLempelse(3)) {
    HiPrint->StartBlockProtect();
    AddLempelseLandHoved(3);
    AddLempelseLand3(3);
    AddLempelseBeregning(3);
    HiPrint->StopBlockProtect();
  }
  std::vector<int> med;
  for (int k = 1; k <= 19; ++k) {
    if (k == 3 || !HarLempelse(k)) continue;
    med.push_back(k);
    HiPrint->StartBlockProtect();
    AddLempelseLandHoved(k);
    AddLempelseIndkomst(k);
    AddLempelseBeregning(k);
    HiPrint->StopBlockProtect();
  }
  if (med.size() <= 1) return;
  HiPrint->StartBlockProtect();
  Blank(1.0);
  AddTekst1("TabelLinieOverskriftSkraveret", "LEMPELSE FORDELT PÅ LANDE");
  for (int k : med) {
    Tekst = A().Linjer[k].LinjeTekst.Get();
    Aar(0, cAltid, Ingen, B(DoedsboLempelseBeloeb(A().Linjer[k], 47)));
  }
  Soejle2Streg = false;
  Soejle3Streg = true;
  AarSum(25560, cAltid, Ingen, B(DoedsboAarsopg(A().Resultat, 24)));
  AddTekst3("TabelLinieDobbeltStreg", " ", " ", " ");
  HiPrint->StopBlockProtect();
}

void TDoed::AddLempelseLandHoved(int k) {
  const TUdlandLinje& l = A().Linjer[k];
  if (!LempelseHovedSkrevet) {
    Blank(1.0);
    AddTekst1("TabelLinieOverskriftSkraveret", "SPECIFIKATION AF LEMPELSESBEREGNING");
    LempelseHovedSkrevet = true;
  }
  Blank(0.5);
  const std::string land = l.LinjeTekst.Get();
  AddTekst2("HeaderTekstFedMedBund", land.empty() ? " " : land, "");
  AddTekst3("TabelLinieAarudenPunkt", "Lempelsesmetode", "",
            l.LempMetode == 1 || l.LempMetode == 2 ? "Eksemption" : "Credit");
}

void TDoed::AddLempelseLand3(int k) {
  const TUdlandLinje& l = A().Linjer[k];
  Aar(25881, cAltid, Ingen, B(DoedsboLempelseBeloeb(l, 5)));
  Aar(25882, cAltid, Ingen, B(Modsat(DoedsboLempelseBeloeb(l, 23))));
}

void TDoed::AddLempelseIndkomst(int k) {
  const TUdlandLinje& l = A().Linjer[k];
  auto b = [&](int n) { return B(DoedsboLempelseBeloeb(l, n)); };
  auto minus = [&](int n) { return B(Modsat(DoedsboLempelseBeloeb(l, n))); };
  if (k > 4) {
    const int32_t satser[3] = {l.MaxLempUdbytte, l.MaxLempRente, l.MaxLempRoyalty};
    for (int i = 0; i < 3; ++i) AddTekst3("TabelLinieAarudenPunkt", Konto(25807 + i), " ", std::to_string(satser[i]) + "%");
  }
  // A group of member lines and its sum line, which prints only when a member line did.
  auto gruppe = [&](std::initializer_list<std::pair<int32_t, TCelle>> linjer, int32_t sumNr, TCelle s1, TCelle s2,
                    bool sumUdelad) {
    GruppeAaben = true;
    for (const auto& [nr, c] : linjer) Aar(nr, cUdelad, c, Ingen);
    if (GruppeUdskrevet) AarSum(sumNr, sumUdelad, s1, s2);
  };
  gruppe({{25826, b(9)}, {25827, b(10)}, {25828, b(11)}, {25829, b(12)}}, 25822, b(8), Ingen, cAltid);
  if (GruppeUdskrevet) Blank(0.5);
  Aar(25823, cUdelad, b(13), Ingen);
  Aar(25824, cUdelad, b(14), Ingen);
  NulstilGruppe();
  gruppe({{25811, b(1)}, {25812, minus(2)}, {25815, b(3)}, {25816, b(4)}}, 25817, b(5), b(5), cAltid);
  NulstilGruppe();
  gruppe({{25830, b(16)}, {25832, b(17)}, {25833, b(18)}}, 25834, b(19), b(19), cAltid);
  NulstilGruppe();
  gruppe({{25840, b(20)}, {25841, b(21)}, {25842, b(22)}}, 25843, b(23), minus(23), cAltid);
  NulstilGruppe();
  gruppe({{25850, b(24)}, {25851, b(25)}, {25852, minus(26)}}, 25853, b(27), b(27), cAltid);
  NulstilGruppe();
}

void TDoed::AddLempelseBeregning(int k) {
  const TUdlandLinje& l = A().Linjer[k];
  const TSkiftetBoPeriode& p = A().Periode;
  auto beloeb = [&](int n) { return DoedsboLempelseBeloeb(l, n); };
  auto b = [&](int n) { return B(beloeb(n)); };
  Soejle3Streg = true;
  AarSum(25854, cAltid, Ingen, b(28));
  if (CompareDateToYear(1, cBeregningsAar, p.IndkomstAarStart)) {
    if (beloeb(29) != 0) Aar(25856, cAltid, Ingen, b(29));
    if (beloeb(30) != 0) Aar(25857, cAltid, Ingen, b(30));
    Tekst = Konto(25858) + DaysText(p.DageFraAarStart, p.DageIAlt);
    Aar(0, cAltid, Ingen, b(31));
  }
  Blank(0.5);
  if (beloeb(16) > 0) {
    Aar(25867, cAltid, b(38), Ingen);
    Aar(25868, cAltid, b(39), Ingen);
  }
  if (beloeb(17) > 0) {
    Aar(25869, cAltid, b(40), Ingen);
    Aar(25870, cAltid, b(41), Ingen);
  }
  if (beloeb(3) > 0) {
    Aar(25871, cAltid, b(42), Ingen);
    Aar(25872, cAltid, b(43), Ingen);
  }
  // "Of the other foreign income" only where dividends, interest or royalties stand above it;
  // a block without them has the tax of its whole foreign income.
  const bool oevrige = beloeb(16) > 0 || beloeb(17) > 0 || beloeb(3) > 0;
  Aar(oevrige ? 25873 : 25877, cAltid, b(44), Ingen);
  if (l.LempMetode == 3) Aar(oevrige ? 25874 : 25878, cAltid, b(45), Ingen);
  if (k > 4) Aar(25875, cAltid, b(46), Ingen);
  AarSum(25876, cAltid, b(47), b(47));
  AddTekst3("TabelLinieDobbeltStreg", " ", " ", " ");
}
