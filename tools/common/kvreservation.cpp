// The developer tools' reservation of the customer.
#include "tools/common/kvreservation.h"

#include <memory>

#include "base/prompt.h"
#include "tools/common/kvtool.h"

TKundeReservation::TKundeReservation(const std::string& kundeFil, const std::string& programIniFile,
                                     bool kunLaesning) {
  Locks.CheckLock = ReadCheckLockSetting(programIniFile);
  auto [folder, name] = KundeFilMappeOgNavn(kundeFil);
  Locks.DataYearFolder = std::move(folder);
  Locks.CurrentKundeFileName = name;
  {
    // The refusal's box waits until it is known whether the run goes on without the lock.
    auto held = std::make_shared<TUnattendedPrompt>();
    std::shared_ptr<IPrompt> previous = SetPrompt(held);
    Locks.SelectCurrentKunde(true);
    Refusal = held->Log;
    SetPrompt(previous);
  }
  if (!Reserveret() && kunLaesning && Locks.LastLockError != 0) {
    const std::string lockFile = Locks.LockFileOf(name);
    std::error_code ec;
    if (LaasMappenKanIkkeSkrives(Locks.LastLockError, std::filesystem::exists(std::filesystem::symlink_status(lockFile, ec)))) {
      Locks.CurrentKundeFileName = name;
      Note = "kunden er læst uden at blive låst, da " + LaaseFejlAarsag(lockFile, Locks.LastLockError, true) +
             "; intet kan gemmes";
    }
  }
  if (!KunLaest())
    for (const std::string& text : Refusal) ShowWarning(text);
  if (Reserveret()) Locks.SetKundeFileNames();
}

TKundeReservation::~TKundeReservation() {
  if (Locks.HasCurrentKunde() && !KunLaest() && Locks.LockedKunde == Locks.CurrentKundeFileName)
    Locks.UnlockKundeFile(Locks.LockFileOf(Locks.LockedKunde));
}
