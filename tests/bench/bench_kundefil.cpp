// Time of the shell's path for one customer: a saved married couple's file opened, computed and
// saved again, through the routine the developer tool kvcalc runs; the same with an accounts block
// of 1 MB in the file, which that path only carries along. Beside it the computation of
// a couple with a property and foreign income in two countries, and the batch computation of a
// folder of customers (each opened from its file and computed, as the batch mode does). Every
// customer is made by the developer tool, so by the program's own routines for a new customer.
// Beside the path its floor: the same bytes read and durably replaced; and the floor with the
// customer's lock file, which every open makes and removes.
//
// What a run pays once: the path above runs in one process after the first run has loaded the
// municipality register, as the tax module's session loads it once at its start; a run of kvcalc
// loads it every time. BM_GiftParAabnBeregnGemPrKoersel is the path with the register loaded in
// each run, BM_GiftParKvcalcProces the tool started as its own process (with the program's start
// and end; CPU_ms counts the child's processor time).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "accounts/core/records/prkunde.h"
#include "data/aabnkunde.h"
#include "data/privdata.h"
#include "data/kommunedata.h"
#include "data/kundelock.h"
#include "data/kundeloaders.h"
#include "data/prvdstrm.h"
#include "data/zedinulstil.h"
#include "platform/atomicfile.h"
#include "platform/lockfile.h"
#include "taxcalc/driver/kundeberegning.h"
#include "tools/kvcalc/kvcalcrun.h"

namespace {

// A folder of its own for the benchmark's files, removed with it.
struct TBenchMappe {
  std::filesystem::path Sti;
  explicit TBenchMappe(const std::string& navn)
      : Sti(std::filesystem::temp_directory_path() / (navn + "_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(Sti);
  }
  ~TBenchMappe() {
    std::error_code ec;
    std::filesystem::remove_all(Sti, ec);
  }
};

bool Kvcalc(benchmark::State& state, const std::vector<std::string>& args, const char* hvad) {
  std::ostringstream out, err;
  if (RunKvcalc(args, out, err) == 0) return true;
  state.SkipWithError((std::string(hvad) + ": " + err.str()).c_str());
  return false;
}

// The customer file into a session as an open brings it in, ready to compute.
struct TAabnetKunde {
  TKundeSession Session;
  std::unique_ptr<TKundeBeregning> Beregning;

  explicit TAabnetKunde(const std::string& fil) {
    PrepareKundeSession(Session);
    Beregning = std::make_unique<TKundeBeregning>(Session);
    LoadKundeFil(Session, fil, [&] { Beregning->InitBeregningFraStamdata(); });
  }
};

// The municipality register as the program loads it at start, and the loaders of the customer
// file's objects (the tool frees its own list when it ends).
struct TAabning {
  TPrvdLoaderScope Loaders;
  TAabning() {
    RegisterKundeLoaders();
    if (!KommuneDataLoaded()) LoadKommuneData(std::string(KV_RESOURCES) + "/", cBeregningsAar);
  }
};

// The couple's file the benchmarks below work on, in Mappe, with an accounts block of Range 0 KB
// (0: none); empty when it could not be made.
std::string GiftParFil(benchmark::State& state, const TBenchMappe& mappe) {
  const std::string file = (mappe.Sti / "100000.9D1").string();
  if (!Kvcalc(state,
              {"--new", file, "--stamdata", "CivilSt=1", "--set", "1201/1/1=500000", "--set", "1201/2/1=150000",
               "--compute"},
              "the couple could not be made"))
    return {};
  if (state.range(0) > 0) {
    // The customer texts of the accounts, 100 characters each.
    TPrvdPRKundeObj pr;
    for (int64_t i = 0; i < state.range(0) * 1024 / 100; ++i) pr.Kunde->KundeTekster->Add(std::string(99, 'a' + i % 26));
    if (!SaveBlocksToFile(file, {&pr})) {
      state.SkipWithError("the accounts could not be saved");
      return {};
    }
  }
  state.counters["KB"] = static_cast<double>(std::filesystem::file_size(file)) / 1024;
  return file;
}

// The process's own processor time of a benchmark's loop in its program's and the kernel's part,
// per run: where a path's time beyond its floor goes.
struct TCpuDele {
  benchmark::State& State;
  rusage Foer{};
  explicit TCpuDele(benchmark::State& state) : State(state) { getrusage(RUSAGE_SELF, &Foer); }
  ~TCpuDele() {
    rusage efter{};
    getrusage(RUSAGE_SELF, &efter);
    const auto ms = [](const timeval& a, const timeval& b) {
      return (b.tv_sec - a.tv_sec) * 1e3 + (b.tv_usec - a.tv_usec) / 1e3;
    };
    State.counters["user_ms"] = benchmark::Counter(ms(Foer.ru_utime, efter.ru_utime), benchmark::Counter::kAvgIterations);
    State.counters["sys_ms"] = benchmark::Counter(ms(Foer.ru_stime, efter.ru_stime), benchmark::Counter::kAvgIterations);
  }
};

// Range 0: the accounts block's size in KB (0: none).
void BM_GiftParAabnBeregnGem(benchmark::State& state) {
  const TBenchMappe mappe("kvbench_kundefil");
  const std::string file = GiftParFil(state, mappe);
  if (file.empty()) return;
  const TCpuDele dele(state);
  for (auto _ : state)
    if (!Kvcalc(state, {file, "--compute", "--print", "Zazi/1"}, "the couple could not be computed")) break;
}

// The same with the municipality register loaded in each run, as each start of kvcalc loads it.
void BM_GiftParAabnBeregnGemPrKoersel(benchmark::State& state) {
  const TBenchMappe mappe("kvbench_kundefil_koersel");
  const std::string file = GiftParFil(state, mappe);
  if (file.empty()) return;
  for (auto _ : state) {
    const TKommuneDataOverride uden(nullptr);
    if (!Kvcalc(state, {file, "--compute", "--print", "Zazi/1"}, "the couple could not be computed")) break;
  }
}

double BoernsCpuMs() {
  rusage r{};
  getrusage(RUSAGE_CHILDREN, &r);
  return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

// The tool as the user starts it: its own process, the program's start and end included.
void BM_GiftParKvcalcProces(benchmark::State& state) {
  const TBenchMappe mappe("kvbench_kundefil_proces");
  const std::string file = GiftParFil(state, mappe);
  if (file.empty()) return;
  std::vector<std::string> args = {KV_KVCALC, file, "--compute", "--print", "Zazi/1"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t ud;
  posix_spawn_file_actions_init(&ud);
  posix_spawn_file_actions_addopen(&ud, 1, "/dev/null", O_WRONLY, 0);
  const double foer = BoernsCpuMs();
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, KV_KVCALC, &ud, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) != pid ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("kvcalc did not run the couple");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&ud);
  state.counters["CPU_ms"] = benchmark::Counter(BoernsCpuMs() - foer, benchmark::Counter::kAvgIterations);
}

// The floor's one run: the file's bytes read in one read (the kernel's, not a stream's
// byte-by-byte copy) and durably replaced by the same bytes (a temporary file written and flushed,
// renamed over the file, the folder flushed), which no save can go below.
bool LaesOgErstat(benchmark::State& state, const std::string& file, std::string& bytes) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    if (fd >= 0) ::close(fd);
    state.SkipWithError("the file could not be read");
    return false;
  }
  bytes.resize(static_cast<std::size_t>(st.st_size));
  const ssize_t n = ::read(fd, bytes.data(), bytes.size());
  ::close(fd);
  if (n != st.st_size) {
    state.SkipWithError("the file could not be read whole");
    return false;
  }
  if (!AtomicWriteFile(file, bytes)) {
    state.SkipWithError("the file could not be replaced");
    return false;
  }
  return true;
}

// The floor of the path above. Range 0 as above.
void BM_GiftParGulv(benchmark::State& state) {
  const TBenchMappe mappe("kvbench_gulv");
  const std::string file = GiftParFil(state, mappe);
  if (file.empty()) return;
  std::string bytes;
  const TCpuDele dele(state);
  for (auto _ : state)
    if (!LaesOgErstat(state, file, bytes)) break;
}

// The floor with what every open of a customer adds by the locking rules: the customer's lock
// file made, locked and removed around the read and the replace. Range 0 as above.
void BM_GiftParGulvMedLaas(benchmark::State& state) {
  const TBenchMappe mappe("kvbench_gulv_laas");
  const std::string file = GiftParFil(state, mappe);
  if (file.empty()) return;
  const std::string laas = LockFileBeside(file);
  std::string bytes;
  const TCpuDele dele(state);
  for (auto _ : state) {
    TLockFile lock;
    if (lock.Acquire(laas) != TLockResult::Locked) {
      state.SkipWithError("the customer could not be locked");
      break;
    }
    if (!LaesOgErstat(state, file, bytes)) break;
  }
}

// Married, both with a Danish wage; a one-family house owned half each; each spouse with a wage
// in a credit country of their own, with the foreign tax paid (both get relief).
const std::vector<std::string> kEjendomToLande = {
    "--stamdata", "CivilSt=1",        "--set",     "1201/1/1=420000",       "--set",     "1201/2/1=310000",
    "--ejendom",  "1:Art=2",          "--ejendom", "1:CivilSt=1",           "--ejendom", "1:IDanmark=1",
    "--ejendom",  "1:Andel/1=50",     "--ejendom", "1:Andel/2=50",          "--ejendom", "1:OvertagetDato=01.06.2005",
    "--ejendom",  "1:Vaerdi2001=2400000", "--ejendom", "1:Vaerdi2002=2400000", "--ejendom", "1:VaerdiOktober=2400000",
    "--ejendom",  "1:HeleVaerdi/1=2400000", "--ejendom", "1:HeleVaerdi/2=2400000", "--ejendom", "1:HeleVaerdi/3=2400000",
    "--udland",   "4:Land=5",         "--udland",  "4:Metode=3",            "--udland",  "4:68/1=250000",
    "--udland",   "4:830/1=30000",    "--udland",  "6:Land=8",              "--udland",  "6:Metode=3",
    "--udland",   "6:68/2=180000",    "--udland",  "6:830/2=20000"};

void BM_GiftParEjendomToLande(benchmark::State& state) {
  const TBenchMappe mappe("kvbench_ejendomudland");
  const std::string file = (mappe.Sti / "100001.9D1").string();
  std::vector<std::string> args = {"--new", file};
  args.insert(args.end(), kEjendomToLande.begin(), kEjendomToLande.end());
  if (!Kvcalc(state, args, "the couple could not be made")) return;
  const TAabning aabning;
  TAabnetKunde k(file);
  for (auto _ : state)
    if (!k.Beregning->RunZediBeregning(false)) {
      state.SkipWithError("the couple's data failed the check");
      break;
    }
}

// Customer i of the batch: singles and couples, wages rising, every tenth with a property,
// every seventh with foreign income.
std::vector<std::string> BatchKunde(const std::string& file, int i) {
  const bool par = i % 2 == 0;
  std::vector<std::string> a = {"--new", file, "--stamdata", par ? "CivilSt=1" : "CivilSt=2",
                                "--set", "1201/1/1=" + std::to_string(180000 + 750 * i)};
  if (par) a.insert(a.end(), {"--set", "1201/2/1=" + std::to_string(120000 + 500 * i)});
  if (i % 10 == 3)
    a.insert(a.end(), {"--ejendom", "1:Art=2", "--ejendom", std::string("1:CivilSt=") + (par ? "1" : "2"),
                       "--ejendom", "1:IDanmark=1", "--ejendom", "1:Andel/1=100", "--ejendom",
                       "1:OvertagetDato=01.06.2005", "--ejendom", "1:Vaerdi2001=1800000", "--ejendom",
                       "1:Vaerdi2002=1800000", "--ejendom", "1:VaerdiOktober=1800000", "--ejendom",
                       "1:HeleVaerdi/1=1800000", "--ejendom", "1:HeleVaerdi/2=1800000", "--ejendom",
                       "1:HeleVaerdi/3=1800000"});
  if (i % 7 == 5)
    a.insert(a.end(), {"--udland", "4:Land=5", "--udland", "4:Metode=3", "--udland", "4:68/1=150000", "--udland",
                       "4:830/1=15000"});
  return a;
}

void BM_BatchBeregning(benchmark::State& state) {
  const TBenchMappe mappe("kvbench_batch");
  std::vector<std::string> filer;
  for (int i = 0; i < state.range(0); ++i) {
    filer.push_back((mappe.Sti / (std::to_string(200000 + i) + ".9D1")).string());
    if (!Kvcalc(state, BatchKunde(filer.back(), i), "a customer could not be made")) return;
  }
  const TAabning aabning;
  for (auto _ : state)
    for (const std::string& f : filer) {
      TAabnetKunde k(f);
      if (!k.Beregning->RunZediBeregning(false)) {
        state.SkipWithError(("the data of " + f + " failed the check").c_str());
        return;
      }
    }
}

}  // namespace

BENCHMARK(BM_GiftParAabnBeregnGem)->Arg(0)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GiftParAabnBeregnGemPrKoersel)->Arg(0)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GiftParKvcalcProces)->Arg(0)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GiftParGulv)->Arg(0)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GiftParGulvMedLaas)->Arg(0)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GiftParEjendomToLande)->Unit(benchmark::kMicrosecond);
// 1 000 customers; 100 for a profile under callgrind that ends in minutes.
BENCHMARK(BM_BatchBeregning)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
