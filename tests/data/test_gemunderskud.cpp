// Saving the losses carried forward of the open customer into its customer file.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/clock.h"
#include "base/prompt.h"
#include "data/gemkunde.h"
#include "data/sobjload.h"
#include "data/underskud.h"
#include "modeltestutil.h"

namespace {

class GemUnderskud : public ::testing::Test {
protected:
  void SetUp() override {
    (new TSObjLoad())->Register();
    for (int i = 0; i < 24; ++i) Rows[i] = 100 * i + 0.25;
  }
  std::string Folder() const { return Dir.Path.string() + "/"; }
  TPrvdLoaderScope Loaders;
  TClockOverride Clock{40178.5};
  TTempDir Dir;
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride Installed{Prompt};
  double Rows[24];
};

TEST_F(GemUnderskud, RoundTripReplacesOwnRowsAndKeepsTheRest) {
  ASSERT_TRUE(SaveUnderskud(Folder(), "12345.9D1", "KVSKAT2009", Rows, 203));
  auto stored = LoadUnderskudFromFile(Dir.File("12345.9D1"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&stored->Record), 11),
            std::string("\x08KVSKAT20\xCB\x00", 11));
  for (int r = 1; r <= 6; ++r)
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(testing::Message() << r << "," << p << "," << k);
        EXPECT_EQ(stored->GetBeloeb(r, p, k), Rows[(r - 1) * 4 + (p - 1) * 2 + (k - 1)]);
      }
  EXPECT_EQ(stored->GetBeloeb(7, 1, 1), 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(stored->Record.Rest), 320), std::string(320, '\0'));

  // Another program fills what this one never writes.
  stored->SetBeloeb(7, 1, 1, -5);
  stored->SetBeloeb(10, 2, 2, 77);
  stored->Record.Rest[0] = 1;
  stored->Record.Rest[319] = 9;
  ASSERT_TRUE(SaveUnderskudToFile(Dir.File("12345.9D1"), *stored));

  Rows[0] = -1;
  Rows[23] = 12.5;
  ASSERT_TRUE(SaveUnderskud(Folder(), "12345.9D1", "KVSKAT2009", Rows, 203));
  auto last = LoadUnderskudFromFile(Dir.File("12345.9D1"));
  ASSERT_TRUE(last);
  EXPECT_EQ(last->GetBeloeb(1, 1, 1), -1);
  EXPECT_EQ(last->GetBeloeb(6, 2, 2), 12.5);
  EXPECT_EQ(last->GetBeloeb(7, 1, 1), -5);
  EXPECT_EQ(last->GetBeloeb(10, 2, 2), 77);
  EXPECT_EQ(last->Record.Rest[0], 1);
  EXPECT_EQ(last->Record.Rest[319], 9);
  EXPECT_TRUE(Prompt->Messages.empty());
}

TEST_F(GemUnderskud, IdentificationIsCutToEightAndLeavesNoStaleCharacters) {
  struct Case {
    const char* Id;
    uint16_t Version;
    std::string Bytes;  // length byte, eight positions, version
  };
  const Case cases[] = {
      {"KVSKAT2009", 203, std::string("\x08KVSKAT20\xCB\x00", 11)},
      {"AB", 0x1234, std::string("\x02" "AB\0\0\0\0\0\0\x34\x12", 11)},
      {"", 1, std::string("\x00\0\0\0\0\0\0\0\0\x01\x00", 11)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Id);
    ASSERT_TRUE(SaveUnderskud(Folder(), "k.9D1", c.Id, Rows, c.Version));
    auto stored = LoadUnderskudFromFile(Dir.File("k.9D1"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&stored->Record), 11), c.Bytes);
  }
}

TEST_F(GemUnderskud, TemporaryNameIsNotWritten) {
  for (const char* name : {"KUNDE.TMP", "kunde.tmp", "a.TmP.9D1"}) {
    SCOPED_TRACE(name);
    Prompt->Messages.clear();
    EXPECT_FALSE(SaveUnderskud(Folder(), name, "KVSKAT2009", Rows, 203));
    EXPECT_FALSE(std::filesystem::exists(Dir.File(name)));
    ASSERT_EQ(Prompt->Messages.size(), 1u);
    EXPECT_EQ(Prompt->Messages[0], "Data er ikke gemt. Du skal gemme kunden inden underskudsdata kan gemmes");
  }
}

TEST_F(GemUnderskud, WriteFailureIsReportedAndGivesFalse) {
  EXPECT_FALSE(SaveUnderskud(Dir.File("mangler") + "/", "k.9D1", "KVSKAT2009", Rows, 203));
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_EQ(Prompt->Messages[0], "Fejl ved skrivning af fremført underskud.");
}

}  // namespace
