// The exports of the conversion library module: each hands its arguments to the library's one
// state and answers a byte. Nothing else of the module is visible to the program that loads it.
#include "data/konvexports.h"
#include "konv/konvhost.h"
#include "konv/konvlib.h"
#include "platform/fileversion.h"

KV_FILE_VERSION(2, 0, 3, 0);

namespace {

TKonvLibrary& Lib() {
  static TKonvLibrary lib;
  return lib;
}

std::string Text(const char* s) { return s ? std::string(s) : std::string(); }

uint8_t Byte(bool b) { return b ? 1 : 0; }

}  // namespace

double GetDLLVersion() { return cKonvDLLVersion; }

uint8_t OverfoerUnderskud(const char* initialer, const char* newKunde, const char* glKunde) {
  return Byte(Lib().OverfoerUnderskud(Text(initialer), Text(newKunde), Text(glKunde)));
}

uint8_t OverfoerEjendom(const char* initialer, const char* newKunde, const char* glKunde, int32_t konvMode,
                        uint8_t ureguleret, uint8_t alleEjendomme, void*) {
  return Byte(Lib().OverfoerEjendom(Text(initialer), Text(newKunde), Text(glKunde), konvMode, ureguleret != 0,
                                    alleEjendomme != 0));
}

uint8_t OverfoerEjendomsRecord(const char* initialer, const char* newKunde, const char* glKunde,
                               uint16_t ejendomNr, int32_t konvMode, void* ejendomRecord, void*) {
  return Byte(Lib().OverfoerEjendomsRecord(Text(initialer), Text(newKunde), Text(glKunde), ejendomNr, konvMode,
                                           ejendomRecord));
}

uint8_t EksisterEjendom(const char* initialer, const char* glKunde, void*) {
  return Byte(Lib().EksisterEjendom(Text(initialer), Text(glKunde)));
}

uint8_t HentLoebenrKommentar(const char* initialer, const char* glKunde, uint8_t* kommentar, uint8_t* fejl) {
  return Byte(Lib().HentLoebenrKommentar(Text(initialer), Text(glKunde), kommentar, fejl));
}

uint8_t OverfoerSingleData(const char* initialer, const char* newKunde, const char* glKunde,
                           uint8_t overfoerArt, int32_t konvType, uint8_t ureguleret, uint8_t somNyKunde,
                           void*) {
  return Byte(Lib().OverfoerSingleData(Text(initialer), Text(newKunde), Text(glKunde), overfoerArt, konvType,
                                       ureguleret != 0, somNyKunde != 0));
}

uint8_t OverfoerAlleVirkData(const char* initialer, const char* newKunde, const char* glKunde, void*) {
  return Byte(Lib().OverfoerAlleVirkData(Text(initialer), Text(newKunde), Text(glKunde)));
}

uint8_t OverfoerABL45ASaldo(const char* initialer, const char* newKunde, const char* glKunde) {
  return Byte(Lib().OverfoerABL45ASaldo(Text(initialer), Text(newKunde), Text(glKunde)));
}

uint8_t ImportVirkDataFraKommaFil(const char* initialer, const char* newKunde) {
  return Byte(Lib().ImportVirkDataFraKommaFil(Text(initialer), Text(newKunde)));
}

void SetKonvHost(const TKonvHost* host) {
  try {
    InstallKonvHost(host);
  } catch (...) {
    // Without the host's table the library keeps its unattended answers.
  }
}
