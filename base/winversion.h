// Which version of the system the program runs on, as the Windows version codes the callers test.
// This system runs on Linux, which answers as a later member of the NT family.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/exception.h"

class EWinVersionException : public Exception {
public:
  using Exception::Exception;
};

// 0 Win32s, 1-5 the Windows 95 family, 6 NT 4 or older, 7 NT 5.0, 8 NT 5.1, 9 NT 5.2,
// 10 any other (later versions). Raises EWinVersionException when the version cannot be read.
uint8_t GetWinVersion();
// The code for a platform and version as the system reports them (the table above).
// Platform: 0 Win32s, 1 the 95 family, 2 NT; CsdVersion is the service-pack text.
uint8_t WinVersionCode(int platform, int major, int minor, const char* csdVersion);
bool IsWinNT();

// The business module's platform code: the platform identifier (0 Win32s, 1 the 95 family,
// 2 NT), except 3 for the 95 family from minor version 10 on; 255 when the version cannot be read.
uint8_t GetWinPlatform();
uint8_t WinPlatformCode(int platform, int minor);
// NT family with major * 256 + minor above 5 * 256 (Windows XP and later); false when unknown.
bool IsWinVersionAbove5();

// The Windows name of a platform and version (platform as WinVersionCode's), with the second
// character of the service-pack text, the R2 edition marker and whether the product is a
// workstation; empty for any combination the names do not cover.
std::string GetWindowsName(int platform, int major, int minor, const char* csdVersion, bool serverR2,
                           bool workstation);
// The running system's major and minor version (the kernel's here), and its build (the kernel's
// patch level); false, leaving them unchanged, when it cannot be read.
bool GetWindowsVersion(int& major, int& minor);
bool GetWindowsVersion(int& major, int& minor, int& build);

// The system's version query (uname here); tests replace it for a scope.
struct utsname;
class TSystemVersionOverride {
public:
  explicit TSystemVersionOverride(std::function<int(utsname*)> query);
  ~TSystemVersionOverride();
  TSystemVersionOverride(const TSystemVersionOverride&) = delete;
  TSystemVersionOverride& operator=(const TSystemVersionOverride&) = delete;

private:
  std::function<int(utsname*)> Previous;
};
