// Drives, folders, finding and deleting files by mask, and copying files block by block with a
// stop when the target disk runs full. Names of existing files and folders are found whatever the
// case of their letters; masks are Windows masks ("*", "?").
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Drives. A drive here is the file system that holds a path, so the drive tests take a path.
bool IsNetworkDrive(const std::string& path);
// 1-26 for "A"-"Z" in either case, else 0.
int LetterIndex(char ch);
// Bytes free to the user on the drive of Path; -1 when unknown.
int64_t DriveFreeBytes(const std::string& path);

// What the drive tests answer; tests replace them for a scope.
struct TDriveProbe {
  std::function<bool(const std::string&)> IsRemote;
  std::function<int64_t(const std::string&)> FreeBytes;
};
class TDriveProbeOverride {
public:
  explicit TDriveProbeOverride(TDriveProbe probe);
  ~TDriveProbeOverride();
  TDriveProbeOverride(const TDriveProbeOverride&) = delete;
  TDriveProbeOverride& operator=(const TDriveProbeOverride&) = delete;

private:
  TDriveProbe Previous;
};

// The system never shows critical-error boxes here; kept so that probes read as they should.
unsigned SuppressCriticalErrors();
void RestoreErrorMode(unsigned& mode);

// Folders and files.
bool IsFolder(const std::string& path);
// Something of that name exists: whether it is a folder. Otherwise creates it (one level), with
// the group's write inside a folder a group shares (PlatformMakeFolder).
bool ForceFolder(const std::string& path);
// Nothing of that name: true. Not a folder: false. Otherwise removes the empty folder.
bool RemoveFolder(const std::string& path);
// Whether a file can be created in Folder (the test file is removed again).
bool CanWriteToFolder(const std::string& folder);
// Whether Folder can hold the program's files: when it exists, whether Folder/SubName can be
// written to or (when missing) created; otherwise whether its nearest existing ancestor can be
// written to, and for a missing "//server/share/..." path the share must exist.
bool ForceSubFolderWritable(const std::string& folder, const std::string& subName);
// Both names, expanded to full paths, name the same file (case ignored; links followed).
bool SameFileName(const std::string& a, const std::string& b);
// The DOS date and time (date in the high 16 bits) of the first file matching Name; 0 when none.
uint32_t GetFileDosTime(const std::string& name);
// Erases every ordinary file in Folder that matches Mask.
void DeleteFilesByMask(const std::string& folder, const std::string& mask);
// Adds the entries matching Mask in Folder (or, with Subfolders, in each folder directly inside
// it instead), as bare names or with WithPath behind their folder. StopAtFirst: stop at one entry,
// and do nothing when List already holds one.
void FindFiles(const std::string& folder, const std::string& mask, bool stopAtFirst,
               std::vector<std::string>& list, bool subfolders, bool withPath);
// Appends Bytes as they are to FileName, made when missing; Rewrite replaces the file whole, so a
// write that fails (a full disk) leaves the file as it was, never emptied. No write goes through a
// symbolic link at the name (ELOOP, target untouched). 0, or the errno (EISDIR, EINVAL for what is
// no regular file); WriteFailedText words it.
int AppendToFile(const std::string& fileName, const std::string& bytes, bool rewrite);
// Appends Line and CR LF (Windows-1252 in the file), or writes the file anew when it is missing
// or Rewrite is set, as AppendToFile. Raises EInOutError with the Danish text naming the file.
void AppendLineToFile(const std::string& fileName, const std::string& line, bool rewrite);

// Copying.
// True when the copy failed. The target is replaced whole or left as it was. A copy of a file
// onto itself (same name) does nothing and succeeds; onto itself under another spelling of its
// name (case, "./", a link) it is refused as a failure. A local target disk with 8192 bytes or
// less free stops the copy with an error box and DiskFull = 1. Read errors raise EInOutError.
bool CopyFileChecked(const std::string& source, const std::string& target, uint8_t& diskFull,
                     bool showProgress);
// Without "?" or "*" in Mask: copies SourceFolder + Mask to TargetFolder + TargetPattern; 1, or
// -1 when it failed. With a mask: copies every matching ordinary file under the name TargetPattern
// gives it (CopyTargetName); the number copied, 0 when nothing matched, -1 when any copy failed
// (at once when a disk ran full). The folders are joined to the names as they stand.
int CopyFilesByMask(const std::string& sourceFolder, const std::string& targetFolder,
                    const std::string& mask, bool showProgress, const std::string& targetPattern);
// The name a found file F gets from TargetPattern: its "?" take F's characters at the same place.
std::string CopyTargetName(const std::string& found, const std::string& targetPattern);

// The kit's progress dialog installs its step here; the copies call it with the bytes of each
// block when asked to show progress. An empty function removes it.
void SetCopyProgressStep(std::function<void(int bytes)> step);
