// The check at the first activation of the main window that the data and archive folders of the
// older programs (TQDATA.INI in the Windows folder) agree with the current ones (the registry);
// when they differ, the user keeps, unifies or edits them in the dialog the window layer gives.
#pragma once

#include <functional>
#include <string>

#include "base/progpaths.h"

inline constexpr const char* cTqDataIni = "TQDATA.INI";

// The dialog's four fields, in the order of its set-up and read-back.
struct TDataPathFields {
  std::string OldArkiv, CurArkiv, CurData, OldData;
};

// What the dialog answers after OK.
struct TDataPathAnswer {
  TDataPathFields Fields;
  bool AskAgain = true;
  bool IniReadOnly = false;
};

// Shows the dialog set up with Setup; true on OK with Answer filled.
using TDataPathDialog = std::function<bool(const TDataPathFields& setup, TDataPathAnswer& answer)>;

// Whether two folders differ: exact text when either is empty, the short upper-case forms when
// both exist, otherwise the last parts and then the parents.
bool PathsDiffer(const std::string& a, const std::string& b);
// The full name of TQDATA.INI in the Windows folder, found whatever its case.
std::string TqDataIniFile();
// Writes and removes a test key in section TQPath; true when either step fails.
bool TqDataIniIsReadOnly();
// Runs the check; Paths' data and archive folders follow a change at once.
void CheckDataPaths(TProgramPaths& paths, const TDataPathDialog& dialog);
