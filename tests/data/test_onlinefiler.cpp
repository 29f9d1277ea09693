// The maker's online files: the links file's programs and groups, and the comparison of their
// versions.
#include <gtest/gtest.h>

#include "data/onlinefiler.h"

namespace {

TEST(OnlineFiler, VersionsCompareTheirPartsAsNumbers) {
  const struct {
    const char *Installed, *Offered;
    bool Newer;
  } rows[] = {
      {"1.9", "1.10", true},  {"1.10", "1.9", false}, {"1.2", "1.2.1", true}, {"1.2.1", "1.2", false},
      {"1.2", "1.2", false},  {"1.x", "1.0", false},  {"1.0", "1.x", false},  {"1.x", "1.1", true},
      {"", "0.1", true},      {"2", "10", true},      {"1.2", "1.02", false},
      // A part beyond a long long counts as no number, as letters do.
      {"1.0", "1.11111111111111111111", false}, {"1.11111111111111111111", "1.1", true},
      {"1.9223372036854775806", "1.9223372036854775807", true}, {"1.0", "1.-5", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.Installed) + " / " + r.Offered);
    EXPECT_EQ(IsNewerVersion(r.Installed, r.Offered), r.Newer);
  }
}

TEST(OnlineFiler, AFileWithoutAReadableVersionIsOlderThanAnyWithOne) {
  const TOnlineLinksFile v19 = ParseOnlineLinks("<links version=\"1.9\"/>");
  const TOnlineLinksFile v110 = ParseOnlineLinks("<links version=\"1.10\"/>");
  const TOnlineLinksFile none = ParseOnlineLinks("<links/>");
  const TOnlineLinksFile broken = ParseOnlineLinks("<links version=\"2.0\"><program>");
  EXPECT_FALSE(broken.Parsed);
  EXPECT_TRUE(IsNewerLinksFile(v19, v110));
  EXPECT_FALSE(IsNewerLinksFile(v110, v19));
  EXPECT_TRUE(IsNewerLinksFile(none, v19));
  EXPECT_TRUE(IsNewerLinksFile(broken, v19));
  EXPECT_FALSE(IsNewerLinksFile(v19, none));
  EXPECT_FALSE(IsNewerLinksFile(v19, broken));
  EXPECT_FALSE(IsNewerLinksFile(none, broken));
}

TEST(OnlineFiler, TheLinksFileKeepsItsProgramsLinksAndNestedGroups) {
  const TOnlineLinksFile f = ParseOnlineLinks(
      "<?xml version=\"1.0\"?><r version=\"1.2\">"
      "<program navn=\"skattemodul\"><link tekst=\"SKAT\" url=\"https://skat.example\"/><note/>"
      "<gruppe tekst=\"Love\"><link tekst=\"PSL\" url=\"https://love.example/psl\"/><gruppe tekst=\"Tom\"/></gruppe>"
      "</program><program navn=\"regnskab\"><link tekst=\"R\" url=\"https://r.example\"/></program><andet/></r>");
  ASSERT_TRUE(f.Parsed);
  EXPECT_EQ(f.Version, "1.2");
  ASSERT_EQ(f.Programs.size(), 2u);
  EXPECT_EQ(f.Programs[0].Navn, "skattemodul");
  ASSERT_EQ(f.Programs[0].Links.size(), 2u);
  EXPECT_EQ(f.Programs[0].Links[0].Url, "https://skat.example");
  const TOnlineLink& love = f.Programs[0].Links[1];
  EXPECT_TRUE(love.Gruppe);
  ASSERT_EQ(love.Children.size(), 2u);
  EXPECT_EQ(love.Children[0].Tekst, "PSL");
  EXPECT_TRUE(love.Children[1].Gruppe);
  EXPECT_EQ(f.Programs[1].Links.size(), 1u);
}

TEST(OnlineFiler, TheVersionFileNamesTheProgramsVersion) {
  EXPECT_EQ(ReadVersionFile("<V><Program Id=\"KVZedi2009\" Version=\"2.04\"/></V>", "KVZedi2009"), "2.04");
  EXPECT_THROW(ReadVersionFile("<V><Program Id=\"Andet\" Version=\"2.04\"/></V>", "KVZedi2009"), UnknownIdException);
  EXPECT_THROW(ReadVersionFile("<V", "KVZedi2009"), Exception);
}

}  // namespace
