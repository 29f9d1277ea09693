// Texts, numbers as texts, file and folder names and constant-table lookups.
#include "base/tpstring.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/cp1252.h"
#include "base/numdate.h"

namespace {

// Length in bytes of the character at i: a whole UTF-8 sequence, or one stray byte.
std::size_t CharLen(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  if (n == 1 || i + n > s.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

std::size_t CharCount(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); i += CharLen(s, i)) ++n;
  return n;
}

// Byte offset of character number n (0-based); the size when the text is shorter.
std::size_t CharOffset(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  for (; i < s.size() && n > 0; --n) i += CharLen(s, i);
  return i;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Upper case of the Windows-1252 letters; everything else unchanged.
char32_t UpperCp(char32_t cp) {
  if (cp >= 'a' && cp <= 'z') return cp - 32;
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
  switch (cp) {
    case 0xFF: return 0x178;   // ÿ
    case 0x161: return 0x160;  // š
    case 0x153: return 0x152;  // œ
    case 0x17E: return 0x17D;  // ž
    default: return cp;
  }
}

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

bool AllDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The integer part of an amount with "." between groups of three: 1.234 or 12.345.678.
bool GroupedDigits(std::string_view s, std::string& digits) {
  const auto first = s.find('.');
  if (first == 0 || first > 3) return false;
  digits.assign(s.substr(0, first));
  for (std::size_t i = first; i < s.size(); i += 4) {
    if (s[i] != '.' || i + 4 > s.size()) return false;
    const std::string_view group = s.substr(i + 1, 3);
    if (!AllDigits(group)) return false;
    digits += group;
  }
  return AllDigits(digits);
}

std::vector<std::string> ListFolder(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return names;
  while (const dirent* e = readdir(dir)) names.emplace_back(e->d_name);
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

bool Exists(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace

// ---- Texts ----

std::string Spaces(int N) { return std::string(static_cast<std::size_t>(std::max(N, 0)), ' '); }

std::string CharStr(char Ch, int Len) {
  return std::string(static_cast<std::size_t>(std::max(Len, 0)), Ch);
}

std::string Pad(std::string_view Text, int Len) {
  std::string s(Text);
  const auto n = static_cast<int>(CharCount(Text));
  if (n < Len) s.append(static_cast<std::size_t>(Len - n), ' ');
  return s;
}

std::string LeftPadCh(std::string_view Text, char Ch, int Len) {
  const auto n = static_cast<int>(CharCount(Text));
  if (n >= Len) return std::string(Text);
  return std::string(static_cast<std::size_t>(Len - n), Ch) + std::string(Text);
}

std::string LeftZeroPad(std::string_view Text, int Width) { return LeftPadCh(Text, '0', Width); }

std::string TrimLead(std::string_view Text) {
  std::size_t i = 0;
  while (i < Text.size() && IsBlankOrControl(Text[i])) ++i;
  return std::string(Text.substr(i));
}

std::string TrimTrail(std::string_view Text) {
  std::size_t n = Text.size();
  while (n > 0 && IsBlankOrControl(Text[n - 1])) --n;
  return std::string(Text.substr(0, n));
}

std::string TrimBlanks(std::string_view Text) { return TrimTrail(TrimLead(Text)); }

std::string RemoveBlanks(std::string_view Text) {
  std::string s;
  for (char c : Text)
    if (c != ' ') s += c;
  return s;
}

std::string UpperStr(std::string_view Text) {
  std::string out;
  out.reserve(Text.size());
  for (std::size_t i = 0; i < Text.size();) {
    const std::size_t n = CharLen(Text, i);
    const auto b = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(Text[i + k])); };
    const char32_t cp2 = n == 2 ? ((b(0) & 0x1F) << 6) | (b(1) & 0x3F) : 0;
    if (n == 2 && cp2 >= 0x80) {
      AppendUtf8(out, UpperCp(cp2));
    } else if (n == 1) {
      const char c = Text[i];
      out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    } else {
      out.append(Text.substr(i, n));  // no lower-case Windows-1252 letter is this long
    }
    i += n;
  }
  return out;
}

std::string ReplaceChar(std::string_view Text, char From, char To) {
  std::string s(Text);
  std::replace(s.begin(), s.end(), From, To);
  return s;
}

std::string BlanksToBars(std::string_view Text) { return ReplaceChar(Text, ' ', '|'); }

std::string UnderscoreToNewline(std::string_view Text) { return ReplaceAllStr("_", "\r\n", Text); }

std::string ReplaceAllStr(std::string_view Find, std::string_view Repl, std::string_view Text) {
  if (Find.empty()) return std::string(Text);
  std::string out;
  std::size_t from = 0;
  for (auto p = Text.find(Find); p != std::string_view::npos; p = Text.find(Find, from)) {
    out.append(Text.substr(from, p - from));
    out.append(Repl);
    from = p + Find.size();
  }
  out.append(Text.substr(from));
  return out;
}

std::string CopyBefore(std::string_view Text, std::string_view Sub) {
  const auto p = Text.find(Sub);
  return std::string(p == std::string_view::npos ? Text : Text.substr(0, p));
}

std::string CopyAfter(std::string_view Text, std::string_view Sub) {
  const auto p = Text.find(Sub);
  return p == std::string_view::npos ? std::string() : std::string(Text.substr(p + Sub.size()));
}

void SplitOff(std::string& S, std::string_view Separator, std::string& Head) {
  std::string rest = CopyAfter(S, Separator);
  Head = CopyBefore(S, Separator);
  S = std::move(rest);
}

bool FindCharPos(const char* P, char C, int32_t& Position) {
  const char* p = P ? P : "";
  const char* at = C == '\0' ? p + std::strlen(p) : std::strchr(p, C);
  if (!at) return false;
  Position = static_cast<int32_t>(at - p);
  return true;
}

namespace {

// Collation weight of one Windows-1252 byte: letters fold to lower case, æ ø å follow z (ä and ö
// as æ and ø), everything else keeps its place.
int DaWeight(unsigned char c) {
  if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
  else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c = static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0xE6: case 0xE4: return 'z' * 4 + 1;  // æ ä
    case 0xF8: case 0xF6: return 'z' * 4 + 2;  // ø ö
    case 0xE5: return 'z' * 4 + 3;             // å
    default: return c * 4;
  }
}

// The weights of all bytes, looked up once per byte compared.
const std::array<int16_t, 256> kDaWeights = [] {
  std::array<int16_t, 256> w{};
  for (int c = 0; c < 256; ++c) w[static_cast<std::size_t>(c)] = static_cast<int16_t>(DaWeight(static_cast<unsigned char>(c)));
  return w;
}();

}  // namespace

int CompareTextDa(const std::string& a, const std::string& b) {
  // Byte by byte as converted, without the copies: the sorted lists compare names at every insert.
  std::size_t i = 0, j = 0;
  const auto next = [](const std::string& s, std::size_t& k) {
    const auto c = static_cast<unsigned char>(s[k]);
    if (c < 0x80) {
      ++k;
      return c;
    }
    return static_cast<unsigned char>(NextCp1252Byte(s, k));
  };
  while (i < a.size() && j < b.size()) {
    const int d = kDaWeights[next(a, i)] - kDaWeights[next(b, j)];
    if (d != 0) return d < 0 ? -1 : 1;
  }
  const bool restA = i < a.size(), restB = j < b.size();
  return restA == restB ? 0 : (restB ? -1 : 1);
}

std::string LeftStr(std::string_view Text, int Count) {
  if (Count <= 0) return {};
  return std::string(Text.substr(0, CharOffset(Text, static_cast<std::size_t>(Count))));
}

std::string RightStr(std::string_view Text, int Count) {
  if (Count <= 0) return {};
  const std::size_t n = CharCount(Text);
  const std::size_t skip = n > static_cast<std::size_t>(Count) ? n - static_cast<std::size_t>(Count) : 0;
  return std::string(Text.substr(CharOffset(Text, skip)));
}

std::string LastCharOf(std::string_view Text) { return RightStr(Text, 1); }

std::string CutAtNul(std::string_view Text) { return std::string(Text.substr(0, Text.find('\0'))); }

std::string PlaceAtColumn(std::string_view Text, std::string_view Insert, int Col) {
  const std::size_t col = static_cast<std::size_t>(std::max(Col, 1)) - 1;  // 0-based
  const std::size_t insertLen = CharCount(Insert);
  const std::string padded = Pad(Text, static_cast<int>(col + insertLen));
  const std::size_t at = CharOffset(padded, col);
  const std::size_t after = CharOffset(padded, col + insertLen);
  return padded.substr(0, at) + std::string(Insert) + padded.substr(after);
}

bool IsAllDigits(std::string_view Text) { return !Text.empty() && AllDigits(Text); }

std::string HexPtr(const void* P) {
  char buf[32];
  std::snprintf(buf, sizeof buf, ":%0*" PRIXPTR, static_cast<int>(2 * sizeof(void*)),
                reinterpret_cast<uintptr_t>(P));
  return buf;
}

// ---- Numbers as texts ----

std::string Long2Str(int32_t Value) { return std::to_string(Value); }

bool Str2Long(std::string_view Text, int32_t& Value) {
  std::size_t i = 0;
  while (i < Text.size() && Text[i] == ' ') ++i;
  bool negative = false;
  if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) negative = Text[i++] == '-';
  const std::size_t firstDigit = i;
  int64_t v = 0;
  for (; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
    if (v > (negative ? 0x80000000LL : 0x7FFFFFFFLL)) break;
  }
  if (i < Text.size() || i == firstDigit) {
    Value = static_cast<int32_t>(i + 1);
    return false;
  }
  Value = static_cast<int32_t>(negative ? -v : v);
  return true;
}

std::string RemoveDots(std::string_view Text) {
  std::string s = TrimBlanks(Text);
  if (s.empty()) return "0";
  s.erase(std::remove(s.begin(), s.end(), '.'), s.end());
  return s;
}

std::string FloatToShortStr(uint8_t Decimals, double X) { return FormatAmount(0, Decimals, false, X); }

// A value that rounds to 0 gives "0", never "-0" (the rounding gives +0).
std::string FloatToThousandsStr(double X) { return FormatAmount(0, 0, true, X); }

double StrToFloatDef(std::string_view Text, double Default) {
  double v = 0;
  return TryStrToAmount(Text, v) ? v : Default;
}

double StrToRateDef(std::string_view Text, double Default) {
  double v = 0;
  return TryStrToRate(Text, v) ? v : Default;
}

namespace {
// Text as a sign, a whole part and the digits after the first of Marks; with Grouped the whole
// part may hold "." between groups of three digits.
bool ReadNumber(std::string_view Text, const char* marks, bool grouped, double& Value) {
  const std::string t = TrimBlanks(Text);
  std::string_view s(t);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  const auto mark = s.find_first_of(marks);
  const std::string_view head = s.substr(0, mark);
  const std::string_view tail = mark == std::string_view::npos ? std::string_view() : s.substr(mark + 1);
  if (!AllDigits(tail)) return false;
  std::string whole;
  if (AllDigits(head)) whole.assign(head);
  else if (!grouped || !GroupedDigits(head, whole)) return false;
  if (whole.empty() && tail.empty()) return false;
  const std::string plain = (whole.empty() ? "0" : whole) + "." + (tail.empty() ? "0" : std::string(tail));
  double v = 0;
  const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), v);
  if (res.ec != std::errc() || res.ptr != plain.data() + plain.size() || !std::isfinite(v)) return false;
  Value = negative ? -v : v;
  return true;
}
}  // namespace

bool TryStrToAmount(std::string_view Text, double& Value) { return ReadNumber(Text, ",", true, Value); }

bool TryStrToRate(std::string_view Text, double& Value) { return ReadNumber(Text, ",.", false, Value); }

std::string AmountFormatHint() {
  return "Punktum adskiller tusinder og komma decimaler, fx 1.234.567 eller 1.234,50.";
}

namespace {
double ReadOrThrow(std::string_view Text, bool (*read)(std::string_view, double&)) {
  if (TrimBlanks(Text).empty()) return 0;
  double v = 0;
  if (!read(Text, v)) throw EConvertError("Konverteringsfejl STR -> DOUBLE i DIVERSE!!!");
  return v;
}
}  // namespace

double ShortStrToFloat(std::string_view Text) { return ReadOrThrow(Text, TryStrToAmount); }

double StrToFloatDK(std::string_view Text, uint8_t /*Decimals*/) { return ReadOrThrow(Text, TryStrToRate); }

// ---- File and folder names ----

std::string JustFilename(std::string_view Path) {
  const auto p = Path.rfind('/');
  return std::string(p == std::string_view::npos ? Path : Path.substr(p + 1));
}

std::string JustPathname(std::string_view Path) {
  const auto p = Path.rfind('/');
  if (p == std::string_view::npos) return {};
  if (p == 0) return "/";
  return std::string(Path.substr(0, p));
}

std::string JustExtension(std::string_view Name) {
  const std::string file = JustFilename(Name);
  const auto p = file.rfind('.');
  return p == std::string::npos ? std::string() : file.substr(p + 1);
}

std::string AddBackSlash(std::string_view Path) {
  if (Path.empty() || Path.back() == '/') return std::string(Path);
  return std::string(Path) + "/";
}

std::string DropFinalBackslash(std::string_view Path) {
  if (Path.size() > 1 && Path.back() == '/') Path.remove_suffix(1);
  return std::string(Path);
}

std::string RemoveTrailingBackslash(std::string_view Path) { return DropFinalBackslash(TrimBlanks(Path)); }

std::string StripTrailingBackslash(std::string_view Path) { return RemoveTrailingBackslash(Path); }

std::string ShortPathUpper(std::string_view Path) {
  std::string path(Path);
  if (path.empty()) return {};
  std::string found;
  if (FindPathNoCase(path, found)) path = found;
  if (path[0] != '/') {
    std::vector<char> cwd(4096);
    if (getcwd(cwd.data(), cwd.size())) path = Join(cwd.data(), path);
  }
  if (char* real = realpath(path.c_str(), nullptr)) {
    path = real;
    free(real);
  } else {
    // Not there: fold "." and ".." by the text alone.
    std::vector<std::string> parts;
    std::size_t from = 1;
    while (from <= path.size()) {
      auto to = path.find('/', from);
      if (to == std::string::npos) to = path.size();
      const std::string part = path.substr(from, to - from);
      if (part == "..") {
        if (!parts.empty()) parts.pop_back();
      } else if (!part.empty() && part != ".") {
        parts.push_back(part);
      }
      from = to + 1;
    }
    path.clear();
    for (const auto& part : parts) path += "/" + part;
    if (path.empty()) path = "/";
  }
  return UpperStr(DropFinalBackslash(path));
}

std::string KundeSideFilNavn(std::string_view kundeFilNavn, std::string_view kind) {
  const std::size_t dot = kundeFilNavn.rfind('.');
  const std::string_view ext = dot == std::string_view::npos ? std::string_view() : kundeFilNavn.substr(dot + 1);
  const std::string_view loebenr = ext.size() > 2 ? ext.substr(2) : ext.substr(ext.empty() ? 0 : ext.size() - 1);
  return StripAfterLastDot(kundeFilNavn) + "." + std::string(kind) + std::string(loebenr);
}

std::string StripAfterLastDot(std::string_view Name) {
  const auto p = Name.rfind('.');
  return p == std::string_view::npos ? std::string() : std::string(Name.substr(0, p));
}

std::string RemoveDotAndExt(std::string_view Name) {
  std::string s(Name);
  const auto p = s.find('.');
  if (p != std::string::npos) s.erase(p, 4);
  return s;
}

bool IsTmpFileName(std::string_view Name) { return UpperStr(Name).find(".TMP") != std::string::npos; }

bool HasWildcards(std::string_view Name) { return Name.find_first_of("*?") != std::string_view::npos; }

bool WildMatch(std::string_view Name, std::string_view Mask) {
  // Greedy with one back-up point: the same answers as trying every split at each "*",
  // without the exponential cost of masks with many stars.
  std::size_t n = 0, m = 0;
  std::size_t starMask = std::string_view::npos, starName = 0;
  while (n < Name.size()) {
    if (m < Mask.size() && Mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (m < Mask.size() && (Mask[m] == '?' || Mask[m] == Name[n])) {
      ++m;
      ++n;
    } else if (starMask != std::string_view::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < Mask.size() && Mask[m] == '*') ++m;
  return m == Mask.size();
}

bool FindPathNoCase(std::string_view Path, std::string& Found) {
  if (Path.empty()) return false;
  std::string current = Path[0] == '/' ? "/" : "";
  std::vector<std::string> parts;
  for (std::size_t from = 0; from <= Path.size();) {
    auto to = Path.find('/', from);
    if (to == std::string_view::npos) to = Path.size();
    if (to > from) parts.emplace_back(Path.substr(from, to - from));
    from = to + 1;
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    const bool last = i + 1 == parts.size();
    if (!last && !IsFolder(current.empty() ? "." : current)) return false;
    std::string next;
    if (last && HasWildcards(part)) {
      // A mask, as the old folder search had it: "*.*" is every name, and "." and ".." count.
      const std::string mask = UpperStr(part == "*.*" ? std::string("*") : part);
      for (const auto& name : ListFolder(current))
        if (WildMatch(UpperStr(name), mask)) {
          next = name;
          break;
        }
    } else if (part == "." || part == ".." || Exists(Join(current, part))) {
      next = part;
    } else {
      const std::string upper = UpperStr(part);
      for (const auto& name : ListFolder(current))
        if (UpperStr(name) == upper) {
          next = name;
          break;
        }
    }
    if (next.empty()) return false;
    current = Join(current, next);
  }
  if (parts.empty() && current != "/") return false;
  Found = current;
  return true;
}

bool IsValidFileName(std::string_view Name) {
  if (Name.empty() || Name.find_first_of("<>|+?*,") != std::string_view::npos ||
      Name.find("//") != std::string_view::npos)
    return false;
  std::string_view drive, rest = Name;
  if (const auto colon = Name.find(':'); colon != std::string_view::npos) {
    drive = Name.substr(0, std::min<std::size_t>(colon + 1, 3));
    rest = Name.substr(colon + 1);
  }
  if (const auto slash = rest.rfind('/'); slash != std::string_view::npos) rest.remove_prefix(slash + 1);
  std::string_view base = rest;
  if (const auto dot = rest.rfind('.'); dot != std::string_view::npos && dot + 1 < rest.size())
    base = rest.substr(0, dot);
  const char d = drive.empty() ? 'A' : drive[0];
  const bool driveOk = drive.size() <= 2 && ((d >= 'A' && d <= 'Z') || (d >= 'a' && d <= 'z'));
  return driveOk && !base.empty();
}

bool PathExists(std::string_view Name) {
  std::string found;
  return FindPathNoCase(Name, found);
}

bool EraseFileOk(std::string_view Name) {
  std::string found;
  if (HasWildcards(Name) || !FindPathNoCase(Name, found) || IsFolder(found)) return false;
  return unlink(found.c_str()) == 0;
}

void RequirePathFits(std::string_view Path, std::size_t MaxLen) {
  if (Cp1252Length(Path) > MaxLen)
    throw EPathTooLong("Stien er for lang (højst " + std::to_string(MaxLen) + " tegn):\r\n" +
                       std::string(Path));
}

// ---- Lookups in constant tables ----

bool IntInArray(int32_t Key, std::span<const int32_t> Table) {
  return std::find(Table.begin(), Table.end(), Key) != Table.end();
}

bool IntInPairArray(int32_t Key, std::span<const TIntPair> Table) {
  return std::any_of(Table.begin(), Table.end(), [&](const TIntPair& p) { return p.First == Key; });
}

int32_t PairLookup(int32_t Key, std::span<const TIntPair> Table) {
  for (const auto& p : Table)
    if (p.First == Key) return p.Second;
  return 0;
}

bool AnyFieldHasLines(std::span<const int32_t> Table, int person, int kolonne, const TFeltLinjeTal& linjer) {
  return std::any_of(Table.begin(), Table.end(), [&](int32_t f) { return linjer(f, person, kolonne) > 0; });
}

bool AnyPairFieldHasLines(std::span<const TIntPair> Table, int person, int kolonne, const TFeltLinjeTal& linjer) {
  return std::any_of(Table.begin(), Table.end(), [&](const TIntPair& p) { return linjer(p.First, person, kolonne) > 0; });
}

bool IntInRec7Array(int32_t Key, std::span<const TRec7> Table) {
  return std::any_of(Table.begin(), Table.end(), [&](const TRec7& r) { return r.Key == Key; });
}

uint8_t Rec7LookupByte4(int32_t Key, std::span<const TRec7> Table) {
  for (const auto& r : Table)
    if (r.Key == Key) return r.Byte4;
  return 0;
}

uint8_t Rec7LookupByte5(int32_t Key, std::span<const TRec7> Table) {
  for (const auto& r : Table)
    if (r.Key == Key) return r.Byte5;
  return 0;
}

bool Rec7Flag6Is1(int32_t Key, std::span<const TRec7> Table) {
  return std::any_of(Table.begin(), Table.end(),
                     [&](const TRec7& r) { return r.Key == Key && r.Flag6 == 1; });
}

std::string RemoveChars(const std::string& Text, const std::string& Chars) {
  const std::string fjern = Utf8ToCp1252(Chars);
  std::string b = Utf8ToCp1252(Text);
  if (b.size() > 255) b.resize(255);
  std::string r;
  for (char c : b)
    if (!CharInText(fjern, c)) r += c;
  return Cp1252ToUtf8(r);
}

bool CharInText(const std::string& Text, char Ch) { return Text.find(Ch) != std::string::npos; }
