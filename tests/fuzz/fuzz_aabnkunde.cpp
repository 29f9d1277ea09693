// Any bytes as a customer file, opened the way the program opens one (the file checked, master
// data, the tax data and their version check), then computed. Only the system's own errors may
// come out, and the open writes nothing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

#include "base/exception.h"
#include "base/prompt.h"
#include "data/aabnkunde.h"
#include "data/kommunedata.h"
#include "data/kundeloaders.h"
#include "data/prvdstrm.h"
#include "data/zedinulstil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "common/tempenv.h"

namespace {

std::string Folder() {
  static const TTempDir dir("kvfuzzaabn", MemoryTempBase());
  return dir.Path.string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    CreateLoaderList();
    RegisterKundeLoaders();
    SetPrompt(std::make_shared<TUnattendedPrompt>());
    LoadKommuneData(std::string(KV_RESOURCES) + "/", 2009);
    return true;
  }();
  (void)ready;
  const std::string name = "1234567.9D1";
  const std::string path = Folder() + "/" + name;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  TKundeSession s;
  PrepareKundeSession(s);
  TKundeLocks locks;
  locks.CheckLock = false;
  locks.DataYearFolder = Folder();
  locks.CurrentKundeFileName = name;
  locks.SetKundeFileNames();
  TShellKontekst shell;
  shell.OperatorInitialer = "FUZ";
  shell.AutoKoersel = true;
  shell.SkrivVedAabning = false;
  try {
    TKundeBeregning kunde(s);
    InitZediData(s, 0, 0, true, cZediKundeBeskrivelse);
    if (OpenCurrentKunde(s, locks, shell, [&] { kunde.InitBeregningFraStamdata(); })) {
      if (ReadFileBytes(path) != bytes) std::abort();  // an open that only reads writes nothing
      // Whatever the file held, the computation over it is defined behaviour.
      kunde.RunZediBeregning(false);
    }
  } catch (const Exception&) {
  }
  return 0;
}
