// Facts about the machine for the system information: memory, the mounted file systems with
// their kind, the system's name and the processor family. The readers take the text of the
// system's files, so that fixed inputs can be given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TMemoryInfo {
  uint64_t TotalPhys = 0, AvailPhys = 0, TotalSwap = 0, FreeSwap = 0;  // bytes
};
// From the text of /proc/meminfo; false when the totals are missing.
bool ParseMemInfo(const std::string& text, TMemoryInfo& info);
bool PlatformMemoryInfo(TMemoryInfo& info);

enum class TDriveKind { Unknown, Removable, Fixed, Remote, CdRom, RamDisk };
struct TMountEntry {
  std::string Source, MountPoint, Type;
  TDriveKind Kind = TDriveKind::Unknown;
};
// The mounted file systems from the text of /proc/mounts, pseudo file systems left out.
std::vector<TMountEntry> ParseMounts(const std::string& text);
std::vector<TMountEntry> PlatformMounts();

// The system's name from the text of os-release (PRETTY_NAME, else NAME); "Linux" when none.
std::string ParseOsReleaseName(const std::string& text);
std::string PlatformOsName();

// The processor family: 3, 4, 5 (586 or better) or 0 unknown.
int PlatformCpuFamily();
