// Customer numbers typed by the user: the checks of a number and the customer file name it
// gives ("12345.9D1").
#pragma once

#include <string>

// The characters a customer number may not hold (they cannot stand in a file name).
inline constexpr const char* cUlovligeKundeNrTegn = "\\/:*?\"<>|";
inline constexpr std::size_t cMaxKundeStiLaengde = 80;

// The file name of serial 1 of a number (dots removed), upper-cased.
std::string KundeFilNavn(const std::string& number, char yearDigit);

// The checks of a new customer number: Number gets the entry without dots once the
// characters and the length have passed. Empty when it
// passes, else the error text. DataFolder is the income year's data folder.
std::string CheckNytKundeNr(const std::string& entry, const std::string& dataFolder, char yearDigit,
                            std::string& number);
// The checks of a typed number to open: no forbidden character and 5 to 10 characters
// without dots. Empty when it passes (an empty entry passes: the customer list follows).
std::string CheckTastKundeNr(const std::string& entry);
