// Which file a name stands for at a moment: the device and inode of the file and what a change
// of its contents moves (size, modification and status-change times), so that a file replaced
// under its name, or rewritten in place, can be told from the one that was read.
#pragma once

#include <cstdint>
#include <string>

struct stat;

struct TFileIdentity {
  bool Exists = false;
  uint64_t Dev = 0;
  uint64_t Ino = 0;
  int64_t Size = 0;
  // Nanoseconds; the status-change time moves also when a copy sets the old modification time back.
  int64_t MtimeNs = 0;
  int64_t CtimeNs = 0;
  // The same file, untouched: a copy can set the modification time back, never the status time.
  bool operator==(const TFileIdentity&) const = default;
  // The same file with the same contents by what the contents move, the status time left out: for
  // a file that a rename has just moved (a rename moves the status time of what it moves).
  bool SameContents(const TFileIdentity& o) const {
    return Exists == o.Exists && Dev == o.Dev && Ino == o.Ino && Size == o.Size && MtimeNs == o.MtimeNs;
  }
};

// The file at Path (links followed); Exists false when there is none.
TFileIdentity PlatformFileIdentity(const std::string& path);
// The file open at Fd.
TFileIdentity PlatformFileIdentityOf(int fd);
// The same, and *State what the look found (stat's whole answer; untouched when it failed).
TFileIdentity PlatformFileIdentityOf(int fd, struct stat* state);
// The entry Name of the folder open at Dir itself (a link is not followed: its own identity).
TFileIdentity PlatformFileIdentityAt(int dir, const std::string& name);

// Named points of a save where a test build stops to let another program act (replace the file,
// delete it); nothing happens unless a test has set a hook.
using TPlatformStopHook = void (*)(const char* point, const std::string& path);
void PlatformSetStopHook(TPlatformStopHook hook);
void PlatformStopPoint(const char* point, const std::string& path);
