// Replacing a file so that a crash leaves either the old or the new one, never half of either.
#pragma once

#include <string>
#include <string_view>

#include "platform/fileident.h"

struct stat;

// Writes to a temporary file beside Path, flushes it, renames it over Path and flushes the folder.
// The temporary file has one name for Path and this host (Path.HOST.ny.tmp) and is held by a lock
// while it is written, so that one left by a writer that ended midway is found at that name and
// removed by the next save or open of Path; where a live writer of this host holds that name, or
// the folder keeps no locks, it takes a name of its process (PlatformCreateOwnedTemp).
// On failure Path is untouched, the temporary file is gone, false is returned and *err holds errno.
bool AtomicWriteFile(const std::string& path, std::string_view content, int* err = nullptr);

// The same in steps, for writers that stream: Open, Write..., Commit. Destroying an uncommitted
// writer removes the temporary file and leaves Path as it was.
// A Path that is a symbolic link is refused with ELOOP, link and target untouched: in a folder
// others can write, a link planted at a file's name would send the contents anywhere. A caller
// that means to write a link's file resolves it first (PlatformFileTarget). A Path that exists
// and is not a regular file (folder, FIFO, device) is refused with EINVAL. A new file appears by
// rename, which would replace a link made meanwhile, never write through it.
class TAtomicFileWriter {
public:
  TAtomicFileWriter() = default;
  ~TAtomicFileWriter();
  TAtomicFileWriter(const TAtomicFileWriter&) = delete;
  TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

  bool Open(const std::string& path);
  // Open for a new version of the file open at Fd, which was Id when it was read: the new file
  // takes that file's group and mode, and Commit puts it only in that file's place
  // (PlatformReplaceExpected), failing with ESTALE where another file, or this one changed, stands.
  // State, when given, is what a look at Fd has just found (its group and mode), not asked again.
  bool OpenReplacing(const std::string& path, int fd, const TFileIdentity& id, const struct stat* state = nullptr);
  bool Write(const void* data, std::size_t size);
  bool Commit();
  void Abandon();
  int Error() const { return Err; }
  const std::string& TempPath() const { return Temp; }
  // The file that Commit replaces: Path as it is spelled on disk.
  const std::string& TargetPath() const { return Target; }
  // The file Commit put at Path, as it stands there after the rename.
  const TFileIdentity& Committed() const { return CommittedId; }

private:
  bool OpenTemp(bool exists, int replacesFd, const struct stat* replacesState = nullptr);
  std::string Target, Temp;
  TFileIdentity CommittedId;
  bool Expect = false;
  TFileIdentity Expected;
  int Fd = -1;
  int Err = 0;
};

// Puts the written and flushed file NewFile (beside Target) at Target in one step, in place of the
// file Expected only. Where the system can, the two are exchanged (renameat2 RENAME_EXCHANGE) and
// what came out must be Expected with its contents unchanged; otherwise they are exchanged back
// and ESTALE is returned, Target as it was. An Expected that does not exist, or a Target deleted
// since, gets NewFile only while nothing stands at the name (RENAME_NOREPLACE). The replaced file
// is removed and the folder flushed. Gives 0 or errno; Committed gets the file now at Target.
// EEXIST: the exchange could not be undone, so the other file stands under NewFile's name, kept.
// NewFd, when given, is a descriptor of NewFile that tells Committed (else NewFile is opened).
int PlatformReplaceExpected(const std::string& newFile, const std::string& target, const TFileIdentity& expected,
                            TFileIdentity* committed, int newFd = -1);

// The file a name stands for: its spelling on disk (see PlatformResolveCase) with symbolic links
// followed, also a link whose file does not exist yet.
std::string PlatformFileTarget(const std::string& path);
// The same, and where the name as spelt stands for the file itself (no link) *Named gets what the
// look found there, as stat gives it, and Seen is set; Seen false otherwise.
std::string PlatformFileTarget(const std::string& path, struct stat* named, bool& seen);

// Gives a file this program has just made at Path its group and mode: read and write for the
// group too, whatever the umask, when Path's folder is shared with a group (it has the setgid bit,
// or a group other than the user's own, which the file is then given where the user belongs to
// it); elsewhere the umask decides. Fd is the new file's descriptor.
// Made, when given, gets what the look at Fd found (its device and inode hold; the mode may change).
void PlatformShareNewFile(int fd, const std::string& path, struct stat* made = nullptr);
// The same for a file this program has just made at Path through a writer that gives no
// descriptor (the user's own regular file only; a link is not followed).
void PlatformShareNewFileAt(const std::string& path);
// The same for a folder this program has just made at Path: the group's read, write and search
// when its parent is shared with a group; elsewhere the umask decides.
void PlatformShareNewFolder(const std::string& path);

// Gives the file open at Fd the group and the read and write bits of the file Replaced that it is
// to replace (the owner's and the group's read and write, others' read; never execute, set-id,
// sticky or others' write), so that the members of a group sharing the folder keep their access. A user outside
// that group cannot give the file to it; the file then keeps that user's group. False when
// Replaced is no regular file.
bool PlatformKeepGroupAndMode(int fd, const std::string& replaced);

// True when the name Path itself is a symbolic link (the link is not followed).
bool PlatformIsLink(const std::string& path);

// Creates a new, empty temporary file beside Path, named after Path, this host and this process
// (Path.HOST.PID.XXXXXX.tmp), so that one left by a process that died can be told from one in use.
// Returns the descriptor (opened read-write) and sets *temp, or -1 with errno.
int PlatformCreateOwnedTemp(const std::string& path, std::string* temp);

// What saves of Path that ended midway left, looked for at a cost that does not grow with the
// files in Path's folder: the temporary file at Path's writing name when no writer holds it; and,
// at this process's first look in the folder, the whole folder looked through for every file's
// (of either naming, of this host, whose writer is gone). Returns how many went.
int PlatformRemoveLeftoverTemps(const std::string& path);
// Only the folder's look of the above, at this process's first look there: for files that are
// never written at a writing name (lock files, published by a link).
int PlatformRemoveFolderLeftoverTemps(const std::string& path);

// A work file's name of this host and process, Prefix + HOST.PID + Suffix, for a work file that
// keeps a name of its own (not Path.….tmp), and the removal of those in Folder whose process no
// longer runs on this host.
std::string PlatformOwnedWorkName(const std::string& prefix, const std::string& suffix);
int PlatformRemoveStaleWorkFiles(const std::string& folder, const std::string& prefix, const std::string& suffix);
