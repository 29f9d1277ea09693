// A whole file read at once, for the small text files of settings and reports.
#pragma once

#include <string>

#include <cstddef>

// The largest settings or text file the program reads whole; no file of the program comes near it.
constexpr std::size_t PlatformMaxTextFile = 16u * 1024 * 1024;

// Reads the whole file at Path into Bytes. It never blocks on what stands at the name: the file is
// opened without blocking and then looked at. Anything but a regular file (a folder, a FIFO, a
// device, also at the end of a link) is refused with EINVAL, a file above MaxBytes with EFBIG;
// otherwise 0, or the errno of the open or read (ENOENT for a missing file).
int PlatformReadTextFile(const std::string& path, std::string& bytes, std::size_t maxBytes = PlatformMaxTextFile);

// The whole content of a file; empty when it cannot be read or PlatformReadTextFile refuses it.
std::string PlatformReadFile(const std::string& path);

// Copies From to To when no file To (in any case) exists yet, making To's folders, and replaces
// To whole or not at all: a user's own copy started from one the program ships or last year's.
// A From that is missing or cannot be read is no copy. True when To is there afterwards.
bool PlatformCopyIfMissing(const std::string& from, const std::string& to);
