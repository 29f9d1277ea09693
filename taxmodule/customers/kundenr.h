// Customer numbers typed by the user: the checks of a number and the customer file name it
// gives ("12345.9D1").
#pragma once

#include <string>

// The characters a customer number may not hold (they cannot stand in a file name).
inline constexpr const char* cUlovligeKundeNrTegn = "\\/:*?\"<>|";
inline constexpr std::size_t cMaxKundeStiLaengde = 80;

// The number an entry gives: blanks around it trimmed, every dot removed.
std::string KundeNrAf(const std::string& entry);

// The file name of serial 1 of a number (as KundeNrAf gives it), upper-cased.
std::string KundeFilNavn(const std::string& number, char yearDigit);

// The one rule for what a customer number may be, in every dialog that takes one: something
// besides dots and blanks, no character a file name cannot hold, no control character. Empty
// when it passes, with Number the number; else the error text and Number empty.
std::string CheckKundeNr(const std::string& entry, std::string& number);

// The checks of a new customer number: the rule above, then the length of the full path and a
// free name. Number gets the number once the rule and the length have passed. Empty when it
// passes, else the error text. DataFolder is the income year's data folder.
std::string CheckNytKundeNr(const std::string& entry, const std::string& dataFolder, char yearDigit,
                            std::string& number);
// The checks of a typed number to open: the rule above. Empty when it passes (an entry left
// blank passes: the customer list follows).
std::string CheckTastKundeNr(const std::string& entry);
