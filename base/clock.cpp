#include "base/clock.h"

#include <ctime>
#include <mutex>
#include <sys/time.h>

namespace {

std::mutex gClockMutex;
std::function<TDateTime()> gClock;

TDateTime SystemNow() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  std::tm lt{};
  const time_t secs = tv.tv_sec;
  localtime_r(&secs, &lt);
  // Days from 30.12.1899 to 1.1.1970 are 25569; local wall time, as the desktop shows it.
  const time_t localSecs = timegm(&lt);
  return 25569.0 + (static_cast<double>(localSecs) + tv.tv_usec / 1e6) / 86400.0;
}

}  // namespace

TDateTime Now() {
  std::function<TDateTime()> clock;
  {
    std::lock_guard<std::mutex> lock(gClockMutex);
    clock = gClock;
  }
  return clock ? clock() : SystemNow();
}

void SetClock(std::function<TDateTime()> clock) {
  std::lock_guard<std::mutex> lock(gClockMutex);
  gClock = std::move(clock);
}

TClockOverride::TClockOverride(TDateTime fixed) {
  std::lock_guard<std::mutex> lock(gClockMutex);
  Previous = gClock;
  gClock = [fixed] { return fixed; };
}

TClockOverride::~TClockOverride() {
  std::lock_guard<std::mutex> lock(gClockMutex);
  gClock = Previous;
}
