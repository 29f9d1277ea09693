// The developer tools' shared helpers.
#include "tools/common/kvtool.h"

#include <charconv>
#include <cstddef>

#include "base/numdate.h"

// ---- Values as text ----

std::string Amount(double v) {
  if (v == 0) return "0";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

double ParseAmount(const std::string& t) {
  double v = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) throw EKvTool("ikke et beløb: " + t);
  return v;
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

// ---- Master-data members by name (NAME or NAME/PERSON) ----


template <class T>
TStamFelt ByteFelt(T TStamdataRec::*m) {
  return {false, [m](TStamdataRec& r, int) { return std::to_string(r.*m); },
          [m](TStamdataRec& r, int, const std::string& v) { r.*m = static_cast<T>(ParseInt(v, 0, 255)); }};
}

template <std::size_t N>
TStamFelt BytePar(uint8_t (TStamdataRec::*m)[N]) {
  return {true, [m](TStamdataRec& r, int p) { return std::to_string((r.*m)[p]); },
          [m](TStamdataRec& r, int p, const std::string& v) { (r.*m)[p] = static_cast<uint8_t>(ParseInt(v, 0, 255)); }};
}

TStamFelt DatoPar(uint16_t (TStamdataRec::*m)[2]) {
  return {true, [m](TStamdataRec& r, int p) { return Dato((r.*m)[p]); },
          [m](TStamdataRec& r, int p, const std::string& v) { (r.*m)[p] = ParseDato(v); }};
}

TStamFelt Dato32(uint32_t TStamdataRec::*m) {
  return {false, [m](TStamdataRec& r, int) { return Dato(r.*m); },
          [m](TStamdataRec& r, int, const std::string& v) { r.*m = ParseDato(v); }};
}

TStamFelt Cpr(int32_t TStamdataRec::*m) {
  return {false, [m](TStamdataRec& r, int) { return CprToStr(r.*m); },
          [m](TStamdataRec& r, int, const std::string& v) { r.*m = StrToCpr(v); }};
}

template <std::size_t N>
TStamFelt Tekst(TShortStr<N> TStamdataRec::*m) {
  return {false, [m](TStamdataRec& r, int) { return (r.*m).Get(); },
          [m](TStamdataRec& r, int, const std::string& v) { (r.*m).Set(v); }};
}

template <std::size_t N>
TStamFelt TekstPar(TShortStr<N> (TStamdataRec::*m)[2]) {
  return {true, [m](TStamdataRec& r, int p) { return (r.*m)[p].Get(); },
          [m](TStamdataRec& r, int p, const std::string& v) { (r.*m)[p].Set(v); }};
}

const std::map<std::string, TStamFelt>& StamFelter() {
  static const std::map<std::string, TStamFelt> m = {
      {"CprNr1", Cpr(&TStamdataRec::CprNr1)},
      {"CprNr2", Cpr(&TStamdataRec::CprNr2)},
      {"Navn1", Tekst(&TStamdataRec::Navn1)},
      {"Navn2", Tekst(&TStamdataRec::Navn2)},
      {"OprOpr", Tekst(&TStamdataRec::OprOpr)},
      {"RetOpr", Tekst(&TStamdataRec::RetOpr)},
      {"CivilSt", ByteFelt(&TStamdataRec::CivilSt)},
      {"FSamlevAegte", ByteFelt(&TStamdataRec::FSamlevAegte)},
      {"FNyGift", ByteFelt(&TStamdataRec::FNyGift)},
      {"Medlem", BytePar(&TStamdataRec::Medlem)},
      {"IndUdMeldtDato", DatoPar(&TStamdataRec::IndUdMeldtDato)},
      {"SelvDef", BytePar(&TStamdataRec::SelvDef)},
      {"OpdaterSatser", BytePar(&TStamdataRec::OpdaterSatser)},
      {"DodPerson", ByteFelt(&TStamdataRec::DodPerson)},
      {"DodSkifte", ByteFelt(&TStamdataRec::DodSkifte)},
      {"DodSamliv", ByteFelt(&TStamdataRec::DodSamliv)},
      {"DodGift", ByteFelt(&TStamdataRec::DodGift)},
      {"SkplStart", DatoPar(&TStamdataRec::SkplStart)},
      {"SkplSlut", DatoPar(&TStamdataRec::SkplSlut)},
      {"RegnskPerFra", Dato32(&TStamdataRec::RegnskPerFra)},
      {"RegnskPerTil", Dato32(&TStamdataRec::RegnskPerTil)},
      {"SammeAdresse", ByteFelt(&TStamdataRec::SammeAdresse)},
      {"FBegrSkpl", ByteFelt(&TStamdataRec::FBegrSkpl)},
      {"AutoKommune", BytePar(&TStamdataRec::AutoKommune)},
      {"FEftLonForPens", BytePar(&TStamdataRec::FEftLonForPens)},
      {"FEfterLevTilEP", BytePar(&TStamdataRec::FEfterLevTilEP)},
      {"DelAarPsl14", BytePar(&TStamdataRec::DelAarPsl14)},
      {"BegrDelAarOmregning", BytePar(&TStamdataRec::BegrDelAarOmregning)},
      {"ByNavn", TekstPar(&TStamdataRec::ByNavn)},
      {"PostNr", {true, [](TStamdataRec& r, int p) { return std::to_string(r.PostNr[p]); },
                  [](TStamdataRec& r, int p, const std::string& v) {
                    r.PostNr[p] = static_cast<int32_t>(ParseInt(v, 0, 9999));
                  }}},
      {"KommuneNr", {true, [](TStamdataRec& r, int p) { return std::to_string(r.KommuneNr[p]); },
                     [](TStamdataRec& r, int p, const std::string& v) {
                       r.KommuneNr[p] = static_cast<int16_t>(ParseInt(v, 0, 9999));
                     }}},
      {"KommuneIndex", {true, [](TStamdataRec& r, int p) { return std::to_string(r.KommuneIndex[p]); },
                        [](TStamdataRec& r, int p, const std::string& v) {
                          r.KommuneIndex[p] = static_cast<int16_t>(ParseInt(v, 0, 9999));
                        }}},
  };
  return m;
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


std::optional<TStamNavn> FindStam(const std::string& name) {
  const std::vector<std::string> p = Split(name, '/');
  auto it = StamFelter().find(p[0]);
  if (it == StamFelter().end() || p.size() > 2) return std::nullopt;
  if (it->second.PerPerson != (p.size() == 2)) {
    if (it->second.PerPerson) throw EKvTool("stamdata " + p[0] + " kræver /PERSON");
    throw EKvTool("stamdata " + p[0] + " har ingen person");
  }
  return TStamNavn{&it->second, p.size() == 2 ? static_cast<int>(ParseInt(p[1], 1, 2)) - 1 : 0};
}

