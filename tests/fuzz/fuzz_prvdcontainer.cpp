// The customer container over any bytes: every block read whole, each known block read by name
// (master data, users, comment, carry-over, the securities block behind its bookmark header, the
// result block for the accounts module), then one block saved back. Only the system's own errors
// may come out.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>

#include "base/exception.h"
#include "data/anlaeg.h"
#include "data/privdata.h"
#include "data/prvdlbnr.h"
#include "data/prvdopr.h"
#include "data/prvdstrm.h"
#include "data/skprload.h"
#include "data/skprobj.h"
#include "data/stamdata.h"

namespace {

std::string FuzzPath() {
  static const std::string path = [] {
    std::string folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return folder + "/kvfuzz_prvd_" + std::to_string(getpid()) + ".9D1";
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

void Dump(const TObjBase* obj) {
  if (!obj) return;
  Try([&] {
    std::ostringstream out;
    obj->WriteToText(out, 0);
    auto copy = obj->CreateCopy();
    (void)obj->IsEqual(copy.get());
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool loaders = [] {
    CreateLoaderList();
    (new TASObjLoad)->Register();
    (new TSkPrObjLoad)->Register();
    return true;
  }();
  (void)loaders;
  const std::string path = FuzzPath();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);

  Try([&] {
    TPrivDataObj all;
    if (all.LoadAllFromFile(path))
      for (int32_t i = 0; i < all.GetBlockCount(); ++i) Dump(all.GetBlock(i));
  });
  Try([&] { auto b = LoadStamdataFromFile(path); Dump(b.get()); });
  Try([&] { auto b = LoadOprListFromFile(path); Dump(b.get()); if (b) (void)b->IndexOfId("AB"); });
  Try([&] { auto b = LoadLbnrKommentarFromFile(path); Dump(b.get()); });
  Try([&] { auto b = LoadBlockAs<TPrvdSkPrObj>(path, cSkPrBlokNavn); Dump(b.get()); });
  Try([&] { auto b = LoadOverfoerselFromFile(path); Dump(b.get()); });
  Try([&] {
    TASData2SkValidatorObj v;
    auto b = LoadASData2SkFromFile(path, v);
    Dump(b.get());
  });
  Try([&] {
    TPrvdLbnrKommentarObj c;
    c.Kommentar->SetValue("fuzz");
    (void)SaveLbnrKommentarToFile(path, c);
    (void)LoadLbnrKommentarFromFile(path);
  });
  std::remove(path.c_str());
  return 0;
}
