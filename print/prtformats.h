// The number, date and time formats a printout is made with, one value per language: amounts,
// print rules, dates and the page headers' date read them, never the process's or the locale's.
#pragma once

#include <cstdint>
#include <string>

struct TPrintFormats {
  char ThousandSeparator = '.';
  char DecimalSeparator = ',';
  char DateSeparator = '-';
  std::string ShortDateFormat = "dd-MM-yyyy";
  char TimeSeparator = ':';
  std::string TimeAMString, TimePMString;
  std::string ShortTimeFormat = "HH:mm";
  std::string LongTimeFormat = "HH:mm:ss";
};

// Language 0 Danish, 1 English; any other language leaves Formats as they are.
void SetPrintFormats(uint8_t language, TPrintFormats& formats);
TPrintFormats PrintFormatsOf(uint8_t language);

// A date or a time of day in the short date format, or the short or long time format: "dd",
// "d", "MM", "M", "yyyy", "yy", "HH", "H", "hh", "h", "mm", "ss" and "ampm" (the AM or PM
// string; it makes "h" count 1..12); other characters are copied.
std::string FormatPrintDate(const TPrintFormats& formats, int day, int month, int year);
std::string FormatPrintTime(const TPrintFormats& formats, int hour, int minute, int second, bool longFormat);
