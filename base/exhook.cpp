// The fault file's hook: the dump at every throw, the report at the message loop, and the
// signal-safe report of a fault that ends the program.
#include "base/exhook.h"

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <typeinfo>

#include "base/clock.h"
#include "base/exception.h"
#include "base/progpaths.h"
#include "base/regini.h"
#include "base/sysmulti.h"
#include "base/sysregi.h"
#include "platform/folders.h"
#include "platform/stackwalk.h"

namespace {

std::mutex gMutex;
std::string gFileName, gHeader;
std::atomic<bool> gInstalled{false};
std::atomic<bool> gHeaderWritten{false};

// The fault path's copies: it may neither allocate nor lock.
char gSafeFile[4096];
char gSafeHeader[1024];
std::atomic<long> gUtcOffset{0};

// Dumps of exceptions that cannot carry one in their message, by the object's address.
struct TKeptDump {
  const void* Object = nullptr;
  std::string Dump;
};
constexpr int cKept = 8;
thread_local TKeptDump tKept[cKept];
thread_local int tKeptNext = 0;
thread_local bool tInHook = false;

void CopySafe(char* buf, std::size_t cap, const std::string& text) {
  buf[0] = '\0';
  SafeAppend(buf, 0, cap, text.c_str());
}

void TakeUtcOffset() {
  const time_t now = time(nullptr);
  struct tm local {};
  if (localtime_r(&now, &local)) gUtcOffset = local.tm_gmtoff;
}

std::string Hex8(uint64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%08llX", static_cast<unsigned long long>(v));
  return buf;
}

void OnThrow(void* object, const std::type_info* type, const uint64_t* offsets, int count) {
  if (tInHook) return;
  tInHook = true;
  try {
    void* p = object;
    if (typeid(std::exception).__do_catch(type, &p, 1))
      AppendStackDump(*static_cast<std::exception*>(p), 0, offsets, count);
  } catch (...) {
    // A dump that cannot be made is left out; the throw goes on.
  }
  tInHook = false;
}

// Signal-safe number formatting.
std::size_t AppendNumber(char* buf, std::size_t len, std::size_t cap, unsigned long v, int width, int base,
                         bool upper = true) {
  char digits[32];
  int n = 0;
  do {
    const unsigned d = static_cast<unsigned>(v % static_cast<unsigned>(base));
    digits[n++] = static_cast<char>(d < 10 ? '0' + d : (upper ? 'A' : 'a') + d - 10);
    v /= static_cast<unsigned>(base);
  } while (v && n < 31);
  while (n < width && n < 31) digits[n++] = '0';
  char out[33];
  int k = 0;
  while (n) out[k++] = digits[--n];
  out[k] = '\0';
  return SafeAppend(buf, len, cap, out);
}

// "31.12.2009 14:05:09" from seconds since 1970 in local time, without the C library's locks.
std::size_t AppendLocalTime(char* buf, std::size_t len, std::size_t cap, long long t) {
  long long days = t / 86400, secs = t % 86400;
  if (secs < 0) {
    secs += 86400;
    --days;
  }
  // Civil date from days since 1970-01-01.
  long long z = days + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  const long long y = static_cast<long long>(yoe) + era * 400 + (m <= 2);
  len = AppendNumber(buf, len, cap, d, 2, 10);
  len = SafeAppend(buf, len, cap, ".");
  len = AppendNumber(buf, len, cap, m, 2, 10);
  len = SafeAppend(buf, len, cap, ".");
  len = AppendNumber(buf, len, cap, static_cast<unsigned long>(y), 4, 10);
  len = SafeAppend(buf, len, cap, " ");
  len = AppendNumber(buf, len, cap, static_cast<unsigned long>(secs / 3600), 2, 10);
  len = SafeAppend(buf, len, cap, ":");
  len = AppendNumber(buf, len, cap, static_cast<unsigned long>(secs / 60 % 60), 2, 10);
  len = SafeAppend(buf, len, cap, ":");
  return AppendNumber(buf, len, cap, static_cast<unsigned long>(secs % 60), 2, 10);
}

const char* SignalText(int sig) {
  switch (sig) {
    case SIGSEGV: return "Access violation (SIGSEGV).";
    case SIGBUS: return "Bus error (SIGBUS).";
    case SIGILL: return "Illegal instruction (SIGILL).";
    case SIGFPE: return "Floating point error (SIGFPE).";
    default: return "Fatal signal.";
  }
}

// Why the fault file could not be opened, for standard error; safe in a signal handler.
const char* FaultFileCause(int err) {
  switch (err) {
    case ELOOP: return "navnet er et symbolsk link, og en fejlrapport skrives ikke gennem et link";
    case EINVAL:
    case ENXIO:  // a FIFO nobody reads
      return "under navnet står noget andet end en almindelig fil";
    default: {
      const char* known = KnownWriteErrorCause(err);
      return known ? known : "filen kunne ikke åbnes";
    }
  }
}

// Opens the fault file for appending, creating it when missing; -1 with errno when neither works.
// A report can hold a customer's path or CPR number in a message: a new one only the user may
// read, an existing one keeps no more than the read and write bits a save keeps (never others'
// write), and it is never written through a link or into anything but a regular file (a FIFO
// without a reader would hang the report).
int OpenFaultFile(const char* name) {
  int fd = open(name, O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return open(name, O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  struct stat st{};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    errno = EINVAL;
    return -1;
  }
  if ((st.st_mode & 07777) != (st.st_mode & 0664)) fchmod(fd, st.st_mode & 0664);
  return fd;
}

// Writes the report to the fault file, or, when that cannot be done, to standard error after a
// line saying which file could not be written and why. Safe in a signal handler.
void PutReport(const char* file, const char* report, std::size_t len) {
  const int fd = OpenFaultFile(file);
  int err = errno;
  if (fd >= 0) {
    const bool written = SafeWriteAll(fd, report, len);
    err = errno;
    close(fd);
    if (written) return;
  }
  static char line[4600];
  std::size_t n = 0;
  line[0] = '\0';
  n = SafeAppend(line, n, sizeof line, "Fejlrapporten kunne ikke skrives i ");
  n = SafeAppend(line, n, sizeof line, file);
  n = SafeAppend(line, n, sizeof line, ": ");
  n = SafeAppend(line, n, sizeof line, FaultFileCause(err));
  n = SafeAppend(line, n, sizeof line, ". Den står her:\n");
  SafeWriteAll(2, line, n);
  SafeWriteAll(2, report, len);
}

void OnFatalSignal(int sig, uint64_t faultOffset) {
  static char report[8192];
  std::size_t len = 0;
  report[0] = '\0';
  len = SafeAppend(report, len, sizeof report, "\r\n");
  if (!gHeaderWritten.exchange(true) && gSafeHeader[0]) {
    len = SafeAppend(report, len, sizeof report, gSafeHeader);
    len = SafeAppend(report, len, sizeof report, "\r\n\r\n");
  }
  len = SafeAppend(report, len, sizeof report, "Fault : ");
  len = SafeAppend(report, len, sizeof report, SignalText(sig));
  len = SafeAppend(report, len, sizeof report, "\r\nDate/time:");
  len = AppendLocalTime(report, len, sizeof report, static_cast<long long>(time(nullptr)) + gUtcOffset.load());
  len = SafeAppend(report, len, sizeof report, "\r\nStack dump\r\n----------\r\n");
  uint64_t offsets[cMaxDumpLines + 8];
  int count = 0;
  if (faultOffset) offsets[count++] = faultOffset;
  // Past the walk, this handler and the signal's own frame.
  uint64_t walked[cMaxDumpLines + 8];
  const int n = PlatformStackOffsets(walked, cMaxDumpLines + 8, 3);
  for (int i = 0; i < n && count < cMaxDumpLines; ++i) {
    if (walked[i] == 0 || (count && walked[i] == offsets[count - 1])) continue;
    offsets[count++] = walked[i];
  }
  for (int i = 0; i < count; ++i) {
    len = AppendNumber(report, len, sizeof report, static_cast<unsigned long>(offsets[i]), 8, 16);
    len = SafeAppend(report, len, sizeof report, "\r\n");
  }
  len = SafeAppend(report, len, sizeof report, "\r\n");
  PutReport(gSafeFile, report, len);
}

[[noreturn]] void OnTerminate() {
  if (std::exception_ptr p = std::current_exception()) {
    try {
      std::rethrow_exception(p);
    } catch (std::exception& e) {
      WriteFaultReport(e);
    } catch (...) {
      Exception e("Unknown exception");
      WriteFaultReport(e);
    }
  }
  std::abort();
}

}  // namespace

std::string FaultFileIn(const std::string& folder) {
  std::string f = folder;
  if (!f.empty() && f.back() != '/') f += '/';
  return f + std::filesystem::path(PlatformProgramFile()).filename().stem().string() + ".RIP";
}

bool InstallExceptionHooks() {
  if (gInstalled) return true;
  if (PlatformBeingTraced()) return false;
  TakeUtcOffset();
  SetFaultFileName(FaultFileIn(GetWinDir()));
  SetFaultHeader(ApplicationTitle());
  PlatformSetThrowHook(OnThrow);
  PlatformInstallFaultHandler(OnFatalSignal);
  std::set_terminate(OnTerminate);
  gInstalled = true;
  return true;
}

bool ExceptionHooksInstalled() { return gInstalled; }

std::string FaultFileName() {
  std::lock_guard<std::mutex> lock(gMutex);
  return gFileName;
}

void SetFaultFileName(const std::string& name) {
  std::lock_guard<std::mutex> lock(gMutex);
  gFileName = name;
  CopySafe(gSafeFile, sizeof gSafeFile, name);
}

std::string FaultHeader() {
  std::lock_guard<std::mutex> lock(gMutex);
  return gHeader;
}

void SetFaultHeader(const std::string& header) {
  std::lock_guard<std::mutex> lock(gMutex);
  gHeader = header;
  CopySafe(gSafeHeader, sizeof gSafeHeader, header);
}

void ResetFaultReportRun() { gHeaderWritten = false; }

std::string WithFullStop(const std::string& message) {
  if (message.empty() || message.back() == '.') return message;
  return message + ".";
}

std::string FaultText(const std::string& message, const std::vector<uint64_t>& offsets) {
  if (offsets.empty()) return {};
  const std::string now = DateTimeToStr(Now());
  std::string text = "Fault : " + message + "\r\nDate/time:" + now + "\r\nStack dump\r\n----------\r\n";
  for (uint64_t o : offsets) text += Hex8(o) + "\r\n";
  return text;
}

namespace {

// The message after the NUL and the dump can be carried by the exceptions whose message can be
// assigned; the dump is kept beside every exception as well, to be found by its address.
std::runtime_error* Assignable(std::exception& e) { return dynamic_cast<std::runtime_error*>(&e); }
std::logic_error* AssignableLogic(std::exception& e) { return dynamic_cast<std::logic_error*>(&e); }

void SetMessage(std::exception& e, const std::string& message) {
  if (std::runtime_error* r = Assignable(e)) *r = std::runtime_error(message);
  else if (std::logic_error* l = AssignableLogic(e)) *l = std::logic_error(message);
}

TKeptDump* KeptFor(const std::exception& e) {
  for (TKeptDump& k : tKept)
    if (k.Object == &e) return &k;
  return nullptr;
}

}  // namespace

void AppendStackDump(std::exception& e, uint64_t faultOffset, const uint64_t* offsets, int count) {
  std::vector<uint64_t> kept;
  if (faultOffset) kept.push_back(faultOffset);
  for (int i = 0; i < count && static_cast<int>(kept.size()) < cMaxDumpLines; ++i) {
    if (offsets[i] == 0 || (!kept.empty() && offsets[i] == kept.back())) continue;
    kept.push_back(offsets[i]);
  }
  if (kept.empty()) return;
  const std::string message = WithFullStop(e.what());
  const std::string text = FaultText(message, kept);
  SetMessage(e, message + std::string(1, '\0') + text);
  // Each throw is a new object: a dump kept at its address is an earlier exception's, caught and
  // freed since, and gives way to this one's.
  TKeptDump* slot = KeptFor(e);
  if (!slot) {
    slot = &tKept[tKeptNext];
    tKeptNext = (tKeptNext + 1) % cKept;
  }
  slot->Object = &e;
  slot->Dump = text;
}

std::string StackDumpOf(const std::exception& e) {
  const TKeptDump* k = KeptFor(e);
  return k ? k->Dump : std::string();
}

void WriteFaultReport(std::exception& e) {
  try {
    // The per-user folder, once known, holds the file.
    if (!RunValues().HelpBaseFolder.empty()) SetFaultFileName(FaultFileIn(RunValues().HelpBaseFolder));
    std::string text = StackDumpOf(e);
    if (text.empty()) {
      text = std::string(e.what()) + "\r\n";
    } else {
      SetMessage(e, e.what());
      *KeptFor(e) = TKeptDump();
    }

    std::string report = "\r\n";
    const std::string header = FaultHeader();
    if (!gHeaderWritten.exchange(true) && !header.empty()) report += header + "\r\n\r\n";
    report += text + "\r\n";
    PutReport(FaultFileName().c_str(), report.data(), report.size());
  } catch (...) {
    // The report is dropped; the exception is shown all the same.
  }
}
