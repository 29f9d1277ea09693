// The text of an INI file as the Windows profile routines see it: sections and keys without
// regard to case, the first match wins, names and values trimmed. Lines are kept as they came,
// so a rewrite changes only the lines that were written. The text is bytes; the charset only
// says how letters fold for the case-blind comparison.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class TIniCharset { Cp1252, Utf8 };

class TIniDocument {
public:
  explicit TIniDocument(TIniCharset charset = TIniCharset::Cp1252) : Charset(charset) {}

  // Takes lines ended by CR LF, LF or CR.
  void Parse(std::string_view bytes);
  // Every line ended by CR LF.
  std::string Text() const;
  bool Empty() const { return Lines.empty(); }

  bool Read(std::string_view section, std::string_view key, std::string& value) const;
  // False, and nothing changed, when a name or the value cannot be written as one line
  // (line breaks, a key with "=" or a leading "[" or ";", a section with "]", empty names).
  bool Write(std::string_view section, std::string_view key, std::string_view value);
  // Adds an empty section when none of that name is there; false when the name cannot be written.
  bool AddSection(std::string_view section);
  // True when a key was removed.
  bool DeleteKey(std::string_view section, std::string_view key);
  // Removes every section of that name with its lines; true when one was there.
  bool EraseSection(std::string_view section);

  bool SectionExists(std::string_view section) const;
  std::vector<std::string> SectionNames() const;
  // Whether F holds for the name of a section header (each header asked in turn, repeats too).
  template <class F>
  bool AnySection(F f) const {
    for (const auto& line : Lines)
      if (const TLineView l = ClassifyView(line); l.Kind == TLine::Section && f(l.Name)) return true;
    return false;
  }
  std::vector<std::string> KeyNames(std::string_view section) const;
  std::vector<std::pair<std::string, std::string>> SectionValues(std::string_view section) const;

  // The case-blind equality the document uses.
  bool SameName(std::string_view a, std::string_view b) const;

private:
  struct TLine {
    enum Kind { Other, Section, Key } Kind = Other;
    std::string Name, Value;
  };
  static TLine Classify(const std::string& line);
  // The same as views into Line, for the look-ups that scan every line.
  struct TLineView {
    enum TLine::Kind Kind = TLine::Other;
    std::string_view Name, Value;
  };
  static TLineView ClassifyView(std::string_view line);
  // Index of the first header of that section, or -1.
  long FindSection(std::string_view section) const;
  // Index of the key line in the section that starts after header, or -1.
  long FindKey(long header, std::string_view key) const;
  // Index one past the section's last line.
  std::size_t SectionEnd(long header) const;

  TIniCharset Charset;
  std::vector<std::string> Lines;
};
