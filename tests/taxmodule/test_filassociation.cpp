// The customer files as a file type of the desktop: written when missing, left alone when in
// place, written again when an extension belongs to another type or the program has moved, and
// for the current user when all users' folders cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/tempenv.h"
#include "platform/desktopfiles.h"
#include "taxmodule/system/fileassociations.h"

namespace fs = std::filesystem;

namespace {

const char* const cParametre = "/K=\"%1\" /W=0 /S";
const char* const cType = "application/x-kv-zazi-2009";

class FileAssociationTest : public ::testing::Test {
public:
  std::string Desktop(const std::string& rel) const { return Sandbox.Dir.File("desktop/" + rel); }
  std::string Program(const std::string& folder = "program") const {
    return Sandbox.Dir.File(folder + "/Kvskat09");
  }
  TFileAssociations Assoc(const std::string& program) const {
    return TFileAssociations('9', "KV:Zazi 2009", program, cParametre, true);
  }
  // A mark in the written desktop entry tells whether it was written again.
  void Mark(const std::string& scope) {
    const std::string path = Desktop(scope + "/applications/kv-zazi-2009.desktop");
    TDesktopEntry e;
    ASSERT_TRUE(PlatformReadDesktopEntry(path, e));
    e.Set("X-Mark", "1");
    ASSERT_TRUE(PlatformWriteDesktopEntry(path, e));
  }
  bool Marked(const std::string& scope) {
    TDesktopEntry e;
    return PlatformReadDesktopEntry(Desktop(scope + "/applications/kv-zazi-2009.desktop"), e) &&
           e.Get("X-Mark") == "1";
  }
  TSettingsSandbox Sandbox;
};

}  // namespace

TEST_F(FileAssociationTest, WrittenWhenMissing) {
  const TFileAssociations a = Assoc(Program());
  EXPECT_FALSE(a.IsRegistered());
  RegisterKundeFileType('9', "KV:Zazi 2009", Program(), true, cParametre);
  EXPECT_TRUE(a.IsRegistered());

  std::vector<std::string> globs;
  for (const TMimeGlob& g : PlatformMimeGlobs({Desktop("all")})) {
    EXPECT_EQ(g.Type, cType);
    globs.push_back(g.Pattern);
  }
  EXPECT_EQ(globs, (std::vector<std::string>{"*.9D1", "*.9D2", "*.9D3", "*.9D4", "*.9D5", "*.9D6",
                                             "*.9D7", "*.9D8", "*.9D9"}));
  EXPECT_NE(ReadFileBytes(Desktop("all/mime/packages/kv-zazi-2009.xml")).find("<comment>KV:Zazi 2009 datafil</comment>"),
            std::string::npos);
  TDesktopEntry e;
  ASSERT_TRUE(PlatformReadDesktopEntry(Desktop("all/applications/kv-zazi-2009.desktop"), e));
  EXPECT_EQ(DesktopExecArgs(e.Get("Exec")), (std::vector<std::string>{Program(), "/K=%f", "/W=0", "/S"}));
  // The picture shipped beside the program, not the program file.
  EXPECT_EQ(e.Get("Icon"), fs::path(Program()).parent_path().string() + "/kvskat09.png");
  EXPECT_EQ(e.Get("MimeType"), std::string(cType) + ";");
  EXPECT_NE(ReadFileBytes(Desktop("all/applications/mimeapps.list"))
                .find(std::string("[Default Applications]\n") + cType + "=kv-zazi-2009.desktop;"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(Desktop("user")));
}

// What changed since the type was written, and whether the next start writes it again.
TEST_F(FileAssociationTest, WrittenAgainOnlyWhenNoLongerInPlace) {
  struct {
    const char* Name;
    std::function<void(FileAssociationTest&)> Change;
    std::string StartedFrom;  // the program folder of the next start
    bool Rewritten;
  } const cases[] = {
      {"nothing", [](FileAssociationTest&) {}, "program", false},
      {"program path in another case", [](FileAssociationTest&) {}, "PROGRAM", false},
      {"an extension of ours names another type",
       [](FileAssociationTest& t) {
         const std::string p = t.Desktop("all/mime/packages/kv-zazi-2009.xml");
         std::string xml = ReadFileBytes(p);
         xml.replace(xml.find("<glob pattern=\"*.9D3\""), 0,
                     "</mime-type><mime-type type=\"application/x-anden\">");
         WriteFileBytes(p, xml);
       },
       "program", true},
      {"another type of the default weight claims an extension",
       [](FileAssociationTest& t) {
         fs::create_directories(t.Desktop("user/mime/packages"));
         WriteFileBytes(t.Desktop("user/mime/packages/anden.xml"),
                        "<mime-info><mime-type type=\"application/x-anden\"><glob pattern=\"*.9d3\"/>"
                        "</mime-type></mime-info>");
       },
       "program", false},
      {"another type outweighs an extension",
       [](FileAssociationTest& t) {
         fs::create_directories(t.Desktop("user/mime/packages"));
         WriteFileBytes(t.Desktop("user/mime/packages/anden.xml"),
                        "<mime-info><mime-type type=\"application/x-anden\"><glob pattern=\"*.9D3\" "
                        "weight=\"90\"/></mime-type></mime-info>");
       },
       "program", true},
      {"program moved", [](FileAssociationTest&) {}, "flyttet", true},
      {"command lost the program",
       [](FileAssociationTest& t) {
         const std::string p = t.Desktop("all/applications/kv-zazi-2009.desktop");
         TDesktopEntry e;
         ASSERT_TRUE(PlatformReadDesktopEntry(p, e));
         e.Set("Exec", "/usr/bin/andet %f");
         e.Set("X-Mark", "1");
         ASSERT_TRUE(PlatformWriteDesktopEntry(p, e));
       },
       "program", true},
      {"the user's entry comes first",
       [](FileAssociationTest& t) {
         TDesktopEntry e;
         e.Set("Exec", "/usr/bin/andet %f");
         e.Set("Icon", "/usr/bin/andet");
         ASSERT_TRUE(PlatformWriteDesktopEntry(t.Desktop("user/applications/kv-zazi-2009.desktop"), e));
       },
       "program", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::error_code ec;
    fs::remove_all(Desktop(""), ec);
    ASSERT_TRUE(Assoc(Program()).Register());
    Mark("all");
    c.Change(*this);
    const std::string program = Program(c.StartedFrom);
    RegisterKundeFileType('9', "KV:Zazi 2009", program, true, cParametre);
    EXPECT_EQ(!Marked("all"), c.Rewritten);
    if (c.Rewritten && c.StartedFrom != "program") {
      TDesktopEntry e;
      ASSERT_TRUE(PlatformReadDesktopEntry(Desktop("all/applications/kv-zazi-2009.desktop"), e));
      EXPECT_EQ(DesktopExecArgs(e.Get("Exec")).front(), program);
      EXPECT_EQ(e.Get("Icon"), fs::path(program).parent_path().string() + "/kvskat09.png");
      EXPECT_TRUE(Assoc(program).IsRegistered());
    }
  }
}

// Where all users' folders cannot be written the type is the current user's, and it is found
// there at the next start.
TEST_F(FileAssociationTest, CurrentUserWhenAllUsersCannotBeWritten) {
  fs::create_directories(Desktop(""));
  WriteFileBytes(Desktop("all"), "");
  RegisterKundeFileType('9', "KV:Zazi 2009", Program(), true, cParametre);
  EXPECT_TRUE(PlatformFileExists(Desktop("user/mime/packages/kv-zazi-2009.xml")));
  EXPECT_TRUE(PlatformFileExists(Desktop("user/applications/mimeapps.list")));
  Mark("user");
  RegisterKundeFileType('9', "KV:Zazi 2009", Program(), true, cParametre);
  EXPECT_TRUE(Marked("user"));
}

// Without the type check any type's claim on the extensions will do.
TEST_F(FileAssociationTest, WithoutTheTypeCheckAnyClaimCounts) {
  std::string xml = "<mime-info><mime-type type=\"application/x-anden\">";
  for (int n = 1; n <= 9; ++n) xml += "<glob pattern=\"*.9D" + std::to_string(n) + "\"/>";
  xml += "</mime-type></mime-info>";
  fs::create_directories(Desktop("user/mime/packages"));
  WriteFileBytes(Desktop("user/mime/packages/anden.xml"), xml);
  TDesktopEntry e;
  e.Set("Exec", "\"" + Program() + "\" /K=%f");
  e.Set("Icon", fs::path(Program()).parent_path().string() + "/kvskat09.png");
  ASSERT_TRUE(PlatformWriteDesktopEntry(Desktop("user/applications/kv-zazi-2009.desktop"), e));
  EXPECT_FALSE(Assoc(Program()).IsRegistered());
  EXPECT_TRUE(TFileAssociations('9', "KV:Zazi 2009", Program(), cParametre, false).IsRegistered());
  RegisterKundeFileType('9', "KV:Zazi 2009", Program(), false, cParametre);
  EXPECT_FALSE(fs::exists(Desktop("all")));
}
