// The regulated carrying over of earlier years' tax data and property records.
#include "konv/konvomregning.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>

#include "base/exception.h"
#include "base/numdate.h"
#include "data/aarsfeltmap.h"
#include "data/ejendomrec.h"
#include "data/feltgraenser.h"
#include "data/zedinulstil.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/foreign/landetabel.h"

namespace {

constexpr int cAarIndeks2009 = 8;

// The cell of person P and column C of an earlier year's amount field, or nullptr when the
// year's map has no such amount field.
const uint8_t* GlCelle(int year, const uint8_t* omr, std::string_view nr, int p, int c) {
  const glaar::TAarFeltSted* f = glaar::FindAarFelt(year, nr);
  if (!f || f->Art != TFeltArt::Belob) return nullptr;
  return omr + f->Ofs + ((p - 1) * 2 + (c - 1)) * sizeof(TBelCelle);
}

double GlBel(int year, const uint8_t* omr, std::string_view nr, int p, int c) {
  const uint8_t* celle = GlCelle(year, omr, nr, p, c);
  double v = 0;
  if (celle) std::memcpy(&v, celle, sizeof v);
  return v;
}

uint8_t GlByte(int year, const uint8_t* omr, std::string_view nr, int p) {
  const glaar::TAarFeltSted* f = glaar::FindAarFelt(year, nr);
  if (!f || f->Art == TFeltArt::Belob || f->Art == TFeltArt::Dato) return 0;
  return omr[f->Ofs + (p - 1)];
}

// How a field's column-1 amount is scaled, besides the person's day ratio.
enum class TFaktor { F1, F2, F3, F4, Ingen, Ratio };

struct TOmregning {
  TFaktor Faktor;
  std::string_view Felter;
};

// 2001 is taken apart: F1 only for a positive amount. 0302 joins F4 in 2008 alone.
constexpr TOmregning kOmregninger[] = {
    {TFaktor::F1, "1201 1207 1210 6204 7204 1311 0212 0228 0229 0250 0267 0272 0506 0508 0501 0502 0505 0310 "
                  "0312 0316"},
    {TFaktor::F2, "0304 1304 0315 0216"},
    {TFaktor::F3, "0317"},
    {TFaktor::F4, "0303"},
    {TFaktor::Ratio, "0305 0306 0309 0213 0214 0217 0218 0227 0230 0233 0237 0239 0241 0246 0247 0269 0270 0276 "
                     "0277 0278 0280 0411 0412 0416 0417 0419 0425 0427 0431 0432 0433 0434 0438 0439 1439 3439 "
                     "0440 0445 0449 0450 0472 0473 0481 0483 0485 0488 0489 0519 0531 0546 0547 0559 0570 0593 "
                     "0595 0598 0874"},
    {TFaktor::Ingen, "0624 0717 0741 0743 0835"},
};

template <class F>
void HvertFelt(std::string_view felter, F&& f) {
  for (std::size_t i = 0; i + 4 <= felter.size(); i += 5) f(felter.substr(i, 4));
}

double Faktor(const TOmregningsFaktorer& t, TFaktor f) {
  switch (f) {
    case TFaktor::F1: return t.F1;
    case TFaktor::F2: return t.F2;
    case TFaktor::F3: return t.F3;
    case TFaktor::F4: return t.F4;
    case TFaktor::Ratio: return 1;
    case TFaktor::Ingen: return 1;
  }
  return 1;
}

}  // namespace

TOmregningsFaktorer InitOmregningsFaktorer(int year) {
  if (year == 2007) return {1.08, 1.061, 1.061, 1.0, 1.0, 196800};
  if (year == 2008) return {1.04, 1.031, 1.031, 1.0, 1.0, 202000};
  throw ERangeError("Ingen omregningsfaktorer for " + std::to_string(year));
}

void OverfoerZediData(int year, const uint8_t* glOmraade, TIndRec& ny, const double (&f0)[2], bool person1,
                      bool person2, TKonvNoter& noter, uint8_t programType) {
  const TOmregningsFaktorer t = InitOmregningsFaktorer(year);
  const double loft0427 = FeltGraenser.Felt0427[cAarIndeks2009];
  const double loft0433 = FeltGraenser.Felt0433[cAarIndeks2009];
  const double loft0473 = FeltGraenser.Felt0473[cAarIndeks2009];
  const int first = person1 ? 1 : 2;
  const int last = person2 ? 2 : 1;
  for (int p = first; p <= last; ++p) {
    ClearPersonFelter(p, 1, false, ny, programType);
    ClearPersonFelter(p, 2, false, ny, programType);
    for (int c = 1; c <= 2; ++c) {
      const double k = c == 1 ? f0[p - 1] : 1.0;
      const auto saet = [&](std::string_view nr, double v) {
        if (FindFeltSted(nr)) ny.Belob(nr).SetBel(p, c, v);
      };
      const auto gl = [&](std::string_view nr) { return GlBel(year, glOmraade, nr, p, c); };
      for (const TOmregning& o : kOmregninger)
        HvertFelt(o.Felter, [&](std::string_view nr) {
          const double faktor = o.Faktor == TFaktor::Ingen ? 1 : k * Faktor(t, o.Faktor);
          double v = RoundByRule(1, gl(nr) * faktor);
          if (nr == "0427") v = std::min(v, loft0427);
          if (nr == "0433") v = std::min(v, loft0433);
          if (nr == "0473")
            v = gl(nr) == t.Standard0473 ? loft0473 : std::min(v, loft0473);
          saet(nr, v);
        });
      if (year == 2008) saet("0302", RoundByRule(1, gl("0302") * k * t.F4));
      const double v2001 = gl("2001");
      saet("2001", RoundByRule(1, v2001 > 0 ? v2001 * k * t.F1 : v2001 * k));

      // The person's choices, and the country's dividend rate for a country code.
      for (std::string_view nr : {std::string_view("0184"), std::string_view("2902")})
        ny.Bytes(nr).Value[p - 1] = GlByte(year, glOmraade, nr, p);
      const uint8_t land = ny.Bytes("2902").Value[p - 1];
      if (land > 1) {
        TLandOplysninger ud;
        const bool fundet = FindLandIndex(true, false, land) != 0;
        if (fundet) GetLandOplysninger(true, false, land, true, ud);
        ny.Belob("0754").SetBel(p, c, fundet ? ud.SatsUdbytte : 0);
      }

      const auto sat = [&](std::string_view nr) { return ZeroIfTiny(ny.Belob(nr).GetBel(p, c)) != 0; };
      if (sat("0303")) noter.Atp = true;
      if (sat("0305") || sat("0306") || sat("0309")) noter.Pension = true;
      ny.Bytes("2901").Value[p - 1] = 2;
    }
  }
  const uint8_t* mark = GlCelle(year, glOmraade, "2088", 1, 1);
  int32_t m = 0;
  if (mark) std::memcpy(&m, mark + offsetof(TBelCelle, Mark), sizeof m);
  noter.Udland = m != 0;
}

void OverfoerFremfoersel08(const uint8_t* glOmraade, TIndRec& ny) {
  constexpr std::pair<const char*, const char*> kPar[] = {
      {"3849", "0849"}, {"3890", "0890"}, {"3892", "1892"}, {"3893", "1893"}};
  for (const auto& [fra, til] : kPar)
    for (int p = 1; p <= 2; ++p) {
      const double v = RoundByRule(1, GlBel(2008, glOmraade, fra, p, 1));
      ny.Belob(til).SetBel(p, 1, v);
      ny.Belob(til).SetBel(p, 2, v);
    }
}

namespace {

double LaesD(const uint8_t* r, std::size_t ofs) {
  double v;
  std::memcpy(&v, r + ofs, sizeof v);
  return v;
}
void SkrivD(uint8_t* r, std::size_t ofs, double v) { std::memcpy(r + ofs, &v, sizeof v); }
void SkrivDato(uint8_t* r, std::size_t ofs, uint16_t v) { std::memcpy(r + ofs, &v, sizeof v); }

}  // namespace

void KopierBytes(const uint8_t* gl, uint8_t* ny, std::size_t fra, std::size_t til) {
  std::memcpy(ny + fra, gl + fra, til - fra);
}

void KopierTekst(const uint8_t* gl, uint8_t* ny, std::size_t ofs, std::size_t max) {
  const std::size_t n = std::min<std::size_t>(gl[ofs], max);
  ny[ofs] = static_cast<uint8_t>(n);
  std::memcpy(ny + ofs + 1, gl + ofs + 1, n);
}

namespace {

// A place a property conversion copies: bytes Fra..Til (Til excluded), or the short string at Fra
// of at most Max characters.
struct TEjendomPlads {
  std::size_t Fra, Til, Max;
};
constexpr TEjendomPlads Bytes(std::size_t fra, std::size_t til) { return {fra, til, 0}; }
constexpr TEjendomPlads Tekst(std::size_t ofs, std::size_t max) { return {ofs, 0, max}; }

// The tables differ where the regulated conversion puts values of its own: its periods are the
// whole of 2009 (232..235, 752..755) and its October values regulated (720, 744), and it starts
// the property without the rebuilding values (777, 785) and the foreign owner-dwelling
// (793..908), whose foreign-income section the regulated transfer does not carry. The
// unregulated conversion takes the first period along (moved into 2009, or the whole year put
// over it, after the copy), the October values as they were and 777..908, as it carries the
// foreign-income record too.
constexpr TEjendomPlads kEjendomReguleret[] = {
    Bytes(0, 2),      Tekst(2, 6),      Bytes(9, 11),     Tekst(11, 50),    Tekst(62, 50),
    Tekst(113, 50),   Tekst(164, 50),   Bytes(215, 232),  Tekst(237, 40),   Bytes(278, 282),
    Tekst(282, 40),   Bytes(323, 332),  Bytes(335, 339),  Bytes(347, 379),  Tekst(379, 69),
    Tekst(449, 69),   Tekst(519, 69),   Tekst(589, 69),   Bytes(660, 687),  Bytes(704, 720),
    Bytes(728, 744),  Bytes(756, 760)};
constexpr TEjendomPlads kEjendomUreguleret[] = {
    Bytes(0, 2),      Tekst(2, 6),      Bytes(9, 11),     Tekst(11, 50),    Tekst(62, 50),
    Tekst(113, 50),   Tekst(164, 50),   Bytes(215, 236),  Tekst(237, 40),   Bytes(278, 282),
    Tekst(282, 40),   Bytes(323, 332),  Bytes(335, 339),  Bytes(347, 379),  Tekst(379, 69),
    Tekst(449, 69),   Tekst(519, 69),   Tekst(589, 69),   Bytes(660, 687),  Bytes(704, 752),
    Bytes(756, 760),  Bytes(777, 909)};

}  // namespace

void KopierEjendomPladser(TEjendomKonvertering konv, const uint8_t* gl, uint8_t* ny) {
  using TPladser = std::span<const TEjendomPlads>;
  const TPladser pladser =
      konv == TEjendomKonvertering::Reguleret ? TPladser(kEjendomReguleret) : TPladser(kEjendomUreguleret);
  for (const TEjendomPlads& p : pladser) {
    if (p.Max)
      KopierTekst(gl, ny, p.Fra, p.Max);
    else
      KopierBytes(gl, ny, p.Fra, p.Til);
  }
}

void EjendomHeleAaret(uint8_t* ny) {
  const uint16_t foerste = EncodeDateNum(1, 1, cBeregningsAar);
  const uint16_t sidste = EncodeDateNum(31, 12, cBeregningsAar);
  SkrivDato(ny, 232, foerste);
  SkrivDato(ny, 752, foerste);
  SkrivDato(ny, 234, sidste);
  SkrivDato(ny, 754, sidste);
  ny[332] = ny[333] = ny[659] = 0;
}

void KonvEjendomsBeloeb(int mode, const uint8_t* gl, uint8_t* ny) {
  if (mode == 0 || mode == 1) {
    KopierBytes(gl, ny, 760, 776);
    ny[776] = LaesD(ny, 760) > 0 || LaesD(ny, 768) > 0 ? 1 : 0;
  }
  if (mode == 0 || mode == 2) {
    SkrivD(ny, 688, LaesD(gl, 1119));
    SkrivD(ny, 696, LaesD(gl, 1127));
    ny[687] = LaesD(ny, 688) > 0 || LaesD(ny, 696) > 0 ? 1 : 0;
  }
}

void OmregnEjendom(int year, int mode, const uint8_t* gl, uint8_t* ny) {
  const TOmregningsFaktorer t = InitOmregningsFaktorer(year);
  if (mode == 0) std::memset(ny, 0, cEjendomRecSize);
  if (gl[333] != 0) {
    ny[0] = cEjendomIngen;
    return;
  }
  if (mode == 0) {
    KopierEjendomPladser(TEjendomKonvertering::Reguleret, gl, ny);
    EjendomHeleAaret(ny);
    SkrivD(ny, 720, LaesD(gl, 720) * t.F5);
    SkrivD(ny, 744, LaesD(gl, 744) * t.F5);
  }
  KonvEjendomsBeloeb(mode, gl, ny);
}
