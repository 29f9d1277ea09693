// A data folder a group of users shares (the folder's group, the setgid bit, mode 2770, each
// user's umask 022): what the tax module and the demo maker make in it stays the group's to
// write; and the demo maker's own command line and settings.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/progpaths.h"
#include "base/regini.h"
#include "common/tempenv.h"
#include "common/unprivileged.h"
#include "data/kundevalg.h"
#include "kit/controls/filehist.h"
#include "kit/dialogs/udatapla.h"
#include "platform/folders.h"
#include "modalanswers.h"
#include "shellfixture.h"
#include "taxmodule/customers/ukundevalg.h"

namespace fs = std::filesystem;

namespace {

// The demo maker run with Args (quoted for the shell); its exit code and both outputs.
int RunKvdemo(const std::string& args, std::string& output) {
  output.clear();
  FILE* p = popen((std::string(KV_KVDEMO) + " " + args + " 2>&1").c_str(), "r");
  if (!p) return -1;
  std::array<char, 4096> buf{};
  for (std::size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) output.append(buf.data(), n);
  const int status = pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

class TUmask {
public:
  explicit TUmask(mode_t m) : Old(umask(m)) {}
  ~TUmask() { umask(Old); }

private:
  mode_t Old;
};

mode_t ModeOf(const fs::path& p) {
  struct stat st{};
  return stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}
gid_t GroupOf(const fs::path& p) {
  struct stat st{};
  return stat(p.c_str(), &st) == 0 ? st.st_gid : static_cast<gid_t>(-1);
}

std::string Slash(const fs::path& p) { return p.string() + "/"; }

}  // namespace

// Each folder the programs make inside the shared folder gets the group's write and keeps the
// setgid bit and the group, as a file made there keeps 0664, so the other members can archive,
// lock and save in it; in a folder of the user's own the umask holds.
TEST(DeltMappe, FoldersTheProgramsMakeAreTheGroupsToWrite) {
  TSettingsSandbox sandbox;
  TEnvOverride platform("QT_QPA_PLATFORM", "offscreen");
  TUmask mask(022);
  const gid_t group = SecondGroupOfUser();
  struct TMaker {
    const char* Name;
    std::vector<std::string> Made;  // below the folder, top first
    std::function<bool(const fs::path&)> Make;
  };
  const TMaker makers[] = {
      // The customer list's first use in the folder makes the archive and its year folder.
      {"archive", {"Arkiv", "Arkiv/2009"},
       [](const fs::path& root) {
         fs::create_directories(root / "data/2009");
         TKundeValg k("TST", "KV:Zazi 2009", 1, '9', "2009", Slash(root / "data"), Slash(root / "data/2009"),
                      Slash(root / "Arkiv"), Slash(root / "Arkiv/2009"), false);
         return !k.ArkivListFile.empty();
       }},
      // The start's check makes a data folder's missing year folder.
      {"data year folder", {"data/2009"},
       [](const fs::path& root) {
         fs::create_directories(root / "data");
         TGlobalRec g;
         g.DataSti = (root / "data").string();
         g.DataAarSti = (root / "data/2009").string();
         return CheckDataFolderAtStart(g, true, [](TGlobalRec&) { return false; });
       }},
      {"kvdemo", {"demo", "demo/2009"},
       [](const fs::path& root) {
         std::string out;
         const int rc = RunKvdemo("'" + (root / "demo").string() + "'", out);
         EXPECT_EQ(rc, 0) << out;
         return rc == 0;
       }},
  };
  struct TFolder {
    const char* Name;
    bool Shared;
  };
  for (const TFolder& f : {TFolder{"shared 2770", true}, TFolder{"own 0755", false}}) {
    for (const TMaker& m : makers) {
      SCOPED_TRACE(std::string(f.Name) + ", " + m.Name);
      TTempDir dir;
      const fs::path root = dir.Path / "delt";
      fs::create_directory(root);
      if (f.Shared) ASSERT_EQ(chown(root.c_str(), static_cast<uid_t>(-1), group), 0);
      ASSERT_EQ(chmod(root.c_str(), f.Shared ? 02770 : 0755), 0);
      ASSERT_TRUE(m.Make(root));
      for (const std::string& made : m.Made) {
        SCOPED_TRACE(made);
        const fs::path p = root / made;
        ASSERT_TRUE(fs::is_directory(p));
        if (f.Shared) {
          EXPECT_EQ(ModeOf(p), 02775u);
          EXPECT_EQ(GroupOf(p), group);
        } else {
          EXPECT_EQ(ModeOf(p), 0755u);
        }
      }
    }
  }
}

// `kvdemo --help` says what it does and makes nothing; an argument that begins with "-" is no
// folder: refused with the usage, nothing made.
TEST(Kvdemo, HelpAndOptionsMakeNoFolder) {
  TSettingsSandbox sandbox;
  struct TCase {
    const char* Args;
    int Rc;
    const char* Says;
  };
  const TCase cases[] = {
      {"--help", 0, "Laver demodatamappen MAPPE/2009"},
      {"-x", 2, "kvdemo: ukendt tilvalg: -x\nbrug: kvdemo MAPPE"},
      {"--hjaelp", 2, "kvdemo: ukendt tilvalg: --hjaelp"},
      {"-", 2, "kvdemo: ukendt tilvalg: -\n"},
      {"", 2, "brug: kvdemo MAPPE"},
      {"a b", 2, "brug: kvdemo MAPPE"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Args);
    TTempDir cwd;
    const fs::path old = fs::current_path();
    fs::current_path(cwd.Path);
    std::string out;
    EXPECT_EQ(RunKvdemo(c.Args, out), c.Rc) << out;
    EXPECT_NE(out.find(c.Says), std::string::npos) << out;
    EXPECT_TRUE(fs::is_empty(cwd.Path)) << "nothing is made";
    fs::current_path(old);
  }
  EXPECT_FALSE(fs::exists(sandbox.Dir.Path / "registry")) << "no setting is written";
}

// A data placement the user has set stays as it was: the demo keeps settings of its own beside its
// customers and says how the tax module is started on them. Without one, the demo's folder
// becomes the data placement, and the demo says so and where it is changed.
TEST(Kvdemo, LeavesTheUsersDataFolderAlone) {
  struct TCase {
    const char* Name;
    const char* DataSti;  // the user's own; empty: none
    const char* ArkivSti;
    bool Kept;
  };
  const TCase cases[] = {
      {"data folder set", "/srv/kunder", "", true},
      {"archive folder set", "", "/srv/arkiv", true},
      {"both set", "/srv/kunder", "/srv/arkiv", true},
      {"none set", "", "", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TSettingsSandbox sandbox;
    bool warned = false, ok = true;
    for (const auto& [key, value] : {std::pair{"DataSti", c.DataSti}, std::pair{"ArkivSti", c.ArkivSti}})
      if (*value) WriteStrSetting(true, 0, "", 0, "DataPlaceringer", key, true, "", "", "", value, warned, ok);
    const auto read = [](const char* key) {
      return ReadStrSetting(0, "", 0, "DataPlaceringer", key, "", "", "", false, "");
    };
    const fs::path demo = sandbox.Dir.Path / "demo";
    std::string out;
    ASSERT_EQ(RunKvdemo("'" + demo.string() + "'", out), 0) << out;
    ASSERT_TRUE(fs::exists(demo / "2009/10002.9D1")) << out;
    if (c.Kept) {
      EXPECT_EQ(read("DataSti"), c.DataSti);
      EXPECT_EQ(read("ArkivSti"), c.ArkivSti);
      EXPECT_NE(out.find("Dine indstillinger er ikke ændret"), std::string::npos) << out;
      EXPECT_NE(out.find("KV_REGISTRY_DIR=" + (demo / "registry").string()), std::string::npos) << out;
      // The demo's own settings name its folder, for the tax module started on them.
      TEnvOverride registry("KV_REGISTRY_DIR", (demo / "registry").string());
      EXPECT_EQ(read("DataSti"), demo.string());
      EXPECT_EQ(read("ArkivSti"), (demo / "Arkiv").string());
    } else {
      EXPECT_EQ(read("DataSti"), demo.string());
      EXPECT_EQ(read("ArkivSti"), (demo / "Arkiv").string());
      EXPECT_NE(out.find("Datastien (DataSti) er sat til " + demo.string()), std::string::npos) << out;
      EXPECT_NE(out.find("\"Stihenvisninger\""), std::string::npos) << out;
      EXPECT_FALSE(fs::exists(demo / "registry"));
    }
  }
}

// A settings folder the demo may not write (here one that cannot be made, a file standing in the
// way; the superuser would write into any folder) ends the demo with the setting, the cause and
// the folder in Danish and exit code 1, not an abort, and no demo folder is made.
TEST(Kvdemo, ASettingsFolderItMayNotWriteIsToldAndEndsTheRun) {
  TSettingsSandbox sandbox;
  WriteFileBytes(sandbox.Dir.File("fil"), "");
  const std::string settings = sandbox.Dir.File("fil/registry");
  TEnvOverride registry("KV_REGISTRY_DIR", settings);
  const fs::path demo = sandbox.Dir.Path / "demo";
  std::string out;
  EXPECT_EQ(RunKvdemo("'" + demo.string() + "'", out), 1) << out;
  EXPECT_NE(out.find("kvdemo: Indstillingen DataSti kunne ikke gemmes"), std::string::npos) << out;
  EXPECT_NE(out.find("Indstillingerne ligger i " + settings), std::string::npos) << out;
  EXPECT_EQ(out.find("terminate"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(demo / "2009"));
}

// A member leaves the customer list unusable at its name (another user's truncated 0644 file, a
// FIFO, a folder, a link): "Åbn" reads every customer again, says which list file cannot be
// written and why, and shows the list it built, not an empty one.
TEST_F(ShellTest, ARebuiltListThatCannotBeWrittenIsShownAndItsCauseTold) {
  MakeForm();
  for (const char* nr : {"30001.9D1", "30002.9D1", "30003.9D1"}) MakeKunde(nr);
  Form.reset();
  Dir.SetKundeliste(true);
  RegisterOwnStartDialog();
  bool warned = false, ok = true;
  WriteBoolSetting(true, 0, "", 1, "DefaultSetting", "TastNummer", true, "", "", "", false, warned, ok);
  const std::string liste = Dir.RootFile(cLokalListeNavn);
  struct TCase {
    const char* Name;
    std::function<void()> Plant;
    std::string Cause;  // what the message says of the list file
    bool Others = false;  // the list file is another user's
  };
  const TCase cases[] = {
      {"another user's 0644",
       [&] {
         WriteFileBytes(liste, "KV:Zazi kundeliste, afbrudt");
         ASSERT_EQ(chown(liste.c_str(), 65533, 65533), 0);
         ASSERT_EQ(chmod(liste.c_str(), 0644), 0);
       },
       "Der er ikke adgang til filen " + liste + ": filens eller mappens rettigheder tillader det ikke", true},
      {"FIFO", [&] { ASSERT_EQ(mkfifo(liste.c_str(), 0664), 0); }, "Filen " + liste + " kan ikke bruges: under navnet står"},
      {"folder", [&] { fs::create_directory(liste); }, "Filen " + liste + " kunne ikke skrives: der står en mappe under filens navn."},
      {"link",
       [&] {
         WriteFileBytes(Dir.Sandbox.Dir.File("andet.LST"), "ikke en kundeliste");
         fs::create_symlink(Dir.Sandbox.Dir.File("andet.LST"), liste);
       },
       "Der er ikke skrevet til " + liste + ": navnet er et symbolsk link"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    fs::remove_all(liste);
    ASSERT_NO_FATAL_FAILURE(c.Plant());
    MakeForm();
    ASSERT_TRUE(Form->KundelisteMode);
    Prompt->Messages.clear();
    std::vector<std::string> shown;
    TModalAnswers answers;
    answers.On<TfKundeValg>([&shown](TfKundeValg& f) {
      for (int r = 0; r < f.Grid->rowCount(); ++r) shown.push_back(f.Grid->item(r, 1)->text().toStdString());
      f.SetModalResult(TModalResult::mrCancel);
    });
    {
      // Everything the user's own, the list file aside: the user is no superuser.
      TUnprivilegedFiles user(Dir.Sandbox.Dir.Path);
      user.AllowWriteTree(Dir.Sandbox.Dir.Path, c.Others ? std::vector<fs::path>{liste} : std::vector<fs::path>{});
      Form->miOpenClick();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"30001", "30002", "30003"}));
    EXPECT_TRUE(answers.Unexpected.empty()) << ::testing::PrintToString(answers.Unexpected);
    ASSERT_FALSE(Prompt->Messages.empty());
    SCOPED_TRACE(::testing::PrintToString(Prompt->Messages));
    const std::string& said = Prompt->Messages.back();
    EXPECT_EQ(said.rfind("Kan ikke skrive til lokal kundeliste\r", 0), 0u) << said;
    EXPECT_NE(said.find(c.Cause), std::string::npos) << said;
    EXPECT_NE(said.find("Listen, der blev bygget (3 kunder), vises, men den er ikke gemt."), std::string::npos) << said;
    for (const std::string& m : Prompt->Messages)
      EXPECT_EQ(m.find("indeholder ingen kunder"), std::string::npos) << m;
    Form.reset();
  }
  fs::remove_all(liste);
}

// A settings store that cannot be written (a full home disk, no rights) stops no start that changes
// nothing in it; and what the windows store as they close (the file history, the last customer,
// positions) is told lost, once a run, not swallowed.
TEST_F(ShellTest, AStoreThatCannotBeWrittenIsToldOnceAndStopsNoStart) {
  MakeForm();
  MakeKunde("30001.9D1");
  Form.reset();
  MakeForm();  // the start's settings stored as they are
  Form.reset();
  const fs::path registry = Dir.Sandbox.Dir.Path / "registry";
  ASSERT_TRUE(fs::is_directory(registry));
  IndstillingFortalt() = false;
  Prompt->Messages.clear();
  // The process's own temporary folder, made by the superuser, is the user's too.
  const fs::path temp = PlatformTempFolder();
  fs::permissions(temp, fs::perms::others_all, fs::perm_options::add);
  {
    TUnprivilegedFiles user(Dir.Sandbox.Dir.Path);
    user.AllowWriteTree(Dir.Sandbox.Dir.Path, {registry});
    MakeForm();
    EXPECT_TRUE(Prompt->Messages.empty()) << ::testing::PrintToString(Prompt->Messages);
    // A customer opened and the window closed: its history and the last customer cannot be kept.
    Form->OpenKunde(Dir.DataFile("30001.9D1"), true);
    ASSERT_TRUE(Form->KundeOk) << ::testing::PrintToString(Prompt->Messages);
    Form.reset();
  }
  ASSERT_EQ(Prompt->Messages.size(), 1u) << ::testing::PrintToString(Prompt->Messages);
  EXPECT_EQ(Prompt->Messages[0].rfind("Indstillingen ", 0), 0u) << Prompt->Messages[0];
  EXPECT_NE(Prompt->Messages[0].find(" kunne ikke gemmes"),
            std::string::npos)
      << Prompt->Messages[0];
  fs::permissions(temp, fs::perms::others_all, fs::perm_options::remove);
  IndstillingFortalt() = false;
}

// After a customer saved under a name with a line break, a start that names no customer does not
// say that none was used while the history lists them, the line-broken one too.
TEST_F(ShellTest, AStartThatNamesNoCustomerDoesNotDenyTheHistory) {
  RegisterOwnStartDialog();
  MakeForm();
  for (const char* n : {"30001.9D1", "30002.9D1", "12\n345.9D1"}) MakeKunde(n);
  Form.reset();
  // Through the customer list, where a start that names no customer says so and opens the list.
  Dir.SetKundeliste(true);
  int lister = 0;
  VinduesFabrikker().KundeValg = [&lister](const std::string&) {
    ++lister;
    return std::string();
  };
  struct TCase {
    const char* Name;
    bool Historie;
    const char* Says;
  };
  const TCase cases[] = {
      {"history", true, "Der er ikke angivet en kunde at åbne. Hent derfor en kunde fra kundelisten."},
      {"no history", false, "Du har ikke tidligere anvendt en kunde. Hent derfor en kunde fra kundelisten."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    if (!c.Historie) fs::remove_all(Dir.Sandbox.Dir.Path / "registry");
    Prompt->Messages.clear();
    MakeForm({"/O=TST", "/W=4", "/0"});
    Form->FirstActivate();
    std::vector<std::string> historie;
    for (int i = 1; i <= Form->FileHistory->Count(); ++i) historie.push_back(Form->FileHistory->GetEntry(i));
    if (c.Historie)
      EXPECT_EQ(historie, (std::vector<std::string>{Dir.DataFile("12\n345.9D1"), Dir.DataFile("30002.9D1"),
                                                    Dir.DataFile("30001.9D1")}));
    else EXPECT_TRUE(historie.empty());
    EXPECT_EQ(Prompt->Messages, std::vector<std::string>{c.Says});
    EXPECT_EQ(lister, 1) << "the customer list is opened";
    lister = 0;
    Form.reset();
  }
}
