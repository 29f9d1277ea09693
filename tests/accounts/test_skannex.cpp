// The SK annex "Selvangivelse": its lines and headings from transfer records, the window's
// table, its printout (the repeated column heading on every page of a PDF), the missing
// printer, the close when it loses the focus, and the main window's menu item that opens it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <filesystem>

#include "accounts/core/exchange/skoverfoer.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/basisobj.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/sknrtabeller.h"
#include "accounts/output/uudsk.h"
#include "tests/accounts/core/posttestutil.h"
#include "base/numdate.h"
#include "common/pdftools.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/printer/tabhand.h"
#include "kit/printer/tqprint.h"
#include "kit/widgets/entrytable.h"
#include "print/prthefo.h"
#include "prmodulfixture.h"
#include "tabelrapportfixture.h"

namespace {

// (person, entry, amount)
using TPoster = std::vector<std::tuple<uint8_t, int, double>>;

TSkOverfoerRec Rec(const TPoster& poster) {
  TSkOverfoerRec r{};
  InitSkOverfoerRec(r);
  for (const auto& [p, i, b] : poster) r.Post(p, i).Beloeb = b;
  return r;
}

// The list as "H<kind>:<text>" and "<SK-nr>:<person 1>/<person 2>".
std::vector<std::string> Describe(const TSKLineList& list) {
  std::vector<std::string> out;
  for (const auto& o : list) {
    if (const auto* h = dynamic_cast<const uUdSK::TOverskriftObj*>(o.get()))
      out.push_back("H" + std::to_string(h->Kind) + ":" + h->Text);
    else if (const auto* l = dynamic_cast<const uUdSK::TSKLineObj*>(o.get()))
      out.push_back(std::to_string(l->SKNr) + ":" + FormatAmount(0, 0, false, l->Amounts[0]) + "/" +
                    FormatAmount(0, 0, false, l->Amounts[1]));
  }
  return out;
}

int Sk(int entry) {
  const TSkOverfoerRec r = Rec({});
  return r.Post(1, entry).SkNr;
}
std::string L(int entry, const char* amounts) { return std::to_string(Sk(entry)) + ":" + amounts; }

struct TLinesCase {
  const char* Name;
  uint8_t First, Last;
  TPoster Poster;
  std::vector<std::string> Expected;
};

TEST(SKAnnexLines, HeadingsAndLinesOfTransferRecords) {
  const std::vector<TLinesCase> cases = {
      {"OnlyPerson2HasWages", 1, 2, {{2, 0, 300000}},
       {"H0:", "H1:Personlig indkomst", L(0, "0/300000")}},
      {"ASingleListsOnlyPerson1", 1, 1, {{2, 0, 300000}, {1, 1, 500}}, {"H0:", "H1:Personlig indkomst", L(1, "500/0")}},
      {"NoAmountsNoLines", 1, 2, {}, {}},
      {"EmptySubHeadingsAndTheirEmptyParentsGo", 1, 2, {{1, 69, 10}},
       {"H0:", "H1:Kapitalindkomst", "H2:Anparter", L(69, "10/0")}},
      {"AnEmptyFirstSubHeadingGoes", 1, 2, {{2, 81, 7}},
       {"H0:", "H1:Betalte skatter", "H2:A conto AM-bidrag", L(81, "0/7")}},
      {"TheSeafarersLinesTakeEntries32To37After", 1, 2, {{1, 33, 1}, {1, 39, 2}},
       {"H0:", "H1:Personlig indkomst", "H2:Sømandsindkomst", L(39, "2/0"), L(33, "1/0")}},
      {"GroupsInTheReturnsOrder", 1, 2, {{1, 99, 1}, {1, 93, 2}, {1, 100, 3}},
       {"H0:", "H1:Skattefri udlodning", L(99, "1/0"), "H1:Indkomstudligningsordning for kunstnere og forfattere",
        L(100, "3/0"), "H1:Aktieindkomst", L(93, "2/0")}},
  };
  for (const TLinesCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Describe(BuildSKAnnexLines(Rec(c.Poster), c.First, c.Last, SkemaS10())), c.Expected);
  }
}

// Only person 2 of a divided estate in the range: the field numbers come from that person's
// block, not from person 1's, which may hold none.
TEST(SKAnnexLines, TheFieldNumbersComeFromAPersonInTheRange) {
  TSkOverfoerRec r = Rec({{2, 0, 1000}});
  for (int i = 0; i < cSkOverfoerAntal; ++i) r.Post(1, i).SkNr = 0;
  EXPECT_EQ(Describe(BuildSKAnnexLines(r, 2, 2, SkemaS10())),
            (std::vector<std::string>{"H0:", "H1:Personlig indkomst", L(0, "0/1000")}));
  const TSKLineList list = BuildSKAnnexLines(r, 2, 2, SkemaS10());
  EXPECT_EQ(dynamic_cast<const uUdSK::TSKLineObj&>(*list[2]).Text, SkemaS10().GetTekst(Sk(0), true));
}

TEST(SKAnnexLines, RemovingEmptyHeadingsTestsThePlaceAgain) {
  TSKLineList list;
  AddHeading(list, 0, "");
  AddHeading(list, 1, "a");
  AddHeading(list, 2, "b");
  AddHeading(list, 2, "c");
  AddHeading(list, 1, "d");
  AddHeading(list, 1, "e");
  AddHeading(list, 2, "f");
  AddSKLineIfAny({1, 0}, 1, 2, SkemaS10(), 202, list);
  AddHeading(list, 1, "g");
  AddHeading(list, 2, "h");
  RemoveEmptyHeadings(list);
  EXPECT_EQ(Describe(list), (std::vector<std::string>{"H0:", "H1:e", "H2:f", "202:1/0"}));
}

// A window of the annex on a session of its own, printing into a PDF file.
class SKAnnexWindow : public TabelRapportTest {
protected:
  SKAnnexWindow() : TabelRapportTest("kvskannex", "annex.pdf") {}
  void TearDown() override {
    TabelRapportTest::TearDown();
    if (fUdSK) delete fUdSK;
  }
  TfUdSK& Show(const TPoster& poster) {
    EXPECT_TRUE(ShowSKAnnex(S, Rec(poster), Printer, Dir.Path.string(), nullptr));
    EXPECT_NE(fUdSK, nullptr);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    return *fUdSK;
  }
};

TEST_F(SKAnnexWindow, TheTableShowsTheLinesWithSeparatorsInTheAmountsOnly) {
  const int zazi = SkOverfoerGruppeStart(sgZazi) + 5;
  TfUdSK& f = Show({{1, zazi, 1234.56}, {2, zazi, -2000000}});
  EXPECT_EQ(f.Caption(), "Selvangivelse");
  const TTableHandler& h = *f.TableHandler;
  ASSERT_EQ(h.Lines.size(), 4u);
  EXPECT_EQ(h.GetCellText(0, 0), "Overførsel til selvangivelse/skatteberegning");
  EXPECT_EQ(h.GetCellText(0, 3), "Person 2");
  EXPECT_EQ(h.GetCellText(1, 0), "Betalte skatter");
  EXPECT_EQ(h.GetCellText(2, 0), "A conto skat");
  EXPECT_EQ(h.Lines[3].LineDefName, "Tekst");
  EXPECT_EQ(h.GetCellText(3, 1), "1026");
  EXPECT_EQ(h.GetCellText(3, 2), "1.235");
  EXPECT_EQ(h.GetCellText(3, 3), "-2.000.000");
  EXPECT_EQ(f.Grid.LockedRows, 1);
  EXPECT_FALSE(f.Grid.IsColHidden(3));
  SaveScreenshot(&f, "skannex");
}

TEST_F(SKAnnexWindow, ASingleHidesThePerson2ColumnAndColumn1TakesItsWidth) {
  TfUdSK& couple = Show({{1, 0, 1000}});
  EXPECT_FALSE(couple.ResultTable->isColumnHidden(3));
  S.StamData.CivilSt = 2;
  TfUdSK& single = Show({{1, 0, 1000}});
  EXPECT_EQ(fUdSK, &single) << "the first annex closed";
  EXPECT_TRUE(single.ResultTable->isColumnHidden(3));
  EXPECT_FALSE(single.ResultTable->isColumnHidden(2));
  const int wide = single.ResultTable->columnWidth(0);
  single.ShowPerson2Column(true);
  QApplication::processEvents();
  EXPECT_FALSE(single.ResultTable->isColumnHidden(3));
  EXPECT_EQ(single.ResultTable->columnWidth(0) + 75, wide);
  EXPECT_EQ(single.ResultTable->columnWidth(3), 75);
}

TEST_F(SKAnnexWindow, NoAmountsGiveTheMessageAndNoWindow) {
  EXPECT_FALSE(ShowSKAnnex(S, Rec({}), Printer, Dir.Path.string(), nullptr));
  EXPECT_EQ(fUdSK, nullptr);
  EXPECT_EQ(Scripted->Messages, (std::vector<std::string>{"Der er ingen resultater at vise på nuværende tidspunkt."}));
}

TEST_F(SKAnnexWindow, TheRepeatedColumnHeadingIsBodySection1AndPrintsOnEveryPage) {
  TPoster mange;
  for (int i = 0; i < cSkOverfoerAntal; ++i) {
    mange.emplace_back(1, i, 1000.0 * (i + 1));
    mange.emplace_back(2, i, 7.0 * i);
  }
  TfUdSK& f = Show(mange);
  f.BuildPrint();
  ASSERT_NE(f.HiPrintNT, nullptr);
  const auto* heading = dynamic_cast<const TSection*>(f.HiPrintNT->BodySections.GetItem(1));
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->SectionDefName, "KOLONNEOVER");
  EXPECT_EQ(heading->IsHeading, 1);
  EXPECT_EQ(heading->CellTexts.GetString(1), "SK-nr.");
  EXPECT_NE(f.HiPrintNT->FindSectionDef("TEKST"), nullptr);
  EXPECT_DOUBLE_EQ(f.HiPrintNT->FindSectionDef("Tekst")->Height, 0.5) << "the paper's layouts, not the screen's";

  f.PrnBtn->click();
  const std::string pdf = Pdf();
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (Scripted->Messages.empty() ? "" : Scripted->Messages[0]);
  SavePdfScreenshots(pdf, "skannex");
  const int pages = PdfPageCount(pdf);
  ASSERT_GE(pages, 2);
  for (int p = 1; p <= pages; ++p) {
    SCOPED_TRACE(p);
    const std::string text = PdfText(pdf, p);
    EXPECT_NE(text.find("Overførsel til selvangivelse/skatteberegning"), std::string::npos) << text;
    EXPECT_NE(text.find("SK-nr."), std::string::npos);
    EXPECT_NE(text.find(p == 1 ? "Forsiden" : "Side " + std::to_string(p) + " af " + std::to_string(pages)),
              std::string::npos);
  }
  EXPECT_NE(PdfText(pdf).find("108.000"), std::string::npos);
  EXPECT_NE(PdfText(pdf, 1).find("Personlig indkomst"), std::string::npos);
}

TEST_F(SKAnnexWindow, WithNoPrinterThePreviewShowsAndPrintingOffersThePdf) {
  TfUdSK& f = Show({{1, 0, 1000}});
  WithoutAPrinterThePreviewShowsAndPrintingOffersThePdf(f);
  EXPECT_EQ(fUdSK, &f);
}

TEST_F(SKAnnexWindow, ItsOwnPreviewKeepsItOpenAndAnotherWindowClosesIt) {
  OwnPreviewKeepsItOpenAndAnotherWindowClosesIt(Show({{1, 0, 1000}}));
  EXPECT_EQ(fUdSK, nullptr);
}

// ---- Through the main window ----

class SKAnnexMenu : public PRModulTest {
protected:
  void TearDown() override {
    if (fUdSK) delete fUdSK;
    PRModulTest::TearDown();
  }
};

TEST_F(SKAnnexMenu, TheMainWindowsItemAndButtonOpenTheAnnexOfTheAccounts) {
  RegisterSKAnnex();
  MakeKunde();
  TMainForm& m = Open();
  m.UpdateMenuItems();
  QAction* item = m.Handling("miSelvangivelse");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  item->trigger();
  EXPECT_EQ(fUdSK, nullptr) << "empty accounts: nothing to show";
  EXPECT_TRUE(Told("Der er ingen resultater at vise på nuværende tidspunkt."));

  TLonIndkObj& loen = NyPost<TLonIndkObj>(m.PR.Kunde().GetPerson(2).LonIndkomster);
  loen.SkNr = 202;
  loen.SetIndkomst(1, 300000);
  bool button = false;
  for (QAction* a : m.findChildren<QAction*>("tbSelvangivelse")) {
    button = true;
    a->trigger();
  }
  EXPECT_TRUE(button);
  ASSERT_NE(fUdSK, nullptr);
  EXPECT_EQ(fUdSK->Caption(), "Selvangivelse");
  const TTableHandler& h = *fUdSK->TableHandler;
  ASSERT_GE(h.Lines.size(), 3u);
  EXPECT_EQ(h.GetCellText(1, 0), "Personlig indkomst");
  EXPECT_EQ(h.GetCellText(2, 1), "202");
  EXPECT_EQ(h.GetCellText(2, 2), "0");
  EXPECT_EQ(h.GetCellText(2, 3), "300.000");
  std::string folder = m.SettingsFolder;
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  EXPECT_EQ(fUdSK->HeaderDlg.GetFilename(), folder + "/HeadPR09.dat");
}

}  // namespace
