// One report-text file of the printouts: the labels of a form (or the shared "basis" texts, or
// the country names "lande") by number, in Danish or English. The file stays open between
// lookups until it is closed or another file is opened in its place.
#pragma once

#include <cstdint>
#include <string>

#include "base/exception.h"
#include "data/ktotxtny.h"

class EReportException : public Exception {
public:
  using Exception::Exception;
};

// "<folder>/<stem>_09.DK" for language 0, ".UK" for 1, "." and nothing for any other.
std::string RapportTekstFilNavn(const std::string& mappe, const std::string& stem, uint8_t sprog);

class TKtoTekstfil {
public:
  TKtoTekstfil() = default;
  ~TKtoTekstfil() { Close(); }
  TKtoTekstfil(const TKtoTekstfil&) = delete;
  TKtoTekstfil& operator=(const TKtoTekstfil&) = delete;

  // False when nothing of the name exists; input/output errors raise.
  bool Open(const std::string& fileName);
  void Close();
  // Opens FileName unless it is the file held (closing another one first); a file that cannot
  // be opened raises EReportException naming it in upper case.
  void OpenRapport(const std::string& fileName);
  // The text, or "***** FEJL TEKST: <n> *****" when it is missing or empty.
  std::string Tekst(int32_t nummer);
  const std::string& FilNavn() const { return KtRec_.FilNavn; }

  bool Aaben = false;

private:
  KtRec KtRec_;
};
