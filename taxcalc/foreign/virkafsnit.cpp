// The section table of the foreign-income relief.
#include "taxcalc/foreign/virkafsnit.h"

#include <algorithm>

#include "base/numdate.h"
#include "data/ejendomrec.h"
#include "data/sspcobj.h"
#include "taxcalc/foreign/landetabel.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/udlandreset.h"

namespace {

using TAfsnit = TVirkBeloebTabel<cVirkAfsnitAntal>;

// Switch X and Y of a person in a § 33 A block and in a country block.
constexpr std::size_t cOfs33AX = 49, cOfs33AY = 481;
constexpr std::size_t cOfsLandX = 66, cOfsLandY = 1648;

// Every caller walks sections 1..20 and persons 1..2: the record's own switch, inline.
bool IsSlaaetTil(const TUdlandKompRec& rec, int s, int p) { return rec.SektionFlag(s, p) != 0; }

bool UdenForDanmarkFaeroerne(int32_t kode) { return kode != 33 && kode != 63; }

// One income component of a block. Amount places are offsets of the block; nettoOfs < 0 means
// the net amount has no place (country component B) or goes to a work value.
struct TKomponent {
  int MOfs;
  int FOfs;  // < 0: the part amount is 0
  int TOfs;
  int NOfs;
  int Standard;  // 1 default true, 0 default false, -1 always charged
  int Indkomst;  // section amount the income is added to
  int Del;       // section amount the part goes to, 0 none
};

constexpr TKomponent k33A[3] = {
    {51, 539, 83, 115, 1, 1, 3},
    {147, 923, 859, 891, 0, 1, 3},
    {731, 827, 763, 795, 0, 2, 4},
};
constexpr TKomponent kLandABC[3] = {
    {68, 1800, 100, 132, 1, 1, 3},
    {164, 2248, 2216, -1, 0, 1, 3},
    {2088, 2184, 2120, 2152, 0, 2, 4},
};
constexpr TKomponent kLandD = {2280, 2344, 2312, -1, -1, 2, 4};
constexpr TKomponent kLandE = {2440, -1, 2696, 2728, -1, 2, 0};

// Runs one component of a block for [p, c]; returns the net amount.
template <class Blok>
double KoerKomponent(const TVirkKilde& k, Blok& blok, const TKomponent& km, uint8_t x, uint8_t y, int p, int c,
                     TAfsnit& a) {
  const double m = blok.Bel(km.MOfs, p, c);
  const double f = km.FOfs >= 0 ? blok.Bel(km.FOfs, p, c) : 0.0;
  const bool charged = km.Standard < 0 || KomponentRegel(true, km.Standard == 1, x, y);
  double am = 0, sp = 0;
  if (charged) {
    a(km.Indkomst, p, c) += m;
    if (km.Del != 0) a(km.Del, p, c) += f;
    TAarSatsBeloeb b;
    const double m1 = blok.Bel(km.MOfs, p, 1);
    const double f1 = km.FOfs >= 0 ? blok.Bel(km.FOfs, p, 1) : 0.0;
    const bool split = HasUdlandBeloeb(k.Data, p, 1);
    BeregnAarSatsBeloeb(k, p, split, m1, f1, b);
    am = b.AM[p - 1][c - 1];
    sp = b.SP[p - 1][c - 1];
    a(8, p, c) += am;
    a(9, p, c) += sp;
  } else {
    a(7, p, c) += m;
  }
  const double t = am + sp;
  blok.SetBel(km.TOfs, p, c, t);
  const double n = m - t;
  if (km.NOfs >= 0) blok.SetBel(km.NOfs, p, c, n);
  return n;
}

void Koer33A(const TVirkKilde& k, T33ABlok& blok, int p, int c, TAfsnit& a) {
  const uint8_t x = blok.Byte(cOfs33AX, p), y = blok.Byte(cOfs33AY, p);
  for (const TKomponent& km : k33A) KoerKomponent(k, blok, km, x, y, p, c, a);
  blok.SetBel(179, p, c, blok.Bel(115, p, c) + blok.Bel(891, p, c) + blok.Bel(795, p, c));
}

// Components A, B, C and [196]; with alle also D and E, returning D's net amount.
double KoerLand(const TVirkKilde& k, TLandBlok& blok, int p, int c, TAfsnit& a, bool alle) {
  const uint8_t x = blok.Byte(cOfsLandX, p), y = blok.Byte(cOfsLandY, p);
  for (const TKomponent& km : kLandABC) KoerKomponent(k, blok, km, x, y, p, c, a);
  blok.SetBel(196, p, c, blok.Bel(132, p, c) + (blok.Bel(164, p, c) - blok.Bel(2216, p, c)) + blok.Bel(2152, p, c));
  if (!alle) return 0;
  const double d = KoerKomponent(k, blok, kLandD, x, y, p, c, a);
  KoerKomponent(k, blok, kLandE, x, y, p, c, a);
  return d;
}

// Codes A1..A3 of the block's country into the block.
void SlaaLandOp(TLandBlok& blok) {
  const int32_t kode = blok.LandKode();
  if (kode < 0 || kode > 255) throw ERangeError("Landekode uden for 0..255: " + std::to_string(kode));
  TLandOplysninger o;
  for (int i = 0; i < 3; ++i) o.A[i] = blok.KodeA(i);
  GetLandOplysninger(false, true, kode, false, o);
  for (int i = 0; i < 3; ++i) blok.SetKodeA(i, o.A[i]);
}

// Every column, section and person whose section is switched on, in that order.
template <class F>
void ForHvertSlaaetTil(const TUdlandKompRec& rec, F f) {
  for (int c = 1; c <= 2; ++c)
    for (int s = 1; s <= cUdlandSektioner; ++s)
      for (int p = 1; p <= 2; ++p)
        if (IsSlaaetTil(rec, s, p)) f(c, s, p);
}

void NulstilForste(TAfsnit& a, int p, int c) {
  for (int n = 1; n <= 15; ++n) a(n, p, c) = 0;
}

void FoersteGennemloeb(const TVirkKilde& k, TUdlandKompRec& rec, TVirkAfsnitTabel& tabel) {
  ForHvertSlaaetTil(rec, [&](int c, int s, int p) {
    TAfsnit& a = tabel[s];
    NulstilForste(a, p, c);
    if (s <= 2) {
      T33ABlok& blok = rec.Blok33AFor(s);
      Koer33A(k, blok, p, c, a);
      a(29, p, c) = blok.Bel(179, p, c);
    } else if (s == 3 || s == cUdlandSektioner) {
      a(29, p, c) = 0;
    } else {
      TLandBlok& blok = rec.Land(s);
      SlaaLandOp(blok);
      SumEjendomTilAfsnit(k, s, blok);
      KoerLand(k, blok, p, c, a, false);
      double v = blok.Bel(196, p, c) + blok.Bel(1054, p, c) + blok.Bel(414, p, c);
      if (blok.KodeA(0) == 0) v += blok.Bel(1022, p, c);
      if (blok.KodeA(1) == 0) v += blok.Bel(2472, p, c);
      if (blok.KodeA(2) == 0) v += blok.Bel(2504, p, c);
      if (UdenForDanmarkFaeroerne(blok.LandKode())) v += blok.Bel(2440, p, c) - blok.Bel(2696, p, c);
      a(29, p, c) = v;
    }
  });
}

// The country-section amounts of the second pass (amounts 10..33 but 16, 23, 29, 30).
void LandAfsnit(const TVirkKilde& k, TLandBlok& blok, int s, int p, int c, uint8_t ordning, double d, TAfsnit& a) {
  const uint8_t art = SektionLempelsesArt(s, blok);
  const bool dansk = s >= 5 && art == cLempelseDanskRet;
  if (dansk) {
    if (ordning == cOrdningVSO) {
      a(10, p, c) = blok.Bel(318, p, c) + blok.Bel(350, p, c) - blok.Bel(734, p, c) - blok.Bel(766, p, c);
      a(11, p, c) = blok.Bel(798, p, c);
    } else if (ordning == cOrdningKAO) {
      a(10, p, c) = blok.Bel(318, p, c) - blok.Bel(734, p, c) - blok.Bel(766, p, c);
    } else if (ordning == cOrdningPSL) {
      a(10, p, c) = blok.Bel(318, p, c);
    }
  } else if (ordning == cOrdningVSO) {
    a(10, p, c) = MinDouble(blok.Bel(318, p, c) + blok.Bel(350, p, c) - blok.Bel(734, p, c) - blok.Bel(766, p, c), 0);
    a(11, p, c) = blok.Bel(798, p, c);
  }
  a(12, p, c) = a(10, p, c) + a(11, p, c);
  const double r = k.Satser.GetAarSats(p, k.IndkomstAar, true, 2, true);
  a(13, p, c) = MaxDouble(r * a(12, p, 1), 0);
  a(14, p, c) = a(12, p, c) - a(13, p, c);
  if (k.VirkOverf) {
    k.VirkOverf->AfsnitLempelse[s - 1][p - 1] = a(12, p, 1);
    k.VirkOverf->AfsnitBidrag[s - 1][p - 1] = a(13, p, 1);
  }
  if (ordning == cOrdningKAO) blok.SetBel(798, p, c, 0);
  if (ordning == cOrdningPSL) {
    blok.SetBel(734, p, c, 0);
    blok.SetBel(766, p, c, 0);
    blok.SetBel(798, p, c, 0);
  }
  a(15, p, c) = blok.Bel(414, p, c);
  a(20, p, c) = blok.Bel(446, p, c);
  a(21, p, c) = blok.Bel(478, p, c) - blok.Bel(510, p, c);
  a(22, p, c) = blok.Bel(542, p, c);

  if (s == 4 || art == cLempelseExemptionNy || art == cLempelseExemptionGl || art == cLempelseCredit) {
    const bool udenfor = UdenForDanmarkFaeroerne(blok.LandKode());
    double v17 = blok.Bel(196, p, c) + blok.Bel(1054, p, c) + blok.Bel(414, p, c) + d - blok.Bel(1672, p, c);
    if (udenfor) v17 += blok.Bel(2728, p, c);
    if (blok.KodeA(0) == 0) v17 += blok.Bel(1022, p, c);
    if (blok.KodeA(1) == 0) v17 += blok.Bel(2472, p, c);
    if (blok.KodeA(2) == 0) v17 += blok.Bel(2504, p, c);
    a(17, p, c) = v17;
    a(18, p, c) = blok.Bel(574, p, c) - blok.Bel(606, p, c) + blok.Bel(1248, p, c) + blok.Bel(2536, p, c);
    a(19, p, c) = blok.Bel(638, p, c) + blok.Bel(670, p, c) + blok.Bel(1086, p, c) + blok.Bel(1118, p, c) +
                  blok.Bel(1150, p, c) + blok.Bel(702, p, c) - blok.Bel(862, p, c) + a(30, p, c);
    a(24, p, c) = blok.Bel(318, p, c) - a(13, p, c);
    a(26, p, c) = blok.Bel(382, p, c);
    a(27, p, c) = blok.Bel(766, p, c);
    a(28, p, c) = blok.Bel(862, p, c);

    // A rate of 0 (section 4) or 100 (exemption countries) means the kind is taxed as ordinary
    // income of its group.
    const bool sats = s == 4 || art == cLempelseExemptionNy || art == cLempelseExemptionGl;
    if (sats) {
      const int32_t graense = s == 4 ? 0 : 100;
      if (blok.Sats(0) == graense) {
        a(18, p, c) += a(20, p, c);
        a(20, p, c) = 0;
      }
      if (blok.Sats(1) == graense) {
        a(18, p, c) += a(21, p, c);
        a(21, p, c) = 0;
      }
      if (blok.Sats(2) == graense) {
        a(17, p, c) += a(22, p, c);
        a(22, p, c) = 0;
      }
    }
    if (ordning == cOrdningVSO) {
      a(24, p, c) = a(24, p, c) + blok.Bel(798, p, c) - blok.Bel(734, p, c) - blok.Bel(766, p, c);
      if (udenfor) a(24, p, c) += blok.Bel(350, p, c);
      a(25, p, c) = a(25, p, c) + blok.Bel(734, p, c) - blok.Bel(798, p, c);
    } else if (ordning == cOrdningKAO || ordning == cOrdningPSL) {
      if (udenfor) a(25, p, c) += blok.Bel(350, p, c);
      if (ordning == cOrdningKAO) {
        a(24, p, c) -= blok.Bel(734, p, c);
        a(25, p, c) += blok.Bel(734, p, c);
      }
    }
  }
  a(31, p, c) = blok.Bel(894, p, c) + blok.Bel(2024, p, c) + blok.Bel(2376, p, c);
  a(32, p, c) = blok.Bel(1214, p, c);
  a(33, p, c) = blok.Bel(1992, p, c);
}

void AndetGennemloeb(const TVirkKilde& k, TUdlandKompRec& rec, const std::array<uint8_t, 2>& ordning,
                     TVirkAfsnitTabel& tabel) {
  ForHvertSlaaetTil(rec, [&](int c, int s, int p) {
    TAfsnit& a = tabel[s];
    NulstilForste(a, p, c);
    if (s <= 2) {
      T33ABlok& blok = rec.Blok33AFor(s);
      Koer33A(k, blok, p, c, a);
      a(17, p, c) = blok.Bel(179, p, c) - blok.Bel(507, p, c);
      a(19, p, c) = blok.Bel(211, p, c) + blok.Bel(243, p, c) + blok.Bel(275, p, c) + blok.Bel(339, p, c) +
                    blok.Bel(371, p, c) + blok.Bel(403, p, c) - blok.Bel(307, p, c) + a(30, p, c);
      a(28, p, c) = blok.Bel(307, p, c);
      a(33, p, c) = blok.Bel(699, p, c);
    } else if (s == 3) {
      a(17, p, c) = rec.Hale3.Bel(0, p, c) + k.Data.Sum1.Sum(169).GetBel(p, c);
      a(19, p, c) = rec.Hale3.Bel(32, p, c);
      a(33, p, c) = rec.Hale3.Bel(96, p, c);
    } else if (s == cUdlandSektioner) {
      a(17, p, c) = rec.Hale20.Bel(0, p, c);
    } else {
      TLandBlok& blok = rec.Land(s);
      SlaaLandOp(blok);
      const double d = KoerLand(k, blok, p, c, a, true);
      LandAfsnit(k, blok, s, p, c, ordning[p - 1], d, a);
    }
    a(16, p, c) = a(17, p, c) - a(19, p, c);
    a(23, p, c) = a(24, p, c) - a(26, p, c);
  });
}

}  // namespace

bool KomponentRegel(bool brugRegel, bool standard, uint8_t x, uint8_t y) {
  if (!brugRegel) return true;
  return x != 0 ? y != 0 : standard;
}

void BeregnAarSatsBeloeb(const TVirkKilde& k, int person, bool split, double m, double f, TAarSatsBeloeb& ud) {
  CheckPersonKolonne(person, 1);
  const int i = person - 1;
  const int y0 = k.IndkomstAar, y1 = y0 - 1;
  auto b = [&](int y) { return k.Satser.GetAarSats(person, y, true, 1, false); };
  auto sp = [&](int y) { return k.Satser.GetAarSats(person, y, false, 1, true); };
  if (split) {
    ud.AM[i][0] = b(y0) * f + b(y1) * (m - f);
    ud.SP[i][0] = sp(y0) * f + sp(y1) * (m - f);
  } else {
    ud.AM[i][0] = RoundByRule(3, b(y0) * m);
    ud.SP[i][0] = RoundByRule(3, sp(y0) * m);
  }
  ud.AM[i][1] = ud.AM[i][0];
  ud.SP[i][1] = ud.SP[i][0];
}

void SumEjendomTilAfsnit(const TVirkKilde& k, int sektion, TLandBlok& blok) {
  constexpr std::size_t ofs[5] = {2536, 2568, 2600, 2632, 2664};
  for (std::size_t o : ofs)
    for (int p = 1; p <= 2; ++p)
      for (int c = 1; c <= 2; ++c) blok.SetBel(o, p, c, 0);
  if (k.Data.Zedi == nullptr || k.Data.Zedi->Ejendomme == nullptr) return;
  const TObjList& liste = *k.Data.Zedi->Ejendomme;
  for (int32_t i = 0; i < liste.GetCount(); ++i) {
    const auto* linje = dynamic_cast<const TSSpcEjdObj*>(liste.GetObjAt(i));
    if (linje == nullptr) continue;
    const TEjendomRec e = EjendomFraLinje(*linje);
    // The property's foreign owner-dwelling names the country section its income belongs to.
    if (e.UdlLandKode != sektion) continue;
    const TFeltCelle kap = e.KapIndk;
    const double udlZedi[2] = {e.UdlZedi[0], e.UdlZedi[1]};
    const double vaerdi[2] = {e.FormueVaerdi[0], e.FormueVaerdi[1]};
    const double inde[2] = {e.FormueInde[0], e.FormueInde[1]};
    const double gaeld[2] = {e.FormueGaeld[0], e.FormueGaeld[1]};
    for (int p = 1; p <= 2; ++p)
      for (int c = 1; c <= 2; ++c) {
        blok.SetBel(2536, p, c, blok.Bel(2536, p, c) + kap.GetBel(p, c));
        blok.SetBel(2568, p, c, blok.Bel(2568, p, c) + udlZedi[p - 1]);
        blok.SetBel(2600, p, c, blok.Bel(2600, p, c) + vaerdi[p - 1]);
        blok.SetBel(2632, p, c, blok.Bel(2632, p, c) + inde[p - 1]);
        blok.SetBel(2664, p, c, blok.Bel(2664, p, c) + gaeld[p - 1]);
      }
  }
}

void FordelAfsnitAndel(const TVirkKilde& k, const TVirkZediGrundlag& g, const TUdlandKompRec& rec,
                       TVirkAfsnitTabel& tabel) {
  for (int c = 1; c <= 2; ++c)
    for (int s = 1; s <= cUdlandSektioner; ++s)
      for (int p = 1; p <= 2; ++p) {
        if (!IsSlaaetTil(rec, s, p)) continue;
        const double a = g(7, p, c) + g(8, p, c);
        if (a <= 0.5) continue;  // also keeps the division away from zero
        tabel[s](30, p, c) = g(6, p, c) * tabel[s](29, p, c) / a;
        if (k.VirkOverf) k.VirkOverf->AfsnitAndel[s - 1][p - 1] = tabel[s](30, p, 1);
      }
}

void FillVirkAfsnitTabel(const TVirkKilde& k, TVirkZediGrundlag g, TUdlandKompRec& rec,
                         const std::array<uint8_t, 2>& ordning, TVirkAfsnitTabel& tabel) {
  tabel.Clear();
  FoersteGennemloeb(k, rec, tabel);
  FordelAfsnitAndel(k, g, rec, tabel);
  AndetGennemloeb(k, rec, ordning, tabel);
}
