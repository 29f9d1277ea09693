// Carry-over from earlier years for the main window.
#include "taxmodule/exchange/aarsoverfoersel.h"

#include <algorithm>
#include <memory>

#include "base/cp1252.h"
#include "base/prompt.h"
#include "data/ejendomrec.h"
#include "data/prvdhead.h"
#include "data/prvdlbnr.h"
#include "taxmodule/customers/uloeblstdlg.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/shell/shellutil.h"
#include "taxmodule/vinduer.h"
#include "kit/widgets/modaldialog.h"

char VisLoebenrDialog(const std::string& prompt, const std::vector<std::string>& lines) {
  auto* dlg = CreateForm<TfLoebLstDlg>(MainForm());
  dlg->SetCaption(prompt);
  dlg->HelpContext = 56301;
  dlg->SetBounds(dlg->Left(), dlg->Top(), 420, dlg->Height());
  for (const std::string& l : lines) dlg->AddItem(l);
  std::string chosen;
  RunHeapDialog(dlg, [&](TfLoebLstDlg& d, TModalResult answer) {
    if (answer == TModalResult::mrOk) chosen = d.GetSelected();
  });
  return chosen.empty() ? 0 : chosen[0];
}

namespace {

// The serial number's comment of File as the library reads it; "Ingen kommentar" when there is
// none or it cannot be read.
std::string LoebenrKommentar(TKonvDLL& dll, const std::string& initialer, const std::string& file) {
  uint8_t comment[cKonvKommentarSize] = {};
  uint8_t fejl = 0;
  if (!dll.HentLoebenrKommentar || !dll.HentLoebenrKommentar(initialer.c_str(), file.c_str(), comment, &fejl))
    return "Ingen kommentar";
  const std::size_t length = std::min<std::size_t>(comment[0], cKonvKommentarSize - 1);
  const std::string text = Cp1252ToUtf8(std::string(reinterpret_cast<const char*>(comment + 1), length));
  return text.empty() ? "Ingen kommentar" : text;
}

}  // namespace

bool VaelgLoebenr(const std::vector<std::string>& files, char& chosen, int year, int kind, TKonvDLL& dll,
                  const std::string& initialer, const std::string& dataRoot, const TLoebenrDialog& dialog) {
  static const char* const cSpoergsmaal[] = {" ønsker du at overføre fra?", " ønsker du at overføre ejendommen fra?",
                                             " ønsker du at overføre kildeartsbegrænsede tab fra?"};
  if (kind < 0 || kind > 2) throw ERangeError("VaelgLoebenr: art " + std::to_string(kind));
  const std::string prompt = "Hvilket løbenummer i " + std::to_string(year) + cSpoergsmaal[kind];
  std::string root = dataRoot;
  if (!root.empty() && root.back() != '/') root += '/';
  std::vector<std::string> lines;
  for (const std::string& name : files) {
    if (name.empty()) continue;
    const std::string path = root + std::to_string(year) + "/" + name;
    int32_t ubrugt = 0;
    if (kind == 1 && !(dll.EksisterEjendom && dll.EksisterEjendom(initialer.c_str(), path.c_str(), &ubrugt)))
      continue;
    lines.push_back(std::string(1, name.back()) + "#" + LoebenrKommentar(dll, initialer, path));
  }
  if (lines.empty()) return false;
  const char c = dialog(prompt, lines);
  if (c == 0) return false;
  chosen = c;
  return true;
}

bool AutoOverfoerFraSidsteAar(TOverfoersel& overfoersel, int sourceYear, const std::string& targetFile,
                              const std::string& sourceFile) {
  if (!IsOverfoerEjendomOn()) return false;
  if (sourceYear != 2008 && sourceYear != 2007) return false;
  return overfoersel.TransferProperty(sourceYear, sourceFile, targetFile);
}

namespace {

// Unloads the library on every way out when it was loaded here.
struct TKonvDLLRelease {
  TKonvDLL& Dll;
  bool Loaded;
  ~TKonvDLLRelease() {
    if (Loaded) Dll.FreeKonvDLL();
  }
};

}  // namespace

bool OverfoerEjendomFraTidligereAar(const std::string& initialer, const std::string& targetFile,
                                    const std::string& sourceFile, TEjendomRec& ejendom,
                                    TPrvdOverfoerselObj& overfoersel, int32_t flag, int sourceYear,
                                    const std::string& yearDigit, uint16_t ejendomNr, TKonvDLL& dll,
                                    bool useKundeliste, const std::string& dataRoot,
                                    const TLoebenrDialog& dialog) {
  const bool load = !dll.Loaded();
  if (load) dll.LoadKonvDLL();
  TKonvDLLRelease release{dll, load};
  if (!dll.CheckKonvDLLVersion(KonvDLLVersion)) return false;
  std::string source;
  int year = 0;
  std::string failure;
  if (useKundeliste) {
    year = sourceYear;
    const std::string aar = std::to_string(year);
    std::string name = targetFile.substr(targetFile.find_last_of('/') + 1);
    const std::string stem = SplitKundeFilNavn(name).second;
    std::vector<std::string> files;
    ListYearFiles(stem, dataRoot, "9", files, year, 2009);
    if (files.empty()) {
      ShowInfo("Der fandtes ingen kundedata at overføre fra " + aar);
      return false;
    }
    char serial = 0;
    if (files.size() == 1) {
      const std::string path = dataRoot + "/" + aar + "/" + files[0];
      int32_t ubrugt = 0;
      if (!dll.EksisterEjendom(initialer.c_str(), path.c_str(), &ubrugt)) {
        ShowInfo("Der findes ingen ejendom i " + aar);
        return false;
      }
      serial = files[0].back();
    } else if (!VaelgLoebenr(files, serial, year, 1, dll, initialer, dataRoot, dialog)) {
      ShowInfo("Der findes ingen ejendom i " + aar);
      return false;
    }
    source = dataRoot + "/" + aar + "/" + stem + "." + std::to_string(year % 10) + "D" + serial;
    failure = "Der er ikke overført Ejendomsdata";
  } else {
    if (yearDigit != "8" && yearDigit != "7") return false;
    year = yearDigit == "8" ? 2008 : 2007;
    source = sourceFile;
    failure = "Der er ikke overført ejendomsdata";
  }
  bool ok = false;
  try {
    int32_t ubrugt = 0;
    ok = dll.OverfoerEjendomsRecord(initialer.c_str(), targetFile.c_str(), source.c_str(), ejendomNr,
                                    flag, &ejendom, &ubrugt) != 0;
  } catch (...) {
    ShowError(failure);
    return false;
  }
  if (!ok) return false;
  if (year == 2008) {
    overfoersel.SidsteAar->SetValue(source);
    overfoersel.SidsteZedi->SetValue(source);
  } else {
    overfoersel.ForrigeAar->SetValue(source);
  }
  SaveOverfoerselToFile(targetFile, overfoersel);
  return true;
}

std::string TMainOverfoerselShell::OperatorInitialer() { return Form.Shell.OperatorInitialer; }
bool TMainOverfoerselShell::UseKundeliste() { return Form.KundelisteMode; }
bool TMainOverfoerselShell::IsDataChanged() { return Form.IsDataChanged(); }
void TMainOverfoerselShell::SetDataChanged() { Form.SetDataChanged(true); }
std::string TMainOverfoerselShell::DataSti() { return Form.Session.GlobalData().DataSti; }
std::string TMainOverfoerselShell::DataAarSti() { return Form.Locks.DataYearFolder; }
std::string TMainOverfoerselShell::KundeFileName() { return Form.KundeFilIBrug(); }
void TMainOverfoerselShell::ReloadKunde() { Form.LoadKunde(Form.ChosenKundeFil()); }

int TMainOverfoerselShell::VaelgLoebenr(const std::vector<int>& serials, int year, const std::string& kind) {
  const std::string stem = SplitKundeFilNavn(Form.KundeFilIBrug()).second;
  std::vector<std::string> files;
  for (int s : serials) files.push_back(stem + "." + std::to_string(year % 10) + "D" + std::to_string(s));
  const int art = kind.find("kildeart") != std::string::npos ? 2 : kind.find("ejendom") != std::string::npos ? 1 : 0;
  char chosen = 0;
  if (!::VaelgLoebenr(files, chosen, year, art, Dll, Form.Shell.OperatorInitialer, DataSti())) return 0;
  return chosen >= '1' && chosen <= '9' ? chosen - '0' : 0;
}

std::string TMainOverfoerselShell::VaelgSidsteAarsFil(const std::string& startFolder) {
  TVinduesFabrikker& f = VinduesFabrikker();
  return f.AabnKundeFil ? f.AabnKundeFil(startFolder) : std::string();
}

void RegisterAarsoverfoersel() {
  TVinduesFabrikker& f = VinduesFabrikker();
  f.OverfoerSidsteAar = [](TMainForm& m) {
    TKonvDLL dll(m.KonvFolder);
    TMainOverfoerselShell shell(m, dll);
    TOverfoersel overfoersel(dll, shell);
    return overfoersel.TransferSingleData();
  };
  f.OverfoerEjendomme = [](TMainForm& m, int sourceYear, const std::string& sourceFile) {
    TKonvDLL dll(m.KonvFolder);
    TMainOverfoerselShell shell(m, dll);
    if (!IsOverfoerEjendomOn()) return false;
    TOverfoersel overfoersel(dll, shell);
    return AutoOverfoerFraSidsteAar(overfoersel, sourceYear, m.KundeSti(), sourceFile);
  };
}
