// One print form for every module: the accounts' definition files without a language, their
// page rules, the first-page footer as a choice, and a code source of plain values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "common/hiprintlisting.h"
#include "common/pdftools.h"
#include "common/probeprintout.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "common/topbundtekster.h"
#include "kit/printer/printkomp.h"
#include "kit/printer/tqprint.h"
#include "print/prtfixed.h"
#include "print/prthefo.h"
#include "print/prttrans.h"

namespace {

TZediKodeKilde Aegtepar() {
  TZediKodeKilde k;
  k.Navn1 = "Anders And";
  k.Navn2 = "Andersine And";
  k.CprNr1 = "0101701234";
  k.CprNr2 = "0202702345";
  k.Enlig = false;
  k.KundeFil = "10002.9D1";
  return k;
}

class FormParams : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    // The tax module's files stand beside: the accounts' form must not read them.
    SkrivStandardTopBundTekster(Dir);
  }
  void Definition(bool header, const char* file, const char* first, const char* other) {
    std::unique_ptr<TPrintDlg> d;
    if (header) d = std::make_unique<TPrintHeaderDlg>();
    else d = std::make_unique<TPrintFooterDlg>();
    d->FileName = Dir.File(file);
    d->PrtCellsPageOne.GetCell(4)->Text = first;
    d->PrtCellsRemainPages.GetCell(4)->Text = other;
    d->IncludeLinePageOne = {false, true, false};
    d->IncludeLineRemainPages = {false, true, false};
    d->SaveToFile();
  }
  TFormPrint& Build(TFormPrintParams params, bool english = false) {
    Printer.Canvas.Calls.clear();
    Form.reset();
    Hi = std::make_unique<THiPrintNT>();
    Form = std::make_unique<TFormPrint>(Printer, Aegtepar(), std::move(params));
    Form->SettingsFolder = Dir.Path.string() + "/";
    Form->HiPrintNT = Hi.get();
    Hi->ProgPrint = &Form->ProgPrint;
    BuildProbeSections(*Hi, 70);
    AddHeaderFooterSections(*Form, *Hi, english);
    return *Form;
  }
  TFormPrintParams Accounts(bool nested = false) {
    return AccountsFormPrintParams("HeadPR09.dat", "FootPR09.dat", nested);
  }
  TTempDir Dir{"kvformparams"};
  TFixedMetricPrinter Printer;
  std::unique_ptr<THiPrintNT> Hi;
  std::unique_ptr<TFormPrint> Form;
};

TEST_F(FormParams, TheAccountsPrintTheirOwnFilesInEitherLanguage) {
  Definition(true, "HeadPR09.dat", "Forside %Kundenavne%", "%Cpr-numre% side %Side% af %Sider ialt%");
  for (bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Danish");
    Build(Accounts(), english).PrintDirect();
    const auto pages = PageTexts(Printer.Canvas);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].find("\"Forside Anders And og Andersine And\""), std::string::npos) << pages[0];
    EXPECT_NE(pages[2].find("\"0101701234 - 0202702345 side 3 af 3\""), std::string::npos) << pages[2];
    // Nothing of the tax module's headers and footers.
    for (const std::string& p : pages) {
      EXPECT_EQ(p.find("Side 1 af"), std::string::npos);
      EXPECT_EQ(p.find("Page 1 of"), std::string::npos);
      EXPECT_EQ(p.find("Dato "), std::string::npos);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(Dir.File("FootPR09.dat"))) << "the form writes no definition";
}

TEST_F(FormParams, WithoutTheAccountsFilesThereAreNoHeadersAndNoFileIsWritten) {
  const std::size_t before = Dir.EntryCount();
  TFormPrint& form = Build(Accounts());
  EXPECT_EQ(Hi->FindSectionDef("FPHeaderLine1"), nullptr);
  EXPECT_EQ(Hi->FindSectionDef("RPFooterLine1"), nullptr);
  form.PrintDirect();
  EXPECT_EQ(Dir.EntryCount(), before);
}

TEST_F(FormParams, ThePageRulesAreTheAccountsAndTheStatementsSwitches) {
  struct Case {
    const char* Name;
    TFormPrintParams Params;
    bool Split, Nested, Blank;
  };
  const Case cases[] = {
      {"tax", TaxFormPrintParams(), false, false, false},
      {"accounts", Accounts(), true, false, true},
      {"statements", Accounts(true), true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFormPrint form(Printer, {}, c.Params);
    const TPrtEngineState& s = form.ProgPrint.GetEngineState();
    EXPECT_EQ(s.HorzSplitOn, c.Split);
    EXPECT_EQ(s.NestedBlockBreakOn, c.Nested);
    EXPECT_EQ(s.BlankTextOn, c.Blank);
  }
}

// Off, the form's footer goes to the last page; a cell is read by its page's kind either way.
TEST_F(FormParams, TheFirstPageFooterIsAChoice) {
  TPrintFooterDlg foot;
  foot.FileName = Dir.File("FootPR09.dat");
  foot.PrtCellsPageOne.GetCell(1)->Text = "Forsidebund %Side%";
  foot.PrtCellsPageOne.GetCell(4)->Text = "Forside linie 2 %Side%";
  foot.PrtCellsRemainPages.GetCell(1)->Text = "Slutbund %Side%";
  foot.PrtCellsRemainPages.GetCell(4)->Text = "Bund %Side%";
  foot.IncludeLinePageOne = {true, false, false};
  foot.IncludeLineRemainPages = {false, true, false};
  foot.SaveToFile();
  struct Case {
    bool First;
    const char *Page1, *Last;
  };
  for (const Case& c : {Case{true, "\"Forsidebund 1\"", "\"Bund 2\""}, Case{false, "\"Forside linie 2 1\"", "\"Slutbund 2\""}}) {
    SCOPED_TRACE(c.First ? "first-page footer" : "form footer last");
    TFormPrintParams p = Accounts();
    p.FormFooterFirst = c.First;
    TFormPrint& form = Build(p);
    // The accounts' blank gaps before the first page's header and footer take room of their
    // own: a smaller bottom margin keeps the probe's fifty rows before its page break on page 1.
    form.ProgPrint.SetBotMargin(0.3);
    form.PrintDirect();
    const auto pages = PageTexts(Printer.Canvas);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0].find(c.Page1), std::string::npos) << pages[0];
    EXPECT_NE(pages[1].find(c.Last), std::string::npos) << pages[1];
  }
}

// The codes are values: a printout reads no customer data while its pages are made.
TEST_F(FormParams, EveryCellReadsTheSourceTheFormWasGiven) {
  Definition(true, "HeadPR09.dat", "%Kundenummer%/%Løbenummer% %Kundenavn 2%", "%Kundenavne% %Side%");
  TFormPrint& form = Build(Accounts());
  form.Kilde.Enlig = true;
  form.PrintDirect();
  const auto pages = PageTexts(Printer.Canvas);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_NE(pages[0].find("\"10002/1 Andersine And\""), std::string::npos) << pages[0];
  EXPECT_NE(pages[1].find("\"Anders And 2\""), std::string::npos) << pages[1];
}

// A header cell whose text is the same on every page is laid out as that text, in its cell: a
// short firm name stands whole on one line, one longer than the cell wraps there over lines of
// its own, cut nowhere and drawn over no other cell.
TEST_F(FormParams, AHeaderTextLongerThanItsCellWrapsInIt) {
  Definition(true, "HeadPR09.dat", "%Firmanavn%", "%Firmanavn%");
  for (const bool lang : {false, true}) {
    const std::string navn = lang ? "Revisionsfirmaet " + std::string(150, 'X') + " ApS" : "Revision ApS";
    SCOPED_TRACE(navn);
    TFormPrint& form = Build(Accounts());
    form.Kilde.FirmaNavn = navn;
    form.PrintDirect();
    std::string drawn;
    std::set<std::string> lines, lefts;
    int whole = 0;
    for (const std::string& kald : Printer.Canvas.Calls) {
      const size_t open = kald.find(" \"");
      const size_t close = open == std::string::npos ? open : kald.find('"', open + 2);
      if (kald.rfind("Text ", 0) != 0 || close == std::string::npos) continue;
      const std::string text = kald.substr(open + 2, close - open - 2);
      if (text.find("Revision") == std::string::npos && text.find("XXX") == std::string::npos) continue;
      EXPECT_EQ(kald.find(" clip "), std::string::npos) << kald;
      if (text == navn) ++whole;
      for (char c : text)
        if (c != ' ') drawn += c;
      const size_t comma = kald.find(',');
      lefts.insert(kald.substr(5, comma - 5));
      lines.insert(kald.substr(comma + 1, open - comma - 1));
    }
    std::string expected;
    for (char c : navn)
      if (c != ' ') expected += c;
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.size() % expected.size(), 0u) << drawn;
    EXPECT_EQ(drawn.substr(0, expected.size()), expected) << "nothing of the name is lost";
    EXPECT_EQ(lefts.size(), 1u) << "every line starts at the cell's left";
    if (lang) {
      EXPECT_EQ(whole, 0);
      EXPECT_GE(lines.size(), 3u) << "the long name wraps";
    } else {
      EXPECT_GT(whole, 0);
      EXPECT_EQ(lines.size(), 1u);
    }
  }
}

// On paper: printed to PDF and rendered, the right margin beside such a header stays white,
// while the name itself is printed up to it.
TEST_F(FormParams, OnPaperTheLongHeaderStopsAtTheRightMargin) {
  ASSERT_EQ(setenv("CUPS_SERVER", "/nonexistent/kv-no-cups.sock", 1), 0);
  Definition(true, "HeadPR09.dat", "%Firmanavn%", "%Firmanavn%");
  const std::string pdf = Dir.File("hoved.pdf");
  TTQPrinter printer;
  printer.SetOutputFileName(pdf);
  THiPrintNT hi;
  TFormPrint form(printer, Aegtepar(), Accounts());
  form.SettingsFolder = Dir.Path.string() + "/";
  form.HiPrintNT = &hi;
  hi.ProgPrint = &form.ProgPrint;
  BuildProbeSections(hi, 5);
  AddHeaderFooterSections(form, hi, false);
  form.Kilde.FirmaNavn = "Revisionsfirmaet " + std::string(150, 'X');
  form.PrintDirect();
  ASSERT_GE(PdfPageCount(pdf), 1);
  SavePdfScreenshots(pdf, "langt_sidehoved");
  // Page 1 as a grey map at 72 dpi: one pixel is 1/72 inch.
  RunCommand("pdftoppm -gray -r 72 -f 1 -l 1 -singlefile " + ShellQuote(pdf) + " " + ShellQuote(Dir.File("side")));
  std::ifstream in(Dir.File("side.pgm"), std::ios::binary);
  std::string magic;
  int w = 0, h = 0, max = 0;
  in >> magic >> w >> h >> max;
  in.get();
  ASSERT_EQ(magic, "P5");
  std::vector<unsigned char> px(static_cast<size_t>(w) * h);
  in.read(reinterpret_cast<char*>(px.data()), static_cast<std::streamsize>(px.size()));
  const int margin = static_cast<int>(1.0 / 2.54 * 72);  // the form's right margin of 1 cm
  const int band = h / 6;                                // the header lines stand in the top band
  int darkInMargin = 0, darkNearMargin = 0;
  for (int y = 0; y < band; ++y)
    for (int x = 0; x < w; ++x) {
      if (px[static_cast<size_t>(y) * w + x] >= 128) continue;
      if (x >= w - margin + 2) ++darkInMargin;
      else if (x >= w - 3 * margin) ++darkNearMargin;
    }
  EXPECT_EQ(darkInMargin, 0);
  EXPECT_GT(darkNearMargin, 0);
}

// The accounts' sections: a blank pair before the header and before the footer lines, lines that
// are switched off leave no section and no gap in the cell numbers, and the header's margin flag
// comes from the definition. The tax module's form keeps its own pair and no footer blanks.
TEST_F(FormParams, TheAccountsHeaderAndFooterSectionsFollowTheirDefinitions) {
  struct Case {
    const char* Name;
    bool Accounts;
    bool Margin;
    const char* Expected;
  };
  const Case cases[] = {
      {"accounts with the margin flag", true, true,
       "header blank 0.10\n"
       "header RPHeaderLine1 #CHEADER1#c|#CHEADER2#c|#CHEADER3#c target=2\n"
       "header RPHeaderLine3 #CHEADER7#c|#CHEADER8#c|#CHEADER9#c target=2\n"
       "footer blank 0.10\n"
       "formheader blank 0.10\n"
       "formheader FPHeaderLine1 #CHEADER1#c|#CHEADER2#c|#CHEADER3#c target=2\n"
       "formheader FPHeaderLine3 #CHEADER7#c|#CHEADER8#c|#CHEADER9#c target=2\n"
       "formfooter blank 0.10\n"},
      {"accounts without it", true, false, nullptr},
      {"tax module", false, true,
       "header blank 0.10\n"
       "header RPHeaderLine1 #CHEADER1#c|#CHEADER2#c|#CHEADER3#c target=2\n"
       "header RPHeaderLine3 #CHEADER7#c|#CHEADER8#c|#CHEADER9#c target=2\n"
       "body blank 0.10 heading0\n"
       "formheader FPHeaderLine1 #CHEADER1#c|#CHEADER2#c|#CHEADER3#c target=2\n"
       "formheader FPHeaderLine3 #CHEADER7#c|#CHEADER8#c|#CHEADER9#c target=2\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    for (const char* file : {"HeadPR09.dat", "HeadDK09.dat"}) {
      TPrintHeaderDlg head;
      head.FileName = Dir.File(file);
      head.IncludeLinePageOne = {true, false, true};
      head.IncludeLineRemainPages = {true, false, true};
      head.Margin = c.Margin;
      head.SaveToFile();
    }
    for (const char* file : {"FootPR09.dat", "FootDK09.dat"}) {
      TPrintFooterDlg foot;
      foot.FileName = Dir.File(file);
      foot.IncludeLinePageOne = {false, false, false};
      foot.IncludeLineRemainPages = {false, false, false};
      foot.SaveToFile();
    }
    Form.reset();
    Hi = std::make_unique<THiPrintNT>();
    Form = std::make_unique<TFormPrint>(Printer, Aegtepar(), c.Accounts ? Accounts() : TaxFormPrintParams());
    Form->SettingsFolder = Dir.Path.string() + "/";
    AddHeaderFooterSections(*Form, *Hi, false);
    std::string listing = HiPrintListing(*Hi);
    listing = listing.substr(listing.find("\nheader ") + 1);
    if (c.Expected) {
      EXPECT_EQ(listing, c.Expected);
    }
    EXPECT_EQ(Hi->HeaderCellInMargin, c.Accounts && c.Margin);
  }
}

}  // namespace
