// The desktop's logout over a customer file that another program replaced or deleted while a
// module had it open, one table for every module: the file put at the customer's name stays as it
// was put, the work goes whole into a new file of its own beside it (never over a file, also when
// the first name is taken), the logout ends with 0, and the module's next start names the kept file
// and the customer once. A file deleted meanwhile is written anew at its name with the work, and
// nothing is told.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/erstatninger.h"
#include "base/prompt.h"
#include "common/tempenv.h"
#include "data/stamdata.h"
#include "data/zedikunde.h"
#include "kit/program/logudkopi.h"

namespace logudgem {

// A module under the table, each step as the module's own tests make it.
struct TModul {
  const char* Navn;
  std::string KundeFil;
  // The first person's name of the customer at KundeFil.
  std::string KundeNavn;
  // The bytes of another customer's file, which another program copies or renames over it.
  std::string Anden;
  // The customer at KundeFil opened in the module and the work typed.
  std::function<void()> AabnOgTast;
  // The desktop's logout; the program's exit code.
  std::function<int()> Logud;
  // Whether the file holds the work with the customer's own master data (not the other's).
  std::function<::testing::AssertionResult(const std::string& fil)> HarArbejdet;
  // The module started again as the user starts it; what it told.
  std::function<std::vector<std::string>()> StartIgen;
  // The customer numbers the customer list builds from the folder (none: not looked at).
  std::function<std::vector<std::string>()> Kunder;
};

// The desktop's logout of a started module's strip Form (its quit asked with the code it returns);
// the window goes, and the test's prompt, which the logout put aside, is back.
template <class F, class P>
int LogudAfStribe(std::unique_ptr<F>& form, const std::shared_ptr<P>& prompt) {
  int kode = -1;
  form->PostQuit = [&kode](int k) { kode = k; };
  form->Logout();
  EXPECT_EQ(kode, form->ExitCode);
  form.reset();
  SetPrompt(prompt);
  return kode;
}

// A started module's strip made by Start and shown until its first activation has opened the
// customer, as the module starts; what it told, the window gone.
template <class F, class P>
std::vector<std::string> StartStribe(std::unique_ptr<F>& form, P& prompt, const std::function<void()>& start) {
  prompt.Messages.clear();
  start();
  form->show();
  form->activateWindow();
  for (int i = 0; i < 20 && form->FirstActivation; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_FALSE(form->FirstActivation);
  std::vector<std::string> sagt = prompt.Messages;
  form.reset();
  return sagt;
}

// The customer's own master data (its first person Navn) and tax data in Fil.
inline ::testing::AssertionResult KundensEgneData(const std::string& fil, const std::string& navn) {
  const std::unique_ptr<TPrvdStamdataObj> st = LoadStamdataFromFile(fil);
  uint16_t version = 0;
  if (!st || st->Rec.Navn1.Get() != navn || !LoadZediKundeFromFile(fil, version))
    return ::testing::AssertionFailure() << fil << " lacks the customer's master data or tax data";
  return ::testing::AssertionSuccess();
}

inline std::set<std::string> Filer(const std::string& folder) {
  std::set<std::string> s;
  for (const auto& e : std::filesystem::directory_iterator(folder)) s.insert(e.path().string());
  return s;
}

// The messages of a start that tell of a customer kept at a logout.
inline std::vector<std::string> OmLogud(const std::vector<std::string>& beskeder) {
  std::vector<std::string> v;
  std::copy_if(beskeder.begin(), beskeder.end(), std::back_inserter(v),
               [](const std::string& m) { return m.find("ved logud") != std::string::npos; });
  return v;
}

inline void KoerTabel(const TModul& m) {
  namespace fs = std::filesystem;
  const std::string opened = ReadFileBytes(m.KundeFil);
  const std::string folder = fs::path(m.KundeFil).parent_path().string();
  // A folder a group shares: what a member leaves there stays the group's to write.
  fs::permissions(folder, fs::perms::set_gid, fs::perm_options::add);
  struct TRaekke {
    const char* Navn;
    const char* Erstatning;
    bool NavnOptaget;  // a file stands at the kept copy's first name already
  };
  const TRaekke raekker[] = {
      {"cp of another customer", "cp of another customer", false},
      {"renamed over it", "renamed over it", false},
      {"renamed over it, the kept name taken", "renamed over it", true},
      {"deleted", "deleted", false},
  };
  for (const TRaekke& r : raekker) {
    SCOPED_TRACE(std::string(m.Navn) + ", " + r.Navn);
    const auto& alle = erstatninger::Erstatninger();
    const auto e = std::find_if(alle.begin(), alle.end(), [&](const auto& x) { return x.Navn == std::string(r.Erstatning); });
    ASSERT_NE(e, alle.end());
    WriteFileBytes(m.KundeFil, opened);
    m.AabnOgTast();
    e->Lav(m.KundeFil, m.Anden, opened);
    const std::string erstattet = e->Slettet ? std::string() : ReadFileBytes(m.KundeFil);
    const std::string foerste = folder + "/" + LogudFilNavn(m.KundeFil);
    if (r.NavnOptaget) WriteFileBytes(foerste, "en anden fil");
    const std::set<std::string> foer = Filer(folder);
    EXPECT_EQ(m.Logud(), 0);
    std::vector<std::string> nye;
    for (const std::string& f : Filer(folder))
      if (!foer.count(f) && f != m.KundeFil) nye.push_back(f);
    if (e->Slettet) {
      EXPECT_TRUE(nye.empty()) << ::testing::PrintToString(nye);
      EXPECT_TRUE(m.HarArbejdet(m.KundeFil)) << "written anew at its name";
      EXPECT_TRUE(OmLogud(m.StartIgen()).empty());
      continue;
    }
    EXPECT_TRUE(ReadFileBytes(m.KundeFil) == erstattet) << "the other program's file stays as it was put";
    ASSERT_EQ(nye.size(), 1u) << ::testing::PrintToString(nye);
    const std::string gemt = nye[0];
    EXPECT_EQ(gemt, folder + "/" + LogudFilNavn(m.KundeFil, r.NavnOptaget ? 2 : 1));
    if (r.NavnOptaget) {
      EXPECT_EQ(ReadFileBytes(foerste), "en anden fil");
    }
    EXPECT_TRUE(m.HarArbejdet(gemt));
    struct stat st {};
    ASSERT_EQ(lstat(gemt.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0060, 0060u) << "the group sharing the folder can write the kept file";
    if (m.Kunder) {
      const std::vector<std::string> kunder = m.Kunder();
      EXPECT_TRUE(std::none_of(kunder.begin(), kunder.end(),
                               [](const std::string& k) { return k.find("LOGUD") != std::string::npos; }))
          << "the kept file is no customer of the list: " << ::testing::PrintToString(kunder);
      EXPECT_FALSE(kunder.empty());
    }
    const std::vector<std::string> sagt = OmLogud(m.StartIgen());
    ASSERT_EQ(sagt.size(), 1u) << ::testing::PrintToString(sagt);
    EXPECT_NE(sagt[0].find("Ændringerne til " + fs::path(m.KundeFil).filename().string() + " (" + m.KundeNavn + ")"),
              std::string::npos)
        << sagt[0];
    EXPECT_NE(sagt[0].find("fordi filen " + m.KundeFil + " var ændret eller erstattet"), std::string::npos) << sagt[0];
    EXPECT_NE(sagt[0].find("De er gemt i " + gemt), std::string::npos) << sagt[0];
    EXPECT_TRUE(OmLogud(m.StartIgen()).empty()) << "told once";
    for (const std::string& f : Filer(folder))
      if (f.find(" logud ") != std::string::npos) fs::remove(f);
  }
}

}  // namespace logudgem
