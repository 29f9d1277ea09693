#include "base/clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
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

std::string DateTimeToStr(TDateTime t) {
  if (!std::isfinite(t) || t < -693593.0 || t > 2958465.0) return "";
  const double day = std::floor(t);
  const auto ymd = std::chrono::year_month_day{std::chrono::sys_days{std::chrono::year{1899} / 12 / 30} +
                                               std::chrono::days{static_cast<int64_t>(day)}};
  const int secs = static_cast<int>(std::lround((t - day) * 86400.0)) % 86400;
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02u.%02u.%04d %02d:%02d:%02d", unsigned(ymd.day()),
                unsigned(ymd.month()), int(ymd.year()), secs / 3600, secs / 60 % 60, secs % 60);
  return buf;
}
