// The developer tools' shared helpers.
#include "tools/common/kvtool.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <sys/stat.h>

#include "base/numdate.h"
#include "base/strmdsk.h"
#include "base/sysmulti.h"
#include "base/tpstring.h"

bool CheckKundeFilNavn(const std::string& file, bool ny) {
  // As std::filesystem::exists, without making a path of the name.
  struct stat st{};
  const bool exists = stat(file.c_str(), &st) == 0;
  std::error_code ec;
  if (ny && std::filesystem::is_symlink(file, ec)) throw EKvTool(LinkRefusedText(file));
  if (ny && exists) throw EKvTool("kundefilen findes allerede: " + file);
  if (!ny && !exists) throw EKvTool("kundefilen findes ikke: " + file);
  return exists;
}

std::pair<std::string, std::string> KundeFilMappeOgNavn(const std::string& sti) {
  const std::filesystem::path p(sti);
  return {p.parent_path().string(), p.filename().string()};
}

// ---- Values as text ----

std::string Amount(double v) {
  if (v == 0) return "0";
  // Fifteen significant digits, as many as a double keeps exactly: the computation's last-bit
  // noise (502.66200000000003) prints as the figure it stands for.
  char kort[32];
  auto k = std::to_chars(kort, kort + sizeof kort, v, std::chars_format::scientific, 14);
  if (k.ec != std::errc()) throw EKvTool("beløbet kan ikke skrives");
  double afrundet = v;
  std::from_chars(kort, k.ptr, afrundet, std::chars_format::scientific);
  char buf[400];  // the longest double in fixed form has 309 digits before the point
  auto r = std::to_chars(buf, buf + sizeof buf, afrundet, std::chars_format::fixed);
  if (r.ec != std::errc()) throw EKvTool("beløbet kan ikke skrives");
  return std::string(buf, r.ptr);
}

namespace {
// Above this an amount no longer holds its øre exactly.
double Bounded(double v, const std::string& t) {
  if (std::fabs(v) >= 1e13) throw EKvTool("beløbet er for stort: " + t);
  return v;
}
}  // namespace

double ParseAmount(const std::string& t) {
  double v = 0;
  if (!TryStrToAmount(t, v)) throw EKvTool("ikke et beløb: " + t + " (" + AmountFormatHint() + ")");
  return Bounded(v, t);
}

double ParseNumber(const std::string& t) {
  double v = 0;
  if (TryStrToAmount(t, v)) return Bounded(v, t);
  // Not an amount as typed: the form the tools write a member in, a point or a comma before the
  // decimals and no thousands separators.
  if (TryStrToRate(t, v)) return Bounded(v, t);
  throw EKvTool("ikke et beløb: " + t + " (" + AmountFormatHint() + ")");
}

int64_t ParseInt(const std::string& t, int64_t lo, int64_t hi) {
  int64_t v = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || v < lo || v > hi)
    throw EKvTool("ikke et tal i " + std::to_string(lo) + ".." + std::to_string(hi) + ": " + t);
  return v;
}

std::string Dato(uint32_t d) { return d == NoDateNum ? "" : DateNumToStr(static_cast<uint16_t>(d), ".", true); }

uint16_t ParseDato(const std::string& t) {
  if (t.empty()) return NoDateNum;
  const uint16_t d = StrToDateNum(t);
  if (d == NoDateNum) throw EKvTool("ikke en dato: " + t);
  return d;
}

// NAME/P/C split at "/".
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t i = s.find(sep, start);
    parts.push_back(s.substr(start, i - start));
    if (i == std::string::npos) return parts;
    start = i + 1;
  }
}

std::pair<std::string, std::string> KeyValue(const std::string& arg, const char* option) {
  const std::size_t eq = arg.find('=');
  if (eq == std::string::npos || eq == 0) throw EKvTool(std::string(option) + " kræver NAVN=VÆRDI: " + arg);
  return {arg.substr(0, eq), arg.substr(eq + 1)};
}

// ---- Errors of the customer file ----

namespace {

bool DiskenErFuld(const std::exception& e) {
  int code = 0;
  if (auto* io = dynamic_cast<const ESDIOError*>(&e)) code = io->IoCode;
  else if (auto* run = dynamic_cast<const ERunError*>(&e)) code = run->Code;
  else if (auto* inout = dynamic_cast<const EInOutError*>(&e)) code = inout->ErrorCode;
  return code == ENOSPC || code == EDQUOT;
}

}  // namespace

std::string SkriveFejlTekst(const std::string& file, const std::exception& e) {
  if (DiskenErFuld(e)) return file + " kunne ikke skrives: disken er fuld";
  return file + " kunne ikke skrives: " + e.what();
}

std::string KoerselsFejlTekst(const std::string& file, const std::exception& e) {
  return DiskenErFuld(e) ? SkriveFejlTekst(file, e) : e.what();
}

void KanIkkeLaese(const std::string& file, const std::string& what, const std::exception& e) {
  throw EKvTool(FileErrorText(file, what, e));
}
