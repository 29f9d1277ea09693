// The voucher list "Bilagsliste": its two tables, the duplicates toggle, the guards, the printout
// (the listing, the heading on every page of a PDF, the duplicates only), the missing printer,
// the close when it loses the focus, and the main window's menu item that opens it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <filesystem>

#include "accounts/core/records/bank.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/core/prkundesession.h"
#include "tests/accounts/core/posttestutil.h"
#include "accounts/shell/prdialoger.h"
#include "accounts/settings/principvalg.h"
#include "accounts/output/uudbilag.h"
#include "common/hiprintlisting.h"
#include "common/pdffilsvar.h"
#include "common/doculayout.h"
#include "common/pdftools.h"
#include "common/unprivileged.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/takeover/foerstestart.h"
#include "accounts/core/texts/prtekstbehandling.h"
#include "base/sysregi.h"
#include "platform/folders.h"
#include "kit/widgets/application.h"
#include "kit/widgets/entrytable.h"
#include "print/prthefo.h"
#include "kit/printer/tabhand.h"
#include "kit/printer/tqprint.h"
#include "prmodulfixture.h"
#include "tabelrapportfixture.h"

namespace {

// The rows of a table handler, each as its line type and cells joined by "|".
std::vector<std::string> BilagRaekker(const TTableHandler& h) {
  std::vector<std::string> out;
  for (const auto& l : h.Lines) {
    std::string s = l.LineDefName + ":";
    for (size_t c = 0; c < l.Texts.size(); ++c) s += (c ? "|" : "") + l.Texts[c];
    out.push_back(s);
  }
  return out;
}

const std::string cBilagHeading = "KOLONNEOVER:Bilag|Person|Færdig|Tekst|Dette år|Sidste år|Forrige år";

// A voucher list on a session of its own, printing into a PDF file.
class BilagVindue : public TabelRapportTest {
protected:
  BilagVindue() : TabelRapportTest("kvbilag", "bilag.pdf") {}
  void SetUp() override {
    TabelRapportTest::SetUp();
    S.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
  }
  void TearDown() override {
    TabelRapportTest::TearDown();
    if (fUdBilag) delete fUdBilag;
  }
  TKontantObj& Kontant(uint16_t bilag, const std::string& tekst, double beloeb = 0) {
    TKontantObj& r = NyPost<TKontantObj>(S.Kunde().Kontanter);
    r.Bilag = bilag;
    r.SetTekst(tekst);
    r.SetBeloeb(1, beloeb);
    return r;
  }
  TfUdBilag& Show() {
    EXPECT_TRUE(VisBilagRap(S, 3, Printer, Dir.Path.string(), nullptr));
    EXPECT_NE(fUdBilag, nullptr);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    return *fUdBilag;
  }
};

TEST_F(BilagVindue, TheTablesShowTheLinesTheirNotesAndThePrivateConsumption) {
  TKontantObj& k = Kontant(12, "Kasse", 1234.4);
  k.Markeret = 1;
  k.Noter->Add("");
  k.Noter->Add("abc");
  NyPost<TLonIndkObj>(S.Kunde().GetPerson(2).LonIndkomster).Bilag = 7;
  TExAarTalObj& ex = S.Kunde().GetExAarTal();
  ex.SetTal(1, 41, 100000);
  ex.SetTal(2, 41, 50000);
  ex.SetTal(2, 45, 5);
  TfUdBilag& f = Show();
  EXPECT_EQ(f.Caption(), "Bilagsliste");
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(BilagRaekker(*f.TableHandler),
            (std::vector<std::string>{cBilagHeading, "TEKST:7|2||Personlig Indkomst - |0|0|0",
                                      "TEKST:12||X|Kontant beholdning - Kasse|1.234|0|0", "NOTE:|||Note:  abc|||"}));
  EXPECT_EQ(BilagRaekker(*f.TableHandler1),
            (std::vector<std::string>{
                "PRIVATFORBRUGKOLONNEOVER:Tekst|Sidste år|Forrige år|2006|2005|2004",
                "PRIVATFORBRUGTEKST:Privatforbrug|150.000|0|0|0|5"}));
  EXPECT_EQ(f.BilagGrid.LockedRows, 1);
  EXPECT_EQ(f.PrivatforbrugTable->height(), 38);
  EXPECT_EQ(f.TableHandler->GetRowCellJust(1, 4), 2);
  EXPECT_EQ(f.TableHandler->GetRowCellJust(1, 0), 1);
  EXPECT_EQ(f.HeaderDlg.GetFilename(), Dir.File("HeadPR09.dat"));
  EXPECT_EQ(f.HelpContext, 5500);
  SaveScreenshot(&f, "bilagsliste");

  // A second call brings the open list forward without building it again.
  Kontant(13, "Ny");
  TfUdBilag* before = fUdBilag;
  EXPECT_TRUE(VisBilagRap(S, 3, Printer, Dir.Path.string(), nullptr));
  EXPECT_EQ(fUdBilag, before);
  EXPECT_EQ(fUdBilag->TableHandler->Lines.size(), 4u);
}

TEST_F(BilagVindue, TheDuplicatesButtonTogglesListCaptionButtonAndHelpTopic) {
  Kontant(5, "a");
  Kontant(5, "b");
  Kontant(6, "alene");
  TfUdBilag& f = Show();
  EXPECT_EQ(WhatsThisContext(f.DubBtn), 5501);
  f.DubBtn->click();
  EXPECT_EQ(f.Caption(), "Bilagsliste - dubletter");
  EXPECT_EQ(f.DubBtn->text().toStdString(), "Vi&s alle bilag");
  EXPECT_EQ(WhatsThisContext(f.DubBtn), 5502);
  EXPECT_TRUE(f.Dubletter);
  EXPECT_EQ(BilagRaekker(*f.TableHandler),
            (std::vector<std::string>{cBilagHeading, "TEKST:5|||Kontant beholdning - a|0|0|0",
                                      "TEKST:5|||Kontant beholdning - b|0|0|0"}));
  EXPECT_EQ(f.TableHandler->LineDefs.size(), 4u) << "the line types were made anew, not added twice";
  EXPECT_EQ(f.TableHandler1->Lines.size(), 2u);
  EXPECT_TRUE(f.BilagTable->isVisible());

  std::vector<std::pair<THelpCommand, long>> asked;
  TApplication& app = Application();
  const auto oldHelp = app.OnHelp;
  app.OnHelp = [&](THelpCommand cmd, long context, const std::string&) { asked.emplace_back(cmd, context); };
  f.WhatsThisClick();
  app.OnHelp = oldHelp;
  EXPECT_EQ(asked, (std::vector<std::pair<THelpCommand, long>>{{THelpCommand::ContextPopup, 5502}}));

  f.DubBtnClick();
  EXPECT_EQ(f.Caption(), "Bilagsliste");
  EXPECT_EQ(f.DubBtn->text().toStdString(), "Vi&s kun dubletter");
  EXPECT_EQ(WhatsThisContext(f.DubBtn), 5501);
  EXPECT_FALSE(f.Dubletter);
  EXPECT_EQ(f.TableHandler->Lines.size(), 4u);
}

TEST_F(BilagVindue, NoVoucherLineGivesTheMessageAndNoWindow) {
  NyPost<TKontantObj>(S.Kunde().Kontanter);  // empty
  EXPECT_FALSE(VisBilagRap(S, 3, Printer, Dir.Path.string(), nullptr));
  EXPECT_EQ(fUdBilag, nullptr);
  EXPECT_EQ(Scripted->Messages,
            (std::vector<std::string>{"Der er ingen bilagsrapport at vise på nuværende tidspunkt."}));
}

TEST_F(BilagVindue, WrongCallsRaiseTheirErrors) {
  Kontant(1, "a");
  try {
    VisBilagRap(S, 4, Printer, Dir.Path.string(), nullptr);
    ADD_FAILURE() << "mode 4 was taken";
  } catch (const TBilagException& e) {
    EXPECT_EQ(std::string(e.what()), "VisBilagRap: Mode ukendt (Mode = 4)");
  }
  EXPECT_EQ(fUdBilag, nullptr);

  TfUdBilag unregistered(nullptr, S, Printer, Dir.Path.string());
  EXPECT_THROW(unregistered.SetLineList({}), TBilagException);
  EXPECT_THROW(unregistered.SetPrivatforbrug({}), TBilagException);

  TfUdBilag& f = Show();
  const auto listWith = [](std::unique_ptr<TObjBase> second) {
    TBilagLineList l;
    auto head = std::make_unique<UdBilag::TOverskriftObj>();
    head->Kind = 0;
    l.push_back(std::move(head));
    l.push_back(std::move(second));
    return l;
  };
  const struct {
    const char* Name;
    std::function<std::unique_ptr<TObjBase>()> Item;
    std::string Message;
  } cases[] = {
      {"AHeadingOfKind1", [] { return std::make_unique<UdBilag::TOverskriftObj>(); },
       "Printfejl: Ulovlig overskrifts objekttype = 1"},
      {"AnotherObject", [] { return std::make_unique<TTempLineObj>(); }, "Printfejl: Ulovlig objekttype = 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    f.TableHandler->LineDefs.clear();
    f.TableHandler->Lines.clear();
    try {
      f.SetLineList(listWith(c.Item()));
      ADD_FAILURE() << "taken";
    } catch (const TBilagException& e) {
      EXPECT_EQ(std::string(e.what()), c.Message);
    }
  }
}

TEST_F(BilagVindue, ThePrintoutTakesTheTablesUnderThePapersLayouts) {
  Kontant(3, "Kasse", 10).Noter->Add("husk");
  S.Kunde().GetExAarTal().SetTal(1, 42, 2000);
  TfUdBilag& f = Show();
  f.PreparePrint();
  ASSERT_NE(f.HiPrintNT, nullptr);
  const std::string listing = HiPrintListing(*f.HiPrintNT);
  std::vector<std::string> body, defs;
  std::istringstream in(listing);
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("body ", 0) == 0) body.push_back(l);
    if (l.rfind("def ", 0) == 0) defs.push_back(l.substr(4, l.find(' ', 4) - 4));
  }
  // The screen's "EMPTY" and its other layouts are gone; the page headers' and footers' follow.
  EXPECT_EQ(defs, (std::vector<std::string>{"KOLONNEOVER", "TEKST", "NOTE", "PRIVATFORBRUGKOLONNEOVER",
                                            "PRIVATFORBRUGTEKST", "FPHeaderLine2", "RPHeaderLine2", "FPFooterLine2",
                                            "RPFooterLine2"}))
      << listing;
  // Each table's rows follow a blank of their own; the repeated heading comes after the first.
  EXPECT_EQ(body, (std::vector<std::string>{
                      "body blank 0.10",
                      "body KOLONNEOVER Bilag|Person|Færdig|Tekst|Dette år|Sidste år|Forrige år heading0",
                      "body KOLONNEOVER Bilag|Person|Færdig|Tekst|Dette år|Sidste år|Forrige år",
                      "body TEKST 3|||Kontant beholdning - Kasse|10|0|0",
                      "body NOTE |||Note: husk|||",
                      "body blank 0.10",
                      "body PRIVATFORBRUGKOLONNEOVER Tekst|Sidste år|Forrige år|2006|2005|2004",
                      "body PRIVATFORBRUGTEKST Privatforbrug|0|2.000|0|0|0",
                      "body blank 0.10",
                  }))
      << listing;
  EXPECT_DOUBLE_EQ(f.HiPrintNT->FindSectionDef("TEKST")->Height, 0.5) << "the paper's layouts, not the screen's";
  EXPECT_NE(listing.find("header "), std::string::npos) << "the page headers";
}

TEST_F(BilagVindue, ALongListPrintsTheColumnHeadingOnEveryPage) {
  for (uint16_t b = 1; b <= 120; ++b) Kontant(b, "Post " + std::to_string(b), 1000.0 * b);
  TfUdBilag& f = Show();
  f.PrnBtn->click();
  ASSERT_TRUE(std::filesystem::exists(Pdf())) << (Scripted->Messages.empty() ? "" : Scripted->Messages[0]);
  SavePdfScreenshots(Pdf(), "bilagsliste");
  const int pages = PdfPageCount(Pdf());
  ASSERT_GE(pages, 2);
  for (int p = 1; p <= pages; ++p) {
    SCOPED_TRACE(p);
    const std::string text = PdfText(Pdf(), p);
    EXPECT_NE(text.find("Forrige år"), std::string::npos) << text;
    EXPECT_NE(text.find("Færdig"), std::string::npos);
    EXPECT_NE(text.find(p == 1 ? "Forsiden" : "Side " + std::to_string(p) + " af " + std::to_string(pages)),
              std::string::npos);
  }
  const std::string all = PdfText(Pdf());
  EXPECT_NE(all.find("120.000"), std::string::npos);
  EXPECT_NE(PdfText(Pdf(), pages).find("Privatforbrug"), std::string::npos);
  EXPECT_EQ(fUdBilag, &f) << "printing keeps the list open";
  // Laid out as the preview lays it out, every row lies inside the body of its page.
  f.PreparePrint();
  f.PrintForm.ProgPrint.BuildForPreview();
  EXPECT_EQ(f.PrintForm.ProgPrint.GetPageCount(), pages);
  ExpectLinesInsideBody(f.PrintForm.ProgPrint.GetDocument(), "voucher list");
}

TEST_F(BilagVindue, TheDuplicatesViewPrintsOnlyTheDuplicates) {
  Kontant(5, "Dublet en");
  Kontant(5, "Dublet to");
  Kontant(6, "Enlig post");
  TfUdBilag& f = Show();
  f.DubBtn->click();
  f.PrnBtn->click();
  ASSERT_TRUE(std::filesystem::exists(Pdf()));
  const std::string text = PdfText(Pdf());
  EXPECT_NE(text.find("Dublet en"), std::string::npos) << text;
  EXPECT_NE(text.find("Dublet to"), std::string::npos);
  EXPECT_EQ(text.find("Enlig post"), std::string::npos);
}

// Modes 1 and 2 print on a window of their own, which closes; an open list stays as it is.
TEST_F(BilagVindue, Modes1And2PrintOnAWindowOfTheirOwn) {
  Kontant(5, "Straks");
  EXPECT_TRUE(VisBilagRap(S, 1, Printer, Dir.Path.string(), nullptr));
  EXPECT_EQ(fUdBilag, nullptr) << "the window closed after printing";
  ASSERT_TRUE(std::filesystem::exists(Pdf()));
  EXPECT_NE(PdfText(Pdf()).find("Straks"), std::string::npos);
  std::filesystem::remove(Pdf());

  TfUdBilag& open = Show();
  bool previewed = false;
  WhenModal([&](QWidget& preview) {
    previewed = true;
    EXPECT_NE(fUdBilag, &open) << "the preview is of a window of its own";
    preview.close();
  });
  EXPECT_TRUE(VisBilagRap(S, 2, Printer, Dir.Path.string(), nullptr));
  EXPECT_TRUE(previewed);
  EXPECT_EQ(fUdBilag, &open);
  EXPECT_FALSE(std::filesystem::exists(Pdf())) << "the preview was closed, not printed";
}

TEST_F(BilagVindue, WithNoPrinterThePreviewShowsAndPrintingOffersThePdf) {
  Kontant(5, "a");
  TfUdBilag& f = Show();
  WithoutAPrinterThePreviewShowsAndPrintingOffersThePdf(f);
  EXPECT_EQ(fUdBilag, &f);
}

// Without a printer the file chosen in the offered print dialog is not asked for again, but
// an existing one is replaced only on Yes.
TEST_F(BilagVindue, WithNoPrinterAnExistingFileChosenIsReplacedOnlyOnYes) {
  Kontant(5, "Ny tekst");
  TfUdBilag& f = Show();
  const std::string valgt = Dir.File("findes.pdf");
  WriteFileBytes(valgt, "gammel");
  f.PrintForm.RunPrintDialog = [&](QPrinter& request, std::string&) {
    request.setOutputFileName(QString::fromStdString(valgt));
    return true;
  };
  const std::string question = "Filen " + valgt + " findes allerede.\r\n\r\nØnsker du at erstatte den?";
  for (TModalResult svar : {TModalResult::mrNo, TModalResult::mrYes}) {
    Printer.SetOutputFileName("");
    Scripted->Questions.clear();
    Scripted->Answers = {svar};
    f.PrnBtn->click();
    EXPECT_EQ(Scripted->Questions, (std::vector<std::string>{question}));
    EXPECT_TRUE(PdfSvar.Forslag.empty()) << "no second file dialog";
    EXPECT_EQ(ReadFileBytes(valgt) == "gammel", svar == TModalResult::mrNo);
  }
  EXPECT_NE(PdfText(valgt).find("Ny tekst"), std::string::npos);
}

TEST_F(BilagVindue, ItsOwnPreviewKeepsItOpenAndAnotherWindowClosesIt) {
  Kontant(5, "a");
  OwnPreviewKeepsItOpenAndAnotherWindowClosesIt(Show());
  EXPECT_EQ(fUdBilag, nullptr);
}

// A print or preview started while the window's own preview shows (a step served by a wait
// inside it) starts nothing: the preview keeps its document, zooms and closes.
TEST_F(BilagVindue, APrintWhileItsPreviewShowsStartsNothing) {
  Kontant(5, "a");
  TfUdBilag& f = Show();
  const TPreviewUnderAgain r = PreviewWithAgain([&] { f.VisPrnBtn->click(); },
                                                [&] {
                                                  f.VisPrnBtn->click();
                                                  f.PrnBtn->click();
                                                });
  EXPECT_EQ(r.Previews, 1);
  EXPECT_GE(r.Zoom, 2);
  EXPECT_EQ(r.Pages, "Side 1 / 1");
  EXPECT_FALSE(std::filesystem::exists(Pdf())) << "nothing printed";
  EXPECT_EQ(fUdBilag, &f);
}

// ---- Through the main window ----

class BilagMenu : public PRModulTest {
protected:
  void TearDown() override {
    if (fUdBilag) delete fUdBilag;
    PRModulTest::TearDown();
  }
  TPdfFilSvar PdfSvar;
};

TEST_F(BilagMenu, TheMainWindowsItemOpensTheListAndActivatingTheMainWindowClosesIt) {
  RegisterBilagsliste();
  MakeKunde();
  TMainForm& m = Open();
  m.UpdateMenuItems();
  QAction* item = m.Handling("miBilagsliste");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text().toStdString(), "Bilags&liste");
  EXPECT_TRUE(item->isEnabled());
  item->trigger();
  EXPECT_EQ(fUdBilag, nullptr) << "empty accounts: nothing to show";
  EXPECT_TRUE(Told("Der er ingen bilagsrapport at vise på nuværende tidspunkt."));

  TLonIndkObj& loen = NyPost<TLonIndkObj>(m.PR.Kunde().GetPerson(2).LonIndkomster);
  loen.Bilag = 17;
  loen.SetTekst("Løn");
  loen.SetIndkomst(1, 300000);
  item->trigger();
  ASSERT_NE(fUdBilag, nullptr);
  QPointer<TfUdBilag> f = fUdBilag;
  EXPECT_EQ(f->Caption(), "Bilagsliste");
  ASSERT_EQ(f->TableHandler->Lines.size(), 2u);
  EXPECT_EQ(f->TableHandler->GetCellText(1, 3), "Personlig Indkomst - Løn");
  EXPECT_EQ(f->TableHandler->GetCellText(1, 4), "300.000");
  std::string folder = m.SettingsFolder;
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  EXPECT_EQ(f->HeaderDlg.GetFilename(), folder + "/HeadPR09.dat");

  // The main window takes the focus: the list goes.
  Deactivate(f);
  EXPECT_TRUE(f.isNull());
  EXPECT_EQ(fUdBilag, nullptr);
}

// With no definitions of its own the module starts with texts that name the customer on every
// page: the voucher list's PDF carries the names, the customer number, the year, the page and
// the date, and says what made it; definitions that are there stay.
TEST_F(BilagMenu, EveryPageNamesTheCustomerByTheStartingDefinitions) {
  RegisterPRDialoger();
  MakeKunde();
  TMainForm& m = Open();
  const std::string folder = m.SettingsFolder;
  for (const char* f : {"HeadPR09.dat", "FootPR09.dat"}) std::filesystem::remove(folder + "/" + f);
  InitHeaderFooterDefinitions(folder, m.ShippedSettingsFolder);
  for (int i = 0; i < 60; ++i) {
    TKontantObj& k = NyPost<TKontantObj>(m.PR.Kunde().Kontanter);
    k.Bilag = static_cast<uint16_t>(i + 1);
    k.SetTekst("Kasse " + std::to_string(i));
  }
  ASSERT_TRUE(VisBilagRap(m.PR, 3, m.SettingsFolder, &m));
  ASSERT_NE(fUdBilag, nullptr);
  const std::string pdf = Dir.File("bilagsliste.pdf");
  TQPrinter().SetOutputFileName(pdf);
  PdfSvar.Svar = pdf;
  fUdBilag->PrnBtnClick();
  TQPrinter().SetOutputFileName("");
  const int pages = PdfPageCount(pdf);
  ASSERT_GE(pages, 2) << ::testing::PrintToString(Prompt->Messages);
  for (int p = 1; p <= pages; ++p) {
    SCOPED_TRACE(p);
    const std::string text = PdfText(pdf, p);
    for (const std::string& t : {std::string("Anne Hansen og Bo Hansen"), std::string("Kundenr. 10001"),
                                 std::string("Indkomståret 2009"),
                                 "Side " + std::to_string(p) + " af " + std::to_string(pages)})
      EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
  }
  EXPECT_EQ(PdfInfo(pdf, "Title"), "Bilagsliste");
  // The program that made it, not the tax module.
  EXPECT_EQ(PdfInfo(pdf, "Creator"), QCoreApplication::applicationName().toStdString());
  SavePdfScreenshots(pdf, "bilagsliste_sidehoved");
  // A definition of the user's is kept.
  TPrintHeaderDlg own;
  own.FileName = folder + "/HeadPR09.dat";
  own.PrtCellsPageOne.GetCell(0)->Text = "Egen";
  own.SaveToFile();
  InitHeaderFooterDefinitions(folder, m.ShippedSettingsFolder);
  TPrintHeaderDlg read;
  read.FileName = own.FileName;
  read.LoadFromFile();
  EXPECT_EQ(read.PrtCellsPageOne.GetCell(0)->Text, "Egen");
  // Without one, the definition the program folder ships is the user's start, and the program
  // folder is only read.
  std::filesystem::remove(own.FileName);
  TPrintHeaderDlg shipped;
  shipped.FileName = m.ShippedSettingsFolder + "/HeadPR09.dat";
  shipped.PrtCellsPageOne.GetCell(0)->Text = "Leveret";
  shipped.SaveToFile();
  const std::string leveret = ReadFileBytes(shipped.FileName);
  std::filesystem::permissions(m.ShippedSettingsFolder, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  {
    TUnprivilegedFiles bruger(Dir.Path);
    bruger.AllowWrite(folder);
    InitHeaderFooterDefinitions(folder, m.ShippedSettingsFolder);
  }
  std::filesystem::permissions(m.ShippedSettingsFolder, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  read.LoadFromFile();
  EXPECT_EQ(read.PrtCellsPageOne.GetCell(0)->Text, "Leveret");
  EXPECT_EQ(ReadFileBytes(shipped.FileName), leveret);
}

// The program folder is only read: an ordinary user with a read-only program folder starts the
// module (its starting header and footer go to the user's folder, and so do last year's print
// definitions, texts and work plans), saves a customer, prints the voucher list to PDF and exports
// the settings standard (into the data folder).
TEST_F(BilagMenu, AReadOnlyProgramFolderIsOnlyRead) {
  RegisterPRDialoger();
  MakeKunde();
  // Last year's installation with a definition, a text and a work plan of the user's.
  const std::string gammel = Dir.File("kv2008");
  for (const char* d : {"PrintDef/Tekster", "ArbPlan"}) std::filesystem::create_directories(Dir.Path / "kv2008" / d);
  ASSERT_TRUE(WritePrintDef(gammel + "/PrintDef/Mine.PR", TRootNodeObj()));
  WriteFileBytes(gammel + "/PrintDef/Tekster/Brev.rtf", "{\\rtf1 brev}");
  WriteFileBytes(gammel + "/ArbPlan/Plan.rtf", "{\\rtf1 plan}");
  WriteStrToRegDB(0, "Software\\Zazereru Dudidazedu\\KV:Zazi 2008 Skattemodul\\ProgramInfo", "InstalledIn", gammel);
  WriteBoolToRegDB(0, "Software\\Zazereru Dudidazedu\\KV:Zazi 2008 Regnskabsmodul\\ProgramInfo", "Zazizezoz", false);
  TReadOnlyTree program(Dir.Path / "program");
  const auto foer = program.Contents();
  // The process's private folder is the user's own.
  const std::string privat = PlatformTempFolder();
  std::filesystem::permissions(privat, std::filesystem::perms::others_all, std::filesystem::perm_options::add);
  const std::string pdf = Dir.File("bilagsliste.pdf");
  bool gemt = false, udskrevet = false;
  {
    TUnprivilegedFiles bruger(Dir.Path);
    bruger.AllowWriteTree(Dir.Path, {Dir.Path / "program"});
    TMainForm& m = Open();
    TakeOverFromLastYear(m.PR);  // as the first activation does
    InitHeaderFooterDefinitions(m.SettingsFolder, m.ShippedSettingsFolder);
    TKontantObj& k = NyPost<TKontantObj>(m.PR.Kunde().Kontanter);
    k.Bilag = 1;
    k.SetTekst("Kasse");
    gemt = m.SavePRKunde();
    udskrevet = VisBilagRap(m.PR, 3, m.SettingsFolder, &m) && fUdBilag;
    if (udskrevet) {
      TQPrinter().SetOutputFileName(pdf);
      PdfSvar.Svar = pdf;
      fUdBilag->PrnBtnClick();
      TQPrinter().SetOutputFileName("");
    }
    Prompt->Answers = {TModalResult::mrYes, TModalResult::mrNo, TModalResult::mrNo};
    m.miEksporterIndstillingerClick();
    Form.reset();
  }
  std::filesystem::permissions(privat, std::filesystem::perms::others_all, std::filesystem::perm_options::remove);
  EXPECT_TRUE(gemt) << ::testing::PrintToString(Prompt->Messages);
  ASSERT_TRUE(udskrevet);
  EXPECT_GE(PdfPageCount(pdf), 1) << ::testing::PrintToString(Prompt->Messages);
  EXPECT_TRUE(std::filesystem::exists(GetUserSettingsFolder() + "HeadPR09.dat"));
  EXPECT_TRUE(std::filesystem::exists(GetUserSettingsFolder() + "FootPR09.dat"));
  EXPECT_EQ(PrintDefFileName("Mine.PR"), GetUserPrintDefFolder() + "/Mine.PR");
  EXPECT_EQ(ReadFileBytes(GetUserTextsFolder() + "/Brev.rtf"), "{\\rtf1 brev}");
  EXPECT_EQ(ReadFileBytes(GetUserWorkPlanFolder() + "/Plan.rtf"), "{\\rtf1 plan}");
  EXPECT_TRUE(std::filesystem::exists(Dir.File("data/Kvpr09.ini"))) << ::testing::PrintToString(Prompt->Messages);
  EXPECT_TRUE(program.Contents() == foer);
}

}  // namespace
