// INI text with the Windows profile rules.
#include "platform/inidoc.h"

#include <cstdint>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool HasLineBreak(std::string_view s) {
  return s.find('\r') != std::string_view::npos || s.find('\n') != std::string_view::npos;
}

// Whether two names are one without regard to case: ASCII, and the Latin letters of the charset that
// have two cases. Compared byte by byte, since names are compared on every look-up.
bool FoldedEqual(std::string_view a, std::string_view b, TIniCharset charset) {
  if (a.size() != b.size()) return false;
  // Byte I of a folded name; Lead tells that the byte before began a two-byte letter.
  const auto folded = [charset](std::string_view s, std::size_t i, bool& lead) {
    const auto c = static_cast<uint8_t>(s[i]);
    if (lead) {
      lead = false;
      return c >= 0x80 && c <= 0x9E && c != 0x97 ? static_cast<uint8_t>(c + 32) : c;
    }
    if (c >= 'A' && c <= 'Z') return static_cast<uint8_t>(c + 32);
    if (charset == TIniCharset::Cp1252) {
      if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<uint8_t>(c + 32);
      if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<uint8_t>(c + 16);
      if (c == 0x9F) return static_cast<uint8_t>(0xFF);
      return c;
    }
    lead = c == 0xC3 && i + 1 < s.size();
    return c;
  };
  bool leadA = false, leadB = false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (folded(a, i, leadA) != folded(b, i, leadB)) return false;
  return true;
}

}  // namespace

bool TIniDocument::SameName(std::string_view a, std::string_view b) const {
  a = Trim(a);
  b = Trim(b);
  return FoldedEqual(a, b, Charset);
}

void TIniDocument::Parse(std::string_view bytes) {
  Lines.clear();
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    Lines.emplace_back(bytes.substr(start, i - start));
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) Lines.emplace_back(bytes.substr(start));
}

std::string TIniDocument::Text() const {
  std::string out;
  for (const auto& l : Lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

TIniDocument::TLine TIniDocument::Classify(const std::string& line) {
  const TLineView v = ClassifyView(line);
  TLine r;
  r.Kind = v.Kind;
  r.Name = v.Name;
  r.Value = v.Value;
  return r;
}

TIniDocument::TLineView TIniDocument::ClassifyView(std::string_view line) {
  TLineView r;
  const std::string_view t = Trim(line);
  if (t.empty()) return r;
  if (t.front() == '[') {
    r.Kind = TLine::Section;
    std::string_view name = t.substr(1);
    const auto close = name.find(']');
    if (close != std::string_view::npos) name = name.substr(0, close);
    r.Name = Trim(name);
    return r;
  }
  if (t.front() == ';') return r;
  const auto eq = t.find('=');
  if (eq == std::string_view::npos) return r;
  r.Kind = TLine::Key;
  r.Name = Trim(t.substr(0, eq));
  std::string_view v = Trim(t.substr(eq + 1));
  // The profile routines drop one pair of enclosing quotes.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  r.Value = v;
  return r;
}

long TIniDocument::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    const TLineView l = ClassifyView(Lines[i]);
    if (l.Kind == TLine::Section && SameName(l.Name, section)) return static_cast<long>(i);
  }
  return -1;
}

std::size_t TIniDocument::SectionEnd(long header) const {
  std::size_t i = static_cast<std::size_t>(header) + 1;
  while (i < Lines.size() && ClassifyView(Lines[i]).Kind != TLine::Section) ++i;
  return i;
}

long TIniDocument::FindKey(long header, std::string_view key) const {
  if (header < 0) return -1;
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = static_cast<std::size_t>(header) + 1; i < end; ++i) {
    const TLineView l = ClassifyView(Lines[i]);
    if (l.Kind == TLine::Key && SameName(l.Name, key)) return static_cast<long>(i);
  }
  return -1;
}

bool TIniDocument::Read(std::string_view section, std::string_view key, std::string& value) const {
  const long k = FindKey(FindSection(section), key);
  if (k < 0) return false;
  value = Classify(Lines[static_cast<std::size_t>(k)]).Value;
  return true;
}

bool TIniDocument::Write(std::string_view section, std::string_view key, std::string_view value) {
  section = Trim(section);
  key = Trim(key);
  if (section.empty() || key.empty() || HasLineBreak(section) || HasLineBreak(key) ||
      HasLineBreak(value) || section.find(']') != std::string_view::npos ||
      key.find('=') != std::string_view::npos || key.front() == '[' || key.front() == ';')
    return false;
  const std::string line = std::string(key) + "=" + std::string(value);
  const long header = FindSection(section);
  if (header < 0) {
    Lines.push_back("[" + std::string(section) + "]");
    Lines.push_back(line);
    return true;
  }
  const long k = FindKey(header, key);
  if (k >= 0) {
    Lines[static_cast<std::size_t>(k)] = line;
    return true;
  }
  // A new key goes after the section's last non-blank line.
  std::size_t at = SectionEnd(header);
  while (at > static_cast<std::size_t>(header) + 1 && Trim(Lines[at - 1]).empty()) --at;
  Lines.insert(Lines.begin() + static_cast<long>(at), line);
  return true;
}

bool TIniDocument::AddSection(std::string_view section) {
  section = Trim(section);
  if (section.empty() || HasLineBreak(section) || section.find(']') != std::string_view::npos)
    return false;
  if (FindSection(section) < 0) Lines.push_back("[" + std::string(section) + "]");
  return true;
}

bool TIniDocument::DeleteKey(std::string_view section, std::string_view key) {
  const long k = FindKey(FindSection(section), key);
  if (k < 0) return false;
  Lines.erase(Lines.begin() + k);
  return true;
}

bool TIniDocument::EraseSection(std::string_view section) {
  bool any = false;
  for (long header = FindSection(section); header >= 0; header = FindSection(section)) {
    Lines.erase(Lines.begin() + header, Lines.begin() + static_cast<long>(SectionEnd(header)));
    any = true;
  }
  return any;
}

bool TIniDocument::SectionExists(std::string_view section) const { return FindSection(section) >= 0; }

std::vector<std::string> TIniDocument::SectionNames() const {
  std::vector<std::string> names;
  for (const auto& line : Lines) {
    const TLineView l = ClassifyView(line);
    if (l.Kind != TLine::Section) continue;
    bool seen = false;
    for (const auto& n : names) seen = seen || SameName(n, l.Name);
    if (!seen) names.emplace_back(l.Name);
  }
  return names;
}

std::vector<std::string> TIniDocument::KeyNames(std::string_view section) const {
  std::vector<std::string> names;
  for (const auto& kv : SectionValues(section)) names.push_back(kv.first);
  return names;
}

std::vector<std::pair<std::string, std::string>> TIniDocument::SectionValues(
    std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> values;
  const long header = FindSection(section);
  if (header < 0) return values;
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = static_cast<std::size_t>(header) + 1; i < end; ++i) {
    const TLine l = Classify(Lines[i]);
    if (l.Kind != TLine::Key) continue;
    // A repeated key is hidden behind its first occurrence.
    bool seen = false;
    for (const auto& kv : values) seen = seen || SameName(kv.first, l.Name);
    if (!seen) values.emplace_back(l.Name, l.Value);
  }
  return values;
}
