// The record members by name.
#include "tools/common/kvmedlem.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/cp1252.h"
#include "base/numdate.h"
#include "data/feltcelle.h"
#include "data/helaar.h"
#include "tools/common/kvtool.h"

namespace {

#define KV_ONE(R, m, art) TMedlem{#m, offsetof(R, m), art, sizeof(R::m)}
#define KV_ARR(R, m, art)                                                                            \
  TMedlem{#m, offsetof(R, m), art, sizeof(R::m[0]), static_cast<int>(std::extent_v<decltype(R::m)>), \
          sizeof(R::m[0])}
#define KV_SATS(m)                                                                                        \
  TMedlem{#m, offsetof(TStamdataRec, Satser) + offsetof(TStamSatser, m), 'R', sizeof(double), 2, \
          sizeof(TStamSatser)}
#define S_ONE(m, art) KV_ONE(TStamdataRec, m, art)
#define S_ARR(m, art) KV_ARR(TStamdataRec, m, art)
#define E_ONE(m, art) KV_ONE(TEjendomRec, m, art)
#define E_ARR(m, art) KV_ARR(TEjendomRec, m, art)

// Every byte of the record in member order, so the check below finds a member the list lacks.
constexpr TMedlem kStamMedlemmer[] = {
    S_ONE(Ukendt0, 'U'), S_ONE(CprNr1, 'C'), S_ONE(Navn1, 'S'), S_ONE(CprNr2, 'C'), S_ONE(Navn2, 'S'),
    S_ONE(OprOpr, 'S'), S_ONE(OprDato, 'T'), S_ONE(RetOpr, 'S'), S_ONE(RetDato, 'T'), S_ONE(CivilSt, 'B'),
    S_ONE(FSamlevAegte, 'B'), S_ONE(FNyGift, 'B'), S_ONE(Ukendt206, 'U'), S_ARR(KommuneIndex, 'H'),
    TMedlem{"Adresse", offsetof(TStamdataRec, Adresse), 'S', sizeof(TStamdataRec::Adresse[0][0]), 2,
            sizeof(TStamdataRec::Adresse[0]), 4, sizeof(TStamdataRec::Adresse[0][0])},
    S_ARR(PostNr, 'I'), S_ARR(ByNavn, 'S'), S_ARR(KommuneNavn, 'S'), S_ARR(Telefon, 'S'),
    S_ONE(Ukendt1153, 'U'), S_ARR(Medlem, 'B'), S_ARR(IndUdMeldtDato, 'T'), S_ARR(SelvDef, 'B'),
    KV_SATS(KommunePct), KV_SATS(KirkePct), KV_SATS(AmtPct), S_ARR(BegrPct, 'R'), S_ARR(OpdaterSatser, 'B'),
    S_ONE(DodPerson, 'B'), S_ONE(DodSkifte, 'B'), S_ONE(DodSamliv, 'B'), S_ONE(DodGift, 'B'),
    S_ARR(SkplStart, 'T'), S_ARR(SkplSlut, 'T'), S_ONE(RegnskPerFra, 'L'), S_ONE(RegnskPerTil, 'L'),
    S_ONE(Ukendt1249, 'U'), S_ONE(SammeAdresse, 'B'), S_ONE(FBegrSkpl, 'B'), S_ARR(AutoKommune, 'B'),
    S_ONE(Ukendt1274, 'U'), S_ARR(Pgf48E, 'B'), S_ARR(FEftLonForPens, 'B'), S_ARR(FEfterLevTilEP, 'B'),
    S_ONE(SkiftetBoArt, 'B'), S_ARR(DoedDato, 'T'), S_ARR(SkaeringsDato, 'T'), S_ONE(Ukendt1302, 'U'),
    S_ARR(RevisorNavn, 'S'), S_ARR(RevisorTitel, 'S'), S_ARR(DelAarPsl14, 'B'), S_ARR(KommuneNr, 'H'),
    S_ONE(KommuneNrFindes, 'B'), S_ARR(BegrDelAarOmregning, 'B'), S_ARR(GlKommuneNr, 'H'),
    S_ARR(PersonFlag1640, 'B'), S_ARR(Pgf48EArt, 'B'), S_ARR(TastSelv, 'S'), S_ONE(Ukendt1686, 'U'),
};

constexpr TMedlem kEjdMedlemmer[] = {
    E_ONE(Art, 'B'), E_ONE(IDanmark, 'B'), E_ONE(EjendomsNr, 'S'), E_ONE(Vaerdi9, 'W'), E_ARR(Adresse, 'S'),
    E_ONE(FoerJuli1998, 'B'), E_ARR(Andel, 'R'), E_ONE(OvertagetDato, 'T'), E_ONE(AfstaaetDato, 'T'),
    E_ONE(Ubrugt236, 'U'), E_ONE(LandTekst, 'S'), E_ONE(LandKode, 'I'), E_ONE(LandNavn, 'S'),
    E_ONE(LempelseValg, 'B'), E_ONE(UdlSkatBetalt, 'D'), E_ONE(KoebtIAar, 'B'), E_ONE(SolgtIAar, 'B'),
    E_ONE(Ubrugt334, 'U'), E_ONE(CivilSt, 'B'), E_ONE(Samlevende, 'B'), E_ARR(Pensionsalder, 'B'),
    E_ONE(Ubrugt339, 'U'), E_ONE(KommuneNr, 'H'), E_ONE(KoebsaftaleDato, 'T'), E_ONE(UdlejetDelPct, 'R'),
    E_ONE(DageUdlejDel, 'I'), E_ONE(DageUdlejHel, 'I'), E_ONE(ErhvervPct, 'R'), E_ONE(DageErhverv, 'I'),
    E_ARR(Supplerende, 'S'), E_ONE(FraAegtefaelle, 'B'), E_ARR(ManuelZedi, 'D'), E_ARR(EfterLevTilEP, 'B'),
    E_ARR(EftLonForPens, 'B'), E_ONE(AntalVaerdier, 'B'), E_ONE(DageErhvUdlejFlereAar, 'I'), E_ONE(Fredet, 'B'),
    E_ONE(StemmerMedRegister, 'B'), E_ONE(BrugBegraensning, 'B'), E_ARR(SidsteAarsZedi, 'D'),
    E_ONE(Vaerdi2001, 'D'), E_ONE(Vaerdi2002, 'D'), E_ONE(VaerdiOktober, 'D'), E_ARR(HeleVaerdi, 'D'),
    E_ONE(IndflytDato, 'T'), E_ONE(FraflytDato, 'T'), E_ONE(DageUbeboelig, 'I'), E_ARR(FastfrossetNedslag, 'D'),
    E_ONE(BrugFastfrosset, 'B'), E_ONE(OmbygningIAar, 'D'), E_ONE(Ombygning2001Til2004, 'D'),
    E_ONE(UdlLandKode, 'I'), E_ONE(KapIndk, 'F'), E_ARR(UdlZedi, 'D'), E_ARR(FormueVaerdi, 'D'),
    E_ARR(FormueInde, 'D'), E_ARR(FormueGaeld, 'D'), E_ONE(Nul909, 'U'), E_ARR(EjdZediFoerNedslag, 'D'),
    E_ARR(EjdNedslagFoer1998, 'D'), E_ARR(EjdNedslagEkstra, 'D'), E_ARR(EjdNedslagPension, 'D'),
    E_ARR(EjdPensionAftrapning, 'D'), E_ARR(EjdBegraensning, 'D'), E_ARR(EjdFastFrossetNedslag, 'D'),
    E_ARR(EjdUdlejetDel, 'D'), E_ARR(EjdUdlejetHel, 'D'), E_ARR(EjdErhvUdlejning, 'D'), E_ARR(EjdErhvervsDel, 'D'),
    E_ARR(EjdUbeboelig, 'D'), E_ARR(EjdZediEjendom, 'D'), E_ARR(EjdVrdZediTilNaesteAar, 'D'),
    E_ONE(Person1Ejer, 'B'), E_ARR(EjdDage, 'R'), E_ARR(EjdZediAndel, 'R'), E_ARR(EjdLempelseAndel, 'R'),
    E_ARR(EjdZediAndelNetto, 'R'), E_ONE(EjdGrundlagBrugt, 'D'), E_ONE(EjdSamletVaerdiBrugt, 'D'),
    E_ONE(VisPerson2, 'B'), E_ARR(EjdDelAar, 'R'), E_ARR(EjdZediHelaar, 'D'), E_ONE(Nul1447, 'U'),
};
#undef S_ONE
#undef S_ARR
#undef E_ONE
#undef E_ARR
#undef KV_SATS
#undef KV_ARR
#undef KV_ONE

// True when the members cover every byte of a record of Size bytes exactly once.
template <std::size_t Size, std::size_t N>
constexpr bool DaekkerRecord(const TMedlem (&t)[N]) {
  std::array<uint8_t, Size> hit{};
  for (const TMedlem& m : t)
    for (int a = 0; a < m.Antal; ++a)
      for (int l = 0; l < m.Linier; ++l)
        for (std::size_t b = 0; b < m.Bredde; ++b) {
          const std::size_t i = m.Ofs + a * m.Skridt + l * m.LinieSkridt + b;
          if (i >= Size || hit[i]++) return false;
        }
  for (uint8_t h : hit)
    if (h != 1) return false;
  return true;
}
static_assert(DaekkerRecord<sizeof(TStamdataRec)>(kStamMedlemmer), "a master-data member is missing from the list");
static_assert(DaekkerRecord<sizeof(TEjendomRec)>(kEjdMedlemmer), "a property member is missing from the list");

template <std::size_t N>
const TMedlem* FindMedlem(const TMedlem (&t)[N], std::string_view navn) {
  // The first letters first: most members differ there, and a whole comparison measures the name.
  const char foerst = navn.empty() ? '\0' : navn[0];
  for (const TMedlem& m : t)
    if (m.Art != 'U' && m.Navn[0] == foerst && navn == m.Navn) return &m;
  return nullptr;
}

TSted MedlemSted(uint8_t* rec, const TMedlem& m, const std::vector<std::string>& p, const std::string& name) {
  const std::size_t dele = m.Art == 'F' ? (p.size() >= 2 && p.size() <= 3 ? p.size() : 0)
                                        : 1 + (m.Antal > 1) + (m.Linier > 1);
  if (p.size() != dele) throw EKvTool("skrives " + MedlemForm(m) + ": " + name);
  TSted s{rec + m.Ofs, &m};
  if (m.Art == 'F') {
    s.Person = static_cast<int>(ParseInt(p[1], 1, 2));
    if (p.size() == 3) s.Kolonne = static_cast<int>(ParseInt(p[2], 1, 2));
    return s;
  }
  if (m.Antal > 1) s.P += m.Skridt * static_cast<std::size_t>(ParseInt(p[1], 1, m.Antal) - 1);
  if (m.Linier > 1) s.P += m.LinieSkridt * static_cast<std::size_t>(ParseInt(p[2], 1, m.Linier) - 1);
  return s;
}

template <std::size_t N>
std::optional<TSted> FindIn(const TMedlem (&t)[N], uint8_t* rec, const std::string& name) {
  // (a name of no member is told before it is split)
  const TMedlem* m = FindMedlem(t, std::string_view(name).substr(0, name.find('/')));
  if (!m) return std::nullopt;
  return MedlemSted(rec, *m, Split(name, '/'), name);
}

template <class T>
T Laes(const uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class T>
void Skriv(uint8_t* p, T v) {
  std::memcpy(p, &v, sizeof v);
}

// A CPR number as the master-data form accepts it: ten digits (or six, ended with 0000) whose
// first six are a date; empty for none.
int32_t ParseCpr(const std::string& t) {
  std::string d = t;
  if (d.size() == 11 && d[6] == '-') d.erase(6, 1);
  if (d.empty()) return 0;
  const bool cifre = std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (cifre && d.size() == 6) d += "0000";
  uint16_t dag = 0, md = 0, aar = 0;
  bool ok = false;
  if (cifre && d.size() == 10) ParseDateStr(d.substr(0, 6), dag, md, aar, ok);
  if (!ok) throw EKvTool("Fødselsdato-format er forkert (DDMMÅÅ). CPR-nummer: " + t);
  return StrToCpr(d);
}

}  // namespace

std::span<const TMedlem> StamMedlemmer() { return kStamMedlemmer; }
std::span<const TMedlem> EjdMedlemmer() { return kEjdMedlemmer; }

std::string MedlemForm(const TMedlem& m) {
  std::string n = m.Navn;
  if (m.Art == 'F') return n + "/PERSON[/KOLONNE]";
  if (m.Linier > 1) return n + "/PERSON/LINJE";
  if (m.Antal == 2) return n + "/PERSON";
  if (m.Antal > 2) return n + "/1.." + std::to_string(m.Antal);
  return n;
}

std::optional<TSted> FindStam(TStamdataRec& rec, const std::string& name) {
  return FindIn(kStamMedlemmer, reinterpret_cast<uint8_t*>(&rec), name);
}

std::optional<TSted> FindEjd(TEjendomRec& rec, const std::string& name) {
  return FindIn(kEjdMedlemmer, reinterpret_cast<uint8_t*>(&rec), name);
}

std::string GetMedlem(const TSted& s) {
  switch (s.M->Art) {
    case 'B': return std::to_string(*s.P);
    case 'H': return std::to_string(Laes<int16_t>(s.P));
    case 'W': return std::to_string(Laes<uint16_t>(s.P));
    case 'T': return Dato(Laes<uint16_t>(s.P));
    case 'I': return std::to_string(Laes<int32_t>(s.P));
    case 'L': return Dato(Laes<uint32_t>(s.P));
    case 'C': return CprToStr(Laes<int32_t>(s.P));
    case 'D':
    case 'R': return Amount(Laes<double>(s.P));
    case 'F': return Amount(Laes<TFeltCelle>(s.P).GetBel(s.Person, s.Kolonne));
    case 'S': {
      const std::size_t n = std::min<std::size_t>(*s.P, s.M->Bredde - 1);
      return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(s.P + 1), n));
    }
    default: throw EKvTool(std::string("feltet har ingen værdi: ") + s.M->Navn);
  }
}

void SetMedlem(const TSted& s, const std::string& v) {
  switch (s.M->Art) {
    case 'B': *s.P = static_cast<uint8_t>(ParseInt(v, 0, UINT8_MAX)); return;
    case 'H': Skriv(s.P, static_cast<int16_t>(ParseInt(v, INT16_MIN, INT16_MAX))); return;
    case 'W': Skriv(s.P, static_cast<uint16_t>(ParseInt(v, 0, UINT16_MAX))); return;
    case 'T': Skriv(s.P, ParseDato(v)); return;
    case 'I': Skriv(s.P, static_cast<int32_t>(ParseInt(v, INT32_MIN, INT32_MAX))); return;
    case 'L': Skriv(s.P, static_cast<uint32_t>(ParseDato(v))); return;
    case 'C': Skriv(s.P, ParseCpr(v)); return;
    case 'D': Skriv(s.P, ParseAmount(v)); return;
    case 'R': Skriv(s.P, ParseNumber(v)); return;
    case 'F': {
      TFeltCelle c = Laes<TFeltCelle>(s.P);
      c.SetBel(s.Person, s.Kolonne, ParseAmount(v));
      Skriv(s.P, c);
      return;
    }
    case 'S': {
      const std::string b = Utf8ToCp1252(v);
      if (b.size() > s.M->Bredde - 1)
        throw EKvTool("højst " + std::to_string(s.M->Bredde - 1) + " tegn i " + s.M->Navn + ": " + v);
      *s.P = static_cast<uint8_t>(b.size());
      std::memcpy(s.P + 1, b.data(), b.size());
      return;
    }
    default: throw EKvTool(std::string("feltet har ingen værdi: ") + s.M->Navn);
  }
}

void SetStamdata(TStamdataRec& rec, const std::vector<std::pair<std::string, std::string>>& args, std::ostream& err,
                 const char* tool) {
  if (args.empty()) return;
  for (const auto& [k, v] : args) {
    auto n = FindStam(rec, k);
    if (!n) throw EKvTool("ukendt stamdata: " + k);
    SetMedlem(*n, v);
    // A tick box of the window stores 0 or 1; another byte would be a file the window never writes.
    const bool afkrydsning = std::string_view(n->M->Navn) == "Medlem";
    if (afkrydsning && *n->P > 1) throw EKvTool(k + " er en afkrydsning i stamdatavinduet: 0 eller 1, ikke " + v);
  }
  const TStamdataRec givet = rec;
  KopierDoedsdatoer(rec);
  for (int p = 1; p <= 2; ++p) {
    const std::string navn = "SkplSlut/" + std::to_string(p);
    const bool angivet = std::any_of(args.begin(), args.end(), [&](const auto& a) {
      return a.first == navn || (p == 1 && a.first == "SkplSlut");
    });
    if (angivet && givet.SkplSlut[p - 1] != rec.SkplSlut[p - 1])
      err << tool << ": " << navn << " erstattes af dødsdatoen " << DateNumToStr(rec.SkplSlut[p - 1], ".", true)
          << ", fordi person " << p << " er afdød\n";
  }
}
