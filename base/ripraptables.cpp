// Reading GNU ld's map: below "Linker script and memory map", the output section ".text" lists
// its input sections (" .text…  0xADDRESS  0xSIZE  object") and, under each, the global symbols
// defined there ("                0xADDRESS                name"). An object's run of input
// sections is its unit.
#include "base/ripraptables.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/atomicfile.h"
#include "platform/filetext.h"

namespace {

bool GetLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool IsHexDigit(char c, bool upperOnly) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (!upperOnly && c >= 'a' && c <= 'f');
}

bool ParseHex(const std::string& text, uint64_t& value) {
  std::string t = text;
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) t = t.substr(2);
  if (t.empty() || t.size() > 16) return false;
  value = 0;
  for (char c : t) {
    if (!IsHexDigit(c, false)) return false;
    value = value * 16 + static_cast<uint64_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
  }
  return true;
}

std::vector<std::string> Tokens(const std::string& line, std::size_t maxTokens) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size() && out.size() < maxTokens) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    if (out.size() + 1 == maxTokens) {
      std::string rest = line.substr(i);
      while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
      out.push_back(rest);
      break;
    }
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// "…/libkvbase.a(tpstring.cpp.o)" and "…/tpstring.cpp.o" give "tpstring".
std::string UnitName(const std::string& object) {
  std::string name = object;
  const std::size_t open = name.rfind('(');
  if (open != std::string::npos && name.back() == ')') name = name.substr(open + 1, name.size() - open - 2);
  const std::size_t slash = name.find_last_of('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  for (const char* ext : {".o", ".obj", ".cpp", ".cc", ".c"}) {
    const std::string e = ext;
    if (name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0)
      name.resize(name.size() - e.size());
  }
  return name;
}

std::string Demangled(const std::string& name) {
  if (name.rfind("_Z", 0) != 0) return name;
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), std::free);
  return status == 0 && d ? std::string(d.get()) : name;
}

std::string Hex8(uint64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%08llX", static_cast<unsigned long long>(v));
  return buf;
}

}  // namespace

bool RipAddressLine(const std::string& line, uint64_t& value) {
  if (line.size() < 8) return false;
  for (int i = 0; i < 8; ++i)
    if (!IsHexDigit(line[static_cast<std::size_t>(i)], true)) return false;
  return ParseHex(line.substr(0, 8), value);
}

void TRipRapTables::ParseRipFile(std::istream& rip) {
  Addresses.clear();
  std::string line;
  while (GetLine(rip, line)) {
    uint64_t value = 0;
    if (!RipAddressLine(line, value)) continue;
    if (Addresses.size() >= cMaxAddresses) throw ERipRapError("RIP file too complex. Split in two or more");
    Addresses.push_back({value, -1});
  }
}

bool TRipRapTables::ParseMapFile(std::istream& map) {
  Segments.clear();
  Publics.clear();
  std::string line;
  bool found = false;
  while (GetLine(map, line))
    if (line.rfind("Linker script and memory map", 0) == 0) {
      found = true;
      break;
    }
  if (!found) return false;
  found = false;
  while (GetLine(map, line)) {
    const std::vector<std::string> t = Tokens(line, 2);
    if (!line.empty() && line[0] == '.' && !t.empty() && t[0] == ".text") {
      found = true;
      break;
    }
  }
  if (!found) return false;

  auto addSegment = [this](uint64_t start, uint64_t length, const std::string& object) {
    if (length == 0) return;
    const std::string unit = UnitName(object);
    if (!Segments.empty() && Segments.back().Unit == unit && start >= Segments.back().Start) {
      Segments.back().Length = std::max(Segments.back().Length, start + length - Segments.back().Start);
      return;
    }
    if (Segments.size() >= cMaxSegments) throw ERipRapError("Too many units in program");
    Segments.push_back({start, length, unit});
  };

  while (GetLine(map, line)) {
    if (!line.empty() && line[0] != ' ') break;  // the next output section
    if (line.rfind(" .", 0) == 0) {
      // An input section; its address, size and object on this line or, for a long name, the next.
      std::vector<std::string> t = Tokens(line, 4);
      if (t.size() < 4) {
        if (!GetLine(map, line)) break;
        std::vector<std::string> next = Tokens(line, 3);
        next.insert(next.begin(), t.empty() ? std::string() : t[0]);
        t = next;
      }
      uint64_t start = 0, size = 0;
      if (t.size() >= 4 && ParseHex(t[1], start) && ParseHex(t[2], size)) addSegment(start, size, t[3]);
      continue;
    }
    const std::vector<std::string> t = Tokens(line, 2);
    if (t.size() < 2 || t[0].rfind("0x", 0) != 0 || line.rfind("                0x", 0) != 0) continue;
    uint64_t offset = 0;
    if (!ParseHex(t[0], offset)) continue;
    const std::string& name = t[1];
    // Assignments of the linker script are no symbols of the code.
    if (name.rfind("0x", 0) == 0 || name.rfind("PROVIDE", 0) == 0 || name.find('=') != std::string::npos ||
        name[0] == '[')
      continue;
    Publics.push_back({offset, Demangled(name)});
  }
  std::stable_sort(Publics.begin(), Publics.end(),
                   [](const TPublicSymbol& a, const TPublicSymbol& b) { return a.Offset < b.Offset; });
  return true;
}

std::string TRipRapTables::UnitOf(uint64_t offset) const {
  for (const TCodeSegment& s : Segments)
    if (offset >= s.Start && offset - s.Start < s.Length) return s.Unit;
  return "????";
}

void TRipRapTables::NameAddresses() {
  if (Publics.empty()) return;
  for (TRipAddress& a : Addresses) {
    if (a.NameIndex >= 0 || a.Offset == 0) continue;
    // The last public below the address: a return address equal to a symbol follows a call at
    // the end of the function before it.
    auto it = std::lower_bound(Publics.begin(), Publics.end(), a.Offset,
                               [](const TPublicSymbol& p, uint64_t v) { return p.Offset < v; });
    std::string name = UnitOf(a.Offset);
    if (it == Publics.begin()) {
      name += " + $" + Hex8(a.Offset);
    } else {
      --it;
      name += "." + it->Name + " + $" + Hex8(a.Offset - it->Offset);
    }
    auto known = std::find(Names.begin(), Names.end(), name);
    if (known == Names.end()) {
      Names.push_back(name);
      a.NameIndex = static_cast<int>(Names.size()) - 1;
    } else {
      a.NameIndex = static_cast<int>(known - Names.begin());
    }
  }
}

void TRipRapTables::WriteDocFile(std::istream& rip, std::ostream& doc) const {
  std::string line;
  while (GetLine(rip, line)) {
    uint64_t value = 0;
    if (line.size() > 7 && RipAddressLine(line, value)) {
      for (const TRipAddress& a : Addresses)
        if (a.Offset == value && a.NameIndex >= 0) {
          line += " (" + Names[static_cast<std::size_t>(a.NameIndex)] + ")";
          break;
        }
    }
    doc << line << "\r\n";
  }
}

bool TrimRipFile(const std::string& fileName, int64_t maxSize) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(fileName, ec);
  if (ec || static_cast<int64_t>(size) <= maxSize) return true;
  const std::string text = PlatformReadFile(fileName);
  if (text.empty()) return false;
  // Line starts; a last line without its end counts too.
  std::vector<std::size_t> starts{0};
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' && i + 1 < text.size()) starts.push_back(i + 1);
  if (starts.size() <= 100) return true;
  return AtomicWriteFile(fileName, std::string_view(text).substr(starts[starts.size() - 100]));
}
