// The master data and key-figure sections as line records, the amount and text formats and the
// block writer's layouts and section titles.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "business/printouts/viudhov.h"
#include "business/printouts/viudstam.h"
#include "virkprinttestutil.h"

namespace {

// One line as "type|text|value" (the value: the second text, or amount 1 of the amount lines).
std::string Linjer(const TLinPrintLinjer& lines, bool medBeloeb = true) {
  std::ostringstream os;
  for (const LinPrintType& l : lines) {
    os << int(l.Type) << "|" << l.Tekst;
    if (!l.Tekst2.empty()) os << "|" << l.Tekst2;
    else if (medBeloeb && l.Type != 1 && l.Type != 7) os << "|" << l.Beloeb[0];
    os << "\n";
  }
  return os.str();
}

struct HovedtalCase {
  const char* Name;
  bool NoZero;
  std::vector<std::pair<int, double>> KF;  // key figure number, amount
  const char* Result;
};

class HovedtalSections : public ::testing::Test, public TVirkPrintFixture {};

TEST_F(HovedtalSections, TheResultStatementFollowsZeroSuppressionAndExtraordinaryIncome) {
  const HovedtalCase cases[] = {
      {"zero suppression with only the result and the tax result", true, {{1, 1000}, {6, 1000}, {8, 1000}},
       "1|RESULTATOPGØRELSE\n4|Resultat før renter|1000\n6|Skattemæssigt resultat|1000\n"},
      {"without suppression every line, the result with a zero fee", false, {{1, 1000}, {6, 1000}, {8, 1000}},
       "1|RESULTATOPGØRELSE\n"
       "3|Resultat før renter og ekstraordinær indkomst|1000\n"
       "3|Renteindtægter|0\n3|Renteudgifter|-0\n3|Valutakursregulering|0\n"
       "4|Andre finansieringsposter|0\n"
       "5|Resultat før ekstraordinær indkomst|1000\n"
       "4|Kontingent til arbejdsgiverforening|0\n"
       "6|Skattemæssigt resultat før ekstraordinær indkomst|1000\n"},
      {"extraordinary income gives the suffixes", true, {{1, 1000}, {7, 200}, {6, 800}, {8, 800}, {13, 50}},
       "1|RESULTATOPGØRELSE\n"
       "4|Resultat før renter og ekstraordinær indkomst|1000\n"
       "5|Resultat før ekstraordinær indkomst|800\n"
       "4|Kontingent til arbejdsgiverforening|200\n"
       "6|Skattemæssigt resultat før ekstraordinær indkomst|800\n"},
      {"an interest expense prints with its sign reversed", true, {{1, 1000}, {3, 5000}, {8, -4000}},
       "1|RESULTATOPGØRELSE\n3|Resultat før renter|1000\n4|Renteudgifter|-5000\n"
       "6|Skattemæssigt resultat|-4000\n"},
      {"an amount under half a krone counts as zero", true, {{1, 1000}, {2, 0.4}, {8, 1000}},
       "1|RESULTATOPGØRELSE\n4|Resultat før renter|1000\n6|Skattemæssigt resultat|1000\n"},
  };
  TVirkRecord& v = Virk();
  for (const HovedtalCase& c : cases) {
    SCOPED_TRACE(c.Name);
    THovedtalBlok kf{};
    for (auto [nr, beloeb] : c.KF) kf.Set(nr - 1, beloeb);
    v.Hovedtal = kf;
    TVirkPrintSettings set;
    set.NoZero = c.NoZero;
    TVirkPrintData d{S, set};
    TLinPrintLinjer lines;
    AddHovedtalResultSection(d, 1, 1, lines);
    EXPECT_EQ(Linjer(lines), c.Result);
  }
  EXPECT_EQ(FormatLinAmount(-5000), "-5.000");
}

TEST_F(HovedtalSections, TheExtraordinaryAndWealthSectionsOfThePersonsTotals) {
  Virk();
  THovedtalBlok sum{};
  sum.Set(htAndenKapitalindkomst, 300);
  sum.Set(htMellemregning, -20);
  sum.Set(htIndestaaendeEfterModregning, 100);
  sum.Set(htSkattemaessigtIndestaaende, 80);
  S.Person(1).HovedtalSum = sum;
  TVirkPrintData d{S, {}};
  TLinPrintLinjer lines;
  AddHovedtalExtraordinarySection(d, 0, 1, lines);
  EXPECT_EQ(Linjer(lines), "1|EKSTRAORDINÆR INDKOMST\n3|Anden kapitalindkomst|300\n");
  AddHovedtalBalanceSection(d, 0, 1, lines);
  EXPECT_EQ(Linjer(lines),
            "1|FORMUEOPGØRELSE\n"
            "3|Skattemæssigt indestående efter modregning af mellemregning med indehaver|100\n"
            "4|Mellemregningskonto med indehaver|-20\n"
            "6|Skattemæssigt indestående i virksomhed|80\n");
  S.Person(1).HovedtalSum = THovedtalBlok{};
  AddHovedtalExtraordinarySection(d, 0, 1, lines);
  EXPECT_TRUE(lines.empty());
  AddHovedtalBalanceSection(d, 0, 1, lines);
  EXPECT_EQ(Linjer(lines), "1|FORMUEOPGØRELSE\n6|Skattemæssigt indestående i virksomhed|0\n");
}

class MasterDataSections : public ::testing::Test, public TVirkPrintFixture {};

TEST_F(MasterDataSections, ADisposedBusinessOfAKaoOwner) {
  TVirkRecord& v = Virk(1, 100);
  v.CvrSeNr.Set("12345678");
  v.HovedtalKilde = 1;
  v.Afstaaet = 1;
  v.AfstaaetAndel = 100;
  v.FortsatAdskillelse = 1;
  v.KontantNettovederlag = 250000;
  S.Person(1).Ordning = cOrdningKAO;
  S.Person(1).OrdningSidsteAar = cOrdningVSO;
  TVirkPrintData d{S, {}};
  TLinPrintLinjer lines;
  AddMasterDataSection(d, 1, 1, lines);
  const std::string tyve = std::string(17, ' ');
  EXPECT_EQ(Linjer(lines, false),
            "1|STAMDATA FOR VIRKSOMHED\n"
            "2|Virksomheden drives af|Person 1\n"
            "2|Person 1's ejerandel i %|" + tyve + "100\n"
            "2|Virksomhedens CVR/SE-nr.|12 34 56 78\n"
            "2|Metode for regnskabsoplysninger|Hovedtal\n"
            "7|\n"
            "2|Ordning anvendt i 2009|Kapitalafkastordning\n"
            "2|Ordning anvendt i 2008|Virksomhedsordning\n"
            "7|\n"
            "2|Virksomhed afstået i 2009| Ja\n"
            "2|Afstået andel i %|" + tyve + "100\n");
  // Under VSO the disposal's own lines follow, the amount with separators.
  S.Person(1).Ordning = cOrdningVSO;
  AddMasterDataSection(d, 1, 1, lines);
  const std::string alle = Linjer(lines, false);
  EXPECT_NE(alle.find("2|Fortsat adskilt privatøkonomi| Ja\n"), std::string::npos) << alle;
  EXPECT_NE(alle.find("2|Kontant nettovederlag|" + std::string(13, ' ') + "250.000\n"), std::string::npos) << alle;
  EXPECT_NE(alle.find("2|Antal måneder i 2009|"), std::string::npos) << alle;
}

TEST_F(MasterDataSections, CodesAndNumbers) {
  struct Case {
    const char* Cvr;
    const char* Shown;
  };
  for (const Case& c : {Case{"12345678", "12 34 56 78"}, Case{"1234", "12 34"}, Case{"", ""}}) {
    SCOPED_TRACE(c.Cvr);
    EXPECT_EQ(FormatCvrSeNr(c.Cvr), c.Shown);
  }
  // A code outside its values leaves the value empty; the last year's "none" has a text.
  TVirkRecord& v = Virk();
  v.HovedtalKilde = 7;
  S.Person(1).Ordning = 9;
  S.Person(1).OrdningSidsteAar = cOrdningIngen;
  TVirkPrintData d{S, {}};
  TLinPrintLinjer lines;
  AddMasterDataSection(d, 1, 1, lines);
  const std::string alle = Linjer(lines, false);
  EXPECT_NE(alle.find("2|Metode for regnskabsoplysninger\n"), std::string::npos) << alle;
  EXPECT_NE(alle.find("2|Ordning anvendt i 2009\n"), std::string::npos) << alle;
  EXPECT_NE(alle.find("2|Ordning anvendt i 2008|Ingen\n"), std::string::npos) << alle;
  EXPECT_NE(alle.find("2|Virksomhedsordning anvendt tidligere|Nej\n"), std::string::npos) << alle;
}

TEST_F(MasterDataSections, NamesAndAddressesLeaveEmptyLinesOut) {
  TVirkRecord& v = Virk();
  v.ErhvervsdrivendeAdresse[0].Set("");
  v.ErhvervsdrivendeAdresse[1].Set("Vejen 1");
  v.ErhvervsdrivendeAdresse[2].Set("");
  v.RevisorAdresse[2].Set("8000 Aarhus C");
  TVirkPrintData d{S, {}};
  TLinPrintLinjer lines;
  AddNamesAndAddressesSection(d, 1, 1, lines);
  EXPECT_EQ(Linjer(lines, false),
            "2|Erhvervsdrivendes navn og adresse:\n"
            "2|    \n"
            "2|    Vejen 1\n"
            "7|\n"
            "2|Revisors navn og adresse:\n"
            "2|    8000 Aarhus C\n");
}

TEST(VirkLinFormats, AmountsTextsAndTitles) {
  struct Case {
    double Amount;
    const char* Text;
  };
  for (const Case& c : {Case{-1234.5, "-1.235"}, Case{999, "999"}, Case{0, "0"}, Case{-0.4, "0"},
                        Case{1234567.5, "1.234.568"}, Case{-100, "-100"}}) {
    SCOPED_TRACE(c.Amount);
    EXPECT_EQ(FormatLinAmount(c.Amount), c.Text);
  }
  struct TextCase {
    uint8_t Type;
    const char* In;
    const char* Out;
  };
  for (const TextCase& c : {TextCase{1, " Overskrift ", "#BOverskrift#b"}, TextCase{3, "Linje", "Linje"},
                            TextCase{62, "Sum", "#BSum#b"}, TextCase{7, "x", " "}, TextCase{2, "  ", " "},
                            TextCase{3, "Firma #B1", "Firma ##B1"}}) {
    SCOPED_TRACE(c.In);
    EXPECT_EQ(FormatLinText(c.In, c.Type), c.Out);
  }
  EXPECT_EQ(FormatLinAmountText(4, 10, false), "#U10#u");
  EXPECT_EQ(FormatLinAmountText(41, 10, true), "10");
  EXPECT_EQ(FormatLinAmountText(5, 10, true), "#B10#b");
  EXPECT_EQ(FormatLinAmountText(2, 10, true), "");
  EXPECT_EQ(GetSectionTitle(1), "STAMOPLYSNINGER");
  EXPECT_EQ(GetSectionTitle(21), "VSO OVERBLIK");
  for (int tom : {0, 6, 13, 14, 16, 23}) EXPECT_EQ(GetSectionTitle(tom), "") << tom;
}

TEST(VirkLinFormats, PendingLinesTakeTheTypeOfTheirFlush) {
  TLinPrintLinjer lines;
  LinSkrivType buf;
  FlushLinSkriv(3, buf, lines);
  EXPECT_TRUE(lines.empty()) << "an empty buffer writes nothing";
  SetLinSkriv("a", buf, 1);
  FlushLinSkriv(4, buf, lines);
  FlushLinSkriv(3, buf, lines);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Type, 4);
  EXPECT_EQ(lines[0].Beloeb[0], 1);
  LinSkriv2Txt2TalType buf2;
  SetLinSkriv2Txt2Tal("b", "c", buf2, 2, 3);
  FlushLinSkriv2Txt2Tal(6, buf2, lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].Tekst2, "c");
  EXPECT_EQ(lines[1].Beloeb[1], 3);
  EXPECT_FALSE(buf2.Fyldt);
  MakeLin(1, std::string(100, 'x'), lines[0]);
  EXPECT_EQ(lines[0].Tekst.size(), 80u);
  EXPECT_EQ(lines[0].Beloeb[0], 0) << "a record is cleared before it is filled";
}

class VirkBlockWriter : public ::testing::Test, public TVirkPrintFixture {};

TEST_F(VirkBlockWriter, LayoutSixPrintsItsFourPlaces) {
  Virk().VirkNavnZedi.Set("Tømrer");
  TLinPrintLinjer lines;
  MakeLin2Txt2Tal(3, "Stor", "a", AddLin(lines), 12345, 10);
  MakeLin2Txt2Tal(3, "Nul", "b", AddLin(lines), 0, 20);
  MakeLin2Txt2Tal(3, "Lille", "c", AddLin(lines), 45, 30);
  Print([&](TVirkBlockWriter& w) {
    uint8_t start = 1;
    w.PrintLinBlock(6, 1, 0, start, lines, 7);
  });
  const auto pages = Pages();
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<std::string> want = {"VIRKSOMHEDSSKEMA", "VIRKSOMHED : Tømrer", "Stor", "a", "****", "10",
                                         "Nul",              "b",                   "    ", "20", "Lille",
                                         "c",                "45",                  "30"};
  EXPECT_EQ(pages[0], want);
}

TEST_F(VirkBlockWriter, ABlockOfNoLinesKeepsTheSectionStart) {
  Virk();
  uint8_t start = 1;
  Print([&](TVirkBlockWriter& w) {
    w.PrintLinBlock(1, 0, 1, start, {}, 2);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(w.FirstSection, 1);
    TLinPrintLinjer lines;
    MakeLin1Tal(3, "Linje", AddLin(lines), 5);
    w.PrintLinBlock(1, 0, 1, start, lines, 2);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(w.FirstSection, 0);
  });
  const auto pages = Pages();
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<std::string> want = {"HOVEDTAL FRA RESULTAT OG BALANCE", "Anne Hansen", "Linje", "5"};
  EXPECT_EQ(pages[0], want);
}

// Framed, a total's last amount is not underlined and every cell has its frame; plain, the
// amount is underlined and no cell is framed.
TEST_F(VirkBlockWriter, GrafikFramesTheCellsInPlaceOfTheUnderline) {
  Virk();
  TLinPrintLinjer lines;
  MakeLin1Tal(4, "Sidste", AddLin(lines), 5);
  long framed = 0;
  for (bool grafik : {true, false}) {
    SCOPED_TRACE(grafik);
    TVirkPrintSettings set;
    set.Grafik = grafik;
    Print(
        [&](TVirkBlockWriter& w) {
          uint8_t start = 1;
          w.PrintLinBlock(1, 0, 1, start, lines, 2);
        },
        set);
    const std::string calls = Printer.Canvas.Text();
    std::smatch m;
    const std::string fem = calls.substr(calls.find("\"5\""));
    ASSERT_TRUE(std::regex_search(fem, m, std::regex("/-?[0-9]+/([BIUS]*)/")));
    EXPECT_EQ(m[1].str().find('U') != std::string::npos, !grafik) << fem.substr(0, fem.find('\n'));
    const auto linjer = std::count_if(Printer.Canvas.Calls.begin(), Printer.Canvas.Calls.end(),
                                      [](const std::string& c) { return c.rfind("Line ", 0) == 0; });
    if (grafik) framed = linjer;
    else EXPECT_LT(linjer, framed);
  }
}

}  // namespace
