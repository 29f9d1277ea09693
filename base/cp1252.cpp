// Windows-1252 <-> UTF-8.
#include "base/cp1252.h"

#include <cstdint>

namespace {

// 0x80..0x9F; 0 marks the bytes Windows-1252 leaves undefined.
const char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when it is not valid UTF-8.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
  const auto b0 = static_cast<uint8_t>(text[i]);
  std::size_t len;
  if (b0 < 0x80) { cp = b0; return 1; }
  if ((b0 & 0xE0) == 0xC0) { len = 2; cp = b0 & 0x1F; }
  else if ((b0 & 0xF0) == 0xE0) { len = 3; cp = b0 & 0x0F; }
  else if ((b0 & 0xF8) == 0xF0) { len = 4; cp = b0 & 0x07; }
  else return 0;
  if (i + len > text.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<uint8_t>(text[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  static const char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

char ToCp1252Byte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (int k = 0; k < 32; ++k)
    if (kHigh[k] == cp && cp != 0) return static_cast<char>(0x80 + k);
  return '?';
}

}  // namespace

namespace {
// Plain ASCII is the same in both encodings (field numbers, most names).
bool ErAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<uint8_t>(c) >= 0x80) return false;
  return true;
}
}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  if (ErAscii(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (std::size_t i = 0; i < bytes.size();) {
    // Runs of ASCII go over whole (a reference file is mostly ASCII).
    std::size_t run = i;
    while (run < bytes.size() && static_cast<uint8_t>(bytes[run]) < 0x80) ++run;
    out.append(bytes.data() + i, run - i);
    if (run == bytes.size()) break;
    const auto b = static_cast<uint8_t>(bytes[run]);
    if (b < 0xA0) AppendUtf8(out, kHigh[b - 0x80] ? kHigh[b - 0x80] : 0xFFFD);
    else AppendUtf8(out, b);
    i = run + 1;
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  if (ErAscii(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp;
    const std::size_t len = DecodeUtf8(text, i, cp);
    if (len == 0) { out += text[i]; ++i; continue; }
    out += ToCp1252Byte(cp);
    i += len;
  }
  return out;
}

char NextCp1252Byte(std::string_view text, std::size_t& i) {
  char32_t cp;
  const std::size_t len = DecodeUtf8(text, i, cp);
  if (len == 0) return text[i++];
  i += len;
  return ToCp1252Byte(cp);
}

std::size_t Cp1252Length(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++n) {
    char32_t cp;
    const std::size_t len = DecodeUtf8(text, i, cp);
    i += len ? len : 1;
  }
  return n;
}

std::string Cp1252Truncate(std::string_view text, std::size_t maxBytes) {
  return std::string(text.substr(0, Cp1252TruncatedSize(text, maxBytes)));
}

std::size_t Cp1252TruncatedSize(std::string_view text, std::size_t maxBytes) {
  // Each character is at least one byte in both: a text no longer than the limit is kept whole.
  if (text.size() <= maxBytes) return text.size();
  std::size_t n = 0, i = 0;
  while (i < text.size() && n < maxBytes) {
    if (static_cast<uint8_t>(text[i]) < 0x80) {
      ++i;
    } else {
      char32_t cp;
      const std::size_t len = DecodeUtf8(text, i, cp);
      i += len ? len : 1;
    }
    ++n;
  }
  return i;
}
