// Reading a text file of outside programs line by line: Windows-1252 bytes, lines ended by CR LF
// or a lone LF, handed out as UTF-8 without their ends. Serves every reader of separator and
// comma files.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>

class TLinjeLaeser {
public:
  // Reads from In, which the caller keeps alive.
  explicit TLinjeLaeser(std::istream& in) : In(&in) {}
  // Opens the file (found without regard to case); Open() tells whether that succeeded.
  explicit TLinjeLaeser(const std::string& fileName);
  TLinjeLaeser(const TLinjeLaeser&) = delete;
  TLinjeLaeser& operator=(const TLinjeLaeser&) = delete;

  bool Open() const { return In != nullptr; }
  // The next line, counted; false at the end of the file. A read error raises EInOutError and
  // leaves the count at the line that could not be read.
  bool ReadLine(std::string& line);
  // Lines read so far, the one in hand included.
  int32_t LineNo() const { return Linje; }
  // The line in hand as read, Windows-1252 bytes.
  const std::string& RawLine() const { return Raa; }

private:
  std::unique_ptr<std::istream> Own;
  std::istream* In = nullptr;
  int32_t Linje = 0;
  std::string Raa;
};
