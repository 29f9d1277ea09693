// Carrying amounts over from last year's file: the files chosen, the arguments passed to the
// library, the block that remembers the source and what the user is told.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/prompt.h"
#include "data/overfoersel.h"
#include "data/prvdlbnr.h"
#include "datatestutil.h"

namespace {

std::string StubFolder(const char* build) { return std::string(KV_KONVSTUB_DIR) + "/" + build; }

// Every library call made, as text, and the answer the next calls give.
struct TCalls {
  std::vector<std::string> Log;
  bool Answer = true;
  bool SourceMustExist = false;
  bool Throw = false;
};
TCalls Calls;

std::string Join(std::initializer_list<std::string> parts) {
  std::string s;
  for (const auto& p : parts) s += (s.empty() ? "" : "|") + p;
  return s;
}
bool Answer(const char* fra) {
  if (Calls.Throw) throw std::runtime_error("fejl");
  return Calls.Answer && (!Calls.SourceMustExist || std::filesystem::exists(fra));
}
uint8_t RecABL(const char* i, const char* til, const char* fra) {
  Calls.Log.push_back(Join({"ABL", i, til, fra}));
  return Answer(fra);
}
uint8_t RecUnderskud(const char* i, const char* til, const char* fra) {
  Calls.Log.push_back(Join({"Underskud", i, til, fra}));
  return Answer(fra);
}
uint8_t RecSingle(const char* i, const char* til, const char* fra, uint8_t a, int32_t b, uint8_t c,
                  uint8_t d, void* ubrugt) {
  EXPECT_NE(ubrugt, nullptr);
  Calls.Log.push_back(Join({"Single", i, til, fra, std::to_string(a), std::to_string(b),
                            std::to_string(c), std::to_string(d)}));
  return Answer(fra);
}
uint8_t RecEksister(const char* i, const char* fra, void*) {
  Calls.Log.push_back(Join({"Eksister", i, fra}));
  return Answer(fra);
}
uint8_t RecEjendom(const char* i, const char* til, const char* fra, int32_t a, uint8_t b, uint8_t c,
                   void* ubrugt) {
  EXPECT_NE(ubrugt, nullptr);
  Calls.Log.push_back(Join({"Ejendom", i, til, fra, std::to_string(a), std::to_string(b),
                            std::to_string(c)}));
  return Answer(fra);
}

struct TFakeShell : IOverfoerselShell {
  std::string OperatorInitialer() override { return "ABC"; }
  bool UseKundeliste() override { return Liste; }
  bool IsDataChanged() override { return Changed; }
  void SetDataChanged() override { ++SetChanged; }
  std::string DataSti() override { return Root; }
  std::string DataAarSti() override { return Root + "/2009"; }
  std::string KundeFileName() override { return Name; }
  void ReloadKunde() override { ++Reloads; }
  int VaelgLoebenr(const std::vector<int>& serials, int, const std::string&) override {
    Offered = serials;
    return Choice;
  }
  std::string VaelgSidsteAarsFil(const std::string& start) override {
    DialogStart.push_back(start);
    return Chosen;
  }
  std::string Root, Name = "1234.9D1", Chosen;
  bool Liste = true, Changed = false;
  int SetChanged = 0, Reloads = 0, Choice = 0;
  std::vector<int> Offered;
  std::vector<std::string> DialogStart;
};

struct Overfoersel : ::testing::Test {
  Overfoersel() {
    Calls = {};
    Shell.Root = Dir.Path;
    std::filesystem::create_directories(Dir.File("2009"));
    Dll.LoadKonvDLL();
    Dll.OverfoerABL45ASaldo = RecABL;
    Dll.OverfoerUnderskud = RecUnderskud;
    Dll.OverfoerSingleData = RecSingle;
    Dll.EksisterEjendom = RecEksister;
    Dll.OverfoerEjendom = RecEjendom;
  }
  std::string Current() { return Dir.File("2009/1234.9D1"); }
  std::string LastYear(const char* serial) { return Dir.File("2008/1234.8D") + std::string(serial); }
  void MakeFile(const std::string& f) {
    std::filesystem::create_directories(std::filesystem::path(f).parent_path());
    WriteFileBytes(f, "x");
  }
  std::shared_ptr<TScriptedPrompt> Script = std::make_shared<TScriptedPrompt>();
  TPromptOverride Override{Script};
  TTempDir Dir;
  TFakeShell Shell;
  TKonvDLL Dll{StubFolder("ok")};
};

}  // namespace

TEST(FindLastYearFileTest, BesideThenSiblingYearFolder) {
  TTempDir dir;
  std::filesystem::create_directories(dir.File("2009"));
  std::filesystem::create_directories(dir.File("2008"));
  const std::string file = dir.File("2009/55.9D1");
  EXPECT_EQ(FindLastYearFile(file), "");
  WriteFileBytes(dir.File("2008/55.8D1"), "x");
  EXPECT_EQ(FindLastYearFile(file), dir.File("2008/55.8D1"));
  WriteFileBytes(dir.File("2009/55.8D1"), "x");
  EXPECT_EQ(FindLastYearFile(file), dir.File("2009/55.8D1"));
  // Only the extension's 9 changes, not one in the name or the folder.
  WriteFileBytes(dir.File("2009/99.9D9"), "x");
  WriteFileBytes(dir.File("2008/99.8D9"), "x");
  EXPECT_EQ(FindLastYearFile(dir.File("2009/99.9D9")), dir.File("2008/99.8D9"));
}

TEST_F(Overfoersel, ListModeCallsWithLastYearsSerialOneAndNoFolderFails) {
  Calls.SourceMustExist = true;
  TOverfoersel t(Dll, Shell);
  EXPECT_FALSE(t.TransferABL45A());
  ASSERT_EQ(Calls.Log.size(), 1u);
  EXPECT_EQ(Calls.Log[0], Join({"ABL", "ABC", Current(), LastYear("1")}));
  EXPECT_EQ(Script->Messages, std::vector<std::string>{"Der er ikke overført saldo for ABL45A fra 2008"});
  EXPECT_EQ(Shell.Reloads, 0);
  EXPECT_FALSE(std::filesystem::exists(Current()));

  MakeFile(LastYear("1"));
  Script->Messages.clear();
  EXPECT_TRUE(t.TransferABL45A());
  EXPECT_EQ(Script->Messages, std::vector<std::string>{"Saldo for ABL45A er nu overført fra 2008"});
  EXPECT_EQ(Shell.Reloads, 1);
  EXPECT_EQ(Shell.SetChanged, 1);
  auto block = LoadOverfoerselFromFile(Current());
  ASSERT_TRUE(block);
  EXPECT_EQ(block->SidsteAar->GetValue(), "");
}

TEST_F(Overfoersel, UnsavedOrTemporaryCustomerTransfersNothing) {
  struct Case { bool changed; std::string name; int kind; };
  for (const Case& c : {Case{true, "1234.9D1", 0}, Case{true, "1234.9D1", 1}, Case{false, "1234.TMP", 0},
                        Case{false, "1234.TMP", -1}}) {
    SCOPED_TRACE(c.name + " " + std::to_string(c.kind));
    Shell.Changed = c.changed;
    Shell.Name = c.name;
    Script->Messages.clear();
    TOverfoersel t(Dll, Shell);
    EXPECT_FALSE(c.kind < 0 ? t.TransferABL45A() : t.TransferLosses(c.kind));
    EXPECT_EQ(Script->Messages, std::vector<std::string>{
        "Data er ændret, men ikke gemt. Du skal gemme data inden overførsel fra indkomståret 2008!"});
    EXPECT_TRUE(Calls.Log.empty());
    EXPECT_EQ(Dir.EntryCount(), 1u);  // only the year folder
  }
}

TEST_F(Overfoersel, DialogModeUsesRememberedFileWithoutDialog) {
  Shell.Liste = false;
  const std::string remembered = Dir.File("gammel.8D1");
  MakeFile(remembered);
  TPrvdOverfoerselObj block;
  block.SidsteAar->SetValue(remembered);
  ASSERT_TRUE(SaveOverfoerselToFile(Current(), block));
  TOverfoersel t(Dll, Shell);
  EXPECT_TRUE(t.TransferLosses(0));
  EXPECT_TRUE(Shell.DialogStart.empty());
  EXPECT_EQ(Calls.Log, std::vector<std::string>{Join({"Underskud", "ABC", Current(), remembered})});
  EXPECT_EQ(Script->Messages, std::vector<std::string>{"Underskudsdata er nu overført fra 2008"});
}

TEST_F(Overfoersel, DialogModeChosenFileIsRememberedCancelFails) {
  Shell.Liste = false;
  MakeFile(LastYear("1"));
  TOverfoersel t(Dll, Shell);
  // Cancelled: nothing called, the failure told.
  EXPECT_FALSE(t.TransferABL45A());
  EXPECT_EQ(Shell.DialogStart, std::vector<std::string>{Dir.File("2008")});
  EXPECT_TRUE(Calls.Log.empty());
  EXPECT_EQ(Script->Messages, std::vector<std::string>{"Der er ikke overført saldo for ABL45A fra 2008"});

  Shell.Chosen = LastYear("1");
  EXPECT_TRUE(t.TransferABL45A());
  auto block = LoadOverfoerselFromFile(Current());
  ASSERT_TRUE(block);
  EXPECT_EQ(block->SidsteAar->GetValue(), LastYear("1"));
  EXPECT_EQ(block->SidsteZedi->GetValue(), LastYear("1"));
  // Next time the remembered file is used without asking.
  Shell.Chosen.clear();
  EXPECT_TRUE(t.TransferLosses(1));
  EXPECT_EQ(Shell.DialogStart.size(), 2u);
  EXPECT_EQ(Calls.Log.back(), Join({"Single", "ABC", Current(), LastYear("1"), "0", "1", "0", "0"}));
  EXPECT_EQ(Script->Messages.back(), "Kildeartsbegrænsede tab er nu overført fra 2008");
}

// The source-limited losses are person data (kind 0) in the reduced 2008 conversion (KonvType 1).
TEST_F(Overfoersel, SourceLimitedLossesChooseAmongSerials) {
  TOverfoersel t(Dll, Shell);
  EXPECT_FALSE(t.TransferSourceLimitedLosses());  // no serial-1 file
  MakeFile(LastYear("1"));
  EXPECT_TRUE(t.TransferSourceLimitedLosses());
  EXPECT_TRUE(Shell.Offered.empty());
  EXPECT_EQ(Calls.Log.back(), Join({"Single", "ABC", Current(), LastYear("1"), "0", "1", "0", "0"}));
  MakeFile(LastYear("3"));
  Calls.Log.clear();
  EXPECT_FALSE(t.TransferSourceLimitedLosses());  // no choice made
  EXPECT_EQ(Shell.Offered, (std::vector<int>{1, 3}));
  EXPECT_TRUE(Calls.Log.empty());
  Shell.Choice = 3;
  EXPECT_TRUE(t.TransferSourceLimitedLosses());
  EXPECT_EQ(Calls.Log.back(), Join({"Single", "ABC", Current(), LastYear("3"), "0", "1", "0", "0"}));
  Calls.Throw = true;
  Script->Messages.clear();
  EXPECT_FALSE(t.TransferLosses(1));
  EXPECT_EQ(Script->Messages, (std::vector<std::string>{"Der er ikke overført kildeartsbegrænsede beløb",
                                                        "Der er ikke overført kildeartsbegrænsede tab 2008"}));
}

TEST_F(Overfoersel, PropertyArgumentsAndRememberedYear) {
  struct Case { int year; const char* flag; bool last, previous; };
  for (const Case& c : {Case{2007, "0", false, true}, Case{2008, "1", true, false}}) {
    SCOPED_TRACE(c.year);
    std::filesystem::remove(Current());
    Calls.Log.clear();
    TOverfoersel t(Dll, Shell);
    EXPECT_TRUE(t.TransferProperty(c.year, "kilde", Current()));
    EXPECT_EQ(Calls.Log, (std::vector<std::string>{Join({"Eksister", "ABC", "kilde"}),
                                                   Join({"Ejendom", "ABC", Current(), "kilde", "0", c.flag, "0"})}));
    auto block = LoadOverfoerselFromFile(Current());
    ASSERT_TRUE(block);
    EXPECT_EQ(block->SidsteAar->GetValue(), c.last ? "kilde" : "");
    EXPECT_EQ(block->SidsteZedi->GetValue(), c.last ? "kilde" : "");
    EXPECT_EQ(block->ForrigeAar->GetValue(), c.previous ? "kilde" : "");
  }
  // A source without properties: nothing transferred, nothing remembered.
  std::filesystem::remove(Current());
  Calls.Answer = false;
  Calls.Log.clear();
  TOverfoersel t(Dll, Shell);
  EXPECT_FALSE(t.TransferProperty(2008, "kilde", Current()));
  EXPECT_EQ(Calls.Log.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(Current()));
}

// Everything of last year, unregulated, into the new customer: person data (kind 0), full
// conversion, then every property in mode 0, the sold ones too. Read by position, (1, 1, 0, 0)
// asked for business data: both calls' options are read last to first.
TEST_F(Overfoersel, BatchUsesSameSerialAndShowsNothing) {
  Shell.Name = "1234.9D4";
  Calls.Answer = false;
  TOverfoersel t(Dll, Shell);
  EXPECT_TRUE(t.TransferSingleData());
  const std::string cur = Dir.File("2009/1234.9D4");
  EXPECT_EQ(Calls.Log, (std::vector<std::string>{
                           Join({"Single", "ABC", cur, LastYear("4"), "0", "0", "1", "1"}),
                           Join({"Ejendom", "ABC", cur, LastYear("4"), "0", "1", "1"})}));
  EXPECT_TRUE(Script->Messages.empty());
  EXPECT_FALSE(std::filesystem::exists(cur));
}

TEST_F(Overfoersel, WrongLibraryVersionTransfersNothing) {
  TKonvDLL old(StubFolder("old"));
  old.LoadKonvDLL();
  old.OverfoerABL45ASaldo = RecABL;
  old.OverfoerUnderskud = RecUnderskud;
  old.OverfoerSingleData = RecSingle;
  old.EksisterEjendom = RecEksister;
  old.OverfoerEjendom = RecEjendom;
  MakeFile(LastYear("1"));
  TOverfoersel t(old, Shell);
  EXPECT_FALSE(t.TransferABL45A());
  EXPECT_FALSE(t.TransferLosses(0));
  EXPECT_FALSE(t.TransferSourceLimitedLosses());
  EXPECT_FALSE(t.TransferProperty(2008, LastYear("1"), Current()));
  EXPECT_FALSE(t.TransferSingleData());
  EXPECT_TRUE(Calls.Log.empty());
  EXPECT_EQ(Shell.Reloads, 0);
}
