// The detailed and the concentrated tax computation, built from result records the tests fill.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "data/kunderec.h"
#include "printtestutil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/printouts/computation/printdetaljeret.h"

namespace {

class TTestDetaljeret : public TPrintDetaljeretSkatteberegning {
public:
  using TPrintDetaljeretSkatteberegning::TPrintDetaljeretSkatteberegning;
  using TPrintGlobal::SetResultat;
};

class Detaljeret : public ::testing::Test, public TPrintFixture {
protected:
  Detaljeret() {
    SkrivFixtureTekster(Tekster, "brgn",
                        {1, 30, 230, 240, 330, 370, 450, 460, 570, 580, 845, 895, 940, 950, 1000, 1020, 2000, 2005,
                         2110, 2115, 5330, 5340, 7330, 7340, 10050, 10260, 12000, 12090, 13000, 13480, 18900, 18990,
                         20195, 20450});
    SkrivFixtureTekster(Tekster, "SkBer", {100, 170});
    // The yes and no texts: the surviving-spouse lines print on the yes text.
    TKontoTekstListe basis;
    for (int n = 1; n <= 100; ++n) basis.emplace_back(static_cast<int16_t>(n), n == 27 ? "Ja" : n == 28 ? "Nej" : "T" + std::to_string(n));
    SkrivTekstFil(Tekster + "/basis_09.DK", basis);
    SkrivTekstFil(Tekster + "/basis_09.UK", basis);
    AllocResultatRecords(S);
    S.StamData().Rec.CivilSt = 2;
    Summe.Alder[0] = 39;
    Summe.Alder[1] = 37;
    Summe.KommuneSats[0] = 24.96;
    Summe.KommuneSats[1] = 25.5;
    Summe.KirkeSats[0] = 0.7;
    Summe.KirkeSats[1] = 0.9;
  }
  PersonResultat& R(int person = 1, int record = 1) {
    TResultatRecords& r = *S.ResultatRecords();
    return (record == 1 ? r.BResult : record == 2 ? r.FoerPeriode : r.FoerBo)[person];
  }
  // The same member in all three records.
  template <class F>
  void Alle(int person, F f) {
    for (int rec = 1; rec <= 3; ++rec) f(R(person, rec));
  }
  void Felt(const char* felt, int person, double belob) { S.Kunde().RecInd.Belob(felt).SetBel(person, 1, belob); }
  void Post(int nr, int person, double belob, int record = 1) { Poster[record - 1].M[nr].V[person - 1] = belob; }
  std::unique_ptr<TTestDetaljeret> Lav(uint8_t person, uint8_t sprog) {
    auto p = Ny<TTestDetaljeret>(sprog);
    p->Person = person;
    for (int r = 1; r <= 3; ++r) p->SetResultat(1, r, Poster[r - 1]);
    p->PersonSummer = Summe;
    return p;
  }
  std::string Udskriv(uint8_t person = 1, uint8_t sprog = 0, bool koncentreret = false) {
    auto p = Lav(person, sprog);
    if (koncentreret) p->PrintKoncentreret(sprog);
    else p->PrintDetaljeret(sprog);
    std::string l = HiPrintListing(*p->HiPrint);
    return l.substr(l.find("\nbody") + 1);
  }
  static bool Har(const std::string& l, const std::string& s) { return l.find(s) != std::string::npos; }
  // The lines of a section from its heading to its closing rule.
  static std::string Afsnit(const std::string& l, const std::string& overskrift) {
    const size_t a = l.find("#B" + overskrift + ":#b");
    if (a == std::string::npos) return "";
    const size_t b = l.find("LineAfsnitsBundstreg", a);
    return l.substr(a, b - a);
  }
  TKommuneDataOverride Kommuner{ReadKommuneLinks(std::string(KV_RESOURCES) + "/", 2009)};
  Summer Poster[3]{};
  TPersonSummer Summe{};
};

TEST_F(Detaljeret, MasterDataOfASinglePersonLiableAllYear) {
  S.StamData().Rec.Medlem[0] = 0;
  const std::string l = Udskriv();
  const std::string a = Afsnit(l, "T102");
  EXPECT_GOLDEN("detaljeret_stamdata_enlig", a);
  EXPECT_TRUE(Har(l, "SideOverskrift T101|"));
  EXPECT_TRUE(Har(l, "LineAdresse Jens Ærø Hansen\n"));
  EXPECT_FALSE(Har(l, "Grethe"));
  EXPECT_TRUE(Har(l, "LineKommune T132:|NA\n"));
  // Lines 1, 5, 6, 7, 10 and 22-23; the rule-8 lines print "no", the dates nothing.
  for (const char* s : {"LineBelobK1K2 T20202||Nej\n", "LineBelobK1 T20241|01-01-1970\n", "LineBelobK1 T12010|39\n",
                        "LineBelobK1 T20325|Nej\n", "LineBelobK1 T20200|Nej\n", "LineBelobK1 T20214|Nej\n",
                        "LineBelobK1 T20215|Nej\n"})
    EXPECT_TRUE(Har(a, s)) << s << a;
  for (const char* s : {"T20207", "T20206", "T20240", "T20327", "T20329", "T20209", "T20210", "T20318", "T20231",
                        "T20232", "T12009", "T20357", "T20348", "T20349"})
    EXPECT_FALSE(Har(a, s)) << s << a;
}

// The six taxes of a wage earner whose taxes did not change after the allowance.
void UdenTrin(PersonResultat& r, double bund, double sund, double kom, double kirke) {
  r.BundZediFoerPF = bund;
  r.SundZediFoerPF = sund;
  r.KomZediFoerPF = kom;
  r.KirkeZediFoerPF = kirke;
  r.ZediFoerOverfoersel[0] = r.ZediEfterOverfoersel2[0] = r.BundZediFoerPF;
  const double efter[5] = {bund, 0, 0, kom, kirke};
  for (int k = 0; k < 5; ++k)
    r.ZediTrin1[k] = r.ZediTrin2[k] = r.ZediTrin3[k] = r.ZediTrin4[k] = r.ZediTrin5[k] = efter[k];
  r.SundskatTrin1 = r.SundskatTrin2 = r.SundskatTrin3 = r.SundskatTrin4 = r.SundskatTrin5 = sund;
  r.Bundskat = bund;
  r.Sundskat = sund;
  r.KommZedi = kom;
  r.KirkeZedi = kirke;
}

TEST_F(Detaljeret, SinglePersonWithoutReductionsPrintsNoStagePair) {
  for (int rec = 1; rec <= 3; ++rec) UdenTrin(R(1, rec), 10000, 20000, 60000, 1500);
  R(1, 2).PersIndkStatGrundlag = 300000;
  R(1, 2).BundZediGrundlag = 300000;
  R(1, 2).SkattepligtigIndkomst = 250000;
  R(1, 2).ZediIndkHelaar = 250000;
  R(1, 2).KirkeDage = 365;
  const std::string l = Udskriv();
  EXPECT_GOLDEN("detaljeret_enlig", l);
  // Each tax section: heading, rate, base and the final line.
  const std::string bund = Afsnit(l, "T115");
  EXPECT_TRUE(Har(bund, "LineBelobK1 T20433|5,04\n")) << bund;
  EXPECT_TRUE(Har(bund, "LineBelobK1 T13202|300.000\n"));
  EXPECT_TRUE(Har(bund, "LineBelobK1 T13322|10.000\n"));
  for (const char* s : {"T13286", "T13250", "T13267", "T13298", "T13304", "T13310", "T13316"}) EXPECT_FALSE(Har(bund, s)) << s;
  const std::string mellem = Afsnit(l, "T116");
  EXPECT_TRUE(Har(mellem, "T20434|6,00\n"));
  EXPECT_TRUE(Har(mellem, "LineBelobK1 T13323|0\n"));
  EXPECT_FALSE(Har(mellem, "T13268"));
  const std::string top = Afsnit(l, "T117");
  // No ceiling reduction: 0,00 and the full rate, never -0,00.
  EXPECT_TRUE(Har(top, "T20435|15,00\n"));
  EXPECT_TRUE(Har(top, "T20436|0,00\n")) << top;
  EXPECT_TRUE(Har(top, "T20437|15,00\n"));
  EXPECT_TRUE(Har(Afsnit(l, "T154"), "T20438|8,00\n"));
  EXPECT_TRUE(Har(Afsnit(l, "T154"), "T13450|20.000\n"));
  EXPECT_TRUE(Har(Afsnit(l, "T119"), "T12002|24,96\n"));
  EXPECT_TRUE(Har(Afsnit(l, "T119"), "T13180|250.000\n"));
  EXPECT_TRUE(Har(Afsnit(l, "T120"), "T13104|365\n"));
  EXPECT_TRUE(Har(Afsnit(l, "T120"), "T13327|1.500\n"));
}

TEST_F(Detaljeret, ConcentratedVariantPrintsOnlyItsSections) {
  S.StamData().Rec.CivilSt = 1;
  S.Kunde().RecInd.Bytes("2901").Value[0] = 1;
  const std::string l = Udskriv(1, 0, true);
  EXPECT_GOLDEN("koncentreret_par", l);
  EXPECT_TRUE(Har(l, "SideOverskrift T100|"));
  for (const char* s : {"#BT102:#b", "#BT103:#b", "#BT105:#b", "#BT124:#b", "#BT125:#b", "#BT127:#b", "#BT128:#b",
                        "#BT129:#b"})
    EXPECT_TRUE(Har(l, s)) << s;
  for (const char* s : {"#BT106:", "#BT115:", "#BT116:", "#BT117:", "#BT154:", "#BT119:", "#BT120:", "#BT123:",
                        "#BT126:", "#BT163:", "#BT104:"})
    EXPECT_FALSE(Har(l, s)) << s;
  // Two amount columns, the own person first.
  EXPECT_TRUE(Har(l, "LineBelobK1K2 #BT103:#b|T72 1|T72 2\n"));
}

TEST_F(Detaljeret, CoupleForPersonTwoPutsPersonTwoFirst) {
  S.StamData().Rec.CivilSt = 1;
  for (int rec = 1; rec <= 3; ++rec) {
    UdenTrin(R(1, rec), 10000, 20000, 60000, 1500);
    UdenTrin(R(2, rec), 7000, 15000, 45000, 0);
  }
  Summe.BundTillaeg1[1] = 4000;
  const std::string l = Udskriv(2);
  EXPECT_GOLDEN("detaljeret_par_person2", l);
  EXPECT_TRUE(Har(l, "LineBelobK1K2 #BT115:#b|T72 2|T72 1\n"));
  EXPECT_TRUE(Har(l, "LineBelobK1K2 T12002|25,50|24,96\n"));
  EXPECT_TRUE(Har(l, "LineBelobK1K2 T12003|0,90|0,70\n"));
  EXPECT_TRUE(Har(l, "LineBelobK1K2 T12040|4.000|0\n"));
  EXPECT_TRUE(Har(l, "LineBelobK1K2 T13322|7.000|10.000\n"));
  EXPECT_TRUE(Har(l, "LineBelobK1K2 T12010|37|39\n"));
  // Both names in the address block, person 2's first.
  EXPECT_LT(l.find("LineAdresse Grethe Hansen"), l.find("LineAdresse Jens Ærø Hansen"));
}

TEST_F(Detaljeret, EstatePeriodsPrintOneColumnAndBothNames) {
  S.StamData().Rec.CivilSt = 1;
  S.BerParam().SkiftetBo = 1;
  auto p = Lav(1, 0);
  p->BeregningOpsaetning = BeregningOpsaetningAf(S);
  p->PrintDetaljeret(0);
  const std::string l = HiPrintListing(*p->HiPrint);
  EXPECT_TRUE(Har(l, "LineAdresse Jens Ærø Hansen"));
  EXPECT_TRUE(Har(l, "LineAdresse Grethe Hansen"));
  EXPECT_TRUE(Har(l, "LineBelobK1 #BT115:#b|T72 1\n"));
  EXPECT_FALSE(Har(l, "LineBelobK1K2 #BT115:"));
}

TEST_F(Detaljeret, MasterDataEdgeCases) {
  TStamdataRec& st = S.StamData().Rec;
  struct TCase {
    const char* Navn;
    std::function<void()> Saet;
    std::vector<std::string> Med, Uden;
  };
  const TCase cases[] = {
      {"surviving spouse of a pensioner: only that line, only for that person",
       [&] { st.FEfterLevTilEP[0] = 2; },
       {"LineBelobK1 T20327|Ja\n"},
       {"T20329"}},
      {"couple, person 2 deceased, divided estate",
       [&] {
         st.CivilSt = 1;
         st.DodPerson = 3;
         st.DodSkifte = 1;
         st.DodSamliv = 1;
         S.BerParam().UskiftetBo = 1;
         S.BerParam().EfterlevendePerson = 1;
         S.BerParam().AfdoedPerson = 2;
       },
       // Each estate line a label with its value: the estate's kind, who died and who survived,
       // living together; never a value without its label.
       {"LineBelobK1K2 T20242||T76\n", "LineBelobK1K2 T20243|T79|T78\n", "LineBelobK1K2 T20244||T73\n",
        "LineBelobK1K2 T20230||Nej\n"},
       {"LineBelobK1K2 T76|", "LineBelobK1K2 T73|"}},
      {"limited liability printed alone: 20240 after the part-year lines",
       [&] {
         st.FBegrSkpl = 1;
         st.SkplStart[0] = EncodeDateNum(1, 3, 2009);
         st.BegrDelAarOmregning[0] = 1;
       },
       {"LineBelobK1 T20231|01-03-2009\nbody LineBelobK1 T12009|306\n",
        "LineBelobK1K2 T20240||Ja\nbody LineBelobK1 T20357|Ja\n"},
       {"T20202||Nej\nbody LineBelobK1K2 T20240"}},
      {"limited liability of a couple: 20240 under the civil status",
       [&] {
         st.CivilSt = 1;
         st.FBegrSkpl = 1;
       },
       {"LineBelobK1K2 T20202||Ja\nbody LineBelobK1K2 T20207||Nej\nbody LineBelobK1K2 T20206||Nej\n"
        "body LineBelobK1K2 T20240||Ja\n"},
       {"T20357"}},
      {"church member who joined in the year",
       [&] {
         st.Medlem[0] = 1;
         st.IndUdMeldtDato[0] = EncodeDateNum(1, 6, 2009);
       },
       {"LineBelobK1 T20200|Ja\n", "LineBelobK1 T20209|01-06-2009\n"},
       {"T20210"}},
  };
  const TStamdataRec foer = st;
  const TBerParamRec bpFoer = S.BerParam();
  for (const TCase& c : cases) {
    st = foer;
    S.BerParam() = bpFoer;
    c.Saet();
    auto p = Lav(1, 0);
    p->BeregningOpsaetning = BeregningOpsaetningAf(S);
    p->PrintDetaljeret(0);
    const std::string a = Afsnit(HiPrintListing(*p->HiPrint), "T102");
    for (const std::string& m : c.Med) EXPECT_TRUE(Har(a, m)) << c.Navn << ": " << m << "\n" << a;
    for (const std::string& u : c.Uden) EXPECT_FALSE(Har(a, u)) << c.Navn << ": " << u << "\n" << a;
  }
}

TEST_F(Detaljeret, StagePairsOfTheTaxes) {
  S.StamData().Rec.CivilSt = 1;
  for (int rec = 1; rec <= 3; ++rec) {
    UdenTrin(R(1, rec), 10000, 20000, 60000, 1500);
    UdenTrin(R(2, rec), 7000, 15000, 45000, 0);
  }
  // The spouse's municipal tax fell at the allowance, the own did not.
  R(2, 2).KomZediFoerPF = 52000;
  R(2, 2).ZediVrdModregnet[3] = 7000;
  // The middle tax's base was reduced: the change prints with its own sign.
  R(1, 2).ZediFoerOverfoersel[1] = 3000;
  R(1, 2).ZediEfterOverfoersel2[1] = 2000;
  R(1, 2).MellZediFoerPF = 2000;
  for (int rec = 1; rec <= 3; ++rec) {
    PersonResultat& r = R(1, rec);
    r.ZediTrin1[1] = r.ZediTrin2[1] = r.ZediTrin3[1] = r.ZediTrin4[1] = r.ZediTrin5[1] = 2000;
  }
  // The own bottom tax was scaled for part of the year.
  R(1, 1).ZediTrin1[0] = R(1, 3).ZediTrin1[0] = 12000;
  R(1, 2).ZediTrin1[0] = 12000;
  R(1, 1).ZediTrin2[0] = R(1, 3).ZediTrin2[0] = 10000;
  R(1, 2).BundZediFoerPF = R(1, 2).ZediFoerOverfoersel[0] = R(1, 2).ZediEfterOverfoersel2[0] = 12000;
  SetResultatTekst(R(1, 1).BrokBundskat, "120.000 / 365.000");
  const std::string l = Udskriv();
  const std::string kom = Afsnit(l, "T119");
  EXPECT_TRUE(Har(kom, "LineBelobK1K2 T13270|60.000|52.000\nbody LineBelobK1K2 T13378|0|-7.000\n")) << kom;
  const std::string mellem = Afsnit(l, "T116");
  EXPECT_TRUE(Har(mellem, "LineBelobK1K2 T13287|3.000|0\nbody LineBelobK1K2 T13336|1.000|0\n")) << mellem;
  const std::string bund = Afsnit(l, "T115");
  EXPECT_TRUE(Har(bund, "LineBelobK1K2 T13298|12.000|7.000\nbody LineBeregningBelobK1ogK2 T15|120.000 / 365.000||-2.000|0\n"))
      << bund;
  for (const char* s : {"T13286", "T13250", "T13267"}) EXPECT_FALSE(Har(bund, s)) << s << bund;
  for (const char* s : {"T13268", "T13299"}) EXPECT_FALSE(Har(mellem, s)) << s << mellem;
  // No change for anyone: the pair is absent.
  for (const char* s : {"T13288", "T13252", "T13367", "T13304", "T13310", "T13316"}) EXPECT_FALSE(Har(l, s)) << s;
  EXPECT_GOLDEN("detaljeret_trin", bund + mellem + kom);
}

// The stage between the estate comparison and the last settlement is the foreign relief for a
// customer outside the business schemes: it prints with the relief's texts, and the scheme's
// texts only for a customer in a scheme.
TEST_F(Detaljeret, ReliefStagePrintsAsReliefOutsideTheSchemes) {
  struct TCase {
    const char* Navn;
    uint8_t Ordning;  // field 0184 of person 1
    const char *Foer, *Aendring, *Ikke;
  };
  for (const TCase c : {TCase{"no scheme", 0, "T13472", "T13015", "T13310"},
                        TCase{"business scheme", 1, "T13310", "T13334", "T13472"}}) {
    SCOPED_TRACE(c.Navn);
    for (int rec = 1; rec <= 3; ++rec) UdenTrin(R(1, rec), 10000, 20000, 60000, 1500);
    // 900 of the bottom tax went before the last settlement.
    R(1, 1).ZediTrin4[0] = R(1, 1).ZediTrin5[0] = 9100;
    S.Kunde().RecInd.Bytes("0184").Value[0] = c.Ordning;
    Felt("0445", 1, c.Ordning ? 50000 : 0);
    const std::string bund = Afsnit(Udskriv(), "T115");
    EXPECT_TRUE(Har(bund, std::string("LineBelobK1 ") + c.Foer + "|10.000\nbody LineBelobK1 " + c.Aendring + "|-900\n"))
        << bund;
    EXPECT_FALSE(Har(bund, c.Ikke)) << bund;
  }
}

// The residual-tax block of a person who answered yes to field 2113.
TEST_F(Detaljeret, SetOffBlockOfField2113) {
  S.Kunde().RecInd.Bytes("2901").Value[0] = 1;
  R().BruttoZediSm = 30000;
  R().ModrOverskud = 500;
  R().BruttoZediSmEfterModr = 0;
  const std::string uden = Afsnit(Udskriv(), "T129");
  EXPECT_FALSE(Har(uden, "T13155")) << uden;
  S.Kunde().RecInd.Bytes("2113").Value[0] = 1;
  const std::string med = Afsnit(Udskriv(), "T129");
  EXPECT_TRUE(Har(med, "LineBelobK1 T13156|-500\nbody LineBelobTopstregK2 ")) << med;
  EXPECT_TRUE(Har(med, "LineBelobK1 T13157|0\n")) << med;
  EXPECT_FALSE(Har(med, "T13155|")) << med;
  // Section 128 shows the same amount without the minus sign.
  EXPECT_TRUE(Har(Afsnit(Udskriv(), "T128"), "LineBelobK1 T13156|500\n"));
}

// The residual tax less the gross tax left set against it, and the net amount less the part set
// against it with the surcharge.
TEST_F(Detaljeret, ResidualTaxSetOffsOfTheGrossTaxLeft) {
  S.Kunde().RecInd.Bytes("2901").Value[0] = 1;
  R().Zazi = 50000;
  R().BetaltZedi = 40000;
  R().ModrRestFoerTillaeg = 2000;
  R().Rest = 8000;
  R().PctTill = 528;
  R().Netto = 8528;
  R().ModrRestMedTillaeg = 1000;
  R().NettoEfterModr = 7528;
  const std::string a = Afsnit(Udskriv(), "T128");
  EXPECT_TRUE(Har(a, "LineBelobK1 T13173|-2.000\nbody LineBelobTopstregK2 ")) << a;
  EXPECT_TRUE(Har(a, "LineBelobK1 T13037|8.528\nbody LineBelobK1 T13174|-1.000\n")) << a;
  EXPECT_TRUE(Har(a, "LineBelobK1 T13247|7.528\n")) << a;
}

TEST_F(Detaljeret, TaxesPaidAndResidualTaxByTheComputationTypeOfPersonOne) {
  S.StamData().Rec.CivilSt = 1;
  Felt("0361", 1, 40000);
  Felt("0364", 1, 300);
  R(1, 3).BetaltZedi = 40000;
  struct TCase {
    uint8_t Type, Person;
    bool Forskud, Slut;
  };
  for (const TCase c : {TCase{1, 1, false, true}, TCase{1, 2, false, true}, TCase{2, 1, true, false},
                        TCase{2, 2, true, false}, TCase{3, 1, false, false}, TCase{3, 2, false, false}}) {
    TKundeRec& k = S.Kunde();
    k.RecInd.Bytes("2901").Value[0] = c.Type;
    k.RecInd.Bytes("2901").Value[1] = c.Type == 1 ? 2 : 1;
    const std::string l = Udskriv(c.Person);
    const std::string tag = "type " + std::to_string(c.Type) + " person " + std::to_string(c.Person);
    EXPECT_EQ(Har(l, "#BT126:#b"), c.Forskud) << tag;
    EXPECT_EQ(Har(l, "#BT127:#b"), c.Slut) << tag;
    EXPECT_EQ(Har(l, "#BT128:#b"), c.Slut) << tag;
    EXPECT_EQ(Har(l, "#BT129:#b"), c.Slut) << tag;
    const std::string betalt = Afsnit(l, c.Forskud ? "T126" : "T127");
    if (!c.Forskud && !c.Slut) continue;
    const std::string own = c.Person == 1 ? "40.000|0" : "0|40.000";
    EXPECT_TRUE(Har(betalt, "T361|" + own + "\n")) << tag << betalt;
    EXPECT_TRUE(Har(betalt, "T13034|" + own + "\n")) << tag << betalt;
    EXPECT_EQ(Har(betalt, "T364|"), c.Slut) << tag << betalt;
    if (c.Slut) {
      EXPECT_TRUE(Har(betalt, c.Person == 1 ? "T364|-300|0\n" : "T364|0|-300\n")) << tag << betalt;
    }
  }
}

TEST_F(Detaljeret, BalanceAndCfcSections) {
  // Business amounts make both sections print.
  S.Sum1().Sum(131).SetBel(1, 1, 1000);
  Felt("1017", 1, 25000);
  Felt("1018", 1, 25000);
  R().CFCZediBeregnet = 4000;
  R().CFCLempelse = 4000;
  R().CFCZedi = 0;
  const std::string l = Udskriv();
  const std::string saldo = Afsnit(l, "T162");
  EXPECT_TRUE(Har(saldo, "LineBelobK1 T1017|25.000\nbody LineBelobTopstregK2 ")) << saldo;
  EXPECT_TRUE(Har(saldo, "LineBelobK1 T1018|25.000\n")) << saldo;
  EXPECT_FALSE(Har(saldo, "T10255")) << saldo;
  EXPECT_FALSE(Har(saldo, "T10256")) << saldo;
  const std::string cfc = Afsnit(l, "T122");
  EXPECT_TRUE(Har(cfc, "LineBelobK1 T13158|4.000\nbody LineBelobK1 T13159|4.000\n")) << cfc;
  EXPECT_TRUE(Har(cfc, "LineBelobK1 T13160|0\n")) << cfc;
  EXPECT_GOLDEN("detaljeret_saldo_cfc", saldo + cfc);
}

// A section whose deciding amounts are of rule 2 prints exactly when one of them is not zero,
// whatever order the compiler builds a call's arguments in.
TEST_F(Detaljeret, ASectionPrintsWhenOneOfItsDecidingAmountsIsNotZero) {
  const struct {
    const char* Navn;
    const char* Overskrift;
    std::function<void()> Saet;
    bool Vist;
  } tilfaelde[] = {
      {"property value tax", "#BT123:#b", [&] { R().EjenZedi = 500; }, true},
      {"no property value tax", "#BT123:#b", [] {}, false},
      {"a balance without business amounts", "#BT162:#b", [&] { Felt("1017", 1, 25000); }, true},
      {"field 849 under business amounts", "#BT157:#b",
       [&] {
         S.Sum1().Sum(131).SetBel(1, 1, 1);
         Felt("0849", 1, 500);
       },
       true},
      {"block 216 alone does not decide", "#BT157:#b",
       [&] {
         S.Sum1().Sum(131).SetBel(1, 1, 1);
         S.Sum1().Blok(216).SetBel(1, 1, 700);
       },
       false},
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    t.Saet();
    const std::string l = Udskriv();
    EXPECT_EQ(Har(l, t.Overskrift), t.Vist) << l;
    // Back to the fixture's customer for the next case.
    R().EjenZedi = 0;
    Felt("1017", 1, 0);
    Felt("0849", 1, 0);
    S.Sum1().Sum(131).SetBel(1, 1, 0);
    S.Sum1().Blok(216).SetBel(1, 1, 0);
  }
}

TEST_F(Detaljeret, NoBalanceOrCfcSectionWithoutBusinessAmounts) {
  const std::string l = Udskriv();
  EXPECT_FALSE(Har(l, "#BT162:"));
  EXPECT_FALSE(Har(l, "#BT122:"));
  EXPECT_FALSE(Har(l, "#BT104:"));
  EXPECT_FALSE(Har(l, "#BT123:"));
}

TEST_F(Detaljeret, ShippedTextsInBothLanguages) {
  Tekster = KV_TEXTS;
  S.StamData().Rec.CivilSt = 1;
  S.StamData().Rec.Pgf48E[0] = 1;
  S.Kunde().RecInd.Bytes("2901").Value[0] = 1;
  S.Sum1().Sum(131).SetBel(1, 1, 1000);
  for (const char* f : {"0361", "0342", "1003", "0454", "0576", "5334", "0335", "7336", "1017", "1018"}) Felt(f, 1, 1);
  for (int n = 0; n < cSummerAntal; ++n) Post(n, 1, 1);
  for (int rec = 1; rec <= 3; ++rec) UdenTrin(R(1, rec), 1, 1, 1, 1);
  R().EjenZedi = R().CFCZediBeregnet = 1;
  for (uint8_t sprog : {0, 1})
    for (bool koncentreret : {false, true}) {
      const std::string l = Udskriv(1, sprog, koncentreret);
      EXPECT_EQ(l.find("FEJL TEKST"), std::string::npos) << l;
      EXPECT_TRUE(Har(l, sprog == 0 ? "skatteberegning" : "tax computation")) << l;
      // A couple's names are joined by the language's word.
      EXPECT_TRUE(Har(l, sprog == 0 ? "Jens Ærø Hansen og Grethe Hansen" : "Jens Ærø Hansen and Grethe Hansen")) << l;
    }
}

TEST_F(Detaljeret, ResearcherSectionShowsOnlyThePersonsUnderTheScheme) {
  S.StamData().Rec.CivilSt = 1;
  S.StamData().Rec.Pgf48E[1] = 1;
  Felt("5334", 1, 1000);
  Felt("5334", 2, 2000);
  Post(121, 1, 1000);
  Post(121, 2, 2000);
  const std::string a = Afsnit(Udskriv(), "T163");
  EXPECT_TRUE(Har(a, "LineBelobK1K2 T5334||2.000\n")) << a;
  EXPECT_TRUE(Har(a, "LineBelobK1K2 T18979||2.000\n")) << a;
  // Not called without the scheme.
  S.StamData().Rec.Pgf48E[1] = 0;
  EXPECT_FALSE(Har(Udskriv(), "#BT163:"));
}

TEST_F(Detaljeret, ShareIncomeBlockReadsItsOwnBlocks) {
  auto blok = [&](int b, double v) { S.Sum1().Blok(b).SetBel(1, 1, v); };
  S.Sum1().Sum(131).SetBel(1, 1, 1);  // share income: the block prints
  blok(214, 10);                       // a loss left: section 158 prints
  blok(191, 300);
  blok(192, 200);
  blok(183, 50);
  const std::string l = Udskriv();
  const std::string a155 = Afsnit(l, "T155"), a156 = Afsnit(l, "T156"), a158 = Afsnit(l, "T158");
  EXPECT_TRUE(Har(a155, "T10183|-200\n")) << a155;
  EXPECT_TRUE(Har(a155, "T10161|-50\n")) << a155;
  EXPECT_TRUE(Har(a156, "T10183|-300\n")) << a156;
  EXPECT_TRUE(Har(a156, "T10161|50\n")) << a156;
  EXPECT_TRUE(Har(a158, "T10183|-300\n")) << a158;
  EXPECT_TRUE(Har(a158, "T10233|10\n")) << a158;
  // Section 157 has no amount that decides: it stays out; the summary always prints.
  EXPECT_FALSE(Har(l, "#BT157:"));
  EXPECT_TRUE(Har(l, "#BT104:#b"));
  EXPECT_TRUE(Har(a155, "T10230|0\n"));
}

}  // namespace
