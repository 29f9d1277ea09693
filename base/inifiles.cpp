// INI files over the profile rules, with Windows-1252 at the file boundary.
#include "base/inifiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "base/collectchanges.h"
#include "base/cp1252.h"
#include "base/prompt.h"
#include "base/sysmulti.h"
#include "platform/atomicfile.h"
#include "platform/folders.h"
#include "platform/inidoc.h"
#include "platform/updatelock.h"

namespace {

// The file's bytes; a missing or unreadable file reads as empty, as the profile routines have it.
// Anything but a regular file, or a file far larger than any settings file, is refused with its
// name: a FIFO would hang the read, a link to a device would never end it.
std::string ReadBytes(const std::string& path) {
  std::string bytes, refusal;
  ReadTextFile(path, bytes, &refusal);
  if (!refusal.empty()) throw EIniFileException(refusal);
  return bytes;
}

TIniDocument Load(const std::string& name) {
  TIniDocument doc(TIniCharset::Cp1252);
  doc.Parse(ReadBytes(FindFileNoCase(name)));
  return doc;
}

std::string Bytes(const std::string& text) { return Utf8ToCp1252(text); }

// Windows-1252 form of a text that is to be written; refuses what it would change.
std::string StorableBytes(const std::string& text, const std::string& file) {
  const std::string bytes = Utf8ToCp1252(text);
  if (Cp1252ToUtf8(bytes) != text)
    throw EIniFileException("Indstillingsfilen " + file + " kunne ikke skrives: teksten \"" + text +
                            "\" har tegn, som filen ikke kan rumme.");
  return bytes;
}

// A file whose owner may not write it counts as read-only, like the Windows attribute.
bool ReadOnly(const std::string& path) {
  struct stat st{};
  if (stat(path.c_str(), &st) != 0) return false;
  return (st.st_mode & S_IWUSR) == 0 || access(path.c_str(), W_OK) != 0;
}

// Probe writes the file's own bytes back and leaves no file it had to make.
void Update(const std::string& name, const std::function<bool(TIniDocument&)>& change, bool probe = false) {
  const std::string path = FindFileNoCase(name);
  auto fail = [&](int err) {
    if (err == ELOOP) throw EIniFileException(LinkRefusedText(name));
    if (err == EWOULDBLOCK) throw EIniFileException(FileHeldText(path, TUpdateLock::WaitMs / 1000));
    throw EIniFileException("Indstillingsfilen " + path + " kunne ikke skrives: " + WriteErrorCause(err) +
                            ". Filen er som før.");
  };
  auto refuse = [&] {
    throw EIniFileException("Indstillingsfilen " + path +
                            " kunne ikke skrives: et navn eller en værdi kan ikke stå på én linje i filen.");
  };
  if (ReadOnly(path)) fail(EACCES);
  const bool existed = PlatformFileExists(path);
  if (!existed) {
    // Refuse a bad name or value before the lock makes the file.
    TIniDocument probe(TIniCharset::Cp1252);
    if (!change(probe)) refuse();
  }
  TUpdateLock lock;
  // Another program's lock is waited for a few seconds, with the windows served meanwhile.
  if (!lock.Lock(path, true, TUpdateLock::WaitMs, [] { ReportProgress(0, 0); })) fail(errno);
  TIniDocument doc(TIniCharset::Cp1252);
  const std::string bytes = ReadBytes(path);
  doc.Parse(bytes);
  const std::string before = doc.Text();
  if (!change(doc)) refuse();
  const std::string after = probe ? bytes : doc.Text();
  if (existed && !probe && after == before) return;
  int err = 0;
  if (!AtomicWriteFile(path, after, &err)) {
    if (!existed) unlink(path.c_str());
    fail(err);
  }
  if (probe && !existed) unlink(path.c_str());
}

}  // namespace

bool IniTextToInt(const std::string& text, int32_t& value) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  unsigned base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return false;
  unsigned long long n = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    unsigned d;
    if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
    else if (base == 16 && c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
    else if (base == 16 && c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
    else return false;
    n = n * base + d;
    if (n > 0xFFFFFFFFull) return false;
  }
  long long v;
  if (base == 16) v = static_cast<int32_t>(static_cast<uint32_t>(n));  // hex may give the sign bit
  else if (n > 0x80000000ull || (!negative && n == 0x80000000ull)) return false;
  else v = static_cast<long long>(n);
  value = static_cast<int32_t>(negative ? -v : v);
  return true;
}

TIniFile::TIniFile(const std::string& fileName)
    : Name(fileName.find('/') == std::string::npos && !fileName.empty()
               ? PlatformWindowsFolder() + "/" + fileName
               : fileName) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) const {
  std::string value;
  if (!Load(Name).Read(Bytes(section), Bytes(ident), value)) return defaultValue;
  return Cp1252ToUtf8(value);
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& ident,
                              int32_t defaultValue) const {
  int32_t v;
  return IniTextToInt(ReadString(section, ident, ""), v) ? v : defaultValue;
}

bool TIniFile::ReadBool(const std::string& section, const std::string& ident,
                        bool defaultValue) const {
  return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& section, const std::string& ident,
                           const std::string& value) {
  const std::string s = StorableBytes(section, Name), k = StorableBytes(ident, Name),
                    v = StorableBytes(value, Name);
  Apply([s, k, v](TIniDocument& doc) { return doc.Write(s, k, v); });
}

void TIniFile::Apply(TEdit edit) {
  if (Pending) Pending->push_back(std::move(edit));
  else Update(Name, edit);
}

void TIniFile::Change(const std::function<void()>& changes) {
  const std::vector<TEdit> edits = CollectChanges(Pending, changes);
  if (edits.empty()) return;
  Update(Name, [&](TIniDocument& doc) {
    for (const TEdit& e : edits)
      if (!e(doc)) return false;
    return true;
  });
}

void TIniFile::ProbeWrite() {
  Update(Name, [](TIniDocument&) { return true; }, true);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& ident, int32_t value) {
  WriteString(section, ident, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

bool TIniFile::SectionExists(const std::string& section) const {
  return Load(Name).SectionExists(Bytes(section));
}

bool TIniFile::ValueExists(const std::string& section, const std::string& ident) const {
  std::string v;
  return Load(Name).Read(Bytes(section), Bytes(ident), v);
}

void TIniFile::ReadSection(const std::string& section, std::vector<std::string>& strings) const {
  strings.clear();
  for (const auto& k : Load(Name).KeyNames(Bytes(section))) strings.push_back(Cp1252ToUtf8(k));
}

void TIniFile::ReadSections(std::vector<std::string>& strings) const {
  strings.clear();
  for (const auto& s : Load(Name).SectionNames()) strings.push_back(Cp1252ToUtf8(s));
}

void TIniFile::ReadSectionValues(const std::string& section,
                                 std::vector<std::string>& strings) const {
  strings.clear();
  for (const auto& kv : Load(Name).SectionValues(Bytes(section)))
    strings.push_back(Cp1252ToUtf8(kv.first) + "=" + Cp1252ToUtf8(kv.second));
}

void TIniFile::EraseSection(const std::string& section) {
  if (!Pending && !SectionExists(section)) return;
  const std::string s = Bytes(section);
  Apply([s](TIniDocument& doc) {
    doc.EraseSection(s);
    return true;
  });
}

void TIniFile::DeleteKey(const std::string& section, const std::string& ident) {
  if (!Pending && !ValueExists(section, ident)) return;
  const std::string s = Bytes(section), k = Bytes(ident);
  Apply([s, k](TIniDocument& doc) {
    doc.DeleteKey(s, k);
    return true;
  });
}
