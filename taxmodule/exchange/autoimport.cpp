#include "taxmodule/exchange/autoimport.h"

#include <algorithm>
#include <filesystem>

#include "base/inifiles.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "data/konvdll.h"
#include "taxcalc/import/kommaimport.h"

namespace {

constexpr const char* cSektion = "AutoImport";

TIniFile Ini() { return TIniFile(KvIniFile()); }

std::string EtTegn(const std::string& s, const std::string& standard) {
  if (s.empty()) return standard;
  const auto c = static_cast<unsigned char>(s[0]);
  const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
  return s.substr(0, n);
}

}  // namespace

bool IsAutoImportZedi() { return Ini().ReadBool(cSektion, "ImportZedi", false); }
bool IsAutoImportVirk() { return Ini().ReadBool(cSektion, "ImportVirk", false); }
std::string GetImportSeparator() { return EtTegn(Ini().ReadString(cSektion, "SeparatorTegn", ","), ","); }
void SetImportSeparator(const std::string& separator) {
  TIniFile ini = Ini();
  ini.WriteString(cSektion, "SeparatorTegn", EtTegn(separator, ","));
}
bool IsNulstilData() { return Ini().ReadBool(cSektion, "Nulstildata", true); }
void SetNulstilData(bool on) {
  TIniFile ini = Ini();
  ini.WriteBool(cSektion, "Nulstildata", on);
}
bool IsSletEfterImport() { return Ini().ReadBool(cSektion, "SletEfterImport", true); }
bool IsImporterStamdataStart() { return RTParam().ImportStamdata; }

std::string GetStamdataImportFilNavn(const std::string& kundeFilNavn) { return KundeSideFilNavn(kundeFilNavn, "9s"); }
std::string GetZediImportFilNavn(const std::string& kundeFilNavn) { return KundeSideFilNavn(kundeFilNavn, "cs"); }
std::string GetImportLogFilNavn() { return AddBackSlash(RunValues().HelpBaseFolder) + "Import.log"; }

void AutoImportZedi(const TAutoImportKontekst& k, bool& afhVirksomhedsmodul, bool& imported) {
  imported = false;
  TKommaImportValg v;
  v.DataFolder = k.DataFolder;
  v.KundeFilNavn = k.KundeFilNavn;
  v.Interaktiv = false;
  v.Separator = GetImportSeparator();
  v.VPapirLaas = k.VPapirLaas;
  v.LogFil = GetImportLogFilNavn();
  v.Shell = k.Shell;
  v.ShowImportFejl = k.ShowImportFejl;
  bool ok = false;
  const std::string stamFil = k.DataFolder + GetStamdataImportFilNavn(k.KundeFilNavn);
  if (IsImporterStamdataStart() && PathExists(stamFil)) {
    v.Stille = true;
    v.KommaFil = stamFil;
    bool i = false;
    ok = RunKommaImport(*k.Session, v, i, afhVirksomhedsmodul) || ok;
    imported = imported || i;
  }
  const std::string zediFil = k.DataFolder + GetZediImportFilNavn(k.KundeFilNavn);
  if (IsAutoImportZedi() && PathExists(zediFil)) {
    if (k.AfhRegnskabsmodul) {
      ShowInfo("Indlæsningen af data fra den kommaseparerede fil kan ikke foretages\r\nnår regnskabsmodulet er aktivt.");
    } else {
      v.Stille = false;
      v.KommaFil = zediFil;
      v.SletEfterImport = IsSletEfterImport();
      v.NulstilData = IsNulstilData();
      bool i = false;
      ok = RunKommaImport(*k.Session, v, i, afhVirksomhedsmodul) || ok;
      imported = imported || i;
    }
  }
  // Copied only when a run succeeded: a failed run leaves the customer as it was.
  if (ok && k.Session->StamData().Rec.SammeAdresse) KopierAdresseTilPerson2(k.Session->StamData().Rec);
}

void AutoImportVirk(const TAutoImportKontekst& k, bool afhVirksomhedsmodul, bool& imported) {
  imported = false;
  if (!IsAutoImportVirk() || !afhVirksomhedsmodul) return;
  std::vector<std::string> filer;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(k.DataFolder, ec)) {
    const std::string navn = e.path().filename().string();
    if (e.is_regular_file(ec) && UpperStr(JustExtension(navn)) == "FRR") filer.push_back(e.path().string());
  }
  // The file system gives no order of its own here.
  std::sort(filer.begin(), filer.end());
  for (const std::string& fil : filer) {
    TIniFile ini = Ini();
    const std::string sep = ini.ReadString("ImportSettings", "Separatortegn", ",");
    const std::string kval = ini.ReadString("ImportSettings", "TekstIndikator", "\"");
    const std::string kundeNr = CopyBefore(k.KundeFilNavn, ".");
    if (!FindKundeIVirkFil(kundeNr, fil, sep, kval)) continue;
    TKonvDLL dll(k.KonvFolder);
    dll.LoadKonvDLL();
    if (dll.Loaded() && dll.CheckKonvDLLVersion(KonvDLLVersion))
      imported = dll.ImportVirkDataFraKommaFil(k.Shell.OperatorInitialer.c_str(),
                                               (k.DataFolder + k.KundeFilNavn).c_str()) != 0;
    dll.FreeKonvDLL();
    break;
  }
}
