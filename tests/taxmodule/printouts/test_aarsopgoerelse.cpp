// The annual tax statement.
#include <gtest/gtest.h>

#include <sstream>

#include <regex>

#include "common/demopar.h"

#include <cstring>
#include <memory>

#include "base/numdate.h"
#include "data/kunderec.h"
#include "data/sum1rec.h"
#include "data/sindobj.h"
#include "data/sspcobj.h"
#include "data/zedikunde.h"
#include "printtestutil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/udlandkomprec.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxmodule/printouts/forms/printaarsopgoerelse.h"

namespace {

class TTestAarsopg : public TPrintAarsopgoerelse {
public:
  using TPrintAarsopgoerelse::TPrintAarsopgoerelse;
  using TPrintAarsopgoerelse::Arbm;
  using TPrintGlobal::SetResultat;
};

class Aarsopgoerelse : public ::testing::Test, public TPrintFixture {
protected:
  Aarsopgoerelse() {
    SkrivFixtureTekster(Tekster, "brgn",
                        {200, 1100, 1200, 1300, 2400, 2500, 5200, 5500, 6200, 6210, 7200, 7350, 8200, 8210,
                         10030, 10240, 13000, 13500, 15000, 15050, 18000, 18030, 18100, 18130,
                         18200, 18230, 18300, 18330, 18400, 18430, 18500, 18520, 18600, 18620, 18700, 18720,
                         18900, 18980, 20200, 20220});
    SkrivFixtureTekster(Tekster, "AaOpg", {100, 190});
    SkrivFixtureTekster(Tekster, "SkBer", {131, 131});
    AllocResultatRecords(S);
    S.StamData().Rec.CivilSt = 2;
    S.StamData().Rec.KommuneNr[0] = S.StamData().Rec.KommuneNr[1] = 751;
  }
  PersonResultat& R(int person = 1) { return S.ResultatRecords()->BResult[person]; }
  void Felt(const char* felt, int person, double belob) { S.Kunde().RecInd.Belob(felt).SetBel(person, 1, belob); }
  void Post(int nr, int person, double belob, int record = 1) { Poster[record - 1].M[nr].V[person - 1] = belob; }
  std::string Udskriv(uint8_t person = 1, uint8_t sprog = 0) {
    auto p = Ny<TTestAarsopg>(sprog);
    p->Person = person;
    for (int r = 1; r <= 3; ++r) p->SetResultat(1, r, Poster[r - 1]);
    std::memcpy(p->Arbm, Arbm, sizeof Arbm);
    p->MakePrintout(sprog);
    std::string l = HiPrintListing(*p->HiPrint);
    return l.substr(l.find("\nbody") + 1);
  }
  static bool Har(const std::string& l, const std::string& s) { return l.find(s) != std::string::npos; }
  TKommuneDataOverride Kommuner{ReadKommuneLinks(std::string(KV_RESOURCES) + "/", 2009)};
  Summer Poster[3]{};
  TArbm Arbm{};
};

TEST_F(Aarsopgoerelse, SinglePersonWithoutBusinessOrPartYear) {
  Felt("0361", 1, 50000);
  R().BundZediFoerPF = 12345;
  const std::string l = Udskriv();
  EXPECT_GOLDEN("aarsopg_enlig", l);
  EXPECT_TRUE(Har(l, "SideOverskrift T100|"));
  EXPECT_TRUE(Har(l, "LineKommune T1:|"));
  EXPECT_TRUE(Har(l, "LineBoxK2 |T53|"));
  EXPECT_TRUE(Har(l, "LineBoxK2 |T54|"));
  EXPECT_TRUE(Har(l, "LineAdresse Jens Ærø Hansen"));
  EXPECT_TRUE(Har(l, "LineBelobK1K2 T184||0\n"));
  for (const char* total : {"#BT18917#b||0", "#BT18918#b||0", "#BT13054#b||0", "T18919||0", "T13097||0"})
    EXPECT_TRUE(Har(l, total)) << total;
  EXPECT_TRUE(Har(l, "LineBelobK1K2 T361|50.000|\n"));
  EXPECT_TRUE(Har(l, "LineBelobK1K2 T13322|12.345|\n"));
  EXPECT_TRUE(Har(l, "LineBelobK4 T183|0|0|0|0\n"));
  EXPECT_FALSE(Har(l, "T119"));  // no business block
  EXPECT_FALSE(Har(l, "T120"));  // no part-year section
  EXPECT_FALSE(Har(l, "T105"));
  EXPECT_TRUE(Har(l, "T18943||0\n"));
}

TEST_F(Aarsopgoerelse, HeadlineOfARefundAndOfResidualTax) {
  R().NettoEfterModr = -1234;
  EXPECT_TRUE(Har(Udskriv(), "LineBelobK1K2 T184||1.234\n"));
  R().NettoEfterModr = 500;
  Post(96, 1, 200);
  const std::string l = Udskriv();
  EXPECT_FALSE(Har(l, "T184|"));
  EXPECT_TRUE(Har(l, "T18949||200\n"));
  EXPECT_FALSE(Har(l, "T18950"));
}

TEST_F(Aarsopgoerelse, CustomerWideStatusFlag) {
  TStamdataRec& st = S.StamData().Rec;
  st.FBegrSkpl = 1;
  st.BegrPct[0] = 26.5;
  st.SkplStart[0] = EncodeDateNum(1, 3, 2009);
  Felt("0412", 1, 3000);
  const std::string l = Udskriv();
  EXPECT_GOLDEN("aarsopg_status", l);
  EXPECT_TRUE(Har(l, "LineKommune T1:|T55\n"));
  EXPECT_TRUE(Har(l, "LineBoxK2 |T55|26,50\n"));
  EXPECT_FALSE(Har(l, "T53|"));
  EXPECT_TRUE(Har(l, "LineBelobK1K2 T2412|-3.000|\n"));
  EXPECT_FALSE(Har(l, "T412|"));
}

TEST_F(Aarsopgoerelse, ResidualBlockOnlyForOverpaidOrResidualTax) {
  Post(90, 1, 25000);
  Post(69, 1, -5);
  const std::string ingen = Udskriv();
  EXPECT_FALSE(Har(ingen, "T105:"));
  EXPECT_FALSE(Har(ingen, "T18922"));
  EXPECT_TRUE(Har(ingen, "T18943||25.000\n"));
  EXPECT_TRUE(Har(ingen, "T18944||0\n"));
  // Overpaid tax: the block with its interest and the refund.
  Post(69, 1, 1000);
  Post(98, 1, 20);
  Post(100, 1, 1020);
  R().ModrOverskud = 100;
  R().NettoEfterModr = -920;
  const std::string over = Udskriv();
  EXPECT_GOLDEN("aarsopg_overskydende", over);
  EXPECT_TRUE(Har(over, "cAfsnitOvrLeft T105:"));
  EXPECT_TRUE(Har(over, "T13156||-100\n"));
  EXPECT_TRUE(Har(over, "T181||920\n"));
  // Residual tax: the signs turned.
  Post(69, 1, 0);
  Post(70, 1, 700);
  Post(101, 1, 730);
  R().NettoEfterModr = 630;
  const std::string rest = Udskriv();
  EXPECT_TRUE(Har(rest, "T18923||700\n"));
  EXPECT_TRUE(Har(rest, "T13156||100\n"));
  EXPECT_TRUE(Har(rest, "T182||630\n"));
}

// The gross tax left set against the tax to settle (13173, under the total tax) and against it with
// the surcharge (13174, in the residual block), with the signs of the two variants.
TEST_F(Aarsopgoerelse, SetOffsOfTheGrossTaxLeft) {
  Post(70, 1, 8000);
  Post(101, 1, 8528);
  R().ModrRestFoerTillaeg = 2000;
  R().ModrRestMedTillaeg = 1000;
  R().NettoEfterModr = 7528;
  const std::string n = Udskriv();
  EXPECT_TRUE(Har(n, "LineBelobK1K2 T13173|-2.000|\nbody LineBelobTopstregK2 || \n")) << n;
  EXPECT_TRUE(Har(n, "T18954||8.528\nbody LineBelobK1K2 T13174||-1.000\nbody LineBelobTopstregK2 || \n"
                     "body LineBelobK1K2 T182||7.528\n"))
      << n;
  R().ModrRestFoerTillaeg = R().ModrRestMedTillaeg = 0;
  const std::string uden = Udskriv();
  EXPECT_FALSE(Har(uden, "T13173|")) << uden;
  EXPECT_FALSE(Har(uden, "T13174|")) << uden;
}

// The share-income groups print their derived lines and totals from the sums; a group with every
// line zero stays out even though its total is stored.
TEST_F(Aarsopgoerelse, ShareIncomeGroupsWithTheirDerivedLinesAndTotals) {
  TSum1Rec& sum = S.Sum1();
  sum.Blok(211).SetBel(1, 1, 999);
  sum.Blok(212).SetBel(1, 1, 999);
  EXPECT_FALSE(Har(Udskriv(), "#BT10230#b")) << Udskriv();
  Felt("0501", 1, 10000);
  sum.Blok(90).SetBel(1, 1, 4000);
  sum.Blok(183).SetBel(1, 1, 300);
  sum.Blok(191).SetBel(1, 1, 50);
  sum.Blok(192).SetBel(1, 1, 70);
  sum.Blok(211).SetBel(1, 1, 13630);
  sum.Blok(211).SetBel(2, 1, 1);  // the other person's total is not this statement's
  sum.Blok(212).SetBel(1, 1, 250);
  const std::string l = Udskriv();
  EXPECT_TRUE(Har(l, "body LineBelobK1K2 T501|10.000|\nbody LineBelobK1K2 T503|4.000|\n"
                     "body LineBelobK1K2 T10161|-300|\nbody LineBelobK1K2 T10183|-70|\n"
                     "body LineBelobTopstregK1 | |\nbody LineBelobK1K2 #BT10230#b||13.630\n"))
      << l;
  EXPECT_TRUE(Har(l, "body LineBelobK1K2 T10161|300|\nbody LineBelobK1K2 T10183|-50|\n"
                     "body LineBelobTopstregK1 | |\nbody LineBelobK1K2 #BT10231#b||250\n"))
      << l;
}

// The set-off lines under the contribution table: only for a person who answered yes to field
// 2113 and has a gross tax or an overpaid tax to set off; 13157 then prints even when zero.
TEST_F(Aarsopgoerelse, SetOffLinesOfTheGrossTaxForFieldTwentyOneThirteen) {
  R().ModrRestIAlt = 400;
  R().BruttoZediSmEfterModr = 0;
  const std::string uden = Udskriv();
  EXPECT_FALSE(Har(uden, "T13155")) << uden;
  S.Kunde().RecInd.Bytes("2113").Value[0] = 1;
  const std::string l = Udskriv();
  EXPECT_TRUE(Har(l, "body LineBelobK1K2 T13155||400\nbody LineBelobTopstregK2 || \n"
                     "body LineBelobK1K2 T13157||0\nbody LineBelobTopstregK2  |"))
      << l;
  EXPECT_FALSE(Har(l, "T13156")) << l;
  R().ModrRestIAlt = 0;
  R().ModrOverskud = -5;
  EXPECT_FALSE(Har(Udskriv(), "T13157"));
  R().ModrOverskud = 700;
  R().BruttoZediSmEfterModr = 120;
  const std::string o = Udskriv();
  EXPECT_TRUE(Har(o, "body LineBelobK1K2 T13156||700\nbody LineBelobTopstregK2 || \n"
                     "body LineBelobK1K2 T13157||120\n"))
      << o;
  // Person 2's statement reads person 2's answer.
  EXPECT_FALSE(Har(Udskriv(2), "T13157"));
}

TEST_F(Aarsopgoerelse, ContributionTableLeavesOutEmptyGroups) {
  Arbm[0].GrlLoen = 300000;
  Arbm[0].GrlLoenSm = 300000;
  Arbm[0].FGrlSmIAlt = 300000;
  R().AMBidragAar = 24000;
  R().AMIndeholdtAar = 24000;
  const std::string l = Udskriv();
  EXPECT_TRUE(Har(l, "cAfsnitOvrLeft T112:"));
  EXPECT_TRUE(Har(l, "LineBelobK4 T15001|300.000|||\n"));
  EXPECT_TRUE(Har(l, "LineBelobK4 T13140|300.000|24.000|24.000|0\n"));
  EXPECT_FALSE(Har(l, "T13218"));  // no special pension contribution
  for (const char* g : {"T111:", "T113:", "T114:"}) EXPECT_FALSE(Har(l, g)) << g;
  EXPECT_TRUE(Har(l, "LineBelobK4 T183|300.000|0|0|0\n"));
}

TEST_F(Aarsopgoerelse, VoluntaryPayments) {
  EXPECT_FALSE(Har(Udskriv(), "T92 "));
  auto& liste = S.ZediKunde().KundeObj->IndObj->Frivillige->GetIndbetalinger(1);
  for (auto [dag, belob] : {std::pair{10, 5000.0}, std::pair{20, 3000.0}}) {
    auto linje = std::make_unique<TSSpcFrivilligIndbetalingAfRestskatObj>();
    linje->Dato = EncodeDateNum(dag, 2, 2010);
    linje->Indbetaling = belob;
    liste.AddLine(std::move(linje));
  }
  const std::string l = Udskriv();
  EXPECT_GOLDEN("aarsopg_frivillige", l);
  EXPECT_TRUE(Har(l, "LineBelobK1K2 T92 10-02-2010|5.000|"));
  EXPECT_TRUE(Har(l, "LineBelobK1K2 T92 20-02-2010|3.000|"));
  EXPECT_LT(l.find("T92 10-02"), l.find("T92 20-02"));
  EXPECT_TRUE(Har(l, "LineBelobK1K2 T93 "));
}

TEST_F(Aarsopgoerelse, CoupleWithAnUndividedEstate) {
  TStamdataRec& st = S.StamData().Rec;
  st.CivilSt = 1;
  st.DodPerson = 3;
  st.DodSkifte = 2;
  for (int p : {1, 2}) {
    Felt("2001", p, 1000 * p);
    S.Kunde().RecInd.Bytes("0184").Value[p - 1] = 1;
    Post(0, p, 1000 * p, 3);
  }
  R(1).BundZediFoerPF = 111;
  R(1).Bundskat = 99;
  R(1).ZediVrdStatBundEgetR = 12;
  R(2).EjenZedi = 4000;
  const std::string l = Udskriv(1);
  EXPECT_GOLDEN("aarsopg_uskiftet", l);
  // The survivor's taxes before the allowance and the allowance values, as page 1 of the
  // computations prints them, not the taxes after the allowance under the same texts.
  EXPECT_TRUE(Har(l, "T13322|111|"));
  EXPECT_TRUE(Har(l, "T13275|-12|"));
  EXPECT_FALSE(Har(l, "T13001"));
  // Own person first, each headed by the statement's heading and the person.
  EXPECT_LT(l.find("#BT131:#b|T72 1 "), l.find("#BT131:#b|T72 2 "));
  EXPECT_TRUE(Har(l, "T18101|1.000\n"));
  EXPECT_TRUE(Har(l, "T18101|2.000\n"));
  // Only the other person's property value tax.
  const auto a = l.find("T13191|");
  ASSERT_NE(a, std::string::npos);
  EXPECT_EQ(l.substr(a, 17), "T13191|4.000|\nbod");
  EXPECT_EQ(l.find("T13191|", a + 1), std::string::npos);
}

// The part-year section shows the whole-year figures of the record frozen before the period step,
// for a person liable for a part of the year only, and not under the customer-wide status flag.
// The whole-year block adds up on paper: the deductions print with their minus and carry a
// krone of rounding between the three rounded figures and the taxable income; a larger
// difference is left in sight.
TEST_F(Aarsopgoerelse, PartYearSectionOfTheWholeYearFigures) {
  struct {
    const char* Navn;
    uint16_t Start;
    uint8_t Status;
    double Indkomst, Helaar;
    const char* Fradrag;
    bool Vist;
  } const cases[] = {
      {"part year", EncodeDateNum(1, 7, 2009), 0, 240000, 198000, "-30.000", true},
      {"part year, a krone of rounding", EncodeDateNum(1, 7, 2009), 0, 240000, 198001, "-29.999", true},
      {"part year, a krone the other way", EncodeDateNum(1, 7, 2009), 0, 240000, 197999, "-30.001", true},
      {"part year, more than rounding", EncodeDateNum(1, 7, 2009), 0, 240000, 198005, "-30.000", true},
      {"whole year", EncodeDateNum(1, 1, 2009), 0, 240000, 198000, "", false},
      {"status flag", EncodeDateNum(1, 7, 2009), 1, 240000, 198000, "", false},
      {"part year, all four zero", EncodeDateNum(1, 7, 2009), 0, 0, 0, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    TStamdataRec& st = S.StamData().Rec;
    st.SkplStart[0] = c.Start;
    st.FBegrSkpl = c.Status;
    PersonResultat& h = S.ResultatRecords()->FoerPeriode[1];
    h.PersIndkStatGrundlag = c.Indkomst;
    h.NettoKapIndk = c.Indkomst == 0 ? 0 : -12000;
    h.LigningsFradrag = c.Indkomst == 0 ? 0 : 30000;
    h.ZediIndkHelaar = c.Helaar;
    // The period's own figures are not the section's.
    R().PersIndkStatGrundlag = 120000;
    const std::string l = Udskriv();
    EXPECT_EQ(Har(l, "OverskriftCenterGraa T120|"), c.Vist) << l;
    if (!c.Vist) continue;
    const std::string fradrag = std::string("LineBelobK1K2 T13050||") + c.Fradrag + "\n";
    const std::string helaar = "LineBelobK1K2 T13180||" + FormatAmount(0, 0, true, c.Helaar) + "\n";
    const std::string linjer[] = {"LineBelobK1K2 T13084||240.000\n", "LineBelobK1K2 T13047||-12.000\n", fradrag,
                                  helaar, "OverskriftCenterGraa T102|"};
    std::size_t forrige = l.find("OverskriftCenterGraa T120|");
    for (const std::string& linje : linjer) {
      const std::size_t her = l.find(linje);
      ASSERT_NE(her, std::string::npos) << linje << l;
      EXPECT_GT(her, forrige) << linje;
      forrige = her;
    }
  }
}

TEST_F(Aarsopgoerelse, ShippedTextsInBothLanguages) {
  Tekster = KV_TEXTS;
  for (const char* f : {"0361", "0342", "1003", "0412", "0546", "0559", "0454", "0501", "0310", "8201", "0416"})
    Felt(f, 1, 1);
  S.StamData().Rec.Pgf48E[0] = 1;
  for (int n = 0; n < cSummerAntal; ++n) Post(n, 1, 1);
  R().NettoEfterModr = -1;
  R().ModrOverskud = 1;
  R().MellZediFoerPF = R().EjenZedi = R().UdlLempInd = 1;
  Arbm[0].GrlFoerAarSm = Arbm[0].GrlLoen = Arbm[0].Grl1207Sm = Arbm[0].GrlVirk46 = 1;
  for (uint8_t sprog : {0, 1}) {
    const std::string l = Udskriv(1, sprog);
    EXPECT_EQ(l.find("FEJL TEKST"), std::string::npos) << l;
    EXPECT_TRUE(Har(l, sprog == 0 ? "Årsopgørelse" : "Annual tax statement"));
  }
}

}  // namespace

namespace {

// A computed single wage earner: the statement's taxes are the computation's.
TEST_F(Aarsopgoerelse, ComputedTaxesAreTheComputationsInWholeKroner) {
  Felt("1201", 1, 350000);
  Felt("0361", 1, 90000);
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  auto p = Ny<TTestAarsopg>();
  p->Beregning = &kb;
  p->MakePrintout(0);
  const std::string l = HiPrintListing(*p->HiPrint);
  const PersonResultat& r = S.ResultatRecords()->BResult[1];
  EXPECT_GT(r.BundZediFoerPF, 0);
  for (auto [tekst, belob] : {std::pair{13322, r.BundZediFoerPF}, std::pair{13450, r.SundZediFoerPF},
                              std::pair{13325, r.KomZediFoerPF}, std::pair{13327, r.KirkeZediFoerPF}})
    EXPECT_TRUE(Har(l, "T" + std::to_string(tekst) + "|" + p->FormatBelob(false, belob, 12, 0) + "|")) << tekst << l;
  EXPECT_TRUE(Har(l, "T18929||" + p->FormatBelob(false, p->GetResultat(1, 1)[76][1], 12, 0)));
}

}  // namespace

namespace {

// The statement of a computed person with the shipped texts: a line's text says what its figure
// is, and an entry the computation leaves out changes no figure of the statement.
TEST_F(Aarsopgoerelse, ComputedLinesSayWhatTheyHoldAndIgnoredEntriesChangeNothing) {
  Tekster = KV_TEXTS;
  SaetBeloeb(S, "1201", 1, 400000);
  SaetBeloeb(S, "0228", 1, 120000);
  auto udskriv = [&] {
    TKundeBeregning kb(S);
    EXPECT_TRUE(kb.RunZediBeregning(false));
    auto p = Ny<TTestAarsopg>();
    p->Beregning = &kb;
    p->MakePrintout(0);
    return HiPrintListing(*p->HiPrint);
  };
  const std::string l = udskriv();
  // A pension carries no contribution: the item is the personal income without it.
  EXPECT_TRUE(Har(l, "Anden personlig indkomst uden arbejdsmarkedsbidrag|120.000|")) << l;
  EXPECT_FALSE(Har(l, "lønindkomst efter bidrag")) << l;
  // 4,25 % of 400 000 is 17 000, cut to the ceiling: the line is the allowance, after the ceiling.
  EXPECT_TRUE(Har(l, "Beskæftigelsesfradrag af arbejdsindkomst|-13.600|")) << l;
  EXPECT_FALSE(Har(l, "før loft")) << l;
  // A capital return without a business scheme (field 0184 is 0), which the computation leaves
  // out: every amount of the statement is the same to the krone (the statement only adds that no
  // scheme is used).
  auto beloeb = [](const std::string& listing) {
    static const std::regex re(R"(\|-?\d[\d.]*\|?[^\n]*)");
    std::string ud;
    std::istringstream in(listing);
    for (std::string linje; std::getline(in, linje);)
      if (std::regex_search(linje, re)) ud += linje + "\n";
    return ud;
  };
  SaetBeloeb(S, "0432", 1, 20000);
  SaetBeloeb(S, "0440", 1, 5000);
  const std::string med = udskriv();
  EXPECT_TRUE(Har(med, "Virksomhedsordningen anvendt||Nej")) << med;
  EXPECT_EQ(beloeb(med), beloeb(l));
}

TEST_F(Aarsopgoerelse, PrintingChangesNoRecordAndNoFixtureLacksItsText) {
  Felt("1201", 1, 350000);
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  auto bytes = [](const auto& rec) { return std::string(reinterpret_cast<const char*>(&rec), sizeof rec); };
  const std::string foer = bytes(S.Kunde()) + bytes(S.StamData().Rec) + bytes(S.Sum1()) + bytes(*S.ResultatRecords());
  auto p = Ny<TTestAarsopg>(1);
  p->Beregning = &kb;
  p->MakePrintout(1);
  EXPECT_EQ(bytes(S.Kunde()) + bytes(S.StamData().Rec) + bytes(S.Sum1()) + bytes(*S.ResultatRecords()), foer);
  for (const auto& f : std::filesystem::directory_iterator(std::string(KV_FIXTURES) + "/printouts"))
    EXPECT_EQ(ReadFileBytes(f.path().string()).find("FEJL TEKST"), std::string::npos) << f.path();
}

}  // namespace

namespace {

// Each income line of the statement under the shipped text, for a computed case that fills its
// field (a foreign line through the foreign-income entry): a line after the contribution says so
// and shows the amount less the 8 % contribution.
TEST_F(Aarsopgoerelse, IncomeLinesSayWhatTheirFieldHolds) {
  constexpr int cLand = 5;
  struct {
    const char* kilde;  // the return field the case fills, or
    int sektion;        // the foreign-income section, its relief kind and the amount's place there
    uint8_t art;
    std::size_t sted;
    int person;  // whose
    double belob;
    const char* felt;  // the field the line prints
    const char* tekst;
    double vist;
  } const tilfaelde[] = {
      {"1201", 0, 0, 0, 1, 200000, "8201", "Lønindkomst efter AM-bidrag", 184000},
      // Wage from a Danish employer and foreign wage without the contribution withheld, in full and
      // with half relief.
      {"", 1, 0, 51, 1, 200000, "5281", "Lønindkomst omfattet af ligningslovens § 33 A, efter AM-bidrag", 184000},
      {"", 1, 0, 731, 1, 100000, "5271", "Løn uden indeholdt AM-bidrag, ligningslovens § 33 A, efter AM-bidrag",
       92000},
      {"", 2, 0, 51, 1, 200000, "5294", "Lønindkomst omfattet af § 33 A, halv lempelse, efter AM-bidrag", 184000},
      {"", 2, 0, 731, 1, 100000, "5286", "Løn uden indeholdt AM-bidrag, § 33 A, halv lempelse, efter AM-bidrag",
       92000},
      // A treaty country's wage and other personal income, by the relief kind.
      {"", cLand, cLempelseCredit, 68, 1, 200000, "5287", "Lønindkomst fra udlandet, efter AM-bidrag", 184000},
      {"", cLand, cLempelseExemptionNy, 2280, 1, 100000, "5282",
       "Anden AM-bidragspligtig indkomst fra udlandet, efter AM-bidrag", 92000},
      {"", cLand, cLempelseExemptionGl, 68, 1, 200000, "5299",
       "Lønindkomst fra udlandet, exemption (gl.), efter AM-bidrag", 184000},
      {"", cLand, cLempelseExemptionGl, 2280, 1, 100000, "5288",
       "Anden AM-pligtig indkomst fra udlandet, exemption (gl.), efter AM-bidrag", 92000},
      {"0595", 0, 0, 0, 1, 5000, "0595", "Fradrag vedr. DIS-indkomst (begrænset fart)", -5000},
      // The business owner's deduction for the assisting spouse is the spouse's income, charged
      // with the contribution under the scheme of field 0184.
      {"0473", 0, 0, 0, 2, 100000, "5473", "Indkomst som medarbejdende ægtefælle el. fra skiftet bo, efter AM-bidrag",
       92000},
  };
  Tekster = KV_TEXTS;
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.felt);
    S.Kunde().RecInd = TIndRec{};
    S.StamData().Rec.CivilSt = t.person == 2 ? 1 : 2;
    S.StamData().Rec.FSamlevAegte = t.person == 2;
    for (int p : {0, 1}) S.Kunde().RecInd.Bytes("0184").Value[p] = t.person == 2;
    // A fresh foreign-income record each time, empty for a return field's case.
    auto rec = std::make_unique<TUdlandKompRec>();
    InitVirkBeregningRecord(*rec);
    // Both answers "Ja": every wage kind of the section bears the contribution.
    auto saet = [&](auto& blok, std::size_t x, std::size_t y) {
      blok.Data[x + t.person - 1] = blok.Data[y + t.person - 1] = 1;
      for (int c : {1, 2}) blok.SetBel(t.sted, t.person, c, t.belob);
    };
    if (t.sektion == 0) {
      Felt(t.kilde, t.person, t.belob);
    } else if (t.sektion <= 2) {
      saet(rec->Blok33AFor(t.sektion), 49, 481);
    } else {
      // A country not stated keeps the relief kind chosen.
      rec->Land(t.sektion).SetLandKode(1);
      rec->Land(t.sektion).SetLempelsesArt(t.art);
      saet(rec->Land(t.sektion), 66, 1648);
    }
    if (t.sektion != 0) rec->SetSektionFlag(t.sektion, t.person, 1);
    StoreVirkBeregningRecord(*rec, S.ZediKunde(), S.Kunde());
    TKundeBeregning kb(S);
    ASSERT_TRUE(kb.RunZediBeregning(false));
    EXPECT_DOUBLE_EQ(S.Kunde().RecInd.Belob(t.felt).GetBel(1, 1), std::abs(t.vist));
    auto p = Ny<TTestAarsopg>();
    p->Beregning = &kb;
    p->MakePrintout(0);
    const std::string l = HiPrintListing(*p->HiPrint);
    EXPECT_TRUE(Har(l, t.tekst + std::string("|") + p->FormatBelob(false, t.vist, 12, 0) + "|")) << l;
  }
}

}  // namespace
