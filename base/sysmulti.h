// Opening data files that several users reach at once: an explicit sharing mode, and when another
// user holds the file, a new try about once a second for a bounded number of seconds.
// TUntypedFile is the untyped binary file these opens work on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/exception.h"

// The run-time library's I/O error: an operation on an open file failed with an OS code (errno).
class EInOutError : public Exception {
public:
  explicit EInOutError(int code) : Exception("I/O error " + std::to_string(code)), ErrorCode(code) {}
  EInOutError(int code, const std::string& message) : Exception(message), ErrorCode(code) {}
  int ErrorCode;
};

// The Danish text of a write refused because the file's name is a symbolic link (ELOOP from the
// platform's opens and replacements): it names the link, and says that nothing was written.
std::string LinkRefusedText(const std::string& fileName);

// The Danish text of a file refused because something other than a file stands at its name (a
// folder, a FIFO, a device, also at the end of a link): it names the file and what stands there.
std::string NotRegularFileText(const std::string& fileName);

// The Danish text of a settings or text file refused because it is larger than MaxBytes.
std::string FileTooLargeText(const std::string& fileName, std::size_t maxBytes);

// Reads a settings or text file whole, never blocking on what stands at the name (see
// PlatformReadTextFile). 0, or the errno: for anything but a regular file (EINVAL) and for a file
// above the size any such file has (EFBIG) *Refusal gets the Danish text naming the file; a
// missing or unreadable file leaves it empty.
int ReadTextFile(const std::string& fileName, std::string& bytes, std::string* refusal = nullptr);

// The Danish text of a file that another program or user kept locked for Seconds.
std::string FileHeldText(const std::string& fileName, int seconds);

// Why a file could not be written (Err: errno), in Danish as a clause after a colon: "disken er
// fuld", "brugeren har ikke ret til at skrive i filen eller dens mappe", ...; the system's own
// text with the code for an error without a text here.
std::string WriteErrorCause(int err);
// The same text where there is one, else nullptr; safe in a signal handler.
const char* KnownWriteErrorCause(int err);
// "Filen <FileName> kunne ikke skrives: <cause>." for a write that left the file as it was; a
// link or something other than a file at the name gets the texts above.
std::string WriteFailedText(const std::string& fileName, int err);

// An untyped file of records of RecSize bytes. Positions, sizes and counts are in records.
// While open it holds the sharing of the mode it was opened with; Close (or destruction) ends it.
// Operations on an open file raise EInOutError; on a closed one EInOutError(EBADF).
class TUntypedFile {
public:
  TUntypedFile() = default;
  explicit TUntypedFile(std::string name) : FName(std::move(name)) {}
  ~TUntypedFile();
  TUntypedFile(const TUntypedFile&) = delete;
  TUntypedFile& operator=(const TUntypedFile&) = delete;
  TUntypedFile(TUntypedFile&& other) noexcept;
  TUntypedFile& operator=(TUntypedFile&& other) noexcept;

  // Names the file; closes it first when open.
  void Assign(const std::string& name);
  const std::string& Name() const { return FName; }
  bool IsOpen() const { return Fd >= 0; }
  int Handle() const { return Fd; }
  uint16_t RecSize() const { return FRecSize; }

  // Opens the existing file with Mode (access + sharing, see ShareModeToFileMode). Returns 0 or
  // the OS code: ENOENT when the file is missing, 3 when its folder is missing, the share conflict
  // code of platform/sharefile.h when another open conflicts. Never raises.
  int Open(uint8_t mode, uint16_t recSize);
  // Creates the file, or empties an existing one once the sharing allows it; codes as Open.
  int Create(uint8_t mode, uint16_t recSize);

  // Reads up to Count records; returns the whole records read (fewer at the end of the file).
  int BlockRead(void* buffer, int count);
  // Writes Count records; returns the whole records written (fewer when the disk ran full).
  int BlockWrite(const void* buffer, int count);
  void Seek(int64_t record);
  int64_t FilePos() const;
  // The position in bytes as this file moved it, without asking; -1 when not known.
  int64_t KnownPos() const { return Fd >= 0 ? Pos : -1; }
  int64_t FileSize() const;
  // Cuts the file at the current position.
  void Truncate();
  // Closes when open; a closed file is left as it is.
  void Close();

private:
  int OpenWith(uint8_t mode, uint16_t recSize, bool create);
  void RequireOpen() const;

  std::string FName;
  int Fd = -1;
  uint16_t FRecSize = 128;
  // The descriptor's position in bytes, kept as this file moves it (no other reads or writes
  // through it); -1 when not known, after a failed call.
  mutable int64_t Pos = -1;
};

// Outcome of the last shared open of this thread.
enum : uint8_t { FileOk = 0, FileInUse = 1, FileNotFound = 2 };
extern thread_local uint8_t FileResult;

// The mode byte of share index 0..11 (three access kinds by four sharing kinds); ERangeError else.
uint8_t ShareModeToFileMode(uint8_t shareIndex);

// Opens the existing, already named file F for the access and sharing of ShareIndex.
// True when opened. False with FileResult FileNotFound at once for a missing file, or with
// FileResult FileInUse when another user still held it after Retries further seconds (0: one try).
// Any other error raises ERunError with its code (3 for a missing folder).
bool ResetShared(TUntypedFile& f, uint16_t recSize, uint8_t shareIndex, int retries);

// Creates or empties the named file F for writing, alone (no other open of it meanwhile).
// True when done; false with FileResult FileInUse when another user held it for the whole retry
// period; any other error raises ERunError with its code.
bool RewriteShared(TUntypedFile& f, uint16_t recSize, int retries);

// Seconds field (0-59) of the current time of day, by the system clock: a clock fixed for a test
// would never let a wait end.
uint16_t GetCurrentSecond();
// Waits until the second differs from LastSecond, stores it, and counts Retries down by one.
void WaitNextSecond(uint16_t& lastSecond, int& retries);
