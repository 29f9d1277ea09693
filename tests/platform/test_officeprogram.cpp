// The office programs as the desktop finds them: the default application of a document's MIME
// type first, then the programs that claim it, then LibreOffice's own entries; a program that
// is not there, or a hidden entry, does not count, and no Windows registry is asked.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "common/officedesktop.h"
#include "common/tempenv.h"
#include "platform/desktopfiles.h"
#include "platform/officeprogram.h"

namespace {

namespace fs = std::filesystem;

const char* const cDocx = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";

// A runnable program in the sandbox.
std::string Program(const TSettingsSandbox& box, const std::string& name) {
  const std::string file = box.Dir.File("bin/" + name);
  fs::create_directories(box.Dir.Path / "bin");
  std::ofstream(file) << "#!/bin/sh\n";
  fs::permissions(file, fs::perms::owner_all);
  return file;
}

void Entry(bool allUsers, const std::string& id, const std::string& exec, const std::string& types,
           const std::string& name = "Program", bool hidden = false) {
  TDesktopEntry e;
  e.Set("Type", "Application");
  e.Set("Name", name);
  e.Set("Exec", exec);
  if (!types.empty()) e.Set("MimeType", types);
  if (hidden) e.Set("Hidden", "true");
  ASSERT_TRUE(PlatformWriteDesktopEntry(PlatformApplicationsFolder(allUsers) + "/" + id, e));
}

TEST(OfficeProgram, TheDefaultApplicationOfTheTypeComesFirst) {
  TSettingsSandbox box;
  const std::string a = Program(box, "aaa"), b = Program(box, "bbb");
  TOfficeProgram found;
  EXPECT_FALSE(PlatformFindOfficeProgram(TOfficeKind::Tekstbehandling, found)) << "nothing installed";
  Entry(true, "a.desktop", a + " %U", std::string(cDocx) + ";", "A");
  Entry(true, "b.desktop", DesktopExecArg(b) + " --flag %f", std::string(cDocx) + ";text/rtf;", "B");
  ASSERT_TRUE(PlatformFindOfficeProgram(TOfficeKind::Tekstbehandling, found));
  EXPECT_EQ(found.Program, a) << "with no default, the claims in name order";
  ASSERT_TRUE(PlatformSetDefaultApplication(PlatformApplicationsFolder(false) + "/mimeapps.list", cDocx, "b.desktop"));
  ASSERT_TRUE(PlatformFindOfficeProgram(TOfficeKind::Tekstbehandling, found));
  EXPECT_EQ(found.Program, b);
  EXPECT_EQ(found.Name, "B");
  // Each kind by its own type: only b claims RTF, nobody workbooks.
  ASSERT_TRUE(PlatformFindOfficeProgram(TOfficeKind::RtfTekst, found));
  EXPECT_EQ(found.Program, b);
  EXPECT_FALSE(PlatformFindOfficeProgram(TOfficeKind::Regneark, found));
}

TEST(OfficeProgram, AMissingProgramOrAHiddenEntryDoesNotCount) {
  TSettingsSandbox box;
  const std::string a = Program(box, "aaa");
  Entry(true, "a.desktop", box.Dir.File("bin/mangler") + " %f", std::string(cDocx) + ";");
  Entry(true, "b.desktop", a + " %f", std::string(cDocx) + ";", "B", true);
  TOfficeProgram found;
  EXPECT_FALSE(PlatformFindOfficeProgram(TOfficeKind::Tekstbehandling, found));
  Entry(false, "c.desktop", a + " %f", std::string(cDocx) + ";", "C");
  ASSERT_TRUE(PlatformFindOfficeProgram(TOfficeKind::Tekstbehandling, found));
  EXPECT_EQ(found.Name, "C");
}

TEST(OfficeProgram, LibreOfficeIsFoundByItsOwnEntriesAndTakesItsCommandLine) {
  TSettingsSandbox box;
  const std::string lo = Program(box, "libreoffice");
  // Only the start center, as a bare LibreOffice installs it.
  Entry(true, "libreoffice-startcenter.desktop", lo + " %U", "application/vnd.openofficeorg.extension;",
        "LibreOffice Start Center");
  TOfficeProgram found;
  ASSERT_TRUE(PlatformFindOfficeProgram(TOfficeKind::Regneark, found));
  EXPECT_EQ(found.Program, lo);
  EXPECT_EQ(found.Name, "LibreOffice");
  Entry(true, "libreoffice-calc.desktop", lo + " --calc %U", "", "LibreOffice Calc");
  ASSERT_TRUE(PlatformFindOfficeProgram(TOfficeKind::Regneark, found));
  EXPECT_EQ(found.Name, "LibreOffice Calc");
  EXPECT_TRUE(TakesLibreOfficeArgs(lo));
  EXPECT_TRUE(TakesLibreOfficeArgs("/usr/bin/soffice"));
  EXPECT_FALSE(TakesLibreOfficeArgs("/usr/bin/abiword"));
}

TEST(OfficeProgram, TheInstalledLibreOfficeIsFoundAsTheDesktopFindsIt) {
  ASSERT_FALSE(PlatformFindInPath("soffice").empty()) << "LibreOffice is not installed: the set-up (make deps) installs it";
  // The system's own menu folders, the user's empty.
  TTempDir dir;
  TEnvOverride data("XDG_DATA_HOME", dir.File("share")), config("XDG_CONFIG_HOME", dir.File("config"));
  TEnvOverride desktop("KV_DESKTOP_DIR", "");
  unsetenv("KV_DESKTOP_DIR");
  for (TOfficeKind kind : {TOfficeKind::Tekstbehandling, TOfficeKind::Regneark, TOfficeKind::RtfTekst}) {
    TOfficeProgram found;
    ASSERT_TRUE(PlatformFindOfficeProgram(kind, found)) << static_cast<int>(kind);
    EXPECT_FALSE(found.Program.empty());
  }
}

// As "make run" starts the modules: their own menu folders apart, the machine's still searched.
TEST(OfficeProgram, TheInstalledLibreOfficeIsFoundBesideTheProgramsOwnMenuFolders) {
  ASSERT_FALSE(PlatformFindInPath("soffice").empty()) << "LibreOffice is not installed: the set-up (make deps) installs it";
  TSettingsSandbox box;
  TEnvOverride system("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
  for (TOfficeKind kind : {TOfficeKind::Tekstbehandling, TOfficeKind::Regneark, TOfficeKind::RtfTekst}) {
    TOfficeProgram found;
    EXPECT_TRUE(PlatformFindOfficeProgram(kind, found)) << static_cast<int>(kind);
  }
}

TEST(OfficeProgram, TheDefaultsOfAMimeappsList) {
  const std::string text =
      "[Added Associations]\ntext/rtf=x.desktop;\n[Default Applications]\n# note\n"
      "text/rtf = a.desktop;b.desktop;\ntext/plain=c.desktop\n";
  EXPECT_EQ(DefaultApplicationsOf(text, "text/rtf"), (std::vector<std::string>{"a.desktop", "b.desktop"}));
  EXPECT_EQ(DefaultApplicationsOf(text, "text/plain"), (std::vector<std::string>{"c.desktop"}));
  EXPECT_TRUE(DefaultApplicationsOf(text, "text/html").empty());
}

TEST(OfficeProgram, PathLookupFindsOnlyRunnableFiles) {
  TSettingsSandbox box;
  const std::string a = Program(box, "aaa");
  TEnvOverride path("PATH", box.Dir.File("bin"));
  EXPECT_EQ(PlatformFindInPath("aaa"), a);
  EXPECT_EQ(PlatformFindInPath(a), a);
  std::ofstream(box.Dir.File("bin/ikkekoerbar")) << "x";
  EXPECT_EQ(PlatformFindInPath("ikkekoerbar"), "");
  EXPECT_EQ(PlatformFindInPath("mangler"), "");
  EXPECT_EQ(PlatformFindInPath(""), "");
}

// LibreOffice installed without its window parts (Debian's "-nogui" packages) converts files, but
// a document opened in it shows nowhere and its process never ends: it is not started to show one.
TEST(OfficeProgram, ALibreOfficeWithoutWindowsIsNotStartedToShowADocument) {
  TSettingsSandbox box;
  const fs::path folder = box.Dir.Path / "lo" / "program";
  fs::create_directories(folder);
  std::ofstream(folder / "soffice.bin") << "x";
  const std::string started = box.Dir.File("startet");
  const std::string soffice = (folder / "soffice").string();
  std::ofstream(soffice) << "#!/bin/sh\ntouch '" << started << "'\n";
  fs::permissions(soffice, fs::perms::owner_all);
  fs::create_directories(box.Dir.Path / "bin");
  fs::create_symlink(soffice, box.Dir.Path / "bin" / "libreoffice");
  const std::string link = box.Dir.File("bin/libreoffice");
  const std::string doc = box.Dir.File("brev.docx");
  std::ofstream(doc) << "x";

  EXPECT_FALSE(OfficeProgramShowsWindows(soffice));
  EXPECT_FALSE(OfficeProgramShowsWindows(link));  // found through its link in PATH
  int error = 0;
  EXPECT_EQ(PlatformOfficeOpen(link, doc, box.Dir.File("profil"), false, &error), -1);
  EXPECT_EQ(error, ENOTSUP);
  EXPECT_FALSE(fs::exists(started));

  std::ofstream(folder / "libvclplug_genlo.so") << "x";
  EXPECT_TRUE(OfficeProgramShowsWindows(link));
  // Another word processor is taken at its word.
  EXPECT_TRUE(OfficeProgramShowsWindows(Program(box, "abiword")));
}

}  // namespace
