// One property carried over from an earlier year's file for the property entry: which file is
// used, what the library is given, what the user is told, and what the carry-over block keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "base/prompt.h"
#include "data/ejendomrec.h"
#include "data/prvdlbnr.h"
#include "taxmodule/exchange/aarsoverfoersel.h"
#include "common/tempenv.h"

namespace {

// What the library was asked, and how it answers.
struct TLib {
  std::vector<std::string> Records;  // "target|source|nr|mode"
  std::vector<std::string> Asked;    // files asked whether they hold a property
  bool Throw = false;
  std::string NoProperty;  // files ending in one of these serials hold no property
};
TLib Lib;

uint8_t FakeRecord(const char*, const char* til, const char* fra, uint16_t nr, int32_t mode, void* rec, void*) {
  Lib.Records.push_back(std::string(til) + "|" + fra + "|" + std::to_string(nr) + "|" + std::to_string(mode));
  if (Lib.Throw) throw std::runtime_error("læsefejl");
  std::memset(rec, 0x5A, sizeof(TEjendomRec));
  return true;
}
uint8_t FakeEksister(const char*, const char* fra, void*) {
  Lib.Asked.push_back(fra);
  return Lib.NoProperty.find(std::string(fra).back()) == std::string::npos;
}
uint8_t FakeKommentar(const char*, const char*, uint8_t* comment, uint8_t*) {
  comment[0] = 0;
  return 1;
}

struct EjendomOverfoersel : ::testing::Test {
  EjendomOverfoersel() {
    Lib = {};
    std::filesystem::create_directories(Dir.Path / "2009");
    Dll.LoadKonvDLL();
    Dll.OverfoerEjendomsRecord = &FakeRecord;
    Dll.EksisterEjendom = &FakeEksister;
    Dll.HentLoebenrKommentar = &FakeKommentar;
    std::memset(&Rec, 0, sizeof Rec);
    Target = Root() + "/2009/1234.9D1";
  }
  std::string Root() const { return Dir.Path.string(); }
  void MakeEarlier(int year, std::initializer_list<int> serials) {
    std::filesystem::create_directories(Dir.Path / std::to_string(year));
    for (int s : serials)
      std::ofstream(Root() + "/" + std::to_string(year) + "/1234." + std::to_string(year % 10) + "D" +
                    std::to_string(s))
          << "x";
  }
  bool Run(bool liste, int year, const std::string& digit = "8", const std::string& source = {}) {
    return OverfoerEjendomFraTidligereAar("ABC", Target, source, Rec, Block, 3, year, digit, 2, Dll, liste,
                                          Root(), Dialog);
  }
  bool Filled() const { return reinterpret_cast<const unsigned char*>(&Rec)[100] == 0x5A; }
  std::unique_ptr<TPrvdOverfoerselObj> Stored() const { return LoadOverfoerselFromFile(Target); }

  std::shared_ptr<TScriptedPrompt> Script = std::make_shared<TScriptedPrompt>();
  TPromptOverride Override{Script};
  TTempDir Dir;
  TKonvDLL Dll{std::string(KV_KONVSTUB_DIR) + "/ok"};
  TEjendomRec Rec;
  TPrvdOverfoerselObj Block;
  std::string Target;
  std::vector<std::string> Offered;
  char Choice = 0;  // 0: the user cancels
  TLoebenrDialog Dialog = [this](const std::string&, const std::vector<std::string>& lines) {
    Offered = lines;
    return Choice;
  };
};

}  // namespace

TEST_F(EjendomOverfoersel, ChosenSerialOfSeveralIsCarriedAndRemembered) {
  MakeEarlier(2008, {1, 2, 4});
  Choice = '4';
  ASSERT_TRUE(Run(true, 2008));
  EXPECT_EQ(Offered, (std::vector<std::string>{"1#Ingen kommentar", "2#Ingen kommentar", "4#Ingen kommentar"}));
  const std::string source = Root() + "/2008/1234.8D4";
  ASSERT_EQ(Lib.Records, std::vector<std::string>{Target + "|" + source + "|2|3"});
  EXPECT_TRUE(Filled());
  const auto stored = Stored();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->SidsteAar->GetValue(), source);
  EXPECT_EQ(stored->SidsteZedi->GetValue(), source);
  EXPECT_EQ(stored->ForrigeAar->GetValue(), "");
  EXPECT_TRUE(Script->Messages.empty());
}

TEST_F(EjendomOverfoersel, OneFileIsUsedWithoutAChoice) {
  MakeEarlier(2007, {3});
  ASSERT_TRUE(Run(true, 2007));
  const std::string source = Root() + "/2007/1234.7D3";
  EXPECT_TRUE(Offered.empty());
  EXPECT_EQ(Lib.Asked, std::vector<std::string>{source});
  ASSERT_EQ(Lib.Records.size(), 1u);
  const auto stored = Stored();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->ForrigeAar->GetValue(), source);
  EXPECT_EQ(stored->SidsteAar->GetValue(), "");
}

// Every way the customer list leaves nothing to carry: a message, no transfer, nothing recorded.
TEST_F(EjendomOverfoersel, NothingToCarryIsToldAndNothingRecorded) {
  struct TCase {
    const char* Name;
    std::vector<int> Serials;
    std::string NoProperty;
    char Choice;
    const char* Message;
  };
  const std::vector<TCase> cases = {
      {"no file of 2008", {}, "", 0, "Der fandtes ingen kundedata at overføre fra 2008"},
      {"the one file has no property", {2}, "2", 0, "Der findes ingen ejendom i 2008"},
      {"none of several has a property", {1, 2}, "12", '1', "Der findes ingen ejendom i 2008"},
      {"the user chooses none", {1, 2}, "", 0, "Der findes ingen ejendom i 2008"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove_all(Dir.Path / "2008");
    if (!c.Serials.empty()) {
      std::filesystem::create_directories(Dir.Path / "2008");
      for (int s : c.Serials) std::ofstream(Root() + "/2008/1234.8D" + std::to_string(s)) << "x";
    }
    Lib = {};
    Lib.NoProperty = c.NoProperty;
    Choice = c.Choice;
    Script->Messages.clear();
    EXPECT_FALSE(Run(true, 2008));
    EXPECT_TRUE(Lib.Records.empty());
    EXPECT_EQ(Script->Messages, std::vector<std::string>{c.Message});
    EXPECT_FALSE(std::filesystem::exists(Target));
    EXPECT_FALSE(Filled());
  }
}

TEST_F(EjendomOverfoersel, FileNamedByTheCallerNeedsAnEarlierYearDigit) {
  const std::string source = "/andetsted/1234.8D1";
  EXPECT_FALSE(Run(false, 0, "6", source));
  EXPECT_TRUE(Lib.Records.empty());
  ASSERT_TRUE(Run(false, 0, "8", source));
  ASSERT_EQ(Lib.Records, std::vector<std::string>{Target + "|" + source + "|2|3"});
  const auto stored = Stored();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->SidsteAar->GetValue(), source);
}

TEST_F(EjendomOverfoersel, LibraryFailureIsToldAndNothingRecorded) {
  struct TCase {
    bool Liste;
    const char* Message;
  };
  for (const TCase& c : {TCase{true, "Der er ikke overført Ejendomsdata"},
                         TCase{false, "Der er ikke overført ejendomsdata"}}) {
    SCOPED_TRACE(c.Message);
    MakeEarlier(2008, {1});
    Lib = {};
    Lib.Throw = true;
    Script->Messages.clear();
    EXPECT_FALSE(Run(c.Liste, 2008, "8", Root() + "/2008/1234.8D1"));
    EXPECT_EQ(Script->Messages, std::vector<std::string>{c.Message});
    EXPECT_FALSE(std::filesystem::exists(Target));
  }
}

TEST_F(EjendomOverfoersel, WrongLibraryVersionTouchesNothing) {
  TKonvDLL old{std::string(KV_KONVSTUB_DIR) + "/old"};
  MakeEarlier(2008, {1});
  Script->Answers.push_back(TModalResult::mrOk);
  EXPECT_FALSE(OverfoerEjendomFraTidligereAar("ABC", Target, {}, Rec, Block, 3, 2008, "8", 2, old, true,
                                              Root(), Dialog));
  EXPECT_FALSE(std::filesystem::exists(Target));
  EXPECT_FALSE(Filled());
  EXPECT_FALSE(old.Loaded());
}
