// The checks of the business data: amounts that must not be negative and values out of range,
// by the entry forms' section codes; the checks before a disposal opens; and three VSO checks.
// A check reports its first failure only.
#pragma once

#include <cstdint>
#include <string>

#include "business/core/virksession.h"

inline constexpr const char* cVirkKontoTekstFilNavn = "KVVIRK09.KTO";
inline constexpr int cVirkKontoTekstIndeksMax = 1000;

struct TVirkFejl {
  uint16_t Nr = 0;
  std::string Sektion;
  std::string Tekst1, Tekst2, Tekst3;  // the field's text, the message, the field's second line
};

// Text Nr of KVVIRK09.KTO in Folder; false, with an empty text, when the file is missing or
// damaged or holds no such text.
bool LaesVirkKontoTekst(const std::string& folder, int32_t nr, std::string& tekst);

// True when the amount is negative (a failure, reported in Fejl).
bool CheckIkkeNegativ(const TVirkSession& s, int32_t tekstNr, double beloeb, TVirkFejl& fejl);
// True when every check of the code passes; Nr is the business or the person.
bool CheckVirkSektion(const TVirkSession& s, int kode, int nr, TVirkFejl& fejl);
bool CheckIndtastSektion(const TVirkSession& s, int kode, int nr, TVirkFejl& fejl);
bool CheckEjendomSektion(const TVirkSession& s, int kode, int virk, int ejendom, TVirkFejl& fejl);

bool CheckForDispVSO(const TVirkSession& s);
bool CheckForDispKAO(const TVirkSession& s);
bool CheckForDispPSL(const TVirkSession& s);
// True when the operator stopped the action.
bool CheckVSOIndskudHaevninger(const TVirkSession& s, uint8_t first, uint8_t last);
void CheckVSOFordeling(TVirkSession& s, uint8_t first, uint8_t last, bool& failed);
void CheckNegativtVederlag(TVirkSession& s, uint8_t first, uint8_t last, bool& failed);
