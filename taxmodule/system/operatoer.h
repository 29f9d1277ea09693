// The operator logged on for this run (initials and name, stamped on every change of a
// customer) and the users file BRUGERID.DAT of the system folder.
#pragma once

#include <memory>
#include <string>

#include "data/prvdopr.h"

struct TOperator {
  std::string Initialer;  // at most 3 characters, upper case
  std::string Navn;
};

inline constexpr const char* cBrugerFil = "BRUGERID.DAT";

// The users file in the system folder (an existing file is found whatever its case).
std::string BrugerFilNavn(const std::string& systemFolder);
// The users file's list; an empty list when the file does not exist; nullptr when it cannot be
// read.
std::unique_ptr<TPrvdOprListObj> LoadBrugerListe(const std::string& fileName);
// The line of a user in the user list: initials padded to 3, two blanks, the name.
std::string BrugerLinje(const std::string& initialer, const std::string& navn);
// The initials of a line: its first 3 characters, trimmed.
std::string LinjeInitialer(const std::string& line);
// The name of a line: the text after its first blank, trimmed.
std::string LinjeNavn(const std::string& line);
