// The income-base, dividend-tax and limited-liability sections and the foreign-income part of the
// detailed computation, built from records the tests fill.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/numdate.h"
#include "data/kunderec.h"
#include "data/zedikunde.h"
#include "common/doculayout.h"
#include "common/hiprintlayout.h"
#include "printtestutil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/trials/proeveberegning.h"
#include "taxmodule/printouts/computation/printdetaljeret.h"

namespace {

class TTestRest : public TPrintDetaljeretSkatteberegning {
public:
  using TPrintDetaljeretSkatteberegning::TPrintDetaljeretSkatteberegning;
  using TPrintGlobal::SetResultat;
  using TPrintDetaljeretSkatteberegning::PrintVirksomheder;
  using TPrintDetaljeretSkatteberegning::VirkBeregning;
  using TPrintDetaljeretSkatteberegning::PersonSummer;
};

class DetaljeretRest : public ::testing::Test, public TPrintFixture {
public:
  DetaljeretRest() {
    SkrivFixtureTekster(Tekster, "brgn",
                        {1, 30, 350, 360, 430, 460, 530, 560, 1455, 1455, 2455, 2455, 10050, 10260, 12040, 12090,
                         13000, 13480, 16000, 16310, 18900, 18990});
    SkrivFixtureTekster(Tekster, "SkBer", {100, 170});
    AllocResultatRecords(S);
    S.StamData().Rec.CivilSt = 2;
  }
  PersonResultat& R(int person = 1, int record = 1) {
    TResultatRecords& r = *S.ResultatRecords();
    return (record == 1 ? r.BResult : record == 2 ? r.FoerPeriode : r.FoerBo)[person];
  }
  void Felt(const char* felt, int person, double belob) { S.Kunde().RecInd.Belob(felt).SetBel(person, 1, belob); }
  void Post(int nr, int person, double belob, int record = 1) { Poster[record - 1].M[nr].V[person - 1] = belob; }
  std::unique_ptr<TTestRest> Lav(uint8_t person = 1, uint8_t sprog = 0) {
    auto p = Ny<TTestRest>(sprog);
    p->Person = person;
    for (int r = 1; r <= 3; ++r) p->SetResultat(1, r, Poster[r - 1]);
    p->PersonSummer = Summe;
    return p;
  }
  std::string Listing(TTestRest& p) {
    std::string l = HiPrintListing(*p.HiPrint);
    return l.substr(l.find("\nbody") + 1);
  }
  std::string Udskriv(uint8_t person = 1, uint8_t sprog = 0) {
    auto p = Lav(person, sprog);
    p->PrintDetaljeret(sprog);
    return Listing(*p);
  }
  static bool Har(const std::string& l, const std::string& s) { return l.find(s) != std::string::npos; }
  // The lines of a section from its heading to its closing rule.
  static std::string Afsnit(const std::string& l, const std::string& overskrift, size_t fra = 0) {
    const size_t a = l.find("#B" + overskrift + ":#b", fra);
    if (a == std::string::npos) return "";
    const size_t b = l.find("LineAfsnitsBundstreg", a);
    return l.substr(a, b - a);
  }
  void DelAar(int person) { S.StamData().Rec.SkplStart[person - 1] = EncodeDateNum(1, 7, 2009); }
  TKommuneDataOverride Kommuner{ReadKommuneLinks(std::string(KV_RESOURCES) + "/", 2009)};
  Summer Poster[3]{};
  TPersonSummer Summe{};
};

// ---- Loss, personal income, capital income ----

TEST_F(DetaljeretRest, LossSectionSeparateAndJoint) {
  S.StamData().Rec.CivilSt = 1;
  Felt("0455", 1, 40000);
  Felt("0455", 2, 2500);
  Post(113, 1, 5000, 3);
  Post(107, 1, 35000, 3);
  Post(107, 2, 1000, 3);
  const std::string separat = Udskriv();
  EXPECT_GOLDEN("detaljeret_underskud_separat", Afsnit(separat, "T107"));
  EXPECT_EQ(separat.find("T1455"), std::string::npos);

  S.BerParam().Sambeskattet = 1;
  const std::string faelles = Udskriv();
  const size_t a = faelles.find("#BT107:#b");
  ASSERT_NE(a, std::string::npos);
  const std::string blok = faelles.substr(a, faelles.find("LineAfsnitsBundstreg", a) - a);
  EXPECT_GOLDEN("detaljeret_underskud_faelles", blok);
  // Both persons' losses on their own lines, the sums in the right-hand column.
  EXPECT_TRUE(Har(blok, "LineBelobK1K2 T1455||40.000\n")) << blok;
  EXPECT_TRUE(Har(blok, "LineBelobK1K2 T2455||2.500\n")) << blok;
  EXPECT_TRUE(Har(blok, "LineBelobK1K2 T18961||36.000\n")) << blok;
  EXPECT_FALSE(Har(faelles, "LineBelobK1K2 T455|")) << faelles;
}

TEST_F(DetaljeretRest, NoLossSectionWithoutALoss) {
  Post(107, 1, 35000, 3);
  EXPECT_EQ(Afsnit(Udskriv(), "T107"), "");
}

TEST_F(DetaljeretRest, PartYearLinesOnlyForPartYearWithoutLimitedLiability) {
  R(1, 2).PersIndkStatGrundlag = 300000;
  R(1, 3).PersIndkStatGrundlag = 150000;
  Post(75, 1, 20000, 3);
  Post(75, 1, 40000, 2);
  const struct {
    const char* Navn;
    bool DelAar, Begr, Linjer;
  } tilfaelde[] = {
      {"whole year", false, false, false},
      {"part year", true, false, true},
      {"part year, limited liability", true, true, false},
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    S.StamData().Rec.SkplStart[0] = t.DelAar ? EncodeDateNum(1, 7, 2009) : EncodeDateNum(1, 1, 2009);
    S.StamData().Rec.FBegrSkpl = t.Begr;
    const std::string l = Udskriv();
    const std::string a108 = Afsnit(l, "T108"), a109 = Afsnit(l, "T109");
    EXPECT_TRUE(Har(a108, "LineBelobK1 T13084|300.000\n")) << a108;
    EXPECT_EQ(Har(a108, "LineBelobK1 T12|150.000\n"), t.Linjer) << a108;
    EXPECT_EQ(Har(a109, "LineBelobK1 T14|20.000\n"), t.Linjer) << a109;
    EXPECT_EQ(Afsnit(l, "T114") != "", t.Linjer);
    if (t.Linjer) { EXPECT_GOLDEN("detaljeret_personlig_delaar", a108); }
  }
}

// The part-year block of the whole-year figures reads as a sum: the deductions print with their
// minus, and carry a krone of rounding between the three rounded figures and the taxable income;
// a larger difference stays in sight.
TEST_F(DetaljeretRest, PartYearBlockAddsUpOnPaper) {
  DelAar(1);
  const struct {
    const char* Navn;
    double Skattepligtig;
    const char* Fradrag;
  } tilfaelde[] = {
      {"exact", 198000, "-30.000"},
      {"a krone of rounding", 198001, "-29.999"},
      {"a krone the other way", 197999, "-30.001"},
      {"more than rounding", 198005, "-30.000"},
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    PersonResultat& h = R(1, 2);
    h.PersIndkStatGrundlag = 240000;
    h.NettoKapIndk = -12000;
    h.LigningsFradrag = 30000;
    h.ZediIndkHelaar = t.Skattepligtig;
    // The period's own figures are not the block's.
    R(1, 1).PersIndkStatGrundlag = 120000;
    const std::string a = Afsnit(Udskriv(), "T114");
    const std::string linjer[] = {"LineBelobK1 T13084|240.000\n", "LineBelobK1 T13047|-12.000\n",
                                  std::string("LineBelobK1 T13050|") + t.Fradrag + "\n",
                                  "LineBelobK1 T13180|" + FormatAmount(0, 0, true, t.Skattepligtig) + "\n"};
    size_t forrige = 0;
    for (const std::string& linje : linjer) {
      const size_t her = a.find(linje);
      ASSERT_NE(her, std::string::npos) << linje << a;
      EXPECT_GE(her, forrige) << linje;
      forrige = her;
    }
  }
}

TEST_F(DetaljeretRest, CapitalSectionsBySeparateOrJointTaxation) {
  S.StamData().Rec.CivilSt = 1;
  Post(75, 1, 12000, 2);
  Post(75, 2, -3000, 2);
  std::string l = Udskriv();
  EXPECT_TRUE(Har(Afsnit(l, "T110"), "LineBelobK1K2 T18928|12.000|-3.000\n"));
  EXPECT_EQ(Afsnit(l, "T111"), "");
  S.BerParam().Sambeskattet = 1;
  l = Udskriv();
  EXPECT_EQ(Afsnit(l, "T110"), "");
  EXPECT_GOLDEN("detaljeret_afsnit111", Afsnit(l, "T111"));
  EXPECT_EQ(Afsnit(l, "T112"), "");
}

// The joint capital income: 12.000 of person 1 absorbs person 2's -3.000 in the spouses' offset.
TEST_F(DetaljeretRest, JointCapitalIncomeLinesOfTheStateAndTopBases) {
  S.BerParam().Sambeskattet = 1;
  Post(75, 1, 12000, 2);
  Post(75, 2, -3000, 2);
  R(1, 2).NettoKapIndk = 12000;
  R(1, 2).KapIndkOverfoert = 3000;
  R(2, 2).NettoKapIndk = -3000;
  R(2, 2).KapIndkOverfoert = -3000;
  R(1, 2).KapIndkPositiv = 9000;
  R(1, 2).PosKapIndkEfterOverfoersel = 9000;
  const struct {
    const char* Navn;
    uint8_t Civil;
    bool Markering, Udvidet, Linje9, Linje10;
  } tilfaelde[] = {
      // Line 10 follows the own person's extended top-tax base, not the couple marker.
      {"married, the couple marker and the extended top-tax base", 1, true, true, true, true},
      {"married, the couple marker alone", 1, true, false, true, false},
      {"married, the extended top-tax base alone", 1, false, true, true, true},
      {"married, neither", 1, false, false, true, false},
      {"cohabiting, neither", 3, false, false, false, false},
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    S.StamData().Rec.CivilSt = t.Civil;
    R(1, 1).GiftMarkering = t.Markering;
    R(1, 1).TopGrundlagUdvidet = t.Udvidet;
    const std::string a = Afsnit(Udskriv(), "T111");
    EXPECT_TRUE(Har(a, "LineBelobK1K2 T13393|-3.000|3.000\n")) << a;
    EXPECT_TRUE(Har(a, "LineBelobK1K2 T8|9.000|0\n")) << a;
    EXPECT_EQ(Har(a, "LineBelobK1K2 T9|9.000|0\n"), t.Linje9) << a;
    EXPECT_EQ(Har(a, "LineBelobK1K2 T10|9.000|0\n"), t.Linje10) << a;
    if (t.Linje10) { EXPECT_GOLDEN("detaljeret_afsnit111_linjer", a); }
  }
  S.BerParam().Sambeskattet = 0;
  EXPECT_TRUE(Har(Afsnit(Udskriv(), "T110"), "LineBelobK1K2 T13283|9.000|0\n"));
}

// The pension contributions: the return's fields, their sum, the part personal income does not
// cover, and what enters the top-tax base.
TEST_F(DetaljeretRest, PensionSectionOnlyWithContributionsOfEitherPerson) {
  S.StamData().Rec.CivilSt = 1;
  const struct {
    const char* Navn;
    double Egen, Anden;
    bool DelAar, Vist;
  } tilfaelde[] = {
      {"none", 0, 0, false, false},
      {"own person's", 30000, 0, false, true},
      {"the spouse's only", 0, 4000, false, true},
      {"own person's, part year", 30000, 0, true, true},
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    Felt("0433", 1, t.Egen);
    Felt("0433", 2, t.Anden);
    Summe.Felt12047[0] = t.Egen;
    Summe.Felt12047[1] = t.Anden;
    Summe.Felt12046[0] = t.Egen / 2;
    R(1, 2).TopTillaegUdaekket = t.Egen / 10;
    R(1, 2).PensionTillaeg = t.Egen - t.Egen / 10;
    S.StamData().Rec.SkplStart[0] = t.DelAar ? EncodeDateNum(1, 7, 2009) : EncodeDateNum(1, 1, 2009);
    const std::string a = Afsnit(Udskriv(), "T112");
    EXPECT_EQ(a != "", t.Vist) << a;
    if (!t.Vist) continue;
    EXPECT_TRUE(Har(a, "LineBelobK1K2 T12047|" + std::string(t.Egen ? "30.000" : "0") + "|" +
                           (t.Anden ? "4.000" : "0") + "\n"))
        << a;
    EXPECT_EQ(Har(a, "LineBelobK1K2 T13|15.000|0\n"), t.DelAar) << a;
    if (t.Egen) {
      EXPECT_TRUE(Har(a, "LineBelobK1K2 T13199|-3.000|0\n")) << a;
      EXPECT_TRUE(Har(a, "LineBelobK1K2 T13347|27.000|0\n")) << a;
    }
    if (t.DelAar) { EXPECT_GOLDEN("detaljeret_afsnit112", a); }
  }
}

// A computed single with pension contributions: the section's sum is the computation's, and the part
// the personal income does not cover plus the part in the top-tax base make up the contributions.
TEST_F(DetaljeretRest, ComputedPensionContributionsAddUpInTheirSection) {
  S.StamData().Rec.KommuneNr[0] = 751;
  Felt("1201", 1, 420000);
  // The entry forms keep the whole-year column beside the entered one; the computation reads it.
  for (auto [f, belob] : {std::pair{"0433", 30000.0}, {"0546", 5000.0}})
    for (uint8_t k = 1; k <= 2; ++k) S.Kunde().RecInd.Belob(f).SetBel(1, k, belob);
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  const TPersonSummer summe = PersonSummerAf(S, &kb);
  EXPECT_EQ(summe.Felt12047[0], 35000);
  EXPECT_EQ(summe.Felt12046[0], 35000);
  const PersonResultat& r = S.ResultatRecords()->FoerPeriode[1];
  EXPECT_NEAR(r.TopTillaegUdaekket + r.PensionTillaeg, 35000, 1);
  auto p = Lav();
  p->Beregning = &kb;
  p->PrintDetaljeret(0);
  const std::string l = Listing(*p);
  const std::string a112 = Afsnit(l, "T112");
  EXPECT_TRUE(Har(a112, "LineBelobK1 T12047|35.000\n")) << a112;
  EXPECT_TRUE(Har(a112, "LineBelobK1 T13347|" + p->FormatBelob(false, r.PensionTillaeg, 12, 0) + "\n")) << a112;
  // The base before the adjustments is the personal income less the deducted fields plus the
  // contributions.
  double fradrag = 0;
  for (const char* f : {"0355", "0356", "0530", "0533"}) fradrag += S.Kunde().RecInd.Belob(f).GetBel(1, 1);
  EXPECT_NEAR(r.PersIndkStatPeriode, r.PersonligIndkomst - fradrag + summe.Felt12046[0], 1);
  EXPECT_TRUE(Har(Afsnit(l, "T108"), "LineBelobK1 T12046|35.000\n")) << Afsnit(l, "T108");
}

// Personal income: the pension contributions added, the base before the adjustments and the part
// moved into the top-tax base.
TEST_F(DetaljeretRest, PersonalIncomeLinesOfTheStateTaxBase) {
  R(1, 2).PersonligIndkomst = 400000;
  R(1, 2).PersIndkStatPeriode = 420000;
  R(1, 2).PensionTillaeg = 20000;
  R(1, 2).PersIndkStatGrundlag = 400000;
  Summe.Felt12046[0] = 20000;
  const std::string a = Afsnit(Udskriv(), "T108");
  EXPECT_TRUE(Har(a, "LineBelobK1 T12046|20.000\n")) << a;
  EXPECT_TRUE(Har(a, "LineBelobK1 T13415|420.000\n")) << a;
  EXPECT_TRUE(Har(a, "LineBelobK1 T1|-20.000\n")) << a;
  EXPECT_LT(a.find("T12046|"), a.find("T13415|"));
  EXPECT_LT(a.find("T1|"), a.find("T13084|"));
}

TEST_F(DetaljeretRest, PrintoutForPersonTwoHasPersonTwoFirst) {
  S.StamData().Rec.CivilSt = 1;
  R(1, 2).PersonligIndkomst = 100;
  R(2, 2).PersonligIndkomst = 200;
  EXPECT_TRUE(Har(Afsnit(Udskriv(2), "T108"), "LineBelobK1K2 T13052|200|100\n"));
}

// ---- Share income and dividend tax ----

TEST_F(DetaljeretRest, ShareIncomeSectionOnlyWithBusinessAmounts) {
  S.StamData().Rec.CivilSt = 1;
  R(1, 1).UdbZediHighIAlt = 5000;
  R(1, 1).UdbZediLowIAlt = 1200;
  EXPECT_EQ(Afsnit(Udskriv(), "T121"), "");
  S.Sum1().Sum(131).SetBel(2, 1, 800);  // block 130 of the spouse
  // Share income without a business: the share-income groups and the tax summaries show it.
  EXPECT_EQ(Afsnit(Udskriv(), "T121"), "");
  S.Kunde().RecInd.Belob("2001").SetBel(2, 1, 1000);  // the spouse's business
  const std::string a = Afsnit(Udskriv(), "T121");
  EXPECT_GOLDEN("detaljeret_afsnit121", a);
  // The spouse's share income between the limits is not the business's share income after set-off.
  for (const char* t : {"T10057|", "T10251|", "T10250|", "T10114|", "T10111|"}) EXPECT_FALSE(Har(a, t)) << t << "\n" << a;
  EXPECT_TRUE(Har(a, "LineBelobK1K2 T13026|5.000|0\n")) << a;
}

TEST_F(DetaljeretRest, DifferencePairOfTheShareTaxOnlyWhenTheSpousesDiffer) {
  S.StamData().Rec.CivilSt = 1;
  S.Sum1().Sum(131).SetBel(1, 1, 800);
  S.Kunde().RecInd.Belob("2001").SetBel(1, 1, 1000);
  const struct {
    const char* Navn;
    double Forskel[2], R3[2];
    bool Vist;
  } tilfaelde[] = {
      {"both zero", {0, 0}, {0, 0}, false},
      {"equal non-zero for both", {500, 500}, {400, 400}, false},
      {"one person's only", {500, 0}, {400, 0}, true},
      {"different", {500, 300}, {400, 400}, true},
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    for (int p = 1; p <= 2; ++p) {
      R(p, 1).UdbZediHighBoForskel = t.Forskel[p - 1];
      R(p, 3).UdbZediHighAfrundet = t.R3[p - 1];
    }
    const std::string a = Afsnit(Udskriv(), "T121");
    EXPECT_EQ(Har(a, "T13414|"), t.Vist) << a;
    if (std::strcmp(t.Navn, "one person's only") == 0) {
      EXPECT_TRUE(Har(a, "LineBelobK1K2 T13437|400|0\nbody LineBelobK1K2 T13414|500|0\n")) << a;
    }
  }
}

// The high share tax through its stages, each pair showing a stage that changed it for either
// person; the low tax with the part the business scheme took over.
TEST_F(DetaljeretRest, ShareTaxPairsShowTheStagesThatChangedTheTax) {
  S.StamData().Rec.CivilSt = 1;
  S.Sum1().Sum(131).SetBel(1, 1, 800);
  S.Kunde().RecInd.Belob("2001").SetBel(1, 1, 1000);
  using P = PersonResultat;
  // Every stage at 1.000 for person 1, the low tax at 500: no pair shows.
  auto grund = [&] {
    for (int rec = 1; rec <= 3; ++rec)
      for (int p = 1; p <= 2; ++p) R(p, rec) = P{};
    R(1, 2).ZediFoerOverfoerselUdbZediHigh = R(1, 2).UdbZediHighKopi = R(1, 2).UdbZediHighFoerPF = 1000;
    R(1, 3).UdbZediHighAfrundet = 1000;
    R(1, 1).UdbZediHighAfrundet = R(1, 1).UdbZediHighTrin4 = R(1, 1).UdbZediHighTrin5 = 1000;
    R(1, 1).UdbZediHighIAlt = 1000;
    R(1, 1).UdbZediLowAfrundet = R(1, 1).UdbZediLowIAlt = 500;
  };
  const char* par[] = {"T13400|", "T13401|", "T13402|", "T13414|", "T13193|", "T13405|", "T13192|"};
  const struct {
    const char* Navn;
    void (*Saet)(DetaljeretRest&);
    int Par;  // index into par, -1 for none
    const char* Linjer;
  } tilfaelde[] = {
      {"no stage changes the tax", [](DetaljeretRest&) {}, -1, ""},
      {"the person's own set-offs", [](DetaljeretRest& f) {
         f.R(1, 2).UdbZediHighKopi = f.R(1, 2).UdbZediHighFoerPF = 800;
         f.R(1, 3).UdbZediHighAfrundet = 800;
       },
       0, "T13395|1.000|0\nbody LineBelobK1K2 T13400|-200|0\n"},
      {"the spouses' steps",
       [](DetaljeretRest& f) {
         f.R(1, 2).UdbZediHighFoerPF = 700;
         f.R(1, 3).UdbZediHighAfrundet = 700;
       },
       1,
       "T13253|1.000|0\nbody LineBelobK1K2 T13401|-300|0\n"},
      {"the allowance", [](DetaljeretRest& f) { f.R(1, 3).UdbZediHighAfrundet = 600; }, 2,
       "T13274|1.000|0\nbody LineBelobK1K2 T13402|-400|0\n"},
      {"the business scheme's take-over",
       [](DetaljeretRest& f) {
         f.R(1, 1).UdbZediHighTrin4 = f.R(1, 1).UdbZediHighTrin5 = f.R(1, 1).UdbZediHighIAlt = 750;
         f.R(1, 1).AktieZediHoejOvertaget = -250;
       },
       4, "T13397|1.000|0\nbody LineBelobK1K2 T13193|-250|0\n"},
      {"the joint business step",
       [](DetaljeretRest& f) { f.R(1, 1).UdbZediHighTrin5 = f.R(1, 1).UdbZediHighIAlt = 900; }, 5,
       "T13398|1.000|0\nbody LineBelobK1K2 T13405|-100|0\n"},
      {"the low tax taken over",
       [](DetaljeretRest& f) {
         f.R(1, 1).UdbZediLowIAlt = 400;
         f.R(1, 1).AktieZediLavOvertaget = -100;
       },
       6, "T13406|500|0\nbody LineBelobK1K2 T13192|-100|0\n"},
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    grund();
    t.Saet(*this);
    const std::string a = Afsnit(Udskriv(), "T121");
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Har(a, par[i]), i == t.Par) << par[i] << "\n" << a;
    EXPECT_TRUE(Har(a, t.Linjer)) << a;
  }
  // All stages at once: the whole chain.
  grund();
  R(1, 2).UdbZediHighKopi = 900;
  R(1, 2).UdbZediHighFoerPF = 850;
  R(1, 3).UdbZediHighAfrundet = 800;
  R(1, 1).UdbZediHighBoForskel = 50;
  R(1, 1).UdbZediHighAfrundet = 850;
  R(1, 1).UdbZediHighTrin4 = 700;
  R(1, 1).AktieZediHoejOvertaget = -150;
  R(1, 1).UdbZediHighTrin5 = R(1, 1).UdbZediHighIAlt = 650;
  R(1, 1).UdbZediLowIAlt = 450;
  R(1, 1).AktieZediLavOvertaget = -50;
  EXPECT_GOLDEN("detaljeret_afsnit121_trin", Afsnit(Udskriv(), "T121"));
}

// ---- Final tax under limited liability ----

TEST_F(DetaljeretRest, FinalTaxBlocksUnderLimitedLiability) {
  S.StamData().Rec.FBegrSkpl = 1;
  Felt("0559", 1, 30000);
  Felt("0754", 1, 28);
  R(1, 1).EndeligZediUdbytte = 8400;
  Post(93, 1, 9100);
  std::string l = Udskriv();
  const size_t a = l.find("#BT130 - T72 1:#b");
  ASSERT_NE(a, std::string::npos) << l;
  EXPECT_GOLDEN("detaljeret_endelig_enlig", l.substr(a, l.find("LineAfsnitsBundstreg", a) - a));
  EXPECT_FALSE(Har(l, "#BT130 - T72 2:#b"));

  // A couple printed for person 2: person 2's block first; all zero still prints.
  S.StamData().Rec.CivilSt = 1;
  l = Udskriv(2);
  const size_t b2 = l.find("#BT130 - T72 2:#b"), b1 = l.find("#BT130 - T72 1:#b");
  ASSERT_NE(b2, std::string::npos);
  ASSERT_NE(b1, std::string::npos);
  EXPECT_LT(b2, b1);
  const std::string nul = l.substr(b2, b1 - b2);
  EXPECT_TRUE(Har(nul, "c3Koll T17|0,00|0\n")) << nul;
  EXPECT_TRUE(Har(nul, "LineBelobK1K2 T559||0\n")) << nul;

  S.StamData().Rec.FBegrSkpl = 0;
  EXPECT_FALSE(Har(Udskriv(), "#BT130"));
}

// ---- The foreign-income part ----

// A components record of five sources and relief figures the tests set.
class DetaljeretUdland : public DetaljeretRest {
protected:
  DetaljeretUdland() {
    SkrivFixtureTekster(Tekster, "lande", {1, 64});
    Rec = std::make_unique<TUdlandKompRec>();
    InitVirkBeregningRecord(*Rec);
    auto land = [&](int s, uint8_t art, int32_t kode, std::initializer_list<int32_t> satser) {
      TLandBlok& b = Rec->Land(s);
      b.SetLempelsesArt(art);
      b.SetLandKode(kode);
      if (kode == 1) b.LandNavn().Set("Testland " + std::to_string(s));
      int i = 0;
      for (int32_t v : satser) b.SetSats(i++, v);
    };
    land(4, 1, 1, {0, 0, 0});
    Rec->SetSektionFlag(4, 2, 1);
    Rec->Land(4).SetBel(68, 2, 1, 1000);
    land(5, 1, 1, {100, 50, 100});
    Rec->SetSektionFlag(5, 1, 1);
    Rec->Land(5).SetBel(414, 1, 1, 2000);
    land(7, 3, 1, {15, 0, 10});
    Rec->SetSektionFlag(7, 1, 1);
    Rec->SetSektionFlag(7, 2, 1);
    Rec->Land(7).SetBel(68, 1, 1, 50000);
    Rec->Land(7).SetBel(100, 2, 1, 500);   // negated
    Rec->Land(7).SetBel(958, 1, 1, 0);     // rule 1: printed with its zero
    Rec->Land(7).SetBel(1704, 2, 1, 300);
    land(8, 4, 1, {10, 10, 10});
    Rec->SetSektionFlag(8, 1, 1);
    land(9, 1, 41, {10, 10, 10});
    Rec->SetSektionFlag(9, 1, 1);
    S.ZediKunde().UdlandActive = true;

    TVirkOverfRec& r = S.VirkOverf();
    r = TVirkOverfRec{};
    // Scheme 1 of source 7 for person 1, scheme 7 for person 2.
    r.Fundet[6][0][0] = true;
    r.Figur[6][0][0][0] = 1234;
    r.FigurTekst[6][0][0][0] = "10.000 * 50.000 / 405.000";
    r.FigurTekst[6][0][1][0] = "0 * 50.000 / 405.000";
  r.Fundet[6][0][1] = true;
    r.UdlandZedi[6][0][0] = 7000;
    r.BegraensetSum[6][0][0] = 1234;
    r.Fundet[6][6][1] = true;
    r.Figur[6][6][1][7] = 55;
    r.FigurTekst[6][6][1][7] = "ikke vist";
    r.LempelseA[6][0] = 1234;
    r.LempelseB[6][1] = 55;
    r.LempelseB[4][0] = 20;
    r.FoerBegraensning[0] = 1234;
    r.EfterBegraensning[0] = 1234;
    r.LempelseIAlt[0] = 1234;
    r.UdlandSum[0] = 20;
    r.UdlandSum[1] = 55;
  }
  std::string Del(uint8_t person = 1) {
    S.StamData().Rec.CivilSt = 1;
    auto p = Lav(person);
    p->VirkBeregning = std::make_unique<TUdlandKompRec>(*Rec);
    p->PrintDetaljeret(0);
    const std::string l = Listing(*p);
    // From the first source's heading on.
    return l.substr(std::min({l.size(), l.find("cAfsnitOvrLeftRight"), l.find("#BT144:#b")}));
  }
  std::unique_ptr<TUdlandKompRec> Rec;
};

TEST_F(DetaljeretUdland, BlocksOfEverySourceWithDataInPersonOnesPrintout) {
  const std::string l = Del();
  EXPECT_GOLDEN("detaljeret_udland", l);
  // Source 4 (the spouse's only) is there, with its heading and no facts line.
  const size_t k4 = l.find("cAfsnitOvrLeftRight Testland 4|T64");
  const size_t k5 = l.find("cAfsnitOvrLeftRight Testland 5|");
  ASSERT_NE(k4, std::string::npos) << l;
  ASSERT_NE(k5, std::string::npos);
  EXPECT_FALSE(Har(l.substr(k4, k5 - k4), "T16012|"));
  EXPECT_TRUE(Har(l.substr(k4, k5 - k4), "T16017|0|1.000\n"));
  // Rate lines for an exemption or credit country, none for the Danish rule or country 41.
  const size_t k7 = l.find("Testland 7|"), k8 = l.find("Testland 8|"), k9 = l.find("cAfsnitOvrLeftRight T41|");
  ASSERT_NE(k7, std::string::npos);
  ASSERT_NE(k8, std::string::npos);
  ASSERT_NE(k9, std::string::npos) << l;
  EXPECT_TRUE(Har(l.substr(k7, k8 - k7), "LineBelobK1 T16014|15\n"));
  EXPECT_TRUE(Har(l.substr(k8, k9 - k8), "LineBelobK1 T16012|T87\n"));
  EXPECT_FALSE(Har(l.substr(k8, k9 - k8), "T16014"));
  EXPECT_TRUE(Har(l.substr(k9), "LineBelobK1 T16012|T67\n"));
  EXPECT_FALSE(Har(l.substr(k9), "T16014"));
  // A negated field, and the rule-1 lines of section 142 printed with their zeros.
  const std::string s7 = l.substr(k7, k8 - k7);
  EXPECT_TRUE(Har(s7, "T16018|0|-500\n")) << s7;
  EXPECT_TRUE(Har(s7, "T16055|0|0\n")) << s7;
  EXPECT_TRUE(Har(s7, "T16110|0|300\n")) << s7;
  EXPECT_FALSE(Har(s7, "T16111|")) << s7;
}

TEST_F(DetaljeretUdland, SchemeBlocksAndTheTextlessCode16267) {
  const std::string l = Del();
  const size_t k7 = l.find("Testland 7|"), k8 = l.find("Testland 8|");
  const std::string s7 = l.substr(k7, k8 - k7);
  EXPECT_TRUE(Har(s7, "#BT146:#b")) << s7;
  // The calculation line: the label, both persons' texts, both amounts.
  EXPECT_TRUE(Har(s7, "LineBeregningBelobK1K2 T16217|10.000 * 50.000 / 405.000|0 * 50.000 / 405.000|1.234|0")) << s7;
  EXPECT_TRUE(Har(s7, "T16303|7.000|0\n")) << s7;  // a credit country
  EXPECT_TRUE(Har(s7, "T16201|1.234|0\n")) << s7;
  EXPECT_TRUE(Har(s7, "T16220|")) << s7;
  // Scheme 7 applies for the spouse only: both columns, no texts.
  EXPECT_TRUE(Har(s7, "#BT161:#b")) << s7;
  EXPECT_FALSE(Har(s7, "ikke vist")) << s7;
  EXPECT_TRUE(Har(s7, "LineBeregningBelobK1K2 T16229|||0|55")) << s7;
  EXPECT_FALSE(Har(s7, "#BT147:#b"));
}

TEST_F(DetaljeretUdland, RateGroupsFollowTheReliefKind) {
  const struct {
    const char* Navn;
    uint8_t Art;
    int32_t Satser[3];
    bool Grupper[3];
  } tilfaelde[] = {
      {"exemption, 100 switches off", 1, {100, 50, 100}, {false, true, false}},
      {"credit, 0 switches off", 3, {15, 0, 10}, {true, false, true}},
      {"Danish rule: nothing", 4, {15, 15, 15}, {false, false, false}},
  };
  TVirkOverfRec& r = S.VirkOverf();
  for (int k = 0; k < 3; ++k) {
    r.SatsUdlandZedi[k][0] = 100 + k;
    r.SatsFigur[k][0][0] = 10 + k;
  }
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    Rec->Land(5).SetLempelsesArt(t.Art);
    for (int i = 0; i < 3; ++i) Rec->Land(5).SetSats(i, t.Satser[i]);
    const std::string l = Del();
    const size_t k5 = l.find("Testland 5|"), k7 = l.find("Testland 7|");
    const std::string s5 = l.substr(k5, k7 - k5);
    EXPECT_EQ(Har(s5, "#BT143:#b"), t.Grupper[0] || t.Grupper[1] || t.Grupper[2]) << s5;
    for (int g = 0; g < 3; ++g) EXPECT_EQ(Har(s5, "T" + std::to_string(16213 + g) + "|"), t.Grupper[g]) << g << s5;
  }
}

// The relief after the limit is the section lines' total less the limit, which has its lines
// when it takes half a krone or more: then the lines' total stands above it.
TEST_F(DetaljeretUdland, SummaryLinesOfTheLimitFromHalfAKrone) {
  const struct {
    double Begraensning;
    bool Vist;
  } tilfaelde[] = {{0.4, false}, {0.5, true}, {-0.5, true}, {0, false}, {-200, true}};
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.Begraensning);
    TVirkOverfRec& r = S.VirkOverf();
    for (auto& a : r.LempelseA) a[0] = a[1] = 0;
    r.LempelseA[4][0] = 1234 - t.Begraensning;  // Testland 5's line
    const std::string a = Afsnit(Del(), "T144");
    EXPECT_EQ(Har(a, "T16225|"), t.Vist) << a;
    EXPECT_EQ(Har(a, "T16233|"), t.Vist) << a;
    if (t.Begraensning == -200) {
      EXPECT_TRUE(Har(a, "T16225|1.434|0\n")) << a;
      EXPECT_TRUE(Har(a, "T16233|-200|0\n")) << a;
    }
    EXPECT_TRUE(Har(a, "T16226|1.234|0\n")) << a;
    EXPECT_TRUE(Har(a, "T16228|")) << a;
    EXPECT_TRUE(Har(a, "T16232|")) << a;
  }
}

TEST_F(DetaljeretUdland, ShareReliefSummaryLeavesOutTheReverseCredit) {
  Rec->SetSektionFlag(20, 1, 1);
  S.VirkOverf().LempelseB[19][0] = 7;
  const std::string l = Del();
  const std::string a145 = Afsnit(l, "T145");
  EXPECT_GOLDEN("detaljeret_oversigt145", a145);
  EXPECT_TRUE(Har(a145, "Testland 5|20|0\n")) << a145;
  EXPECT_FALSE(Har(a145, "Omvendt credit")) << a145;
  EXPECT_TRUE(Har(Afsnit(l, "T144"), "Omvendt credit|")) << l;
}

TEST_F(DetaljeretUdland, NoSourceWithDataStillGivesTheTotals) {
  Rec = std::make_unique<TUdlandKompRec>();
  InitVirkBeregningRecord(*Rec);
  S.VirkOverf() = TVirkOverfRec{};
  const std::string l = Del();
  EXPECT_NE(Afsnit(l, "T144"), "");
  EXPECT_EQ(Afsnit(l, "T145"), "");
}

// Each source's block keeps together: with the page break anywhere before it, the source's
// heading and its last line stand on one page.
TEST_F(DetaljeretUdland, EverySourcesBlockStaysOnOnePage) {
  S.StamData().Rec.CivilSt = 1;
  const std::vector<std::string> kilder = {"Testland 4", "Testland 5", "Testland 7", "Testland 8", "T41"};
  for (double foran = 0; foran < 26; foran += 0.5) {
    auto p = Lav();
    p->VirkBeregning = std::make_unique<TUdlandKompRec>(*Rec);
    p->PrintDetaljeret(0);
    // A gap before all else moves the page breaks through the business part.
    p->HiPrint->BodySections.Insert(0, new TBlankSection(foran));
    THiPrintLayout layout;
    const TDocuObj& docu = layout.LayOut(*p->HiPrint);
    std::vector<std::pair<int32_t, std::string>> linjer;  // page, text
    for (int32_t side = 0; side < docu.GetPageCount(); ++side) {
      const TPageObj& body = *docu.GetPage(side)->Page;
      for (int32_t l = 0; l < body.GetLineCount(); ++l)
        for (const std::string& t : LineTexts(*body.LineAt(l)))
          // the title and whose computation it is, repeated on every page
          if (t != "T101" && t != "Jens Ærø Hansen T96 Grethe Hansen") linjer.emplace_back(side, t);
    }
    auto efter = [&](size_t fra, const std::string& t) {
      for (size_t i = fra; i < linjer.size(); ++i)
        if (linjer[i].second == t) return i;
      return linjer.size();
    };
    const size_t slut = efter(efter(0, kilder[0]), "T144:");
    ASSERT_LT(slut, linjer.size()) << foran;
    size_t fra = 0;
    for (size_t k = 0; k < kilder.size(); ++k) {
      const size_t a = efter(fra, kilder[k]);
      const size_t b = k + 1 < kilder.size() ? efter(a, kilder[k + 1]) : slut;
      ASSERT_LT(b, linjer.size()) << kilder[k] << " gap " << foran;
      EXPECT_EQ(linjer[a].first, linjer[b - 1].first)
          << kilder[k] << " begins on page " << linjer[a].first + 1 << ", its last line \"" << linjer[b - 1].second
          << "\" stands on page " << linjer[b - 1].first + 1 << " (gap " << foran << " cm)";
      fra = b;
    }
  }
}

}  // namespace
