// The writer of the account texts files the program ships (the tax module's and the business
// module's account texts and the printouts' report texts), from their text sources: one line per
// text, the number, a tab and the text in UTF-8; empty lines, lines starting with "#" and lines
// without a tab are left out.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/exception.h"

class EKontoTekstKilde : public Exception {
public:
  using Exception::Exception;
};

using TKontoTekstListe = std::vector<std::pair<int16_t, std::string>>;

// The texts of a source in file order (UTF-8). A number that is not a 16-bit integer, a number
// given twice, a text of more than 255 Windows-1252 characters or a character that Windows-1252
// does not hold raises EKontoTekstKilde naming the source and the line.
TKontoTekstListe LaesKontoTekstKilde(const std::string& kilde);
TKontoTekstListe LaesKontoTekstKildeTekst(const std::string& tekst, const std::string& navn);

// The file's bytes: one 256-byte record per text in the given order (length byte, Windows-1252
// characters, zeros), the index of 6-byte entries ascending by number, the count; little-endian.
// More than maxAntal texts raises EKontoTekstKilde.
std::string KontoTekstFilBytes(const TKontoTekstListe& tekster, int maxAntal = 3000);

// Reads the source and replaces the target whole; a failure leaves the target as it was.
void SkrivKontoTekstFil(const std::string& kilde, const std::string& maal, int maxAntal = 3000);
