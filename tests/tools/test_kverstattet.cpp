// A customer file replaced or deleted by another program while a tool works on it, at each point
// of the run: after the open, before the save's check, between the check and the edit, between the
// edit and the commit. A replaced file is never written into and never lost: the run is refused
// naming the file, and the file stays what the other program put there. A deleted file is told in
// Danish where the run still had to read it, and written anew where the save holds the whole file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "common/erstatninger.h"
#include "common/tempenv.h"
#include "data/privdata.h"
#include "platform/fileident.h"
#include "tools/kvcalc/kvcalcrun.h"
#include "tools/kvpr/kvprrun.h"
#include "tools/kvvirk/kvvirkrun.h"
#include "toolrun.h"

namespace kverstattettest {

namespace fs = std::filesystem;

// What the test does at a stop point of the run, once, for the customer's file.
struct TStop {
  std::string Point, Path;
  std::function<void()> Act;
  bool Done = false;
};
TStop* gStop = nullptr;

void Hook(const char* point, const std::string& path) {
  if (!gStop || gStop->Done || gStop->Point != point || fs::absolute(path) != fs::absolute(gStop->Path)) return;
  gStop->Done = true;
  gStop->Act();
}

struct TStopScope {
  explicit TStopScope(TStop& s) {
    gStop = &s;
    PlatformSetStopHook(Hook);
  }
  ~TStopScope() {
    PlatformSetStopHook(nullptr);
    gStop = nullptr;
  }
};

struct TPunkt {
  const char* Navn;
  const char* Point;
  // The run still reads the file after this point, so a deleted file cannot be written anew.
  bool LaesesEfter;
};

const TPunkt kPunkter[] = {
    {"after the open", "kundefil.aabnet", true},
    {"before the save's check", "rediger.aabn", false},
    {"between the check and the edit", "rediger.kontrolleret", false},
    {"between the edit and the commit", "rediger.skrevet", false},
};

struct TKoersel {
  const char* Tool;
  TToolRun Run;
  std::vector<std::string> Args;  // after the file
};

class KvErstattet : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(KoerTool(RunKvcalc, {"--new", Fil, "--stamdata", "CivilSt=1", "--set", "0201/1=1000"}).Kode, 0);
    ASSERT_EQ(KoerTool(RunKvcalc, {Fil, "--virkmodul", "1"}).Kode, 0);
    ASSERT_EQ(KoerTool(RunKvvirk, {Fil, "--virk", "1:VirkNavnZedi=Gammel"}).Kode, 0);
    ASSERT_EQ(KoerTool(RunKvpr, {Fil, "--date", "1.1.2009", "--add", "Kunde.Kontanter"}).Kode, 0);
    Aeldre = ReadFileBytes(Fil);
    // The same customer with an amount of the same length: a file of the same size.
    ASSERT_EQ(KoerTool(RunKvcalc, {Fil, "--set", "0201/1=2000"}).Kode, 0);
    Aabnet = ReadFileBytes(Fil);
    ASSERT_EQ(Aabnet.size(), Aeldre.size());
    const std::string anden = Box.Dir.File("7654321.9D1");
    ASSERT_EQ(KoerTool(RunKvcalc, {"--new", anden, "--stamdata", "CivilSt=2", "--set", "0201/1=77"}).Kode, 0);
    Anden = ReadFileBytes(anden);
  }

  TSettingsSandbox Box;
  const std::string Fil = Box.Dir.File("1234567.9D1");
  std::string Aeldre, Aabnet, Anden;
};

const std::vector<TKoersel>& Koersler() {
  static const std::vector<TKoersel> k = {
      {"kvcalc --set", RunKvcalc, {"--set", "0201/1=5"}},
      {"kvcalc --compute", RunKvcalc, {"--compute"}},
      {"kvpr --add", RunKvpr, {"--add", "Kunde.Kontanter"}},
      {"kvvirk --virk", RunKvvirk, {"--virk", "1:VirkNavnZedi=Ny"}},
  };
  return k;
}

TEST_F(KvErstattet, AFileReplacedAtAnyPointIsNeitherWrittenIntoNorLost) {
  for (const TKoersel& k : Koersler())
    for (const TPunkt& p : kPunkter)
      for (const erstatninger::TErstatning& e : erstatninger::Erstatninger()) {
        SCOPED_TRACE(std::string(k.Tool) + ", " + p.Navn + ": " + e.Navn);
        WriteFileBytes(Fil, Aabnet);
        std::string erstattet;
        TStop stop{p.Point, Fil, [&] {
                     e.Lav(Fil, Anden, Aeldre);
                     erstattet = fs::exists(Fil) ? ReadFileBytes(Fil) : std::string();
                   }};
        std::vector<std::string> args = {Fil};
        args.insert(args.end(), k.Args.begin(), k.Args.end());
        TUdfald u;
        {
          const TStopScope scope(stop);
          u = KoerTool(k.Run, args);
        }
        ASSERT_TRUE(stop.Done) << u.Err;
        EXPECT_EQ(u.Err.find("OpenReadStrm"), std::string::npos) << u.Err;  // no routine's words
        if (!e.Slettet) {
          EXPECT_EQ(u.Kode, 1) << u.Err;
          // Read after the open, the other file is judged as what it is; saved into, it is refused.
          EXPECT_NE(u.Err.find(erstatninger::ErstattetTekst(Fil)), std::string::npos) << u.Err;
          EXPECT_EQ(u.Err.find(".."), std::string::npos) << u.Err;
          EXPECT_TRUE(ReadFileBytes(Fil) == erstattet);
        } else if (p.LaesesEfter) {
          EXPECT_EQ(u.Kode, 1) << u.Err;
          EXPECT_NE(u.Err.find(KundeFilSlettetText(Fil)), std::string::npos) << u.Err;
          EXPECT_FALSE(fs::exists(Fil));
        } else {
          // The save holds the file it read: the customer is written anew.
          EXPECT_EQ(u.Kode, 0) << u.Err;
          EXPECT_TRUE(fs::exists(Fil));
        }
        // No temporary file is left beside it.
        for (const auto& f : fs::directory_iterator(Box.Dir.Path))
          EXPECT_EQ(f.path().extension(), f.is_directory() ? f.path().extension() : fs::path(".9D1")) << f.path();
      }
}

// The open reads the file once: what it shows is the customer it checked and noted, never the
// master data of one file and the amounts of another that a later read of the name would give.
TEST_F(KvErstattet, AFileReplacedAfterTheOpenLeavesTheOpenWithTheCustomerItRead) {
  for (const erstatninger::TErstatning& e : erstatninger::Erstatninger()) {
    if (e.Slettet) continue;
    SCOPED_TRACE(e.Navn);
    WriteFileBytes(Fil, Aabnet);
    TStop stop{"kundefil.aabnet", Fil, [&] { e.Lav(Fil, Anden, Aeldre); }};
    TUdfald u;
    {
      const TStopScope scope(stop);
      u = KoerTool(RunKvcalc, {Fil, "--print", "CivilSt", "--print", "0201/1"});
    }
    ASSERT_TRUE(stop.Done) << u.Err;
    EXPECT_EQ(u.Kode, 0) << u.Err;
    EXPECT_EQ(u.Out, "0201/1=2000\nCivilSt=1\n");
  }
}

}  // namespace kverstattettest
