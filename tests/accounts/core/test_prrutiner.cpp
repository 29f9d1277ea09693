// The accounts module's shared routines: the records of the run, the hidden columns and keys of
// the entry tables, last year's file and the two same-source checks of the carry-overs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "accounts/core/prglobals.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/settings/prkolonner.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/summaries/virkdata.h"
#include "accounts/core/takeover/sidsteaarsfil.h"
#include "base/prompt.h"
#include "common/tempenv.h"
#include "data/prvdlbnr.h"

namespace prrutinertest {

namespace fs = std::filesystem;

TEST(PRGlobals, InitOnceThenDoneFreesAndClearsTheBusinessMark) {
  TPRKundeSession s;
  InitGlobals(s);
  ASSERT_TRUE(s.GlobalRec && s.FirmaOpl && s.BerParam && s.CurrentStamdata);
  s.GlobalRec->DataSti = "/data";
  TPrvdStamdataObj* stamdata = s.CurrentStamdata.get();
  InitGlobals(s);  // a second call keeps what the first made
  EXPECT_EQ(s.GlobalRec->DataSti, "/data");
  EXPECT_EQ(s.CurrentStamdata.get(), stamdata);

  InitVirkData(s);
  DoneGlobals(s);
  EXPECT_FALSE(s.GlobalRec || s.FirmaOpl || s.BerParam || s.CurrentStamdata);
  EXPECT_FALSE(s.VirkDataLoaded);
  DoneGlobals(s);  // harmless when not initialised

  InitGlobals(s);
  EXPECT_EQ(s.GlobalRec->DataSti, "");
}

TEST(PRGlobals, KeepsAMasterDataObjectAlreadyHeld) {
  TPRKundeSession s;
  s.CurrentStamdata = std::make_unique<TPrvdStamdataObj>();
  TPrvdStamdataObj* held = s.CurrentStamdata.get();
  InitGlobals(s);
  EXPECT_EQ(s.CurrentStamdata.get(), held);
}

// The settings in a sandboxed store, the four column settings set per case.
class PRKolonner : public ::testing::Test {
protected:
  PRKolonner() : Program(Box.Dir.File("program/kvPr09")) {
    fs::create_directories(Box.Dir.Path / "program" / "Indstillinger");
    CreatePRSettings(S);
  }
  void Set(const char* navn, bool v) { SettingAs<TBooleanSetting>(*S.Settings.FindSetting(navn)).SetValue(v); }

  TSettingsSandbox Box;
  TProgramFileOverride Program;
  TPRKundeSession S;
};

std::vector<int> Columns(const TColumnSet& set) {
  std::vector<int> cols;
  for (std::size_t i = 0; i < set.size(); ++i)
    if (set.test(i)) cols.push_back(static_cast<int>(i));
  return cols;
}

TEST_F(PRKolonner, ApplyColumnSettings) {
  struct TCase {
    const char* Navn;
    bool LastYear, Id, Bilag, Note;
    std::vector<uint8_t> L, D;
    std::vector<int> Initial, Expected;
  };
  const TCase cases[] = {
      {"all shown keeps the initial set", true, true, true, true, {5}, {6, 7, 8, 9}, {1}, {1}},
      {"all hidden", false, false, false, false, {5}, {6, 7, 8, 9}, {1}, {1, 5, 6, 7, 8, 9}},
      {"notes only, placeholders skipped", true, true, true, false, {}, {255, 255, 9}, {}, {9}},
      {"no last-year setting, 255 skipped", false, true, true, true, {255, 2, 255}, {}, {}, {2}},
      {"one element is the note column only", true, true, false, true, {}, {4}, {}, {}},
      {"voucher column is the one before the note", true, true, false, true, {}, {3, 4, 5}, {}, {4}},
      {"ID columns are all before the voucher", true, false, true, true, {}, {8, 9, 10, 11}, {}, {8, 9}},
      {"two elements have no ID column", true, false, true, true, {}, {4, 5}, {}, {}},
      {"empty lists add nothing", false, false, false, false, {}, {}, {0}, {0}},
      {"columns up to 127", false, true, true, true, {127}, {}, {}, {127}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    Set("VisLastYearColumns", c.LastYear);
    Set("VisIDColumns", c.Id);
    Set("VisBilagColumns", c.Bilag);
    Set("VisNoteColumns", c.Note);
    TColumnSet initial;
    for (int col : c.Initial) initial.set(col);
    EXPECT_EQ(Columns(ApplyColumnSettings(S, c.L, c.D, initial)), c.Expected);
    EXPECT_EQ(HideIDColumns(S), !c.Id);
    EXPECT_EQ(HideBilagColumns(S), !c.Bilag);
    EXPECT_EQ(HideNoteColumns(S), !c.Note);
  }
}

TEST(PRKolonnerUdenIndstillinger, ShowEveryColumnBeforeTheSettingsExist) {
  TPRKundeSession s;
  EXPECT_TRUE(ApplyColumnSettings(s, {1}, {2, 3, 4}).none());
}

TEST(PRTaster, PickListAndToggleKeys) {
  struct TCase {
    const char* Navn;
    uint16_t Key;
    TShiftState Shift;
    bool PickList, Toggle;
  };
  const TCase cases[] = {
      {"Space", 32, 0, true, false},
      {"Shift+Space", 32, ssShift, false, false},
      {"Alt+Down", 40, ssAlt, true, false},
      {"Ctrl+Alt+Down", 40, ssAlt | ssCtrl, false, false},
      {"Down", 40, 0, false, false},
      {"F8", 0x77, 0, false, true},
      {"F12", 0x7B, 0, false, true},
      {"Shift+F8", 0x77, ssShift, false, false},
      {"Ctrl+F12", 0x7B, ssCtrl, false, false},
      {"F9", 0x78, 0, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    EXPECT_EQ(IsPickListKey(c.Key, c.Shift), c.PickList);
    EXPECT_EQ(IsToggleKey(c.Key, c.Shift), c.Toggle);
  }
}

TEST(PRSidsteAarsFil, FromTheCustomerListsYearFolders) {
  TTempDir dir;
  fs::create_directories(dir.Path / "KUNDER" / "2008");
  std::ofstream(dir.File("KUNDER/2008/navn.8d3")).put('x');
  const std::string root = dir.Path.string();
  struct TCase {
    const char* Navn;
    std::string ThisYear, Expected;
  };
  const TCase cases[] = {
      {"sibling folder 2008", root + "/KUNDER/2009/NAVN.9D1", root + "/KUNDER/2008/NAVN.8D1"},
      {"serial 12 kept whole", root + "/KUNDER/2009/NAVN.9D12", root + "/KUNDER/2008/NAVN.8D12"},
      {"an existing file in other letter case", root + "/KUNDER/2009/NAVN.9D3", root + "/KUNDER/2008/navn.8d3"},
      {"a root folder stays the root", "/NAVN.9D1", "/2008/NAVN.8D1"},
      {"a folder below the root", "/2009/NAVN.9D2", "/2008/NAVN.8D2"},
      {"an extension of another kind gives its last character", root + "/2009/NAVN.TMP", root + "/2008/NAVN.8DP"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    EXPECT_EQ(GetLastYearFileName(c.ThisYear, true), c.Expected);
  }
}

TEST(PRSidsteAarsFil, WithoutTheListTheCarryOverBlockNamesIt) {
  TTempDir dir;
  const std::string fil = dir.File("NAVN.9D1");
  EXPECT_EQ(GetLastYearFileName(fil, false), "");  // no file
  TPrvdLbnrKommentarObj kommentar;
  ASSERT_TRUE(SaveLbnrKommentarToFile(fil, kommentar));
  EXPECT_EQ(GetLastYearFileName(fil, false), "");  // no block
  TPrvdOverfoerselObj over;
  over.SidsteAar->SetValue("/gammel/ANDEN.8D4");
  ASSERT_TRUE(SaveOverfoerselToFile(fil, over));
  EXPECT_EQ(GetLastYearFileName(fil, false), "/gammel/ANDEN.8D4");
}

TEST(PRSidsteAarsFil, TheCustomerListSettingChoosesTheRule) {
  TSettingsSandbox box;
  TProgramFileOverride program(box.Dir.File("program/kvPr09"));
  fs::create_directories(box.Dir.Path / "program" / "Indstillinger");
  fs::create_directories(box.Dir.Path / "2009");
  const std::string fil = box.Dir.File("2009/NAVN.9D1");
  TPrvdOverfoerselObj over;
  over.SidsteAar->SetValue("/gammel/ANDEN.8D4");
  ASSERT_TRUE(SaveOverfoerselToFile(fil, over));
  EXPECT_EQ(GetLastYearFileName(fil), box.Dir.File("2008/NAVN.8D1"));  // the list by default
  std::ofstream(box.Dir.File("program/Indstillinger/KV.INI"))
      << "[Kundeliste]\r\nVaelgBrugKundeliste=0\r\nBrugKundeliste=0\r\n";
  EXPECT_EQ(GetLastYearFileName(fil), "/gammel/ANDEN.8D4");
}

// The carry-over block's names as each case has them, and the prompt's record of what it showed.
struct TKilder {
  std::string SidsteAar, SidsteVirk, SidstePR, SidsteVP;
};

class PROverfoerselsKilder : public ::testing::Test {
protected:
  void Skriv(const TKilder& k) {
    TPrvdOverfoerselObj over;
    over.SidsteAar->SetValue(k.SidsteAar);
    over.SidsteVirk->SetValue(k.SidsteVirk);
    over.SidstePR->SetValue(k.SidstePR);
    over.SidsteVP->SetValue(k.SidsteVP);
    fs::remove(Fil);
    ASSERT_TRUE(SaveOverfoerselToFile(Fil, over));
  }
  TTempDir Dir;
  std::string Fil = Dir.File("NAVN.9D1");
  std::shared_ptr<TScriptedPrompt> Svar = std::make_shared<TScriptedPrompt>();
  TPromptOverride Scope{Svar};
};

TEST_F(PROverfoerselsKilder, CheckTransferSourcesWarnsOnlyWhenAnotherModuleUsedAnotherFile) {
  struct TCase {
    const char* Navn;
    TKilder Kilder;
    std::string Warning;
  };
  const std::string slut =
      "\r\nOverførsel fra sidste år skal ske fra samme fil i alle moduler for at få et korrekt personligt regnskab!";
  const TCase cases[] = {
      {"accounts alone", {"", "", "C:\\K\\A.8D1", ""}, ""},
      {"no accounts source", {"", "B.8D1", "", "C.8D1"}, ""},
      {"same file in other folder and case", {"", "/x/a.8d1", "C:\\K\\A.8D1", "A.8D1"}, ""},
      {"business from another file",
       {"", "/x/B.8D1", "/y/A.8D1", ""},
       "Overførsel fra sidste år i Virksomhedsmodulet er sket fra fil:/x/B.8D1\r\n"
       "Overførsel fra sidste år i Regnskabsmodulet er sket fra fil:/y/A.8D1\r\n" + slut},
      {"securities from another file",
       {"", "", "A.8D1", "V.8D1"},
       "Overførsel fra sidste år i Værdipapirmodulet er sket fra fil:V.8D1\r\n"
       "Overførsel fra sidste år i Regnskabsmodulet er sket fra fil:A.8D1\r\n" + slut},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    Svar->Messages.clear();
    Skriv(c.Kilder);
    CheckTransferSources(Fil);
    if (c.Warning.empty()) {
      EXPECT_TRUE(Svar->Messages.empty());
    } else {
      ASSERT_EQ(Svar->Messages.size(), 1u);
      EXPECT_EQ(Svar->Messages[0], c.Warning);
    }
  }
  Svar->Messages.clear();
  CheckTransferSources(Dir.File("mangler.9D1"));
  EXPECT_TRUE(Svar->Messages.empty());
}

TEST_F(PROverfoerselsKilder, ConfirmTransferSourceAsksWhenAnEarlierTransferCameFromAnotherFile) {
  struct TCase {
    const char* Navn;
    TKilder Kilder;
    std::string Question;  // empty: nothing asked
  };
  const TCase cases[] = {
      {"every module from this file", {"/k/A.8D1", "A.8D1", "/z/a.8d1", ""}, ""},
      {"only the accounts from another file",
       {"/k/A.8D1", "", "/k/G.8D1", ""},
       "Overførsel fra sidste år:\r\n\r\n"
       "I Regnskabsmodulet er tidligere blevet overført fra filen:\r\n/k/G.8D1\r\n\r\n"
       "Nu ønskes overført fra filen:\r\n/k/A.8D1\r\n\r\nEr dette i orden ?"},
      {"business and accounts from other files",
       {"/k/A.8D1", "/k/B.8D1", "/k/G.8D1", "/k/A.8D1"},
       "Overførsel fra sidste år:\r\n\r\n"
       "I Virksomhedsmodulet er tidligere blevet overført fra filen:\r\n/k/B.8D1\r\n\r\n"
       "I Regnskabsmodulet er tidligere blevet overført fra filen:\r\n/k/G.8D1\r\n\r\n"
       "I Regnskabsmodulet ønskes nu overført fra filen:\r\n/k/A.8D1\r\n\r\n"
       "Dette kan medføre differencer, fortsæt ?"},
      {"securities from another file",
       {"/k/A.8D1", "", "", "/k/V.8D1"},
       "Overførsel fra sidste år:\r\n\r\n"
       "I Værdipapirmodulet er tidligere blevet overført fra filen:\r\n/k/V.8D1\r\n\r\n"
       "I Regnskabsmodulet ønskes nu overført fra filen:\r\n/k/A.8D1\r\n\r\n"
       "Dette kan medføre differencer, fortsæt ?"},
  };
  for (const TCase& c : cases) {
    for (const TModalResult answer : {TModalResult::mrYes, TModalResult::mrNo}) {
      SCOPED_TRACE(std::string(c.Navn) + (answer == TModalResult::mrYes ? " / Yes" : " / No"));
      Svar->Questions.clear();
      Svar->Answers = {answer};
      Skriv(c.Kilder);
      const bool ok = ConfirmTransferSource(Fil);
      if (c.Question.empty()) {
        EXPECT_TRUE(Svar->Questions.empty());
        EXPECT_TRUE(ok);
      } else {
        ASSERT_EQ(Svar->Questions.size(), 1u);
        EXPECT_EQ(Svar->Questions[0], c.Question);
        EXPECT_EQ(ok, answer == TModalResult::mrYes);
      }
    }
  }
  EXPECT_TRUE(ConfirmTransferSource(Dir.File("mangler.9D1")));
}

}  // namespace prrutinertest
