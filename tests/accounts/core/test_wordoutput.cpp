// Report documents and RTF through the word processor: the template set's elements and files, a
// report made from a template LibreOffice wrote and read back by it, a missing statement template
// written empty with the variables, the bookmarks of an RTF document filled from their part
// files, the word processor's use from opening to its end, and the print through lp.
#include <gtest/gtest.h>

#include <chrono>

#include <cstring>
#include <filesystem>
#include <sstream>

#include "accounts/core/records/bank.h"
#include "accounts/core/records/basisobj.h"
#include "accounts/core/statements/csveksport.h"
#include "accounts/core/prkundesession.h"
#include "accounts/printouts/printwordcontrol.h"
#include "accounts/printouts/skabelonsaet.h"
#include "accounts/printouts/wordcontrol.h"
#include "base/prompt.h"
#include "common/officeconvert.h"
#include "common/pdftools.h"
#include "officetestutil.h"
#include "posttestutil.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/officepackage.h"
#include "data/prvdstrm.h"
#include "data/zedikunde.h"

namespace wordoutputtest {

namespace fs = std::filesystem;
using namespace officetest;

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

class WordOutput : public ::testing::Test {
protected:
  WordOutput() : Prompt(std::make_shared<TScriptedPrompt>()), Override(Prompt), Files(Box.Dir.File("skabeloner")) {
    S.StamData.CivilSt = 1;
    Record = Box.Dir.File("aabnet.txt");
    Word.Program = RecordingProgram(Box.Dir.Path.string(), Record);
    Word.Profile = Box.Dir.File("profil");
    Files.LoadTemplateSets();
    SetFolder = Files.CurrentSet()->Folder;
    fs::create_directories(SetFolder);
  }
  // A template LibreOffice made from a text of one line.
  void MakeTemplate(const std::string& file, const std::string& text) {
    const std::string work = Box.Dir.File("lav");
    fs::create_directories(work);
    WriteFileBytes(work + "/skabelon.txt", text + "\n");
    OfficeRun(work, "--convert-to " + ShellQuote("dotx:MS Word 2007 XML Template") + " skabelon.txt",
              {work + "/skabelon.dotx"});
    ASSERT_TRUE(fs::exists(work + "/skabelon.dotx")) << "LibreOffice wrote no template";
    fs::rename(work + "/skabelon.dotx", file);
  }
  std::vector<std::string> TextOf(const std::string& file) {
    const std::string folder = fs::path(file).parent_path().string();
    return OfficeTextLines(OfficeConvert(folder, fs::path(file).filename().string(), "txt:Text (encoded):UTF8", "txt"));
  }

  TSettingsSandbox Box;
  std::shared_ptr<TScriptedPrompt> Prompt;
  TPromptOverride Override;
  TPRKundeSession S;
  TPrintFileControl Files;
  TWordApplication Word;
  std::string SetFolder, Record;
};

TEST_F(WordOutput, TheSetsFilesAndItsElementsInTheSetsOrder) {
  EXPECT_EQ(SetFolder, Box.Dir.File("skabeloner") + "/skabelon_001/");
  const TPRTemplateSet& set = *Files.CurrentSet();
  EXPECT_EQ(set.Name, "Standard");
  EXPECT_EQ(set.GetRapportTemplate(), SetFolder + "rapport.dotx");
  EXPECT_EQ(set.GetKapitalTemplate(2), SetFolder + "kapitalforkl_p2.dotx");
  EXPECT_EQ(set.GetSystemTemplate(), Box.Dir.File("skabeloner") + "/system/zazereru.dotx");
  TPrintWordControl control(Files, S);
  EXPECT_TRUE(set.GetReportElements().empty());
  control.SetReportElements(set.GetReportElements());
  EXPECT_EQ(control.GetVariables().back(), (std::pair<std::string, std::string>{"report_elements", ""}));

  WriteFileBytes(SetFolder + "formueopg_p0.dotx", "x");
  WriteFileBytes(SetFolder + "indkomstopg_p1.dotx", "x");
  const TReportElements all = set.GetReportElements();
  EXPECT_EQ(all, (TReportElements{{"Indkomstopgørelse - Person 1", SetFolder + "indkomstopg_p1.dotx"},
                                  {"Formueopgørelse - Fælles", SetFolder + "formueopg_p0.dotx"}}));
  // The stored selection's order and repeats do not count; a name without a template is not offered.
  const TReportElements chosen = ElementsInSelection(
      all, {"Kapitalforklaring - Person 1", "Formueopgørelse - Fælles", "Indkomstopgørelse - Person 1",
            "Formueopgørelse - Fælles"});
  EXPECT_EQ(chosen, all);
  EXPECT_EQ(ElementsInSelection(all, {"Kapitalforklaring - Person 1"}), TReportElements{});

  Files.LoadTemplateSets();
  EXPECT_EQ(Files.GetSetNames(), (std::vector<std::string>{"Standard", "Standard"}));
}

TEST_F(WordOutput, AReportFromATemplateLibreOfficeMadeCarriesTheVariablesAndItsText) {
  MakeTemplate(SetFolder + "rapport.dotx", "Rapportskabelonens tekst");
  WriteFileBytes(SetFolder + "indkomstopg_p1.dotx", "x");
  TPrvdLoaderScope loaders;
  RegisterAlleKundeLoaders();
  TPrintWordControl control(Files, S);
  control.Word = &Word;
  control.SetDataFolder(Box.Dir.File("datakilder/grundlag/"));
  control.SetReportElements(Files.CurrentSet()->GetReportElements());
  S.KundeFil = Box.Dir.File("10004.9D1");
  {
    TPrvdZediKundeObj blok;
    ASSERT_TRUE(SaveZediKundeToFile(S.KundeFil, blok));
  }
  const std::string file = control.MakeReport();
  ASSERT_FALSE(file.empty()) << ::testing::PrintToString(Prompt->Messages);
  EXPECT_EQ(fs::path(file).parent_path(), fs::path(Box.Dir.File("share/kvpr09/dokumenter")));
  EXPECT_EQ(fs::path(file).filename(), "Rapport 10004.docx") << "named after the customer";
  EXPECT_EQ(AwaitFile(Record), file) << "handed to the word processor";

  TOfficePackage doc;
  std::string error;
  ASSERT_TRUE(doc.Load(file, error)) << error;
  EXPECT_EQ(MainPartContentType(doc), "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
  EXPECT_EQ(ReadAttachedTemplate(doc), SetFolder + "rapport.dotx");
  TCSVExportControl csv(Box.Dir.File("datakilder/grundlag/"));
  RegisterCSVGroups(S, csv);
  const std::string data = Box.Dir.File("datakilder/grundlag/");
  const TDocumentVariables vars = ReadDocumentVariables(doc);
  const TDocumentVariables expected = {{"merge_file", data + "hovedfil.csv"},
                                       {"temp_directory", PlatformTempFolder() + "/"},
                                       {"value_format", ""},
                                       {"group_names", csv.Groups.GetNameList()},
                                       {"group_files", csv.Groups.GetFileList(data)},
                                       {"spec_names", ""},
                                       {"spec_files", ""},
                                       {"report_elements", SetFolder + "indkomstopg_p1.dotx"}};
  EXPECT_EQ(vars, expected);
  EXPECT_NE(vars[3].second.find(','), std::string::npos) << "a couple has several groups";
  EXPECT_EQ(vars[4].second.find(data), 0u);

  EXPECT_TRUE(Contains(TextOf(file), "Rapportskabelonens tekst"));
  // A second report takes a name of its own.
  const std::string second = control.MakeReport();
  EXPECT_EQ(fs::path(second).filename(), "Rapport 10004 (2).docx");
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(WordOutput, AReportFromTheStandardSetHoldsTheCustomersFiguresAndNames) {
  std::string error;
  ASSERT_TRUE(WriteStandardTemplateSet(Box.Dir.File("skabeloner"), error)) << error;
  Files.LoadTemplateSets();
  S.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
  S.StamData.Navn1.Set("Anders And");
  S.StamData.Navn2.Set("Andersine And");
  TBankMlmObj& bank = NyPost<TBankMlmObj>(S.Kunde().BankKonti);
  bank.SetTekst("Lønkonto");
  bank.AndelPerson1 = 100;
  bank.SetSaldo(1, 12345);
  bank.SetSaldo(2, -1550000);
  auto zedi = std::make_unique<TKundeRec>();
  std::memset(zedi.get(), 0, sizeof(TKundeRec));
  TSkPrRecord r{};
  InitSkPrRecord(r);
  const std::string data = Box.Dir.File("datakilder/grundlag/");
  ASSERT_TRUE(WriteCustomerDataSources(S, *zedi, r, data, error)) << error;
  EXPECT_TRUE(fs::exists(data + "hovedfil.csv"));

  TPrintWordControl control(Files, S);
  control.Word = &Word;
  control.SetDataFolder(data);
  control.SetReportElements(Files.CurrentSet()->GetReportElements());
  ASSERT_EQ(control.GetVariables().back().second.empty(), false) << "the set has its statements";
  const std::string file = control.MakeReport();
  ASSERT_FALSE(file.empty()) << ::testing::PrintToString(Prompt->Messages);
  const std::vector<std::string> lines = TextOf(file);
  EXPECT_TRUE(Contains(lines, "Formueopgørelse for 2009")) << ::testing::PrintToString(lines);
  EXPECT_TRUE(Contains(lines, "Anders And"));
  EXPECT_TRUE(Contains(lines, "Lønkonto")) << ::testing::PrintToString(lines);
  EXPECT_TRUE(Contains(lines, "12.345"));
  EXPECT_FALSE(Contains(lines, "«")) << "every marker is filled";
  EXPECT_FALSE(Contains(lines, "%Kundenavn")) << "every code is replaced";
  // Last year's negative bank balance keeps its sign on its line in the capital explanation.
  const std::string folder = fs::path(file).parent_path().string();
  ASSERT_FALSE(OfficeConvert(folder, fs::path(file).filename().string(), "pdf", "pdf").empty());
  const std::string pdf = folder + "/" + fs::path(file).stem().string() + ".pdf";
  const std::string alt = RunCommand("pdftotext -layout " + ShellQuote(pdf) + " -");
  std::istringstream in(alt);
  std::string bankLinje;
  for (std::string l; std::getline(in, l) && bankLinje.empty();)
    if (l.find("Bankmellemværende") != std::string::npos) bankLinje = l;
  EXPECT_NE(bankLinje.find(" -1.550.000"), std::string::npos) << alt;
}

TEST_F(WordOutput, NoComputationMakesNoReport) {
  MakeTemplate(SetFolder + "rapport.dotx", "Rapportskabelonens tekst");
  TPrvdLoaderScope loaders;
  RegisterAlleKundeLoaders();
  TPrintWordControl control(Files, S);
  control.Word = &Word;
  control.SetDataFolder(Box.Dir.File("datakilder/grundlag/"));
  control.RequestSkatteberegning = [] { return std::unique_ptr<TSkPrRecord>(); };
  EXPECT_EQ(control.MakeReport(), "");
  EXPECT_FALSE(fs::exists(Box.Dir.File("share/kvpr09/dokumenter")) &&
               !fs::is_empty(Box.Dir.File("share/kvpr09/dokumenter")));
}

TEST_F(WordOutput, AMissingReportTemplateIsToldAndNothingIsWritten) {
  WriteFileBytes(SetFolder + "rapport.dotx", "ingen zip");
  TPrintWordControl control(Files, S);
  control.Word = &Word;
  EXPECT_EQ(control.MakeReport(), "");
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_NE(Prompt->Messages[0].find("rapport.dotx"), std::string::npos);
  EXPECT_FALSE(fs::exists(Record));
}

TEST_F(WordOutput, AMissingStatementTemplateIsWrittenWithTheVariablesAndOpened) {
  TPrintWordControl control(Files, S);
  control.Word = &Word;
  ASSERT_TRUE(control.EditIndkomstTemplate(1)) << ::testing::PrintToString(Prompt->Messages);
  const std::string file = SetFolder + "indkomstopg_p1.dotx";
  EXPECT_EQ(AwaitFile(Record), file);
  TOfficePackage p;
  std::string error;
  ASSERT_TRUE(p.Load(file, error)) << error;
  EXPECT_EQ(MainPartContentType(p), "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml");
  const TDocumentVariables vars = ReadDocumentVariables(p);
  ASSERT_EQ(vars.size(), 8u);
  EXPECT_EQ(vars[0].first, "merge_file");
  // LibreOffice opens it.
  const std::string txt = OfficeConvert(SetFolder, "indkomstopg_p1.dotx", "txt:Text (encoded):UTF8", "txt");
  EXPECT_TRUE(fs::exists(SetFolder + "indkomstopg_p1.txt"));
  (void)txt;
  // An existing one is opened as it is.
  const std::string before = ReadFileBytes(file);
  fs::remove(Record);
  ASSERT_TRUE(control.EditIndkomstTemplate(1));
  EXPECT_EQ(AwaitFile(Record), file);
  EXPECT_EQ(ReadFileBytes(file), before);
}

// ---- RTF through the word processor ----

const char* const cDokument =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
    "\\pard\\f0 Foer\\par {\\*\\bkmkstart KV_A} {\\*\\bkmkend KV_A}\\pard Midt\\par "
    "{\\*\\bkmkstart KV_B}Bs tekst{\\*\\bkmkend KV_B}\\par Efter\\par}";

TEST_F(WordOutput, BookmarksAreFilledFromTheirPartFilesOrLoseTheirMark) {
  TWordControl c;
  c.SetWordApplication(&Word);
  const std::string doc = Box.Dir.File("dokument.rtf");
  WriteFileBytes(doc, cDokument);
  const std::string partA = PlatformTempFolder() + "/KV_A.rtf";
  WriteFileBytes(partA, "{\\rtf1{\\fonttbl{\\f0\\fmodern Courier New;}}{\\colortbl;\\red0\\green0\\blue255;}"
                        "\\f0\\cf1 Aernes tekst\\par}");
  c.DocumentName = doc;
  ASSERT_TRUE(c.OpenDocument());
  EXPECT_EQ(c.InsertBookmarkFiles(true), 2);
  EXPECT_TRUE(Prompt->Messages.empty()) << ::testing::PrintToString(Prompt->Messages);
  EXPECT_FALSE(fs::exists(partA));
  const std::string filled = ReadFileBytes(doc);
  EXPECT_EQ(filled.find("bkmk"), std::string::npos) << filled;
  EXPECT_NE(filled.find("{\\f1\\fmodern Courier New}"), std::string::npos) << filled;
  EXPECT_NE(filled.find("\\red0\\green0\\blue255"), std::string::npos) << filled;
  const std::vector<std::string> text = TextOf(doc);
  EXPECT_TRUE(Contains(text, "Aernes tekst")) << ::testing::PrintToString(text);
  EXPECT_TRUE(Contains(text, "Bs tekst"));
  EXPECT_TRUE(Contains(text, "Efter"));
  // A document without bookmarks takes no round and stays as it is.
  EXPECT_EQ(c.InsertBookmarkFiles(true), 0);
  EXPECT_EQ(ReadFileBytes(doc), filled);
}

TEST_F(WordOutput, ABookmarkNamingAFileOutsideTheTemporaryFolderIsOnlyUnmarked) {
  TWordControl c;
  c.SetWordApplication(&Word);
  const std::string doc = Box.Dir.File("dokument.rtf");
  WriteFileBytes(Box.Dir.File("hemmelig.rtf"), "{\\rtf1 hemmelig}");
  const std::string rel = fs::relative(Box.Dir.File("hemmelig"), PlatformTempFolder()).string();
  WriteFileBytes(doc, "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\*\\bkmkstart " + rel + "}tekst{\\*\\bkmkend " + rel + "}}");
  c.DocumentName = doc;
  EXPECT_EQ(c.InsertBookmarkFiles(true), 1);
  EXPECT_EQ(ReadFileBytes(doc), "{\\rtf1{\\fonttbl{\\f0 Arial;}}tekst}");
  EXPECT_TRUE(fs::exists(Box.Dir.File("hemmelig.rtf")));
}

TEST_F(WordOutput, TheControlsErrors) {
  TWordControl c;
  const auto message = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const EMSWordException& e) {
      return std::string(e.what());
    }
    return std::string("no exception");
  };
  EXPECT_EQ(message([&] { c.Connect(); }), "MSWord not assigned");
  EXPECT_EQ(message([&] { c.InsertBookmarkFiles(true); }), "MSWord not assigned");
  EXPECT_EQ(message([&] { c.WaitForWord(); }), "MSWord not assigned");
  c.SetWordApplication(&Word);
  EXPECT_EQ(message([&] { c.OpenDocument(); }), "No Documentname given");
  c.DocumentName = Box.Dir.File("findes-ikke.rtf");
  EXPECT_FALSE(c.OpenDocument());
  EXPECT_EQ(Prompt->Messages.size(), 1u);
  // No word processor named anywhere: the connection fails and the callers output nothing.
  TWordApplication none;
  c.SetWordApplication(&none);
  EXPECT_NE(message([&] { c.Connect(); }), "no exception");
  EXPECT_FALSE(c.Waiting);
}

TEST_F(WordOutput, APreviewWaitsForTheWordProcessorAndTheDocumentGoesAfterUse) {
  TWordControl c;
  c.SetWordApplication(&Word);
  for (const bool deleteAfterUse : {true, false}) {
    SCOPED_TRACE(deleteAfterUse);
    const std::string doc = Box.Dir.File("vis.rtf");
    WriteFileBytes(doc, cDokument);
    fs::remove(Record);
    ASSERT_TRUE(c.Connect());
    EXPECT_TRUE(c.Waiting);
    c.DocumentName = doc;
    ASSERT_TRUE(c.OpenDocument());
    c.DeleteAfterUse = deleteAfterUse;
    c.InsertBookmarkFiles(true);
    ASSERT_TRUE(c.ShowPreview());
    c.Show(true, true);
    bool shown = false;
    c.WaitDialog = [&](const std::string& text, const std::function<bool()>& ended) {
      shown = text == WordWaitText();
      while (!ended()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    c.WaitForWord();
    EXPECT_TRUE(shown);
    EXPECT_EQ(ReadFileBytes(Record), doc);
    EXPECT_FALSE(c.Waiting);
    EXPECT_EQ(c.DocumentName, "");
    EXPECT_EQ(fs::exists(doc), !deleteAfterUse);
  }
}

// The module's end takes its word processor from the control while the notice waits for it: the
// wait then ends, reaching no word processor gone.
TEST_F(WordOutput, TheWaitEndsWhenTheModulesEndTakesTheWordProcessorAway) {
  TWordControl c;
  c.SetWordApplication(&Word);
  const std::string doc = Box.Dir.File("vis.rtf");
  WriteFileBytes(doc, cDokument);
  ASSERT_TRUE(c.Connect());
  c.DocumentName = doc;
  ASSERT_TRUE(c.OpenDocument());
  c.InsertBookmarkFiles(true);
  ASSERT_TRUE(c.ShowPreview());
  c.Show(true, true);
  bool ended = false;
  c.WaitDialog = [&](const std::string&, const std::function<bool()>& hasEnded) {
    c.SetWordApplication(nullptr);
    ended = hasEnded();
  };
  c.WaitForWord();
  EXPECT_TRUE(ended);
}

TEST_F(WordOutput, AStandardTextIsEditedAndKept) {
  TWordControl c;
  c.SetWordApplication(&Word);
  const std::string text = Box.Dir.File("tekst.rtf");
  WriteFileBytes(text, cDokument);
  EditInWordControl(c, text);
  EXPECT_EQ(ReadFileBytes(Record), text);
  EXPECT_TRUE(fs::exists(text)) << "the text is kept after use";
  EXPECT_TRUE(Prompt->Messages.empty());
  // Without a word processor the user is told and nothing is opened.
  TWordApplication none;
  c.SetWordApplication(&none);
  fs::remove(Record);
  EditInWordControl(c, text);
  EXPECT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_FALSE(fs::exists(Record));
}

TEST_F(WordOutput, PrintingConvertsToPdfAndHandsThePagesToLp) {
  Word.Program = "soffice";
  TWordControl c;
  c.SetWordApplication(&Word);
  const std::string doc = Box.Dir.File("tre.rtf");
  WriteFileBytes(doc, "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 Side 1\\page Side 2\\page Side 3\\par}");
  const std::string lpArgs = Box.Dir.File("lp.txt");
  c.PrintProgram = Box.Dir.File("lp");
  WriteScript(c.PrintProgram, "for a; do printf '%s\\n' \"$a\"; last=\"$a\"; done > '" + lpArgs + "'\ncp \"$last\" '" +
                                  Box.Dir.File("printet.pdf") + "'");
  ASSERT_TRUE(c.Connect());
  c.DocumentName = doc;
  ASSERT_TRUE(c.OpenDocument());
  TWordPrintSettings s;
  s.PrinterName = "KVPDF";
  s.FromPage = 2;
  s.ToPage = 3;
  s.Copies = 2;
  s.Collate = 1;
  s.Range = 2;
  ASSERT_TRUE(c.PrintDocument(s)) << ::testing::PrintToString(Prompt->Messages);
  const std::vector<std::string> args = OfficeTextLines(ReadFileBytes(lpArgs));
  ASSERT_EQ(args.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(args.begin(), args.end() - 1),
            (std::vector<std::string>{"-d", "KVPDF", "-n", "2", "-o", "collate=true", "-P", "2-3"}));
  EXPECT_EQ(PdfPageCount(Box.Dir.File("printet.pdf")), 3) << "lp takes the range";
  EXPECT_FALSE(fs::exists(args.back())) << "the PDF of the print goes";

  // To a file: the PDF is kept where the user named it.
  s.PrintToFile = 1;
  s.FileName = Box.Dir.File("udskrift.pdf");
  ASSERT_TRUE(c.PrintDocument(s));
  EXPECT_EQ(PdfPageCount(s.FileName), 3);
  // A range that is none is refused before anything is printed.
  s.PrintToFile = 0;
  s.FromPage = 3;
  s.ToPage = 2;
  EXPECT_FALSE(c.PrintDocument(s));
  // A spooler that hangs freezes nothing: it is given up after the limit, told, and ended.
  s.FromPage = 2;
  s.ToPage = 3;
  WriteScript(c.PrintProgram, "exec sleep 60");
  c.PrintLimitMs = 2000;
  Prompt->Messages.clear();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(c.PrintDocument(s));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Dokumentet kunne ikke sendes til printeren \"KVPDF\": "
                                                       "udskriftssystemet (" + c.PrintProgram +
                                                       ") svarede ikke inden for 2 sekunder."});
  EXPECT_TRUE(c.Quit(false));
  EXPECT_FALSE(fs::exists(doc)) << "delete after use without save";
}

TEST(WordPrintArgs, TheDefaultPrinterLeavesTheNameOut) {
  TWordPrintSettings s;
  s.PrinterName = "KVPDF";
  EXPECT_EQ(WordPrintArgs(s, true), (std::vector<std::string>{"-n", "1", "-o", "collate=false"}));
  s.Range = 1;
  EXPECT_EQ(WordPrintArgs(s, false), (std::vector<std::string>{"-d", "KVPDF", "-n", "1", "-o", "collate=false"}));
}

// At the module's end a statement still shown read-only goes with its temporary file; a text
// opened for editing stays open.
TEST_F(WordOutput, TheEndOfTheModuleEndsAViewAndLeavesAnEditOpen) {
  const std::string program = Box.Dir.File("bliver");
  const std::string pidFile = Box.Dir.File("pid");
  WriteScript(program, "for a; do last=\"$a\"; done\necho $$ > '" + pidFile + "'\nprintf '%s' \"$last\" > '" + Record +
                           "'\nexec sleep 30");
  Word.Program = program;
  for (const bool view : {true, false}) {
    SCOPED_TRACE(view);
    TWordControl c;
    c.SetWordApplication(&Word);
    const std::string doc = Box.Dir.File("dokument.rtf");
    WriteFileBytes(doc, cDokument);
    fs::remove(Record);
    ASSERT_TRUE(c.Connect());
    c.DocumentName = doc;
    c.DeleteAfterUse = view;
    if (view) c.ShowPreview();
    c.Show(true, false);
    ASSERT_EQ(AwaitFile(Record), doc);
    ASSERT_TRUE(Word.Running());
    Word.EndView();
    EXPECT_EQ(Word.Running(), !view);
    EXPECT_EQ(fs::exists(doc), !view);
    c.SetWordApplication(nullptr);
  }
  // The edit's window is the test's to end.
  PlatformEndProcess(static_cast<pid_t>(std::stol(ReadFileBytes(pidFile))));
}

}  // namespace wordoutputtest
