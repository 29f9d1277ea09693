// The conversion library's frame around every export.
#include "konv/konvlib.h"

#include <algorithm>
#include <cstring>

#include "base/clock.h"
#include "base/cp1252.h"
#include "base/konvlog.h"
#include "base/osutil.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "base/tpstring.h"
#include "data/privdata.h"
#include "konv/overfoerworkers.h"
#include "platform/folders.h"

namespace {

std::string WithFullStop(const std::string& text) {
  return !text.empty() && text.back() == '.' ? text : text + ".";
}

}  // namespace

void GetPaths(const std::string& aarTekst, TGlobalRec& paths, const std::string& iniName,
              const std::string& settingsFolder) {
  // The system folder's key is the tax module's of the same year.
  SetSystemSectionName(SystemSectionNameOf(static_cast<int16_t>(std::stoi(aarTekst))));
  InitProgramPaths(aarTekst, paths, settingsFolder, iniName);
}

TKonvLibrary::TKonvLibrary() = default;
TKonvLibrary::~TKonvLibrary() = default;

void TKonvLibrary::ExportInit() {
  Indstillingssti = FindFileNoCase(ProgramFolder() + "/Indstillinger");
  LogFilSti = ReadStrSetting(0, "", 0, "DataPlaceringer", "LogFilSti", "", "", "", false, "");
  SkrivKonvLog(cKonvLogFile, std::string(cKonvLogFile) + " - overførselslog, version " + cKonvLogVersion, true);
  if (!Paths) {
    auto paths = std::make_unique<TGlobalRec>();
    GetPaths(cKonvAarTekst, *paths, "KV.INI", Indstillingssti);
    Paths = std::move(paths);
  }
}

void TKonvLibrary::SkrivKonvLog(const std::string& fileName, const std::string& message, bool rewrite) {
  ::SkrivKonvLog(LogFilSti, fileName, message, rewrite);
}

bool TKonvLibrary::RunExport(const std::string& label, const std::function<bool()>& work,
                             const TKonvExportFailure& failure) noexcept {
  std::string message;
  try {
    ExportInit();
    SkrivKonvLog("");
    SkrivKonvLog(label);
    const bool result = work();
    SkrivKonvLog("");
    SkrivKonvLog(label);
    return result;
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "Ukendt fejl";
  }
  // Nothing may leave the export: the caller was built with another compiler's view of it.
  if (failure.Flag) *failure.Flag = 1;
  try {
    SkrivKonvLog(label + " - Fejl: " + message);
    SkrivKonvLog("");
    SkrivKonvLog(label);
  } catch (...) {
    // The log itself failed; the box below says why.
  }
  try {
    ShowError(failure.Text ? failure.Text(message) : message);
  } catch (...) {
  }
  return false;
}

bool TKonvLibrary::OverfoerUnderskud(const std::string&, const std::string& newKunde,
                                     const std::string& glKunde) {
  return RunExport("UNDERSKUD", [&] {
    return OverfoerUnderskudWorker(*this, newKunde, glKunde, GammeltAarFraFilnavn(glKunde));
  });
}

namespace {

// KonvMode 0..2 are the conversions there are; another must not reach a worker that writes.
bool KonvModeKendt(TKonvLibrary& lib, const std::string& label, int32_t konvMode) {
  if (konvMode >= 0 && konvMode <= 2) return true;
  lib.SkrivKonvLog(label + " - ukendt KonvMode " + std::to_string(konvMode) + ", intet overført");
  return false;
}

}  // namespace

// Both property exports were to answer True whatever the transfer's outcome; they answer the
// outcome, so the tax module does not report properties carried over that never were.
bool TKonvLibrary::OverfoerEjendom(const std::string&, const std::string& newKunde,
                                   const std::string& glKunde, int32_t konvMode, bool ureguleret,
                                   bool alleEjendomme) {
  const std::string label = "OVERFØRSEL EJENDOMME";
  return RunExport(label, [&] {
    return KonvModeKendt(*this, label, konvMode) &&
           OverfoerEjendomWorker(*this, konvMode, newKunde, glKunde, GammeltAarFraFilnavn(glKunde),
                                 ureguleret, alleEjendomme);
  });
}

bool TKonvLibrary::OverfoerEjendomsRecord(const std::string&, const std::string& newKunde,
                                          const std::string& glKunde, uint16_t ejendomNr, int32_t konvMode,
                                          void* ejendomRecord) {
  const std::string label = "OVERFØRSEL AF EJENDOMSRECORD";
  return RunExport(label, [&] {
    if (!ejendomRecord || !KonvModeKendt(*this, label, konvMode)) return false;
    // The caller's record changes only when the property was converted whole.
    TEjendomRec ejendom;
    std::memcpy(&ejendom, ejendomRecord, sizeof ejendom);
    if (!OverfoerEjendomsRecordWorker(*this, newKunde, glKunde, ejendomNr, GammeltAarFraFilnavn(glKunde),
                                      konvMode, ejendom))
      return false;
    std::memcpy(ejendomRecord, &ejendom, sizeof ejendom);
    return true;
  });
}

bool TKonvLibrary::EksisterEjendom(const std::string&, const std::string& glKunde) {
  return RunExport("WIN EXIST EJENDOM",
                   [&] { return EksisterEjendomWorker(*this, glKunde, GammeltAarFraFilnavn(glKunde)); });
}

bool TKonvLibrary::HentLoebenrKommentar(const std::string&, const std::string& glKunde, uint8_t* kommentar,
                                        uint8_t* fejl) {
  TKonvExportFailure failure;
  failure.Flag = fejl;
  return RunExport(
      "HENT LØBENUMMER KOMMENTAR",
      [&] {
        if (!kommentar) return false;
        std::string text;
        bool failed = false;
        HentLoebenrKommentarWorker(*this, glKunde, GammeltAarFraFilnavn(glKunde), text, failed);
        if (failed) {
          if (fejl) *fejl = 1;
          return false;
        }
        const std::string bytes = Cp1252Truncate(Utf8ToCp1252(text), 40);
        kommentar[0] = static_cast<uint8_t>(bytes.size());
        std::memcpy(kommentar + 1, bytes.data(), bytes.size());
        return true;
      },
      failure);
}

bool TKonvLibrary::OverfoerSingleData(const std::string&, const std::string& newKunde,
                                      const std::string& glKunde, uint8_t overfoerArt, int32_t konvType,
                                      bool ureguleret, bool somNyKunde) {
  return RunExport("SINGLE DATAOVERFØRSEL", [&] {
    const int year = GammeltAarFraFilnavn(glKunde);
    switch (overfoerArt) {
      case 0: return OverfoerSingleDataWorker(*this, newKunde, glKunde, year, ureguleret, somNyKunde, konvType);
      case 1: return OverfoerSingleVirkWorker(*this, newKunde, glKunde, year);
      default: return false;
    }
  });
}

bool TKonvLibrary::OverfoerAlleVirkData(const std::string&, const std::string& newKunde,
                                        const std::string& glKunde) {
  return RunExport("VIRK DATAOVERFØRSEL AF ALLE TAL", [&] {
    return OverfoerAlleVirkWorker(*this, newKunde, glKunde, GammeltAarFraFilnavn(glKunde));
  });
}

bool TKonvLibrary::OverfoerABL45ASaldo(const std::string&, const std::string& newKunde,
                                       const std::string& glKunde) {
  return RunExport("ABL45ASALDO", [&] {
    return OverfoerABL45ASaldoWorker(*this, newKunde, glKunde, GammeltAarFraFilnavn(glKunde));
  });
}

bool TKonvLibrary::ImportVirkDataFraKommaFil(const std::string& initialer, const std::string& newKunde) {
  TKonvExportFailure failure;
  failure.Text = [](const std::string& message) {
    return "Der er opstået en fejl ved import af kommafil til virksomhedsmodul.\r\n\r\n" + WithFullStop(message);
  };
  return RunExport("", [&] { return ImportKommaFilWorker(*this, newKunde, initialer); }, failure);
}
