// Any bytes as a comma file of tax data, imported in logged mode into a customer: only the
// system's own errors come out, and a failed import leaves the customer as it was.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "base/exception.h"
#include "base/prompt.h"
#include "data/kommunedata.h"
#include "data/nystamdata.h"
#include "data/stamdata.h"
#include "data/zedinulstil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/import/kommaimport.h"

namespace {

class TStille : public IPrompt {
public:
  void Message(const std::string&, TMsgKind) override {}
  TModalResult Ask(const std::string&, TMsgKind, TMsgButtons, TModalResult d) override { return d; }
  void SetBusy(bool) override {}
  void Progress(int, int, const std::string&) override {}
};

struct TMiljoe {
  TMiljoe() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kvfuzzkommaXXXXXX").string();
    Folder = std::string(mkdtemp(tmpl.data())) + "/";
    SetPrompt(std::make_shared<TStille>());
    if (!KommuneDataLoaded()) LoadKommuneData(std::string(KV_RESOURCES) + "/", 2009);
    PrepareKundeSession(S);
    InitZediData(S, 0, 0, false, "Fuzz", "");
    S.SetStamData(std::make_unique<TPrvdStamdataObj>());
    InitStamdataDefaults(S.StamData().Rec, 0, 0, "2009", 0, "FUZ", "");
    S.StamData().Rec.CivilSt = 1;
    TKundeBeregning(S).InitBeregningFraStamdata();
    Shell.OperatorInitialer = "FUZ";
    Shell.AutoKoersel = true;
    SaveCurrentKunde(S, Folder, "4711.9D1", Shell, true);
  }
  std::string Tilstand() {
    std::ostringstream o;
    S.ZediKunde().WriteToText(o, 0);
    o.write(reinterpret_cast<const char*>(&S.Kunde()), sizeof(TKundeRec));
    o.write(reinterpret_cast<const char*>(&S.StamData().Rec), sizeof(TStamdataRec));
    return o.str();
  }
  TKundeSession S;
  TShellKontekst Shell;
  std::string Folder;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TMiljoe m;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string fil = m.Folder + "import.cs1";
  {
    FILE* f = std::fopen(fil.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  TKommaImportValg v;
  v.Interaktiv = false;
  v.Stille = size % 2 == 0;
  v.DataFolder = m.Folder;
  v.KundeFilNavn = "4711.9D1";
  v.NulstilData = size % 3 == 0;
  v.VPapirLaas = size % 5 == 0;
  v.LogFil = m.Folder + "Import.log";
  v.KommaFil = fil;
  v.LogTitel = "Fuzz";
  v.Shell = m.Shell;
  const std::string foer = m.Tilstand();
  bool imported = false, afh = size % 7 == 0;
  try {
    if (!RunKommaImport(m.S, v, imported, afh) && m.Tilstand() != foer) std::abort();
  } catch (const Exception&) {
    if (m.Tilstand() != foer) std::abort();
  }
  return 0;
}
