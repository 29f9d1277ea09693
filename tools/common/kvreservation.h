// The developer tools reserve the customer for their whole run as the tax module reserves it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/kundelock.h"

class TKundeReservation {
public:
  // Takes the lock of the customer file KundeFil (the setting Multiuser/CheckLock read with
  // ProgramIniFile as its fall-back); a refusal has been shown through the prompt.
  // A run that only reads (KunLaesning) goes on without the lock when the folder cannot be written
  // at all (LaasMappenKanIkkeSkrives): nobody can change the file there, and nothing is saved.
  explicit TKundeReservation(const std::string& kundeFil, const std::string& programIniFile = {},
                             bool kunLaesning = false);
  ~TKundeReservation();
  TKundeReservation(const TKundeReservation&) = delete;
  TKundeReservation& operator=(const TKundeReservation&) = delete;

  bool Reserveret() const { return Locks.HasCurrentKunde(); }
  // Read without the lock, as above; Note says why and that nothing can be saved.
  bool KunLaest() const { return !Note.empty(); }
  std::string Note;
  // What a run that could not reserve the customer says: busy only when somebody holds it.
  std::string Afvisning() const { return Locks.LastLockError != 0 ? "kunden kan ikke låses" : "kunden er optaget"; }
  TKundeLocks Locks;

private:
  std::vector<std::string> Refusal;  // the lock's refusal, shown unless the run reads on
};
