// The conversion library's frame: what every export does around its work (set-up, transfer log,
// the earlier year from the file's name, no exception let out) and the library's state between
// calls. The module Kvkonv09 holds one TKonvLibrary; tests make their own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/kundesession.h"

// The version GetDLLVersion answers; the tax module compares it exactly.
inline constexpr double cKonvDLLVersion = 2.03;
inline constexpr const char* cKonvLogFile = "KVKONV.LOG";
inline constexpr const char* cKonvLogVersion = "1.00";
// The income year the library writes, as the folder name under the data root.
inline constexpr const char* cKonvAarTekst = "2009";


// The path record of the library: the tax module's folders for 2009, from KV.INI in
// SettingsFolder, the registry and TQDATA.INI, and mirrored into the settings as the tax
// module does.
void GetPaths(const std::string& aarTekst, TGlobalRec& paths, const std::string& iniName,
              const std::string& settingsFolder);

// What an export does when its work throws: the box's text from the error's message (the
// message itself when empty), and the flag set to 1 when given.
struct TKonvExportFailure {
  std::function<std::string(const std::string&)> Text;
  uint8_t* Flag = nullptr;
};

class TKonvLibrary {
public:
  TKonvLibrary();
  ~TKonvLibrary();
  TKonvLibrary(const TKonvLibrary&) = delete;
  TKonvLibrary& operator=(const TKonvLibrary&) = delete;

  // The exports, each with the common steps around its work. None of them throws: a failure
  // is a log line, an error box and false.
  bool OverfoerUnderskud(const std::string& initialer, const std::string& newKunde,
                         const std::string& glKunde);
  bool OverfoerEjendom(const std::string& initialer, const std::string& newKunde,
                       const std::string& glKunde, int32_t konvMode, bool ureguleret, bool alleEjendomme);
  // Record: the caller's 2009 property record; untouched unless the property was converted.
  bool OverfoerEjendomsRecord(const std::string& initialer, const std::string& newKunde,
                              const std::string& glKunde, uint16_t ejendomNr, int32_t konvMode,
                              void* ejendomRecord);
  bool EksisterEjendom(const std::string& initialer, const std::string& glKunde);
  // Kommentar: 41 bytes, a length byte and at most 40 Windows-1252 bytes; *Fejl set on a failure.
  bool HentLoebenrKommentar(const std::string& initialer, const std::string& glKunde, uint8_t* kommentar,
                            uint8_t* fejl);
  bool OverfoerSingleData(const std::string& initialer, const std::string& newKunde,
                          const std::string& glKunde, uint8_t overfoerArt, int32_t konvType,
                          bool ureguleret, bool somNyKunde);
  bool OverfoerAlleVirkData(const std::string& initialer, const std::string& newKunde,
                            const std::string& glKunde);
  bool OverfoerABL45ASaldo(const std::string& initialer, const std::string& newKunde,
                           const std::string& glKunde);
  bool ImportVirkDataFraKommaFil(const std::string& initialer, const std::string& newKunde);

  // One line "<date> <time>: Message" in FileName of the log folder (the Windows folder when
  // none is set); Rewrite starts the file anew. Raises EInOutError when it cannot be written.
  void SkrivKonvLog(const std::string& fileName, const std::string& message, bool rewrite);
  void SkrivKonvLog(const std::string& message) { SkrivKonvLog(cKonvLogFile, message, false); }

  // The common steps: set-up, the start lines, Work, the end lines; false and the failure's
  // steps when anything throws, the log's own writing too.
  bool RunExport(const std::string& label, const std::function<bool()>& work,
                 const TKonvExportFailure& failure = {}) noexcept;

  // Filled by the first export's set-up; null before.
  const TGlobalRec* GlobalRec() const { return Paths.get(); }
  const std::string& SettingsFolder() const { return Indstillingssti; }
  const std::string& LogFolder() const { return LogFilSti; }

private:
  void ExportInit();

  std::string Indstillingssti;
  std::string LogFilSti;
  std::unique_ptr<TGlobalRec> Paths;
};
