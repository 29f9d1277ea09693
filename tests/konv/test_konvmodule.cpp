// The conversion library as the tax module meets it: the module in the program folder, what it
// shows, the binding and version check, and the prompt and clock it takes from the program.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "base/sysmulti.h"
#include "data/gemkunde.h"
#include "data/konvdll.h"
#include "data/prvdstrm.h"
#include "data/virkkunde.h"
#include "konvtestutil.h"

namespace {

std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  std::array<char, 256> buf;
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  pclose(p);
  return out;
}

struct KonvModule : ::testing::Test {
  KonvModule() {
    SetCommonSetting("LogFilSti", Env.LogFolder());
    Dll.LoadKonvDLL();
  }
  std::string LogFile() const { return Env.LogFolder() + "/KVKONV.LOG"; }

  TKonvSandbox Env;
  TKonvDLL Dll{KV_PROGRAM_DIR};
};

}  // namespace

TEST(KonvModuleFile, ShowsOnlyItsExports) {
  const std::string names =
      CommandOutput("nm -D --defined-only '" + std::string(KV_PROGRAM_DIR) + "/KVKONV09.DLL' | awk '{print $3}' | sort");
  EXPECT_EQ(names,
            "EksisterEjendom\nGetDLLVersion\nHentLoebenrKommentar\nImportVirkDataFraKommaFil\n"
            "OverfoerABL45ASaldo\nOverfoerAlleVirkData\nOverfoerEjendom\nOverfoerEjendomsRecord\n"
            "OverfoerSingleData\nOverfoerUnderskud\nSetKonvHost\n");
}

TEST_F(KonvModule, LoadsBindsAndPassesTheVersionCheckWithoutALog) {
  ASSERT_TRUE(Dll.Loaded());
  EXPECT_TRUE(Dll.CheckKonvDLLVersion(KonvDLLVersion));
  EXPECT_TRUE(Env.Script->Messages.empty());
  EXPECT_FALSE(std::filesystem::exists(LogFile()));
  EXPECT_FALSE(std::filesystem::exists(Env.Sandbox.WindowsFile("KVKONV.LOG")));
}

TEST_F(KonvModule, LogTakesTheProgramsClockAndHoldsTheLastCall) {
  int32_t ubrugt = 0;
  EXPECT_EQ(Dll.OverfoerSingleData("ABC", "ny.9D1", "gl.8D1", 0, 1, 0, 0, &ubrugt), 0);
  EXPECT_EQ(Dll.OverfoerSingleData("ABC", "ny.9D1", "gl.8D1", 2, 0, 0, 0, &ubrugt), 0);
  EXPECT_EQ(ReadFileBytes(LogFile()), GoldenFile("KVKONV.LOG"));
}

TEST_F(KonvModule, FailureReachesTheProgramsPromptNotTheCaller) {
  SetCommonSetting("LogFilSti", Env.File("mangler"));
  uint8_t comment[cKonvKommentarSize] = {};
  uint8_t fejl = 0;
  EXPECT_EQ(Dll.HentLoebenrKommentar("ABC", "gl.8D1", comment, &fejl), 0);
  EXPECT_EQ(fejl, 1);
  EXPECT_EQ(Env.Script->Messages,
            std::vector<std::string>{"Filen " + Env.File("mangler") + "/KVKONV.LOG kunne ikke skrives: mappen findes ikke."});
  // The next call works.
  SetCommonSetting("LogFilSti", Env.LogFolder());
  EXPECT_EQ(Dll.OverfoerUnderskud("ABC", "ny.9D1", "gl.8D1"), 0);
  EXPECT_NE(ReadFileBytes(LogFile()).find("UNDERSKUD"), std::string::npos);
  // The transfer's own box: the 2009 file does not exist.
  ASSERT_EQ(Env.Script->Messages.size(), 2u);
  EXPECT_EQ(Env.Script->Messages[1], "Destinationsfilen ny.9D1 er ikke fundet - overførsel afbrudt...");
}

// The module's business transfers are the business module's own: a 2008 file's businesses reach
// the 2009 file, the disposed one left behind in the opening-data mode.
TEST_F(KonvModule, BusinessTransfersCarryLastYearsBusinesses) {
  namespace fs = std::filesystem;
  SetCommonSetting("DataSti", Env.File("data"));
  Env.WriteKvIni(std::string("[PathSetting]\r\nTQSystem=") + KV_RESOURCES + "\r\n");
  fs::create_directories(Env.File("data/2009"));
  fs::create_directories(Env.File("data/2008"));
  const std::string ny = Env.File("data/2009/10001.9D1"), gl = Env.File("data/2008/10001.8D1");
  {
    TKundeSession w;
    NyTestKunde(w);
    TShellKontekst shell;
    shell.OperatorInitialer = "TST";
    ASSERT_TRUE(SaveCurrentKunde(w, Env.File("data/2009/"), "10001.9D1", shell, true));
  }
  {
    TPrvdLoaderScope loaders;
    (new TVObjLoad(cVirkRec2008Size))->Register();
    TPrvdVirkKundeObj blok;
    blok.Kunde->Rec.Person[0].DispositionGodkendt = 1;
    blok.Kunde->Rec.Person[1].DispositionGodkendt = 1;
    for (const char* navn : {"Smedje", "Solgt", "Butik"}) {
      TVirkRecord2008 r{};
      r.VirkNavnZedi.Set(navn);
      r.DriftPerson = 1;
      r.VirkId = static_cast<uint16_t>(blok.GetVirkCount() + 1);
      if (std::string(navn) == "Solgt") {
        r.Afstaaet = 1;
        r.AfstaaetAndel = 100;
      }
      auto v = std::make_unique<TVVirkObj>(cVirkRec2008Size);
      v->SetRecord(r);
      blok.AddVirk(std::move(v));
    }
    ASSERT_TRUE(SaveVirkKundeToFile(gl, blok));
  }
  const auto navne = [&] {
    TPrvdLoaderScope loaders;
    (new TVObjLoad())->Register();
    const auto blok = LoadVirkKundeFromFile(ny);
    std::vector<std::string> r;
    if (!blok) return r;
    TVirkKundeRecord kunde;
    std::vector<TVirkRecord> virk;
    blok->GetRecords(kunde, virk);
    for (const TVirkRecord& v : virk) r.push_back(v.VirkNavnZedi.Get());
    r.push_back("Next=" + std::to_string(kunde.NextVirkId));
    return r;
  };
  int32_t ubrugt = 0;
  EXPECT_EQ(Dll.OverfoerSingleData("ABC", ny.c_str(), gl.c_str(), 1, 0, 0, 0, &ubrugt), 1);
  EXPECT_EQ(navne(), (std::vector<std::string>{"Smedje", "Butik", "Next=4"}));
  EXPECT_EQ(Env.Script->Messages,
            std::vector<std::string>{"Der er ikke overført data vedr. afståede/omdannede virksomheder."});
  EXPECT_EQ(Dll.OverfoerAlleVirkData("ABC", ny.c_str(), gl.c_str(), &ubrugt), 1);
  EXPECT_EQ(navne(), (std::vector<std::string>{"Smedje", "Solgt", "Butik", "Next=4"}));
  EXPECT_EQ(ReadFileBytes(LogFile()).find("ikke bygget"), std::string::npos);
}
