// Picture masks of the entry fields and the numeric table cells, and the Danish number
// text they show ("1.234,50"): what a field accepts, how it reads and how it shows.
#pragma once

#include <optional>
#include <string>

// The value kind behind a field.
enum class TPictureDataType { pdString, pdInteger, pdWord, pdDouble };

// Picture characters: '9', 'i', '#' and 'f' are digit places of a number ('9' a digit of a
// text), ',' groups thousands, '.' is the decimal point; in a text '!' is any character shown
// upper case, 'L' lower case, 'a'/'A' a letter (upper case), 'X'/'x' any character, and any
// other character a literal.
class TPictureMask {
public:
  TPictureMask() = default;
  TPictureMask(const std::string& picture, TPictureDataType type, int decimals = 0);

  std::string Picture;
  TPictureDataType DataType = TPictureDataType::pdString;
  int DecimalPlaces = 0;
  int MaxLength = 0;     // characters of the text; 0: the picture's length (no limit without)
  bool Grouping = false; // the picture groups thousands
  bool HasRange = false;
  double RangeLo = 0;
  double RangeHi = 0;

  bool IsNumeric() const { return DataType != TPictureDataType::pdString; }
  // An amount of whole kroner: a double without decimals, its thousands grouped (a code or a
  // count is not grouped).
  bool TakesOere() const { return DataType == TPictureDataType::pdDouble && DecimalPlaces == 0 && Grouping; }
  int IntegerDigits() const { return FIntDigits; }

  // Whether Text is acceptable while typing (may be incomplete, e.g. "-" or "12,"). An amount
  // of whole kroner takes øre too, at most two places.
  bool AcceptsPartial(const std::string& text) const;
  // Converts a typed text to what the field holds (upper-casing places marked '!'); nullopt
  // when it is refused.
  std::optional<std::string> Filter(const std::string& text) const;
  // Reads the text of a numeric field; nullopt when it is not a number or out of range. An
  // amount of whole kroner rounds øre typed into it half away from zero, as the amounts are
  // rounded when they are stored.
  std::optional<double> Value(const std::string& text) const;
  // The text of a value as the field shows it when it does not have the focus.
  std::string Format(double value) const;

private:
  static constexpr int cOereDigits = 2;
  int FIntDigits = 0;
};

// Danish number text: Decimals places, "," as decimal mark, "." between thousands when Group.
std::string FormatNumberDK(double value, int decimals, bool group);
// An amount as TryStrToAmount reads it ("1.234,50", "-12", "12,5", "300.000"), or nothing.
std::optional<double> ParseNumberDK(const std::string& text);
