// The accounts of the business figures' comma files: each account's text (for the log and the
// questions), where its value goes in the business records and how it is checked.
#pragma once

#include <cstdint>
#include <string>

enum class TKontoArt : uint8_t {
  Ingen,   // accepted and not stored
  Tekst,   // a short string of Laengde characters
  Byte,    // a whole number in one byte
  JaNej,   // "JA" 1, "NEJ" 0, in any case
  Beloeb,  // an 8-byte amount
};

struct TImportKonto {
  uint16_t Konto = 0;
  std::string Tekst;
  TKontoArt Art = TKontoArt::Ingen;
  // Into the business customer record (groups 4 and 5, person 2's place already added), else
  // into the business record; -1 when not stored.
  int Byte = -1;
  uint8_t Laengde = 0;
  bool Heltal = false;
  bool HarInterval = false;
  double Min = 0, Max = 0;
  const char* IntervalTekst = "";
  // Byte and amount fields: a stored default value is overwritten without a question.
  double Default = 0;
  bool Skaleret = false;  // value × the business's share / 100, whole kroner
  bool Spoerg = false;    // overwritten only by the overwrite rule
};

// The 204 accounts with a text; nullptr for any other number (accounts a group accepts without
// effect included).
const TImportKonto* FindImportKonto(uint16_t konto);
// 1000-1999 and 5000-5999: 1; 2000-4999: 2; 6000s: 3; 7000s: 4; 8000s: 5; 9000s: 6; else 0.
int GetKontoGruppe(int konto);
// Group 1's accounts that are accepted without effect and have no text.
bool IsIgnoreretStamKonto(uint16_t konto);
// The catalogue text, or "".
std::string ImportColumnText(uint16_t konto);
// How many accounts have a text.
int ImportKontoAntal();
