// Text crosses the file boundary as Windows-1252; in memory it is UTF-8.
#pragma once

#include <string>
#include <string_view>

// Windows-1252 bytes to UTF-8. The five undefined bytes map to U+FFFD.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes; a character that has no byte there becomes '?'.
// Invalid UTF-8 is taken byte by byte as Windows-1252 (files from old versions).
std::string Utf8ToCp1252(std::string_view text);

// The Windows-1252 byte Utf8ToCp1252 makes of the character at text[i], i moved past it: for a
// walk over the bytes without the converted copy (i below text's size).
char NextCp1252Byte(std::string_view text, std::size_t& i);

// The number of Windows-1252 bytes the text takes; short-string limits count these.
std::size_t Cp1252Length(std::string_view text);

// Cuts a UTF-8 text to at most maxBytes Windows-1252 bytes without splitting a character.
std::string Cp1252Truncate(std::string_view text, std::size_t maxBytes);
// The bytes of Text that Cp1252Truncate keeps.
std::size_t Cp1252TruncatedSize(std::string_view text, std::size_t maxBytes);
