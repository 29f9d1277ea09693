// The one source of the current time, so that tests can fix it.
#pragma once

#include <functional>
#include <string>

// TDateTime: days since 30 December 1899, time as the fraction.
using TDateTime = double;

// Local time now, through the installed clock.
TDateTime Now();

// "31.12.2009 14:05:09", the Danish short date and long time; empty outside the years 1..9999.
std::string DateTimeToStr(TDateTime t);

// Replaces the clock; an empty function restores the system clock.
void SetClock(std::function<TDateTime()> clock);

// Fixes the clock for a scope and puts the previous one back.
class TClockOverride {
public:
  explicit TClockOverride(TDateTime fixed);
  ~TClockOverride();
  TClockOverride(const TClockOverride&) = delete;
  TClockOverride& operator=(const TClockOverride&) = delete;

private:
  std::function<TDateTime()> Previous;
};
