#include "base/konvlog.h"

#include "base/clock.h"
#include "base/osutil.h"
#include "base/sysregi.h"
#include "base/tpstring.h"

void SkrivKonvLog(const std::string& logFolder, const std::string& fileName, const std::string& message,
                  bool rewrite) {
  const std::string folder = logFolder.empty() ? GetWinDir() : AddBackSlash(logFolder);
  AppendLineToFile(folder + fileName, DateTimeToStr(Now()) + ": " + message, rewrite);
}

void AppendLogLine(const std::string& settingsFolder, const std::string& fileName, const std::string& line,
                   bool rewrite) {
  try {
    SkrivKonvLog(settingsFolder, fileName, line, rewrite);
  } catch (const std::exception&) {
    // A log line is never worth stopping for.
  }
}
