// Timings of the record-stream file, for comparing changes: a file of 10 000 small objects and a
// file of one 30 KB record, each saved and loaded with the customer file's 4096-byte buffer, and
// a file of 10 000 named blocks, each found by its name once.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "base/objlist.h"
#include "base/objvalue.h"
#include "base/strmmark.h"
#include "base/strmdsk.h"

namespace {

std::string BenchPath(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::string("kvbench_") + name + "_" +
                                                     std::to_string(getpid()) + ".dat")).string();
}

std::unique_ptr<TObjList> SmallObjects() {
  auto l = std::make_unique<TObjList>();
  for (int i = 0; i < 10000; ++i) {
    if (i % 2) l->Add(std::make_unique<TObjInteger>(i));
    else l->Add(std::make_unique<TObjShortString>("Felt " + std::to_string(i)));
  }
  return l;
}

std::unique_ptr<TObjBuffer> Record30K() {
  auto b = std::make_unique<TObjBuffer>(30, 1024);
  std::string bytes(30 * 1024, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  b->BuffString->SetBytes(bytes);
  return b;
}

void Save(const std::string& path, const TObjStrmBase& obj) {
  TStrmDskObj s;
  s.BufSize = 4096;
  s.OpenWriteStrm(path);
  s.WriteHeaderStr("BENCH");
  s.AddBookMark(0, "Data");
  obj.Save(s);
  s.CloseStrm();
}

std::unique_ptr<TObjStrmBase> Load(const std::string& path) {
  TStrmDskObj s;
  s.BufSize = 4096;
  s.OpenReadOnly(path);
  s.ReadHeaderStr();
  return s.ReadBookMark("Data");
}

void BM_SaveSmallObjects(benchmark::State& state) {
  const std::string path = BenchPath("small");
  auto obj = SmallObjects();
  for (auto _ : state) Save(path, *obj);
  std::filesystem::remove(path);
}

void BM_LoadSmallObjects(benchmark::State& state) {
  const std::string path = BenchPath("small");
  Save(path, *SmallObjects());
  for (auto _ : state) benchmark::DoNotOptimize(Load(path));
  std::filesystem::remove(path);
}

void BM_SaveRecord30K(benchmark::State& state) {
  const std::string path = BenchPath("big");
  auto obj = Record30K();
  for (auto _ : state) Save(path, *obj);
  std::filesystem::remove(path);
}

void BM_LoadRecord30K(benchmark::State& state) {
  const std::string path = BenchPath("big");
  Save(path, *Record30K());
  for (auto _ : state) benchmark::DoNotOptimize(Load(path));
  std::filesystem::remove(path);
}

// Every block of a file of 10 000 named blocks found by its name once.
void BM_FindNamedBlocks(benchmark::State& state) {
  const std::string path = BenchPath("named");
  std::vector<std::string> names;
  {
    TStrmDskObj s;
    s.BufSize = 4096;
    s.OpenWriteStrm(path);
    s.WriteHeaderStr("BENCH");
    for (int i = 0; i < 10000; ++i) {
      names.push_back("Blok " + std::to_string(100000 + i));
      s.AddBookMark(0, names.back());
      TObjInteger(i).Save(s);
    }
    s.CloseStrm();
  }
  TStrmDskObj r;
  r.BufSize = 4096;
  r.OpenReadOnly(path);
  TStrmBookMarks& marks = r.GetBookMarks();
  for (auto _ : state) {
    int64_t sum = 0;
    for (const std::string& n : names) sum += marks.IndexOfName(n);
    if (sum != int64_t{10000} * 9999 / 2) state.SkipWithError("a block was not found");
    benchmark::DoNotOptimize(sum);
  }
  r.CloseStrm();
  std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_FindNamedBlocks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSmallObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSmallObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveRecord30K)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadRecord30K)->Unit(benchmark::kMicrosecond);
