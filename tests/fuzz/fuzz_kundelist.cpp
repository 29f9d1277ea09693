// The customer list files over any bytes: read every entry, sort by every column, read, update
// and delete one entry. Only the system's own errors may come out, and an update never crashes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>

#include "base/exception.h"
#include "data/kundelist.h"

namespace {

std::string FuzzPath() {
  static const std::string path = [] {
    std::string folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return folder + "/kvfuzz_kundelst_" + std::to_string(getpid()) + ".LST";
  }();
  return path;
}

template <class F>
void Try(F&& f) {
  try {
    f();
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = FuzzPath();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);

  TPrvdKundeListObj list;
  std::string firstId = "1234";
  Try([&] {
    if (!list.LoadAllFromFile(path)) return;
    for (uint8_t col = 0; col <= 12; ++col) list.Sort(col, col & 1);
    std::ostringstream out;
    list.WriteToText(out, 0);
    if (list.GetCount() > 0) firstId = list.GetEntry(0)->GetKundeId();
  });
  Try([&] { (void)list.LoadEntry(path, firstId); });
  Try([&] {
    TPrvdKundeBlockObj e;
    e.SetKundeId(firstId);
    e.SetNavn("Fuzz");
    (void)list.SaveEntry(path, false, e, true);
    TPrvdKundeListObj again;
    (void)again.LoadAllFromFile(path);
  });
  (void)list.DeleteEntry(path, firstId);
  std::remove(path.c_str());
  return 0;
}
