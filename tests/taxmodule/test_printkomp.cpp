// The tax module's print codes and the print form's page headers and footers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "base/clock.h"
#include "base/progpaths.h"
#include "base/regini.h"
#include "common/pdftools.h"
#include "common/probeprintout.h"
#include "common/qtapp.h"
#include "base/numdate.h"
#include "common/tempenv.h"
#include "common/topbundtekster.h"
#include "data/kundesession.h"
#include "print/prtfixed.h"
#include "print/prthefo.h"
#include "kit/printer/tqprint.h"
#include "kit/printer/printkomp.h"
#include "print/stdzedikodeparser.h"

namespace {

TDateTime Tid(int y, unsigned m, unsigned d, int h, int mi) {
  using namespace std::chrono;
  const auto days = sys_days{year{y} / m / d} - sys_days{year{1899} / 12 / 30};
  return static_cast<double>(days.count()) + (h * 60 + mi) / 1440.0;
}

class ZediKoder : public ::testing::Test {
protected:
  void SetUp() override {
    Session.AllocGlobalRecords();
    TStamdataRec& st = Session.StamData().Rec;
    st.CprNr1 = 101701234;
    st.CprNr2 = 202702345;
    st.Navn1.Set("Anders And");
    st.Navn2.Set("Andersine And");
    st.CivilSt = 1;
    Session.ZediKunde().KundeObj->Kommentar->SetValue("Løbenummer 3: revideret");
    Session.FirmaOpl().FirmaAdr1.Set("Revisorvej 1");
    Session.FirmaOpl().FirmaTlf.Set("12345678");
    OldFirma = RunValues().FirmaNavn;
    RunValues().FirmaNavn = "Revision %Firmanavn% A/S";
    OldTitle = ApplicationTitle();
    SetApplicationTitle("KV:Zazi 2009 Skattemodul");
    Dlg.FileName = Dir.File("Head.dat");
    Dlg.PrtCellsPageOne.GetCell(0)->Text = "%Kundenavne% (%Cpr-numre%) %Kundenummer%/%Løbenummer%";
    Dlg.PrtCellsPageOne.GetCell(1)->Text = "%Firmanavn%|%Firmaadresse 1%|%Firmatelefon%|%Løbenummer tekst%";
    Dlg.PrtCellsPageOne.GetCell(2)->Text = "%Dato% %Klokken% %Sektionsnavn% %side% %Side%/%Sider ialt%";
    Dlg.PrtCellsPageOne.GetCell(3)->Text = "%Programnavn% %Kundenavn 2% %Cpr-nummer person 2%";
    Dlg.SaveToFile();
  }
  void TearDown() override {
    RunValues().FirmaNavn = OldFirma;
    SetApplicationTitle(OldTitle);
  }
  std::string Cell(int n, TStdZediKodeParser* parser = nullptr, const std::string& fil = "12345.9D1") {
    std::string t;
    ExpandHeaderCodes(Dlg, 0, t, parser, 5, 2, n, ZediKodeKildeAf(&Session, fil, 0));
    return t;
  }
  TTempDir Dir{"kvkoder"};
  TKundeSession Session;
  TPrintHeaderDlg Dlg;
  std::string OldFirma, OldTitle;
};

TEST_F(ZediKoder, MarriedAndSingleCustomers) {
  TClockOverride clock(Tid(2026, 12, 16, 14, 5));
  const std::string cpr1 = CprToStr(101701234), cpr2 = CprToStr(202702345);
  EXPECT_EQ(Cell(1), "Anders And og Andersine And (" + cpr1 + " - " + cpr2 + ") 12345/1");
  EXPECT_EQ(Cell(2), "Revision %Firmanavn% A/S|Revisorvej 1|12345678|Løbenummer 3: revideret");
  EXPECT_EQ(Cell(3), "16-12-2026 14:05 %Sektionsnavn% 2 2/5");  // the page found in any case, as the codes are
  EXPECT_EQ(Cell(4), "KV:Zazi 2009 Skattemodul Andersine And " + cpr2);
  Session.StamData().Rec.CivilSt = 2;
  EXPECT_EQ(Cell(1), "Anders And (" + cpr1 + ") 12345/1");
}

TEST_F(ZediKoder, AnUnsavedCustomerShowsItsTemporaryName) {
  const std::string t = Cell(1, nullptr, "KVA1B2.TMP");
  EXPECT_EQ(t.substr(t.find(") ")), ") KVA1B2/P");
}

TEST_F(ZediKoder, AParserKeepsTheMomentItWasMade) {
  std::unique_ptr<TStdZediKodeParser> parser;
  {
    TClockOverride before(Tid(2026, 12, 16, 23, 59));
    parser = std::make_unique<TStdZediKodeParser>(Dlg, ZediKodeKildeAf(&Session, "1.9D1", 1));
  }
  TClockOverride after(Tid(2026, 12, 17, 0, 1));
  EXPECT_EQ(Cell(3, parser.get()), "16/12/2026 11:59 PM %Sektionsnavn% 2 2/5");
  EXPECT_EQ(Cell(3).substr(0, 16), "17-12-2026 00:01");
}

// The form's definition files in a settings folder of their own.
class PrintForm : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    SkrivStandardTopBundTekster(Dir);
  }
  // The probe printout with the header and footer sections, bound to a print form on Printer.
  TFormPrint& Build(TPrtPrinter& printer, bool english) {
    Form = std::make_unique<TFormPrint>(printer, TZediKodeKilde{});
    Form->SettingsFolder = Dir.Path.string() + "/";
    Form->HiPrintNT = &Hi;
    Hi.ProgPrint = &Form->ProgPrint;
    BuildProbeSections(Hi, Rows);
    AddHeaderFooterSections(*Form, Hi, english);
    return *Form;
  }
  TTempDir Dir{"kvformprint"};
  int Rows = 70;
  TFixedMetricPrinter Printer;
  THiPrintNT Hi;
  std::unique_ptr<TFormPrint> Form;
};

TEST_F(PrintForm, APrintoutGetsTheDefaultDanishHeaderOnEveryPage) {
  TClockOverride clock(Tid(2026, 12, 16, 9, 30));
  TFormPrint& form = Build(Printer, false);
  THiPrintNT& hi = Hi;
  EXPECT_NE(hi.FindSectionDef("FPHeaderLine1"), nullptr);
  EXPECT_NE(hi.FindSectionDef("RPHeaderLine3"), nullptr);
  EXPECT_EQ(hi.FindSectionDef("FPFooterLine1"), nullptr);
  EXPECT_EQ(hi.FormHeaderSections.GetCount(), 1 + 3);
  form.PrintDirect();
  const auto pages = PageTexts(Printer.Canvas);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_NE(pages[1].find("\"Side 2 af  3\""), std::string::npos) << pages[1];
  EXPECT_NE(pages[0].find("\"Side 1 af  3\""), std::string::npos);
  EXPECT_NE(pages[2].find("\"Dato 16-12-2026\""), std::string::npos);
  EXPECT_NE(pages[2].find("\"Kl. 09:30\""), std::string::npos);
  EXPECT_EQ(pages[2].find("HEADER"), std::string::npos);
}

TEST_F(PrintForm, FirstPageCellsOnPageOneAndOnlyTheLinesInUse) {
  TPrintHeaderDlg h;
  h.FileName = Dir.File("HeadDK09.dat");
  h.LoadFromFile();
  h.PrtCellsPageOne.GetCell(4)->Text = "Forside %Side%";
  h.PrtCellsRemainPages.GetCell(4)->Text = "Side %Side% af %Sider ialt%";
  h.IncludeLinePageOne = {false, true, false};
  h.IncludeLineRemainPages = {false, true, false};
  h.SaveToFile();
  TFormPrint& form = Build(Printer, false);
  THiPrintNT& hi = Hi;
  EXPECT_EQ(hi.FindSectionDef("FPHeaderLine1"), nullptr);
  ASSERT_NE(hi.FindSectionDef("FPHeaderLine2"), nullptr);
  auto* s = static_cast<TSection*>(hi.FormHeaderSections.GetItem(1));
  EXPECT_EQ(s->CellTexts.GetString(0), "#CHEADER4#c");
  EXPECT_EQ(s->CellTexts.GetString(2), "#CHEADER6#c");
  EXPECT_EQ(s->OutputTarget, ot_Both);
  form.PrintDirect();
  const auto pages = PageTexts(Printer.Canvas);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_NE(pages[0].find("\"Forside 1\""), std::string::npos);
  EXPECT_NE(pages[1].find("\"Side 2 af 3\""), std::string::npos);
  EXPECT_EQ(pages[1].find("Forside"), std::string::npos);
}

TEST_F(PrintForm, AnEnglishPrintoutUsesTheEnglishFilesAndOtherCodesPass) {
  TClockOverride clock(Tid(2026, 12, 16, 15, 30));
  Rows = 10;
  TFormPrint& form = Build(Printer, true);
  form.PrintDirect();
  const std::string all = PageTexts(Printer.Canvas)[0];
  EXPECT_NE(all.find("\"Page 1 of  1\""), std::string::npos) << all;
  EXPECT_NE(all.find("\"Time 3:30 PM\""), std::string::npos);
  EXPECT_NE(all.find("\"Date 16/12/2026\""), std::string::npos);
  std::string code = "ANDET";
  form.ProgPrintGetUserCode2(nullptr, 0, 1, 1, code);
  EXPECT_EQ(code, "ANDET");
  code = "header3";
  form.ProgPrintGetUserCode2(nullptr, 0, 1, 1, code);
  EXPECT_EQ(code, "header3");
}

TEST_F(PrintForm, ThePdfOfAThreePagePrintoutReadsThePageNumbers) {
  TTQPrinter printer;
  const std::string pdf = Dir.File("udskrift.pdf");
  printer.SetOutputFileName(pdf);
  Build(printer, false).PrintDirect();
  Form.reset();
  ASSERT_EQ(PdfPageCount(pdf), 3);
  EXPECT_NE(PdfText(pdf, 2).find("Side 2 af 3"), std::string::npos) << PdfText(pdf, 2);
}

}  // namespace
