// The tax return printouts: the extended return and the return for limited tax liability, their
// zero rules, business-accounts blocks, part-year and control sums, and the shipped texts.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "base/numdate.h"
#include "data/helaar.h"
#include "data/kunderec.h"
#include "data/sbemobj.h"
#include "data/virkregnskopl.h"
#include "data/zedikunde.h"
#include "printtestutil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/printouts/forms/printselvangivelse.h"

namespace {

class Selvangivelse : public ::testing::Test, public TPrintFixture {
protected:
  Selvangivelse() {
    S.SetZediKunde(std::make_unique<TPrvdZediKundeObj>());
    for (const char* stem : {"04003", "04009"})
      SkrivFixtureTekster(Tekster, stem, {9, 9, 100, 200, 201, 1100, 1600, 1700, 2600, 2700, 3000, 3700, 4600, 4700,
                                          7266, 7266, 20100, 20300});
    S.StamData().Rec.CivilSt = 2;
  }
  void Saet(const char* felt, int person, double v) { S.Kunde().RecInd.Belob(felt).SetBel(person, 1, v); }
  template <class T = TPrintUdvidetSelvangivelse>
  std::string Udskriv(uint8_t person = 1, bool nul = false, uint8_t sprog = 0, const std::string& mappe = "") {
    auto p = std::make_unique<T>(S, PrintFormatsOf(sprog), Beregning);
    p->TekstMappe = mappe.empty() ? Tekster : mappe;
    p->Person = person;
    p->UdeladNul = !nul;
    p->Kontrolsum = [this](int kode, int32_t vaelger, int person, int kolonne) {
      Kontrol.push_back({kode, vaelger, person, kolonne});
      return 0.0;
    };
    p->MakePrintout(sprog);
    EXPECT_EQ(p->HiPrint->BlockStarts, p->HiPrint->BlockStops);
    return HiPrintListing(*p->HiPrint);
  }
  // Only the body's sections, one a line.
  static std::string Body(const std::string& listing) {
    std::string out;
    size_t a = 0;
    while (a < listing.size()) {
      size_t e = listing.find('\n', a);
      if (e == std::string::npos) e = listing.size();
      if (listing.compare(a, 5, "body ") == 0) out += listing.substr(a, e - a + 1);
      a = e + 1;
    }
    return out;
  }
  int AddBlok(const std::string& cvr) {
    AddVirkRegnskOpl(S);
    bool har = false;
    const int n = GetVirkRegnskOplCount(S, har);
    TVirkRegnskOplRec r{};
    GetVirkRegnskOplRecord(S, n, r);
    r.CVR.Set(cvr);
    PutVirkRegnskOplRecord(S, n, r);
    return n;
  }
  struct TKald {
    int Kode;
    int32_t Vaelger;
    int Person, Kolonne;
    bool operator==(const TKald&) const = default;
  };
  std::vector<TKald> Kontrol;
  TKundeBeregning Beregning{S};
};

bool Har(const std::string& l, const std::string& s) { return l.find(s) != std::string::npos; }

TEST_F(Selvangivelse, AllZeroWithAndWithoutZeroAmounts) {
  const std::string uden = Udskriv();
  EXPECT_GOLDEN("udvidet_nul", uden);
  EXPECT_TRUE(Har(uden, "body SideOverskrift T100|"));
  EXPECT_TRUE(Har(uden, "body cAfsnitOvrTekstRbXxFelt T118:|"));
  EXPECT_TRUE(Har(uden, "body LineRkBelobFelt T3013|166| |129"));
  EXPECT_FALSE(Har(uden, "T101:"));
  EXPECT_FALSE(Har(uden, "T126:"));
  EXPECT_FALSE(Har(uden, "T113:"));
  EXPECT_FALSE(Har(uden, "T123:"));
  EXPECT_TRUE(Har(uden, "body Sumkontrol T9|0|0|009"));
  // The control sums are the entered totals of the person, column 1, over every selector.
  EXPECT_EQ(Kontrol, (std::vector<TKald>{{20092, -1, 1, 1}, {20091, -1, 1, 1}}));

  const std::string med = Udskriv(1, true);
  EXPECT_GOLDEN("udvidet_nul_medtag", med);
  EXPECT_TRUE(Har(med, "body LineRkBelobFelt T202|11|0|202"));
  // Rule 2 lines stay out even when zero amounts print.
  EXPECT_FALSE(Har(med, "T258|"));
  EXPECT_FALSE(Har(med, "T7266|"));
  for (const char* s : {"T126:", "T113:", "T114:", "T115:", "T116:", "T1023|71|T28|131"})
    EXPECT_TRUE(Har(med, s)) << s;
  // Sections whose lines are all of rule 2 stay out.
  EXPECT_FALSE(Har(med, "T119:"));
  EXPECT_FALSE(Har(med, "T120:"));
}

TEST_F(Selvangivelse, OnlyField258PrintsItsLineAlone) {
  Saet("0258", 1, 1234);
  const std::string l = Body(Udskriv());
  EXPECT_GOLDEN("udvidet_258", l);
  EXPECT_TRUE(Har(l, "T258|  |1.234|258"));
  for (const char* s : {"T202|", "T210|", "T260|", "T259|", "T243|"}) EXPECT_FALSE(Har(l, s)) << s;
  const std::string med = Body(Udskriv(1, true));
  EXPECT_TRUE(Har(med, "T202|11|0|202"));
  EXPECT_FALSE(Har(med, "T260|"));
}

TEST_F(Selvangivelse, LinesReadTheFieldsAndFiguresTheirRubricsName) {
  Saet("5304", 1, 111);
  Saet("1230", 1, 222);
  S.Sum1().Blok(169).SetBel(1, 1, 333);
  S.Sum1().Blok(92).SetBel(1, 1, 444);
  S.Sum1().Blok(145).SetBel(1, 1, 555);
  Saet("1023", 1, 2008.4);
  const std::string l = Body(Udskriv(1, true));
  for (const char* s : {"T204|16|111|204", "T230|144|222|230", "T419|54|333|419", "T509|63|444|509",
                        "T490|70|555|490", "T1023|71|T27|131"})
    EXPECT_TRUE(Har(l, s)) << s;
}

TEST_F(Selvangivelse, MarriedPersonWithThreeBlocksOfWhichTheSecondHasInformation) {
  S.StamData().Rec.CivilSt = 1;
  AddBlok("11-22-33-44");
  const int anden = AddBlok("00-00-00-00");
  AddBlok("55-66-77-88");
  TVirkRegnskOplRec r{};
  GetVirkRegnskOplRecord(S, anden, r);
  r.BelobFelter[0].SetBel(2, 1, 5000);  // field 0641 of person 2
  r.ByteFelter[0].Value[1] = 1;         // 0603
  r.ByteFelter[2].Value[1] = 1;         // 2604
  r.ByteFelter[4].Value[1] = 2;         // 0607 yes
  r.ByteFelter[5].Value[1] = 1;         // 1608
  r.SE.Set("00-00-00-00");
  PutVirkRegnskOplRecord(S, anden, r);
  const TVirkRegnskOplRec foer = S.VirkOpl();
  const std::string l = Body(Udskriv(2));
  EXPECT_GOLDEN("udvidet_gift_blokke", l);
  EXPECT_TRUE(Har(l, "LineBoxK2 |T2:|020272\n"));
  EXPECT_TRUE(Har(l, "LineBoxK2 |T20:|010170-1234\n"));
  // One block's sections only, the block number replaced by the person's CPR number.
  EXPECT_TRUE(Har(l, "T602|300|020272|602"));
  EXPECT_FALSE(Har(l, "11-22-33-44"));
  EXPECT_FALSE(Har(l, "55-66-77-88"));
  EXPECT_EQ(l.find("T130:"), l.rfind("T130:"));
  EXPECT_TRUE(Har(l, "T641|320|5.000|641"));
  EXPECT_TRUE(Har(l, "T2604|   |T27|   "));
  EXPECT_TRUE(Har(l, "T1608|   |T27|   "));
  EXPECT_TRUE(Har(l, "T607|303|T27|607"));
  EXPECT_EQ(std::memcmp(&foer, &S.VirkOpl(), sizeof foer), 0) << "the session's block record is left alone";

  // No block with information: the first block's sections only when zero amounts print.
  const std::string ingen = Body(Udskriv(1));
  EXPECT_FALSE(Har(ingen, "T130:"));
  const std::string med = Body(Udskriv(1, true));
  EXPECT_TRUE(Har(med, "T602|300|11-22-33-44|602"));
  EXPECT_EQ(med.find("T130:"), med.rfind("T130:"));
}

TEST_F(Selvangivelse, UndividedEstateShowsTheSumForTheNamedPersonAndTheBlockInBoth) {
  S.BerParam().UskiftetBo = 1;
  S.BerParam().EfterlevendePerson = 1;
  Saet("0202", 1, 100);
  Saet("0202", 2, 50);
  const int n = AddBlok("12-34-56-78");
  TVirkRegnskOplRec r{};
  GetVirkRegnskOplRecord(S, n, r);
  r.BelobFelter[0].SetBel(2, 1, 10);
  PutVirkRegnskOplRecord(S, n, r);
  const std::string l1 = Body(Udskriv(1)), l2 = Body(Udskriv(2, true));
  EXPECT_TRUE(Har(l1, "T202|11|150|202"));
  EXPECT_TRUE(Har(l2, "T202|11|0|202"));
  EXPECT_TRUE(Har(l1, "T602|300|12-34-56-78|602"));
  EXPECT_TRUE(Har(l1, "T641|320|10|641"));
}

TEST_F(Selvangivelse, PartYearLiabilityAndFlag2116) {
  TStamdataRec& st = S.StamData().Rec;
  st.SkplSlut[0] = EncodeDateNum(30, 6, 2009);
  Saet("0450", 1, 700);
  Saet("0453", 1, 800);
  Saet("0519", 1, 5);
  std::string l = Body(Udskriv());
  EXPECT_TRUE(Har(l, "T20231| |01-01-2009| "));
  EXPECT_TRUE(Har(l, "T20232| |30-06-2009| "));
  EXPECT_TRUE(Har(l, "T450||700|450"));
  S.Kunde().RecInd.Bytes("2116").Value[0] = 1;
  l = Body(Udskriv());
  EXPECT_GOLDEN("udvidet_2116", l);
  EXPECT_FALSE(Har(l, "T450|"));
  EXPECT_FALSE(Har(l, "T453|"));
  EXPECT_TRUE(Har(l, "T519||5|519"));
  st.SkplSlut[0] = EncodeDateNum(31, 12, 2009);
  EXPECT_FALSE(Har(Udskriv(), "T123:"));
}

TEST_F(Selvangivelse, LimitedLiabilityPartOfTheYear) {
  TStamdataRec& st = S.StamData().Rec;
  st.FBegrSkpl = 1;
  st.SkplSlut[0] = EncodeDateNum(30, 6, 2009);
  st.BegrDelAarOmregning[0] = 1;
  Saet("5304", 1, 1);
  Saet("0754", 1, 100000);
  S.Kunde().RecInd.Bytes("2902").Value[0] = 3;
  auto& repr = *S.ZediKunde().KundeObj->ReprObj;
  repr.ReprName->SetValue("  Advokat Hansen ");
  const std::string l = Udskriv<TPrintBegraensetSelvangivelse>();
  EXPECT_GOLDEN("begraenset_halvaar", l);
  const std::string b = Body(l);
  EXPECT_TRUE(Har(b, "T722|69|T27|722"));
  EXPECT_TRUE(Har(b, "T20232| |30-06-2009| "));
  EXPECT_FALSE(Har(b, "T151|"));
  EXPECT_TRUE(Har(b, "cAfsnitOvrTekstRbXxFelt T125|  "));
  EXPECT_TRUE(Har(b, "LineBopael T166:|T3\n"));
  EXPECT_TRUE(Har(b, "cLineAegteskabeligStatus T20117|Advokat Hansen\n"));
  EXPECT_TRUE(Har(b, "cAfsnitOvrTekstRbXxFelt T127:|  "));
  EXPECT_FALSE(Har(b, "body Sumkontrol"));
  EXPECT_TRUE(Kontrol.empty());
  // Liable the whole year: the conversion line has a blank value, no part-year section.
  st.SkplSlut[0] = EncodeDateNum(31, 12, 2009);
  const std::string hel = Body(Udskriv<TPrintBegraensetSelvangivelse>());
  EXPECT_TRUE(Har(hel, "T722|69| |722"));
  EXPECT_FALSE(Har(hel, "T123:"));
}

TEST_F(Selvangivelse, LimitedLiabilityLine204IsTheKeptSum) {
  Saet("0202", 1, 100000);
  Saet("5304", 1, 10);
  Saet("6204", 1, 20);
  Saet("7204", 1, 30);
  Saet("1025", 1, 40);
  // Fields 6204, 7204 and 1025 are for limited liability, 1025 with residence in Portugal.
  S.StamData().Rec.FBegrSkpl = 1;
  S.Kunde().RecInd.Bytes("2902").Value[0] = 25;
  ASSERT_TRUE(Beregning.RunZediBeregning(false));
  const std::string b = Body(Udskriv<TPrintBegraensetSelvangivelse>());
  // The computation derives 5304 (0 here); the limited return adds the three others to it.
  const double f5304 = S.Kunde().RecInd.Belob("5304").GetBel(1, 1);
  EXPECT_TRUE(Har(b, "T204|16|" + std::to_string(int(f5304) + 90) + "|204")) << b;
  // The extended return shows 5304 alone.
  EXPECT_TRUE(Har(Body(Udskriv(1, true)), "T204|16|" + std::to_string(int(f5304)) + "|204"));
}

TEST_F(Selvangivelse, LimitedLiabilitySpouse) {
  S.StamData().Rec.CivilSt = 1;
  S.Kunde().RecInd.Bytes("2107").Value[0] = 1;
  S.Kunde().RecInd.Bytes("2108").Value[1] = 1;
  const std::string b = Body(Udskriv<TPrintBegraensetSelvangivelse>(2));
  EXPECT_TRUE(Har(b, "cLineAegteskabeligStatus T161|Jens Ærø Hansen\n"));
  EXPECT_TRUE(Har(b, "cLineAegteskabeligStatus T162|010170-1234\n"));
  // Person 1's flags in person 2's printout.
  EXPECT_TRUE(Har(b, "cLineAegteskabeligStatus T163|T27\n"));
  EXPECT_TRUE(Har(b, "cLineAegteskabeligStatus T164|T28\n"));
  EXPECT_TRUE(Har(b, "cLineAegteskabeligStatus T165|Aarhus\n"));
  S.StamData().Rec.CivilSt = 2;
  EXPECT_FALSE(Har(Udskriv<TPrintBegraensetSelvangivelse>(1), "T161|"));
}

TEST_F(Selvangivelse, PrintingChangesNoRecord) {
  Saet("0202", 1, 250000);
  AddBlok("1");
  std::vector<uint8_t> foer(sizeof(TKundeRec));
  std::memcpy(foer.data(), &S.Kunde(), foer.size());
  const TVirkRegnskOplRec opl = S.VirkOpl();
  const TStamdataRec st = S.StamData().Rec;
  Udskriv(1, true);
  Udskriv<TPrintBegraensetSelvangivelse>(1, true);
  EXPECT_EQ(std::memcmp(foer.data(), &S.Kunde(), foer.size()), 0);
  EXPECT_EQ(std::memcmp(&opl, &S.VirkOpl(), sizeof opl), 0);
  EXPECT_EQ(std::memcmp(&st, &S.StamData().Rec, sizeof st), 0);
}

TEST_F(Selvangivelse, ShippedTextsCoverEveryLineInBothLanguages) {
  S.StamData().Rec.CivilSt = 1;
  S.StamData().Rec.SkplSlut[0] = EncodeDateNum(30, 6, 2009);
  AddBlok("1");
  for (uint8_t sprog : {0, 1}) {
    const std::string u = Udskriv(1, true, sprog, KV_TEXTS);
    const std::string b = Udskriv<TPrintBegraensetSelvangivelse>(1, true, sprog, KV_TEXTS);
    EXPECT_FALSE(Har(u, "FEJL TEKST")) << u;
    EXPECT_FALSE(Har(b, "FEJL TEKST")) << b;
    EXPECT_TRUE(Har(u, sprog == 0 ? "Udvidet selvangivelse" : "Extended tax return"));
  }
}

}  // namespace
