// Carrying a customer's amounts over from last year's file.
#include "data/overfoersel.h"

#include <filesystem>

#include "base/prompt.h"
#include "data/prvdhead.h"
#include "data/prvdlbnr.h"

namespace {

bool FileExists(const std::string& name) {
  std::error_code ec;
  return !name.empty() && std::filesystem::is_regular_file(name, ec);
}

// The carry-over block of File; a file that is missing or lacks the block starts a new one.
std::unique_ptr<TPrvdOverfoerselObj> LoadBlock(const std::string& file) {
  std::unique_ptr<TPrvdOverfoerselObj> block;
  if (FileExists(file)) block = LoadOverfoerselFromFile(file);
  return block ? std::move(block) : std::make_unique<TPrvdOverfoerselObj>();
}

}  // namespace

std::string FindLastYearFile(const std::string& file) {
  const std::size_t slash = file.find_last_of('/');
  const std::size_t dot = file.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = file.substr(dot);
  const std::size_t nine = ext.find('9');
  if (nine != std::string::npos) ext[nine] = '8';
  const std::string beside = file.substr(0, dot) + ext;
  if (FileExists(beside)) return beside;
  if (slash == std::string::npos) return {};
  std::string folder = file.substr(0, slash);
  const std::string name = beside.substr(slash + 1);
  if (folder.size() >= 4 && folder.compare(folder.size() - 4, 4, "2009") == 0)
    folder.replace(folder.size() - 4, 4, "2008");
  const std::string other = folder + "/" + name;
  return FileExists(other) ? other : std::string{};
}

TOverfoersel::TOverfoersel(TKonvDLL& dll, IOverfoerselShell& shell) : Dll(dll), Shell(shell) {
  if (!Dll.Loaded()) Dll.LoadKonvDLL();
}

std::string TOverfoersel::CurrentFile() { return Shell.DataAarSti() + "/" + Shell.KundeFileName(); }

std::string TOverfoersel::KundeNr() {
  const std::string name = Shell.KundeFileName();
  const std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string TOverfoersel::LastYearListFile(const std::string& serial) {
  return Shell.DataSti() + "/2008/" + KundeNr() + ".8D" + serial;
}

std::string TOverfoersel::FindSourceFile() {
  const std::string current = CurrentFile();
  const auto block = LoadBlock(current);
  const std::string last = block->SidsteAar->GetValue();
  if (FileExists(last)) return last;
  const std::string zedi = block->SidsteZedi->GetValue();
  if (FileExists(zedi)) return zedi;
  const std::string guess = FindLastYearFile(current);
  std::string start = Shell.DataAarSti();
  if (!guess.empty()) start = std::filesystem::path(guess).parent_path().string();
  return Shell.VaelgSidsteAarsFil(start);
}

bool TOverfoersel::UnsavedData() {
  if (Shell.KundeFileName().find(".TMP") != std::string::npos || Shell.IsDataChanged()) {
    ShowInfo("Data er ændret, men ikke gemt. Du skal gemme data inden overførsel fra indkomståret 2008!");
    return true;
  }
  return false;
}

void TOverfoersel::Remember(const std::string& source, bool lastYear, bool previousYear) {
  const std::string current = CurrentFile();
  const auto block = LoadBlock(current);
  if (lastYear) {
    block->SidsteAar->SetValue(source);
    block->SidsteZedi->SetValue(source);
  }
  if (previousYear) block->ForrigeAar->SetValue(source);
  SaveOverfoerselToFile(current, *block);
}

bool TOverfoersel::TransferABL45A() {
  if (UnsavedData() || !Dll.CheckKonvDLLVersion(KonvDLLVersion)) return false;
  const std::string init = Shell.OperatorInitialer();
  const std::string current = CurrentFile();
  std::string remembered;
  bool ok = false;
  if (Shell.UseKundeliste()) {
    ok = Dll.OverfoerABL45ASaldo(init.c_str(), current.c_str(), LastYearListFile("1").c_str());
  } else {
    remembered = FindSourceFile();
    ok = FileExists(remembered) &&
         Dll.OverfoerABL45ASaldo(init.c_str(), current.c_str(), remembered.c_str());
  }
  if (!ok) {
    ShowError("Der er ikke overført saldo for ABL45A fra 2008");
    return false;
  }
  Remember(remembered, true, false);
  Shell.ReloadKunde();
  Shell.SetDataChanged();
  ShowInfo("Saldo for ABL45A er nu overført fra 2008");
  return true;
}

bool TOverfoersel::TransferLosses(int kind) {
  if (UnsavedData() || !Dll.CheckKonvDLLVersion(KonvDLLVersion)) return false;
  bool ok = false;
  if (kind == 0) {
    const std::string init = Shell.OperatorInitialer();
    const std::string current = CurrentFile();
    std::string remembered;
    if (Shell.UseKundeliste()) {
      ok = Dll.OverfoerUnderskud(init.c_str(), current.c_str(), LastYearListFile("1").c_str());
    } else {
      remembered = FindSourceFile();
      ok = FileExists(remembered) &&
           Dll.OverfoerUnderskud(init.c_str(), current.c_str(), remembered.c_str());
    }
    if (ok) Remember(remembered, true, false);
  } else {
    ok = TransferSourceLimitedLosses();
  }
  if (!ok) {
    ShowError(kind == 0 ? "Der er ikke overført uudnyttede underskud fra 2008"
                        : "Der er ikke overført kildeartsbegrænsede tab 2008");
    return false;
  }
  Shell.ReloadKunde();
  Shell.SetDataChanged();
  ShowInfo(kind == 0 ? "Underskudsdata er nu overført fra 2008"
                     : "Kildeartsbegrænsede tab er nu overført fra 2008");
  return true;
}

bool TOverfoersel::TransferSourceLimitedLosses() {
  if (!Dll.CheckKonvDLLVersion(KonvDLLVersion)) return false;
  std::string source, remembered;
  if (Shell.UseKundeliste()) {
    if (!FileExists(LastYearListFile("1"))) return false;
    std::vector<std::string> names;
    ListYearFiles(KundeNr(), Shell.DataSti(), "9", names, 2008, 2009);
    std::vector<int> serials;
    for (const std::string& name : names) serials.push_back(name.back() - '0');
    int serial = 1;
    if (serials.size() > 1) serial = Shell.VaelgLoebenr(serials, 2008, "kildeartsbegrænsede tab");
    if (serial < 1 || serial > 9) return false;
    source = LastYearListFile(std::to_string(serial));
  } else {
    source = remembered = FindSourceFile();
    if (source.empty()) return false;
  }
  const std::string init = Shell.OperatorInitialer();
  const std::string current = CurrentFile();
  bool ok = false;
  try {
    // Person data (0) in the reduced 2008 conversion (KonvType 1), regulated, into the customer.
    ok = Dll.KaldOverfoerSingleData(init, current, source, {.OverfoerArt = 0, .KonvType = 1});
  } catch (const std::exception&) {
    ShowInfo("Der er ikke overført kildeartsbegrænsede beløb");
    return false;
  }
  if (ok) Remember(remembered, true, false);
  return ok;
}

bool TOverfoersel::TransferProperty(int sourceYear, const std::string& sourceFile,
                                    const std::string& targetFile) {
  if (!Dll.CheckKonvDLLVersion(KonvDLLVersion)) return false;
  const std::string init = Shell.OperatorInitialer();
  int32_t ubrugt = 0;
  if (!Dll.EksisterEjendom(init.c_str(), sourceFile.c_str(), &ubrugt)) return false;
  // KonvMode 0, unregulated unless the source is of 2007, AlleEjendomme off.
  const bool ok = Dll.KaldOverfoerEjendom(init, targetFile, sourceFile, {.Ureguleret = sourceYear != 2007});
  if (ok) Remember(sourceFile, sourceYear == 2008, sourceYear == 2007);
  return ok;
}

bool TOverfoersel::TransferSingleData() {
  if (!Dll.CheckKonvDLLVersion(KonvDLLVersion)) return false;
  const std::string name = Shell.KundeFileName();
  const std::string serial = name.empty() ? std::string{} : name.substr(name.size() - 1);
  const std::string init = Shell.OperatorInitialer();
  const std::string current = CurrentFile();
  const std::string source = LastYearListFile(serial);
  // Everything of last year, unregulated, into the new customer: person data (0) in the full
  // conversion (KonvType 0), then every property in KonvMode 0, those sold in 2008 too. The
  // options of both calls are read last to first, as the library takes them.
  Dll.KaldOverfoerSingleData(init, current, source, {.Ureguleret = true, .SomNyKunde = true});
  Dll.KaldOverfoerEjendom(init, current, source, {.Ureguleret = true, .AlleEjendomme = true});
  return true;
}
