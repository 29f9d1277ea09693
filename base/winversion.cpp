#include "base/winversion.h"

#include <sys/utsname.h>

namespace {

constexpr int PlatformWin32s = 0, PlatformWindows = 1, PlatformNT = 2;

// Linux stands in for the NT family, later than any version the codes name.
bool SystemKnown() {
  utsname u{};
  return uname(&u) == 0;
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

bool IsWinVersionAbove5() {
  return SystemKnown();
}
