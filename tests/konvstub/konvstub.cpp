// A stand-in for the conversion library: every export answers true without touching a file.
// Built with KONV_VERSION as its version; KONV_OMIT_LAST leaves out the last export.
#include <cstdint>
#include <cstring>

#define KONV_EXPORT extern "C" __attribute__((visibility("default")))

KONV_EXPORT double GetDLLVersion() { return KONV_VERSION; }
KONV_EXPORT bool OverfoerUnderskud(const char*, const char*, const char*) { return true; }
KONV_EXPORT bool OverfoerEjendom(const char*, const char*, const char*, const char*, int32_t, int32_t,
                                 int32_t) {
  return true;
}
KONV_EXPORT bool EksisterEjendom(const char*, const char*, const char*) { return true; }
KONV_EXPORT bool HentLoebenrKommentar(const char*, const char*, char* comment, int32_t size) {
  if (size > 0) {
    std::strncpy(comment, "Prøvekommentar", static_cast<size_t>(size) - 1);
    comment[size - 1] = '\0';
  }
  return true;
}
KONV_EXPORT bool OverfoerSingleData(const char*, const char*, const char*, const char*, int32_t,
                                    int32_t, int32_t, int32_t d) {
  return d == 0 || d == 1;
}
KONV_EXPORT bool OverfoerAlleVirkData(const char*, const char*, const char*) { return true; }
KONV_EXPORT bool ImportVirkDataFraKommaFil(const char*, const char*, const char*) { return true; }
KONV_EXPORT bool OverfoerEjendomsRecord(const char*, const char*, const char*, uint16_t, int32_t, void*,
                                        void*) {
  return true;
}
#if !KONV_OMIT_LAST
KONV_EXPORT bool OverfoerABL45ASaldo(const char*, const char*, const char*) { return true; }
#endif
