// INI text under the Windows profile rules.
#include <gtest/gtest.h>

#include "platform/inidoc.h"

namespace {

TIniDocument Doc(const std::string& text) {
  TIniDocument d;
  d.Parse(text);
  return d;
}

}  // namespace

TEST(IniDocument, LookupRules) {
  const std::string text =
      "top=before any section\r\n"
      "[PathSetting]\r\n"
      "  TQSystem =  /srv/kv/system  \r\n"
      "tqsystem=second copy\r\n"
      ";Comment=ignored\r\n"
      "Quoted=\"  kept blanks  \"\r\n"
      "Half=\"open\r\n"
      "no equals sign\r\n"
      "Empty=\n"
      "[ pathsetting ]\r\n"
      "Later=hidden by the first section\r"
      "[Mixed]\n"
      "\xC6gte=\xE6\r\n";
  struct Case { const char* section; const char* key; bool found; const char* value; };
  const Case cases[] = {
      {"PathSetting", "TQSystem", true, "/srv/kv/system"},
      {"PATHSETTING", "tqSYSTEM", true, "/srv/kv/system"},   // first match wins
      {" PathSetting ", " TQSystem ", true, "/srv/kv/system"},
      {"PathSetting", ";Comment", false, ""},
      {"PathSetting", "Quoted", true, "  kept blanks  "},
      {"PathSetting", "Half", true, "\"open"},
      {"PathSetting", "no equals sign", false, ""},
      {"PathSetting", "Empty", true, ""},
      {"PathSetting", "Later", false, ""},
      {"PathSetting", "top", false, ""},
      {"Mixed", "\xE6GTE", true, "\xE6"},                       // Windows-1252 letters fold too
      {"Missing", "TQSystem", false, ""},
  };
  const TIniDocument d = Doc(text);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    std::string v = "untouched";
    EXPECT_EQ(d.Read(c.section, c.key, v), c.found);
    EXPECT_EQ(v, c.found ? c.value : "untouched");
  }
  EXPECT_EQ(d.SectionNames(), (std::vector<std::string>{"PathSetting", "Mixed"}));
  EXPECT_EQ(d.KeyNames("pathsetting"),
            (std::vector<std::string>{"TQSystem", "Quoted", "Half", "Empty"}));
}

TEST(IniDocument, WritesChangeOnlyTheirLine) {
  TIniDocument d = Doc("; header\n[A]\nx=1\n\n[B]\ny=2\n");
  ASSERT_TRUE(d.Write("a", "X", "10"));         // replaces in place
  ASSERT_TRUE(d.Write("A", "z", "3"));          // new key after the last key, before the blank
  ASSERT_TRUE(d.Write("C", "w", "4"));          // new section at the end
  EXPECT_EQ(d.Text(), "; header\r\n[A]\r\nX=10\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nw=4\r\n");
}

TEST(IniDocument, RefusesWhatCannotBeOneLine) {
  struct Case { const char* section; const char* key; const char* value; };
  const Case cases[] = {
      {"A", "k", "two\r\nlines"}, {"A", "k", "x\ny"},  {"A\nB", "k", "v"},  {"A]", "k", "v"},
      {"A", "k=v", "v"},          {"A", "[k", "v"},     {"A", ";k", "v"},    {"", "k", "v"},
      {"A", "  ", "v"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key + "/" + c.value);
    TIniDocument d = Doc("[A]\r\nk=old\r\n");
    EXPECT_FALSE(d.Write(c.section, c.key, c.value));
    EXPECT_EQ(d.Text(), "[A]\r\nk=old\r\n");
  }
}

TEST(IniDocument, DeleteAndErase) {
  TIniDocument d = Doc("[A]\r\nk=1\r\nm=2\r\n[B]\r\nn=3\r\n[a]\r\nk=4\r\n");
  EXPECT_TRUE(d.DeleteKey("A", "K"));
  EXPECT_FALSE(d.DeleteKey("A", "K"));          // the copy in the second [a] stays hidden
  EXPECT_FALSE(d.DeleteKey("Nope", "m"));
  EXPECT_EQ(d.Text(), "[A]\r\nm=2\r\n[B]\r\nn=3\r\n[a]\r\nk=4\r\n");
  EXPECT_TRUE(d.EraseSection("A"));             // every section of the name goes
  EXPECT_EQ(d.Text(), "[B]\r\nn=3\r\n");
  EXPECT_FALSE(d.EraseSection("A"));
  EXPECT_FALSE(d.SectionExists("a"));
}

TEST(IniDocument, Utf8FoldsLatinLetters) {
  TIniDocument d(TIniCharset::Utf8);
  d.Parse("[F\xC3\x86LLES]\nK=1\n");
  std::string v;
  EXPECT_TRUE(d.Read("f\xC3\xA6lles", "k", v));
  EXPECT_EQ(v, "1");
  EXPECT_FALSE(d.SameName("\xC3\x97", "\xC3\xB7"));  // the multiplication sign has no case
}
