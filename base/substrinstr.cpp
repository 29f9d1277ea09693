// A text kept as a list of separated parts.
#include "base/substrinstr.h"

#include "base/cp1252.h"
#include "base/tpstring.h"

TSubStrInStr::TSubStrInStr(char Separator, std::string_view Text, uint8_t MaxLen)
    : TSubStrInStr(std::string_view(&Separator, 1), Text, MaxLen) {}

TSubStrInStr::TSubStrInStr(std::string_view Separator, std::string_view Text, uint8_t MaxLen)
    : Separator(Separator), MaxLen(MaxLen) {
  SetText(Text);
}

void TSubStrInStr::SetText(std::string_view Text) {
  Parts.clear();
  std::string rest(Text);
  while (!rest.empty()) {
    std::string part;
    SplitOff(rest, Separator, part);
    Parts.push_back(std::move(part));
  }
  if (!Text.empty() && !Separator.empty() && Text.ends_with(Separator)) Parts.emplace_back();
}

std::string TSubStrInStr::GetText() const {
  std::string s;
  for (std::size_t i = 0; i < Parts.size(); ++i) {
    if (i > 0) s += Separator;
    s += Parts[i];
  }
  return s;
}

std::string TSubStrInStr::GetSubStr(uint8_t Index) const {
  if (Index >= Parts.size())
    throw ESSISIndexError("GetSubStr:Index out of range:" + std::to_string(Index));
  return Parts[Index];
}

void TSubStrInStr::SetSubStr(uint8_t Index, std::string_view S) {
  if (Index >= Parts.size())
    throw ESSISIndexError("SetSubStr:Index out of range:" + std::to_string(Index));
  std::size_t len = Parts.size() - 1;  // the separators
  for (std::size_t i = 0; i < Parts.size(); ++i) len += Cp1252Length(i == Index ? S : Parts[i]);
  if (len > MaxLen) throw ESSISTooLong("SetSubStr:String too long");
  Parts[Index] = std::string(S);
}

void TSubStrInStr::SetCount(int32_t N) {
  if (N < 0) throw ESSISCountError("SetCount:Value out of range:" + std::to_string(N));
  Parts.resize(static_cast<std::size_t>(N));
}
