// The developer tool's run.
#include "tools/kvcalc/kvcalcrun.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "base/numdate.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "data/aabnkunde.h"
#include "data/dageperiode.h"
#include "data/helaar.h"
#include "data/nystamdata.h"
#include "data/kundeloaders.h"
#include "data/prvdstrm.h"
#include "data/zedinulstil.h"
#include "data/kommunedata.h"
#include "taxcalc/kundeberegning.h"
#include "taxcalc/personresultat.h"
#include "taxcalc/resultatbeloeb.h"
#include "taxcalc/udlandkomp.h"
#include "taxcalc/virkberegning.h"
#include "taxcalc/virkopdatering.h"
#include "taxcalc/virkoverfoersel.h"
#include "taxcalc/zediberegning.h"

namespace {

class EKvcalc : public Exception {
public:
  using Exception::Exception;
};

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
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) throw EKvcalc("ikke et beløb: " + t);
  return v;
}

int64_t ParseInt(const std::string& t, int64_t lo, int64_t hi) {
  int64_t v = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || v < lo || v > hi)
    throw EKvcalc("ikke et tal i " + std::to_string(lo) + ".." + std::to_string(hi) + ": " + t);
  return v;
}

std::string Dato(uint32_t d) { return d == NoDateNum ? "" : DateNumToStr(static_cast<uint16_t>(d), ".", true); }

uint16_t ParseDato(const std::string& t) {
  if (t.empty()) return NoDateNum;
  const uint16_t d = StrToDateNum(t);
  if (d == NoDateNum) throw EKvcalc("ikke en dato: " + t);
  return d;
}

// ---- Master-data members by name (NAME or NAME/PERSON) ----

struct TStamFelt {
  bool PerPerson;
  std::function<std::string(TStamdataRec&, int)> Get;
  std::function<void(TStamdataRec&, int, const std::string&)> Set;
};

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
  if (eq == std::string::npos || eq == 0) throw EKvcalc(std::string(option) + " kræver NAVN=VÆRDI: " + arg);
  return {arg.substr(0, eq), arg.substr(eq + 1)};
}

struct TStamNavn {
  const TStamFelt* Felt;
  int Person;  // 0-based
};

std::optional<TStamNavn> FindStam(const std::string& name) {
  const std::vector<std::string> p = Split(name, '/');
  auto it = StamFelter().find(p[0]);
  if (it == StamFelter().end() || p.size() > 2) return std::nullopt;
  if (it->second.PerPerson != (p.size() == 2)) {
    if (it->second.PerPerson) throw EKvcalc("stamdata " + p[0] + " kræver /PERSON");
    throw EKvcalc("stamdata " + p[0] + " har ingen person");
  }
  return TStamNavn{&it->second, p.size() == 2 ? static_cast<int>(ParseInt(p[1], 1, 2)) - 1 : 0};
}

// FIELD[/PERSON[/COLUMN]].
struct TFeltNavn {
  std::string Nr;
  int Person = 1, Kolonne = 1;
};

std::optional<TFeltNavn> ParseFelt(const std::string& name) {
  const std::vector<std::string> p = Split(name, '/');
  if (p.size() > 3 || p[0].empty()) return std::nullopt;
  TFeltNavn f;
  f.Nr = p[0].size() < 4 ? std::string(4 - p[0].size(), '0') + p[0] : p[0];
  if (!FindFeltSted(f.Nr)) return std::nullopt;
  if (p.size() > 1) f.Person = static_cast<int>(ParseInt(p[1], 1, 2));
  if (p.size() > 2) f.Kolonne = static_cast<int>(ParseInt(p[2], 1, 2));
  return f;
}

std::string GetFelt(TKundeRec& k, const TFeltNavn& f) {
  const TFeltSted s = *FindFeltSted(f.Nr);
  switch (s.Art) {
    case TFeltArt::Belob: return Amount(k.RecInd.Belob(s.Ofs).GetBel(f.Person, f.Kolonne));
    case TFeltArt::Flag:
    case TFeltArt::Toggle:
    case TFeltArt::Byte: return std::to_string(k.RecInd.Bytes(s.Ofs).Value[f.Person - 1]);
    case TFeltArt::Dato: return Dato(k.RecInd.Dato(s.Ofs).Value[f.Person - 1]);
    case TFeltArt::Tekst: return k.RecInd.Tekst(s.Ofs).Value[f.Person - 1].Get();
    default: throw EKvcalc("feltet har ingen værdi: " + f.Nr);
  }
}

void SetFelt(TKundeSession& s, const TFeltNavn& f, const std::string& v) {
  TKundeRec& k = s.Kunde();
  const TFeltSted st = *FindFeltSted(f.Nr);
  switch (st.Art) {
    case TFeltArt::Belob: {
      TFeltCelle& c = k.RecInd.Belob(st.Ofs);
      c.SetBel(f.Person, f.Kolonne, ParseAmount(v));
      // As an entry form does: the full-year amount follows the entered one.
      if (f.Kolonne == 1) RecalcFeltCelle(s, c, std::stoi(f.Nr), 1, f.Person);
      return;
    }
    case TFeltArt::Flag:
    case TFeltArt::Toggle:
    case TFeltArt::Byte: k.RecInd.Bytes(st.Ofs).Value[f.Person - 1] = static_cast<uint8_t>(ParseInt(v, 0, 255)); return;
    case TFeltArt::Dato: k.RecInd.Dato(st.Ofs).Value[f.Person - 1] = ParseDato(v); return;
    case TFeltArt::Tekst: k.RecInd.Tekst(st.Ofs).Value[f.Person - 1].Set(v); return;
    default: throw EKvcalc("feltet har ingen værdi: " + f.Nr);
  }
}

// Values the tool computes from the open customer (NAME/PERSON).
std::optional<std::string> GetAfledt(TKundeSession& s, const std::string& name) {
  const std::vector<std::string> p = Split(name, '/');
  static const std::map<std::string, std::function<int32_t(TKundeSession&, int)>> m = {
      {"LiableDays", [](TKundeSession& s, int p) { return CalcLiableDays(s.StamData().Rec, p); }},
      {"LiableMonths", [](TKundeSession& s, int p) { return CalcLiableMonths(s.BerParam(), s.StamData().Rec, p); }},
      {"ChurchMemberDays", [](TKundeSession& s, int p) { return CalcChurchMemberDays(s.StamData().Rec, p); }},
      {"Alder3112", [](TKundeSession& s, int p) { return s.BerParam().Alder3112[p - 1]; }},
      {"Pensionsalder", [](TKundeSession& s, int p) { return s.BerParam().Pensionsalder[p - 1]; }},
  };
  auto it = m.find(p[0]);
  if (it == m.end()) return std::nullopt;
  if (p.size() != 2) throw EKvcalc(p[0] + " kræver /PERSON");
  return std::to_string(it->second(s, static_cast<int>(ParseInt(p[1], 1, 2))));
}

// ---- Computation results by name ----

// NAME[/PERSON] or NAME[i]/PERSON of the final result record pair; "FoerPeriode." and "FoerBo."
// before the name pick the pairs frozen on the way.
std::optional<std::string> GetResultat(TZediBeregning& b, const std::string& name) {
  const std::vector<std::string> p = Split(name, '/');
  std::string navn = p[0];
  TResultatPar* par = &b.BResult;
  for (auto [forstavelse, alt] : {std::pair{"FoerPeriode.", &b.ResultatFoerPeriode}, std::pair{"FoerBo.", &b.ResultatFoerBo}})
    if (navn.rfind(forstavelse, 0) == 0) {
      navn.erase(0, std::strlen(forstavelse));
      par = alt;
    }
  std::size_t indeks = 0;
  bool harIndeks = false;
  if (const std::size_t k = navn.find('['); k != std::string::npos && navn.back() == ']') {
    indeks = static_cast<std::size_t>(ParseInt(navn.substr(k + 1, navn.size() - k - 2), 0, 255));
    harIndeks = true;
    navn.erase(k);
  }
  std::size_t n = 0;
  const TResultatMedlem* m = ResultatMedlemmer(n);
  const TResultatMedlem* x = std::find_if(m, m + n, [&](const TResultatMedlem& e) { return navn == e.Navn; });
  if (x == m + n) {
    if (par != &b.BResult) throw EKvcalc("ukendt resultat: " + name);
    return std::nullopt;
  }
  if (p.size() != 2) throw EKvcalc("resultatet " + navn + " kræver /PERSON");
  if (x->Art == 'P') throw EKvcalc("resultatet " + navn + " har ingen værdi");
  if (harIndeks != (x->Antal > 1)) throw EKvcalc("resultatet " + navn + (harIndeks ? " har intet indeks" : " kræver [INDEKS]"));
  if (indeks >= x->Antal) throw EKvcalc("indeks uden for 0.." + std::to_string(x->Antal - 1) + ": " + name);
  const uint8_t* r = reinterpret_cast<const uint8_t*>(&(*par)[static_cast<int>(ParseInt(p[1], 1, 2))]) + x->Offset;
  switch (x->Art) {
    case 'D': {
      double v;
      std::memcpy(&v, r + 8 * indeks, sizeof v);
      return Amount(v);
    }
    case 'I': {
      int32_t v;
      std::memcpy(&v, r, sizeof v);
      return std::to_string(v);
    }
    case 'S': return GetResultatTekst(*reinterpret_cast<const uint8_t(*)[41]>(r));
    default: return std::to_string(*r);
  }
}

// SummerN/PERSON[/COLUMN]: member N (0..121) of the result summary of the final result.
std::optional<std::string> GetSummer(TZediBeregning& b, const std::string& name) {
  const std::vector<std::string> p = Split(name, '/');
  if (p[0].rfind("Summer", 0) != 0 || p[0].size() == 6) return std::nullopt;
  const int nr = static_cast<int>(ParseInt(p[0].substr(6), 0, cSummerAntal - 1));
  if (p.size() < 2 || p.size() > 3) throw EKvcalc("resultatsummen " + p[0] + " kræver /PERSON[/KOLONNE]");
  const int person = static_cast<int>(ParseInt(p[1], 1, 2));
  const uint8_t kolonne = p.size() == 3 ? static_cast<uint8_t>(ParseInt(p[2], 1, 2)) : 1;
  Summer s;
  GetResultatBeloeb(b, s, b.BResult, kolonne);
  return Amount(s[nr][person]);
}

// BlokN/PERSON[/COLUMN] of the derived sums, N counted from 0.
std::optional<std::string> GetSumBlok(TKundeSession& s, const std::string& name) {
  const std::vector<std::string> p = Split(name, '/');
  if (p[0].rfind("Blok", 0) != 0 || p[0].size() == 4) return std::nullopt;
  const int blok = static_cast<int>(ParseInt(p[0].substr(4), 0, cSum1Antal - 1));
  if (p.size() < 2 || p.size() > 3) throw EKvcalc("summen " + p[0] + " kræver /PERSON[/KOLONNE]");
  const int person = static_cast<int>(ParseInt(p[1], 1, 2));
  const int kolonne = p.size() == 3 ? static_cast<int>(ParseInt(p[2], 1, 2)) : 1;
  return Amount(s.Sum1().Blok(blok).GetBel(person, kolonne));
}

// ---- Property records by member name ----

struct TEjdMedlem {
  std::size_t Offset;
  char Art;  // B byte, W word (a date when the name ends in "Dato"), I Int32, D Double
  int Antal; // 2: one per person
};

#define KV_EJD(navn, art, antal) {#navn, {offsetof(TEjendomRec, navn), art, antal}}
const std::map<std::string, TEjdMedlem>& EjdMedlemmer() {
  static const std::map<std::string, TEjdMedlem> m = {
      KV_EJD(Art, 'B', 1), KV_EJD(IDanmark, 'B', 1), KV_EJD(FoerJuli1998, 'B', 1), KV_EJD(Andel, 'D', 2),
      KV_EJD(OvertagetDato, 'W', 1), KV_EJD(AfstaaetDato, 'W', 1), KV_EJD(LempelseValg, 'B', 1),
      KV_EJD(UdlSkatBetalt, 'D', 1), KV_EJD(KoebtIAar, 'B', 1), KV_EJD(SolgtIAar, 'B', 1),
      KV_EJD(CivilSt, 'B', 1), KV_EJD(Samlevende, 'B', 1), KV_EJD(Pensionsalder, 'B', 2),
      KV_EJD(EfterLevTilEP, 'B', 2), KV_EJD(EftLonForPens, 'B', 2),
      KV_EJD(UdlejetDelPct, 'D', 1), KV_EJD(DageUdlejDel, 'I', 1), KV_EJD(DageUdlejHel, 'I', 1),
      KV_EJD(ErhvervPct, 'D', 1), KV_EJD(DageErhverv, 'I', 1), KV_EJD(FraAegtefaelle, 'B', 1),
      KV_EJD(ManuelZedi, 'D', 2), KV_EJD(AntalVaerdier, 'B', 1), KV_EJD(DageErhvUdlejFlereAar, 'I', 1),
      KV_EJD(Fredet, 'B', 1), KV_EJD(BrugBegraensning, 'B', 1), KV_EJD(SidsteAarsZedi, 'D', 2),
      KV_EJD(Vaerdi2001, 'D', 1), KV_EJD(Vaerdi2002, 'D', 1), KV_EJD(VaerdiOktober, 'D', 1),
      KV_EJD(HeleVaerdi, 'D', 3), KV_EJD(IndflytDato, 'W', 1), KV_EJD(FraflytDato, 'W', 1),
      KV_EJD(DageUbeboelig, 'I', 1), KV_EJD(FastfrossetNedslag, 'D', 2), KV_EJD(BrugFastfrosset, 'B', 1),
      KV_EJD(OmbygningIAar, 'D', 1), KV_EJD(Ombygning2001Til2004, 'D', 1),
      KV_EJD(EjdZediFoerNedslag, 'D', 2), KV_EJD(EjdNedslagFoer1998, 'D', 2), KV_EJD(EjdNedslagEkstra, 'D', 2),
      KV_EJD(EjdNedslagPension, 'D', 2), KV_EJD(EjdPensionAftrapning, 'D', 2), KV_EJD(EjdBegraensning, 'D', 2),
      KV_EJD(EjdFastFrossetNedslag, 'D', 2), KV_EJD(EjdUdlejetDel, 'D', 2), KV_EJD(EjdUdlejetHel, 'D', 2),
      KV_EJD(EjdErhvUdlejning, 'D', 2), KV_EJD(EjdErhvervsDel, 'D', 2), KV_EJD(EjdUbeboelig, 'D', 2),
      KV_EJD(EjdZediEjendom, 'D', 2), KV_EJD(EjdVrdZediTilNaesteAar, 'D', 2), KV_EJD(Person1Ejer, 'B', 1),
      KV_EJD(EjdDage, 'D', 2), KV_EJD(EjdZediAndel, 'D', 2), KV_EJD(EjdLempelseAndel, 'D', 2),
      KV_EJD(EjdZediAndelNetto, 'D', 2), KV_EJD(EjdGrundlagBrugt, 'D', 1), KV_EJD(EjdSamletVaerdiBrugt, 'D', 1),
      KV_EJD(VisPerson2, 'B', 1), KV_EJD(EjdDelAar, 'D', 2), KV_EJD(EjdZediHelaar, 'D', 2),
  };
  return m;
}
#undef KV_EJD

// MEMBER, MEMBER/PERSON or MEMBER/INDEX (from 1) of a property record: its bytes and kind.
std::pair<uint8_t*, char> EjdMedlem(TEjendomRec& rec, const std::string& name) {
  const std::vector<std::string> p = Split(name, '/');
  auto it = EjdMedlemmer().find(p[0]);
  if (it == EjdMedlemmer().end()) throw EKvcalc("ukendt ejendomsfelt: " + name);
  const TEjdMedlem& m = it->second;
  if ((m.Antal > 1) != (p.size() == 2) || p.size() > 2)
    throw EKvcalc("ejendomsfeltet " + p[0] + (m.Antal > 1 ? " kræver /PERSON" : " har ingen /PERSON"));
  const int i = m.Antal > 1 ? static_cast<int>(ParseInt(p[1], 1, m.Antal)) - 1 : 0;
  const std::size_t bredde = m.Art == 'D' ? 8 : m.Art == 'I' ? 4 : m.Art == 'W' ? 2 : 1;
  return {reinterpret_cast<uint8_t*>(&rec) + m.Offset + bredde * i, m.Art};
}

bool ErDato(const std::string& name) {
  const std::string n = Split(name, '/')[0];
  return n.size() > 4 && n.compare(n.size() - 4, 4, "Dato") == 0;
}

// N:MEMBER=VALUE; property N one past the last adds a property.
void SetEjendom(TKundeSession& s, const std::string& key, const std::string& value) {
  const std::size_t k = key.find(':');
  if (k == std::string::npos) throw EKvcalc("--ejendom kræver N:FELT=VÆRDI: " + key);
  bool har = false;
  const int antal = GetEjendomCount(s, har);
  const int n = static_cast<int>(ParseInt(key.substr(0, k), 1, antal + 1));
  if (n == antal + 1) AddEjendom(s, std::make_unique<TSSpcEjdObj>());
  TEjendomRec rec;
  GetEjendomRecord(s, n, rec);
  const std::string navn = key.substr(k + 1);
  auto [r, art] = EjdMedlem(rec, navn);
  switch (art) {
    case 'D': {
      const double v = ParseAmount(value);
      std::memcpy(r, &v, sizeof v);
      break;
    }
    case 'I': {
      const int32_t v = static_cast<int32_t>(ParseInt(value, INT32_MIN, INT32_MAX));
      std::memcpy(r, &v, sizeof v);
      break;
    }
    case 'W': {
      const uint16_t v = ErDato(navn) ? ParseDato(value) : static_cast<uint16_t>(ParseInt(value, 0, 65535));
      std::memcpy(r, &v, sizeof v);
      break;
    }
    default: *r = static_cast<uint8_t>(ParseInt(value, 0, 255));
  }
  PutEjendomRecord(s, n, rec);
}

// EjendomN.MEMBER[/PERSON] of the customer's property N.
std::optional<std::string> GetEjendom(TKundeSession& s, const std::string& name) {
  if (name.rfind("Ejendom", 0) != 0) return std::nullopt;
  const std::size_t punkt = name.find('.');
  if (punkt == std::string::npos || punkt == 7) return std::nullopt;
  bool har = false;
  const int antal = GetEjendomCount(s, har);
  if (antal == 0) throw EKvcalc("kunden har ingen ejendomme: " + name);
  const int n = static_cast<int>(ParseInt(name.substr(7, punkt - 7), 1, antal));
  TEjendomRec rec;
  GetEjendomRecord(s, n, rec);
  const std::string navn = name.substr(punkt + 1);
  auto [r, art] = EjdMedlem(rec, navn);
  switch (art) {
    case 'D': {
      double v;
      std::memcpy(&v, r, sizeof v);
      return Amount(v);
    }
    case 'I': {
      int32_t v;
      std::memcpy(&v, r, sizeof v);
      return std::to_string(v);
    }
    case 'W': {
      uint16_t v;
      std::memcpy(&v, r, sizeof v);
      return ErDato(navn) ? Dato(v) : std::to_string(v);
    }
    default: return std::to_string(*r);
  }
}

// ---- The foreign-income components record by section and name ----

// S:NAVN[/PERSON[/COLUMN]] or Udland.S.NAVN[/PERSON[/COLUMN]]: NAVN is the offset of an amount
// group in the section's block, "Til" the person's switch of the section, and in a country
// section "Land", "Metode", "Udbytte", "Renter" or "Royalty".
struct TUdlandNavn {
  int Sektion = 0;
  std::string Navn;
  std::size_t Ofs = 0;
  int Person = 1, Kolonne = 1;
};

TUdlandNavn ParseUdland(const std::string& sektion, const std::string& rest) {
  TUdlandNavn n;
  n.Sektion = static_cast<int>(ParseInt(sektion, 1, cUdlandSektioner));
  const std::vector<std::string> p = Split(rest, '/');
  if (p.size() > 3 || p[0].empty()) throw EKvcalc("ukendt udlandsfelt: " + rest);
  n.Navn = p[0];
  if (p.size() > 1) n.Person = static_cast<int>(ParseInt(p[1], 1, 2));
  if (p.size() > 2) n.Kolonne = static_cast<int>(ParseInt(p[2], 1, 2));
  static const char* const kLandNavne[] = {"Land", "Metode", "Udbytte", "Renter", "Royalty"};
  const bool landNavn = std::find(std::begin(kLandNavne), std::end(kLandNavne), n.Navn) != std::end(kLandNavne);
  if (landNavn && (n.Sektion < cForsteLandSektion || n.Sektion > cSidsteLandSektion))
    throw EKvcalc(n.Navn + " findes kun i sektion 4..19: " + sektion + ":" + rest);
  if (!landNavn && n.Navn != "Til") n.Ofs = static_cast<std::size_t>(ParseInt(n.Navn, 0, 3720));
  return n;
}

template <class F>
auto MedUdlandBlok(TUdlandKompRec& r, int sektion, F f) {
  if (sektion <= 2) return f(r.Blok33AFor(sektion));
  if (sektion == 3) return f(r.Hale3);
  if (sektion == cUdlandSektioner) return f(r.Hale20);
  return f(r.Land(sektion));
}

int SatsIndeks(const std::string& navn) { return navn == "Udbytte" ? 0 : navn == "Renter" ? 1 : 2; }

// An amount switches its person's section on; column 2 follows column 1, as for a person liable
// the whole year. A new country takes its name, relief kind and rates from the country table.
void SetUdland(TUdlandKompRec& r, const TUdlandNavn& n, const std::string& v) {
  if (n.Navn == "Til") {
    r.SetSektionFlag(n.Sektion, n.Person, static_cast<uint8_t>(ParseInt(v, 0, 1)));
  } else if (n.Navn == "Land") {
    r.Land(n.Sektion).SetLandKode(static_cast<int32_t>(ParseInt(v, 0, 255)));
    UpdateUdlandLand(r.Land(n.Sektion));
  } else if (n.Navn == "Metode") {
    r.Land(n.Sektion).SetLempelsesArt(static_cast<uint8_t>(ParseInt(v, 1, 4)));
  } else if (n.Navn == "Udbytte" || n.Navn == "Renter" || n.Navn == "Royalty") {
    r.Land(n.Sektion).SetSats(SatsIndeks(n.Navn), static_cast<int32_t>(ParseInt(v, 0, 100)));
  } else {
    const double x = ParseAmount(v);
    MedUdlandBlok(r, n.Sektion, [&](auto& blok) {
      blok.SetBel(n.Ofs, n.Person, n.Kolonne, x);
      if (n.Kolonne == 1) blok.SetBel(n.Ofs, n.Person, 2, x);
    });
    r.SetSektionFlag(n.Sektion, n.Person, 1);
  }
}

std::string GetUdland(TUdlandKompRec& r, const TUdlandNavn& n) {
  if (n.Navn == "Til") return std::to_string(r.SektionFlag(n.Sektion, n.Person));
  if (n.Navn == "Land") return std::to_string(r.Land(n.Sektion).LandKode());
  if (n.Navn == "Metode") return std::to_string(r.Land(n.Sektion).LempelsesArt());
  if (n.Navn == "Udbytte" || n.Navn == "Renter" || n.Navn == "Royalty")
    return std::to_string(r.Land(n.Sektion).Sats(SatsIndeks(n.Navn)));
  return MedUdlandBlok(r, n.Sektion, [&](auto& blok) { return Amount(blok.Bel(n.Ofs, n.Person, n.Kolonne)); });
}

// The customer's record, or a new one when the customer has none.
std::unique_ptr<TUdlandKompRec> LaesUdland(TKundeSession& s) {
  auto r = std::make_unique<TUdlandKompRec>();
  InitVirkBeregningRecord(*r);
  LoadVirkBeregningRecord(*r, s.Kunde().GetKomponentMark(), s.ZediKunde(), s.Kunde());
  return r;
}

void SetUdlandFelter(TKundeSession& s, const std::vector<std::pair<std::string, std::string>>& felter) {
  auto r = LaesUdland(s);
  for (const auto& [k, v] : felter) {
    const std::size_t kolon = k.find(':');
    if (kolon == std::string::npos) throw EKvcalc("--udland kræver S:NAVN=VÆRDI: " + k);
    SetUdland(*r, ParseUdland(k.substr(0, kolon), k.substr(kolon + 1)), v);
  }
  StoreVirkBeregningRecord(*r, s.ZediKunde(), s.Kunde());
}

std::optional<std::string> GetUdlandNavn(TKundeSession& s, const std::string& name) {
  if (name.rfind("Udland.", 0) != 0) return std::nullopt;
  const std::size_t punkt = name.find('.', 7);
  if (punkt == std::string::npos) throw EKvcalc("udlandsfeltet kræver Udland.S.NAVN: " + name);
  const TUdlandNavn n = ParseUdland(name.substr(7, punkt - 7), name.substr(punkt + 1));
  return GetUdland(*LaesUdland(s), n);
}

struct TArgs {
  std::string File;
  bool New = false;
  std::vector<std::pair<std::string, std::string>> Stamdata, Set, Ejendom, Udland;
  std::vector<std::string> Print;
  bool Recalc = false, Compute = false;
};

TArgs Parse(const std::vector<std::string>& args) {
  TArgs a;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& x = args[i];
    auto next = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw EKvcalc(x + " mangler sin værdi");
      return args[++i];
    };
    if (x == "--new") a.New = true;
    else if (x == "--stamdata") a.Stamdata.push_back(KeyValue(next(), "--stamdata"));
    else if (x == "--set") a.Set.push_back(KeyValue(next(), "--set"));
    else if (x == "--ejendom") a.Ejendom.push_back(KeyValue(next(), "--ejendom"));
    else if (x == "--udland") a.Udland.push_back(KeyValue(next(), "--udland"));
    else if (x == "--print") a.Print.push_back(next());
    else if (x == "--recalc") a.Recalc = true;
    else if (x == "--compute") a.Compute = true;
    else if (x.rfind("--", 0) == 0) throw EKvcalc("ukendt tilvalg: " + x);
    else if (a.File.empty()) a.File = x;
    else throw EKvcalc("mere end én kundefil: " + x);
  }
  if (a.File.empty()) throw EKvcalc("brug: kvcalc FIL [--new] [--stamdata NAVN=VÆRDI]... [--set FELT[/PERSON[/KOLONNE]]=BELØB]... [--ejendom N:FELT[/PERSON]=VÆRDI]... [--udland S:NAVN[/PERSON[/KOLONNE]]=VÆRDI]... [--recalc|--compute] [--print NAVN]...");
  if (a.Recalc && a.Compute) throw EKvcalc("--recalc og --compute udelukker hinanden");
  return a;
}

int Run(const TArgs& a, std::ostream& out) {
  namespace fs = std::filesystem;
  const fs::path path = fs::absolute(a.File);
  const bool exists = fs::exists(path);
  if (a.New && exists) throw EKvcalc("kundefilen findes allerede: " + path.string());
  if (!a.New && !exists) throw EKvcalc("kundefilen findes ikke: " + path.string());

  TPrvdLoaderScope loaders;
  RegisterKundeLoaders();
  auto prompt = std::make_shared<TUnattendedPrompt>();
  struct TRestore {
    std::shared_ptr<IPrompt> Old;
    ~TRestore() { SetPrompt(Old); }
  } restore{SetPrompt(prompt)};

  TKundeSession s;
  PrepareKundeSession(s);
  TKundeLocks locks;
  locks.CheckLock = false;
  locks.DataYearFolder = path.parent_path().string();
  locks.CurrentKundeFileName = path.filename().string();
  locks.SetKundeFileNames();
  TShellKontekst shell;
  shell.OperatorInitialer = "KVC";
  shell.AutoKoersel = true;
  const std::string folder = locks.DataYearFolder + "/";

  // The municipality register the program ships, as the shell loads it at start-up.
  if (!KommuneDataLoaded()) LoadKommuneData(std::string(KV_RESOURCES) + "/", cBeregningsAar);
  TKundeBeregning kunde(s);
  auto init = [&] { kunde.InitBeregningFraStamdata(); };
  InitZediData(s, 0, 0, true, cZediKundeBeskrivelse);
  auto failed = [&](const std::string& what) {
    std::string why;
    for (const std::string& l : prompt->Log) why += "\n" + l;
    throw EKvcalc(what + why);
  };
  if (!OpenCurrentKunde(s, locks, shell, init)) failed("kunden kunne ikke åbnes");

  bool withStamdata = false;
  if (a.New) {
    InitStamdataDefaults(s.StamData().Rec, 0, 0, "2009", 0, shell.OperatorInitialer, "");
    withStamdata = true;
  }
  for (const auto& [k, v] : a.Stamdata) {
    auto n = FindStam(k);
    if (!n) throw EKvcalc("ukendt stamdata: " + k);
    n->Felt->Set(s.StamData().Rec, n->Person, v);
    withStamdata = true;
  }
  if (withStamdata) init();
  for (const auto& [k, v] : a.Set) {
    auto f = ParseFelt(k);
    if (!f) throw EKvcalc("ukendt felt: " + k);
    SetFelt(s, *f, v);
  }
  for (const auto& [k, v] : a.Ejendom) SetEjendom(s, k, v);
  if (!a.Udland.empty()) SetUdlandFelter(s, a.Udland);
  const bool rettet = withStamdata || !a.Set.empty() || !a.Ejendom.empty() || !a.Udland.empty();
  // As an entry form does when it is left.
  if (rettet) UpdateVirkBeregning(s, SidsteVirkBeregnet(s));
  // The computation over the session; its steps are the program's own.
  const std::unique_ptr<TZediBeregning> beregning = kunde.NyBeregning();
  if (a.Recalc) beregning->Trin.Summer->UpdateZediSummer(*beregning);
  // The remark goes to the log (unattended) and from there into the message.
  if (a.Compute && !beregning->RunZediBeregning(true)) failed("beregningen blev stoppet af kontrollen");
  if (rettet || a.Recalc || a.Compute)
    if (!SaveCurrentKunde(s, folder, locks.WorkingFileName, shell, withStamdata)) failed("kunden kunne ikke gemmes");

  std::map<std::string, std::string> lines;
  for (const std::string& name : a.Print) {
    if (auto n = FindStam(name)) {
      lines[name] = n->Felt->Get(s.StamData().Rec, n->Person);
    } else if (auto v = GetAfledt(s, name)) {
      lines[name] = *v;
    } else if (auto r = GetResultat(*beregning, name)) {
      lines[name] = *r;
    } else if (auto u = GetUdlandNavn(s, name)) {
      lines[name] = *u;
    } else if (auto e = GetEjendom(s, name)) {
      lines[name] = *e;
    } else if (auto m = GetSummer(*beregning, name)) {
      lines[name] = *m;
    } else if (auto b = GetSumBlok(s, name)) {
      lines[name] = *b;
    } else if (auto f = ParseFelt(name)) {
      lines[name] = GetFelt(s.Kunde(), *f);
    } else {
      throw EKvcalc("ukendt navn: " + name);
    }
  }
  for (const auto& [k, v] : lines) out << k << "=" << v << "\n";
  return 0;
}

}  // namespace

int RunKvcalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    return Run(Parse(args), out);
  } catch (const std::exception& e) {
    err << "kvcalc: " << e.what() << "\n";
    return 1;
  }
}
