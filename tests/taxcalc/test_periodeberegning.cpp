// The taxes of the liable period: scaling by the bases, negative taxable income at its tax
// value, the undivided estate's middle-tax transfer, business schemes and totals.
#include "taxcalc/results/periodeberegning.h"

#include <cstring>
#include <string>
#include <vector>

#include "trintestutil.h"

namespace {

struct TPeriodeTjenester : TTrinTjenester {
  bool Omregnes[2] = {false, false};
  bool SomHelaar[2] = {false, false};
  int32_t Dage[2] = {365, 365};
  int32_t Maaneder[2] = {12, 12};
  int32_t GetLiableDays(int p) override { return Dage[p - 1]; }
  int32_t CalcLiableMonths(int p) override { return Maaneder[p - 1]; }
  bool IsPartYearToConvert(int p) override { return Omregnes[p - 1]; }
  bool IsPartYearEnteredAsHelaar(int p) override { return SomHelaar[p - 1]; }
};

constexpr uint16_t cEnPerson = 1, cBeggePersoner = 257;
constexpr double cTol = 1e-6;

class Periode : public TrinTest {
public:
  void SetUp() override {
    TrinTest::SetUp();
    Tj = std::make_shared<TPeriodeTjenester>();
    B->Tjenester = Tj;
    std::memset(&B->Grundlag, 0, sizeof B->Grundlag);
    std::memset(&B->Satser, 0, sizeof B->Satser);
    SaetSatser(1, 0.08, 0.12, 0);  // rate sum 0.2
    SaetSatser(2, 0.08, 0.12, 0);
  }
  void SaetSatser(int p, double sund, double komm, double kirke) {
    B->Satser.SundSats[p - 1] = sund;
    B->Satser.SatsKommune[p - 1] = komm;
    B->Satser.KirkeSatsEffektiv[p - 1] = kirke;
  }
  void Delaar(int p, int32_t dage, int32_t maaneder) {
    Tj->Omregnes[p - 1] = true;
    Tj->Dage[p - 1] = dage;
    Tj->Maaneder[p - 1] = maaneder;
  }
  // Whole-year bases of the three state taxes.
  void HelGrundlag(int p, double grundlag) {
    FP(p).BundZediGrundlag = FP(p).MellZediGrundlag = FP(p).TopZediGrundlag = grundlag;
  }
  void Kor(uint16_t personer) {
    // The main body hands over BResult equal to the copy taken before the step.
    B->BResult = B->ResultatFoerPeriode;
    AdjustDelaarsBeregning(*B, personer, B->ResultatFoerPeriode, B->BResult);
  }
  PersonResultat& FP(int p) { return B->ResultatFoerPeriode[p]; }
  BeregningsGrundlag& G() { return B->Grundlag; }

  std::shared_ptr<TPeriodeTjenester> Tj;
};

TEST(ScaleZediByGrundlag, RatioOfTheBasesWithItsText) {
  struct Case {
    const char* name;
    double beloeb, periode, helaar;
    double expected;
    const char* tekst;
  } cases[] = {
      {"half the base, half the tax", 10000, 50000, 100000, 5000, "50.000 / 100.000"},
      {"rounded to whole kroner", 80000, 170000, 360000, 37778, "170.000 / 360.000"},
      {"a half krone rounds up", 1001, 1, 2, 501, "1 / 2"},
      // 7/10 x 45 is 31.5 only when the ratio is kept at extended precision; in doubles it falls
      // just below and rounds to 31.
      {"the ratio is kept at extended precision", 45, 7, 10, 32, "7 / 10"},
      {"a period base above the whole year's scales up", 1000, 150000, 100000, 1500, "150.000 / 100.000"},
      {"ten characters fit", 100, 99999999, 99999999, 100, "99.999.999 / 99.999.999"},
      {"more than ten characters are asterisks", 1000, 1e9, 2e9, 500, "********** / **********"},
      {"no tax", 0, 50000, 100000, 0, ""},
      {"negative tax", -100, 50000, 100000, 0, ""},
      {"period base 0", 10000, 0, 100000, 0, ""},
      {"negative period base", 10000, -5, 100000, 0, ""},
      {"whole-year base 0", 10000, 50000, 0, 0, ""},
      {"negative whole-year base gives no refund", 10000, 50000, -100000, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string tekst = "gammel";
    EXPECT_DOUBLE_EQ(ScaleZediByGrundlag(tekst, c.beloeb, c.periode, c.helaar), c.expected);
    EXPECT_EQ(tekst, c.tekst);
    uint8_t felt[41];
    std::memset(felt, 'x', sizeof felt);
    ScaleZediByGrundlag(felt, c.beloeb, c.periode, c.helaar);
    EXPECT_EQ(GetResultatTekst(felt), c.tekst);
  }
}

TEST_F(Periode, PartYearPersonGetsTheTaxesOfThePeriod) {
  // Either kind of part-year liability counts.
  for (bool somHelaar : {false, true}) {
    SCOPED_TRACE(somHelaar ? "entered as full-year amounts" : "converted to full-year amounts");
    SetUp();
    Tj->Dage[0] = 184;
    (somHelaar ? Tj->SomHelaar : Tj->Omregnes)[0] = true;
    G().PersonligIndkomstTop[0] = 200000;
    G().KapitalindkomstTop[0] = -10000;
    G().LigningsmaessigeFradragTop[0] = 20000;
    G().Sum1Blok100[0] = 10000;
    G().Sum1Blok148[0] = 1000;
    PersonResultat& f = FP(1);
    HelGrundlag(1, 400000);
    f.Bundskat = 20000;
    f.Mellemskat = 3000;
    f.Topskat = 5000;
    f.KommZedi = 80000;
    f.Sundskat = 26000;
    f.KirkeZediHelaar = 2000;
    f.KirkeDage = 100;
    f.ZediIndkHelaar = 360000;
    f.ZediIndkPeriode = 170000;
    f.TopZediFoerLoft = 6000;
    f.MellZediBrutto = 3000;
    f.PersIndkFradragResultat = 3000;
    f.PersIndkTillaeg1 = 7777;
    f.PersIndkTillaeg1Periode = 1000;
    f.SenTillaeg1 = 100;
    f.BetaltZedi = 15000;
    f.SkraaNedslagFoerPF = 55;
    f.ZediVrdKommEgetR = 66;
    Kor(cEnPerson);

    const PersonResultat& r = R(1);
    // Personal income 200 000 - 3 000 + 1 000 of a whole-year base of 400 000.
    EXPECT_DOUBLE_EQ(r.PersIndkTillaeg1, 1000);
    EXPECT_DOUBLE_EQ(r.PersIndkStatGrundlag, 198000);
    EXPECT_DOUBLE_EQ(r.Bundskat, 9900);
    EXPECT_DOUBLE_EQ(r.Mellemskat, 1485);
    EXPECT_DOUBLE_EQ(r.Topskat, 2475);
    EXPECT_EQ(GetResultatTekst(r.BrokBundskat), "198.000 / 400.000");
    EXPECT_EQ(GetResultatTekst(r.BrokTopskat), "198.000 / 400.000");
    EXPECT_DOUBLE_EQ(r.TopZediFoerLoft, 2970);
    EXPECT_DOUBLE_EQ(r.MellZediBrutto, 1485);
    // Municipal, health and church tax by the taxable incomes; church by 100 member days of 184.
    EXPECT_DOUBLE_EQ(r.KommZedi, 37778);
    EXPECT_DOUBLE_EQ(r.Sundskat, 12278);
    EXPECT_EQ(GetResultatTekst(r.BrokKommZedi), "170.000 / 360.000");
    EXPECT_EQ(GetResultatTekst(r.BrokSundskat), "170.000 / 360.000");
    EXPECT_EQ(GetResultatTekst(r.BrokKirkeZedi), "170.000 / 360.000");
    const double kirke = 944.0 / 184 * 100;
    EXPECT_NEAR(r.KirkeZedi, kirke, cTol);
    // Business scheme: 25 % of 10 000 less 50 % of 1 000 saved earlier.
    EXPECT_DOUBLE_EQ(r.VsoZedi, 2000);
    EXPECT_DOUBLE_EQ(r.VirkOpsparingNetto, 7000);
    EXPECT_DOUBLE_EQ(r.StatsskatIAlt, 9900 + 12278 + 2475 + 1485);
    EXPECT_NEAR(r.ZediIAltKopi, 26138 + 37778 + kirke + 2000, cTol);
    EXPECT_NEAR(r.ZediIAltFoerTillaeg, r.ZediIAltKopi + 100, cTol);
    EXPECT_DOUBLE_EQ(r.ZediIAlt, r.ZediIAltFoerTillaeg);
    EXPECT_DOUBLE_EQ(r.BundZediFoerPF, 9900);
    EXPECT_DOUBLE_EQ(r.KomZediFoerPF, 37778);
    EXPECT_DOUBLE_EQ(r.KirkeZediFoerPF, r.KirkeZedi);
    EXPECT_DOUBLE_EQ(r.SkraaNedslagFoerPF, 0);
    EXPECT_DOUBLE_EQ(r.ZediVrdKommEgetR, 0);
    EXPECT_DOUBLE_EQ(r.BetaltZedi, 15000);
    // The period's figures of the set-up record and the step.
    EXPECT_DOUBLE_EQ(r.PersonligIndkomst, 200000);
    EXPECT_DOUBLE_EQ(r.Kapitalindkomst, -10000);
    EXPECT_DOUBLE_EQ(r.LigningsFradrag, 20000);
    EXPECT_DOUBLE_EQ(r.NettoKapIndk, -10000);
    EXPECT_DOUBLE_EQ(r.PosKapIndkEfterOverfoersel, 0);
    EXPECT_DOUBLE_EQ(r.SkattepligtigIndkomst, 170000);
    EXPECT_DOUBLE_EQ(r.BundZediGrundlag, 198000);
    EXPECT_DOUBLE_EQ(r.PersIndkStatPeriode, 200000);
    EXPECT_DOUBLE_EQ(r.NegZediIndkForbrugt, 0);
    EXPECT_DOUBLE_EQ(r.ZediIndkPeriode, 170000);
    // The whole-year copy keeps its taxes.
    EXPECT_DOUBLE_EQ(FP(1).Bundskat, 20000);
    EXPECT_DOUBLE_EQ(FP(1).KommZedi, 80000);
  }
}

TEST_F(Periode, WholeYearPersonKeepsItsResultBesideAPartYearSpouse) {
  Sambeskat();
  Delaar(2, 184, 6);
  G().PersonligIndkomstTop[0] = 100000;
  G().KapitalindkomstTop[0] = 20000;
  G().PersonligIndkomstTop[1] = 50000;
  G().KapitalindkomstTop[1] = -5000;
  PersonResultat& f = FP(1);
  HelGrundlag(1, 100000);
  HelGrundlag(2, 100000);
  f.TopZediFoerLoft = 1000.4;
  f.MellZediBrutto = 500.4;
  f.Bundskat = 10000;
  f.NegZediIndkForbrugt = 50;
  f.ZediIndkPeriode = 90000;
  f.PersIndkTillaeg1Periode = 3;
  f.KapIndkFradrag2 = 4;
  f.PersIndkTillaeg3 = 5;
  Kor(cBeggePersoner);

  const std::vector<std::string> ventet = {"TopZediFoerLoft", "MellZediBrutto", "ZediIndkPeriode"};
  EXPECT_EQ(UligeMedlemmer(R(1), FP(1)), ventet);
  // Rescaled by personal income and the capital income left after the spouse's deficit.
  EXPECT_DOUBLE_EQ(R(1).TopZediFoerLoft, 1150);
  EXPECT_DOUBLE_EQ(R(1).MellZediBrutto, 575);
  EXPECT_DOUBLE_EQ(R(1).ZediIndkPeriode, 90050);
  // The part-year spouse's negative capital income went to person 1's positive one.
  EXPECT_DOUBLE_EQ(R(2).KapIndkOverfoert, -5000);
  EXPECT_DOUBLE_EQ(R(2).NettoKapIndk, -5000);
}

TEST_F(Periode, NegativeTaxableIncomeAgainstTheOwnTaxes) {
  struct Case {
    const char* name;
    bool samlet;
    double underskud, anvendt1;
    double sund, komm;
    double bund, mell, top, udb, rest, udbKopi;
  } cases[] = {
      // 30 000 at 20 % is worth 6 000: bottom 4 000, middle 500, top 3 000, share tax 1 000.
      {"joint: the share tax goes first", true, 130000, 0, 0.08, 0.12, 0, 0, 2500, 0, 0, 0},
      {"single: the share tax goes last", false, 130000, 0, 0.08, 0.12, 0, 0, 1500, 1000, 0, 1000},
      {"share tax used earlier lowers the amount", false, 130000, 2000, 0.08, 0.12, 0, 0, 1900, 1000, 0, 1000},
      {"more than all the taxes: the rest stays", false, 200000, 0, 0.08, 0.12, 0, 0, 0, 0, 57500, 0},
      {"joint, more than all the taxes", true, 200000, 0, 0.08, 0.12, 0, 0, 0, 0, 57500, 0},
      {"no rate: no offset, the whole amount stays", false, 130000, 0, 0, 0, 4000, 500, 3000, 1000, 30000, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.samlet) Sambeskat();
    Delaar(1, 184, 6);
    SaetSatser(1, c.sund, c.komm, 0);
    G().PersonligIndkomstTop[0] = 100000;
    G().UnderskudTidligereAar[0] = c.underskud;
    PersonResultat& f = FP(1);
    HelGrundlag(1, 100000);
    f.Bundskat = f.ZediTrin1[0] = f.BundZediKopi = 4000;
    f.Mellemskat = f.ZediTrin1[1] = 500;
    f.Topskat = f.ZediTrin1[2] = f.TopZediKopi2 = f.TopZediFoerPF = 3000;
    f.UdbZediHighIAlt = f.UdbZediHighKopi = 1000;
    f.NegZediIndkAnvendt1 = c.anvendt1;
    Kor(c.samlet ? cBeggePersoner : cEnPerson);

    const PersonResultat& r = R(1);
    EXPECT_NEAR(r.Bundskat, c.bund, cTol);
    EXPECT_NEAR(r.Mellemskat, c.mell, cTol);
    EXPECT_NEAR(r.Topskat, c.top, cTol);
    EXPECT_NEAR(r.UdbZediHighIAlt, c.udb, cTol);
    EXPECT_NEAR(r.NegZediIndkRest, c.rest, cTol);
    EXPECT_NEAR(r.NegZediIndkForbrugt, 100000 - c.underskud < 0 ? c.underskud - 100000 - c.rest : 0, cTol);
    EXPECT_NEAR(r.BundZediFoerPF, c.bund, cTol);
    // The snapshot of both pairs and the whole-year copies follow the offset.
    for (const PersonResultat* x : {&r, const_cast<const PersonResultat*>(&FP(1))}) {
      EXPECT_NEAR(x->ZediTrin1[0], c.bund, cTol);
      EXPECT_NEAR(x->ZediTrin1[2], c.top, cTol);
    }
    EXPECT_NEAR(FP(1).BundZediKopi, c.bund, cTol);
    EXPECT_NEAR(FP(1).TopZediKopi2, c.top, cTol);
    EXPECT_NEAR(FP(1).TopZediFoerPF, c.top, cTol);
    EXPECT_NEAR(FP(1).UdbZediHighKopi, c.udbKopi, cTol);
    EXPECT_DOUBLE_EQ(FP(1).Bundskat, 4000);
  }
}

TEST_F(Periode, RestOfTheNegativeTaxableIncomeGoesToThePartYearSpouse) {
  struct Case {
    const char* name;
    bool spouseDelaar;
    double bund2, rest1;
  } cases[] = {
      // Person 1's 25 000 left at the spouse's rate sum 0.25 take 6 250 of its bottom tax.
      {"both part-year", true, 3750, 0},
      {"a whole-year spouse takes nothing", false, 10000, 25000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Sambeskat();
    Delaar(1, 184, 6);
    if (c.spouseDelaar) Delaar(2, 184, 6);
    SaetSatser(2, 0.08, 0.17, 0);
    G().PersonligIndkomstTop[0] = 100000;
    G().UnderskudTidligereAar[0] = 130000;
    G().PersonligIndkomstTop[1] = 200000;
    HelGrundlag(1, 100000);
    HelGrundlag(2, 200000);
    FP(1).Bundskat = 1000;
    FP(2).Bundskat = FP(2).BundZediKopi = FP(2).ZediTrin1[0] = 10000;
    Kor(cBeggePersoner);

    EXPECT_NEAR(R(1).Bundskat, 0, cTol);
    EXPECT_NEAR(R(1).NegZediIndkRest, c.rest1, cTol);
    EXPECT_NEAR(R(2).Bundskat, c.bund2, cTol);
    EXPECT_NEAR(R(1).NegZediIndkForbrugt, 30000 - c.rest1, cTol);
    // The spouse's whole-year copy and snapshot stay.
    EXPECT_DOUBLE_EQ(FP(2).Bundskat, 10000);
    EXPECT_DOUBLE_EQ(FP(2).BundZediKopi, 10000);
    EXPECT_DOUBLE_EQ(R(2).ZediTrin1[0], 10000);
  }
}

TEST_F(Periode, UndividedEstateMovesTheMiddleTaxRoomBetweenTheSpouses) {
  struct Case {
    const char* name;
    uint8_t efterlevende, samliv;
    int32_t dage1, md1, dage2, md2;
    bool delaar1, delaar2;
    double mell2;
    // expected in the whole-year copy, then person 1's final middle tax
    double overfoerbar1, overfoerbar2, mellFP1, mellFP2, bo1, bo2, mellBR1;
  } cases[] = {
      // The survivor's room counts by days of 365, the deceased's by months of 12.
      {"survivor part-year", 1, 1, 146, 5, 73, 3, true, true, 10000, 2190, 900, 4700, 8540, 300, 1460, 4700},
      {"survivor all year: its own tax is cut directly", 1, 1, 365, 12, 73, 3, false, true, 10000, 0, 900, 4700, 6350,
       300, 3650, 4700},
      {"the transfer is limited by the other's middle tax", 1, 1, 365, 12, 73, 3, false, true, 1000, 2650, 900, 4700, 0,
       300, 1000, 4700},
      {"survivor is person 2", 2, 1, 73, 3, 365, 12, true, false, 10000, 2737.5, 0, 3800, 9087.5, 1200, 912.5, 3800},
      {"separated at the death: nothing moves", 1, 2, 365, 12, 73, 3, false, true, 10000, 3650, 1200, 5000, 10000, 0, 0,
       5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Sambeskat();
    K().UskiftetBo = 1;
    K().SamlivVedDoedsfald = c.samliv;
    K().EfterlevendePerson = c.efterlevende;
    K().AfdoedPerson = 3 - c.efterlevende;
    Tj->Dage[0] = c.dage1;
    Tj->Maaneder[0] = c.md1;
    Tj->Dage[1] = c.dage2;
    Tj->Maaneder[1] = c.md2;
    Tj->Omregnes[0] = c.delaar1;
    Tj->Omregnes[1] = c.delaar2;
    for (int p = 1; p <= 2; ++p) {
      G().PersonligIndkomstTop[p - 1] = 100000;
      HelGrundlag(p, 100000);
    }
    FP(1).MellZediOverfoerbar = 3650;
    FP(2).MellZediOverfoerbar = 1200;
    FP(1).Mellemskat = FP(1).MellZediFoerPF = 5000;
    FP(2).Mellemskat = c.mell2;
    Kor(cBeggePersoner);

    EXPECT_DOUBLE_EQ(FP(1).MellZediOverfoerbar, c.overfoerbar1);
    EXPECT_DOUBLE_EQ(FP(2).MellZediOverfoerbar, c.overfoerbar2);
    EXPECT_DOUBLE_EQ(FP(1).Mellemskat, c.mellFP1);
    EXPECT_DOUBLE_EQ(FP(2).Mellemskat, c.mellFP2);
    EXPECT_DOUBLE_EQ(FP(1).MellZediOverfoertBo, c.bo1);
    EXPECT_DOUBLE_EQ(FP(2).MellZediOverfoertBo, c.bo2);
    // A part-year person's middle tax is scaled from the reduced whole-year one (ratio 1 here).
    EXPECT_DOUBLE_EQ(R(1).Mellemskat, c.mellBR1);
    EXPECT_DOUBLE_EQ(R(1).MellZediFoerPF, c.mellBR1);
    EXPECT_DOUBLE_EQ(R(2).Mellemskat, c.mellFP2);
  }
}

TEST_F(Periode, ChurchTaxByTheDaysOfMembership) {
  struct Case {
    const char* name;
    int32_t dage, kirkeDage;
    double expected;
  } cases[] = {
      {"member part of the period", 184, 100, 944.0 / 184 * 100},
      {"member the whole period", 184, 184, 944},
      {"more member days than liable days", 184, 300, 944},
      {"no member day", 184, 0, 0},
      {"a negative day count gives no refund", 184, -5, 0},
      {"no liable day", 0, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Delaar(1, c.dage, 6);
    FP(1).KirkeZediHelaar = 2000;
    FP(1).KirkeDage = c.kirkeDage;
    FP(1).ZediIndkPeriode = 170000;
    FP(1).ZediIndkHelaar = 360000;
    Kor(cEnPerson);
    EXPECT_NEAR(R(1).KirkeZedi, c.expected, cTol);
  }
}

TEST_F(Periode, SpousesCapitalIncomeAndDeficitInThePeriodBases) {
  struct Case {
    const char* name;
    double fradrag1;
    double statGrundlag2, bund2, top2;
  } cases[] = {
      // Person 1's 20 000 of field 2085 leave 5 000 of deficit that person 2 takes.
      {"deficit under field 2085 taken by the spouse", 0, 95000, 107000, 115000},
      {"no transfer when a period's taxable income is negative", 10000, 100000, 112000, 120000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Sambeskat();
    Delaar(1, 184, 6);
    Delaar(2, 184, 6);
    SaetSatser(1, 0, 0, 0);
    G().PersonligIndkomstTop[0] = 15000;
    G().KapitalindkomstTop[0] = -8000;
    G().LigningsmaessigeFradragTop[0] = c.fradrag1;
    G().Felt2085[0] = 20000;
    G().PersonligIndkomstTop[1] = 100000;
    G().KapitalindkomstTop[1] = 20000;
    HelGrundlag(1, 100000);
    HelGrundlag(2, 100000);
    Kor(cBeggePersoner);

    EXPECT_DOUBLE_EQ(R(1).KapIndkOverfoert, -8000);
    EXPECT_DOUBLE_EQ(R(2).KapIndkOverfoert, 8000);
    EXPECT_DOUBLE_EQ(R(1).NettoKapIndk, -8000);
    EXPECT_DOUBLE_EQ(R(2).NettoKapIndk, 20000);
    EXPECT_DOUBLE_EQ(R(1).PersIndkStatGrundlag, 15000);
    EXPECT_DOUBLE_EQ(R(2).PersIndkStatGrundlag, c.statGrundlag2);
    // Bottom and middle base with the capital income after the transfer, top base before it.
    EXPECT_DOUBLE_EQ(R(2).BundZediGrundlag, c.bund2);
    EXPECT_DOUBLE_EQ(R(2).MellZediGrundlag, c.bund2);
    EXPECT_DOUBLE_EQ(R(2).TopZediGrundlag, c.top2);
    EXPECT_DOUBLE_EQ(R(2).PosKapIndkEfterOverfoersel, 20000);
    EXPECT_DOUBLE_EQ(R(1).PosKapIndkEfterOverfoersel, 0);
  }
}

TEST_F(Periode, PensionContributionsMoveIntoTheTopTaxBase) {
  struct Case {
    const char* name;
    double pi, pension, fradragResultat;
    double stat, statGrundlag, bund, mell, top, medTop, udaekket, negPI;
    double mellemskat;
    const char* brok;
  } cases[] = {
      {"covered by personal income", 100000, 30000, 0, 121000, 91000, 98000, 91000, 121000, 121000, 0, 0,
       910, "91.000 / 100.000"},
      // A period base of 0 leaves no middle tax and no fraction.
      {"not covered: the rest is shown, negative income kept apart", -20000, 30000, 5000, 1000, 0, 7000, 0,
       1000, 30000, 29000, 5000, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Delaar(1, 184, 6);
    G().PersonligIndkomstTop[0] = c.pi;
    G().PensionIndbetalingTop[0] = c.pension;
    G().Felt0530[0] = 5000;
    G().Felt0355[0] = 2000;
    G().Felt0533[0] = 1000;
    G().Felt0356[0] = 1000;
    FP(1).PersIndkFradragResultat = c.fradragResultat;
    HelGrundlag(1, 100000);
    FP(1).Mellemskat = 1000;
    Kor(cEnPerson);
    const PersonResultat& r = R(1);
    EXPECT_DOUBLE_EQ(r.PersIndkStatPeriode, c.stat);
    EXPECT_DOUBLE_EQ(r.PersIndkStatGrundlag, c.statGrundlag);
    EXPECT_DOUBLE_EQ(r.BundZediGrundlag, c.bund);
    EXPECT_DOUBLE_EQ(r.MellZediGrundlag, c.mell);
    EXPECT_DOUBLE_EQ(r.TopZediGrundlag, c.top);
    EXPECT_DOUBLE_EQ(r.PersIndkMedTopTillaeg, c.medTop);
    EXPECT_DOUBLE_EQ(r.TopTillaegUdaekket, c.udaekket);
    EXPECT_DOUBLE_EQ(r.NegPersIndkPeriode, c.negPI);
    EXPECT_DOUBLE_EQ(r.Mellemskat, c.mellemskat);
    EXPECT_EQ(GetResultatTekst(r.BrokMellemskat), c.brok);
  }
}

TEST_F(Periode, BusinessSchemeTaxesAtTheirGroupRates) {
  Delaar(1, 184, 6);
  BeregningsGrundlag& g = G();
  g.Sum1Blok100[0] = 100000;  // 25 %
  g.Sum1Blok149[0] = 1000;    // 38 %
  g.Sum1Blok154[0] = 1002;    // 25 %: 250.5 rounds up
  g.Sum1Blok101[0] = 40000;
  g.Sum1Blok155[0] = 2000;    // 34 %
  g.Sum1Blok146[0] = 8000;
  g.Sum1Blok160[0] = 1000;    // 30 %
  g.Sum1Blok147[0] = 4000;
  g.Sum1Blok165[0] = 400;     // 25 %
  g.Sum1Blok32[0] = 2000;
  g.Sum1Blok102[0] = 1000;
  FP(1).VsoZedi = FP(1).KAOZedi = 99;
  Kor(cEnPerson);
  const PersonResultat& r = R(1);
  EXPECT_DOUBLE_EQ(r.VsoZedi, 25000 - 380 - 251);
  EXPECT_DOUBLE_EQ(r.KAOZedi, 10000 - 680);
  EXPECT_DOUBLE_EQ(r.IndkUdlZediE, 2000 - 300);
  EXPECT_DOUBLE_EQ(r.IndkUdlZediH, 1000 - 100);
  EXPECT_DOUBLE_EQ(r.UdlVSOZedi, 500);
  EXPECT_DOUBLE_EQ(r.UdlKAOZedi, 250);
  // Net savings: 75 % of the year's amounts less what the earlier savings keep after their tax.
  EXPECT_DOUBLE_EQ(r.VirkOpsparingNetto, 75000 + 30000 - 620 - 752 - 1320);
}

}  // namespace
