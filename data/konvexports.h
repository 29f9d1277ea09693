// The conversion library's exports as both sides compile them: the library defines them, the
// stand-ins of the tests define them, and the tax module's binding takes its procedure types
// from them, so that a signature that differs between the two sides no longer compiles.
//
// What crosses: zero-terminated UTF-8 texts owned by the caller (initials, file names with
// folder); one-byte Booleans, 0 or 1, any non-zero read as true; 32-bit integers; the 16-bit
// property number; two caller-owned buffers, the comment (a length byte, then at most 40
// Windows-1252 bytes, 41 bytes in all) and the 2009 property record. The library keeps no
// pointer of the caller's beyond the call, and no exception leaves an export.
#pragma once

#include <cstdint>

#define KONV_EXPORT __attribute__((visibility("default")))

// The comment buffer of HentLoebenrKommentar.
inline constexpr int cKonvKommentarSize = 41;
// The import dialog's entries (one per business) and the size of a path in it.
inline constexpr int cKonvVirkMax = 20;
inline constexpr int cKonvStiSize = 4096;

extern "C" {

// The import dialog's entries and settings, both ways: zero-terminated UTF-8 texts in fixed
// buffers (a text that does not fit is refused, not cut), one-byte Booleans.
struct TKonvVirkIndgang {
  uint8_t ImportVirk;
  uint8_t Procentdel;
  char SENr[12];
  char VirkNavn[112];
  char DatafilNavn[cKonvStiSize];
};
struct TKonvVirkImport {
  int32_t Antal;
  TKonvVirkIndgang Indgang[cKonvVirkMax];
  char Separatortegn[16];
  char TekstIndikator[16];
  uint8_t Silent;
  uint8_t Delete;
  char Extension[64];
  char DataMappe[cKonvStiSize];
};

// What the host lends the library for its dialogs and its log's time stamps. Message and Ask
// take the kinds, buttons and answers of base/prompt.h as numbers; none of them may throw.
struct TKonvHost {
  void (*Message)(const char* text, int32_t kind);
  int32_t (*Ask)(const char* text, int32_t kind, int32_t buttons, int32_t defaultAnswer);
  double (*Now)();
  // Set: nobody answers, the library keeps its own unattended answers (the clock is still used).
  uint8_t Unattended;
  // "Importér virksomhedsdata" over Valg: 1 for OK with the choices written back, 0 for Cancel.
  // Null when nobody can be asked.
  uint8_t (*VirkImportDialog)(TKonvVirkImport* valg);
  // "Fejl under import af virksomhedsdata" showing the log file; may be null.
  void (*VirkImportFejl)(const char* logFil);
};

KONV_EXPORT double GetDLLVersion();
KONV_EXPORT uint8_t OverfoerUnderskud(const char* initialer, const char* newKunde, const char* glKunde);
KONV_EXPORT uint8_t OverfoerEjendom(const char* initialer, const char* newKunde, const char* glKunde,
                                    int32_t konvMode, uint8_t ureguleret, uint8_t alleEjendomme,
                                    void* ubrugt);
// EjendomNr counts from 1; EjendomRecord is the caller's 2009 property record, filled.
KONV_EXPORT uint8_t OverfoerEjendomsRecord(const char* initialer, const char* newKunde,
                                           const char* glKunde, uint16_t ejendomNr, int32_t konvMode,
                                           void* ejendomRecord, void* ubrugt);
KONV_EXPORT uint8_t EksisterEjendom(const char* initialer, const char* glKunde, void* ubrugt);
// Kommentar: cKonvKommentarSize bytes. On a read failure the result is false and *Fejl is 1;
// otherwise *Fejl is left as it was.
KONV_EXPORT uint8_t HentLoebenrKommentar(const char* initialer, const char* glKunde, uint8_t* kommentar,
                                         uint8_t* fejl);
// OverfoerArt 0 the person data, 1 the business data of one business; other kinds do nothing.
KONV_EXPORT uint8_t OverfoerSingleData(const char* initialer, const char* newKunde, const char* glKunde,
                                       uint8_t overfoerArt, int32_t konvType, uint8_t ureguleret,
                                       uint8_t somNyKunde, void* ubrugt);
KONV_EXPORT uint8_t OverfoerAlleVirkData(const char* initialer, const char* newKunde, const char* glKunde,
                                         void* ubrugt);
KONV_EXPORT uint8_t OverfoerABL45ASaldo(const char* initialer, const char* newKunde, const char* glKunde);
KONV_EXPORT uint8_t ImportVirkDataFraKommaFil(const char* initialer, const char* newKunde);

// Called by the host once after loading; the library copies the table. Without it the library
// answers every question with its default.
KONV_EXPORT void SetKonvHost(const TKonvHost* host);
}
