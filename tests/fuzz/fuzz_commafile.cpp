// Any bytes as a business figures' comma file: read and imported into one business under
// overwrite-all. Only the system's own errors may come out.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/exception.h"
#include "base/prompt.h"
#include "common/tempenv.h"
#include "data/dataind.h"

namespace {

const TTempDir& Folder() {
  static const TTempDir dir("kvfuzzkomma", MemoryTempBase());
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    SetPrompt(std::make_shared<TUnattendedPrompt>());
    return true;
  }();
  (void)ready;
  const std::string fil = Folder().File("12345678.frr");
  WriteFileBytes(fil, std::string(reinterpret_cast<const char*>(data), size));
  TVirkImportPoster poster;
  poster.Virk.resize(1);
  poster.Virk[0].CvrSeNr.Set("12345678");
  poster.Virk[0].DriftPerson = 1;
  TDataindMiljoe miljoe;
  miljoe.IndstillingsMappe = Folder().Path.string();
  miljoe.DataAarMappe = Folder().Path.string();
  miljoe.LogMappe = Folder().Path.string();
  miljoe.KundeFilNavn = "10001.9D1";
  TDataind import(poster, miljoe);
  try {
    bool bad = false;
    const TKommaLinjer linjer = import.ReadCommaFile(fil, bad);
    for (const auto& l : linjer)
      if (l->GetFieldCount() != 2) std::abort();
    std::vector<TLoadVirk> liste;
    import.BuildLoadVirkList(liste, "frr");
    liste[0].Procentdel = static_cast<uint8_t>(size % 101);
    import.ImportCommaFiles(liste, true);
  } catch (const Exception&) {
  }
  // The log grows with every run.
  std::remove(Folder().File("VirkLoad.Log").c_str());
  return 0;
}
