// The transfers behind the exports. Year is the earlier year read from the earlier file's name
// (2008, 2007, or 0 when none is known). Each reports its steps to the transfer log and its
// failures to the user, and answers false when nothing was carried over. The 2009 file is
// written once, at the end, or not at all; the earlier file is only read.
#pragma once

#include <cstdint>
#include <string>

#include "data/ejendomrec.h"

class TKonvLibrary;

bool OverfoerEjendomWorker(TKonvLibrary& lib, int32_t konvMode, const std::string& newKunde,
                           const std::string& glKunde, int year, bool ureguleret, bool alleEjendomme);
// Ejendom is written only when the result is true.
bool OverfoerEjendomsRecordWorker(TKonvLibrary& lib, const std::string& newKunde, const std::string& glKunde,
                                  uint16_t ejendomNr, int year, int32_t konvMode, TEjendomRec& ejendom);
bool EksisterEjendomWorker(TKonvLibrary& lib, const std::string& glKunde, int year);
// Kommentar in UTF-8; Fejl set when the earlier file could not be read.
void HentLoebenrKommentarWorker(TKonvLibrary& lib, const std::string& glKunde, int year,
                                std::string& kommentar, bool& fejl);
// The losses are read as 2008's whatever the year; a file named for 2007 is refused.
bool OverfoerUnderskudWorker(TKonvLibrary& lib, const std::string& newKunde, const std::string& glKunde, int year);
bool OverfoerABL45ASaldoWorker(TKonvLibrary& lib, const std::string& newKunde, const std::string& glKunde,
                               int year);
bool OverfoerSingleDataWorker(TKonvLibrary& lib, const std::string& newKunde, const std::string& glKunde,
                              int year, bool ureguleret, bool somNyKunde, int32_t konvType);
bool OverfoerSingleVirkWorker(TKonvLibrary& lib, const std::string& newKunde, const std::string& glKunde,
                              int year);
bool OverfoerAlleVirkWorker(TKonvLibrary& lib, const std::string& newKunde, const std::string& glKunde,
                            int year);
bool ImportKommaFilWorker(TKonvLibrary& lib, const std::string& newKunde, const std::string& initialer);

struct TVirkImportPoster;
// The business block of the file into the working records; false when the file has none.
bool LaesPoster(const std::string& kundeFil, TVirkImportPoster& poster);
// Stamps the records (version 100, today, the initials) and writes them as the file's block;
// false when the write failed.
bool SkrivPoster(const std::string& kundeFil, const std::string& initialer, TVirkImportPoster& poster);
