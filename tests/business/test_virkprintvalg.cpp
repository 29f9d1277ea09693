// "Udskriftsvalg" of the business module and its print form: the marks of the businesses, the
// boxes a person's scheme rules out, the stored choice, the headers and footers from the
// module's own definition files, collated copies and the printout in a PDF file.
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLayout>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <algorithm>

#include "base/exception.h"
#include "base/regini.h"
#include "business/apprint.h"
#include "business/shell/uprint.h"
#include "common/hiprintlisting.h"
#include "common/pdftools.h"
#include "common/printdialogsvar.h"
#include "common/unprivileged.h"
#include "platform/folders.h"
#include "kit/windows/ctqbtn.h"
#include "kit/dialogs/tqdlgs.h"
#include "print/prtfixed.h"
#include "kit/printer/pdffil.h"
#include "kit/printer/prtview.h"
#include "common/previewagain.h"
#include "kit/printer/tqprint.h"
#include "business/virkvinduer.h"
#include "virkmodulfixture.h"

namespace {

const bool NoPrintServer = setenv("CUPS_SERVER", "/nonexistent/kv-no-cups.sock", 1) == 0;

// The texts each page drew.
std::vector<std::string> Sider(const TRecordingCanvas& c) {
  std::vector<std::string> pages(1);
  for (const std::string& call : c.Calls) {
    if (call == "NewPage") pages.emplace_back();
    else if (call.rfind("Text ", 0) == 0) {
      const auto a = call.find('"'), b = call.rfind('"');
      pages.back() += call.substr(a, b - a + 1) + "\n";
    }
  }
  return pages;
}

class VirkPrintValg : public VirkModulTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(NoPrintServer);
    VirkModulTest::SetUp();
    SetCheckLock(false);
    TQPrinter().SetOutputFileName("");
  }
  void TearDown() override {
    TQPrinter().SetOutputFileName("");
    Dlg.reset();
    VirkModulTest::TearDown();
  }
  // A couple: person 1 runs "Bager" (VSO), person 2 "Frisør" under Ordning2; Extra adds a
  // second business of person 1.
  void Aabn(uint8_t ordning2 = cOrdningVSO, bool extra = false) {
    MakeKunde(TKundeIndhold{}
                  .MedStam([](TStamdataRec& st) { st.CivilSt = 1; })
                  .MedVirk([&](TVirkSession& v) {
                    TVirkRecord& a = AddNamedVirk(v, 1, 100);
                    a.VirkNavnZedi.Set("Bager");
                    a.HovedtalKilde = 1;
                    a.Hovedtal.Set(htResultatFoerRenter, 400000);
                    a.Hovedtal.Set(htSkattemaessigtResultat, 400000);
                    TVirkRecord& b = AddNamedVirk(v, 2, 0);
                    b.VirkNavnZedi.Set("Frisør");
                    b.HovedtalKilde = 1;
                    if (extra) AddNamedVirk(v, 1, 100).VirkNavnZedi.Set("Kiosk");
                    UpdateVirkPersoner(v);
                    SumPersonHovedtal(v);
                    v.Person(1).Ordning = cOrdningVSO;
                    v.Person(2).Ordning = ordning2;
                  }));
    Open();
  }
  TfPrintDlg& Dialog(uint8_t first = 1, uint8_t last = 2) {
    Dlg = std::make_unique<TfPrintDlg>(*Form, Form.get());
    Dlg->Printer = &Printer;
    Dlg->OnPreview = [this](TfPrnForm& f) {
      ++Previews;
      f.PrintPrintBtnClick();
    };
    Dlg->Init(first, last);
    return *Dlg;
  }
  void Definition(bool header, std::array<bool, 3> first, std::array<bool, 3> other,
                  const std::vector<std::pair<int, std::string>>& firstCells,
                  const std::vector<std::pair<int, std::string>>& otherCells) {
    std::unique_ptr<TPrintDlg> d;
    if (header) d = std::make_unique<TPrintHeaderDlg>();
    else d = std::make_unique<TPrintFooterDlg>();
    d->FileName = Dir.File(std::string("program/Indstillinger/") + (header ? "HeadVI09.dat" : "FootVI09.dat"));
    // Cells by their number 1..9; the list counts from 0.
    for (const auto& [n, t] : firstCells) d->PrtCellsPageOne.GetCell(n - 1)->Text = t;
    for (const auto& [n, t] : otherCells) d->PrtCellsRemainPages.GetCell(n - 1)->Text = t;
    d->IncludeLinePageOne = first;
    d->IncludeLineRemainPages = other;
    d->SaveToFile();
  }
  // Person 1's master data and key figures and person 2's master data, printed by the print form
  // with the definitions of the program folder's settings folder.
  std::vector<std::string> TreSider() {
    Aabn();
    for (int v : {pvStam, pvHoved}) Form->Virk.VirkKunde().PrintValg[0][v] = 1;
    Form->Virk.VirkKunde().PrintValg[1][pvStam] = 1;
    TfPrnForm form(Printer, Form->Virk, Form->KundeFilNavn);
    form.Form.SettingsFolder = Dir.File("program/Indstillinger/");
    form.PrintPrintBtnClick();
    return Sider(Printer.Canvas);
  }
  // The dialog's "Udskriv" of both persons, the system print dialog answered with the PDF file.
  TModalResult UdskrivTilPdf(const std::string& pdf) {
    TfPrintDlg d(*Form, Form.get());
    d.Init(1, 2);
    d.PrinterDlg->RunSystemDialog = [pdf](QPrinter& r, std::string&) {
      r.setOutputFileName(QString::fromStdString(pdf));
      return true;
    };
    d.UdskrivBtnClick();
    return d.ModalResult();
  }
  TFixedMetricPrinter Printer;
  std::unique_ptr<TfPrintDlg> Dlg;
  int Previews = 0;
};

TEST_F(VirkPrintValg, TheBusinessMarksFollowThePersonsBoxes) {
  Aabn();
  TfPrintDlg& d = Dialog();
  EXPECT_EQ(d.VirkList->count(), 2);
  EXPECT_EQ(d.VirkList->item(1)->text().toStdString(), " \t2\tFrisør");
  EXPECT_EQ(d.ReadVirkMark(2), 2);
  d.Valg[1][pvHoved]->click();
  EXPECT_EQ(d.ReadVirkMark(2), 1) << "a box of person 2 marks person 2's business";
  EXPECT_EQ(d.ReadVirkMark(1), 2);
  d.Valg[1][pvHoved]->click();
  EXPECT_EQ(d.ReadVirkMark(2), 2);

  // Three businesses: the marks are the operator's, by double click or space.
  Dlg.reset();
  Form.reset();
  Aabn(cOrdningVSO, true);
  TfPrintDlg& t = Dialog();
  t.Valg[0][pvStam]->click();
  EXPECT_EQ(t.ReadVirkMark(1), 2);
  t.VirkList->setCurrentRow(2);
  t.VirkListKeyPress(' ');
  EXPECT_EQ(t.ReadVirkMark(3), 1);
  t.VirkListDblClick();
  EXPECT_EQ(t.ReadVirkMark(3), 2);
  t.MarkAllBtnClick();
  EXPECT_EQ(t.MarkAllBtn->text().toStdString(), "Af&markér alle");
  t.MarkAllBtnClick();
  EXPECT_EQ(t.MarkAllBtn->text().toStdString(), "&Markér alle");
  t.StoreChoice();
  const uint8_t* pv = Form->Virk.VirkKunde().PrintVirk;
  EXPECT_TRUE(std::all_of(pv, pv + cMaxVirk, [](uint8_t m) { return m == 2; }));
}

TEST_F(VirkPrintValg, OneBusinessIsAlwaysMarked) {
  MakeKunde(TKundeIndhold{}.MedVirk([](TVirkSession& v) {
    AddNamedVirk(v, 1, 100);
    UpdateVirkPersoner(v);
  }));
  Open();
  TfPrintDlg& d = Dialog(1, 1);
  EXPECT_EQ(d.ReadVirkMark(1), 1);
  EXPECT_FALSE(d.PersonGrp[1]->isEnabled());
}

// Ticks stored for boxes a KAO person cannot have are removed when the dialog opens.
TEST_F(VirkPrintValg, ASchemeRulesBoxesOut) {
  Aabn(cOrdningKAO);
  for (int v = 0; v < cVirkPrintValgAntal; ++v) Form->Virk.VirkKunde().PrintValg[1][v] = 1;
  TfPrintDlg& d = Dialog();
  for (int v : {pvVSO, pvVirkOrd, pvSumSkema, pvOverdispScr, pvOverblikVSO, pvS569}) {
    SCOPED_TRACE(v);
    EXPECT_FALSE(d.Valg[1][v]->isEnabled());
    EXPECT_FALSE(d.Valg[1][v]->isChecked());
  }
  EXPECT_TRUE(d.Valg[1][pvStam]->isChecked());
  EXPECT_TRUE(d.Valg[1][pvHoved]->isEnabled());
  EXPECT_FALSE(d.Valg[0][pvKAO]->isEnabled()) << "VSO person 1 has no KAO information";
}

// "Virksomhedsskema" is open for the person whose own business takes its figures from the
// schedule, not for the spouse.
TEST_F(VirkPrintValg, TheScheduleBoxFollowsThePersonsOwnBusinesses) {
  Aabn();
  Form->Virk.Virk(1).HovedtalKilde = 2;
  TfPrintDlg& d = Dialog();
  EXPECT_TRUE(d.Valg[0][pvS569]->isEnabled());
  EXPECT_FALSE(d.Valg[1][pvS569]->isEnabled());
}

TEST_F(VirkPrintValg, APreviewStoresTheChoiceAndNothingTickedIsTold) {
  Aabn();
  TfPrintDlg& d = Dialog();
  d.VisBtn->click();
  EXPECT_TRUE(Told("Ingen udskrift valgt."));
  EXPECT_EQ(Previews, 0);
  d.Valg[0][pvStam]->click();
  d.ChkNoZero->setChecked(false);
  d.VisBtn->click();
  EXPECT_EQ(Previews, 1);
  EXPECT_EQ(d.PrnForm, nullptr) << "the print form is freed after the preview";
  // "Annuller" keeps what the preview stored.
  d.Valg[0][pvHoved]->click();
  d.AnnullerBtn->click();
  EXPECT_EQ(Form->Virk.VirkKunde().PrintValg[0][pvStam], 1);
  EXPECT_EQ(Form->Virk.VirkKunde().PrintValg[0][pvHoved], 0);
  EXPECT_EQ(Form->Virk.VirkKunde().PrintVirk[0], 1);
  EXPECT_FALSE(ReadVirkPrintSettings().NoZero) << "the settings are the program's";
  const auto pages = Sider(Printer.Canvas);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(pages[0].find("\"VIRKSOMHED : Bager\""), std::string::npos) << pages[0];
}

// The dialog's frame: the header and footer editors before cancel "AnnullerBtn", at least
// 584 x 364, and a failing printout told as the module's messages are, "_" a line break, the
// dialog staying open.
TEST_F(VirkPrintValg, TheFrameIsTheBusinessModulesAndAFailingPreviewIsToldAsItsMessagesAre) {
  Aabn();
  TfPrintDlg& d = Dialog();
  std::vector<std::string> column;
  for (QLayout* l : d.findChildren<QLayout*>())
    if (l->indexOf(d.UdskrivBtn) >= 0)
      for (int i = 0; i < l->count(); ++i)
        if (QWidget* w = l->itemAt(i)->widget()) column.push_back(w->objectName().toStdString());
  EXPECT_EQ(column, (std::vector<std::string>{"UdskrivBtn", "VisBtn", "PrtValgBtn", "HeaderBtn", "FooterBtn",
                                              "AnnullerBtn", "HelpBtn"}));
  EXPECT_EQ(d.AnnullerBtn->text(), "Annuller");
  EXPECT_EQ(d.FooterBtn->property("HelpContext").toLongLong(), 4550);
  const QSize behov = d.layout()->sizeHint();
  EXPECT_EQ(d.size(), QSize(std::max(584, behov.width()), std::max(364, behov.height())));
  d.Valg[0][pvStam]->click();
  d.OnPreview = [](TfPrnForm&) { throw Exception("Udskriften fejlede_Prøv igen"); };
  d.VisBtn->click();
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_EQ(Prompt->Messages.back(), "Udskriften fejlede\r\nPrøv igen");
  EXPECT_EQ(d.ModalResult(), TModalResult::mrNone);
  EXPECT_EQ(d.PrnForm, nullptr);
}

TEST_F(VirkPrintValg, WithoutDefinitionFilesOnlyTheBlankGapsRemain) {
  Aabn();
  TfPrnForm form(Printer, Form->Virk, Form->KundeFilNavn);
  form.Form.SettingsFolder = Dir.File("program/Indstillinger/");
  const std::size_t before = Dir.EntryCount();
  form.PrintPrintBtnClick();
  const std::string listing = HiPrintListing(*form.Form.HiPrintNT);
  EXPECT_EQ(listing, "header blank 0.10\nfooter blank 0.10\nformheader blank 0.10\nformfooter blank 0.10\n");
  EXPECT_EQ(Dir.EntryCount(), before) << "no definition is written";
}

// Three pages: person 1's master data and key figures, person 2's master data.
TEST_F(VirkPrintValg, HeadersAndFootersComeFromTheModulesFiles) {
  Definition(true, {false, true, false}, {false, true, false}, {{4, "Forside"}, {5, "%Kundenavn 1%"}, {6, "%Side%/%Sider ialt%"}},
             {{4, "Side"}, {6, "%Side%/%Sider ialt%"}});
  Definition(false, {true, false, false}, {true, false, false}, {{1, "Forsidebund"}}, {{1, "Bund %Side%"}});
  const auto pages = TreSider();
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_NE(pages[0].find("\"Forside\"\n\"Anne Hansen\"\n\"1/3\""), std::string::npos) << pages[0];
  EXPECT_NE(pages[0].find("\"Forsidebund\""), std::string::npos) << pages[0];
  for (int p = 1; p < 3; ++p) {
    SCOPED_TRACE(p);
    const std::string n = std::to_string(p + 1);
    EXPECT_NE(pages[p].find("\"Side\"\n\"" + n + "/3\""), std::string::npos) << pages[p];
    EXPECT_NE(pages[p].find("\"Bund " + n + "\""), std::string::npos) << pages[p];
    EXPECT_EQ(pages[p].find("Forside"), std::string::npos) << pages[p];
  }
  EXPECT_NE(pages[2].find("\"VIRKSOMHED : Frisør\""), std::string::npos) << pages[2];
}

// The designs the program ships give every page the customer, the income year, the page of the
// pages, the customer number and the date, and the firm and the program at the foot of page 1.
TEST_F(VirkPrintValg, TheShippedDesignsIdentifyPageDateAndCustomer) {
  const std::filesystem::path shipped = std::filesystem::path(KV_VIRKPROGRAM).parent_path() / "Indstillinger";
  for (const char* f : {"HeadVI09.dat", "FootVI09.dat"})
    std::filesystem::copy_file(shipped / f, Dir.File(std::string("program/Indstillinger/") + f),
                               std::filesystem::copy_options::overwrite_existing);
  const auto pages = TreSider();
  ASSERT_EQ(pages.size(), 3u);
  const std::string kundenr = std::filesystem::path(Form->KundeFilNavn).stem().string();
  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE(p);
    for (const std::string& t : std::vector<std::string>{"\"Indkomståret 2009\"", "\"Side " + std::to_string(p + 1) + " af 3\"",
                                 "\"Kundenr. " + kundenr + "\"", "\"Dato "})
      EXPECT_NE(pages[p].find(t), std::string::npos) << t << "\n" << pages[p];
  }
  EXPECT_NE(pages[0].find(std::string("\"") + ApplicationTitle() + "\""), std::string::npos) << pages[0];
}

TEST_F(VirkPrintValg, CollatedCopiesPrintAsRuns) {
  Definition(true, {true, false, false}, {true, false, false}, {{1, "Side %Side%"}}, {{1, "Side %Side%"}});
  Aabn();
  for (int v : {pvStam, pvHoved}) Form->Virk.VirkKunde().PrintValg[0][v] = 1;
  Form->Virk.VirkKunde().PrintValg[1][pvStam] = 1;
  for (bool collate : {true, false}) {
    SCOPED_TRACE(collate);
    Printer.Canvas.Calls.clear();
    TfPrintDlg& d = Dialog();
    d.PrinterDlg->RunSystemDialog = [collate](QPrinter& r, std::string&) {
      r.setCopyCount(2);
      r.setCollateCopies(collate);
      return true;
    };
    d.UdskrivBtnClick();
    EXPECT_EQ(d.ModalResult(), TModalResult::mrOk);
    std::vector<std::string> order;
    for (const std::string& p : Sider(Printer.Canvas)) order.push_back(p.substr(0, p.find('"', 1) + 1));
    const std::vector<std::string> runs = {"\"Side 1\"", "\"Side 2\"", "\"Side 3\"",
                                           "\"Side 1\"", "\"Side 2\"", "\"Side 3\""};
    const std::vector<std::string> pairs = {"\"Side 1\"", "\"Side 1\"", "\"Side 2\"",
                                            "\"Side 2\"", "\"Side 3\"", "\"Side 3\""};
    EXPECT_EQ(order, collate ? runs : pairs);
  }
}

TEST_F(VirkPrintValg, PrintedToAPdfFile) {
  Definition(true, {true, false, false}, {true, false, false}, {{1, "Revisorhuset"}, {3, "%Kundenavne%"}},
             {{1, "Revisorhuset"}});
  Aabn();
  for (int p = 0; p < 2; ++p)
    for (int v : {pvStam, pvHoved}) Form->Virk.VirkKunde().PrintValg[p][v] = 1;
  const std::string pdf = Dir.File("udskrift.pdf");
  Prompt->Messages.clear();
  ASSERT_EQ(UdskrivTilPdf(pdf), TModalResult::mrOk) << (Prompt->Messages.empty() ? "" : Prompt->Messages.back());
  // The file written is named to the user once the print is done.
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Udskriften er gemt i filen " + pdf + "."});
  EXPECT_EQ(PdfPageCount(pdf), 4);
  const std::string text = PdfText(pdf);
  for (const char* want : {"STAMOPLYSNINGER", "HOVEDTAL FRA RESULTAT OG BALANCE", "VIRKSOMHED : Bager",
                           "VIRKSOMHED : Frisør", "Revisorhuset", "Anne Hansen og Bo Hansen", "400.000"})
    EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
}

// The main window's print item (its gates are the menu's) opens the dialog on the customer's
// persons; a choice the dialog stored marks the customer changed.
TEST_F(VirkPrintValg, ThePrintItemOpensTheDialog) {
  Aabn();
  RegisterUdskriftsvalg();
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TfPrintDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    shown = true;
    EXPECT_TRUE(d->PersonGrp[0]->isEnabled() && d->PersonGrp[1]->isEnabled());
    d->Valg[0][pvHoved]->click();
    d->StoreChoice();
    d->AnnullerBtn->click();
  });
  Form->Changed = false;
  Form->miPrintClick();
  VirkVinduer() = TVirkVinduesFabrikker{};
  EXPECT_TRUE(shown);
  EXPECT_TRUE(Form->Changed);
}

// The preview of the chosen printouts opens on page 1 with the page's header; with
// KV_SCREENSHOTS set, the dialog and the preview are saved there.
TEST_F(VirkPrintValg, ThePreviewShowsPageOne) {
  Definition(true, {true, false, false}, {true, false, false}, {{1, "Revisorhuset"}, {3, "%Side%/%Sider ialt%"}},
             {{1, "Revisorhuset"}, {3, "%Side%/%Sider ialt%"}});
  Aabn();
  TfPrintDlg d(*Form, Form.get());
  d.Init(1, 2);
  d.Valg[0][pvStam]->click();
  d.Valg[1][pvHoved]->click();
  d.show();
  QApplication::processEvents();
  SaveScreenshot(&d, "virk_udskriftsvalg");
  bool shown = false;
  QTimer::singleShot(0, [&] {
    TViewPrint* v = CurrentViewer();
    ASSERT_NE(v, nullptr);
    TViewForm& f = *v->GetForm();
    f.resize(1000, 900);
    QApplication::processEvents();
    f.PaintBox1->repaint();
    SaveScreenshot(&f, "virk_preview_side1");
    shown = true;
    f.Close();
  });
  d.VisBtnClick();
  EXPECT_TRUE(shown);
  EXPECT_EQ(Form->Virk.VirkKunde().PrintValg[1][pvHoved], 1);
}

// "Vis" or "Udskriv" while the first "Vis"'s preview shows (a step served by a wait inside it)
// starts nothing: the preview keeps its print form, zooms and closes.
TEST_F(VirkPrintValg, APrintWhileThePreviewShowsStartsNothing) {
  Aabn();
  TfPrintDlg d(*Form, Form.get());
  d.Init(1, 2);
  d.Valg[0][pvStam]->click();
  const TPreviewUnderAgain r = PreviewWithAgain([&] { d.VisBtnClick(); },
                                                [&] {
                                                  d.VisBtnClick();
                                                  d.UdskrivBtnClick();
                                                });
  EXPECT_EQ(r.Previews, 1);
  EXPECT_GE(r.Zoom, 2);
  EXPECT_EQ(r.Pages.rfind("Side 1 / ", 0), 0u) << r.Pages;
  EXPECT_EQ(d.ModalResult(), TModalResult::mrNone);
}

}  // namespace

namespace {

// The system print dialog as a user meets it again and again: after a print into a file of the
// user's choice, the next "Udskriv" offers a file of its own in that folder, named after the
// customer and the printout, and a print onto an existing file is asked about once: the print
// dialog asks as its print button is pressed, and the print does not ask again.
TEST_F(VirkPrintValg, EachPrintOffersItsOwnFileAndAsksBeforeReplacing) {
  Aabn();
  Form->Virk.VirkKunde().PrintValg[0][pvStam] = 1;
  const std::string pdf = Dir.File("forste.pdf");
  const std::string egen = Dir.File("10001 Stamoplysninger.pdf");
  TPrintDialogSvar svar;
  svar.Sidste = true;
  struct TBrug {
    const char* Fil;
    bool SpoergesIDialogen;
    QMessageBox::StandardButton Svar;
    bool Udskrevet;
    const char* Tilbudt;       // the file offered; empty: not checked
  };
  const TBrug brug[] = {
      {"forste", false, QMessageBox::Yes, true, ""},
      {"", false, QMessageBox::Yes, true, "egen"},
      {"", true, QMessageBox::No, false, "egen"},
      {"", true, QMessageBox::Yes, true, "egen"},
  };
  for (const TBrug& b : brug) {
    SCOPED_TRACE(svar.Tilbudt.size() + 1);
    const std::string foer = ReadFileBytes(egen);
    TfPrintDlg d(*Form, Form.get());
    d.Init(1, 2);
    Prompt->Questions.clear();
    svar.Spurgt.clear();
    svar.Fil = std::string(b.Fil) == "forste" ? pdf : "";
    svar.Svar = b.Svar;
    d.UdskrivBtnClick();
    EXPECT_EQ(d.ModalResult() == TModalResult::mrOk, b.Udskrevet)
        << (Prompt->Messages.empty() ? "" : Prompt->Messages.back());
    ASSERT_FALSE(svar.Tilbudt.empty());
    if (std::string(b.Tilbudt) == "egen") { EXPECT_EQ(svar.Tilbudt.back(), egen); }
    EXPECT_EQ(svar.Spurgt.size(), b.SpoergesIDialogen ? 1u : 0u) << ::testing::PrintToString(svar.Spurgt);
    EXPECT_EQ(Prompt->Questions, std::vector<std::string>{}) << "one question, the dialog's";
    if (!b.Udskrevet) { EXPECT_TRUE(ReadFileBytes(egen) == foer) << "a refused replacement leaves the file"; }
  }
  EXPECT_TRUE(std::filesystem::exists(pdf));
  EXPECT_TRUE(std::filesystem::exists(egen));
}

// "Printervalg" of the main window proposes the open customer's file, as the print does, and
// asks nothing about a file that exists: the choice writes nothing. The print then asks once.
TEST_F(VirkPrintValg, ThePrinterChoiceProposesTheCustomersFileAndAsksNothing) {
  Aabn();
  RegisterUdskriftsvalg();
  Form->Virk.VirkKunde().PrintValg[0][pvStam] = 1;
  const std::string egen = ProposedFolder("") + "/10001 Virksomhedsudskrift.pdf";
  WriteFileBytes(egen, "en tidligere udskrift");
  TPrintDialogSvar svar;
  Prompt->Questions.clear();
  Form->miChoosePrinterClick();
  QApplication::processEvents();
  VirkVinduer() = TVirkVinduesFabrikker{};
  EXPECT_EQ(svar.Tilbudt, std::vector<std::string>{egen});
  EXPECT_TRUE(svar.Spurgt.empty()) << ::testing::PrintToString(svar.Spurgt);
  EXPECT_TRUE(Prompt->Questions.empty()) << ::testing::PrintToString(Prompt->Questions);
  EXPECT_EQ(TQPrinter().GetOutputFileName(), egen);
  EXPECT_EQ(ReadFileBytes(egen), "en tidligere udskrift");
  std::filesystem::remove(egen);
}

// The program folder is only read: an ordinary user with a read-only program folder starts the
// module on a customer (the shipped header becomes the user's), saves it, edits the header in
// "Toptekster" and prints to a PDF file with the edited header.
TEST_F(VirkPrintValg, AReadOnlyProgramFolderIsOnlyRead) {
  Definition(true, {true, false, false}, {true, false, false}, {{1, "Revisorhuset"}}, {{1, "Revisorhuset"}});
  TReadOnlyTree program(Dir.Path / "program");
  const auto foer = program.Contents();
  const std::string privat = PlatformTempFolder();
  fs::permissions(privat, fs::perms::others_all, fs::perm_options::add);
  const std::string pdf = Dir.File("udskrift.pdf");
  bool gemt = false;
  TModalResult udskrevet = TModalResult::mrNone;
  {
    TUnprivilegedFiles bruger(Dir.Path);
    bruger.AllowWriteTree(Dir.Path, {Dir.Path / "program"});
    Aabn();
    Form->Virk.Virk(1).VirkNavnZedi.Set("Bageren");
    Form->Changed = true;
    gemt = Form->SaveVirkKunde();
    Form->ShowDefinitionEditor = [](TPrintDlg& d) {
      d.PrtCellsPageOne.GetCell(0)->Text = "Eget bureau";
      return true;
    };
    Form->miTopteksterClick();
    for (int p = 0; p < 2; ++p) Form->Virk.VirkKunde().PrintValg[p][pvStam] = 1;
    udskrevet = UdskrivTilPdf(pdf);
    Form.reset();
  }
  EXPECT_TRUE(fs::exists(UserSettingsFolder() + "/Indstillinger/HeadVI09.dat"));
  fs::permissions(privat, fs::perms::others_all, fs::perm_options::remove);
  EXPECT_TRUE(gemt) << ::testing::PrintToString(Prompt->Messages);
  EXPECT_EQ(udskrevet, TModalResult::mrOk) << ::testing::PrintToString(Prompt->Messages);
  EXPECT_GE(PdfPageCount(pdf), 1);
  EXPECT_NE(PdfText(pdf).find("Eget bureau"), std::string::npos);
  EXPECT_TRUE(program.Contents() == foer);
}

}  // namespace
