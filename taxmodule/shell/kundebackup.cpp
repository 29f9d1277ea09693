// Backup copy of the open customer file.
#include "taxmodule/shell/kundebackup.h"

#include <filesystem>

#include "taxmodule/shell/filkopi.h"
#include "base/exhook.h"
#include "base/prompt.h"
#include "data/blokejer.h"
#include "data/gemkunde.h"
#include "data/privdata.h"
#include "data/kundesession.h"
#include "platform/folders.h"

namespace {

std::string Join(const std::string& folder, const std::string& file) {
  if (folder.empty()) return file;
  return folder.back() == '/' ? folder + file : folder + "/" + file;
}

}  // namespace

TKundeBackup::~TKundeBackup() {
  // The backup belongs to this process alone; the temporary folder goes at exit anyway.
  if (!Name.empty()) {
    std::error_code ec;
    std::filesystem::remove(Name, ec);
  }
}

bool TKundeBackup::MakeKundeBackup(const std::string& folder, const std::string& file) {
  if (ModulKoerer) return false;
  return RenewKundeBackup(folder, file);
}

bool TKundeBackup::RenewKundeBackup(const std::string& folder, const std::string& file) {
  if (file.empty()) return false;
  const std::string source = Join(folder, file);
  if (!PlatformFileExists(source)) return false;
  // A file another program put at the name is not the customer's: the backup keeps the customer's.
  try {
    CheckKundeFilUerstattet(source);
  } catch (const EKundeFilErstattet&) {
    return false;
  }
  if (Name.empty()) {
    Name = PlatformTempFileName("TQ");
    if (Name.empty()) return false;
  }
  return KopierKundeFil(source, Name);
}

bool TKundeBackup::RestoreKundeBackup(const std::string& folder, const std::string& file,
                                      TKundeSession& s) {
  if (Name.empty() || !PlatformFileExists(Name) || file.empty()) return false;
  const std::string target = Join(folder, file);
  // A file another program put at the name since the open is not written over; asked first, for
  // the other modules' blocks of another file differ too, and the warning would blame a module.
  try {
    CheckKundeFilUerstattet(target);
  } catch (const EKundeFilErstattet& e) {
    ShowWarning(WithFullStop(e.what()) + "\r\n\r\nÆndringerne er ikke fortrudt i den.");
    return false;
  }
  // The copy is the whole file: put back only when the other modules' blocks in it are still
  // what the file holds now, so that nothing the accounts or business module saved is lost.
  if (PlatformFileExists(target) && !SammeFremmedeBlokke(Name, target)) {
    ShowWarning(cBackupAfvist);
    return false;
  }
  if (!KopierKundeFil(Name, target)) return false;
  // The file put back is the one the customer now has open.
  NoteKundeFilAabnet(target);
  LoadZediKunde(s, target, s.Kunde());
  if (!ModulKoerer) {
    std::error_code ec;
    std::filesystem::remove(Name, ec);
    Name.clear();
  }
  return true;
}

void TKundeBackup::DropKundeBackup(const std::string&, const std::string&) {
  if (ModulKoerer || Name.empty()) return;
  std::error_code ec;
  std::filesystem::remove(Name, ec);
  Name.clear();
}
