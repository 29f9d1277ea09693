// The reader of the account texts file shipped with the program: the Danish text of every entry
// row and printout line, looked up by text number. The program never writes the file.
// Its namesake business/forms/ktotxtny holds the business windows' screen texts and cell rules.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/exception.h"
#include "base/sysmulti.h"

inline constexpr const char* cKontoTekstFilNavn = "KVSKAT09.KTO";
inline constexpr int cKontoTekstIndeksMax = 3000;
inline constexpr int cKontoTekstRecSize = 256;

#pragma pack(push, 1)
struct TKontoTekstIndeks {
  int16_t Nummer;
  int32_t Position;  // byte position of the text record
};
#pragma pack(pop)
static_assert(sizeof(TKontoTekstIndeks) == 6);

// One open account texts file. Set FilNavn (the full path), open, read, close.
struct KtRec {
  std::unique_ptr<std::array<TKontoTekstIndeks, cKontoTekstIndeksMax>> Indeks;
  TUntypedFile Fil;
  std::string FilNavn;
  int16_t Antal = 0;
  // Entries the index holds: 3000 for the tax module's file, 1000 for the business module's.
  int IndeksMax = cKontoTekstIndeksMax;
  // Entries the last load actually read: at most IndeksMax, fewer when the file ends first.
  int IndeksLaest = 0;

  // Entry 1..IndeksMax of the index; beyond it ERangeError.
  const TKontoTekstIndeks& Entry(int i) const;
};

// False, and nothing else, when nothing of the name exists. Otherwise opens the file for reading
// (others may read and write) and loads the index; an input/output error raises EInOutError.
bool OpenKontoTekstFil(KtRec& kt);
// Reads the count from the last two bytes and the index behind the texts.
void LoadKontoTekstIndeks(KtRec& kt);
// Binary search of the index entries low..high.
bool FindKontoTekst(const KtRec& kt, int low, int high, int32_t nummer, int32_t& position);
// The text of the number (UTF-8); false, with an empty text, when the number is missing or
// its text is empty. Only the entries the index read are searched, never beyond the count.
bool ReadKontoTekst(KtRec& kt, int32_t nummer, std::string& tekst);
void CloseKontoTekstFil(KtRec& kt);

// The message when the file is missing, and the line a printout prints for a missing text.
std::string KontoTekstFilMangler(const std::string& sti);
std::string KontoTekstFejlLinje(int32_t nummer);

// The account texts file cannot be opened.
class excpKontotekstError : public Exception {
public:
  using Exception::Exception;
};

// The text of Number in the file (empty for a number of 0 or less, which never opens the file,
// and for a number the file lacks); excpKontotekstError when the file cannot be opened.
std::string GetKontoTekst(const std::string& fileName, int32_t number);
