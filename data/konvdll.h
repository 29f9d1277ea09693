// The binding of the conversion library, which carries a customer's data over from the earlier
// years' files: it is loaded from the program folder only for the transfers, its ten exports are
// bound by name, and its version must be the one this program was built for.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/dataind.h"

#include "data/konvexports.h"

// The file of the conversion library in the program folder (found without regard to case).
inline constexpr const char* KonvDLLFileName = "KVKONV09.DLL";
// The library version this program was built for; compared exactly.
inline constexpr double KonvDLLVersion = 2.03;

// The procedure types of the exports, from the one header the library compiles against.
using TOverfoerUnderskudProc = decltype(&OverfoerUnderskud);
using TGetDLLVersionProc = decltype(&GetDLLVersion);
using TOverfoerEjendomProc = decltype(&OverfoerEjendom);
using TEksisterEjendomProc = decltype(&EksisterEjendom);
using THentLoebenrKommentarProc = decltype(&HentLoebenrKommentar);
using TOverfoerSingleDataProc = decltype(&OverfoerSingleData);
using TOverfoerAlleVirkDataProc = decltype(&OverfoerAlleVirkData);
using TImportVirkDataFraKommaFilProc = decltype(&ImportVirkDataFraKommaFil);
using TOverfoerEjendomsRecordProc = decltype(&OverfoerEjendomsRecord);
using TOverfoerABL45ASaldoProc = decltype(&OverfoerABL45ASaldo);
using TSetKonvHostProc = decltype(&SetKonvHost);

// The windows the host lends the library for the import of business figures; the tax module
// installs them at start, an unattended run none. VirkImport shows the entries and settings and
// answers OK with the choices written back; ImportFejl shows a log file.
struct TKonvHostVinduer {
  std::function<bool(std::vector<TLoadVirk>& liste, TImportIndstillinger& indst, const std::string& dataMappe)>
      VirkImport;
  std::function<void(const std::string& logFil)> ImportFejl;
};
TKonvHostVinduer& KonvHostVinduer();

// The table that hands the library this program's prompt, clock and windows: messages and
// questions go to the prompt installed when the library was loaded; an unattended prompt lends
// no windows.
TKonvHost KonvHostTable();

// The arguments of the person-data and the property transfers, by meaning.
struct TSingleDataArgs {
  uint8_t OverfoerArt = 0;  // 0 person data, 1 business data
  int32_t KonvType = 0;
  bool Ureguleret = false;
  bool SomNyKunde = false;
};
struct TEjendomArgs {
  int32_t KonvMode = 0;
  bool Ureguleret = false;
  bool AlleEjendomme = false;
};

// One use of the library: LoadKonvDLL, CheckKonvDLLVersion(KonvDLLVersion), the transfers
// through the bound exports, FreeKonvDLL (also done by the destructor).
class TKonvDLL {
public:
  // Folder: where the library is looked for; empty means the running program's own folder.
  explicit TKonvDLL(std::string folder = {});
  ~TKonvDLL();
  TKonvDLL(const TKonvDLL&) = delete;
  TKonvDLL& operator=(const TKonvDLL&) = delete;

  // Loads and binds the ten exports and hands the library KonvHostTable(). A library that cannot
  // be loaded is told to the user and leaves every export unbound; a missing export raises and
  // leaves the library released.
  void LoadKonvDLL();
  // False (after a message to the user when versions differ) unless the library is loaded and
  // reports exactly ProgramVersion.
  bool CheckKonvDLLVersion(double programVersion);
  void FreeKonvDLL();
  bool Loaded() const { return KonvDLLHandle != nullptr; }

  // The two transfers through the bound exports; an unbound export raises.
  bool KaldOverfoerSingleData(const std::string& initialer, const std::string& newKunde, const std::string& glKunde,
                              const TSingleDataArgs& a);
  bool KaldOverfoerEjendom(const std::string& initialer, const std::string& newKunde, const std::string& glKunde,
                           const TEjendomArgs& a);

  TOverfoerUnderskudProc OverfoerUnderskud = nullptr;
  TGetDLLVersionProc GetDLLVersion = nullptr;
  TOverfoerEjendomProc OverfoerEjendom = nullptr;
  TEksisterEjendomProc EksisterEjendom = nullptr;
  THentLoebenrKommentarProc HentLoebenrKommentar = nullptr;
  TOverfoerSingleDataProc OverfoerSingleData = nullptr;
  TOverfoerAlleVirkDataProc OverfoerAlleVirkData = nullptr;
  TImportVirkDataFraKommaFilProc ImportVirkDataFraKommaFil = nullptr;
  TOverfoerEjendomsRecordProc OverfoerEjendomsRecord = nullptr;
  TOverfoerABL45ASaldoProc OverfoerABL45ASaldo = nullptr;
  TSetKonvHostProc SetKonvHost = nullptr;

private:
  template <class TProc>
  void BindKonvExport(TProc& proc, const char* name);
  void ClearExports();

  std::string Folder;
  void* KonvDLLHandle = nullptr;
};
