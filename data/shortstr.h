// Short strings inside fixed-layout records: a length byte and N character positions,
// Windows-1252 in the record, UTF-8 outside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/cp1252.h"

#pragma pack(push, 1)
template <std::size_t N>
struct TShortStr {
  static_assert(N >= 1 && N <= 255);
  uint8_t Len;
  char Chr[N];

  static constexpr std::size_t MaxLen = N;

  // The text as UTF-8; a damaged length byte above N is read as N.
  std::string Get() const { return Cp1252ToUtf8(Bytes()); }
  // The stored Windows-1252 bytes.
  std::string_view Bytes() const { return std::string_view(Chr, Len > N ? N : Len); }
  // Stores the text cut to N Windows-1252 bytes; false when it had to be cut.
  bool Set(std::string_view utf8) {
    std::string b = Utf8ToCp1252(utf8);
    bool whole = b.size() <= N;
    SetBytes(std::string_view(b).substr(0, N));
    return whole;
  }
  // Stores raw Windows-1252 bytes cut to N; positions past the length are left as they were.
  void SetBytes(std::string_view b) {
    std::size_t n = b.size() < N ? b.size() : N;
    std::memcpy(Chr, b.data(), n);
    Len = static_cast<uint8_t>(n);
  }
  void Clear() { Len = 0; }
};
#pragma pack(pop)
