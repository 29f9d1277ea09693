// Shared opens with retry, and the untyped file they open.
#include "base/sysmulti.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/filetext.h"
#include "platform/sharefile.h"

thread_local uint8_t FileResult = FileOk;

std::string LinkRefusedText(const std::string& fileName) {
  return "Der er ikke skrevet til " + fileName +
         ": navnet er et symbolsk link (en henvisning til en anden fil), og programmet skriver ikke gennem et "
         "link. Fjern linket, og prøv igen.";
}

namespace {

// What stands at a name that is no regular file, as the user is told it.
std::string KindText(mode_t mode) {
  if (S_ISDIR(mode)) return "en mappe";
  if (S_ISFIFO(mode)) return "en navngiven pipe (FIFO)";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "en enhed (device)";
  if (S_ISSOCK(mode)) return "en socket";
  return "noget andet end en fil";
}

}  // namespace

std::string NotRegularFileText(const std::string& fileName) {
  struct stat named{}, target{};
  std::string kind = "noget andet end en fil";
  const bool link = lstat(fileName.c_str(), &named) == 0 && S_ISLNK(named.st_mode);
  if (stat(fileName.c_str(), &target) == 0) kind = KindText(target.st_mode);
  if (link) kind = "et symbolsk link til " + kind;
  return "Filen " + fileName + " kan ikke bruges: under navnet står " + kind +
         ", ikke en almindelig fil. Programmet læser og skriver kun almindelige filer. Fjern det, der står under "
         "navnet, og prøv igen.";
}

std::string FileTooLargeText(const std::string& fileName, std::size_t maxBytes) {
  return "Filen " + fileName + " kan ikke bruges: den er større end " + std::to_string(maxBytes / (1024 * 1024)) +
         " MB, og så stor er ingen af programmets indstillings- eller tekstfiler. Den er ikke læst.";
}

int ReadTextFile(const std::string& fileName, std::string& bytes, std::string* refusal) {
  const int code = PlatformReadTextFile(fileName, bytes);
  if (refusal) {
    refusal->clear();
    if (code == EINVAL) *refusal = NotRegularFileText(fileName);
    if (code == EFBIG) *refusal = FileTooLargeText(fileName, PlatformMaxTextFile);
  }
  return code;
}

std::string FileHeldText(const std::string& fileName, int seconds) {
  return "Filen " + fileName + " er låst af et andet program eller en anden bruger og blev ikke ledig inden for " +
         std::to_string(seconds) + " sekunder. Intet er gemt i den; prøv igen om lidt.";
}

const char* KnownWriteErrorCause(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT: return "disken er fuld";
    case EACCES:
    case EPERM: return "brugeren har ikke ret til at skrive i filen eller dens mappe";
    case EROFS: return "drevet kan kun læses";
    case ENOENT:
    case ENOTDIR: return "mappen findes ikke";
    case EISDIR: return "der står en mappe under filens navn";
    case ENAMETOOLONG: return "navnet er for langt til filsystemet";
    case EIO: return "drevet meldte en fejl ved skrivningen";
    case EFBIG: return "filen bliver for stor til drevet";
    default: return nullptr;
  }
}

std::string WriteErrorCause(int err) {
  if (const char* known = KnownWriteErrorCause(err)) return known;
  return std::string("fejl ") + std::to_string(err) + " (" + std::strerror(err) + ")";
}

std::string WriteFailedText(const std::string& fileName, int err) {
  if (err == ELOOP) return LinkRefusedText(fileName);
  struct stat st{};
  if (err == EINVAL && lstat(fileName.c_str(), &st) == 0) return NotRegularFileText(fileName);
  return "Filen " + fileName + " kunne ikke skrives: " + WriteErrorCause(err) + ".";
}

namespace {

constexpr uint8_t kShareModes[12] = {0x40, 0x30, 0x20, 0x10, 0x41, 0x31,
                                     0x21, 0x11, 0x42, 0x32, 0x22, 0x12};

// The Windows "path not found" code, which errno cannot tell from a missing file.
constexpr int kPathNotFound = 3;

bool FolderMissing(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return false;
  struct stat st{};
  return stat(path.substr(0, slash).c_str(), &st) != 0;
}

// A permission error (EACCES, EPERM) is no conflict with another user: waiting does not mend it,
// so it is raised at once as the error it is.
bool IsSharingConflict(int code) {
  return code == PlatformShareConflictError() || code == EAGAIN;
}

}  // namespace

TUntypedFile::~TUntypedFile() { Close(); }

TUntypedFile::TUntypedFile(TUntypedFile&& other) noexcept
    : FName(std::move(other.FName)), Fd(other.Fd), FRecSize(other.FRecSize), Pos(other.Pos) {
  other.Fd = -1;
  other.Pos = -1;
}

TUntypedFile& TUntypedFile::operator=(TUntypedFile&& other) noexcept {
  if (this != &other) {
    Close();
    FName = std::move(other.FName);
    Fd = other.Fd;
    FRecSize = other.FRecSize;
    Pos = other.Pos;
    other.Fd = -1;
    other.Pos = -1;
  }
  return *this;
}

void TUntypedFile::Assign(const std::string& name) {
  Close();
  FName = name;
}

int TUntypedFile::OpenWith(uint8_t mode, uint16_t recSize, bool create) {
  Close();
  if (recSize == 0) return EINVAL;
  int err = 0;
  // An existing file is opened as spelt first: the spelling is looked up only when that fails,
  // which saves a call per open on a network folder. A new file gets the spelling of one that
  // exists under another case.
  std::string path = create ? PlatformResolveCase(FName) : FName;
  const TShareCreate how = create ? TShareCreate::CreateOrEmpty : TShareCreate::OpenExisting;
  int fd = PlatformShareOpen(path, mode, how, &err);
  if (fd < 0 && !create && err == ENOENT) {
    const std::string resolved = PlatformResolveCase(FName);
    if (resolved != path) fd = PlatformShareOpen(path = resolved, mode, how, &err);
  }
  if (fd < 0) return err == ENOENT && FolderMissing(path) ? kPathNotFound : err;
  Fd = fd;
  FRecSize = recSize;
  Pos = 0;  // a file opened stands at its start
  return 0;
}

int TUntypedFile::Open(uint8_t mode, uint16_t recSize) { return OpenWith(mode, recSize, false); }

int TUntypedFile::Create(uint8_t mode, uint16_t recSize) { return OpenWith(mode, recSize, true); }

void TUntypedFile::RequireOpen() const {
  if (Fd < 0) throw EInOutError(EBADF);
}

int TUntypedFile::BlockRead(void* buffer, int count) {
  RequireOpen();
  if (count <= 0) return 0;
  const std::size_t want = static_cast<std::size_t>(count) * FRecSize;
  std::size_t got = 0;
  char* p = static_cast<char*>(buffer);
  while (got < want) {
    const ssize_t n = ::read(Fd, p + got, want - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      Pos = -1;
      throw EInOutError(errno);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  // A partial record at the end is not delivered: leave the position after the whole ones.
  const std::size_t extra = got % FRecSize;
  if (extra != 0 && lseek(Fd, -static_cast<off_t>(extra), SEEK_CUR) < 0) {
    Pos = -1;
    throw EInOutError(errno);
  }
  if (Pos >= 0) Pos += static_cast<int64_t>(got - extra);
  return static_cast<int>(got / FRecSize);
}

int TUntypedFile::BlockWrite(const void* buffer, int count) {
  RequireOpen();
  if (count <= 0) return 0;
  const std::size_t want = static_cast<std::size_t>(count) * FRecSize;
  std::size_t done = 0;
  const char* p = static_cast<const char*>(buffer);
  while (done < want) {
    const ssize_t n = ::write(Fd, p + done, want - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == ENOSPC || errno == EDQUOT) break;  // a full disk shows as a short count
      Pos = -1;
      throw EInOutError(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  if (Pos >= 0) Pos += static_cast<int64_t>(done);
  return static_cast<int>(done / FRecSize);
}

void TUntypedFile::Seek(int64_t record) {
  RequireOpen();
  if (record < 0) throw EInOutError(EINVAL);
  const int64_t to = record * FRecSize;
  if (to == Pos) return;
  if (lseek(Fd, static_cast<off_t>(to), SEEK_SET) < 0) {
    Pos = -1;
    throw EInOutError(errno);
  }
  Pos = to;
}

int64_t TUntypedFile::FilePos() const {
  RequireOpen();
  if (Pos < 0) {
    const off_t pos = lseek(Fd, 0, SEEK_CUR);
    if (pos < 0) throw EInOutError(errno);
    Pos = pos;
  }
  return Pos / FRecSize;
}

int64_t TUntypedFile::FileSize() const {
  RequireOpen();
  struct stat st{};
  if (fstat(Fd, &st) != 0) throw EInOutError(errno);
  return st.st_size / FRecSize;
}

void TUntypedFile::Truncate() {
  RequireOpen();
  const off_t pos = Pos >= 0 ? static_cast<off_t>(Pos) : lseek(Fd, 0, SEEK_CUR);
  if (pos < 0 || ftruncate(Fd, pos) != 0) throw EInOutError(errno);
  Pos = pos;
}

void TUntypedFile::Close() {
  if (Fd >= 0) {
    ::close(Fd);
    Fd = -1;
  }
  Pos = -1;
}

uint8_t ShareModeToFileMode(uint8_t shareIndex) {
  if (shareIndex >= sizeof kShareModes)
    throw ERangeError("ShareModeToFileMode: share index " + std::to_string(shareIndex));
  return kShareModes[shareIndex];
}

namespace {

// One clock for the second and for the sleep to its end: time() reads a coarse clock that can
// lag the fine one by a tick, and the wait then overslept into the second after.
uint16_t SecondOf(std::chrono::system_clock::time_point at) {
  const std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm tm{};
  localtime_r(&t, &tm);
  return static_cast<uint16_t>(tm.tm_sec % 60);
}

}  // namespace

uint16_t GetCurrentSecond() { return SecondOf(std::chrono::system_clock::now()); }

void WaitNextSecond(uint16_t& lastSecond, int& retries) {
  // Sleep to just past the next second boundary instead of spinning on the clock.
  for (;;) {
    const auto at = std::chrono::system_clock::now();
    const uint16_t now = SecondOf(at);
    if (now != lastSecond) {
      lastSecond = now;
      break;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count() % 1000;
    std::this_thread::sleep_for(std::chrono::milliseconds(1000 - ms + 5));
  }
  --retries;
}

namespace {

// The loop both opens share: a try, and on a sharing conflict a wait for the next second.
template <class Try>
bool OpenWithRetry(int retries, bool notFoundIsResult, Try tryOpen) {
  if (retries < 0) retries = 0;  // never an endless loop of tries
  uint16_t lastSecond = retries > 0 ? GetCurrentSecond() : 0;
  for (;;) {
    const int code = tryOpen();
    if (code == 0) {
      FileResult = FileOk;
      return true;
    }
    if (notFoundIsResult && code == ENOENT) {
      FileResult = FileNotFound;
      return false;
    }
    if (!IsSharingConflict(code)) throw ERunError(code);
    FileResult = FileInUse;
    if (retries > 0) WaitNextSecond(lastSecond, retries);
    if (retries == 0) return false;
  }
}

}  // namespace

bool ResetShared(TUntypedFile& f, uint16_t recSize, uint8_t shareIndex, int retries) {
  const uint8_t mode = ShareModeToFileMode(shareIndex);
  return OpenWithRetry(retries, true, [&] { return f.Open(mode, recSize); });
}

bool RewriteShared(TUntypedFile& f, uint16_t recSize, int retries) {
  return OpenWithRetry(retries, false, [&] {
    return f.Create(ShareAccessReadWrite | ShareDenyAll, recSize);
  });
}
