// Heap short strings, byte comparison, file copy keeping the date, temporary files.
#include "base/fileutil.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/sysmulti.h"
#include "base/tpstring.h"
#include "platform/atomicfile.h"
#include "platform/folders.h"

namespace {

const std::string kEmptyPStr;

// The open error of one side of the copy, chosen by FileResult; the name follows a line break.
[[noreturn]] void RaiseOpenError(bool write, const std::string& name) {
  const std::string tail = "\n\r" + name;
  if (write) {
    switch (FileResult) {
      case FileOk: throw ECFOnWrite("OpenWriteF:ReWritefile false, men Fileresult=FileOk" + tail);
      case FileInUse: throw ECFOnWriteFileInUse("OpenWriteF:File in use" + tail);
      case FileNotFound: throw ECFOnWriteFileNotFound("OpenWriteF:File not found" + tail);
      default: throw ECFOnWrite("OpenWriteF: SysMulti.FileResult wrong" + tail);
    }
  }
  switch (FileResult) {
    case FileOk: throw ECFOnRead("OpenReadF:Resetfile false, men Fileresult=FileOk" + tail);
    case FileInUse: throw ECFOnReadFileInUse("OpenReadF:File in use" + tail);
    case FileNotFound: throw ECFOnReadFileNotFound("OpenReadF:File not found" + tail);
    default: throw ECFOnRead("OpenReadF: SysMulti.FileResult wrong" + tail);
  }
}

bool Copy(const std::string& source, const std::string& dest) {
  TUntypedFile in(source);
  if (!ResetShared(in, 1, 0, 0)) RaiseOpenError(false, source);
  struct stat st{};
  if (stat(source.c_str(), &st) != 0) throw EInOutError(errno);

  std::string target = dest;
  std::string found;
  if (FindPathNoCase(dest, found)) target = found;

  // The target is held alone while it is replaced, as rewriting it in place would hold it.
  TUntypedFile guard(target);
  struct stat existing{};
  if (stat(target.c_str(), &existing) == 0 && !ResetShared(guard, 1, 11, 0))
    RaiseOpenError(true, dest);

  TAtomicFileWriter out;
  if (!out.Open(target)) {
    FileResult = out.Error() == ENOENT ? FileNotFound : out.Error() == EACCES ? FileInUse : 3;
    RaiseOpenError(true, dest);
  }
  char buffer[2048];
  for (;;) {
    const int n = in.BlockRead(buffer, sizeof buffer);
    if (n == 0) break;
    if (!out.Write(buffer, static_cast<std::size_t>(n))) throw EInOutError(out.Error());
  }
  in.Close();
  if (!out.Commit()) throw EInOutError(out.Error());
  guard.Close();
  const timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
  if (utimensat(AT_FDCWD, target.c_str(), times, 0) != 0) throw EInOutError(errno);
  return true;
}

}  // namespace

const std::string* NewPStr(std::string_view S) {
  return S.empty() ? &kEmptyPStr : new std::string(S);
}

void DisposePStr(const std::string* P) {
  if (P != nullptr && P != &kEmptyPStr) delete P;
}

bool CompareBytes(const void* A, const void* B, uint16_t Len) {
  return Len == 0 || std::memcmp(A, B, Len) == 0;
}

std::string BoolToText(bool B) { return B ? "TRUE" : "FALSE"; }

bool CopyFileKeepDate(const std::string& Source, const std::string& Dest, bool RaiseErrors) {
  std::string source;
  if (!FindPathNoCase(Source, source) || HasWildcards(Source)) return false;
  try {
    return Copy(source, Dest);
  } catch (...) {
    if (RaiseErrors) throw;
    return false;
  }
}

std::string GetTempDir() {
  const std::string folder = PlatformTempFolder();
  return folder.empty() ? folder : folder + "/";
}

std::string MakeTempFileName(std::string_view Prefix) {
  const std::string folder = PlatformTempFolder();
  if (folder.empty()) throw EInOutError(ENOENT);
  const std::string prefix = ReplaceChar(LeftStr(Prefix, 3), '/', '_');
  std::string name = folder + "/" + prefix + "XXXXXX.tmp";
  const int fd = mkstemps(name.data(), 4);
  if (fd < 0) throw EInOutError(errno);
  close(fd);
  return name;
}
