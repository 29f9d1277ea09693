// Files opened with Windows-style sharing: an access kind and what others may do meanwhile.
// The sharing is kept as advisory record locks on the open file description, so every part of
// this system that opens files through here (in any process of the same machine) honours it.
#pragma once

#include <cstdint>
#include <string>

// The mode byte: access in the low bits, sharing in the high nibble (the DOS/Windows file mode).
enum : uint8_t {
  ShareAccessRead = 0x00,
  ShareAccessWrite = 0x01,
  ShareAccessReadWrite = 0x02,
  ShareDenyAll = 0x10,    // others may do nothing
  ShareDenyWrite = 0x20,  // others may read
  ShareDenyRead = 0x30,   // others may write
  ShareDenyNone = 0x40,   // others may read and write
};

// The error an open reports when another open of the file conflicts with its access or sharing.
int PlatformShareConflictError();

enum class TShareCreate {
  OpenExisting,   // fail with ENOENT when missing
  CreateOrEmpty,  // create, or empty an existing file once the sharing allows it
};

// Opens Path with the access and sharing of Mode. Returns the descriptor, or -1 with *Err set to
// errno (the share conflict error above when another open conflicts). A share mode of 0 in the high
// nibble counts as deny-none. The locks go when the descriptor is closed.
// A file that is to be emptied is emptied only after the sharing check has passed.
// An open with write access refuses a symbolic link at Path with ELOOP; a file it makes gets the
// mode of PlatformShareNewFile. A folder at Path is refused with EISDIR, anything else that is no
// regular file (a FIFO, a device) with EINVAL, without waiting for it.
int PlatformShareOpen(const std::string& path, uint8_t mode, TShareCreate how, int* err);

// The name as it exists on disk when Path names an existing entry under another case of its
// letters (folders written on Windows); for a missing entry the folder part is resolved and the
// last part kept. Path itself when it exists as spelt or nothing matches.
std::string PlatformResolveCase(const std::string& path);

// Equal ignoring case, for ASCII and the Latin-1 letters in UTF-8.
bool PlatformSameTextNoCase(const std::string& a, const std::string& b);
