// Loading and binding the conversion library, against stand-in builds of it.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/exception.h"
#include "base/prompt.h"
#include "common/tempenv.h"
#include "data/konvdll.h"
#include "platform/folders.h"

namespace {

std::string StubFolder(const char* build) { return std::string(KV_KONVSTUB_DIR) + "/" + build; }

struct KonvDLL : ::testing::Test {
  std::shared_ptr<TScriptedPrompt> Script = std::make_shared<TScriptedPrompt>();
  TPromptOverride Override{Script};
};

}  // namespace

TEST_F(KonvDLL, RightVersionBindsAndRuns) {
  TKonvDLL dll(StubFolder("ok"));
  dll.LoadKonvDLL();
  ASSERT_TRUE(dll.Loaded());
  EXPECT_TRUE(dll.CheckKonvDLLVersion(KonvDLLVersion));
  EXPECT_TRUE(Script->Messages.empty());
  // The bound procedures reach the library's exports with their arguments.
  int32_t ubrugt = 0;
  EXPECT_EQ(dll.OverfoerSingleData("ABC", "til", "fra", 1, 0, 1, 1, &ubrugt), 1);
  EXPECT_EQ(dll.OverfoerSingleData("ABC", "til", "fra", 2, 0, 1, 1, &ubrugt), 0);
  uint8_t comment[cKonvKommentarSize] = {};
  uint8_t fejl = 0;
  EXPECT_EQ(dll.HentLoebenrKommentar("ABC", "fra", comment, &fejl), 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(comment + 1), comment[0]), "Pr\xF8vekommentar");
  EXPECT_NE(dll.OverfoerABL45ASaldo, nullptr);
  dll.FreeKonvDLL();
  EXPECT_FALSE(dll.Loaded());
  EXPECT_EQ(dll.GetDLLVersion, nullptr);
  EXPECT_EQ(dll.OverfoerABL45ASaldo, nullptr);
  EXPECT_EQ(dll.SetKonvHost, nullptr);
  EXPECT_FALSE(dll.CheckKonvDLLVersion(KonvDLLVersion));
  dll.FreeKonvDLL();  // nothing loaded: nothing happens
}

TEST_F(KonvDLL, OtherVersionsAreRefused) {
  struct Row {
    const char* build;
    std::string shown;
  } rows[] = {
      {"old", "2,02"},
      // Off by one in the last digit of the double: still refused.
      {"ulp", "2,03"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.build);
    Script->Messages.clear();
    TKonvDLL dll(StubFolder(r.build));
    dll.LoadKonvDLL();
    ASSERT_TRUE(dll.Loaded());
    EXPECT_FALSE(dll.CheckKonvDLLVersion(KonvDLLVersion));
    ASSERT_EQ(Script->Messages.size(), 1u);
    EXPECT_EQ(Script->Messages[0],
              "Der er uoverensstemmelse mellem programmets og den tilhørende konverterings DLL's "
              "versionsnummer.\r\n\r\nDLL versionsnummer: " + r.shown +
                  ". Program versionsnummer 2,03");
  }
}

TEST_F(KonvDLL, MissingExportIsNamed) {
  TKonvDLL dll(StubFolder("short"));
  try {
    dll.LoadKonvDLL();
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "KVKONV09.DLL fejl. Entry point OverfoerABL45ASaldo ikke fundet!");
  }
  // What was bound before the missing export cannot be used for a transfer.
  EXPECT_FALSE(dll.Loaded());
  EXPECT_EQ(dll.OverfoerUnderskud, nullptr);
  EXPECT_FALSE(dll.CheckKonvDLLVersion(KonvDLLVersion));
}

TEST_F(KonvDLL, MissingLibraryIsToldAndNothingIsBound) {
  TTempDir dir;
  TKonvDLL dll(dir.Path.string());
  dll.LoadKonvDLL();
  EXPECT_FALSE(dll.Loaded());
  ASSERT_EQ(Script->Messages.size(), 1u);
  EXPECT_EQ(Script->Messages[0].rfind("DLL Errorcode = 0", 0), 0u) << Script->Messages[0];
  EXPECT_EQ(dll.GetDLLVersion, nullptr);
  EXPECT_FALSE(dll.CheckKonvDLLVersion(KonvDLLVersion));
  EXPECT_EQ(Script->Messages.size(), 1u);
}

TEST_F(KonvDLL, LoadedFromTheProgramFolderWhateverTheCase) {
  TTempDir dir;
  std::filesystem::copy_file(StubFolder("ok") + "/KVKONV09.DLL", dir.File("kvkonv09.dll"));
  const std::string previous = SetProgramFileOverride(dir.File("Kvskat09"));
  {
    TKonvDLL dll;
    dll.LoadKonvDLL();
    EXPECT_TRUE(dll.Loaded());
    EXPECT_TRUE(dll.CheckKonvDLLVersion(KonvDLLVersion));
  }
  SetProgramFileOverride(previous);
  // A relative folder would make the loader search: it is refused.
  TKonvDLL relative("tests");
  relative.LoadKonvDLL();
  EXPECT_FALSE(relative.Loaded());
}
