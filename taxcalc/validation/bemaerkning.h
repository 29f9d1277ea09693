// The remark of a failing validation rule, the texts built from it and the dialogs that show
// remarks and wrongly typed dates through the prompt interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/beregningsprofil.h"

// The tax module's title as its remark dialogs show it.
inline constexpr const char* cProgramTitel = cSkatteProfil.BemaerkningTitel;

// Limits of the remark's texts, in Windows-1252 bytes.
inline constexpr std::size_t cBemTitelMax = 30;
inline constexpr std::size_t cBemLinjeMax = 64;

struct TBemaerkning {
  uint16_t Number = 0;  // 0 while no rule has failed
  std::string Title;    // the section, sheet or property the rule belongs to
  uint8_t Person = 0;   // 0 none, 1, 2
  uint8_t Column = 0;   // 0 none, 1 the amount as entered, 2 the full-year amount
  std::string LineA, LineB, LineC;
  // The field the remark is about where the number alone does not tell the row (0: the form
  // chooses by the number); two rules share number 20511 but not their field.
  uint32_t Felt = 0;

  void Clear() { *this = TBemaerkning{}; }
  // Cut to the limits above.
  void SetTitle(std::string_view t);
  void SetLines(std::string_view a, std::string_view b = {}, std::string_view c = {});
  // The number and the lines in one go.
  void Set(uint16_t number, std::string_view a, std::string_view b = {}, std::string_view c = {});
};

// Every "_" of the text becomes CR LF.
std::string UnderscoreTilLinjeskift(std::string_view text);

// The texts of the dialogs, line breaks already made.
std::string BemaerkningTekst(std::string_view caption, const TBemaerkning& b);
std::string GemAlligevelTekst(std::string_view caption, const TBemaerkning& b);
std::string BemaerkningOkTekst(std::string_view caption, uint16_t number, uint8_t person, std::string_view line1,
                               std::string_view line2, std::string_view line3);
std::string EjendomGemAlligevelTekst(std::string_view caption, uint16_t number, uint8_t person,
                                     std::string_view line1, std::string_view line2, std::string_view line3);
std::string DatoFejlTekst(std::string_view yearText);
std::string DatoFejlBlankTekst(std::string_view yearText);

// An error message with OK.
void ShowBemaerkning(std::string_view caption, const TBemaerkning& b);
// Yes and Cancel: 1 for Yes, 3 for Cancel.
int AskSaveDespiteBemaerkning(std::string_view caption, const TBemaerkning& b);
// An advisory remark: 2 when the user answers No, else 1.
int AskBemaerkningOk(std::string_view caption, uint16_t number, uint8_t person, std::string_view line1,
                     std::string_view line2, std::string_view line3);
// A property remark with Yes and No: the dialog's answer, 6 Yes or 7 No.
int AskSaveEjendomAlligevel(std::string_view caption, uint16_t number, uint8_t person, std::string_view line1,
                            std::string_view line2, std::string_view line3);
void ShowDatoFejl(std::string_view yearText);
void ShowDatoFejlBlank(std::string_view yearText);
