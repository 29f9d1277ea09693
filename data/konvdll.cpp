// The binding of the conversion library.
#include "data/konvdll.h"

#include "base/clock.h"
#include "base/exception.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "data/konvvirkimport.h"
#include "platform/dynlib.h"
#include "platform/folders.h"

namespace {

// The host's side of the table: nothing may leave these towards the library.
void HostMessage(const char* text, int32_t kind) {
  try {
    Prompt().Message(text ? text : "", static_cast<TMsgKind>(kind));
  } catch (...) {
  }
}

int32_t HostAsk(const char* text, int32_t kind, int32_t buttons, int32_t defaultAnswer) {
  try {
    return static_cast<int32_t>(Prompt().Ask(text ? text : "", static_cast<TMsgKind>(kind),
                                             static_cast<TMsgButtons>(buttons),
                                             static_cast<TModalResult>(defaultAnswer)));
  } catch (...) {
    return defaultAnswer;
  }
}

uint8_t HostVirkImportDialog(TKonvVirkImport* valg) {
  try {
    if (!valg || !KonvHostVinduer().VirkImport) return 0;
    std::vector<TLoadVirk> liste;
    TImportIndstillinger indst;
    std::string mappe;
    if (!FraKonvVirkImport(*valg, liste, indst, &mappe)) return 0;
    if (!KonvHostVinduer().VirkImport(liste, indst, mappe)) return 0;
    return TilKonvVirkImport(liste, indst, mappe, *valg) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

void HostVirkImportFejl(const char* logFil) {
  try {
    if (logFil && KonvHostVinduer().ImportFejl) KonvHostVinduer().ImportFejl(logFil);
  } catch (...) {
  }
}

double HostNow() {
  try {
    return Now();
  } catch (...) {
    return 0;
  }
}

}  // namespace

TKonvHostVinduer& KonvHostVinduer() {
  static TKonvHostVinduer vinduer;
  return vinduer;
}

TKonvHost KonvHostTable() {
  TKonvHost host{};
  host.Message = &HostMessage;
  host.Ask = &HostAsk;
  host.Now = &HostNow;
  host.Unattended = dynamic_cast<TUnattendedPrompt*>(&Prompt()) != nullptr ? 1 : 0;
  if (!host.Unattended && KonvHostVinduer().VirkImport) host.VirkImportDialog = &HostVirkImportDialog;
  if (!host.Unattended && KonvHostVinduer().ImportFejl) host.VirkImportFejl = &HostVirkImportFejl;
  return host;
}

TKonvDLL::TKonvDLL(std::string folder) : Folder(std::move(folder)) {}

TKonvDLL::~TKonvDLL() { FreeKonvDLL(); }

template <class TProc>
void TKonvDLL::BindKonvExport(TProc& proc, const char* name) {
  proc = reinterpret_cast<TProc>(PlatformGetProcAddress(KonvDLLHandle, name));
  if (!proc) {
    // A half-bound library must not pass the version check and run a transfer.
    FreeKonvDLL();
    throw Exception(std::string(KonvDLLFileName) + " fejl. Entry point " + name + " ikke fundet!");
  }
}

void TKonvDLL::ClearExports() {
  OverfoerUnderskud = nullptr;
  GetDLLVersion = nullptr;
  OverfoerEjendom = nullptr;
  EksisterEjendom = nullptr;
  HentLoebenrKommentar = nullptr;
  OverfoerSingleData = nullptr;
  OverfoerAlleVirkData = nullptr;
  ImportVirkDataFraKommaFil = nullptr;
  OverfoerEjendomsRecord = nullptr;
  OverfoerABL45ASaldo = nullptr;
  SetKonvHost = nullptr;
}

void TKonvDLL::LoadKonvDLL() {
  FreeKonvDLL();
  const std::string folder = Folder.empty() ? ProgramFolder() : Folder;
  const std::string file = FindFileNoCase(folder + "/" + KonvDLLFileName);
  KonvDLLHandle = PlatformLoadLibrary(file);
  if (!KonvDLLHandle) {
    ShowInfo("DLL Errorcode = 0\r\n" + PlatformLibraryError());
    return;
  }
  BindKonvExport(OverfoerUnderskud, "OverfoerUnderskud");
  BindKonvExport(GetDLLVersion, "GetDLLVersion");
  BindKonvExport(OverfoerEjendom, "OverfoerEjendom");
  BindKonvExport(EksisterEjendom, "EksisterEjendom");
  BindKonvExport(HentLoebenrKommentar, "HentLoebenrKommentar");
  BindKonvExport(OverfoerSingleData, "OverfoerSingleData");
  BindKonvExport(OverfoerAlleVirkData, "OverfoerAlleVirkData");
  BindKonvExport(ImportVirkDataFraKommaFil, "ImportVirkDataFraKommaFil");
  BindKonvExport(OverfoerEjendomsRecord, "OverfoerEjendomsRecord");
  BindKonvExport(OverfoerABL45ASaldo, "OverfoerABL45ASaldo");
  BindKonvExport(SetKonvHost, "SetKonvHost");
  const TKonvHost host = KonvHostTable();
  SetKonvHost(&host);
}

bool TKonvDLL::CheckKonvDLLVersion(double programVersion) {
  if (!GetDLLVersion) return false;
  const double version = GetDLLVersion();
  if (version == programVersion) return true;
  ShowError("Der er uoverensstemmelse mellem programmets og den tilhørende konverterings DLL's "
            "versionsnummer.\r\n\r\nDLL versionsnummer: " +
            FloatToShortStr(2, version) + ". Program versionsnummer " +
            FloatToShortStr(2, programVersion));
  return false;
}

void TKonvDLL::FreeKonvDLL() {
  ClearExports();
  if (KonvDLLHandle) PlatformFreeLibrary(KonvDLLHandle);
  KonvDLLHandle = nullptr;
}

bool TKonvDLL::KaldOverfoerSingleData(const std::string& initialer, const std::string& newKunde,
                                      const std::string& glKunde, const TSingleDataArgs& a) {
  if (!OverfoerSingleData) throw Exception("Overførselsrutinen mangler");
  int32_t ubrugt = 0;
  return OverfoerSingleData(initialer.c_str(), newKunde.c_str(), glKunde.c_str(), a.OverfoerArt, a.KonvType,
                            a.Ureguleret ? 1 : 0, a.SomNyKunde ? 1 : 0, &ubrugt) != 0;
}

bool TKonvDLL::KaldOverfoerEjendom(const std::string& initialer, const std::string& newKunde,
                                   const std::string& glKunde, const TEjendomArgs& a) {
  if (!OverfoerEjendom) throw Exception("Overførselsrutinen mangler");
  int32_t ubrugt = 0;
  return OverfoerEjendom(initialer.c_str(), newKunde.c_str(), glKunde.c_str(), a.KonvMode, a.Ureguleret ? 1 : 0,
                         a.AlleEjendomme ? 1 : 0, &ubrugt) != 0;
}
