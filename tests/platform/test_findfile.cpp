// Windows masks and case-blind names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/findfile.h"
#include "platform/sharefile.h"
#include "common/tempenv.h"

namespace fs = std::filesystem;

TEST(Masks, MatchTheWindowsWay) {
  struct Row { const char* Name; const char* Mask; bool Matches; };
  const Row rows[] = {
      {"KUNDE.9D1", "kunde.9d?", true},
      {"KUNDE.9D", "KUNDE.9D?", true},     // a final "?" may match nothing
      {"KUNDE.9D12", "KUNDE.9D?", false},
      {"x.9D1", "?.9D1", true},
      {"xy.9D1", "?.9D1", false},
      {".9D1", "?.9D1", true},             // "?" before "." may match nothing
      {"abc", "*.*", true},
      {"abc", "abc.*", true},
      {"abc.d", "*", true},
      {"a.frr", "*.FRR", true},
      {"b.frrx", "*.FRR", false},
      {"b.frr.bak", "*.FRR", false},
      {"SØREN.9D1", "søren.*", true},      // Danish capitals fold too
      {"ÆBLE", "æ??e", true},               // "?" is one character, not one byte
      {"KUNDE.LCK", "KUNDE.9D?", false},
      {"", "*", true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.Name) + " ~ " + r.Mask);
    EXPECT_EQ(PlatformMatchesMask(r.Name, r.Mask), r.Matches);
  }
}

TEST(Masks, NamesCompareWithoutCase) {
  EXPECT_TRUE(PlatformSameTextNoCase("Kunde.9d1", "KUNDE.9D1"));
  EXPECT_TRUE(PlatformSameTextNoCase("Søren Ærø", "SØREN æRØ"));
  EXPECT_FALSE(PlatformSameTextNoCase("KUNDE.9D1", "KUNDE.9D2"));
  EXPECT_FALSE(PlatformSameTextNoCase("\xC3\x97", "\xC3\xB7"));  // multiplication and division signs
}

TEST(CaseLookup, ResolvesEachExistingPartAndKeepsTheMissingTail) {
  TTempDir dir;
  const fs::path& root = dir.Path;
  fs::create_directories(root / "Data/2009");
  std::ofstream(root / "Data/2009/KUNDE.9D1") << "x";
  const std::string r = root.string();
  struct Row { std::string In, Out; };
  const Row rows[] = {
      {r + "/data/2009/kunde.9d1", r + "/Data/2009/KUNDE.9D1"},
      {r + "/Data/2009/KUNDE.9D1", r + "/Data/2009/KUNDE.9D1"},
      {r + "/DATA/2009/NY.9D1", r + "/Data/2009/NY.9D1"},
      {r + "/data/mangler/x", r + "/Data/mangler/x"},
      {r + "/data//2009/", r + "/Data//2009/"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.In);
    EXPECT_EQ(PlatformResolveCase(row.In), row.Out);
  }
}

TEST(Masks, ManyStarsStayFast) {
  const std::string name(200, 'a');
  EXPECT_FALSE(PlatformMatchesMask(name, "*a*a*a*a*a*a*a*a*a*a*a*a*b"));
  EXPECT_TRUE(PlatformMatchesMask(name + ".9D1", "*a*a*a*a*a*a*a*a*a*a*a*a*.9d?"));
}
