// The program Kvskat09 as a process: a batch test computation keeps and compares its figures and
// ends by itself, and a second start without a file ends silently while the first runs on.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "kit/widgets/instancechannel.h"
#include "programproces.h"
#include "shellfixture.h"
#include "common/kundefilskader.h"
#include "base/numdate.h"
#include "taxcalc/trials/referencetal.h"
#include "base/progpaths.h"
#include "data/gemkunde.h"
#include "data/konvdll.h"

namespace {

class ProgramTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    Offscreen = std::make_unique<TEnvOverride>("QT_QPA_PLATFORM", "offscreen");
    // This user has answered the start's computation-type question for good: no box waits.
    SetKontroller(false);
  }
  // The sandbox's program folder with the program in it, as installed; its reference data damaged
  // (cut after 5 000 bytes), whose file the start then names.
  std::string ProgramMedSkadetSystemfil(std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    folder = Dir.Sandbox.Dir.Path / "program";
    std::error_code ec;
    fs::create_hard_link(KV_PROGRAM, folder / "Kvskat09", ec);
    if (ec) fs::copy_file(KV_PROGRAM, folder / "Kvskat09");
    const std::string xml = (folder / "System/pbk2007.xml").string();
    WriteFileBytes(xml, ReadFileBytes(xml).substr(0, 5000));
    return xml;
  }
  std::unique_ptr<TEnvOverride> Offscreen;
};

}  // namespace

TEST_F(ProgramTest, BatchTestComputationKeepsAndComparesItsFigures) {
  MakeForm();
  const std::string path = MakeKunde("80001.9D1", 400000);
  Form.reset();
  const std::string reference = Dir.DataFile("80001.9T1");
  const std::string report = Dir.DataFile("KVSKAT2009.PRN");
  // Each run: the mode, the change made to the reference's income tax of person 1 before it, and
  // the verdict the report ends with (empty: the run writes the reference).
  struct TRun {
    const char* Mode;
    int Change;
    const char* Verdict;
  };
  const TRun runs[] = {
      {"31", 0, ""},
      {"30", 0, " - beregning OK"},
      {"30", 11, " - beregning afviger"},
      {"30", -11, " - beregning afviger"},
      {"30", 10, " - beregning OK"},
      {"30", -10, " - beregning OK"},
      {"34", 10, ""},
      {"34", 11, " - beregning afviger"},
  };
  int32_t written = 0;
  for (const TRun& run : runs) {
    SCOPED_TRACE(std::string(run.Mode) + " " + std::to_string(run.Change));
    if (std::string(run.Mode) != "31") {
      TReferenceStore s;
      s.InitReferenceStore();
      ASSERT_TRUE(s.LoadReferenceFile(reference));
      s.SetReferenceInt("IndkomstZedi_1", written + run.Change);
      ASSERT_TRUE(s.SaveReferenceFile(reference));
    }
    const std::string before = std::filesystem::exists(report) ? ReadFileBytes(report) : std::string();
    const std::string err = Dir.Sandbox.Dir.File("batch.err");
    const pid_t pid = StartProgram({"/O=TST", "/K=" + path, "/W=4", std::string("/Z=") + run.Mode, "/0"}, err);
    ASSERT_GT(pid, 0);
    const int code = WaitProgram(pid, 60);
    const std::string log = ReadFileBytes(err);
    ASSERT_EQ(code, cBatchFaerdig) << log;
    // Unattended and found: nothing asked.
    EXPECT_EQ(log.find("Kvskat09: "), std::string::npos) << log;
    const std::string after = std::filesystem::exists(report) ? ReadFileBytes(report) : std::string();
    ASSERT_EQ(after.substr(0, before.size()), before);  // appended
    const std::string added = after.substr(before.size());
    if (std::string(run.Mode) == "31") {
      TReferenceStore s;
      s.InitReferenceStore();
      ASSERT_TRUE(s.LoadReferenceFile(reference));
      written = s.GetReferenceInt("IndkomstZedi_1", 0);
      EXPECT_GT(written, 50000);
      EXPECT_EQ(s.GetReferenceInt("SkraaLoft_1", -1), 0);
      EXPECT_EQ(added, "");
      continue;
    }
    if (!*run.Verdict) {
      EXPECT_EQ(added, "");  // deviations only
      continue;
    }
    const std::string heading = std::string("KV:Zazi 2009 - Kunde nr. 80001.9D1 - ") + run.Verdict + "\r\n";
    EXPECT_EQ(added.substr(0, heading.size()), heading) << added;
    EXPECT_EQ(added.substr(heading.size(), 9 + 8 + 15), "  Dato : " + DateNumToStr(TodayDateNum(), ".", false) + "  -  Klokken : ");
    // A single customer lists person 1 only.
    std::size_t lines = 0;
    for (std::size_t i = added.find("Forventet"); i != std::string::npos; i = added.find("Forventet", i + 1)) ++lines;
    EXPECT_EQ(lines, std::string(run.Verdict) == " - beregning afviger" ? 26u : 0u) << added;
    EXPECT_EQ(added.find("_2 "), std::string::npos);
  }
}

// Whatever the customer file holds, an unattended run ends by itself with the error code and
// says why on its error output; nothing waits for a person.
TEST_F(ProgramTest, BatchRunOnADamagedFileEndsWithTheErrorCode) {
  MakeForm();
  const std::string god = ReadFileBytes(MakeKunde("80002.9D1", 400000));
  Form.reset();
  struct TTilfaelde {
    std::string Navn, Bytes;
  };
  std::vector<TTilfaelde> tilfaelde;
  for (const kundefilskader::TSkade& c : kundefilskader::Skader()) tilfaelde.push_back({c.Navn, c.Lav(god)});
  // Cut inside the blocks, and no customer file at all.
  tilfaelde.push_back({"CutInTheBlocks", god.substr(0, god.size() / 2)});
  std::string tilfaeldig(god.size(), '\0');
  uint32_t x = 12345;
  for (char& c : tilfaeldig) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  tilfaelde.push_back({"RandomBytes", tilfaeldig});
  for (const TTilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    const std::string path = Dir.DataFile("80003.9D1");
    WriteFileBytes(path, t.Bytes);
    const std::string err = Dir.Sandbox.Dir.File("batch.err");
    const pid_t pid = StartProgram({"/O=TST", "/K=" + path, "/W=4", "/Z=30", "/0"}, err);
    ASSERT_GT(pid, 0);
    const int code = WaitProgram(pid, 30);
    const std::string log = ReadFileBytes(err);
    EXPECT_EQ(code, cBatchFejl) << log;
    EXPECT_NE(log.find("Beregningen kunne ikke gennemføres"), std::string::npos) << log;
    // The file is left as it was, and no lock stays behind.
    EXPECT_EQ(ReadFileBytes(path), t.Bytes);
    EXPECT_FALSE(std::filesystem::exists(Dir.DataFile("80003.LCK")));
  }
}

// In customer-list mode an unattended run on a customer outside the list's folder ends at once
// with the error code and the reason on its error output, where a person would be asked to pick
// another; the list's own folder spelled another way is the same folder and runs.
TEST_F(ProgramTest, BatchRunOnACustomerOutsideTheListsFolderEndsWithTheErrorCode) {
  MakeForm();
  const std::string path = MakeKunde("80006.9D1", 400000);
  SetKundeKontroller(Form->Session.Kunde(), false);
  Form->SetDataChanged(true);
  ASSERT_TRUE(Form->SaveKunde());
  Form.reset();
  const std::string ude = Dir.Sandbox.Dir.File("andet/80006.9D1");
  std::filesystem::create_directories(std::filesystem::path(ude).parent_path());
  std::filesystem::copy_file(path, ude);
  Dir.SetKundeliste(true);
  struct {
    const char* Name;
    std::string File;
    bool Refused;
  } const cases[] = {{"OtherFolder", ude, true},
                     {"ListFolderSpelledOtherwise", Dir.DataFolder() + "/../2009/80006.9D1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string err = Dir.Sandbox.Dir.File("batch.err");
    const pid_t pid = StartProgram({"/O=TST", "/K=" + c.File, "/W=4", "/Z=31", "/0"}, err);
    ASSERT_GT(pid, 0);
    const int code = WaitProgram(pid, 30);
    const std::string log = ReadFileBytes(err);
    EXPECT_EQ(code, c.Refused ? cBatchFejl : cBatchFaerdig) << log;
    EXPECT_EQ(log.find("anderledes placeret") != std::string::npos, c.Refused) << log;
    EXPECT_EQ(log.find("kundelisten"), std::string::npos) << log;
  }
}

// A damaged reference file in the program folder: every start, on the loader thread or on the
// main thread, says which file and that the program must be installed again, and ends with the
// error code and no fault report; the guard setting stays as the start found it, so the next start
// takes the same path and says the same.
TEST_F(ProgramTest, ADamagedReferenceFileEndsEveryStartWithItsMessage) {
  namespace fs = std::filesystem;
  fs::path folder;
  const std::string xml = ProgramMedSkadetSystemfil(folder);
  const std::string rip = Dir.Sandbox.Dir.File("share/zazereru/Kvskat09.RIP");
  // The guard before each start: the first two on the thread, the third on the main thread.
  for (const bool traad : {true, true, false}) {
    SCOPED_TRACE(traad ? "thread" : "main thread");
    WriteCreateParseThread(traad);
    const std::string err = Dir.Sandbox.Dir.File("pbk.err");
    const pid_t pid = StartProgram({"/O=TST", "/W=4", "/Z=30", "/0"}, err, (folder / "Kvskat09").string());
    ASSERT_GT(pid, 0);
    const int code = WaitProgram(pid, 30);
    const std::string log = ReadFileBytes(err);
    EXPECT_EQ(code, cBatchFejl) << log;
    EXPECT_NE(log.find("Kvskat09: Programmets fil med kommune- og postnummeroplysninger kan ikke læses: " + xml),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("' er beskadiget i linje "), std::string::npos) << log;
    EXPECT_NE(log.find("Programmet skal installeres igen."), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(rip)) << ReadFileBytes(rip);
    EXPECT_EQ(ReadCreateParseThread(), traad);
  }
}

// The program folder as the build lays it out names its system folder relative to itself: a copy
// of the folder reads the system folder it carries (here a damaged one, which the start names),
// not the one of the folder it was copied from.
TEST_F(ProgramTest, ACopiedProgramFolderReadsTheSystemFolderItCarries) {
  namespace fs = std::filesystem;
  fs::path folder;
  const std::string xml = ProgramMedSkadetSystemfil(folder);
  // The system folder's line of the build's own settings, in the copy's settings.
  const std::string built = ReadFileBytes((fs::path(KV_PROGRAM).parent_path() / "Indstillinger/KV.INI").string());
  const std::size_t at = built.find("TQSystem=");
  ASSERT_NE(at, std::string::npos) << built;
  const std::string line = built.substr(at, built.find("\r\n", at) - at);
  EXPECT_EQ(line, "TQSystem=System");
  const std::string ini = (folder / "Indstillinger/KV.INI").string();
  std::string kopi = ReadFileBytes(ini);
  const std::size_t fra = kopi.find("TQSystem=");
  kopi.replace(fra, kopi.find("\r\n", fra) - fra, line);
  WriteFileBytes(ini, kopi);
  const std::string err = Dir.Sandbox.Dir.File("kopi.err");
  const pid_t pid = StartProgram({"/O=TST", "/W=4", "/Z=30", "/0"}, err, (folder / "Kvskat09").string());
  ASSERT_GT(pid, 0);
  const int code = WaitProgram(pid, 30);
  const std::string log = ReadFileBytes(err);
  EXPECT_EQ(code, cBatchFejl) << log;
  EXPECT_NE(log.find("kan ikke læses: " + xml), std::string::npos) << log;
}

// The desktop's logout ends the program with SIGTERM: the lock beside the customer file goes, the
// unchanged file stays as it was, and the program ends with 0.
TEST_F(ProgramTest, SigtermReleasesTheCustomersLock) {
  MakeForm();
  const std::string path = MakeKunde("80004.9D1", 400000);
  // Its computation-type question answered for good: nothing waits for an answer at the load.
  SetKundeKontroller(Form->Session.Kunde(), false);
  Form->SetDataChanged(true);
  ASSERT_TRUE(Form->SaveKunde());
  Form.reset();
  const std::string lock = Dir.DataFile("80004.LCK");
  ASSERT_FALSE(std::filesystem::exists(lock));
  const std::string err = Dir.Sandbox.Dir.File("open.err");
  const pid_t pid = StartProgram({"/O=TST", "/K=" + path, "/W=4", "/0"}, err);
  ASSERT_GT(pid, 0);
  bool locked = false;
  for (int i = 0; i < 1500 && !locked; ++i) {
    locked = std::filesystem::exists(lock);
    if (!locked) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!locked) WaitProgram(pid, 0);
  ASSERT_TRUE(locked) << ReadFileBytes(err);
  const std::string before = ReadFileBytes(path);
  kill(pid, SIGTERM);
  EXPECT_EQ(WaitProgram(pid, 20), 0) << ReadFileBytes(err);
  EXPECT_FALSE(std::filesystem::exists(lock));
  EXPECT_EQ(ReadFileBytes(path), before);
}

// The same while the customer's computation-type question waits for an answer.
TEST_F(ProgramTest, SigtermEndsTheProgramWhileAQuestionWaits) {
  MakeForm();
  const std::string path = MakeKunde("80005.9D1", 400000);
  Form.reset();
  const std::string before = ReadFileBytes(path);
  const std::string err = Dir.Sandbox.Dir.File("question.err");
  const pid_t pid = StartProgram({"/O=TST", "/K=" + path, "/W=4", "/0"}, err);
  ASSERT_GT(pid, 0);
  bool up = false;
  for (int i = 0; i < 300 && !up; ++i) {
    up = TInstanceChannel::Exists("KVSKAT09", 100);
    if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  kill(pid, SIGTERM);
  EXPECT_EQ(WaitProgram(pid, 20), 0) << ReadFileBytes(err);
  EXPECT_FALSE(std::filesystem::exists(Dir.DataFile("80005.LCK")));
  EXPECT_EQ(ReadFileBytes(path), before);
}

TEST_F(ProgramTest, SecondStartWithoutFileEndsSilently) {
  const pid_t first = StartProgram({"/O=TST", "/0"}, Dir.Sandbox.Dir.File("first.err"));
  ASSERT_GT(first, 0);
  // The first instance listens once its window is up.
  bool up = false;
  for (int i = 0; i < 300 && !up; ++i) {
    up = TInstanceChannel::Exists("KVSKAT09", 100);
    if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(up) << ReadFileBytes(Dir.Sandbox.Dir.File("first.err"));
  const std::string err = Dir.Sandbox.Dir.File("second.err");
  EXPECT_EQ(WaitProgram(StartProgram({"/O=TST", "/0"}, err), 10), 0);
  EXPECT_EQ(ReadFileBytes(err).find("Kvskat09"), std::string::npos);
  // The first answers still.
  EXPECT_TRUE(TInstanceChannel::Exists("KVSKAT09", 1000));
  kill(first, SIGTERM);
  WaitProgram(first, 10);
}

// The update check and the conversion library's check both rest on the program's own version.
TEST(ProgramVersion, TextIsTheConversionLibrarysNumber) {
  char expected[8];
  std::snprintf(expected, sizeof expected, "%.2f", KonvDLLVersion);
  EXPECT_EQ(GetFileVersionStr(KV_PROGRAM), expected);
}
