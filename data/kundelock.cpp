// Customer locks: one lock file per customer number in the year folder, one lock per file.
#include "data/kundelock.h"

#include <cctype>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "base/prompt.h"
#include "base/regini.h"

namespace {

bool OnDriveAOrB(const std::string& path) {
  if (path.size() < 2 || path[1] != ':') return false;
  const char d = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
  return d == 'A' || d == 'B';
}

bool FileExists(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0;
}

std::string BareName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string StemOf(const std::string& name) {
  const auto dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

std::string KundeOptagetText(const std::string& kundeText, bool deleting, bool lockFileExists,
                             bool longNameOnNetwork, const TLockHolder& holder) {
  std::string text;
  if (deleting)
    text = "Kunde nr. " + kundeText + " er optaget - filerne bliver ikke slettet ";
  else if (!lockFileExists && longNameOnNetwork)
    text = "Kunde nr. " + kundeText + " kan ikke låses. " + "\r\n" +
           "Check om netværket kan håndtere filnavne på mere end 8 tegn";
  else
    text = "Kunde nr. " + kundeText + " er optaget. Vælg en anden kunde, " +
           "eller vent til kunden er ledig";
  if (!holder.Host.empty()) {
    text += "\r\n\r\nKunden er låst af " + (holder.User.empty() ? std::string("?") : holder.User) +
            " på " + holder.Host + " (proces " + std::to_string(holder.Pid) + ")";
    if (!holder.Time.empty()) text += " siden " + holder.Time;
    text += ".";
  }
  return text;
}

std::string LaaseFejlAarsag(const std::string& lockFile, int error, bool afterDa) {
  const auto slash = lockFile.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string(".") : lockFile.substr(0, std::max<std::size_t>(slash, 1));
  // Main clause or subordinate clause: the adverb before or after the verb.
  const auto ord = [afterDa](const char* main, const char* sub) { return std::string(afterDa ? sub : main); };
  switch (error) {
    case ENOSPC:
    case EDQUOT: return "låsefilen " + lockFile + ord(" kunne ikke", " ikke kunne") + " skrives, da disken er fuld";
    case EROFS: return "mappen " + folder + ord(" kan kun", " kun kan") + " læses (et skrivebeskyttet drev eller netværksdrev)";
    case EACCES:
    case EPERM: return "brugeren" + ord(" må ikke", " ikke må") + " oprette filer i mappen " + folder;
    case ENOENT:
    case ENOTDIR: return "mappen " + folder + ord(" findes ikke", " ikke findes");
    case ENAMETOOLONG: return "navnet på låsefilen " + lockFile + " er for langt til filsystemet";
    case EISDIR: return "der står en mappe med låsefilens navn " + lockFile + "; den skal fjernes, før kunden kan låses";
    case ELOOP:
      return "der står et symbolsk link med låsefilens navn " + lockFile + "; det skal fjernes, før kunden kan låses";
    case EINVAL:
      return "der står en fil, der ikke er en almindelig fil, med låsefilens navn " + lockFile +
             "; den skal fjernes, før kunden kan låses";
    default: return {};
  }
}

bool LaasMappenKanIkkeSkrives(int error, bool lockFileExists) {
  if (error == EROFS) return true;
  return (error == EACCES || error == EPERM) && !lockFileExists;
}

std::string KanIkkeLaasesText(const std::string& kundeText, const std::string& lockFile, bool deleting, int error) {
  std::string cause = LaaseFejlAarsag(lockFile, error);
  if (cause.empty()) cause = "låsefilen " + lockFile + " kunne ikke oprettes (" + std::strerror(error) + ")";
  return "Kunde nr. " + kundeText + " kan ikke låses: " + cause + "." + (deleting ? " Filerne bliver ikke slettet." : "");
}

bool ReadCheckLockSetting(const std::string& programIniFile) {
  return ReadBoolSetting(0, "", 1, "Multiuser", "CheckLock", programIniFile, "Multiuser",
                         "CheckLock", false, true);
}

TKundeLocks::TKundeLocks() = default;
TKundeLocks::~TKundeLocks() = default;

std::string TKundeLocks::LockFileOf(const std::string& kundeFileName) const {
  std::size_t folder = DataYearFolder.size();
  while (folder > 1 && DataYearFolder[folder - 1] == '/') --folder;
  const std::size_t dot = kundeFileName.find_last_of('.');
  const std::size_t stem = dot == std::string::npos ? kundeFileName.size() : dot;
  // (made in one piece: the name is made for every lock and release)
  std::string lockFile;
  lockFile.reserve(folder + 1 + stem + 4);
  lockFile.append(DataYearFolder, 0, folder).append(1, '/').append(kundeFileName, 0, stem).append(".LCK");
  return lockFile;
}

void TKundeLocks::SetKundeFileNames() {
  WorkingFileName = HasCurrentKunde() ? CurrentKundeFileName : TempKundeFileName;
  LockFileName = LockFileOf(WorkingFileName);
}

bool TKundeLocks::LockKundeFile(const std::string& kundeText, const std::string& lockFile,
                                bool deleting, bool take, uint8_t mode) {
  LastLockError = 0;
  if (OnDriveAOrB(lockFile)) return true;
  if (mode != 2) return false;
  if (!CheckLock || !take) return true;
  if (UnderParentLock && LockHeldByParent(lockFile)) return true;
  TLockHolder holder;
  if (Holds(lockFile)) {
    holder = CurrentLockHolder();  // our own other lock, as a second exclusive open would find
  } else {
    auto lock = std::make_unique<TLockFile>();
    const TLockResult result = lock->Acquire(lockFile, &holder);
    if (result == TLockResult::Locked) {
      Locks.emplace(lockFile, std::move(lock));
      return true;
    }
    const bool longOnNetwork = result == TLockResult::Failed && StemOf(BareName(lockFile)).size() > 8 &&
                               IsNetworkPath(lockFile);
    // A lock that cannot be made is no sign of another user: its cause is told instead.
    if (result == TLockResult::Failed) {
      LastLockError = lock->Error() != 0 ? lock->Error() : EIO;
      const std::string cause = LaaseFejlAarsag(lockFile, LastLockError);
      // (the network's own limit on names keeps its text)
      if (!longOnNetwork || (!cause.empty() && LastLockError != ENAMETOOLONG)) {
        ShowWarning(KanIkkeLaasesText(kundeText, lockFile, deleting, LastLockError));
        return false;
      }
    }
  }
  const bool exists = FileExists(lockFile);
  const bool longOnNetwork = !exists && StemOf(BareName(lockFile)).size() > 8 &&
                             IsNetworkPath(lockFile);
  ShowWarning(KundeOptagetText(kundeText, deleting, exists, longOnNetwork, holder));
  return false;
}

void TKundeLocks::UnlockKundeFile(const std::string& lockFile) {
  auto it = Locks.find(lockFile);
  if (it == Locks.end()) return;  // none of ours: another's lock stays
  if (!CheckLock || OnDriveAOrB(lockFile)) {
    if (!FileExists(lockFile)) Locks.erase(it);  // the file is gone; just close our handle
    return;
  }
  // The release removes the file only while it is ours, and closes the handle in any case.
  it->second->Release();
  Locks.erase(it);
}

bool TKundeLocks::SelectCurrentKunde(bool take) {
  if (HasCurrentKunde() && CurrentKundeFileName != LockedKunde) {
    // (no lock held: nothing to release, and no name to make for it)
    if (!LockedKunde.empty() && !Locks.empty()) UnlockKundeFile(LockFileOf(LockedKunde));
    // The messages name the customer by number: every serial number shares the one lock.
    if (LockKundeFile(StemOf(CurrentKundeFileName), LockFileOf(CurrentKundeFileName), false, take)) {
      LockedKunde = CurrentKundeFileName;
      return true;
    }
    CurrentKundeFileName.clear();
  }
  if (!HasCurrentKunde()) {
    if (!LockedKunde.empty() && !Locks.empty()) UnlockKundeFile(LockFileOf(LockedKunde));
    LockedKunde.clear();
  }
  return false;
}

void TKundeLocks::CloseCurrentKunde() {
  if (ClearCurrentOnClose) CurrentKundeFileName.clear();
  SelectCurrentKunde(false);
}

std::string LockFileBeside(const std::string& kundeSti) {
  const auto slash = kundeSti.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : kundeSti.substr(0, slash + 1);
  return folder + StemOf(BareName(kundeSti)) + ".LCK";
}

bool LockHeldByParent(const std::string& kundeSti) {
  TLockHolder holder;
  if (!ReadLockHolder(LockFileBeside(kundeSti), holder)) return false;
  const TLockHolder self = CurrentLockHolder();
  return holder.Pid == static_cast<int>(getppid()) && holder.User == self.User && holder.Host == self.Host;
}
