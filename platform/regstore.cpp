// Registry hives kept as INI-format files.
//
// A key is a section named by its full path; a value is one line "name=t:data" where t is
// s (string), e (expandable string), i (integer) or b (binary, hex). The default value is named
// "@". Characters that the INI rules would eat or misread are written as %XX.
#include "platform/regstore.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <ctime>
#include <unistd.h>

#include "platform/atomicfile.h"
#include "platform/fileident.h"
#include "platform/folders.h"
#include "platform/inidoc.h"
#include "platform/updatelock.h"

namespace {

const char* HiveName(TRegHive hive) {
  return hive == TRegHive::LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The character sets written as %XX: a section's name, a value's name, a value's data.
enum : uint8_t { cEscSection = 1, cEscName = 2, cEscData = 4 };

// Per character the sets that write it as %XX wherever it stands: '%', control characters and
// DEL in all of them, and each set's specials (never a letter or a digit).
struct TEscapeTable {
  uint8_t Sets[256];
};
constexpr TEscapeTable MakeEscapeTable() {
  TEscapeTable t{};
  for (int b = 0; b < 256; ++b) t.Sets[b] = b < 0x20 || b == 0x7F || b == '%' ? cEscSection | cEscName | cEscData : 0;
  for (const char* p = "[]=;"; *p; ++p) t.Sets[static_cast<unsigned char>(*p)] |= cEscSection;
  for (const char* p = "=;[@"; *p; ++p) t.Sets[static_cast<unsigned char>(*p)] |= cEscName;
  return t;
}
constexpr TEscapeTable kEscape = MakeEscapeTable();

// Whether the character at I is written as %XX in Set: as the table says, and blanks at either end.
inline bool MustEscape(const std::string& s, std::size_t i, uint8_t set) {
  if (kEscape.Sets[static_cast<unsigned char>(s[i])] & set) return true;
  return IsBlank(s[i]) && (i == 0 || i + 1 == s.size());
}

// S with each character MustEscape names written as %XX.
std::string Escape(std::string s, uint8_t set) {
  // Keys and names are mostly plain: then the text itself. The first character MustEscape names:
  // by the table, or a blank at either end.
  const std::size_t n = s.size();
  std::size_t first = 0;
  if (n > 0 && !IsBlank(s[0])) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    while (first < n && (kEscape.Sets[p[first]] & set) == 0) ++first;
    if (first == n && IsBlank(s[n - 1])) first = n - 1;
  }
  if (first == n) return s;
  std::string out(s, 0, first);
  for (std::size_t i = first; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (MustEscape(s, i, set)) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", b);
      out += buf;
    } else {
      out += s[i];
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string Unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The section name of a key path: separators tidied, then escaped.
std::string Section(const std::string& key) { return Escape(RegStoreTidyKey(key), cEscSection); }

std::string ValueKey(const std::string& name) { return name.empty() ? "@" : Escape(name, cEscName); }

std::string ValueName(const std::string& key) { return key == "@" ? std::string() : Unescape(key); }

std::string Encode(const TRegValue& v) {
  switch (v.Type) {
    case TRegType::Integer: return "i:" + std::to_string(v.Int);
    case TRegType::Binary: {
      std::string hex = "b:";
      char buf[3];
      for (unsigned char c : v.Data) {
        std::snprintf(buf, sizeof buf, "%02X", c);
        hex += buf;
      }
      return hex;
    }
    case TRegType::ExpandString: return "e:" + Escape(v.Data, cEscData);
    case TRegType::String: break;
  }
  return "s:" + Escape(v.Data, cEscData);
}

bool Decode(const std::string& text, TRegValue& v) {
  if (text.size() < 2 || text[1] != ':') return false;
  const std::string body = text.substr(2);
  switch (text[0]) {
    case 's': v.Type = TRegType::String; v.Data = Unescape(body); return true;
    case 'e': v.Type = TRegType::ExpandString; v.Data = Unescape(body); return true;
    case 'i': {
      errno = 0;
      char* end = nullptr;
      const long long n = std::strtoll(body.c_str(), &end, 10);
      if (body.empty() || *end || errno || n < INT32_MIN || n > INT32_MAX) return false;
      v.Type = TRegType::Integer;
      v.Int = static_cast<int32_t>(n);
      return true;
    }
    case 'b': {
      if (body.size() % 2) return false;
      std::string bytes;
      for (std::size_t i = 0; i < body.size(); i += 2) {
        const int hi = HexDigit(body[i]), lo = HexDigit(body[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes += static_cast<char>(hi * 16 + lo);
      }
      v.Type = TRegType::Binary;
      v.Data = bytes;
      return true;
    }
    default: return false;
  }
}

// The bytes of the hive File; an absent hive reads as empty. State (when given) gets the state of
// the file the bytes came from, or Exists false.
bool ReadHive(const std::string& file, std::string& bytes, TFileIdentity* state = nullptr) {
  if (state) *state = {};
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  if (state) *state = PlatformFileIdentityOf(fd);
  char buf[65536];
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      close(fd);
      errno = e;
      return false;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  close(fd);
  return true;
}

bool Load(TRegHive hive, TIniDocument& doc) {
  std::string bytes;
  if (!ReadHive(RegStoreFile(hive), bytes)) return false;
  doc.Parse(bytes);
  return true;
}

// Whether a file's state read at Now tells every later change: its status time already lay in a
// past tick of the file system's clock (some keep whole seconds), so any change since moved it.
bool StateSettled(const TFileIdentity& id, const struct timespec& now) {
  const int64_t nowNs = static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
  return id.Exists && nowNs - id.CtimeNs > 2'000'000'000;
}

// The hives as last read by this process, and whether a read scope shares that look.
struct TParsed {
  std::mutex Lock;
  std::string File[2];
  TFileIdentity Read[2];
  bool Settled[2] = {false, false};
  std::string Bytes[2];
  std::shared_ptr<const TIniDocument> Doc[2];
  int Scopes = 0;
  bool Shared[2] = {false, false};  // the look was taken inside the open scopes
};

TParsed& Parsed() {
  static TParsed parsed;
  return parsed;
}

int HiveIndex(TRegHive hive) { return hive == TRegHive::LocalMachine ? 1 : 0; }

// The hive as it stands, for reading: read again unless the file is the one read last, untouched
// since (another process may have written it), or a read scope shares the look; parsed again only
// when its bytes differ from the last ones parsed.
bool LoadForReading(TRegHive hive, std::shared_ptr<const TIniDocument>& doc) {
  TParsed& parsed = Parsed();
  const int i = HiveIndex(hive);
  const std::string file = RegStoreFile(hive);
  {
    const std::lock_guard<std::mutex> g(parsed.Lock);
    if (parsed.Doc[i] && parsed.File[i] == file) {
      if (parsed.Shared[i]) {
        doc = parsed.Doc[i];
        return true;
      }
      if (parsed.Settled[i] && PlatformFileIdentity(file) == parsed.Read[i]) {
        parsed.Shared[i] = parsed.Scopes > 0;
        doc = parsed.Doc[i];
        return true;
      }
    }
  }
  struct timespec when{};
  clock_gettime(CLOCK_REALTIME, &when);
  std::string bytes;
  TFileIdentity state;
  if (!ReadHive(file, bytes, &state)) return false;
  const std::lock_guard<std::mutex> g(parsed.Lock);
  if (!parsed.Doc[i] || parsed.Bytes[i] != bytes) {
    auto d = std::make_shared<TIniDocument>(TIniCharset::Utf8);
    d->Parse(bytes);
    parsed.Doc[i] = std::move(d);
    parsed.Bytes[i] = std::move(bytes);
  }
  parsed.File[i] = file;
  parsed.Read[i] = state;
  parsed.Settled[i] = StateSettled(state, when);
  parsed.Shared[i] = parsed.Scopes > 0;
  doc = parsed.Doc[i];
  return true;
}

// A write of the hive by this process: the next read looks at the file again, scope or not.
void Written(TRegHive hive) {
  TParsed& parsed = Parsed();
  const std::lock_guard<std::mutex> g(parsed.Lock);
  parsed.Shared[HiveIndex(hive)] = false;
}

// Read-modify-write of a hive under its lock. Change returns false (errno set) to write nothing.
template <class F>
bool Update(TRegHive hive, F change) {
  const std::string folder = PlatformRegistryFolder();
  if (!PlatformFolderExists(folder)) {
    if (!PlatformForceFolders(folder)) return false;
    chmod(folder.c_str(), 0700);
  }
  TUpdateLock lock;
  if (!lock.Lock(folder + "/" + HiveName(hive) + ".lock", true)) return false;
  // (also when the write fails midway: what stands now is read again)
  struct TSkrevet {
    TRegHive Hive;
    ~TSkrevet() { Written(Hive); }
  } written{hive};
  TIniDocument doc(TIniCharset::Utf8);
  if (!Load(hive, doc)) return false;
  if (!change(doc)) return false;
  int err = 0;
  if (!AtomicWriteFile(RegStoreFile(hive), doc.Text(), &err)) {
    errno = err;
    return false;
  }
  return true;
}

bool Within(const TIniDocument& doc, std::string_view section, const std::string& key) {
  return key.empty() || doc.SameName(section, key) ||
         (section.size() > key.size() && section[key.size()] == '\\' &&
          doc.SameName(section.substr(0, key.size()), key));
}

bool KeyIn(const TIniDocument& doc, const std::string& key) {
  // The key's own section answers at once; only a key without values of its own needs the scan.
  if (key.empty() || doc.SectionExists(key)) return true;
  return doc.AnySection([&](std::string_view s) { return Within(doc, s, key); });
}

// KeyIn for a hive as read: a parsed hive never changes (a changed file is parsed anew), so what
// a key's look found in it holds while it is the one read; the look scans every section.
bool KeyInRead(const std::shared_ptr<const TIniDocument>& doc, const std::string& key) {
  struct TKendte {
    std::mutex Lock;
    std::weak_ptr<const TIniDocument> Doc;
    std::map<std::string, bool> Keys;
  };
  static TKendte kendte;
  {
    const std::lock_guard<std::mutex> g(kendte.Lock);
    if (kendte.Doc.lock() == doc) {
      const auto it = kendte.Keys.find(key);
      if (it != kendte.Keys.end()) return it->second;
    }
  }
  const bool in = KeyIn(*doc, key);
  const std::lock_guard<std::mutex> g(kendte.Lock);
  if (kendte.Doc.lock() != doc || kendte.Keys.size() >= 256) {
    kendte.Doc = doc;
    kendte.Keys.clear();
  }
  kendte.Keys[key] = in;
  return in;
}

}  // namespace

TRegStoreReadScope::TRegStoreReadScope() {
  TParsed& parsed = Parsed();
  const std::lock_guard<std::mutex> g(parsed.Lock);
  // A look taken before the scope is no part of it: the scope's first read looks.
  if (parsed.Scopes++ == 0) parsed.Shared[0] = parsed.Shared[1] = false;
}

TRegStoreReadScope::~TRegStoreReadScope() {
  TParsed& parsed = Parsed();
  const std::lock_guard<std::mutex> g(parsed.Lock);
  if (--parsed.Scopes == 0) parsed.Shared[0] = parsed.Shared[1] = false;
}

std::string RegStoreFile(TRegHive hive) {
  std::string file = PlatformRegistryFolder();
  file.append(1, '/').append(HiveName(hive)).append(".ini");
  return file;
}

bool RegStoreKeyExists(TRegHive hive, const std::string& key) {
  std::shared_ptr<const TIniDocument> doc;
  if (!LoadForReading(hive, doc)) return false;
  // An empty hive (one not made yet) holds the root alone: no section's name is made to say so.
  if (doc->Empty()) {
    if (key.find_first_not_of('\\') == std::string::npos) return true;
    errno = ENOENT;
    return false;
  }
  if (KeyInRead(doc, Section(key))) return true;
  errno = ENOENT;
  return false;
}

bool RegStoreCreateKey(TRegHive hive, const std::string& key) {
  const std::string sec = Section(key);
  if (sec.empty()) return true;
  {
    std::shared_ptr<const TIniDocument> doc;
    if (LoadForReading(hive, doc) && doc->SectionExists(sec)) return true;
  }
  return Update(hive, [&](TIniDocument& doc) { return doc.AddSection(sec); });
}

bool RegStoreDeleteKey(TRegHive hive, const std::string& key) {
  const std::string sec = Section(key);
  if (sec.empty()) {
    errno = EINVAL;
    return false;
  }
  return Update(hive, [&](TIniDocument& doc) {
    if (!KeyIn(doc, sec)) {
      errno = ENOENT;
      return false;
    }
    for (const auto& s : doc.SectionNames())
      if (Within(doc, s, sec)) doc.EraseSection(s);
    return true;
  });
}

bool RegStoreReadValue(TRegHive hive, const std::string& key, const std::string& name,
                       TRegValue& value) {
  std::shared_ptr<const TIniDocument> doc;
  if (!LoadForReading(hive, doc)) return false;
  std::string text;
  if (doc->Empty() || !doc->Read(Section(key), ValueKey(name), text)) {
    errno = ENOENT;
    return false;
  }
  if (!Decode(text, value)) {
    errno = EILSEQ;
    return false;
  }
  return true;
}

bool RegStoreWriteValue(TRegHive hive, const std::string& key, const std::string& name,
                        const TRegValue& value) {
  return RegStoreWriteValues(hive, key, {{name, value}});
}

bool RegStoreWriteValues(TRegHive hive, const std::string& key, const std::vector<TRegEdit>& edits) {
  const std::string sec = Section(key).empty() ? "%00" : Section(key);
  return Update(hive, [&](TIniDocument& doc) {
    for (const TRegEdit& e : edits) {
      if (!e.Value) doc.DeleteKey(sec, ValueKey(e.Name));
      else if (!doc.Write(sec, ValueKey(e.Name), Encode(*e.Value))) {
        errno = EINVAL;
        return false;
      }
    }
    return true;
  });
}

bool RegStoreDeleteValue(TRegHive hive, const std::string& key, const std::string& name) {
  const std::string sec = Section(key);
  return Update(hive, [&](TIniDocument& doc) {
    if (doc.DeleteKey(sec.empty() ? "%00" : sec, ValueKey(name))) return true;
    errno = ENOENT;
    return false;
  });
}

bool RegStoreValueNames(TRegHive hive, const std::string& key, std::vector<std::string>& names) {
  names.clear();
  std::shared_ptr<const TIniDocument> doc;
  if (!LoadForReading(hive, doc)) return false;
  const std::string sec = Section(key);
  if (!KeyInRead(doc, sec)) {
    errno = ENOENT;
    return false;
  }
  for (const auto& k : doc->KeyNames(sec.empty() ? "%00" : sec)) names.push_back(ValueName(k));
  return true;
}

bool RegStoreKeyNames(TRegHive hive, const std::string& key, std::vector<std::string>& names) {
  names.clear();
  std::shared_ptr<const TIniDocument> doc;
  if (!LoadForReading(hive, doc)) return false;
  const std::string sec = Section(key);
  if (!KeyInRead(doc, sec)) {
    errno = ENOENT;
    return false;
  }
  std::vector<std::string> seen;
  for (const auto& s : doc->SectionNames()) {
    if (s == "%00" || !Within(*doc, s, sec) || doc->SameName(s, sec)) continue;
    std::string rest = sec.empty() ? s : s.substr(sec.size() + 1);
    rest = rest.substr(0, rest.find('\\'));
    bool dup = false;
    for (const auto& n : seen) dup = dup || doc->SameName(n, rest);
    if (!dup) seen.push_back(rest);
  }
  for (const auto& n : seen) names.push_back(Unescape(n));
  return true;
}

std::string RegStoreTidyKey(const std::string& key) {
  // A path already tidy, as the registry object passes them on, is itself.
  if (key.empty() || (key.front() != '\\' && key.back() != '\\' && key.find("\\\\") == std::string::npos))
    return key;
  // The parts between the backslashes, empty ones left out, joined by one backslash each.
  std::string out;
  out.reserve(key.size());
  for (std::size_t i = 0; i <= key.size();) {
    std::size_t j = key.find('\\', i);
    if (j == std::string::npos) j = key.size();
    if (j > i) {
      if (!out.empty()) out += '\\';
      out.append(key, i, j - i);
    }
    i = j + 1;
  }
  return out;
}
