// A whole file read at once, for the small text files of settings and reports.
#pragma once

#include <string>

// The whole content of a file; empty when it cannot be read.
std::string PlatformReadFile(const std::string& path);

// Copies From to To when no file To (in any case) exists yet, making To's folders, and replaces
// To whole or not at all: a user's own copy started from one the program ships or last year's.
// A From that is missing or cannot be read is no copy. True when To is there afterwards.
bool PlatformCopyIfMissing(const std::string& from, const std::string& to);
