// The developer tools' reservation of the customer.
#include "tools/common/kvreservation.h"

TKundeReservation::TKundeReservation(const std::filesystem::path& kundeFil, const std::string& programIniFile) {
  Locks.CheckLock = ReadCheckLockSetting(programIniFile);
  Locks.DataYearFolder = kundeFil.parent_path().string();
  Locks.CurrentKundeFileName = kundeFil.filename().string();
  Locks.SelectCurrentKunde(true);
  if (Reserveret()) Locks.SetKundeFileNames();
}

TKundeReservation::~TKundeReservation() {
  if (Locks.HasCurrentKunde() && Locks.LockedKunde == Locks.CurrentKundeFileName)
    Locks.UnlockKundeFile(Locks.LockFileOf(Locks.LockedKunde));
}
