// The operator logged on for this run (initials and name, stamped on every change of a
// customer) and the users file BRUGERID.DAT: the data folder's, which every change writes, and
// until it exists the copy the system folder ships (the program folder is only read).
#pragma once

#include <memory>
#include <string>

#include "data/prvdopr.h"

struct TOperator {
  std::string Initialer;  // at most 3 characters, upper case
  std::string Navn;
};

inline constexpr const char* cBrugerFil = "BRUGERID.DAT";

// The users file in Folder (an existing file is found whatever its case).
std::string BrugerFilNavn(const std::string& folder);
// The users file's list; while the file does not exist, the list of Shipped (when given and
// there) or an empty list; nullptr when the file read cannot be read.
std::unique_ptr<TPrvdOprListObj> LoadBrugerListe(const std::string& fileName, const std::string& shipped = {});
// The folders of the users file: the one written, and the one whose shipped copy is read until
// then (empty: none).
struct TBrugerMapper {
  std::string Mappe;
  std::string Leveret;
  std::string Fil() const { return BrugerFilNavn(Mappe); }
  std::string LeveretFil() const { return Leveret.empty() ? std::string() : BrugerFilNavn(Leveret); }
};
// The users file of a run: in the data folder, shipped in the system folder; in the system folder
// itself only when no data folder is set.
TBrugerMapper BrugerMapperFor(const std::string& dataFolder, const std::string& systemFolder);
// The line of a user in the user list: initials padded to 3, two blanks, the name.
std::string BrugerLinje(const std::string& initialer, const std::string& navn);
// The initials of a line: its first 3 characters, trimmed.
std::string LinjeInitialer(const std::string& line);
// The name of a line: the text after its first blank, trimmed.
std::string LinjeNavn(const std::string& line);
