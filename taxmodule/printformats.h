// The number, date and time formats of a printout's language (0 Danish, 1 English): what a
// printout writes its dates, times and amounts in, whatever the desktop's locale.
#pragma once

#include <cstdint>
#include <string>

#include "base/clock.h"

struct TPrintFormats {
  char DateSeparator = '-';
  std::string ShortDateFormat = "dd-MM-yyyy";
  char TimeSeparator = ':';
  std::string TimeAMString;
  std::string TimePMString;
  std::string ShortTimeFormat = "HH:mm";
  std::string LongTimeFormat = "HH:mm:ss";
};

// Another language than 0 and 1 gives the Danish formats.
TPrintFormats PrintFormatsFor(uint8_t language);

// The runtime's date-time format: d dd M MM yy yyyy, h hh (H HH) n nn (m mm after an hour)
// s ss, ampm (a 12-hour clock with the AM and PM strings), "/" the date separator, ":" the time
// separator; text in double or single quotes and other characters as they stand.
std::string FormatPrintDateTime(const std::string& format, TDateTime t, const TPrintFormats& formats);
inline std::string PrintDateText(TDateTime t, const TPrintFormats& f) {
  return FormatPrintDateTime(f.ShortDateFormat, t, f);
}
inline std::string PrintTimeText(TDateTime t, const TPrintFormats& f) {
  return FormatPrintDateTime(f.ShortTimeFormat, t, f);
}
