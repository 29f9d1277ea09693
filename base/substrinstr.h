// A text kept as a list of parts between separator characters, with a limit on the joined length
// (the header text of a customer file is one). The separator is one character of the file's code
// page, which in the program's text may take more than one byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/exception.h"

class EObjError : public Exception {
public:
  using Exception::Exception;
};
class ESubStrInStr : public EObjError {
public:
  using EObjError::EObjError;
};
class ESSISTooLong : public ESubStrInStr {
public:
  using ESubStrInStr::ESubStrInStr;
};
class ESSISIndexError : public ESubStrInStr {
public:
  using ESubStrInStr::ESubStrInStr;
};
class ESSISCountError : public ESubStrInStr {
public:
  using ESubStrInStr::ESubStrInStr;
};

class TSubStrInStr {
public:
  TSubStrInStr(char Separator, std::string_view Text, uint8_t MaxLen);
  TSubStrInStr(std::string_view Separator, std::string_view Text, uint8_t MaxLen);

  // Splits Text: "a" is one part, "a|b" two, "a||b" three, "a|" two, "" none. MaxLen is not
  // tested here.
  void SetText(std::string_view Text);
  // The parts joined with the separator.
  std::string GetText() const;
  int GetCount() const { return static_cast<int>(Parts.size()); }
  // ESSISIndexError when Index >= GetCount().
  std::string GetSubStr(uint8_t Index) const;
  // ESSISIndexError as above; ESSISTooLong, changing nothing, when the joined text would be
  // longer than MaxLen (counted in Windows-1252 bytes).
  void SetSubStr(uint8_t Index, std::string_view S);
  // ESSISCountError for N < 0; drops the last parts or appends empty ones.
  void SetCount(int32_t N);

  std::string Separator;
  std::vector<std::string> Parts;
  uint8_t MaxLen;
};
