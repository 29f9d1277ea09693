// The foreign-income results per person.
#include "taxcalc/foreign/virkresultat.h"

#include <memory>

#include "base/numdate.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/udlandreset.h"

namespace {

using TAfsnit = TVirkBeloebTabel<cVirkAfsnitAntal>;

// The deductions of a block: the seven groups every wage and country section sums the same way.
double Fradrag33A(const T33ABlok& b, int p, int c) {
  return b.Bel(211, p, c) + b.Bel(243, p, c) + b.Bel(275, p, c) + b.Bel(339, p, c) + b.Bel(371, p, c) +
         b.Bel(403, p, c) - b.Bel(307, p, c);
}
double FradragLand(const TLandBlok& b, int p, int c) {
  return b.Bel(638, p, c) + b.Bel(670, p, c) + b.Bel(1086, p, c) + b.Bel(1118, p, c) + b.Bel(1150, p, c) +
         b.Bel(702, p, c) - b.Bel(862, p, c);
}

void Loensektion(int s, const T33ABlok& b, const TAfsnit& a, int p, int c, TVirkBeloebTabel<cVirkResultatAntal>& r) {
  auto R = [&](int n) -> double& { return r(n, p, c); };
  if (s == 1) {
    R(4) += a(1, p, c);
    R(12) += a(2, p, c);
    R(5) += a(7, p, c);
    R(40) += Fradrag33A(b, p, c);
    R(24) += b.Bel(539, p, c);
    R(28) += b.Bel(827, p, c);
    (a(1, p, c) > 0 ? R(16) : R(17)) += b.Bel(699, p, c);
  } else {
    R(8) += a(1, p, c);
    R(14) += a(2, p, c);
    R(9) += a(7, p, c);
    R(43) += Fradrag33A(b, p, c);
    R(26) += b.Bel(539, p, c);
    R(30) += b.Bel(827, p, c);
    (a(1, p, c) > 0 ? R(23) : R(22)) += b.Bel(699, p, c);
  }
  R(83) += b.Bel(507, p, c);
  R(86) += b.Bel(571, p, c);
  R(87) += b.Bel(603, p, c);
}

void Landsektion(int s, TLandBlok& b, const TUdlandKompRec& rec, const TAfsnit& a, int p, int c,
                 uint8_t ordning, TVirkResultat& res) {
  auto R = [&](int n) -> double& { return res.R(n, p, c); };
  auto B = [&](std::size_t ofs) { return b.Bel(ofs, p, c); };
  auto S = [&](int n) { return a(n, p, c); };
  const uint8_t art = SektionLempelsesArt(s, b);
  const bool dansk = s >= 5 && art == cLempelseDanskRet;

  if (art == cLempelseExemptionGl) {
    R(82) += B(1672);
    R(10) += S(1);
    R(15) += S(2);
    R(11) += S(7) + S(15) + B(542) + B(1022) + B(2472) + B(2504) + B(1054);
    R(27) += B(1800);
    R(31) += B(2184);
    R(39) += FradragLand(b, p, c);
    (S(1) > 0 ? R(19) : R(18)) += B(1992);
  } else {
    constexpr std::size_t kodeOfs[3] = {1022, 2472, 2504};
    for (int i = 0; i < 3; ++i) {
      const double v = B(kodeOfs[i]);
      if (art == cLempelseDanskRet || b.KodeA(i) == 1) R(3) += v;
      else if (art == cLempelseExemptionNy) R(2) += v;
      else R(1) += v;
    }
    R(83) += B(1672);
    R(6) += S(1);
    R(13) += S(2);
    R(7) += S(7) + S(15) + B(542) + B(1054);
    R(25) += B(1800);
    R(29) += B(2184);
    R(44) += FradragLand(b, p, c);
    (S(1) > 0 ? R(20) : R(21)) += B(1992);
  }

  const double x = B(574) - B(606) + B(2536) + B(1248) + B(446) + B(478) - B(510);
  if (ordning == cOrdningVSO) {
    (art == cLempelseExemptionGl ? R(32) : R(38)) += x;
    R(34) += B(766);
    R(41) += B(734);
    if (dansk) {
      R(54) += B(766);
      R(57) += B(734);
    } else {
      R(60) += B(766);
      R(63) += B(734);
    }
  } else if (ordning == cOrdningKAO || ordning == cOrdningPSL) {
    (art == cLempelseExemptionGl ? R(32) : R(38)) += x;
    R(33) += B(766);
    R(42) += B(734);
    if (dansk) {
      R(53) += B(766);
      R(58) += B(734);
    } else {
      R(59) += B(766);
      R(64) += B(734);
    }
  }

  R(35) += B(798);
  R(36) += B(318);
  R(37) += B(350);
  R(45) += B(382);
  if (dansk) {
    R(55) += B(318);
    R(56) += B(350);
  } else {
    R(61) += B(318);
    R(62) += B(350);
  }
  R(47) += B(1536);
  R(48) += B(1568);
  R(49) += B(1280) + B(1408);
  R(50) += B(1312) + B(1440);
  R(51) += B(1344) + B(1472);
  R(52) += B(1376) + B(1504);

  if (!res.Felt2102[p - 1] && HasLandIndkomst(rec, s, p)) res.Felt2102[p - 1] = true;

  R(66) += B(766);
  R(72) += S(12);
  R(73) += S(13);
  R(74) += B(894);
  R(75) += B(2024);
  R(76) += B(926);
  R(77) += B(894) + B(2376) + B(926) + B(2408);
  R(78) += B(2376);
  R(79) += B(2408);
  R(84) += B(990);
  R(85) += B(2056);

  // The dividend tax computed abroad, from the column-1 sums in both columns.
  b.SetBel(1182, p, c, (b.Bel(894, p, 1) + b.Bel(2376, p, 1) + b.Bel(2024, p, 1)) * b.Sats(0) / 100.0);

  R(86) += B(1832);
  R(87) += B(1864);
  R(88) += B(830);
  R(89) += B(958);
  R(90) += B(1704);
  R(91) += B(1736);
  R(92) += B(1960) + B(2568);
  R(93) += B(1768);
  R(70) += S(33);

  const double kr = b.Sats(2) > 0 ? B(542) : 0.0;
  if (ordning == cOrdningVSO) {
    R(71) += MaxDouble(S(17) + S(22) - kr - S(19), 0) + MaxDouble(S(24), 0);
  } else if (ordning == cOrdningKAO || ordning == cOrdningPSL) {
    R(71) += MaxDouble(S(17) + S(22) - kr - S(19), 0) + MaxDouble(S(24) - B(766) + MinDouble(B(350), 0), 0);
  }
  R(46) += b.Sats(0) * B(446) / 100.0 + (B(478) - B(510)) * b.Sats(1) / 100.0 + b.Sats(2) * B(542) / 100.0 +
           B(958) + B(830);
  if (art == cLempelseExemptionGl) R(65) += S(16);
}

}  // namespace

void ClearVirkResultat(int person, TVirkResultat& res) {
  CheckPersonKolonne(person, 1);
  for (int n = 1; n <= cVirkResultatAntal; ++n)
    for (int c = 1; c <= 2; ++c) res.R(n, person, c) = 0;
  res.Felt2102[person - 1] = false;
}

void ComputeVirkResultat(const TVirkKilde& k, TUdlandKompRec& rec, TVirkZediGrundlag g, bool medPerson1,
                         TVirkResultat& res, const std::array<uint8_t, 2>& ordning, bool medPerson2) {
  // The section table lives for this call only (on the stack: no allocation per run).
  TVirkAfsnitTabel tabel;
  ComputeVirkResultat(k, rec, g, medPerson1, res, ordning, medPerson2, tabel);
}

void ComputeVirkResultat(const TVirkKilde& k, TUdlandKompRec& rec, TVirkZediGrundlag g, bool medPerson1,
                         TVirkResultat& res, const std::array<uint8_t, 2>& ordning, bool medPerson2,
                         TVirkAfsnitTabel& tabel) {
  ResetUdlandSektioner(rec, medPerson1 ? 1 : 0, medPerson2 ? 1 : 0, ordning);
  FillVirkAfsnitTabel(k, g, rec, ordning, tabel);
  ClearVirkResultat(1, res);
  ClearVirkResultat(2, res);
  for (int c = 1; c <= 2; ++c)
    for (int s = 1; s <= cUdlandSektioner; ++s)
      for (int p = 1; p <= 2; ++p) {
        if (rec.SektionFlag(s, p) == 0) continue;
        const TAfsnit& a = tabel[s];
        auto R = [&](int n) -> double& { return res.R(n, p, c); };
        R(67) += a(17, p, c) + a(22, p, c) + a(24, p, c);
        R(68) += a(18, p, c) + a(20, p, c) + a(21, p, c) + a(25, p, c);
        R(69) += a(19, p, c) + a(26, p, c);
        if (s <= 2) Loensektion(s, rec.Blok33AFor(s), a, p, c, res.R);
        else if (s >= cForsteLandSektion && s <= cSidsteLandSektion)
          Landsektion(s, rec.Land(s), rec, a, p, c, ordning[p - 1], res);
        R(80) += a(28, p, c);
        R(81) += a(29, p, c);
      }
}
