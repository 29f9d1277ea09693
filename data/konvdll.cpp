// The binding of the conversion library.
#include "data/konvdll.h"

#include "base/exception.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "platform/dynlib.h"
#include "platform/folders.h"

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
