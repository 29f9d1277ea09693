// Finding files by a Windows mask ("*" and "?", letters in any case), as FindFirst/FindNext do.
#pragma once

#include <string>
#include <vector>

// True when Name matches Mask the Windows way: "*" any run of characters, "?" one character
// (or none at the end of the name or before its "."), ".*" at the end also matches no extension,
// letters in any case.
bool PlatformMatchesMask(const std::string& name, const std::string& mask);

struct TFoundEntry {
  std::string Name;
  bool IsFolder = false;
  bool IsFile = false;  // an ordinary file (a link counts as what it points to)
};

// Entries of Folder whose names match Mask, "." and ".." left out, sorted by name ignoring case
// as Windows file systems give them. Empty when Folder cannot be read.
std::vector<TFoundEntry> PlatformFindEntries(const std::string& folder, const std::string& mask);
