// The word processor's windows and entries: the element chooser's moves and buttons, the print
// dialog's elements from the set and the stored selection, the "Word Test" entries in their menu,
// and "&Grønt ark" from the menu to the spreadsheet program.
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QTimer>
#include <QTest>

#include <chrono>
#include <cmath>
#include <set>
#include <map>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "accounts/core/records/bank.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/fradrag.h"
#include "accounts/core/records/person.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/settings/settings.h"
#include "accounts/output/uudfinal.h"
#include "accounts/output/uwordprint.h"
#include "accounts/shell/prdialoger.h"
#include "tests/accounts/core/posttestutil.h"
#include "accounts/printouts/skabelonsaet.h"
#include "base/objlist.h"
#include "common/officeconvert.h"
#include "common/officedesktop.h"
#include "common/pdftools.h"
#include "kit/printer/tqprint.h"
#include "kit/widgets/msgdlg.h"
#include "platform/officepackage.h"
#include "platform/regstore.h"
#include "data/dageperiode.h"
#include "tools/kvcalc/kvcalcrun.h"
#include "prformfixture.h"
#include "prmodulfixture.h"

namespace {

// A computation result with nothing computed, for statements that need none.
std::unique_ptr<TSkPrRecord> TomBeregning() {
  auto r = std::make_unique<TSkPrRecord>();
  InitSkPrRecord(*r);
  return r;
}

std::vector<std::string> Texts(const QListWidget& l) {
  std::vector<std::string> r;
  for (int i = 0; i < l.count(); ++i) r.push_back(l.item(i)->text().toStdString());
  return r;
}

// A program of the desktop for the documents of Kind that writes the file it was given into Record.
void RecordingProgram(TOfficeKind kind, const std::string& program, const std::string& record) {
  std::ofstream(program) << "#!/bin/sh\nfor a; do last=\"$a\"; done\nprintf '%s' \"$last\" > '" << record << "'\n";
  fs::permissions(program, fs::perms::owner_all);
  SetDesktopOffice(kind, program);
}

std::string Await(const std::string& file) {
  for (int i = 0; i < 400 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return ReadFileBytes(file);
}

// The customer open with the set the program ships, person 1's bank account "Budgetkonto"
// (23.456, last year 1.000), and a word processor that writes the file it gets into Record.
void WithShippedSetAndABank(PRModulTest& t, const std::string& record) {
  t.MakeKunde();
  RegisterWordOutput();
  t.Open();
  std::string error;
  ASSERT_TRUE(WriteStandardTemplateSet(t.Dir.File("program/skabeloner"), error)) << error;
  auto& bank = NyPost<TBankMlmObj>(t.Form->PR.Kunde().BankKonti);
  bank.AndelPerson1 = 100;
  bank.SetTekst("Budgetkonto");
  bank.SetSaldo(1, 23456);
  bank.SetSaldo(2, 1000);
  RecordingProgram(TOfficeKind::Tekstbehandling, t.Dir.File("writer"), record);
}

}  // namespace

TEST(WordElements, MovesKeepTheOrderAndTheButtonsFollowTheLists) {
  EnsureQtApp();
  TfWordElements f;
  const TReportElements all = {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"  ", "blank"}, {"E", "e"}};
  f.SetElements(all, {{"C", "c"}});
  EXPECT_EQ(Texts(*f.lstAll), (std::vector<std::string>{"A", "B", "D", "  ", "E"}));
  EXPECT_EQ(Texts(*f.lstSelected), (std::vector<std::string>{"C"}));
  // Items 2 and 4 ("B" and "  ") follow the selected ones in their order.
  f.lstAll->item(1)->setSelected(true);
  f.lstAll->item(3)->setSelected(true);
  f.aAddElement->trigger();
  EXPECT_EQ(Texts(*f.lstSelected), (std::vector<std::string>{"C", "B", "  "}));
  EXPECT_EQ(Texts(*f.lstAll), (std::vector<std::string>{"A", "D", "E"}));
  // "<<" leaves the blank item, ">>" takes every other.
  f.aRemoveAllElements->trigger();
  EXPECT_EQ(Texts(*f.lstSelected), (std::vector<std::string>{"  "}));
  EXPECT_EQ(Texts(*f.lstAll), (std::vector<std::string>{"A", "D", "E", "C", "B"}));
  f.aAddAllElements->trigger();
  EXPECT_EQ(Texts(*f.lstAll), std::vector<std::string>{});
  EXPECT_EQ(Texts(*f.lstSelected), (std::vector<std::string>{"  ", "A", "D", "E", "C", "B"}));
  EXPECT_FALSE(f.aAddElement->isEnabled());
  EXPECT_FALSE(f.aAddAllElements->isEnabled());
  EXPECT_TRUE(f.aRemoveElement->isEnabled());
  EXPECT_EQ(f.Selected()[4], (TReportElement{"C", "c"})) << "the template file goes with its name";
  f.lstSelected->selectAll();
  f.aRemoveElement->trigger();
  EXPECT_FALSE(f.aRemoveElement->isEnabled());
  EXPECT_FALSE(f.aRemoveAllElements->isEnabled());
  EXPECT_TRUE(f.aAddElement->isEnabled());
}

TEST_F(PRModulTest, ThePrintDialogOffersTheSetsElementsOfTheStoredSelection) {
  MakeKunde();
  Open();
  const std::string set = Dir.File("skabeloner/skabelon_001/");
  fs::create_directories(set);
  for (const char* f : {"indkomstopg_p1.dotx", "formueopg_p0.dotx", "kapitalforkl_p2.dotx"})
    WriteFileBytes(set + f, "x");
  TObjStringList& valg = *Form->PR.Kunde().UdskriftValg;
  for (const char* v : {"Formueopgørelse - Fælles", "Indkomstopgørelse - Person 2", "Indkomstopgørelse - Person 1"})
    valg.Add(v);
  TfWordPrint dlg(Form.get(), Form->PR, Dir.File("skabeloner"), Dir.File("datakilder/grundlag/"));
  EXPECT_EQ(dlg.Caption(), "Udskriv");
  EXPECT_EQ(dlg.cbSkabeloner->count(), 1);
  EXPECT_EQ(dlg.cbSkabeloner->currentText().toStdString(), "Standard");
  EXPECT_EQ(Texts(*dlg.lstElements),
            (std::vector<std::string>{"Indkomstopgørelse - Person 1", "Formueopgørelse - Fælles"}));
  // "Vis..." waits for a report; the zero lines' box works, last year's thousands are not offered.
  for (QWidget* w : std::initializer_list<QWidget*>{dlg.btnNySkabelon, dlg.btnRedigerSkabelon, dlg.btnVis})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(dlg.chkHideZero->isEnabled());
  EXPECT_TRUE(dlg.chkHideZero->isChecked()) << "the print setting's default";
  EXPECT_FALSE(dlg.chkExYearDiv1000->isVisibleTo(&dlg));
  EXPECT_TRUE(dlg.btnUdskriv->isDefault());
  // Laid out to be read: every control at least as large as it asks, and the dialog can grow.
  dlg.show();
  QCoreApplication::processEvents();
  for (QWidget* w : std::initializer_list<QWidget*>{dlg.cbSkabeloner, dlg.lstElements, dlg.btnChooseElements,
                                                    dlg.btnUdskriv, dlg.chkHideZero, dlg.btnOk}) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_GE(w->height(), w->minimumSizeHint().height());
    EXPECT_GE(w->width(), std::min(w->minimumSizeHint().width(), 60));
  }
  EXPECT_GE(dlg.lstElements->height(), 60);
  EXPECT_GT(dlg.maximumWidth(), dlg.width());
  SaveScreenshot(&dlg, "wordprint");
  // The chooser starts with the rest in "Alle"; its OK replaces the list, its Cancel keeps it.
  dlg.ChooseElements([](TfWordElements& c) {
    EXPECT_EQ(Texts(*c.lstAll), (std::vector<std::string>{"Kapitalforklaring - Person 2"}));
    c.aAddAllElements->trigger();
    return TModalResult::mrCancel;
  });
  EXPECT_EQ(dlg.lstElements->count(), 2);
  dlg.ChooseElements([](TfWordElements& c) {
    c.lstSelected->item(0)->setSelected(true);
    c.aRemoveElement->trigger();
    return TModalResult::mrOk;
  });
  EXPECT_EQ(Texts(*dlg.lstElements), (std::vector<std::string>{"Formueopgørelse - Fælles"}));
  EXPECT_EQ(dlg.Elements()[0].File, set + "formueopg_p0.dotx");
  // Escape closes the dialog as Annuller does.
  QTimer::singleShot(0, [&dlg] {
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyClick(fokus && fokus->window() == &dlg ? fokus : static_cast<QWidget*>(&dlg), Qt::Key_Escape);
  });
  EXPECT_EQ(dlg.ShowModal(), TModalResult::mrCancel);
}

TEST_F(PRModulTest, TheWordEntriesAndTheGreenSheetStandInTheirMenus) {
  MakeKunde();
  RegisterWordOutput();
  Open();
  std::vector<std::string> data;
  for (QAction* a : Form->Menu("miDatahaandtering")->actions())
    data.push_back(a->isSeparator() ? "-" : a->text().toStdString());
  EXPECT_EQ(std::vector<std::string>(data.end() - 3, data.end()),
            (std::vector<std::string>{"&Dan datagrundlag", "&Word Test", "N&y word udskrift..."}));
  std::vector<std::string> word;
  for (QAction* a : Form->Menu("miWordTest")->actions()) word.push_back(a->text().toStdString());
  EXPECT_EQ(word, (std::vector<std::string>{"&Dan rapport", "&Rediger"}));
  std::vector<std::string> rediger;
  for (QAction* a : Form->Menu("miWordRediger")->actions()) rediger.push_back(a->text().toStdString());
  EXPECT_EQ(rediger, (std::vector<std::string>{"&Indkomstopgørelse", "&Formueopgørelse", "&Kapitalforklaring"}));
  for (const char* navn : {"miDanRapport", "miRedigerIndkomst", "miNyWordUdskrift", "miGrontArk"}) {
    SCOPED_TRACE(navn);
    ASSERT_TRUE(Form->Handling(navn));
    EXPECT_TRUE(Form->Handling(navn)->isEnabled());
  }
  EXPECT_EQ(Form->Handling("miGrontArk")->parent(), Form->Menu("miBeregninger"));
  EXPECT_EQ(Form->Handling("miGrontArk")->text().toStdString(), "&Grønt ark");

  // "Rediger" → "Indkomstopgørelse" writes the missing person-1 template and opens it.
  const std::string record = Dir.File("aabnet.txt");
  RecordingProgram(TOfficeKind::Tekstbehandling, Dir.File("writer"), record);
  Form->Handling("miRedigerIndkomst")->trigger();
  EXPECT_EQ(Await(record), Dir.File("program/skabeloner/skabelon_001/indkomstopg_p1.dotx"))
      << ::testing::PrintToString(Prompt->Messages);
}

// The sheet holds every line the statements mark for it (a wage with its labour-market
// contribution, a wage free of it, a deduction in personal income, a bank account's interest
// and its balance) and none they leave out (a property, a mortgage and its interest), and names
// the customer file without its folder.
TEST_F(PRModulTest, TheGreenSheetFromItsMenuReachesTheSpreadsheetProgram) {
  MakeKunde();
  Open();
  TPersonObj& person = Form->PR.Kunde().GetPerson(1);
  auto& loen = NyPost<TLonIndkObj>(person.LonIndkomster);
  loen.SkNr = 202;
  loen.SetTekst("Løn fra Vestas");
  loen.SetIndkomst(1, 300000);
  loen.SetAMBidrag(1, 24000);
  auto& fri = NyPost<TLonIndkObj>(person.LonIndkomster);
  fri.SkNr = 304;
  fri.SetTekst("Honorar uden AM-bidrag");
  fri.SetIndkomst(1, 5000);
  auto& fradrag = NyPost<TFradrObj>(person.PersFradrag);
  fradrag.SkNr = 416;
  fradrag.SetTekst("Ratepension");
  fradrag.SetFradrag(1, 20000);
  auto& hus = NyPost<TEjendomObj>(Form->PR.Kunde().Ejendomme);
  hus.AndelPerson1 = 100;
  hus.SetTekst("Parcelhus");
  hus.SetEjendomsvaerdi(1, 2450000);
  hus.SetEjendomsvaerdi(2, 2450000);
  auto& laan = NyPost<TPrioritetObj>(Form->PR.Kunde().Prioriteter);
  laan.AndelPerson1 = 100;
  laan.SetTekst("Realkredit");
  laan.SetRestgaeld(1, 900000);
  laan.SetRestgaeld(2, 950000);
  laan.SetRenteudgift(1, 40000);
  auto& bank = NyPost<TBankMlmObj>(Form->PR.Kunde().BankKonti);
  bank.AndelPerson1 = 100;
  bank.SetTekst("Budgetkonto");
  bank.SetSaldo(1, 23456);
  bank.SetSaldo(2, 1000);
  bank.SetNettorente(1, 456);
  const std::string record = Dir.File("aabnet.txt");
  RecordingProgram(TOfficeKind::Regneark, Dir.File("regneark"), record);
  Kanal->VedSend = [this](TTestKanal& k, uint32_t) {
    WriteResult([](TSkPrRecord&) {});
    k.Svar(cBeregningBesked, 356);
  };
  Form->Handling("miGrontArk")->trigger();
  const std::string file = Dir.File("share/kvpr09/dokumenter/Grønt ark 10001.xlsx");
  EXPECT_EQ(Await(record), file) << ::testing::PrintToString(Prompt->Messages);
  EXPECT_TRUE(fs::exists(file));
  EXPECT_FALSE(Form->PR.GrontArk.Samler) << "collecting ends with the statements";
  std::vector<std::string> texts;
  for (int i = 0; i < Form->PR.GrontArk.Antal; ++i) texts.push_back(Form->PR.GrontArk.Linier[static_cast<size_t>(i)].Tekst);
  EXPECT_EQ(texts, (std::vector<std::string>{"Løn fra Vestas", "Løn fra Vestas AM-bidrag", "Honorar uden AM-bidrag",
                                              "Ratepension", "Budgetkonto", "Budgetkonto"}));
  TOfficePackage book;
  std::string error;
  ASSERT_TRUE(book.Load(file, error)) << error;
  const std::string all = *book.Find("xl/worksheets/sheet1.xml") + (book.Find("xl/sharedStrings.xml") ? *book.Find("xl/sharedStrings.xml") : "");
  for (const char* t : {"Løn fra Vestas AM-bidrag", "Budgetkonto", ">10001.9D1<"})
    EXPECT_NE(all.find(t), std::string::npos) << t;
  EXPECT_EQ(all.find(Dir.File("")), std::string::npos) << "no folder in the sheet";
}

// "Ny word udskrift..." on the set the program ships: its "Udskriv" computes, and the word
// processor gets a document with the chosen statements, the customer's names and figures, as
// LibreOffice reads it.
TEST_F(PRModulTest, TheWordPrintWritesTheCustomersStatementsFromTheShippedSet) {
  const std::string record = Dir.File("aabnet.txt");
  ASSERT_NO_FATAL_FAILURE(WithShippedSetAndABank(*this, record));
  int requests = 0;
  Kanal->VedSend = [this, &requests](TTestKanal& k, uint32_t) {
    ++requests;
    WriteResult([](TSkPrRecord&) {});
    k.Svar(cBeregningBesked, 356);
  };
  TObjStringList& valg = *Form->PR.Kunde().UdskriftValg;
  for (const char* v : {"Indkomstopgørelse - Person 1", "Formueopgørelse - Fælles", "Kapitalforklaring - Fælles"})
    valg.Add(v);
  WhenShown<TfWordPrint>([](TfWordPrint& d) {
    d.btnUdskriv->click();
    d.btnOk->click();
  });
  Form->Handling("miNyWordUdskrift")->trigger();
  const std::string file = Await(record);
  ASSERT_FALSE(file.empty()) << ::testing::PrintToString(Prompt->Messages);
  EXPECT_EQ(requests, 1);
  const fs::path path(file);
  const std::vector<std::string> lines = OfficeTextLines(
      OfficeConvert(path.parent_path().string(), path.filename().string(), "txt:Text (encoded):UTF8", "txt"));
  const auto has = [&lines](const std::string& text) {
    for (const std::string& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  };
  for (const char* text : {"Indkomstopgørelse for 2009", "Formueopgørelse for 2009", "Kapitalforklaring for 2009",
                           "Anne Hansen", "Kundenr. 10001", "Budgetkonto", "23.456"})
    EXPECT_TRUE(has(text)) << text << "\n" << ::testing::PrintToString(lines);
  EXPECT_FALSE(has("«")) << "every group is filled";
  // "Dan rapport" makes the same report under a name of its own.
  fs::remove(record);
  Form->Handling("miDanRapport")->trigger();
  const std::string again = Await(record);
  EXPECT_NE(again, file);
  const fs::path second(again);
  EXPECT_NE(OfficeConvert(second.parent_path().string(), second.filename().string(), "txt:Text (encoded):UTF8", "txt")
                .find("Budgetkonto"),
            std::string::npos);
  EXPECT_EQ(requests, 2);
  if (std::getenv("KV_SCREENSHOTS")) {
    OfficeConvert(path.parent_path().string(), path.filename().string(), "pdf", "pdf");
    SavePdfScreenshots(path.parent_path().string() + "/" + path.stem().string() + ".pdf", "wordreport");
  }
}

// Wages with their labour-market contribution for both persons, sent to the tax computation by
// the report's request and computed there as the tax module computes: the capital explanation
// ends at the balance sheet's equity, with no notice of a difference, in a calendar year and in
// an income year shifted to begin on 1 July 2008, where the withheld contribution goes over as
// the shifted year's amounts. A wage record without an SK number is no part of the computation
// and so of no statement; one of SK 207 carries no contribution in a shifted year.
TEST_F(PRModulTest, WagesWithTheirContributionGiveTheReportOneEquityInACalendarAndAShiftedYear) {
  struct TLoen {
    int16_t SkNr;
    double Indkomst, AMBidrag;
  };
  const struct {
    const char* Navn;
    bool Forskudt;
    std::vector<TLoen> Person1;
    double SidsteAarsAM;  // person 1's share of the contribution that belongs to last year
  } cases[] = {
      {"calendar year", false, {{202, 400000, 32000}}, 0},
      {"calendar year, no SK number", false, {{0, 400000, 32000}}, 0},
      {"calendar year, two numbers", false, {{202, 400000, 32000}, {207, 50000, 4000}}, 0},
      {"shifted year", true, {{202, 400000, 32000}}, 0},
      {"shifted year, last year's share", true, {{202, 400000, 32000}}, 10000},
      {"shifted year, no SK number", true, {{0, 400000, 32000}}, 0},
      {"shifted year, two numbers", true, {{202, 400000, 32000}, {207, 50000, 4000}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    Form.reset();
    Prompt->Messages.clear();
    MakeKunde([&c](TStamdataRec& st) {
      if (!c.Forskudt) return;
      st.RegnskPerFra = EncodeDateNum(1, 7, 2008);
      st.RegnskPerTil = EncodeDateNum(30, 6, 2009);
    });
    RegisterWordOutput();
    Open();
    std::string error;
    ASSERT_TRUE(WriteStandardTemplateSet(Dir.File("program/skabeloner"), error)) << error;
    const std::string record = Dir.File("aabnet.txt");
    fs::remove(record);
    RecordingProgram(TOfficeKind::Tekstbehandling, Dir.File("writer"), record);
    const auto loen = [this](uint8_t p, const TLoen& l) {
      TLonIndkObj& r = NyPost<TLonIndkObj>(Form->PR.Kunde().GetPerson(p).LonIndkomster);
      r.SkNr = static_cast<uint16_t>(l.SkNr);
      r.SetTekst("Løn");
      r.SetIndkomst(1, l.Indkomst);
      r.SetAMBidrag(1, l.AMBidrag);
    };
    for (const TLoen& l : c.Person1) loen(1, l);
    loen(2, {202, 300000, 24000});
    Form->PR.Kunde().GetPerson(1).ForskudtIndk->AMBidrag = c.SidsteAarsAM;
    // The tax module's answer: the customer computed from its file and the result block written.
    std::string computed;
    Kanal->VedSend = [this, &computed](TTestKanal& k, uint32_t) {
      // The tax module holds the customer while the module runs; here the module lends it.
      const std::string lock = LockFileBeside(Form->PR.KundeFil);
      Form->Locks.UnlockKundeFile(lock);
      std::ostringstream out, err;
      int rc;
      {
        TPrvdLoaderSwap egne;  // the run's block loaders, the module's own back after it
        rc = RunKvcalc({Form->PR.KundeFil, "--compute", "--skattilpr"}, out, err);
      }
      EXPECT_TRUE(Form->Locks.LockKundeFile(fs::path(Form->PR.KundeFil).stem().string(), lock, false, true, 2));
      computed = std::to_string(rc) + " " + err.str();
      k.Svar(cBeregningBesked, rc == 0 ? 356 : 344);
    };
    for (const char* v : {"Formueopgørelse - Fælles", "Kapitalforklaring - Fælles", "Kapitalforklaring - Person 1"})
      Form->PR.Kunde().UdskriftValg->Add(v);
    Form->Handling("miDanRapport")->trigger();
    EXPECT_EQ(computed.substr(0, 2), "0 ") << computed;
    const std::string file = Await(record);
    ASSERT_FALSE(file.empty()) << ::testing::PrintToString(Prompt->Messages);
    for (const std::string& m : Prompt->Messages) EXPECT_EQ(m.find("difference"), std::string::npos) << m;
    if (&c != &cases[0]) continue;
    // The joint capital explanation says whose each wage is, as its tax lines do.
    const fs::path path(file);
    const std::string text =
        OfficeConvert(path.parent_path().string(), path.filename().string(), "txt:Text (encoded):UTF8", "txt");
    for (const char* line : {"Løn, Anne Hansen", "Løn, Bo Hansen"})
      EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

namespace {

// The texts of LibreOffice's plain-text reading of a document, a table cell or a line each.
std::vector<std::string> Tokens(const std::string& file) {
  const fs::path path(file);
  std::vector<std::string> tokens;
  for (const std::string& line : OfficeTextLines(OfficeConvert(path.parent_path().string(), path.filename().string(),
                                                               "txt:Text (encoded):UTF8", "txt"))) {
    std::string cell;
    for (char c : line + "\t") {
      if (c != '\t') {
        cell += c;
        continue;
      }
      while (!cell.empty() && cell.back() == ' ') cell.pop_back();
      while (!cell.empty() && cell.front() == ' ') cell.erase(0, 1);
      if (!cell.empty()) tokens.push_back(cell);
      cell.clear();
    }
  }
  return tokens;
}

}  // namespace

// "Dan rapport" holds what each chosen statement's printout holds, line for line and nothing
// twice: the statement printed alone (as RTF, the program's own output) and the report, both read
// back by LibreOffice, have the same lines in the same order, totals included.
TEST_F(PRModulTest, TheReportHoldsTheLinesOfThePrintedStatements) {
  const std::string record = Dir.File("aabnet.txt");
  ASSERT_NO_FATAL_FAILURE(WithShippedSetAndABank(*this, record));
  Kanal->VedSend = [this](TTestKanal& k, uint32_t) {
    WriteResult([](TSkPrRecord&) {});
    k.Svar(cBeregningBesked, 356);
  };
  TObjStringList& valg = *Form->PR.Kunde().UdskriftValg;
  for (const char* v : {"Indkomstopgørelse - Person 1", "Formueopgørelse - Person 2", "Kapitalforklaring - Fælles"})
    valg.Add(v);
  Form->Handling("miDanRapport")->trigger();
  const std::string file = Await(record);
  ASSERT_FALSE(file.empty()) << ::testing::PrintToString(Prompt->Messages);
  const std::vector<std::string> report = Tokens(file);
  // Each statement as the program prints it to RTF, on the same computation.
  struct {
    uint8_t Kind, Person;
    const char* Total;  // a total line the report must hold
  } const statements[] = {
      {skIndkomst, 1, "SKATTEPLIGTIG INDKOMST"}, {skFormue, 2, "AKTIVER I ALT"}, {skKapital, 0, "Egenkapital ultimo"}};
  for (const auto& st : statements) {
    SCOPED_TRACE(StatementTitle(st.Kind, st.Person));
    TPRLayoutStore store(Form->PR);
    store.Store.BuildSectionDefs();
    TfUdFinal out(Form->PR, store, TQPrinter(), Form->SettingsFolder, false);
    out.RequestSkatteberegning = TomBeregning;
    TPersonChoice choices[3] = {};
    choices[st.Kind][st.Person] = true;
    ASSERT_TRUE(out.BuildRTFDocument(nullptr, choices[0], choices[1], choices[2]));
    out.RTFFileName = Dir.File("opgoerelse.rtf");
    ASSERT_TRUE(out.Output(3));
    const std::vector<std::string> printed = Tokens(out.RTFFileName);
    ASSERT_GT(printed.size(), 4u);
    EXPECT_NE(std::find(printed.begin(), printed.end(), st.Total), printed.end());
    EXPECT_NE(std::search(report.begin(), report.end(), printed.begin(), printed.end()), report.end())
        << "printed: " << ::testing::PrintToString(printed) << "\nreport: " << ::testing::PrintToString(report);
  }
  // The second person's balance sheet holds none of the first person's lines.
  const auto second = std::find(report.begin(), report.end(), "Bo Hansen");
  const auto capital = std::find(second, report.end(), "Kapitalforklaring for 2009");
  EXPECT_EQ(std::find(second, capital, "Bankmellemværende"), capital);
  EXPECT_EQ(std::find(report.begin(), report.end(), "«OPGØRELSE»"), report.end());
}

namespace {

// The tax module's answer: a computation with nothing computed.
void AnswerWithNothingComputed(PRModulTest& t) {
  t.Kanal->VedSend = [&t](TTestKanal& k, uint32_t) {
    t.WriteResult([](TSkPrRecord&) {});
    k.Svar(cBeregningBesked, 356);
  };
}

// "Ny word udskrift..." on the shipped set as the main window makes it.
std::unique_ptr<TfWordPrint> NewWordPrint(PRModulTest& t) {
  auto dlg = std::make_unique<TfWordPrint>(t.Form.get(), t.Form->PR, t.Dir.File("program/skabeloner"),
                                           t.Dir.File("datakilder/grundlag/"));
  dlg->RequestSkatteberegning = [&t] { return t.Form->RequestSkatteberegning(); };
  dlg->WordControl->PrintedStatement = [&t](uint8_t kind, int person, const TSkPrRecord& r) {
    return PrintedStatement(*t.Form, kind, person, r);
  };
  return dlg;
}

// The first element the chooser offers, chosen.
void ChooseFirst(TfWordPrint& dlg) {
  dlg.ChooseElements([](TfWordElements& c) {
    c.lstAll->item(0)->setSelected(true);
    c.aAddElement->trigger();
    return TModalResult::mrOk;
  });
}

}  // namespace

// Every statement the set offers is one the program prints, and each prints once: "Vælg..."
// offers no joint income statement (the program has none, as "Udskriftsvalg" offers none), and
// the report of all eight holds each person's income statement once, after each other.
TEST_F(PRModulTest, TheOfficePrintOffersWhatItPrintsAndPrintsEachStatementOnce) {
  const std::string record = Dir.File("aabnet.txt");
  ASSERT_NO_FATAL_FAILURE(WithShippedSetAndABank(*this, record));
  // A joint income statement's template left from an earlier set is not offered either.
  WriteFileBytes(Dir.File("program/skabeloner/skabelon_001/indkomstopg_p0.dotx"),
                 ReadFileBytes(Dir.File("program/skabeloner/skabelon_001/indkomstopg_p1.dotx")));
  AnswerWithNothingComputed(*this);
  const std::unique_ptr<TfWordPrint> ownDlg = NewWordPrint(*this);
  TfWordPrint& dlg = *ownDlg;
  const std::vector<std::string> offered{
      "Indkomstopgørelse - Person 1", "Indkomstopgørelse - Person 2", "Formueopgørelse - Fælles",
      "Formueopgørelse - Person 1",   "Formueopgørelse - Person 2",   "Kapitalforklaring - Fælles",
      "Kapitalforklaring - Person 1", "Kapitalforklaring - Person 2"};
  dlg.ChooseElements([&offered](TfWordElements& c) {
    EXPECT_EQ(Texts(*c.lstAll), offered);
    c.aAddAllElements->trigger();
    return TModalResult::mrOk;
  });
  ASSERT_EQ(Texts(*dlg.lstElements), offered);
  const std::string file = dlg.Print();
  ASSERT_FALSE(file.empty()) << ::testing::PrintToString(Prompt->Messages);
  const std::vector<std::string> report = Tokens(file);
  for (const char* title : {"Indkomstopgørelse for 2009", "Formueopgørelse for 2009", "Kapitalforklaring for 2009"})
    EXPECT_EQ(std::count(report.begin(), report.end(), std::string(title)), title[0] == 'I' ? 2 : 3) << title;
  EXPECT_EQ(std::count(report.begin(), report.end(), "SKATTEPLIGTIG INDKOMST"), 2);
  const auto first = std::find(report.begin(), report.end(), "Indkomstopgørelse for 2009");
  ASSERT_NE(first, report.end());
  const auto second = std::find(first + 1, report.end(), "Indkomstopgørelse for 2009");
  ASSERT_NE(second, report.end());
  EXPECT_NE(std::find(first, second, "Anne Hansen"), second) << ::testing::PrintToString(report);
  EXPECT_NE(std::find(second, report.end(), "Bo Hansen"), report.end()) << ::testing::PrintToString(report);
}

namespace {

// What a message box shown while Step runs says, through the program's own boxes: its icon and
// text each, closed with its default button.
struct TBox {
  QMessageBox::Icon Icon;
  std::string Text;
};
std::vector<TBox> BoxesOf(const std::function<void()>& step) {
  std::vector<TBox> boxes;
  TPromptOverride qt(std::make_shared<TQtPrompt>());
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&boxes] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) {
        boxes.push_back({b->icon(), b->text().toStdString()});
        b->done(QMessageBox::Ok);
      }
  });
  poll.start(10);
  step();
  return boxes;
}

}  // namespace

// "Udskriv..." of the office print with nothing chosen is refused before anything is written;
// with an element and a word processor that shows no windows, an information box says where the
// report was saved and that it cannot be shown here (not that it was printed), and "Vis..."
// opens it again: the same box. With a word processor that shows windows the report opens.
TEST_F(PRModulTest, TheOfficePrintRefusesNothingChosenAndSaysWhereTheReportIs) {
  const std::string record = Dir.File("aabnet.txt");
  ASSERT_NO_FATAL_FAILURE(WithShippedSetAndABank(*this, record));
  AnswerWithNothingComputed(*this);
  SetDesktopOffice(TOfficeKind::Tekstbehandling, LibreOfficeWithoutWindows(Dir.File("lo")));
  const std::unique_ptr<TfWordPrint> ownDlg = NewWordPrint(*this);
  TfWordPrint& dlg = *ownDlg;
  const auto documents = [this] {
    int n = 0;
    for (const auto& e : fs::recursive_directory_iterator(Dir.Path))
      if (e.path().extension() == ".docx") ++n;
    return n;
  };
  std::vector<TBox> boxes = BoxesOf([&dlg] { dlg.btnUdskriv->click(); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Icon, QMessageBox::Information);
  EXPECT_EQ(boxes[0].Text, "Vælg mindst ét element");
  EXPECT_EQ(documents(), 0) << "nothing written";
  EXPECT_TRUE(Kanal->Sends.empty()) << "nothing computed";
  EXPECT_FALSE(dlg.btnVis->isEnabled());

  ChooseFirst(dlg);
  boxes = BoxesOf([&dlg] { dlg.btnUdskriv->click(); });
  ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(Prompt->Messages);
  ASSERT_FALSE(dlg.Document.empty());
  EXPECT_TRUE(fs::exists(dlg.Document));
  EXPECT_EQ(documents(), 1);
  EXPECT_EQ(boxes[0].Icon, QMessageBox::Information);
  EXPECT_EQ(boxes[0].Text.rfind("Rapporten er gemt i \"" + dlg.Document + "\".", 0), 0u) << boxes[0].Text;
  for (const char* wrong : {"udskrevet", "omdanne"}) EXPECT_EQ(boxes[0].Text.find(wrong), std::string::npos) << wrong;
  EXPECT_TRUE(dlg.btnVis->isEnabled());
  const std::vector<TBox> again = BoxesOf([&dlg] { dlg.btnVis->click(); });
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].Text, boxes[0].Text);
  // "Dan rapport" tells the same of the report it makes.
  const std::vector<TBox> dan = BoxesOf([this] { Form->Handling("miDanRapport")->trigger(); });
  ASSERT_EQ(dan.size(), 1u);
  EXPECT_EQ(dan[0].Icon, QMessageBox::Information);
  EXPECT_EQ(dan[0].Text.rfind("Rapporten er gemt i \"", 0), 0u) << dan[0].Text;
  EXPECT_EQ(documents(), 2);

  // A word processor with windows gets the report, on "Udskriv..." and again on "Vis...".
  RecordingProgram(TOfficeKind::Tekstbehandling, Dir.File("writer"), record);
  const std::unique_ptr<TfWordPrint> ownShown = NewWordPrint(*this);
  TfWordPrint& shown = *ownShown;
  ChooseFirst(shown);
  EXPECT_TRUE(BoxesOf([&shown] { shown.btnUdskriv->click(); }).empty());
  EXPECT_EQ(Await(record), shown.Document);
  fs::remove(record);
  shown.btnVis->click();
  EXPECT_EQ(Await(record), shown.Document);
}

// "Undertrykkelse af nul-beløb linier" leaves out a group with no line and a zero sum, heading
// and sum, in the program's own print (PDF) and in the office print, whose box sets it; off, the
// empty groups print with their zero sums in both.
TEST_F(PRModulTest, NoZeroLinesLeaveOutTheEmptyGroupsInThePdfAndTheOfficePrint) {
  const std::string record = Dir.File("aabnet.txt");
  ASSERT_NO_FATAL_FAILURE(WithShippedSetAndABank(*this, record));
  if (Form->PR.Settings.List.empty()) CreatePRSettings(Form->PR);
  AnswerWithNothingComputed(*this);
  const char* const empty[] = {"Anparter", "Ejendom", "Renteudgifter", "AKTIEINDKOMST", "LIGNINGSMÆSSIGE FRADRAG"};
  for (const bool noZero : {true, false}) {
    SCOPED_TRACE(noZero ? "NoZero" : "every line");
    // The office print, the box ticked or not.
    const std::unique_ptr<TfWordPrint> ownDlg = NewWordPrint(*this);
    TfWordPrint& dlg = *ownDlg;
    ChooseFirst(dlg);
    ASSERT_EQ(Texts(*dlg.lstElements), std::vector<std::string>{"Indkomstopgørelse - Person 1"});
    dlg.chkHideZero->setChecked(noZero);
    const std::string file = dlg.Print();
    ASSERT_FALSE(file.empty()) << ::testing::PrintToString(Prompt->Messages);
    const std::vector<std::string> report = Tokens(file);
    // The program's own print of the same statement, with the setting the box left.
    EXPECT_EQ(SettingAs<TBooleanSetting>(*Form->PR.Settings.FindSetting("NoZero")).GetValue(), noZero);
    TPRLayoutStore store(Form->PR);
    store.Store.BuildSectionDefs();
    TfUdFinal out(Form->PR, store, TQPrinter(), Form->SettingsFolder, false);
    out.RequestSkatteberegning = TomBeregning;
    TPersonChoice choices[3] = {};
    choices[skIndkomst][1] = true;
    ASSERT_TRUE(out.BuildDocument(nullptr, true, choices[0], choices[1], choices[2]));
    const std::string pdf = Dir.File(noZero ? "uden_nul.pdf" : "med_nul.pdf");
    TQPrinter().SetOutputFileName(pdf);
    out.PrintForm.PrintDirect();
    TQPrinter().SetOutputFileName("");
    const std::string text = PdfText(pdf);
    for (const char* heading : empty) {
      SCOPED_TRACE(heading);
      const std::regex line("(^|\\n) *" + std::string(heading) + "( {2,}|\\n|$)");
      EXPECT_EQ(std::regex_search(text, line), !noZero) << text;
      EXPECT_EQ(std::count(report.begin(), report.end(), std::string(heading)), noZero ? 0 : 2)
          << ::testing::PrintToString(report);
    }
    // What has amounts prints either way.
    EXPECT_NE(text.find("SKATTEPLIGTIG INDKOMST"), std::string::npos);
    EXPECT_NE(std::find(report.begin(), report.end(), "SKATTEPLIGTIG INDKOMST"), report.end());
  }
}

namespace {

// The page (1-based) of the first line that begins with Text as a cell of its own; 0 when none.
int PageOfLine(const std::string& pdf, int pages, const std::string& text) {
  const std::regex line("(^|\\n) *" + text + "( {2,}|\\n|$)");
  for (int p = 1; p <= pages; ++p)
    if (std::regex_search(PdfText(pdf, p), line)) return p;
  return 0;
}

struct TWordBox {
  std::string Text;
  double Left, Top, Right;
};

// The words of one page (1-based) with their boxes in points.
std::vector<TWordBox> PageWords(const std::string& pdf, int page) {
  const std::string xml = RunCommand("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                     " " + ShellQuote(pdf) + " - 2>/dev/null");
  const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
  std::vector<TWordBox> words;
  for (auto m = std::sregex_iterator(xml.begin(), xml.end(), word); m != std::sregex_iterator(); ++m)
    words.push_back({(*m)[4].str(), std::stod((*m)[1].str()), std::stod((*m)[2].str()), std::stod((*m)[3].str())});
  return words;
}

// The couple's balance sheet of the open customer written as the RTF file Rtf and printed by the
// program's own print into the PDF file Pdf.
void WriteTheBalanceSheet(PRModulTest& t, const std::string& rtf, const std::string& pdf) {
  TPRLayoutStore store(t.Form->PR);
  store.Store.BuildSectionDefs();
  TfUdFinal out(t.Form->PR, store, TQPrinter(), t.Form->SettingsFolder, false);
  out.RequestSkatteberegning = TomBeregning;
  TPersonChoice choices[3] = {};
  choices[skFormue][0] = true;
  ASSERT_TRUE(out.BuildRTFDocument(nullptr, choices[0], choices[1], choices[2]));
  out.RTFFileName = rtf;
  ASSERT_TRUE(out.Output(3));
  TQPrinter().SetOutputFileName(pdf);
  out.PrintForm.PrintDirect();
  TQPrinter().SetOutputFileName("");
}

}  // namespace

// The couple's balance sheet with more and more bank accounts, written as RTF and laid out by
// LibreOffice, on the pages of the program's own print: the same page count, and the protected
// group of accounts, its total and the last total on the same pages. With 30 more the rows end a
// line above the page's foot, with 31 on it (the gap before the heading and the paragraph a
// reader adds after the last row take no line); with 43 the group fills the first page and its
// total begins the next (the group's last row keeps with nothing); with 60 the group is longer
// than a page and starts the second. The couple's names stand on the header's one line.
TEST_F(PRModulTest, LibreOfficeLaysTheBalanceSheetOnThePagesOfTheProgramsOwnPrint) {
  const std::string record = Dir.File("aabnet.txt");
  ASSERT_NO_FATAL_FAILURE(WithShippedSetAndABank(*this, record));
  InitHeaderFooterDefinitions(Form->SettingsFolder, "");
  const int counts[] = {30, 31, 43, 60};
  std::string rtfs;
  int accounts = 0;
  for (const int more : counts) {
    for (; accounts < more; ++accounts) {
      auto& bank = NyPost<TBankMlmObj>(Form->PR.Kunde().BankKonti);
      bank.AndelPerson1 = 100;
      bank.SetTekst("Konto " + std::to_string(accounts + 1));
      bank.SetSaldo(1, 1000.0 * (accounts + 1));
      bank.SetSaldo(2, 900.0 * (accounts + 1));
    }
    const std::string name = "formue" + std::to_string(more);
    ASSERT_NO_FATAL_FAILURE(WriteTheBalanceSheet(*this, Dir.File(name + ".rtf"),
                                                 Dir.File("egen" + std::to_string(more) + ".pdf")));
    rtfs += " " + ShellQuote(name + ".rtf");
  }
  // One conversion of all four: LibreOffice's start is most of its time.
  std::vector<std::string> pdfs;
  for (const int more : counts) pdfs.push_back(Dir.File("formue" + std::to_string(more) + ".pdf"));
  OfficeRun(Dir.Path.string(), "--convert-to pdf" + rtfs, pdfs);
  for (const int more : counts) {
    SCOPED_TRACE(std::to_string(more) + " more accounts");
    const std::string own = Dir.File("egen" + std::to_string(more) + ".pdf");
    const std::string office = Dir.File("formue" + std::to_string(more) + ".pdf");
    const int pages = PdfPageCount(own);
    ASSERT_GE(pages, 1);
    EXPECT_EQ(PdfPageCount(office), pages) << PdfText(office);
    for (const std::string line : {"Bankindestående", "AKTIVER I ALT", "PASSIVER I ALT"}) {
      const int page = PageOfLine(own, pages, line);
      EXPECT_GE(page, 1) << line << " in the program's own print";
      EXPECT_EQ(PageOfLine(office, pages, line), page) << line << "\n" << PdfText(office);
    }
    EXPECT_NE(PdfText(office, 1).find("Anne Hansen og Bo Hansen"), std::string::npos) << PdfText(office, 1);
  }
  EXPECT_EQ(PdfPageCount(Dir.File("egen31.pdf")), 1) << "31 more accounts fill the first page";
  EXPECT_EQ(PageOfLine(Dir.File("egen43.pdf"), 2, "AKTIVER I ALT"), 2) << "43 more push the group's total over";
  EXPECT_EQ(PageOfLine(Dir.File("egen60.pdf"), 3, "Bankindestående"), 2) << "60 more are longer than the page";
}

// A couple whose names are longer than the header's left cell of 5 cm: the program's own print
// wraps them in the cell as LibreOffice does, on as many lines, so the header is as tall in both
// and nothing of the names runs over the middle cell's "Indkomståret 2009".
TEST_F(PRModulTest, ALongCouplesNameWrapsInTheHeadersCellInTheOwnPrintAsInLibreOffice) {
  MakeKunde([](TStamdataRec& st) {
    st.Navn1.Set("Anne-Marie Kristensen-Bøgh");
    st.Navn2.Set("Hans-Christian Kristensen-Bøgh");
  });
  Open();
  InitHeaderFooterDefinitions(Form->SettingsFolder, "");
  const std::string own = Dir.File("egen.pdf");
  ASSERT_NO_FATAL_FAILURE(WriteTheBalanceSheet(*this, Dir.File("navne.rtf"), own));
  OfficeConvert(Dir.Path.string(), "navne.rtf", "pdf", "pdf");
  const std::set<std::string> name = {"Anne-Marie", "Kristensen-Bøgh", "og", "Hans-Christian", "Kristensen-", "Bøgh"};
  std::map<std::string, size_t> lines;
  for (const std::string& pdf : {own, Dir.File("navne.pdf")}) {
    SCOPED_TRACE(pdf);
    const std::vector<TWordBox> words = PageWords(pdf, 1);
    const auto middle = std::find_if(words.begin(), words.end(), [](const TWordBox& w) { return w.Text == "Indkomståret"; });
    ASSERT_NE(middle, words.end()) << PdfText(pdf, 1);
    std::set<long> tops;
    for (const TWordBox& w : words) {
      if (!name.count(w.Text) || w.Top > middle->Top + 1) continue;
      EXPECT_LT(w.Right, middle->Left) << w.Text << " runs over the middle cell";
      tops.insert(std::lround(w.Top));
    }
    lines[pdf] = tops.size();
  }
  EXPECT_GE(lines[own], 2u) << "the names wrap";
  EXPECT_EQ(lines[own], lines[Dir.File("navne.pdf")]);
}
