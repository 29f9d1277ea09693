// INI files: the settings files of the suite, read and written with the Windows profile rules
// (platform/inidoc.h). Windows-1252 on disk, UTF-8 here. Every call goes to the file, as the
// profile routines do; a write replaces the file whole, under a lock, or raises and leaves it
// as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/exception.h"

class TIniDocument;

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

  // Raise EIniFileException when the file cannot be written (read-only file or folder, a full
  // disk: the Danish text names the file and the cause, and the file is as it was), or the text
  // cannot be stored (line breaks, characters outside Windows-1252).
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

  // Several changes as one replacement of the file: the writes, erasures and deletions Changes
  // makes through this object are written together when it returns, all of them or none (a full
  // disk after the first key would otherwise leave a file with half the settings). Reads inside
  // Changes see the file as it was. An exception out of Changes writes nothing.
  void Change(const std::function<void()>& changes);

  // Whether the file can be written, without changing it: it is replaced by its own bytes, so
  // it raises as a write would (read-only, a full disk, held by another program) and otherwise
  // leaves the file byte for byte as it was; a missing file is not left behind.
  void ProbeWrite();

private:
  using TEdit = std::function<bool(TIniDocument&)>;
  void Apply(TEdit edit);

  std::string Name;
  std::vector<TEdit>* Pending = nullptr;
};

// The integer rule of ReadInteger, for callers that parse such texts themselves.
bool IniTextToInt(const std::string& text, int32_t& value);
