// The desktop's menu and file-type files: where they lie, desktop entries and their commands
// read back as written, the patterns of MIME packages and which type a pattern belongs to, and
// the default-program list edited without losing its other lines.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "common/tempenv.h"
#include "platform/desktopfiles.h"

TEST(DesktopFolders, OverrideAndTheDesktopsOwnVariables) {
  struct {
    const char* Name;
    const char* Override;  // KV_DESKTOP_DIR, nullptr: unset
    const char* DataHome;
    const char* DataDirs;
    const char* User;
    const char* All;
  } const cases[] = {
      {"override", "/t/desk/", "/h/share", "/a:/b", "/t/desk/user", "/t/desk/all"},
      {"desktop variables", nullptr, "/h/share/", "/a/:/b", "/h/share", "/a"},
      {"empty first data dir", nullptr, "/h/share", ":/b", "/h/share", "/b"},
      {"no data dirs", nullptr, "/h/share", "", "/h/share", "/usr/local/share"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TEnvOverride home("XDG_DATA_HOME", c.DataHome), dirs("XDG_DATA_DIRS", c.DataDirs),
        over("KV_DESKTOP_DIR", c.Override ? c.Override : "");
    if (!c.Override) unsetenv("KV_DESKTOP_DIR");
    if (!*c.DataDirs) unsetenv("XDG_DATA_DIRS");
    EXPECT_EQ(PlatformDesktopDataFolder(false), c.User);
    EXPECT_EQ(PlatformDesktopDataFolder(true), c.All);
    EXPECT_EQ(PlatformApplicationsFolder(true), std::string(c.All) + "/applications");
    EXPECT_EQ(PlatformDesktopDataFolders().front(), c.User);
  }
}

// The override keeps the program's own files apart, never the programs the machine has installed.
TEST(DesktopFolders, TheOverrideIsSearchedBeforeTheDesktopsFolders) {
  TEnvOverride dirs("XDG_DATA_DIRS", "/a/:/b"), over("KV_DESKTOP_DIR", "/t/desk");
  EXPECT_EQ(PlatformDesktopDataFolders(), (std::vector<std::string>{"/t/desk/user", "/t/desk/all", "/a", "/b"}));
}

// Read-only by its mode bits, whoever runs the program (tests may run as root).
TEST(DesktopFolders, FolderWithoutWriteBitsIsReadOnly) {
  TTempDir dir;
  EXPECT_TRUE(PlatformFolderWritable(dir.Path.string()));
  chmod(dir.Path.c_str(), 0555);
  EXPECT_FALSE(PlatformFolderWritable(dir.Path.string()));
  EXPECT_FALSE(PlatformFolderWritable(dir.File("missing")));
}

TEST(DesktopEntry, ValuesReadBackAsWritten) {
  const char* const values[] = {"plain", "back\\slash", " leading blank", "two\nlines", "tab\there",
                                "KV:Zazi 2009", "æøå"};
  TTempDir dir;
  for (const char* v : values) {
    SCOPED_TRACE(v);
    TDesktopEntry e;
    e.Set("Type", "Application");
    e.Set("Name", v);
    const std::string path = dir.File("sub/folder/x.desktop");
    ASSERT_TRUE(PlatformWriteDesktopEntry(path, e));
    TDesktopEntry back;
    ASSERT_TRUE(PlatformReadDesktopEntry(path, back));
    EXPECT_EQ(back.Get("Name"), v);
    EXPECT_EQ(back.Get("Type"), "Application");
  }
}

TEST(DesktopEntry, OnlyTheMainGroupCountsAndTheFirstOfAKey) {
  const TDesktopEntry e = ParseDesktopEntry(
      "# comment\r\nName=outside\r\n[Desktop Entry]\r\n Name = first \r\nName=second\r\nbroken line\r\n"
      "Icon=\r\n[Desktop Action new]\r\nExec=other\r\n");
  EXPECT_EQ(e.Get("Name"), "first");
  EXPECT_EQ(e.Get("Exec"), "");
  ASSERT_EQ(e.Values.size(), 2u);
}

TEST(DesktopExec, ArgumentsQuotedAsTheDesktopReadsThem) {
  struct {
    const char* Arg;
    const char* Written;  // nullptr: not checked
  } const cases[] = {
      {"/opt/kv/Kvskat09", "/opt/kv/Kvskat09"},
      {"/opt/KV programmer/Kvskat09", "\"/opt/KV programmer/Kvskat09\""},
      {"/opt/a$b`c\"d\\e", "\"/opt/a\\$b\\`c\\\"d\\\\e\""},
      {"/opt/100%/x", "/opt/100%%/x"},
      {"/opt/100% sikker/x", "\"/opt/100%% sikker/x\""},
      {"/K=%f", "/K=%f"},
      {"/W=0", "/W=0"},
      {"", "\"\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Arg);
    const std::string written = DesktopExecArg(c.Arg);
    if (c.Written) {
      EXPECT_EQ(written, c.Written);
    }
    // Through the entry's value escaping and back.
    TDesktopEntry e;
    e.Set("Exec", written + " /S");
    const std::vector<std::string> args =
        DesktopExecArgs(ParseDesktopEntry(DesktopEntryText(e)).Get("Exec"));
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0], c.Arg);
    EXPECT_EQ(args[1], "/S");
  }
}

TEST(MimePackage, PatternsOfTheTypes) {
  struct {
    const char* Name;
    const char* Xml;
    std::vector<std::string> Expected;  // "type pattern weight"
  } const cases[] = {
      {"written by us", nullptr, {"application/x-a *.9D1 60", "application/x-a *.9D2 60"}},
      {"default weight, single quotes",
       "<mime-info><mime-type type='application/x-b'><glob pattern='*.9D1'/></mime-type></mime-info>",
       {"application/x-b *.9D1 50"}},
      {"two types",
       "<mime-type type=\"t/a\"><glob pattern=\"*.x\"/></mime-type><mime-type type=\"t/b\">"
       "<sub-class-of type=\"t/a\"/><glob weight=\"80\" pattern=\"*.y\"/></mime-type>",
       {"t/a *.x 50", "t/b *.y 80"}},
      {"comment and glob outside a type",
       "<glob pattern=\"*.z\"/><mime-type type=\"t/a\"><!-- <glob pattern=\"*.c\"/> --><glob "
       "pattern=\"*.d\"/></mime-type><glob pattern=\"*.e\"/>",
       {"t/a *.d 50"}},
      {"entities and odd weights",
       "<mime-type type=\"t/a&amp;b\"><glob pattern=\"a&lt;b\" weight=\"x\"/><glob pattern=\"*.f\" "
       "weight=\"1000\"/></mime-type>",
       {"t/a&b a<b 50", "t/a&b *.f 50"}},
      {"empty type element", "<mime-type type=\"t/a\"/><glob pattern=\"*.g\"/>", {}},
      {"cut short", "<mime-type type=\"t/a\"><glob pattern=\"*.h", {}},
  };
  const std::string ours = MimePackageText("application/x-a", "A & B", {"*.9D1", "*.9D2"}, 60);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> got;
    for (const TMimeGlob& g : ParseMimePackage(c.Xml ? c.Xml : ours))
      got.push_back(g.Type + " " + g.Pattern + " " + std::to_string(g.Weight));
    EXPECT_EQ(got, c.Expected);
  }
}

TEST(MimePackage, PatternBelongsToTheHeaviestClaim) {
  const std::vector<TMimeGlob> globs = {
      {"t/ours", "*.9D1", 60}, {"t/other", "*.9d1", 50},  // ours outweighs
      {"t/ours", "*.9D2", 60}, {"t/other", "*.9D2", 80},  // theirs outweighs
      {"t/ours", "*.9D3", 50}, {"t/other", "*.9D3", 50},  // nobody's
      {"t/ours", "*.9D4", 50}, {"t/ours", "*.9D4", 60},   // ours twice
  };
  struct {
    const char* Pattern;
    const char* Type;
  } const cases[] = {{"*.9D1", "t/ours"}, {"*.9d2", "t/other"}, {"*.9D3", ""}, {"*.9D4", "t/ours"},
                     {"*.9D5", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Pattern);
    EXPECT_EQ(ResolveMimeGlob(globs, c.Pattern), c.Type);
  }
}

TEST(MimePackage, PackagesOfEveryDataFolder) {
  TTempDir dir;
  ASSERT_TRUE(PlatformWriteMimePackage(dir.File("user"), "a", "t/a", "A", {"*.a"}, 50));
  ASSERT_TRUE(PlatformWriteMimePackage(dir.File("all"), "b", "t/b", "B", {"*.b"}, 50));
  WriteFileBytes(dir.File("all/mime/packages/c.txt"), "<mime-type type=\"t/c\"><glob pattern=\"*.c\"/></mime-type>");
  std::vector<std::string> got;
  for (const TMimeGlob& g : PlatformMimeGlobs({dir.File("user"), dir.File("all"), dir.File("none")}))
    got.push_back(g.Type + " " + g.Pattern);
  EXPECT_EQ(got, (std::vector<std::string>{"t/a *.a", "t/b *.b"}));
}

TEST(MimeApps, DefaultSetKeepingTheOtherLines) {
  struct {
    const char* Name;
    const char* Before;
    const char* After;
  } const cases[] = {
      {"no file", "", "[Default Applications]\nt/a=a.desktop;\n"},
      {"other groups",
       "[Added Associations]\r\nt/x=x.desktop;\r\n",
       "[Added Associations]\nt/x=x.desktop;\n\n[Default Applications]\nt/a=a.desktop;\n"},
      {"group without our type",
       "[Default Applications]\nt/x=x.desktop;\n\n[Removed Associations]\nt/y=y.desktop;\n",
       "[Default Applications]\nt/x=x.desktop;\nt/a=a.desktop;\n\n[Removed Associations]\nt/y=y.desktop;\n"},
      {"our type elsewhere",
       "[Default Applications]\nt/a = old.desktop;\nt/x=x.desktop;\n",
       "[Default Applications]\nt/a=a.desktop;\nt/x=x.desktop;\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(SetDefaultApplicationText(c.Before, "t/a", "a.desktop"), c.After);
  }
}
