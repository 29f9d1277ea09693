// The tax module's answers to the version check: its id in the version file, its version text,
// its INI file and the interval dialog that asks for the check's schedule.
#pragma once

#include <functional>

#include "taxmodule/system/verctrl.h"

class TfrmUpdateKV;

class TZediVers : public VersionControlInterface {
public:
  std::string GetProgramId() override { return "KVZedi2009"; }
  // Major, ".", minor and release of the program file ("2.03" for 2.0.3).
  std::string GetProgramVersion() override;
  std::string GetIniFileName() override { return "KVSKAT09.INI"; }
  // The stored schedule offered in TfrmUpdateKV; the choice on "Ok", else the stored value.
  uint8_t AskSchedule() override;
};
