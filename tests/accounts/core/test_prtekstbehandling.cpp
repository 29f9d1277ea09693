// The accounts' texts outside the program: running a program and waiting, the word processor
// the settings choose among the desktop's programs, a work plan edited in a stand-in "Wordpad", the conversion
// of the old standard-text store and the choice of the customer's work plan.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "accounts/core/statements/prkodekilde.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/texts/prtekstbehandling.h"
#include "accounts/core/prglobals.h"
#include "accounts/core/texts/tekstdokument.h"
#include "accounts/core/texts/tekster.h"
#include "accounts/core/summaries/virkdata.h"
#include "base/objvalue.h"
#include "base/prompt.h"
#include "common/officedesktop.h"
#include "common/tempenv.h"
#include "common/unprivileged.h"
#include "platform/regstore.h"
#include "print/rtffile.h"

namespace prtekstbehandlingtest {

namespace fs = std::filesystem;

void SkrivScript(const std::string& fil, const std::string& krop) {
  std::ofstream(fil) << "#!/bin/sh\n" << krop << "\n";
  fs::permissions(fil, fs::perms::owner_all);
}

// The desktop's program for RTF texts ("WORDPAD.EXE") or Word documents ("WINWORD.EXE").
void SaetProgram(const std::string& exe, const std::string& program) {
  SetDesktopOffice(exe == "WORDPAD.EXE" ? TOfficeKind::RtfTekst : TOfficeKind::Tekstbehandling, program);
}

// A sandboxed store and program folder, the settings made, a prompt that records, and a stand-in
// word processor that logs the file it was given and appends a line to it.
// Also: the customer's documents edited with the statement codes filled in, the code source of
// the open customer with its businesses, and the standard documents of the program folder.
class PRTekst : public ::testing::Test {
protected:
  PRTekst() : Program(Box.Dir.File("program/kvPr09")) {
    fs::create_directories(Box.Dir.Path / "program" / "Indstillinger");
    CreatePRSettings(S);
    InitGlobals(S);
    S.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
    Standin = Box.Dir.File("wordpad.sh");
    SkrivScript(Standin, "printf '%s\\n' \"$1\" >> '" + Log() + "'\nprintf 'tilføjet\\n' >> \"$1\"");
  }
  void VaelgTekstbehandler(const std::string& navn) {
    SettingAs<TStringSetting>(*S.Settings.FindSetting("WordProcessor")).SetValue(navn);
  }
  std::string Log() const { return Box.Dir.File("kald.log"); }
  std::vector<std::string> Kald() const {
    std::vector<std::string> linjer;
    std::ifstream in(Log());
    for (std::string l; std::getline(in, l);) linjer.push_back(l);
    return linjer;
  }

  TSettingsSandbox Box;
  TProgramFileOverride Program;
  std::shared_ptr<TScriptedPrompt> Svar = std::make_shared<TScriptedPrompt>();
  TPromptOverride Scope{Svar};
  TPRKundeSession S;
  std::string Standin;
};

TEST_F(PRTekst, RunAndWaitGivesTheExitCodeAndZeroWhenNothingStarts) {
  const std::string prog = Box.Dir.File("afslut.sh");
  SkrivScript(prog, "exit \"$1\"");
  TEnvOverride env("KV_TEST_MAPPE", Box.Dir.Path.string());
  EXPECT_EQ(RunAndWait(prog, {"3"}), 3);
  EXPECT_EQ(RunAndWait("%KV_TEST_MAPPE%/afslut.sh", {"4"}), 4);
  EXPECT_EQ(RunAndWait(Box.Dir.File("mangler.sh"), {}), 0);
  // An argument is one argument, never read by a shell.
  const std::string arg = Box.Dir.File("a b; $(touch x) `y`");
  EXPECT_EQ(RunAndWait(Standin, {arg}), 0);
  EXPECT_EQ(Kald(), (std::vector<std::string>{arg}));
  EXPECT_TRUE(fs::exists(arg));
}

TEST_F(PRTekst, TheWordProcessorIsTheChosenOneWhenTheDesktopHasIt) {
  const std::string wordpad = Box.Dir.File("wp/wordpad"), word = Box.Dir.File("word");
  fs::create_directories(Box.Dir.Path / "wp");
  SkrivScript(wordpad, "exit 0");
  SkrivScript(word, "exit 0");
  struct TCase {
    const char* Navn;
    std::string Setting, Wordpad, Word;
    bool UseWordpad, UseWord;
    std::string WordpadPath;
  };
  const TCase cases[] = {
      {"nothing installed", "Wordpad", "", "", false, false, ""},
      {"WordPad chosen", "Wordpad", wordpad, word, true, false, wordpad},
      {"Word chosen", "Microsoft Word", wordpad, word, false, true, wordpad},
      {"the setting counts exactly", "wordpad", wordpad, word, false, false, wordpad},
      {"a program that is not there is none", "Wordpad", Box.Dir.File("mangler"), "", false, false, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    VaelgTekstbehandler(c.Setting);
    RemoveDesktopOffice(TOfficeKind::RtfTekst);
    RemoveDesktopOffice(TOfficeKind::Tekstbehandling);
    if (!c.Wordpad.empty()) SaetProgram("WORDPAD.EXE", c.Wordpad);
    if (!c.Word.empty()) SaetProgram("WINWORD.EXE", c.Word);
    EXPECT_EQ(UseWordpad(S), c.UseWordpad);
    EXPECT_EQ(UseWord(S), c.UseWord);
    std::string path = "x";
    EXPECT_EQ(FindWordpad(path), !c.WordpadPath.empty());
    EXPECT_EQ(path, c.WordpadPath);
  }
  // No registry names the programs: an App Paths entry alone finds nothing.
  RemoveDesktopOffice(TOfficeKind::RtfTekst);
  TRegValue v;
  v.Data = wordpad;
  RegStoreWriteValue(TRegHive::LocalMachine, "SOFTWARE\\Microsoft\\windows\\currentVersion\\App Paths\\WORDPAD.EXE", "", v);
  std::string path;
  EXPECT_FALSE(FindWordpad(path));
}

TEST_F(PRTekst, AStandInWordpadEditsAWorkPlanWhoseTextComesBack) {
  VaelgTekstbehandler("Wordpad");
  SaetProgram("WORDPAD.EXE", Standin);
  std::vector<std::string> vinduer;
  S.TekstVinduer.Minimise = [&] { vinduer.push_back("min"); };
  S.TekstVinduer.Restore = [&] { vinduer.push_back("gendan"); };
  TRKundeObj& k = S.Kunde();
  k.Arbejdsplaner->AddObject("Årsplan", new TObjString("{\\rtf1 Plan}\n"));

  const std::string valgt = ChooseWorkPlan(S);
  ASSERT_EQ(valgt, "Årsplan");
  auto* plan = dynamic_cast<TObjString*>(k.Arbejdsplaner->GetObject(0));
  std::string tekst = plan->GetBytes();
  ASSERT_EQ(EditTextInWordProcessor(S, valgt, tekst), TTekstRedigering::Redigeret);
  plan->SetBytes(tekst);

  EXPECT_EQ(plan->GetBytes(), "{\\rtf1 Plan}\ntilføjet\n");
  EXPECT_EQ(vinduer, (std::vector<std::string>{"min", "gendan"}));
  const std::vector<std::string> kald = Kald();
  ASSERT_EQ(kald.size(), 1u);
  EXPECT_EQ(fs::path(kald[0]).filename(), "Årsplan.rtf");
  EXPECT_FALSE(fs::exists(kald[0]));  // the temporary file is gone
  EXPECT_EQ(k.GetValgtArbejdsplan(), "Årsplan");
}

TEST_F(PRTekst, EditingStaysInTheTemporaryFolderAndKeepsTheTextWhenTheFileIsGone) {
  VaelgTekstbehandler("Wordpad");
  const std::string sletter = Box.Dir.File("sletter.sh");
  SkrivScript(sletter, "printf '%s\\n' \"$1\" >> '" + Log() + "'\nrm \"$1\"");
  SaetProgram("WORDPAD.EXE", sletter);
  std::string tekst = "{\\rtf1 gammel}";
  EXPECT_EQ(EditTextInWordProcessor(S, "../../ude", tekst), TTekstRedigering::IkkeLaest);
  EXPECT_EQ(tekst, "{\\rtf1 gammel}");
  const std::vector<std::string> kald = Kald();
  ASSERT_EQ(kald.size(), 1u);
  EXPECT_EQ(fs::path(kald[0]).filename(), "ude.rtf");
  EXPECT_EQ(fs::path(kald[0]).parent_path(), fs::path(GetTempDir()).parent_path());
}

TEST_F(PRTekst, OpenInWordProcessorDoesNothingForAMissingFileOrNoWordProcessor) {
  const std::string fil = Box.Dir.File("tekst.rtf");
  CreateRTFFile(fil, "");
  int word = 0;
  S.TekstVinduer.EditInWord = [&](const std::string& f) { word += f == fil; };

  VaelgTekstbehandler("Wordpad");
  SaetProgram("WORDPAD.EXE", Standin);
  OpenInWordProcessor(S, Box.Dir.File("mangler.rtf"));
  EXPECT_TRUE(Kald().empty());

  VaelgTekstbehandler("Microsoft Word");
  OpenInWordProcessor(S, fil);  // Word chosen but not installed
  EXPECT_EQ(word, 0);
  SaetProgram("WINWORD.EXE", Standin);
  OpenInWordProcessor(S, fil);
  EXPECT_EQ(word, 1);
  EXPECT_TRUE(Kald().empty());
}

// A text is edited in a window the module waits for: a LibreOffice that cannot show one is not
// waited for, the user is told why, and the text stays as it was.
TEST_F(PRTekst, AWordProcessorWithoutWindowsIsToldAndNotWaitedFor) {
  const fs::path folder = Box.Dir.Path / "lo" / "program";
  fs::create_directories(folder);
  std::ofstream(folder / "soffice.bin") << "x";
  const std::string soffice = (folder / "soffice").string();
  SkrivScript(soffice, "printf '%s\\n' \"$1\" >> '" + Log() + "'\nprintf 'tilføjet\\n' >> \"$1\"");
  VaelgTekstbehandler("Wordpad");
  SaetProgram("WORDPAD.EXE", soffice);

  std::string tekst = "{\\rtf1 Plan}";
  EXPECT_EQ(EditTextInWordProcessor(S, "Årsplan", tekst), TTekstRedigering::Redigeret);
  EXPECT_EQ(tekst, "{\\rtf1 Plan}");
  EXPECT_TRUE(Kald().empty());
  ASSERT_EQ(Svar->Messages.size(), 1u);
  EXPECT_NE(Svar->Messages[0].find("installeret uden vinduer"), std::string::npos) << Svar->Messages[0];
  EXPECT_NE(Svar->Messages[0].find("Årsplan.rtf\" kan ikke redigeres her"), std::string::npos) << Svar->Messages[0];

  // With its window parts it is started and waited for.
  std::ofstream(folder / "libvclplug_genlo.so") << "x";
  EXPECT_EQ(EditTextInWordProcessor(S, "Årsplan", tekst), TTekstRedigering::Redigeret);
  EXPECT_EQ(tekst, "{\\rtf1 Plan}tilføjet\n");
  EXPECT_EQ(Kald().size(), 1u);
}

// The old store in the year's data folder, texts by their item names.
class PRStandardtekster : public PRTekst {
protected:
  PRStandardtekster() {
    fs::create_directories(Box.Dir.Path / "data" / "2009");
    S.GlobalRec->DataAarSti = Box.Dir.File("data/2009");
  }
  std::string Store() const { return Box.Dir.File("data/2009/Tekster.stm"); }
  void SkrivStore(const std::vector<std::pair<std::string, std::string>>& tekster) {
    TTeksterObj t;
    for (const auto& [navn, tekst] : tekster) {
      auto* o = new TObjString();
      o->SetBytes(tekst);
      t.Tekster->AddObject(navn, o);
    }
    ASSERT_TRUE(SaveTeksterToFile(Store(), t));
  }
  std::string Tekst(const std::string& navn) const {
    std::string t;
    ReadRTFFile(GetUserTextsFolder() + "/" + navn, t);
    return t;
  }
  const std::string cSpoergsmaal =
      "Programmet kunne ikke konvertere alle standardtekster. Ønskes gamle standardtekster alligevel slettet?";
};

TEST_F(PRStandardtekster, EveryTextBecomesAnRtfFileAndTheStoreGoes) {
  SkrivStore({{"Standardtekst - Brev", "{\\rtf1 Kære \xe6}"}, {"Standardtekst - ../../Ude", "{\\rtf1 u}"},
              {"Andet", ""}});
  std::vector<std::string> notits;
  S.TekstVinduer.Notice = [&](const std::string& t) { notits.push_back(t); };
  ConvertStandardTexts(S, 0);
  EXPECT_EQ(notits, (std::vector<std::string>{"Programmet konverterer standardtekster. Vent venligst...", ""}));
  EXPECT_EQ(Tekst("Brev.rtf"), "{\\rtf1 Kære \xe6}");
  EXPECT_EQ(Tekst("Ude.rtf"), "{\\rtf1 u}");  // the name stays inside the folder
  EXPECT_EQ(Tekst(".rtf"), "{\\rtf1}");       // no prefix: an empty name
  EXPECT_FALSE(fs::exists(Box.Dir.File("program/Ude.rtf")));
  EXPECT_FALSE(fs::exists(Store()));
  EXPECT_TRUE(Svar->Messages.empty());
  EXPECT_TRUE(Svar->Questions.empty());
  // Into the user's settings: the program folder is only read.
  EXPECT_FALSE(fs::exists(Box.Dir.File("program/printdef")));
}

TEST_F(PRStandardtekster, AnExistingTargetIsReportedAndTheStoreGoesOnlyOnYes) {
  for (const TModalResult svar : {TModalResult::mrNo, TModalResult::mrYes}) {
    SCOPED_TRACE(svar == TModalResult::mrYes ? "Yes" : "No");
    fs::create_directories(GetUserTextsFolder());
    CreateRTFFile(GetUserTextsFolder() + "/brev.rtf", "{\\rtf1 min}");
    SkrivStore({{"Standardtekst - Brev", "{\\rtf1 ny}"}, {"Standardtekst - Notat", "{\\rtf1 n}"}});
    Svar->Messages.clear();
    Svar->Questions.clear();
    Svar->Answers = {svar};
    ConvertStandardTexts(S, 0);
    EXPECT_EQ(Tekst("brev.rtf"), "{\\rtf1 min}");  // never overwritten
    EXPECT_EQ(Tekst("Notat.rtf"), "{\\rtf1 n}");
    EXPECT_EQ(Svar->Messages, (std::vector<std::string>{"Standardteksten Brev er tidligere blevet konverteret."}));
    EXPECT_EQ(Svar->Questions, (std::vector<std::string>{cSpoergsmaal}));
    EXPECT_EQ(fs::exists(Store()), svar == TModalResult::mrNo);
    fs::remove(GetUserTextsFolder() + "/Notat.rtf");
  }
}

// The old texts are never deleted before the converted ones are saved: a store that cannot be
// read, or a text that cannot be written, keeps the store, told without a question.
TEST_F(PRStandardtekster, AStoreThatCannotBeConvertedIsKeptAndTold) {
  const std::string advarsel = "Programmet kunne ikke konvertere alle standardtekster. De gamle standardtekster i " +
                               Store() + " er ikke slettet.";
  std::ofstream(Store()) << "ikke en tekstfil";
  ConvertStandardTexts(S, 0);
  EXPECT_TRUE(Svar->Questions.empty());
  EXPECT_EQ(Svar->Messages, std::vector<std::string>{advarsel});
  EXPECT_TRUE(fs::exists(Store()));
  // A text whose file cannot be written: the user's texts folder is a file.
  SkrivStore({{"Standardtekst - Brev", "{\\rtf1 ny}"}});
  fs::create_directories(GetUserSettingsFolder());
  std::ofstream(GetUserTextsFolder()) << "ikke en mappe";
  Svar->Messages.clear();
  ConvertStandardTexts(S, 0);
  EXPECT_TRUE(Svar->Questions.empty());
  EXPECT_EQ(Svar->Messages, std::vector<std::string>{advarsel});
  EXPECT_TRUE(fs::exists(Store()));
  fs::remove(GetUserTextsFolder());
  fs::remove(Store());
  ConvertStandardTexts(S, 0);  // no store: nothing asked
  EXPECT_TRUE(Svar->Questions.empty());
}

// An old store in a folder the user may only read: converted once, then found converted at every
// start, nothing said or asked; one with a text left as it was is told, never asked about.
TEST_F(PRStandardtekster, AReadOnlyStoreIsConvertedOnceAndNotAskedAbout) {
  SkrivStore({{"Standardtekst - Brev", "{\\rtf1 ny}"}, {"Standardtekst - Notat", "{\\rtf1 n}"}});
  const std::string foer = ReadFileBytes(Store());
  fs::create_directories(GetUserSettingsFolder());
  fs::permissions(Box.Dir.Path / "data" / "2009", fs::perms::owner_write, fs::perm_options::remove);
  const auto start = [&] {
    TUnprivilegedFiles bruger(Box.Dir.Path);
    bruger.AllowWriteTree(GetUserSettingsFolder());
    ConvertStandardTexts(S, 0);
  };
  for (int gang = 1; gang <= 2; ++gang) {
    SCOPED_TRACE(gang);
    start();
    EXPECT_EQ(Tekst("Brev.rtf"), "{\\rtf1 ny}");
    EXPECT_TRUE(Svar->Messages.empty()) << ::testing::PrintToString(Svar->Messages);
    EXPECT_TRUE(Svar->Questions.empty());
    EXPECT_EQ(ReadFileBytes(Store()), foer);
  }
  CreateRTFFile(GetUserTextsFolder() + "/Brev.rtf", "{\\rtf1 min}");
  start();
  EXPECT_EQ(Svar->Messages, (std::vector<std::string>{"Standardteksten Brev er tidligere blevet konverteret."}));
  EXPECT_TRUE(Svar->Questions.empty());
  EXPECT_EQ(Tekst("Brev.rtf"), "{\\rtf1 min}");
  fs::permissions(Box.Dir.Path / "data" / "2009", fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(PRTekst, ChooseWorkPlan) {
  struct TCase {
    const char* Navn;
    std::vector<std::string> Planer;
    std::string SidstValgt;
    bool Ok;
    int Vaelger;  // the user's pick, -1 keeps the preselection
    int Forvalgt; // -1: no dialog expected
    std::string Resultat;
  };
  const TCase cases[] = {
      {"none", {}, "A", true, -1, -1, ""},
      {"one, without asking", {"Plan"}, "", true, -1, -1, "Plan"},
      {"several, last chosen preselected", {"A", "B", "C"}, "B", true, -1, 1, "B"},
      {"a last choice that is gone preselects the first", {"A", "B"}, "X", true, 1, 0, "B"},
      {"Cancel gives none", {"A", "B"}, "A", false, -1, 0, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    S.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
    TRKundeObj& k = S.Kunde();
    for (const std::string& p : c.Planer) k.Arbejdsplaner->AddObject(p, new TObjString("x"));
    k.SetValgtArbejdsplan(c.SidstValgt);
    int forvalgt = -1;
    std::vector<std::string> vist;
    S.TekstVinduer.ChooseWorkPlan = [&](const std::vector<std::string>& navne, int& index) {
      vist = navne;
      forvalgt = index;
      if (c.Vaelger >= 0) index = c.Vaelger;
      return c.Ok;
    };
    Svar->Messages.clear();
    EXPECT_EQ(ChooseWorkPlan(S), c.Resultat);
    EXPECT_EQ(forvalgt, c.Forvalgt);
    if (c.Forvalgt >= 0) {
      EXPECT_EQ(vist, c.Planer);
    }
    EXPECT_EQ(k.GetValgtArbejdsplan(), c.Resultat);
    EXPECT_EQ(Svar->Messages.size(), c.Planer.empty() ? 1u : 0u);
    if (c.Planer.empty()) {
      EXPECT_EQ(Svar->Messages[0], "Der er ingen arbejdsplan på kunden");
    }
  }
}

TEST(PRTekstfil, TextFileNameKeepsOneComponent) {
  struct TCase {
    const char* Navn;
    std::string Name, Expected;
  };
  const TCase cases[] = {
      {"plain", "Brev", "/m/Brev.rtf"},
      {"parent folders", "../../etc/passwd", "/m/passwd.rtf"},
      {"Windows folders", "C:\\x\\Brev", "/m/Brev.rtf"},
      {"dots alone stay a name", "..", "/m/...rtf"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    EXPECT_EQ(TextFileName("/m", c.Name), c.Expected);
  }
}

// ---- The customer's documents and the statement codes ----

class PRDokument : public PRTekst {
protected:
  PRDokument() {
    VaelgTekstbehandler("Wordpad");
    SaetProgram("WORDPAD.EXE", Standin);
    S.KundeFil = Box.Dir.File("data/10002.9D1");
    S.StamData.CivilSt = 1;
    S.StamData.Navn1.Set("Anne Ærø");
    S.StamData.Navn2.Set("Bo {Hansen}");
    S.StamData.Adresse[0][0].Set("Vej 1");
    S.StamData.PostNr[0] = 1234;
    S.StamData.ByNavn[0].Set("Andeby");
  }
  TObjStringList& Planer() { return *S.Kunde().Arbejdsplaner; }
  void Plan(const std::string& navn, const std::string& tekst) {
    auto* o = new TObjString();
    o->SetBytes(tekst);
    Planer().AddObject(navn, o);
  }
  std::string PlanTekst(int i) { return dynamic_cast<TObjString*>(Planer().GetObject(static_cast<int16_t>(i)))->GetBytes(); }
  // A business of the business module, as the opening mirrors it.
  void Virksomhed(uint16_t id, uint8_t person, const char* navn, const char* senr) {
    TVirkRecord v;
    std::memset(static_cast<void*>(&v), 0, sizeof v);
    v.VirkId = id;
    v.DriftPerson = person;
    v.VirkNavnZedi.Set(navn);
    v.VirksomhedAdresse[0].Set(navn);
    v.VirksomhedAdresse[1].Set("Værkstedsvej 2");
    v.CvrSeNr.Set(senr);
    v.RevisorAdresse[0].Set("Revisor Rap");
    S.VirkRecords.push_back(v);
  }
};

TEST_F(PRDokument, AWorkPlanIsShownAndStoredWithTheCustomersNames) {
  Plan("Årsplan", "{\\rtf1 Plan for %NAVN%, %POSTBY1%; %navn%}\n");
  ASSERT_TRUE(EditKundeDokument(S, TDokumentArt::Arbejdsplan, "Årsplan"));
  // The names as RTF: letters beyond ASCII as their codes, braces escaped.
  EXPECT_EQ(PlanTekst(0), "{\\rtf1 Plan for Anne \\'C6r\\'F8 og Bo \\{Hansen\\}, 1234 Andeby; %navn%}\ntilføjet\n");
  // A customer text keeps its codes.
  S.Kunde().KundeTekster->AddObject("Brev", new TObjString("%NAVN%"));
  ASSERT_TRUE(EditKundeDokument(S, TDokumentArt::Tekst, "Brev"));
  EXPECT_EQ(dynamic_cast<TObjString*>(S.Kunde().KundeTekster->GetObject(0))->GetBytes(), "%NAVN%tilføjet\n");
  EXPECT_TRUE(Svar->Messages.empty());
}

TEST_F(PRDokument, ASinglePlanOpensWithoutTheChoiceAndBecomesTheChosenOne) {
  Plan("Plan", "{\\rtf1 x}");
  S.Kunde().SetValgtArbejdsplan("Gammel");
  int spurgt = 0;
  S.TekstVinduer.ChooseWorkPlan = [&](const std::vector<std::string>&, int&) { return ++spurgt, true; };
  EditChosenWorkPlan(S);
  EXPECT_EQ(spurgt, 0);
  EXPECT_EQ(S.Kunde().GetValgtArbejdsplan(), "Plan");
  EXPECT_EQ(PlanTekst(0), "{\\rtf1 x}tilføjet\n");
  // Of several, the one chosen is edited; the choice is made without regard to letter case.
  Plan("Anden", "{\\rtf1 y}");
  S.Kunde().SetValgtArbejdsplan("ANDEN");
  S.TekstVinduer.ChooseWorkPlan = [&](const std::vector<std::string>& navne, int& index) {
    EXPECT_EQ(navne, (std::vector<std::string>{"Plan", "Anden"}));
    EXPECT_EQ(index, 1);
    return true;
  };
  EditChosenWorkPlan(S);
  EXPECT_EQ(PlanTekst(1), "{\\rtf1 y}tilføjet\n");
  EXPECT_EQ(S.Kunde().GetValgtArbejdsplan(), "Anden");
}

TEST_F(PRDokument, AnEditedFileThatCannotBeReadBackLeavesTheStoredTextAndSaysSo) {
  const std::string sletter = Box.Dir.File("sletter.sh");
  SkrivScript(sletter, "rm \"$1\"");
  SaetProgram("WORDPAD.EXE", sletter);
  Plan("Plan", "{\\rtf1 %NAVN%}");
  EXPECT_FALSE(EditKundeDokument(S, TDokumentArt::Arbejdsplan, "Plan"));
  EXPECT_EQ(PlanTekst(0), "{\\rtf1 %NAVN%}");
  EXPECT_EQ(Svar->Messages,
            (std::vector<std::string>{"Plan kunne ikke læses efter redigeringen. Kundens arbejdsplan er ikke ændret"}));
  // Nor does a new document come from it.
  EXPECT_FALSE(CreateKundeDokument(S, TDokumentArt::Tekst, "Ny"));
  EXPECT_EQ(S.Kunde().KundeTekster->GetCount(), 0);
  ASSERT_EQ(Svar->Messages.size(), 2u);
  EXPECT_EQ(Svar->Messages[1], "Ny kunne ikke læses efter redigeringen. Kundens tekst er ikke ændret");
}

TEST_F(PRDokument, ANewCustomerDocumentIsWhatTheWordProcessorLeftAndANameIsTakenOnce) {
  ASSERT_TRUE(CreateKundeDokument(S, TDokumentArt::Arbejdsplan, "Ny"));
  EXPECT_EQ(PlanTekst(0), "{\\rtf1}tilføjet\n");
  EXPECT_FALSE(CreateKundeDokument(S, TDokumentArt::Arbejdsplan, "Ny"));
  EXPECT_EQ(Planer().GetCount(), 1);
  EXPECT_EQ(Kald().size(), 1u);
}

TEST_F(PRDokument, TheCodeSourceTakesTheMasterDataTheFirmAndTheBusinesses) {
  S.FirmaOpl->FirmaAdr1.Set("Torvet 1");
  S.FirmaOpl->FirmaAdr2.Set("9999 Byen");
  S.StamData.RevisorNavn[1].Set("Revisor Bog");
  ASSERT_TRUE(InitVirkData(S));
  Virksomhed(7, 2, "Bos Blomster", "55667788");
  Virksomhed(3, 1, "Annes Tømreri", "11223344");
  Virksomhed(4, 1, "Annes Andet", "99999999");
  OpdaterVirkTalFraVirk(S);
  const TOpgKodeKilde k = PROpgKodeKilde(S);
  EXPECT_FALSE(k.Enlig);
  EXPECT_EQ(k.KundeNummer, "10002");
  EXPECT_EQ(k.FirmaAdresse, "Torvet 1");
  EXPECT_EQ(k.FirmaPostBy, "9999 Byen");
  EXPECT_EQ(k.RevisorNavn[1], "Revisor Bog");
  std::string tekst =
      "%VIRKNAVNP1%|%SENRP1%|%VIRKNAVNP2%|%VIRKNAVN1%|%EJERNAVN1%|%FAELLENAVN1%|%EJERPOSTBYP1%|%REVINAVNP2%|"
      "%VIRKADR1%|%KUNDENUMMER%|%REVISOR2NAVN%";
  ReplaceStatementCodes(S, tekst);
  EXPECT_EQ(tekst,
            "Annes T\\'F8mreri|11223344|Bos Blomster|Bos Blomster|Bo \\{Hansen\\}|Anne \\'C6r\\'F8|1234 Andeby|"
            "Revisor Rap|V\\'E6rkstedsvej 2|10002|Revisor Bog");
  // Without business data the business codes are empty.
  TPRKundeSession tom;
  for (const TVirkTekster& v : GetBusinessTexts(tom)) EXPECT_EQ(v.VirkNavn + v.SeNr + v.EjerNavn, "");
}

// ---- The standard documents ----

TEST_F(PRTekst, TheStandardListHoldsTheRtfFilesSortedWithoutRegardToCase) {
  const fs::path tekster = Box.Dir.Path / "program" / "PrintDef" / "Tekster";
  fs::create_directories(tekster / "mappe.rtf");
  for (const char* f : {"B.rtf", "a.rtf", "c.txt", "Ø.RTF", "d.rtf.bak"}) CreateRTFFile((tekster / f).string(), "");
  std::vector<std::string> navne;
  for (const auto& t : ListStandard(TDokumentArt::Tekst)) {
    navne.push_back(t->Name);
    EXPECT_EQ(dynamic_cast<TArbPlan*>(t.get()), nullptr);
  }
  EXPECT_EQ(navne, (std::vector<std::string>{"a", "B", "Ø"}));
  EXPECT_TRUE(ListStandard(TDokumentArt::Arbejdsplan).empty());  // no folder
  fs::create_directories(Box.Dir.Path / "program" / "arbplan");
  CreateRTFFile(Box.Dir.File("program/arbplan/Plan.rtf"), "");
  const auto planer = ListStandard(TDokumentArt::Arbejdsplan);
  ASSERT_EQ(planer.size(), 1u);
  EXPECT_NE(dynamic_cast<TArbPlan*>(planer[0].get()), nullptr);
  EXPECT_EQ(planer[0]->FileName, Box.Dir.File("program/arbplan/Plan.rtf"));
}

TEST_F(PRTekst, AStandardFileIsFoundMadeReadOnlyAndWritableAgain) {
  try {
    TTekst t(Box.Dir.File("mangler.rtf"));
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), "Filen blev ikke fundet: " + Box.Dir.File("mangler.rtf"));
  }
  const std::string fil = Box.Dir.File("Forside.rtf");
  CreateRTFFile(fil, "");
  fs::permissions(fil, fs::perms::group_write, fs::perm_options::add);
  const TTekst t(fil);
  EXPECT_EQ(t.Name, "Forside");
  EXPECT_FALSE(t.IsReadOnly());
  t.SetReadOnly(true);
  EXPECT_TRUE(t.IsReadOnly());
  EXPECT_EQ(fs::status(fil).permissions() & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write),
            fs::perms::none);
  t.SetReadOnly(false);
  EXPECT_FALSE(t.IsReadOnly());
  EXPECT_EQ(fs::status(fil).permissions() & fs::perms::owner_read, fs::perms::owner_read);
  // A file gone since it was listed is neither.
  fs::remove(fil);
  EXPECT_FALSE(t.IsReadOnly());
  t.SetReadOnly(true);
  EXPECT_FALSE(fs::exists(fil));
}

TEST(PRDokumentNavn, ANameMustStayAFileNameOfTheFolder) {
  for (const char* ok : {"Brev", "Årsplan 2009", "a.b"}) EXPECT_TRUE(GyldigtDokumentNavn(ok)) << ok;
  for (const char* nej : {"", ".", "..", "a/b", "..\\x", "/"}) EXPECT_FALSE(GyldigtDokumentNavn(nej)) << nej;
}

}  // namespace prtekstbehandlingtest
