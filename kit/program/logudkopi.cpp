// The customer kept at a logout whose save was refused, and the word of it at the next start.
#include "kit/program/logudkopi.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/clock.h"
#include "base/inifiles.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "platform/atomicfile.h"
#include "platform/folders.h"

namespace {

constexpr const char* cLogudIni = "/Logud.ini";
constexpr const char* cArbejdeFoer = ".~KVlogud.";
constexpr const char* cArbejdeEfter = ".GEM";

bool SkrivAlt(int fd, const std::string& b) {
  size_t ude = 0;
  while (ude < b.size()) {
    const ssize_t n = write(fd, b.data() + ude, b.size() - ude);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    ude += static_cast<size_t>(n);
  }
  return true;
}

// The file at Path flushed to the disk: a regular file of its own, never a link's.
bool Flush(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st{};
  const bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && fsync(fd) == 0;
  close(fd);
  return ok;
}

// The customer into Folder: a new temporary file, the module's blocks, a free name. Empty when
// the folder took nothing; nothing of this attempt is left there then.
std::string GemIMappe(const std::string& folder, const TLogudKunde& k, const std::string& start,
                      const std::function<bool(const std::string&)>& gem) {
  // Named after this host and process, so one left by a process that died can be told and
  // removed; not "….TMP", which the saves take for a customer never saved under its name.
  PlatformRemoveStaleWorkFiles(folder, cArbejdeFoer, cArbejdeEfter);
  const std::string temp = folder + "/" + PlatformOwnedWorkName(cArbejdeFoer, cArbejdeEfter);
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return {};
  // The group that shares the folder keeps its access to what a member leaves there.
  PlatformShareNewFile(fd, temp);
  bool ok = SkrivAlt(fd, start) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  try {
    ok = ok && (!gem || gem(temp));
  } catch (const std::exception&) {
    ok = false;
  }
  ok = ok && Flush(temp);
  std::string gemt;
  for (int nr = 1; ok && nr < 100 && gemt.empty(); ++nr) {
    const std::string navn = folder + "/" + LogudFilNavn(k.KundeFil, nr);
    // Only where nothing stands: an existing file or link is never replaced or followed.
    const int err = PlatformReplaceExpected(temp, navn, TFileIdentity{}, nullptr);
    if (err == 0) gemt = navn;
    else if (err != ESTALE) ok = false;
  }
  if (gemt.empty()) unlink(temp.c_str());
  return gemt;
}

void Noter(const TLogudKunde& k, const std::string& gemt) {
  static int antal = 0;
  try {
    PlatformForceFolders(UserSettingsFolder());
    TIniFile ini(UserSettingsFolder() + cLogudIni);
    // One section per kept file: two modules ending at one logout never write the same one.
    const std::string sektion = k.Modul + " " + std::to_string(getpid()) + " " + std::to_string(++antal);
    ini.Change([&] {
      ini.WriteString(sektion, "Kundefil", k.KundeFil);
      ini.WriteString(sektion, "Navn", k.Navn);
      ini.WriteString(sektion, "Gemt", gemt);
    });
  } catch (const std::exception&) {
    // The file is kept all the same; only the word of it at the next start is missing.
  }
}

}  // namespace

std::string LogudFilNavn(const std::string& kundeFil, int nr) {
  // The customer list's number is the name before its first dot.
  std::string stamme = CopyBefore(JustFilename(kundeFil), ".");
  if (stamme.empty()) stamme = "Kunde";
  const std::string t = DateTimeToStr(Now());  // "31.12.2009 14:05:09"
  std::string tid;
  if (t.size() >= 16) tid = " " + t.substr(0, 2) + "-" + t.substr(3, 2) + "-" + t.substr(6, 4) + " " + t.substr(11, 2) + t.substr(14, 2);
  return stamme + " logud" + tid + (nr > 1 ? " (" + std::to_string(nr) + ")" : std::string()) + ".9DL";
}

std::string LogudMappe() { return UserSettingsFolder() + "/Logud"; }

std::string GemVedLogud(const TLogudKunde& k, const std::string& start,
                        const std::function<bool(const std::string& fil)>& gem) {
  const std::string mappe = JustPathname(k.KundeFil);
  std::string gemt = GemIMappe(mappe.empty() ? "." : mappe, k, start, gem);
  if (gemt.empty()) {
    try {
      const std::string egen = LogudMappe();
      PlatformForceFolders(UserSettingsFolder());
      mkdir(egen.c_str(), 0700);  // the user's own: nobody else reads the customer there
      gemt = GemIMappe(egen, k, start, gem);
    } catch (const std::exception&) {
      gemt.clear();
    }
  }
  if (!gemt.empty()) Noter(k, gemt);
  return gemt;
}

std::string GemtVedLogudTekst(const TLogudKunde& k, const std::string& gemt) {
  const std::string kunde = JustFilename(k.KundeFil) + (k.Navn.empty() ? std::string() : " (" + k.Navn + ")");
  return "Ændringerne til " + kunde + " kunne ikke gemmes ved logud, fordi filen " + k.KundeFil +
         " var ændret eller erstattet af et andet program. De er gemt i " + gemt +
         ".\r\n\r\nFilen kan åbnes i Skattemodulet, der kan gemme kunden under det rigtige navn (\"Gem som\").";
}

void FortaelGemtVedLogud(const std::string& modul) {
  std::vector<std::string> sektioner;
  std::unique_ptr<TIniFile> ini;
  try {
    ini = std::make_unique<TIniFile>(UserSettingsFolder() + cLogudIni);
    ini->ReadSections(sektioner);
  } catch (const std::exception&) {
    return;
  }
  const std::string foran = UpperStr(modul) + " ";
  for (const std::string& s : sektioner) {
    if (UpperStr(s).rfind(foran, 0) != 0) continue;
    const TLogudKunde k{modul, ini->ReadString(s, "Kundefil", ""), ini->ReadString(s, "Navn", "")};
    const std::string gemt = ini->ReadString(s, "Gemt", "");
    if (!gemt.empty()) ShowWarning(GemtVedLogudTekst(k, gemt));
    try {
      ini->EraseSection(s);
    } catch (const std::exception&) {
      // A note that cannot be forgotten is told again at the next start rather than never.
    }
  }
}

std::string LaesHeleFil(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {};
  std::string bytes;
  char buf[65536];
  ssize_t n = 0;
  while ((n = read(fd, buf, sizeof buf)) > 0) bytes.append(buf, static_cast<size_t>(n));
  close(fd);
  return n < 0 ? std::string() : bytes;
}
