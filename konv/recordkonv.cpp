// The unregulated carrying over of 2008 records into 2009.
#include "konv/recordkonv.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/numdate.h"
#include "data/aarsfeltmap.h"
#include "data/aarsmodel.h"
#include "data/ejendomrec.h"
#include "data/feltgraenser.h"
#include "data/sbemobj.h"
#include "data/zedinulstil.h"
#include "konv/konvomregning.h"
#include "taxcalc/driver/zediberegning.h"

namespace {

constexpr int cGlAar = 2008;
constexpr int cAarIndeks2009 = 8;

void FlytDato(uint8_t* r, std::size_t ofs) {
  uint16_t d;
  std::memcpy(&d, r + ofs, sizeof d);
  AdjustDatoTilIndkomstAar(d);
  std::memcpy(r + ofs, &d, sizeof d);
}

template <class F>
void HvertFelt(std::string_view felter, F&& f) {
  for (std::size_t i = 0; i + 4 <= felter.size(); i += 5) f(felter.substr(i, 4));
}

}  // namespace

void ConvertEjendomRecord(uint8_t mode, const uint8_t* old, uint8_t* ny, bool alleEjendomme) {
  uint8_t gl[cGlEjendomRecSize];
  std::memcpy(gl, old, sizeof gl);
  if (mode == 0) std::memset(ny, 0, cEjendomRecSize);
  if (!alleEjendomme && gl[333] != 0) {
    ny[0] = cEjendomIngen;
    return;
  }
  if (mode == 0) {
    KopierEjendomPladser(TEjendomKonvertering::Ureguleret, gl, ny);
    if (alleEjendomme) {
      ny[332] = gl[332];
      ny[333] = gl[333];
      ny[659] = gl[659];
      KopierBytes(gl, ny, 752, 756);
      for (std::size_t ofs : {232, 234, 752, 754}) FlytDato(ny, ofs);
    } else {
      EjendomHeleAaret(ny);
    }
  }
  KonvEjendomsBeloeb(mode, gl, ny);
}

void ConvertVirkRegnskOplRecord(const TVirkRegnskOplRec& old, TVirkRegnskOplRec& ny) {
  const TVirkRegnskOplRec gl = old;
  std::memset(&ny, 0, sizeof ny);
  std::memcpy(&ny, &gl, offsetof(TVirkRegnskOplRec, ByteFelter) + 16 * sizeof(TBytePlads));
  for (int i = 0; i < cVirkBelobAntal; ++i)
    for (int k = 0; k < 4; ++k) ny.BelobFelter[i].Celle[k].Bel = gl.BelobFelter[i].Celle[k].Bel;
}

namespace {

struct TUdlandDel {
  std::size_t Gl, Ny;
};

// Where part Nr of the foreign-income record starts: 0 the head, 1..18 the rows, 19 the tail.
TUdlandDel UdlandDel(int nr) {
  if (nr == 0) return {0, 0};
  if (nr <= 2) return {558 + 1275 * std::size_t(nr - 1), 560 + 1915 * std::size_t(nr - 1)};
  if (nr <= 18) return {3108 + 2760 * std::size_t(nr - 3), 4390 + 3720 * std::size_t(nr - 3)};
  return {47268, 63910};
}

}  // namespace

void ConvertUdlandRecord(const uint8_t* gl, uint8_t* ny) {
  std::memset(ny, 0, cUdlandRecSize);
  const auto kopier = [&](const TUdlandDel& d, std::size_t fra, std::size_t til) {
    std::memcpy(ny + d.Ny + fra, gl + d.Gl + fra, til - fra);
  };
  const auto tekst = [&](const TUdlandDel& d, std::size_t ofs, std::size_t max) {
    const std::size_t n = std::min<std::size_t>(gl[d.Gl + ofs], max);
    ny[d.Ny + ofs] = static_cast<uint8_t>(n);
    std::memcpy(ny + d.Ny + ofs + 1, gl + d.Gl + ofs + 1, n);
  };
  const auto datoer = [&](const TUdlandDel& d, std::size_t fra) {
    kopier(d, fra, fra + 8);
    for (std::size_t i = 0; i < 4; ++i) FlytDato(ny + d.Ny, fra + 2 * i);
  };

  const TUdlandDel hoved = UdlandDel(0);
  kopier(hoved, 0, 38);
  for (std::size_t i = 0; i < 15; ++i) tekst(hoved, 38 + 28 * i, 27);
  for (int r = 1; r <= 2; ++r) {
    const TUdlandDel d = UdlandDel(r);
    tekst(d, 0, 40);
    datoer(d, 41);
    kopier(d, 49, 479);
    kopier(d, 481, 483);
    kopier(d, 485, 489);
    kopier(d, 507, 955);
  }
  for (int r = 3; r <= 18; ++r) {
    const TUdlandDel d = UdlandDel(r);
    datoer(d, 0);
    tekst(d, 8, 40);
    kopier(d, 49, 230);
    tekst(d, 230, 11);
    tekst(d, 242, 11);
    kopier(d, 254, 1642);
    kopier(d, 1644, 1650);
    kopier(d, 1652, 1656);
    kopier(d, 1672, 2696);
  }
  kopier(UdlandDel(19), 0, 128);
}

const char* const kPersonTalBeloeb1 =
    "0200 0201 1201 2201 3201 4201 5201 7201 8201 0202 5202 1202 6204 7204 0206 0207 1207 2207 3207 4207 5207 "
    "0210 1210 2210 3210 4210 5210 7210 9210 0211 0212 0213 0214 0216 0217 0218 0221 1221 0227 0228 0229 0230 "
    "1230 0233 0237 1247 0239 0241 0243 0246 0247 0249 0250 0253 0254 0256 0257 0258 0259 0260 1260 4260 7260 "
    "0261 4261 5261 0266 4266 5266 6266 7266 8266 0267 0269 0270 0272 4272 5272 0275 0276 0277 0278 0280 0281 "
    "4281 5281 0283 0285 0287 4287 5287 0289 0290 0291 0292 0293 0294 4294 5294 0295 0296 0297 0298 0299 4299 "
    "5299 0302 0303 0304 5304 0305 0306 0309 0311 1311 2311 3311 4311 5311 0315 0317 0341 0342 0353 4357 9357 "
    "4358 9358 0360 0361 0364 0365 0411 0412 1412 0413 0414 0415 0416 0417 0418 0419 0425 0427 0431 0432 0433 "
    "0434 0435 0438 0439 1439 2439 3439 0440 0445 0449 0450 0453 0454 0455 0464 0467 0472 0473 0477 0481 0483 "
    "0485 1485 0488 0489 0493 0495 0496 0501 0502 0505 0506 0508 0519 0530 0531 0532 0533 0537 0538 0539 0540 "
    "0546 0547 0551 0552 0553 0559 0568 0569 0570 0576 0586 0593 0595 0598 0624 0698 0717 0720 0741 0743 0754 "
    "0835 0874 0917 0918 0334 4334 5334 0335 0336 4336 5336 0337 0338 4338 5338 0339 4339 5339 1334 1335 1336 "
    "9334 9336 8334 8336 7336 6357 7357 8357 6358 7358 8358 1135 1136 1137";
const char* const kPersonTalBeloeb2 =
    "0208 1208 0215 0220 1220 1304 2304 0310 0312 0316 0331 0352 0355 0356 0422 0424 0475 3490 0576 0818 0819 "
    "0820 0821 0825 0849 1849 2849 3849 0890 1890 2890 3890 0891 1891 2891 3891 0892 1892 2892 3892 0893 1893 "
    "2893 3893 0931 0945 1001 1003 1004 1005 1006 1007 1009 1010 1011 1012 1013 1014 1015 1016 1020 1021 1023 "
    "2001 2003 2004 2005 2007 2020 2021 2022 2082 2083 2084 2085 2088 0001 0011 0012 0013 0021 0022 0023 0024 "
    "0031 0032 0033 0041 0042 0043 0051 0101 0102 0103 0104 0105 0106 0107 0108 0121 1017";

namespace {

// The places of the two records, by field number, for one person.
class TPersonKopi {
public:
  TPersonKopi(const uint8_t* gl, TIndRec& ny, int p) : Gl(gl), Ny(ny), P(p) {}

  const uint8_t* GlCelle(uint32_t ofs, int c) const { return Gl + ofs + ((P - 1) * 2 + (c - 1)) * sizeof(TBelCelle); }
  double GlBel(std::string_view nr, int c) const {
    const glaar::TAarFeltSted* f = glaar::FindAarFelt(cGlAar, nr);
    double v = 0;
    if (f && f->Art == TFeltArt::Belob) std::memcpy(&v, GlCelle(f->Ofs, c), sizeof v);
    return v;
  }
  void SaetBel(std::string_view nr, int c, double v) {
    if (FindFeltSted(nr)) Ny.Belob(nr).SetBel(P, c, v);
  }
  // Only the Doubles travel; the words behind them stay as the reset left them.
  void KopierBytes(std::string_view fra, std::string_view til) {
    for (int c = 1; c <= 2; ++c) SaetBel(til, c, GlBel(fra, c));
  }
  void KopierPlads(uint32_t glOfs, uint32_t nyOfs) {
    for (int c = 1; c <= 2; ++c) {
      double v;
      std::memcpy(&v, GlCelle(glOfs, c), sizeof v);
      Ny.Belob(nyOfs).SetBel(P, c, v);
    }
  }
  uint8_t GlByte(std::string_view nr) const {
    const glaar::TAarFeltSted* f = glaar::FindAarFelt(cGlAar, nr);
    return f && f->Art != TFeltArt::Belob && f->Art != TFeltArt::Dato ? Gl[f->Ofs + (P - 1)] : 0;
  }
  uint16_t GlDato(std::string_view nr) const {
    const glaar::TAarFeltSted* f = glaar::FindAarFelt(cGlAar, nr);
    uint16_t d = NoDateNum;
    if (f && f->Art == TFeltArt::Dato) std::memcpy(&d, Gl + f->Ofs + 2 * (P - 1), sizeof d);
    return d;
  }

  const uint8_t* Gl;
  TIndRec& Ny;
  const int P;
};

uint32_t GlOfsEfter(std::string_view nr) { return glaar::FindAarFelt(cGlAar, nr)->Ofs + sizeof(TFeltCelle); }

void OverfoerPersonBeloeb1(TPersonKopi& k, uint8_t programType) {
  ClearPersonFelter(k.P, 1, false, k.Ny, programType);
  ClearPersonFelter(k.P, 2, false, k.Ny, programType);
  HvertFelt(kPersonTalBeloeb1, [&](std::string_view nr) { k.KopierBytes(nr, nr); });
  k.KopierPlads(GlOfsEfter("0342"), FeltOfs("0342") + sizeof(TFeltCelle));
  k.KopierBytes("0506", "0274");
  for (int c = 1; c <= 2; ++c) {
    k.SaetBel("1357", c, k.GlBel("1357", c) + k.GlBel("3357", c));
    k.SaetBel("2357", c, k.GlBel("2357", c) + k.GlBel("5357", c));
    k.SaetBel("1358", c, k.GlBel("1358", c) + k.GlBel("3358", c));
    k.SaetBel("2358", c, k.GlBel("2358", c) + k.GlBel("5358", c));
    HvertFelt("3357 5357 3358 5358 0203 0205 0209 0236 7256", [&](std::string_view nr) { k.SaetBel(nr, c, 0); });
    const std::pair<std::string_view, double> lofter[] = {{"0427", FeltGraenser.Felt0427[cAarIndeks2009]},
                                                          {"0433", FeltGraenser.Felt0433[cAarIndeks2009]},
                                                          {"0473", FeltGraenser.Felt0473[cAarIndeks2009]}};
    for (const auto& [nr, loft] : lofter)
      if (k.Ny.Belob(nr).GetBel(k.P, c) > loft) k.Ny.Belob(nr).SetBel(k.P, c, loft);
  }
}

void OverfoerPersonBeloeb2(TPersonKopi& k, bool keepBeregningstype, uint8_t programType) {
  HvertFelt(kPersonTalBeloeb2, [&](std::string_view nr) { k.KopierBytes(nr, nr); });
  k.KopierPlads(GlOfsEfter("1021"), cOfsEfter1021);
  for (int c = 1; c <= 2; ++c) {
    k.SaetBel("1131", c, k.GlBel("1131", c) + k.GlBel("1130", c));
    k.SaetBel("1134", c, k.GlBel("1134", c) + k.GlBel("1133", c));
    HvertFelt("1101 1102 1103 1104 1105 1106 1107 1109 1110 1111 1112 1113 1115 1116 1127 1128 1130 1133 9101 "
              "9107 9110 9111 9301 9307 9310 9311",
              [&](std::string_view nr) { k.SaetBel(nr, c, 0); });
  }
  HvertFelt("0142 0155 0343 2102 2106 2107 2108 2109 2113 2114 T201 T207 T311 T210 0184 2902 0340",
            [&](std::string_view nr) {
              if (FindFeltSted(nr)) k.Ny.Bytes(nr).Value[k.P - 1] = k.GlByte(nr);
            });
  k.Ny.Bytes("2901").Value[k.P - 1] = keepBeregningstype ? k.GlByte("2901") : programType;
  uint16_t d = k.GlDato("0366");
  AdjustDatoTilIndkomstAar(d);
  k.Ny.Dato("0366").Value[k.P - 1] = d;
}

}  // namespace

void OverfoerPersonTal(bool keepBeregningstype, bool fromPerson1, bool toPerson2, const uint8_t* gl, TIndRec& ny,
                       uint8_t programType) {
  const int first = fromPerson1 ? 1 : 2;
  const int last = toPerson2 ? 2 : 1;
  for (int p = first; p <= last; ++p) {
    TPersonKopi k(gl, ny, p);
    OverfoerPersonBeloeb1(k, programType);
  }
  for (int p = first; p <= last; ++p) {
    TPersonKopi k(gl, ny, p);
    OverfoerPersonBeloeb2(k, keepBeregningstype, programType);
  }
}
