// The backup copy of the open customer file: the file as last loaded or saved, kept in the
// program's private temporary folder, so that unsaved changes can be dropped although entry
// forms write their data into the customer file as they close.
#pragma once

#include <string>

class TKundeSession;

// Told when unsaved changes cannot be dropped because another module has saved its data in the
// customer file since the copy was made. The file then holds what the save before the module's
// start wrote and what the module saved; what was typed after that is not in it.
inline constexpr const char* cBackupAfvist =
    "Ændringerne kan ikke fortrydes, fordi regnskabs- eller virksomhedsmodulet har gemt data i kundefilen, "
    "efter at den blev åbnet. Kundefilen indeholder de data, der blev gemt, da modulet blev startet, og det, "
    "modulet selv har gemt; ændringer foretaget derefter er ikke gemt.";

class TKundeBackup {
public:
  TKundeBackup() = default;
  ~TKundeBackup();
  TKundeBackup(const TKundeBackup&) = delete;
  TKundeBackup& operator=(const TKundeBackup&) = delete;

  // While another module works on the customer, backups are neither replaced nor dropped.
  bool ModulKoerer = false;

  // Copies Folder + File to the backup (the backup's name is made once and reused). False when
  // nothing was copied (no such file, or another module runs).
  bool MakeKundeBackup(const std::string& folder, const std::string& file);
  // The same while another module runs: after its run, the file it left is the customer's.
  bool RenewKundeBackup(const std::string& folder, const std::string& file);
  // Copies the backup back over Folder + File keeping its date and re-reads the tax data of the
  // restored file into the session; then, unless another module runs, deletes the backup and
  // forgets its name. False when there was no backup to restore, and false with a warning and
  // the file unchanged when the blocks of the other modules differ between backup and file.
  bool RestoreKundeBackup(const std::string& folder, const std::string& file, TKundeSession& s);
  // Deletes the backup and forgets its name, unless another module runs.
  void DropKundeBackup(const std::string& folder, const std::string& file);

  const std::string& BackupName() const { return Name; }
  bool HasBackup() const { return !Name.empty(); }

private:
  std::string Name;  // full path; empty: no backup
};
