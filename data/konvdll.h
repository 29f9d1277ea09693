// The binding of the conversion library, which carries a customer's data over from the earlier
// years' files: it is loaded from the program folder only for the transfers, its ten exports are
// bound by name, and its version must be the one this program was built for.
#pragma once

#include <cstdint>
#include <string>

// The file of the conversion library in the program folder (found without regard to case).
inline constexpr const char* KonvDLLFileName = "KVKONV09.DLL";
// The library version this program was built for; compared exactly.
inline constexpr double KonvDLLVersion = 2.03;

// The exports' C signatures, shared with the library. Texts are zero-terminated and the
// caller's; the first argument of every transfer is the operator's initials.
extern "C" {
using TOverfoerUnderskudProc = bool (*)(const char* initialer, const char* tilFil, const char* fraFil);
using TGetDLLVersionProc = double (*)();
using TOverfoerEjendomProc = bool (*)(const char* initialer, const char* tilFil, const char* fraFil,
                                      const char* ubrugt, int32_t a, int32_t b, int32_t c);
using TEksisterEjendomProc = bool (*)(const char* initialer, const char* fraFil, const char* ubrugt);
// Comment receives at most CommentSize - 1 characters and a terminating zero (41 bytes suffice).
using THentLoebenrKommentarProc = bool (*)(const char* initialer, const char* fraFil, char* comment,
                                           int32_t commentSize);
using TOverfoerSingleDataProc = bool (*)(const char* initialer, const char* tilFil, const char* fraFil,
                                         const char* ubrugt, int32_t a, int32_t b, int32_t c, int32_t d);
using TOverfoerAlleVirkDataProc = bool (*)(const char* initialer, const char* tilFil, const char* fraFil);
using TImportVirkDataFraKommaFilProc = bool (*)(const char* initialer, const char* tilFil,
                                                const char* kommaFil);
// EjendomNr counts from 1; EjendomRecord is the caller's 2009 property record, filled.
using TOverfoerEjendomsRecordProc = bool (*)(const char* initialer, const char* tilFil,
                                             const char* fraFil, uint16_t ejendomNr, int32_t konvMode,
                                             void* ejendomRecord, void* ubrugt);
using TOverfoerABL45ASaldoProc = bool (*)(const char* initialer, const char* tilFil, const char* fraFil);
}

// One use of the library: LoadKonvDLL, CheckKonvDLLVersion(KonvDLLVersion), the transfers
// through the bound exports, FreeKonvDLL (also done by the destructor).
class TKonvDLL {
public:
  // Folder: where the library is looked for; empty means the running program's own folder.
  explicit TKonvDLL(std::string folder = {});
  ~TKonvDLL();
  TKonvDLL(const TKonvDLL&) = delete;
  TKonvDLL& operator=(const TKonvDLL&) = delete;

  // Loads and binds the ten exports. A library that cannot be loaded is told to the user and
  // leaves every export unbound; a missing export raises and leaves the library released.
  void LoadKonvDLL();
  // False (after a message to the user when versions differ) unless the library is loaded and
  // reports exactly ProgramVersion.
  bool CheckKonvDLLVersion(double programVersion);
  void FreeKonvDLL();
  bool Loaded() const { return KonvDLLHandle != nullptr; }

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

private:
  template <class TProc>
  void BindKonvExport(TProc& proc, const char* name);
  void ClearExports();

  std::string Folder;
  void* KonvDLLHandle = nullptr;
};
