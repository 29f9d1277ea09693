// INI files: the settings files of the suite, read and written with the Windows profile rules
// (platform/inidoc.h). Windows-1252 on disk, UTF-8 here. Every call goes to the file, as the
// profile routines do; a write replaces the file whole, under a lock, or raises and leaves it
// as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/exception.h"

class EIniFileException : public Exception {
public:
  using Exception::Exception;
};

class TIniFile {
public:
  // A name without a folder lies in the Windows folder (platform/folders.h). An existing file is
  // found without regard to the case of its name.
  explicit TIniFile(const std::string& fileName);

  const std::string& FileName() const { return Name; }

  std::string ReadString(const std::string& section, const std::string& ident,
                         const std::string& defaultValue) const;
  // Decimal, or hexadecimal after "0x" or "$"; anything else gives Default.
  int32_t ReadInteger(const std::string& section, const std::string& ident,
                      int32_t defaultValue) const;
  // Stored as an integer, 0 false.
  bool ReadBool(const std::string& section, const std::string& ident, bool defaultValue) const;

  // Raise EIniFileException when the file cannot be written (read-only file or folder), or the
  // text cannot be stored (line breaks, characters outside Windows-1252).
  void WriteString(const std::string& section, const std::string& ident, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& ident, int32_t value);
  void WriteBool(const std::string& section, const std::string& ident, bool value);

  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& ident) const;
  // Key names of a section; all section names; "key=value" lines of a section.
  void ReadSection(const std::string& section, std::vector<std::string>& strings) const;
  void ReadSections(std::vector<std::string>& strings) const;
  void ReadSectionValues(const std::string& section, std::vector<std::string>& strings) const;

  void EraseSection(const std::string& section);
  void DeleteKey(const std::string& section, const std::string& ident);

private:
  std::string Name;
};

// The integer rule of ReadInteger, for callers that parse such texts themselves.
bool IniTextToInt(const std::string& text, int32_t& value);
