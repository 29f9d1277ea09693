// The print formats of the two printout languages.
#include "print/prtformats.h"

#include <cstdio>

void SetPrintFormats(uint8_t language, TPrintFormats& f) {
  if (language == 0) {
    f.ThousandSeparator = '.';
    f.DecimalSeparator = ',';
    f.DateSeparator = '-';
    f.ShortDateFormat = "dd-MM-yyyy";
    f.TimeSeparator = ':';
    f.TimeAMString.clear();
    f.TimePMString.clear();
    f.ShortTimeFormat = "HH:mm";
    f.LongTimeFormat = "HH:mm:ss";
  } else if (language == 1) {
    f.ThousandSeparator = ',';
    f.DecimalSeparator = '.';
    f.DateSeparator = '/';
    f.ShortDateFormat = "dd/MM/yyyy";
    f.TimeSeparator = ':';
    f.TimeAMString = "AM";
    f.TimePMString = "PM";
    f.ShortTimeFormat = "h:mm ampm";
    f.LongTimeFormat = "h:mm:ss ampm";
  }
}

TPrintFormats PrintFormatsOf(uint8_t language) {
  TPrintFormats f;
  SetPrintFormats(language, f);
  return f;
}

namespace {

struct TDelTid {
  int Day = 0, Month = 0, Year = 0, Hour = 0, Minute = 0, Second = 0;
};

std::string Tal(int v, int cifre) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", cifre, v);
  return buf;
}

std::string Udfyld(const TPrintFormats& f, const std::string& format, const TDelTid& t) {
  const bool ampm = format.find("ampm") != std::string::npos;
  std::string ud;
  for (std::size_t i = 0; i < format.size();) {
    auto er = [&](const char* s) { return format.compare(i, std::char_traits<char>::length(s), s) == 0; };
    auto tag = [&](const char* s, const std::string& v) {
      ud += v;
      i += std::char_traits<char>::length(s);
    };
    const int h12 = t.Hour % 12 == 0 ? 12 : t.Hour % 12;
    if (er("ampm")) tag("ampm", t.Hour < 12 ? f.TimeAMString : f.TimePMString);
    else if (er("yyyy")) tag("yyyy", Tal(t.Year, 4));
    else if (er("yy")) tag("yy", Tal(t.Year % 100, 2));
    else if (er("dd")) tag("dd", Tal(t.Day, 2));
    else if (er("d")) tag("d", std::to_string(t.Day));
    else if (er("MM")) tag("MM", Tal(t.Month, 2));
    else if (er("M")) tag("M", std::to_string(t.Month));
    else if (er("HH") || er("hh")) tag("HH", Tal(ampm ? h12 : t.Hour, 2));
    else if (er("H") || er("h")) tag("H", std::to_string(ampm ? h12 : t.Hour));
    else if (er("mm")) tag("mm", Tal(t.Minute, 2));
    else if (er("ss")) tag("ss", Tal(t.Second, 2));
    else ud += format[i++];
  }
  return ud;
}

}  // namespace

std::string FormatPrintDate(const TPrintFormats& f, int day, int month, int year) {
  return Udfyld(f, f.ShortDateFormat, {day, month, year, 0, 0, 0});
}

std::string FormatPrintTime(const TPrintFormats& f, int hour, int minute, int second, bool longFormat) {
  return Udfyld(f, longFormat ? f.LongTimeFormat : f.ShortTimeFormat, {0, 0, 0, hour, minute, second});
}
