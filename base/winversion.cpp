#include "base/winversion.h"

#include <sys/utsname.h>
#include <utility>

namespace {

constexpr int PlatformWin32s = 0, PlatformWindows = 1, PlatformNT = 2;

std::function<int(utsname*)>& Query() {
  static std::function<int(utsname*)> query;
  return query;
}

int QuerySystem(utsname& u) { return Query() ? Query()(&u) : uname(&u); }

// Linux stands in for the NT family, later than any version the codes name.
bool SystemKnown() {
  utsname u{};
  return QuerySystem(u) == 0;
}

}  // namespace

uint8_t WinVersionCode(int platform, int major, int minor, const char* csdVersion) {
  const char sp2 = csdVersion && csdVersion[0] ? csdVersion[1] : '\0';
  if (platform == PlatformWin32s) return 0;
  if (platform == PlatformWindows) {
    if (major == 4 && minor == 0) return sp2 == 'C' ? 2 : 1;
    if (major == 4 && minor == 10) return sp2 == 'A' ? 4 : 3;
    if (major == 4 && minor == 90) return 5;
    return 10;
  }
  if (platform == PlatformNT) {
    if (major <= 4) return 6;
    if (major == 5 && minor == 0) return 7;
    if (major == 5 && minor == 1) return 8;
    if (major == 5 && minor == 2) return 9;
  }
  return 10;
}

uint8_t GetWinVersion() {
  if (!SystemKnown()) throw EWinVersionException("GetWinVersionEx: unable to retrieve Windows version.");
  return 10;
}

bool IsWinNT() { return SystemKnown(); }

uint8_t WinPlatformCode(int platform, int minor) {
  if (platform == PlatformWindows && minor >= 10) return 3;
  return static_cast<uint8_t>(platform);
}

uint8_t GetWinPlatform() { return SystemKnown() ? WinPlatformCode(PlatformNT, 0) : 255; }

bool IsWinVersionAbove5() {
  return SystemKnown();
}

std::string GetWindowsName(int platform, int major, int minor, const char* csdVersion, bool serverR2,
                           bool workstation) {
  const char sp2 = csdVersion && csdVersion[0] ? csdVersion[1] : '\0';
  if (platform == PlatformWin32s) return "Windows 3.1";
  if (platform == PlatformWindows) {
    if (major == 4 && minor == 0) return sp2 == 'B' || sp2 == 'C' ? "Windows 95 OSR2" : "Windows 95";
    if (major == 4 && minor == 10) return sp2 == 'A' ? "Windows 98 SE" : "Windows 98";
    if (major == 4 && minor == 90) return "Windows Millennium Edition";
    return {};
  }
  if (platform == PlatformNT) {
    if (major == 5 && minor == 0) return "Windows 2000";
    if (major == 5 && minor == 1) return "Windows XP";
    if (major == 5 && minor == 2) return serverR2 ? "Windows Server 2003 R2" : "Windows Server 2003";
    if (major == 6 && minor == 0) return workstation ? "Windows Vista" : "Windows Server 2008";
    if (major == 6 && minor == 1) return workstation ? "Windows 7" : "Windows Server 2008 R2";
  }
  return {};
}

bool GetWindowsVersion(int& major, int& minor, int& build) {
  utsname u{};
  if (QuerySystem(u) != 0) return false;
  int parts[3] = {0, 0, 0};
  int n = 0;
  const char* p = u.release;
  while (n < 3 && *p >= '0' && *p <= '9') {
    int v = 0;
    while (*p >= '0' && *p <= '9') v = v * 10 + (*p++ - '0');
    parts[n++] = v;
    if (*p != '.') break;
    ++p;
  }
  if (n < 2) return false;
  major = parts[0];
  minor = parts[1];
  build = parts[2];
  return true;
}

bool GetWindowsVersion(int& major, int& minor) {
  int build = 0;
  return GetWindowsVersion(major, minor, build);
}

TSystemVersionOverride::TSystemVersionOverride(std::function<int(utsname*)> query) : Previous(Query()) {
  Query() = std::move(query);
}

TSystemVersionOverride::~TSystemVersionOverride() { Query() = std::move(Previous); }
