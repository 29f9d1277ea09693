// An outside RTF text placed in a document, over any bytes: the placed group must open at its
// start and close at its end and nowhere before, whatever groups, tables, binary data or font
// numbers the text holds, and the tables it leaves must be whole groups too.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "print/rtfplace.h"

namespace {

// Whether S is one group: "{" first, its closing "}" last, binary data and escapes skipped as
// a reader skips them.
bool IsOneGroup(const std::string& s) {
  if (s.empty() || s[0] != '{') return false;
  int64_t depth = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\\') {
      size_t j = i + 1;
      std::string word;
      while (j < s.size() && ((s[j] >= 'a' && s[j] <= 'z') || (s[j] >= 'A' && s[j] <= 'Z'))) word += s[j++];
      if (word.empty()) {
        i = j;  // a symbol: the character after the backslash is not a brace of the text
        continue;
      }
      int64_t param = 0;
      if (j < s.size() && s[j] == '-') ++j;
      while (j < s.size() && s[j] >= '0' && s[j] <= '9') param = std::min<int64_t>(param * 10 + (s[j++] - '0'), 1 << 30);
      if (j < s.size() && s[j] == ' ') ++j;
      if (word == "bin") j += static_cast<size_t>(param);
      i = j - 1;
      continue;
    }
    if (c == '{') ++depth;
    if (c == '}' && --depth == 0 && i + 1 != s.size()) return false;
    if (depth < 0) return false;
  }
  return depth == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string rtf(reinterpret_cast<const char*>(data), size);
  TRtfTables tables;
  tables.FontNumber("Times New Roman");
  const std::string placed = PlaceRtfText(rtf, tables);
  if (!IsOneGroup(placed)) std::abort();
  if (!IsOneGroup(tables.FontTableRtf())) std::abort();
  const std::string colors = tables.ColorTableRtf();
  if (!colors.empty() && !IsOneGroup(colors)) std::abort();
  // Placed twice into the same tables, the text asks for no further fonts or colours.
  const size_t fonts = tables.Fonts.size(), colours = tables.Colors.size();
  if (PlaceRtfText(rtf, tables) != placed || tables.Fonts.size() != fonts || tables.Colors.size() != colours)
    std::abort();
  return 0;
}
