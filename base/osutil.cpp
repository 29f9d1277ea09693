// Drives, folders, masks and the checked copies.
#include "base/osutil.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "base/cp1252.h"
#include "base/prompt.h"
#include "base/sysmulti.h"
#include "platform/atomicfile.h"
#include "platform/drive.h"
#include "platform/findfile.h"
#include "platform/folders.h"
#include "platform/sharefile.h"

namespace {

constexpr int kCopyBlock = 4096;
constexpr int64_t kDiskFullLimit = 8192;
constexpr int kCopyRetries = 10;

TDriveProbe& Probe() {
  static TDriveProbe probe;
  return probe;
}

std::function<void(int)>& ProgressStep() {
  static std::function<void(int)> step;
  return step;
}

std::string Resolved(const std::string& path) { return PlatformResolveCase(path); }

std::string StripSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The folder part and the name part of Path.
void SplitPath(const std::string& path, std::string& folder, std::string& name) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) {
    folder.clear();
    name = path;
  } else {
    folder = slash == 0 ? "/" : path.substr(0, slash);
    name = path.substr(slash + 1);
  }
}

bool Exists(const std::string& path) {
  struct stat st{};
  return lstat(path.c_str(), &st) == 0;
}

std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool SameInode(const std::string& a, const std::string& b) {
  struct stat sa{}, sb{};
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

std::string Expanded(const std::string& path) {
  std::error_code ec;
  auto full = std::filesystem::absolute(Resolved(path), ec);
  if (ec) return path;
  return StripSlash(full.lexically_normal().string());
}

}  // namespace

// Drives.

bool IsNetworkDrive(const std::string& path) {
  return Probe().IsRemote ? Probe().IsRemote(path) : PlatformIsRemotePath(path);
}

int LetterIndex(char ch) {
  if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 1;
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 1;
  return 0;
}

int64_t DriveFreeBytes(const std::string& path) {
  return Probe().FreeBytes ? Probe().FreeBytes(path) : PlatformFreeBytes(path);
}

TDriveProbeOverride::TDriveProbeOverride(TDriveProbe probe) : Previous(Probe()) {
  Probe() = std::move(probe);
}

TDriveProbeOverride::~TDriveProbeOverride() { Probe() = std::move(Previous); }

unsigned SuppressCriticalErrors() { return 0; }

void RestoreErrorMode(unsigned& mode) { mode = 0; }

// Folders and files.

bool IsFolder(const std::string& path) {
  struct stat st{};
  return !path.empty() && stat(Resolved(StripSlash(path)).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceFolder(const std::string& path) {
  const std::string p = Resolved(StripSlash(path));
  if (Exists(p)) return IsFolder(p);
  return PlatformMakeFolder(p);
}

bool RemoveFolder(const std::string& path) {
  const std::string p = Resolved(StripSlash(path));
  if (!Exists(p)) return true;
  if (!IsFolder(p)) return false;
  return rmdir(p.c_str()) == 0;
}

bool CanWriteToFolder(const std::string& folder) {
  unsigned mode = SuppressCriticalErrors();
  // A new file of this process's own name: one planted under a fixed name could lead anywhere.
  std::string test;
  const int fd = PlatformCreateOwnedTemp(Join(Resolved(StripSlash(folder)), "$A$B$C$D.TMP"), &test);
  if (fd >= 0) close(fd);
  RestoreErrorMode(mode);
  if (fd < 0) return false;
  unlink(test.c_str());
  return true;
}

// Whether Folder can hold the program's files:
// 1. Folder exists: when Folder/SubName exists, whether it can be written to; otherwise whether
//    the subfolder can be created (it is removed again at once).
// 2. Folder missing on a network path ("//server/share/..."): the share root must exist.
// 3. The nearest existing ancestor must exist and be writable.
bool ForceSubFolderWritable(const std::string& folder, const std::string& subName) {
  const std::string f = StripSlash(folder);
  if (IsFolder(f)) {
    const std::string sub = Join(Resolved(f), subName);
    if (Exists(Resolved(sub))) return CanWriteToFolder(sub);
    if (!ForceFolder(sub)) return false;
    RemoveFolder(sub);
    return true;
  }
  if (f.rfind("//", 0) == 0) {
    const auto server = f.find('/', 2);
    const auto share = server == std::string::npos ? server : f.find('/', server + 1);
    const std::string root = share == std::string::npos ? f : f.substr(0, share);
    if (!IsFolder(root)) return false;
  }
  std::string up = f;
  for (;;) {
    const auto slash = up.rfind('/');
    if (slash == std::string::npos) {
      up = ".";
      break;
    }
    up = slash == 0 ? "/" : up.substr(0, slash);
    if (IsFolder(up) || up == "/") break;
  }
  return IsFolder(up) && CanWriteToFolder(up);
}

bool SameFileName(const std::string& a, const std::string& b) {
  const std::string fa = Expanded(a), fb = Expanded(b);
  if (Exists(fa) && Exists(fb)) return SameInode(fa, fb);
  return PlatformSameTextNoCase(fa, fb);
}

uint32_t GetFileDosTime(const std::string& name) {
  std::string folder, mask;
  SplitPath(name, folder, mask);
  const std::string dir = folder.empty() ? "" : Resolved(folder);
  for (const auto& e : PlatformFindEntries(dir, mask)) {
    struct stat st{};
    if (stat(Join(dir, e.Name).c_str(), &st) != 0) continue;
    std::tm tm{};
    const std::time_t t = st.st_mtime;
    if (!localtime_r(&t, &tm)) return 0;
    const int year = tm.tm_year + 1900;
    if (year < 1980 || year > 2107) return 0;  // outside what DOS dates hold
    const uint32_t date = ((year - 1980) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday;
    const uint32_t time = (tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2);
    return (date << 16) | time;
  }
  return 0;
}

void DeleteFilesByMask(const std::string& folder, const std::string& mask) {
  const std::string dir = Resolved(folder);
  for (const auto& e : PlatformFindEntries(dir, mask))
    if (e.IsFile) unlink(Join(dir, e.Name).c_str());
}

void FindFiles(const std::string& folder, const std::string& mask, bool stopAtFirst,
               std::vector<std::string>& list, bool subfolders, bool withPath) {
  if (stopAtFirst && !list.empty()) return;
  const std::string dir = folder.empty() ? "" : Resolved(folder);
  auto addFrom = [&](const std::string& from, const std::string& shownFolder) {
    for (const auto& e : PlatformFindEntries(from, mask)) {
      list.push_back(withPath ? Join(shownFolder, e.Name) : e.Name);
      if (stopAtFirst) return true;
    }
    return false;
  };
  if (!subfolders) {
    addFrom(dir, folder);
    return;
  }
  for (const auto& sub : PlatformFindEntries(dir, "*")) {
    if (!sub.IsFolder) continue;
    if (addFrom(Join(dir, sub.Name), Join(folder, sub.Name))) return;
  }
}

int AppendToFile(const std::string& fileName, const std::string& bytes, bool rewrite) {
  if (rewrite) {
    int err = 0;
    return AtomicWriteFile(fileName, bytes, &err) ? 0 : (err != 0 ? err : EIO);
  }
  TUntypedFile f(fileName);
  int code = f.Open(ShareAccessReadWrite | ShareDenyWrite, 1);
  if (code == ENOENT) code = f.Create(ShareAccessReadWrite | ShareDenyWrite, 1);
  // (3 is the open's code for a missing folder)
  if (code != 0) return code == 3 ? ENOENT : code;
  try {
    f.Seek(f.FileSize());
    if (f.BlockWrite(bytes.data(), static_cast<int>(bytes.size())) != static_cast<int>(bytes.size())) return ENOSPC;
  } catch (const EInOutError& e) {
    return e.ErrorCode;
  }
  return 0;
}

void AppendLineToFile(const std::string& fileName, const std::string& line, bool rewrite) {
  const int code = AppendToFile(fileName, Utf8ToCp1252(line) + "\r\n", rewrite);
  if (code == EISDIR || code == EINVAL) throw EInOutError(code, NotRegularFileText(fileName));
  if (code != 0) throw EInOutError(code, WriteFailedText(fileName, code));
}

// Copying.

void SetCopyProgressStep(std::function<void(int)> step) { ProgressStep() = std::move(step); }

bool CopyFileChecked(const std::string& source, const std::string& target, uint8_t& diskFull,
                     bool showProgress) {
  if (Trimmed(source) == Trimmed(target)) return false;
  const std::string targetPath = Resolved(target);
  // The same file under another name: writing it would destroy the source.
  if (SameInode(Resolved(source), targetPath)) return true;

  TUntypedFile src(source);
  if (!ResetShared(src, 1, 0, kCopyRetries)) return true;

  // Nobody may be using the file that is about to be replaced; it stays untouched until the
  // new contents are complete.
  TUntypedFile guard(targetPath);
  try {
    if (Exists(targetPath) && !ResetShared(guard, 1, 11, kCopyRetries) && FileResult != FileNotFound)
      return true;
  } catch (const ERunError&) {
    return true;
  }
  TAtomicFileWriter out;
  if (!out.Open(targetPath)) return true;

  const bool remote = IsNetworkDrive(targetPath);
  char buffer[kCopyBlock];
  for (;;) {
    const int n = src.BlockRead(buffer, kCopyBlock);
    if (n == 0) break;
    if (!remote) {
      const int64_t free = DriveFreeBytes(targetPath);
      if (free >= 0 && free <= kDiskFullLimit) {
        diskFull = 1;
        out.Abandon();
        src.Close();
        ShowError("Disken er fuld - Kopieringen afbrudt\r\nKopier fra : " + source +
                  "\r\nKopier til : " + target);
        return true;
      }
    }
    if (!out.Write(buffer, static_cast<std::size_t>(n))) return true;
    if (showProgress && ProgressStep()) ProgressStep()(n);
  }
  src.Close();
  return !out.Commit();
}

std::string CopyTargetName(const std::string& found, const std::string& targetPattern) {
  // Positions count the file name's Windows-1252 characters, as on the system the names come from.
  const std::string f = Utf8ToCp1252(found), pattern = Utf8ToCp1252(targetPattern);
  std::string result;
  if (pattern.find('*') != std::string::npos) {
    // A "*" in the pattern takes the rest of the same part (name or extension) of F.
    auto part = [](const std::string& pat, const std::string& src) {
      std::string out;
      for (std::size_t i = 0; i < pat.size(); ++i) {
        if (pat[i] == '*') {
          if (i < src.size()) out += src.substr(i);
          break;
        }
        if (pat[i] == '?') {
          if (i < src.size()) out += src[i];
        } else {
          out += pat[i];
        }
      }
      return out;
    };
    const auto pd = pattern.find('.'), fd = f.find('.');
    const std::string fName = f.substr(0, fd), fExt = fd == std::string::npos ? "" : f.substr(fd + 1);
    result = part(pattern.substr(0, pd), fName);
    if (pd != std::string::npos) {
      const std::string ext = part(pattern.substr(pd + 1), fExt);
      if (!ext.empty()) result += "." + ext;
    }
    return Cp1252ToUtf8(result);
  }
  const auto dot = f.find('.');
  if (dot == std::string::npos) {
    result = pattern.substr(0, f.size());
  } else {
    result = pattern.substr(0, dot) + ".";
    const auto pdot = pattern.find('.');
    if (pdot != std::string::npos) result += pattern.substr(pdot + 1, 3);
  }
  // Each "?" takes F's character at its place; one beyond F's end is dropped.
  std::string out;
  for (std::size_t i = 0; i < result.size(); ++i) {
    if (result[i] != '?') out += result[i];
    else if (i < f.size()) out += f[i];
  }
  return Cp1252ToUtf8(out);
}

int CopyFilesByMask(const std::string& sourceFolder, const std::string& targetFolder,
                    const std::string& mask, bool showProgress, const std::string& targetPattern) {
  uint8_t diskFull = 0;
  if (mask.find_first_of("?*") == std::string::npos) {
    const bool failed = CopyFileChecked(sourceFolder + mask, targetFolder + targetPattern, diskFull,
                                        showProgress);
    return failed || diskFull != 0 ? -1 : 1;
  }
  std::string folder, name;
  SplitPath(sourceFolder + mask, folder, name);
  const std::string dir = folder.empty() ? "" : Resolved(folder);
  int copied = 0;
  bool anyFailed = false;
  for (const auto& e : PlatformFindEntries(dir, name)) {
    if (!e.IsFile) continue;
    const bool failed = CopyFileChecked(Join(dir, e.Name), targetFolder + CopyTargetName(e.Name, targetPattern),
                                        diskFull, showProgress);
    if (diskFull != 0) return -1;
    if (failed) anyFailed = true;
    else ++copied;
  }
  return anyFailed ? -1 : copied;
}
