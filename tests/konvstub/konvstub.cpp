// A stand-in for the conversion library: every export answers true without touching a file.
// Built with KONV_VERSION as its version; KONV_OMIT_LAST leaves out OverfoerABL45ASaldo.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/konvexports.h"

namespace {
// Each transfer appends a line with its arguments to the file KV_KONVSTUB_KALD names, when set.
void Kald(const char* line) {
  if (const char* log = std::getenv("KV_KONVSTUB_KALD")) {
    if (FILE* f = std::fopen(log, "ab")) {
      std::fprintf(f, "%s\n", line);
      std::fclose(f);
    }
  }
}
}  // namespace

double GetDLLVersion() { return KONV_VERSION; }
uint8_t OverfoerUnderskud(const char*, const char*, const char*) { return 1; }
uint8_t OverfoerEjendom(const char* initialer, const char* newKunde, const char* glKunde, int32_t konvMode,
                        uint8_t ureguleret, uint8_t alleEjendomme, void*) {
  char line[2048];
  std::snprintf(line, sizeof line, "OverfoerEjendom %s %s %s %d %d %d", initialer, newKunde, glKunde,
                static_cast<int>(konvMode), ureguleret, alleEjendomme);
  Kald(line);
  return 1;
}
uint8_t EksisterEjendom(const char*, const char*, void*) { return 1; }
uint8_t HentLoebenrKommentar(const char*, const char*, uint8_t* kommentar, uint8_t*) {
  static const char text[] = "Pr\xF8vekommentar";  // Windows-1252, as the file holds it
  kommentar[0] = static_cast<uint8_t>(sizeof text - 1);
  std::memcpy(kommentar + 1, text, sizeof text - 1);
  return 1;
}
// Like the library: a kind other than person data (0) or business data (1) does nothing.
uint8_t OverfoerSingleData(const char* initialer, const char* newKunde, const char* glKunde, uint8_t overfoerArt,
                           int32_t konvType, uint8_t ureguleret, uint8_t somNyKunde, void*) {
  char line[2048];
  std::snprintf(line, sizeof line, "OverfoerSingleData %s %s %s %d %d %d %d", initialer, newKunde, glKunde,
                overfoerArt, static_cast<int>(konvType), ureguleret, somNyKunde);
  Kald(line);
  return overfoerArt <= 1 ? 1 : 0;
}
uint8_t OverfoerAlleVirkData(const char*, const char*, const char*, void*) { return 1; }
// Each call appends the customer file to the file KV_KONVSTUB_LOG names, when it is set.
uint8_t ImportVirkDataFraKommaFil(const char*, const char* newKunde) {
  if (const char* log = std::getenv("KV_KONVSTUB_LOG")) {
    if (FILE* f = std::fopen(log, "ab")) {
      std::fprintf(f, "%s\n", newKunde);
      std::fclose(f);
    }
  }
  return 1;
}
uint8_t OverfoerEjendomsRecord(const char*, const char*, const char*, uint16_t, int32_t, void*, void*) {
  return 1;
}
#if !KONV_OMIT_LAST
uint8_t OverfoerABL45ASaldo(const char*, const char*, const char*) { return 1; }
#endif
void SetKonvHost(const TKonvHost*) {}
