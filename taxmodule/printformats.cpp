#include "taxmodule/printformats.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>

TPrintFormats PrintFormatsFor(uint8_t language) {
  TPrintFormats f;
  if (language == 1) {
    f.DateSeparator = '/';
    f.ShortDateFormat = "dd/MM/yyyy";
    f.TimeAMString = "AM";
    f.TimePMString = "PM";
    f.ShortTimeFormat = "h:mm ampm";
    f.LongTimeFormat = "h:mm:ss ampm";
  }
  return f;
}

namespace {

bool StartsWithNoCase(const std::string& s, std::size_t at, const char* word) {
  for (std::size_t i = 0; word[i]; ++i)
    if (at + i >= s.size() || std::tolower(static_cast<unsigned char>(s[at + i])) != word[i]) return false;
  return true;
}

std::string Number(int v, bool twoDigits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, twoDigits ? "%02d" : "%d", v);
  return buf;
}

}  // namespace

std::string FormatPrintDateTime(const std::string& format, TDateTime t, const TPrintFormats& formats) {
  if (!std::isfinite(t) || t < -693593.0 || t > 2958465.0) return "";
  const double day = std::floor(t);
  const auto ymd = std::chrono::year_month_day{std::chrono::sys_days{std::chrono::year{1899} / 12 / 30} +
                                               std::chrono::days{static_cast<int64_t>(day)}};
  const int secs = static_cast<int>(std::floor((t - day) * 86400.0 + 0.0005)) % 86400;
  const int hour = secs / 3600, minute = secs / 60 % 60, second = secs % 60;
  bool twelveHour = false;
  for (std::size_t i = 0; i < format.size(); ++i)
    if (StartsWithNoCase(format, i, "ampm")) twelveHour = true;
  std::string out;
  bool afterHour = false;
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    const char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t run = 1;
    while (i + run < format.size() && std::tolower(static_cast<unsigned char>(format[i + run])) == lc) ++run;
    if (c == '"' || c == '\'') {
      const std::size_t end = format.find(c, i + 1);
      out += format.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
      i = end == std::string::npos ? format.size() : end + 1;
      continue;
    }
    if (StartsWithNoCase(format, i, "ampm")) {
      out += hour < 12 ? formats.TimeAMString : formats.TimePMString;
      i += 4;
      continue;
    }
    switch (lc) {
      case 'd': out += Number(unsigned(ymd.day()), run >= 2); afterHour = false; break;
      case 'y': out += run >= 3 ? Number(int(ymd.year()), false) : Number(int(ymd.year()) % 100, true); break;
      case 'h': {
        int h = hour;
        if (twelveHour) {
          h %= 12;
          if (h == 0) h = 12;
        }
        out += Number(h, run >= 2);
        afterHour = true;
        i += run;
        continue;
      }
      case 'n': out += Number(minute, run >= 2); break;
      case 'm':
        out += afterHour ? Number(minute, run >= 2) : Number(unsigned(ymd.month()), run >= 2);
        afterHour = false;
        break;
      case 's': out += Number(second, run >= 2); break;
      case '/': out.append(run, formats.DateSeparator); break;
      case ':': out.append(run, formats.TimeSeparator); break;
      default: out.append(format, i, run); break;
    }
    i += run;
  }
  return out;
}
