// The relief of foreign income inside the tax computation: the run over the sections, the
// totals and their caps.
#include "taxcalc/foreign/virkzedi.h"

#include <algorithm>
#include <cstring>

#include "base/numdate.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/udlandreset.h"

TVirkZediBeregning::TVirkZediBeregning(const TVirkKilde& kilde, TUdlandKompRec& rec, const TVirkZediGrundlag& g,
                                       const std::array<uint8_t, 2>& ordning, bool medPerson1, bool medPerson2,
                                       TVirkZediArbejde* arbejde)
    : K(kilde),
      Rec(rec),
      G(g),
      Ordning(ordning),
      Med{medPerson1, medPerson2},
      EgetArbejde(arbejde ? nullptr : std::make_unique<TVirkZediArbejde>()),
      Arbejde(arbejde ? *arbejde : *EgetArbejde) {}

TVirkZediBeregning::~TVirkZediBeregning() = default;

void TVirkZediBeregning::TFigurer::Clear() {
  std::memset(Figur, 0, sizeof Figur);
  // Most figures have no text: a look is cheaper than a write.
  for (auto& person : Tekst)
    for (std::string& t : person)
      if (!t.empty()) t.clear();
}

const TVirkZediBeregning::TFigurer& TVirkZediBeregning::Blok(int blok, int sektion) const {
  return Arbejde.Blokke.at(blok - 1).at(sektion);
}
const TVirkAfsnitTabel& TVirkZediBeregning::Tabel() const { return Arbejde.Tabel; }
double TVirkZediBeregning::Sv(int s, int n, int p) const { return Arbejde.Tabel[s](n, p, 1); }

void TVirkZediBeregning::ComputeVirkZedi(TVirkLempelse& ud) {
  ud = TVirkLempelse{};
  if (K.VirkOverf) K.VirkOverf->Clear();
  auto& blokke = Arbejde.Blokke;
  // A work area of an earlier run: what that run filled back to zero.
  for (int s = 0; s <= cUdlandSektioner; ++s)
    if (s == 0 || (Arbejde.Fyldte & (1u << s)) != 0)
      for (auto& blok : blokke) blok[s].Clear();
  Arbejde.Fyldte = 0;
  const uint32_t ryddede = Arbejde.RyddedeSektioner;
  Arbejde.RyddedeSektioner = 0;  // until the reset has run
  Arbejde.RyddedeSektioner = ResetUdlandSektioner(Rec, Med[0] ? 1 : 0, Med[1] ? 1 : 0, Ordning, ryddede);
  // The run writes printout figures of switched-on sections only; the next clearing clears those.
  if (K.VirkOverf) {
    uint32_t slaaet = 0;
    for (int s = 1; s <= cUdlandSektioner; ++s)
      if (Rec.SektionFlag(s, 1) != 0 || Rec.SektionFlag(s, 2) != 0) slaaet |= 1u << (s - 1);
    K.VirkOverf->MarkSkrevne(slaaet);
  }

  for (int p = 1; p <= 2; ++p)
    Zedi[p - 1] = MaxDouble(Gv(32, p), 0) + Gv(24, p) + Gv(25, p) + Gv(26, p) + Gv(27, p) + Gv(29, p) +
                  Gv(30, p) + Gv(31, p) + Gv(23, p);

  FillVirkAfsnitTabel(K, G, Rec, Ordning, Arbejde.Tabel);
  TVirkAfsnitTabel& t = Arbejde.Tabel;

  // Section 0: what of the person's totals is Danish.
  for (int c = 1; c <= 2; ++c)
    for (int p = 1; p <= 2; ++p) {
      if (!Med[p - 1]) continue;
      auto& s0 = t[0];
      s0(17, p, c) = G(1, p, c);
      s0(18, p, c) = G(2, p, c);
      s0(19, p, c) = G(3, p, c);
      for (int n : {20, 21, 22, 24, 25, 26}) s0(n, p, c) = 0;
      s0(27, p, c) = G(22, p, c);
      for (int s = 1; s <= cUdlandSektioner; ++s) {
        if (!Slaaet(s, p)) continue;
        const auto& a = t[s];
        s0(17, p, c) -= a(17, p, c) + a(22, p, c) + a(24, p, c);
        s0(18, p, c) -= a(18, p, c) + a(20, p, c) + a(21, p, c) + a(25, p, c);
        s0(19, p, c) -= a(19, p, c);
        s0(27, p, c) -= a(27, p, c);
      }
    }

  // The income of each kind, at amounts 33 + kind and 45 + kind.
  for (int p = 1; p <= 2; ++p) {
    if (!Med[p - 1]) continue;
    for (int s = 0; s <= cUdlandSektioner; ++s) {
      if (s != 0 && !Slaaet(s, p)) continue;
      auto& a = t[s];
      for (int c = 1; c <= 2; ++c) {
        for (int k = 1; k <= 10; ++k) a(33 + k, p, c) = a(45 + k, p, c) = 0;
        a(34, p, c) = a(17, p, c);
        a(48, p, c) = a(18, p, c);
        a(50, p, c) = a(20, p, c);
        a(51, p, c) = a(21, p, c);
        a(40, p, c) = a(22, p, c);
        a(41, p, c) = a(24, p, c);
        a(55, p, c) = a(25, p, c);
      }
    }
  }

  for (int s = 1; s <= cUdlandSektioner; ++s)
    if (Slaaet(s, 1) || Slaaet(s, 2)) BeregnVirkUdland(s);

  // Totals.
  constexpr int figurer[8] = {1, 2, 3, 4, 5, 6, 7, 10};
  for (auto& blok : blokke)
    for (int f : figurer)
      for (int p = 0; p < 2; ++p) blok[0].Figur[p][f - 1] = 0;
  double iAlt[2] = {}, andel[2] = {}, t0[2] = {};
  for (int s = 1; s <= cUdlandSektioner; ++s) {
    if (!Slaaet(s, 1) && !Slaaet(s, 2)) continue;
    for (int p = 1; p <= 2; ++p) {
      if (!Slaaet(s, p)) continue;
      iAlt[p - 1] += ArbA[s - 1][p - 1];
      for (int b = 2; b <= 9; ++b)
        for (int f : figurer) {
          const double v = blokke[b - 1][s].Figur[p - 1][f - 1];
          blokke[b - 1][0].Figur[p - 1][f - 1] += v;
          blokke[0][0].Figur[p - 1][f - 1] += v;
        }
    }
    if (K.VirkOverf)
      for (int p = 0; p < 2; ++p) K.VirkOverf->LempelseA[s - 1][p] = ArbA[s - 1][p];
  }
  for (int p = 0; p < 2; ++p) t0[p] = iAlt[p];

  // Each figure at most the tax component it relieves.
  const int graense[8] = {24, 25, 26, 27, 29, 31, 32, 23};
  for (int p = 1; p <= 2; ++p) {
    double sum = 0;
    for (int i = 0; i < 8; ++i) {
      double& f = blokke[0][0].Figur[p - 1][figurer[i] - 1];
      f = MinDouble(f, MaxDouble(0, Gv(graense[i], p)));
      sum += f;
      ud.Grupper[figurer[i] - 1][p - 1] = f;
    }
    iAlt[p - 1] = sum;
  }

  // The total at most the person's tax; the cut, once made, is made for both persons.
  if ((Med[0] && iAlt[0] > Zedi[0]) || (Med[1] && iAlt[1] > Zedi[1])) {
    for (int p = 1; p <= 2; ++p) {
      const int i = p - 1;
      if (Zedi[i] > 0 && Gv(32, p) > 0) andel[i] = iAlt[i] * Gv(32, p) / Zedi[i];
      t0[i] = iAlt[i];
      iAlt[i] = MinDouble(t0[i], Zedi[i]);
      if (t0[i] > 0)
        for (int f : figurer) ud.Grupper[f - 1][i] *= iAlt[i] / t0[i];
    }
  }
  if (K.VirkOverf) {
    if ((Med[0] && t0[0] != iAlt[0]) || (Med[1] && t0[1] != iAlt[1]))
      for (int i = 0; i < 2; ++i) K.VirkOverf->Difference[i] = iAlt[i] - t0[i];
    for (int i = 0; i < 2; ++i) {
      K.VirkOverf->FoerBegraensning[i] = t0[i];
      K.VirkOverf->EfterBegraensning[i] = iAlt[i];
    }
  }
  const bool ordning = Ordning[0] == cOrdningVSO || Ordning[0] == cOrdningKAO || Ordning[1] == cOrdningVSO ||
                       Ordning[1] == cOrdningKAO;
  if (ordning) {
    for (int i = 0; i < 2; ++i) iAlt[i] -= andel[i];
    if (K.VirkOverf)
      for (int i = 0; i < 2; ++i) K.VirkOverf->LempelseAndel[i] = andel[i];
  }
  if (K.VirkOverf)
    for (int i = 0; i < 2; ++i) K.VirkOverf->LempelseIAlt[i] = iAlt[i];

  for (int p = 1; p <= 2; ++p) {
    const int i = p - 1;
    ud.AM[i] = blokke[0][0].Figur[i][9];  // capped, not scaled by the cut
    iAlt[i] -= ud.AM[i];
    for (int s = 1; s <= cUdlandSektioner; ++s)
      if (Slaaet(s, p)) ud.UdlandSum[i] += ArbB[s - 1][i];
    ud.IAlt[i] = iAlt[i];
    ud.Andel[i] = andel[i];
  }
  if (K.VirkOverf)
    for (int i = 0; i < 2; ++i) {
      K.VirkOverf->LempelseAM[i] = ud.AM[i];
      K.VirkOverf->UdlandSum[i] = ud.UdlandSum[i];
    }
}
