// The relief of one section per income kind, limited to the foreign tax paid on the kind.
#include <algorithm>

#include "base/numdate.h"
#include "base/tpstring.h"
#include "taxcalc/foreign/udlandreset.h"
#include "taxcalc/foreign/virkzedi.h"

namespace {

constexpr std::size_t cOfsMetodeByte = 1246;                 // foreign-tax method of positions 5..7
constexpr std::size_t cOfsSatsMetode[3] = {1658, 1660, 1662};  // section 5: dividends, interest, royalties
constexpr std::size_t cOfsSatsBeloeb[3] = {1704, 1736, 1768};

bool ErLand(int s) { return s >= cForsteLandSektion && s <= cSidsteLandSektion; }

// Position of the runs of a section; the kind codes in that order.
constexpr int cKoder[7] = {1, 3, 8, 10, 13, 14, 15};

}  // namespace

double ForholdsmaessigAndel(std::string& tekst, double x, double y, double z) {
  tekst.clear();
  if (!(x > 0 && y > 0 && z != 0)) return 0;
  const double r = RoundByRule(1, MinDouble(static_cast<double>(static_cast<long double>(x) * y / z), x));
  auto fmt = [](double v) { return TrimBlanks(FormatAmount(10, 0, true, v)); };
  tekst = fmt(x) + " * " + fmt(y) + " / " + fmt(z);
  if (tekst.size() > 40) tekst.resize(40);
  return r;
}

void TVirkZediBeregning::BeregnUdlandLempelse(int s, int kode, int position, TFigurer& fig, TLempSum& sum, double* a,
                                              double* b) {
  (void)position;
  fig.Clear();
  sum = TLempSum{};
  for (int p = 1; p <= 2; ++p) {
    if (!Slaaet(s, p)) continue;
    const int i = p - 1;
    double* f = fig.Figur[i];
    std::string* tx = fig.Tekst[i];
    auto S = [&](int n) { return Sv(s, n, p); };
    auto Gp = [&](int n) { return Gv(n, p); };
    if (kode <= 12) {
      double u4 = MaxDouble(MinDouble(S(kode + 33), Gp(10)), 0) + MaxDouble(MinDouble(S(kode + 45), Gp(12)), 0);
      double u3 = kode == 1 ? MaxDouble(MinDouble(S(kode + 33) + S(33), Gp(11)), 0)
                            : MaxDouble(MinDouble(S(kode + 33), Gp(11)), 0);
      u3 += MaxDouble(MinDouble(S(kode + 45), Gp(12)), 0);
      const bool kapital = kode == 3 || kode == 10;
      double d = 0;
      if (kapital) {
        d = Gp(12) != 0 ? MinDouble(Gp(13) * S(kode + 45) / Gp(12), Gp(13)) : 0;
        if (d != 0) {
          u4 = MinDouble(u4, MaxDouble(Gp(12) - d, 0));
          if (K.Data.BerParam.UskiftetBo != 0) u3 = MinDouble(u3, MaxDouble(Gp(12) - d, 0));
        }
      }
      double u = S(kode + 15);
      if (kode == 8) u += MinDouble(S(25), 0);
      if (kode == 10) u = MaxDouble(u, 0);
      double v = MinDouble(S(kode + 33), Gp(10)) + MaxDouble(MinDouble(S(kode + 45), Gp(12)), 0);
      if (kapital) {
        if (d != 0) v = MinDouble(v, MaxDouble(Gp(12) - d, 0));
        v = MinDouble(v, MaxDouble(Gp(19), 0));
      }
      // A base shrunk by the tax ceiling is shrunk in the same proportion as the rate.
      auto z = [&](int grundlag, int fuld, int nedsat) {
        const double r1 = RoundDecimals(2, Gp(fuld)), r2 = RoundDecimals(2, Gp(nedsat));
        if (r1 != r2 && r1 != 0) return MaxDouble(MinDouble(Gp(grundlag) * Gp(nedsat) / Gp(fuld), Gp(grundlag)), 0);
        return Gp(grundlag);
      };
      const double z1 = z(18, 33, 36), z4 = z(21, 34, 37), z3 = z(20, 35, 38);
      f[1] = ForholdsmaessigAndel(tx[1], Gp(25), u, Gp(15));
      f[0] = ForholdsmaessigAndel(tx[0], Gp(24), v, z1);
      f[3] = ForholdsmaessigAndel(tx[3], Gp(27), u4, z4);
      f[2] = ForholdsmaessigAndel(tx[2], Gp(26), u3, z3);
      f[4] = ForholdsmaessigAndel(tx[4], Gp(29), u, Gp(15));
      f[5] = ForholdsmaessigAndel(tx[5], Gp(31), u, Gp(15));
      if (kode == 1 && s <= 2) f[9] = S(8);
      else if (ErLand(s) && SektionLempelsesArt(s, Rec.Land(s)) != cLempelseDanskRet)
        f[9] = kode == 1 ? S(8) : kode == 8 ? S(13) : 0;
      const uint8_t ordning = Ordning[i];
      if (kode == 8 && ErLand(s) && (ordning == cOrdningVSO || ordning == cOrdningKAO) && Gp(32) > 0)
        f[6] = ForholdsmaessigAndel(tx[6], Gp(32), S(27), Gp(22));
    } else if (ErLand(s)) {
      const TLandBlok& blok = Rec.Land(s);
      const double w = Gp(41) + Gp(42);
      const double e = blok.Bel(kode == 13 ? 2024 : kode == 14 ? 894 : 2376, p, 1);
      const double zz = kode == 15 ? Gp(45) : Gp(44);
      f[7] = ForholdsmaessigAndel(tx[7], Gp(39), MinDouble(w, e), zz);
      f[8] = ForholdsmaessigAndel(tx[8], Gp(40), MinDouble(w, e), zz);
    }
    double rs = 0;
    for (int n : {0, 1, 2, 3, 4, 5, 6, 9}) rs += f[n];
    sum.Sum[i] = rs;
    sum.Sum8[i] = f[7] + f[8];
  }
  const bool kapitalArt = kode == 1 || kode == 3 || kode == 8 || kode == 10;
  for (int i = 0; i < 2; ++i) {
    if (kapitalArt) {
      bool fundet = sum.Sum[i] > 0;
      for (int n = 0; n < 7; ++n) fundet = fundet || fig.Figur[i][n] > 0;
      sum.Fundet[i] = fundet;
    } else if (kode >= 13) {
      sum.Fundet[i] = fig.Figur[i][7] > 0 || fig.Figur[i][8] > 0;
    }
  }
  if (K.VirkOverf && position >= 1 && position <= 7) {
    for (int i = 0; i < 2; ++i) {
      K.VirkOverf->Fundet[s - 1][position - 1][i] = sum.Fundet[i];
      if (!sum.Fundet[i]) continue;
      for (int n = 0; n < cLempFigurer; ++n) {
        K.VirkOverf->Figur[s - 1][position - 1][i][n] = fig.Figur[i][n];
        K.VirkOverf->FigurTekst[s - 1][position - 1][i][n] = fig.Tekst[i][n];
      }
    }
  }
  if (kapitalArt) BegraensTilUdlandZedi(s, position, fig, sum.Sum, sum);
  else if (kode >= 13) BegraensTilUdlandZedi(s, position, fig, sum.Sum8, sum);
  HalverFaellesBeloeb(s, fig, sum.Sum);
  // The printouts show every found position's relief, limited or not.
  if (K.VirkOverf && (sum.Fundet[0] || sum.Fundet[1]) && position >= 1 && position <= 7)
    for (int i = 0; i < 2; ++i)
      K.VirkOverf->BegraensetSum[s - 1][position - 1][i] = kode >= 13 ? sum.Sum8[i] : sum.Sum[i];
  for (int i = 0; i < 2; ++i) {
    a[i] += sum.Sum[i];
    b[i] += sum.Sum8[i];
  }
}

void TVirkZediBeregning::BegraensTilUdlandZedi(int s, int position, TFigurer& fig, double* reliefSum,
                                                const TLempSum& sum) {
  const bool begraens =
      s == cUdlandSektioner ||
      (ErLand(s) && (SektionLempelsesArt(s, Rec.Land(s)) == cLempelseCredit || (position >= 5 && position <= 7)));
  if (!begraens) return;
  double fz[2] = {}, q[2] = {};
  for (int p = 1; p <= 2; ++p) {
    const int i = p - 1;
    double f = 0;
    if (s == cUdlandSektioner) {
      f = position == 1 ? Rec.Hale20.Bel(32, p, 1) : 0;
    } else {
      TLandBlok& blok = Rec.Land(s);
      auto B = [&](std::size_t ofs) { return blok.Bel(ofs, p, 1); };
      switch (position) {
        case 1: f = B(830); break;
        case 2: f = B(1960) + B(2568); break;
        case 3: f = B(958); break;
        case 4: f = Overskud[i]; break;
        default: {
          if (s == cForsteLandSektion) blok.SetByte(cOfsMetodeByte, p, 3);
          const double sats = blok.Sats(0);
          const double r5 = sats * B(2024) / 100, r6 = sats * B(894) / 100, r7 = sats * B(2376) / 100;
          const double n6 = B(894) + B(2376);
          const double t6 = B(894) > 0 && n6 != 0 ? B(894) * B(990) / n6 : 0;
          const double t7 = B(2376) > 0 && n6 != 0 ? B(2376) * B(990) / n6 : 0;
          const uint8_t metode = blok.Byte(cOfsMetodeByte, p);
          double v[3] = {0, 0, 0};
          if (metode < 2) {
            v[0] = MinDouble(B(2056), r5);
            v[1] = MinDouble(t6, r6);
            v[2] = MinDouble(t7, r7);
          } else if (metode == 2) {
            v[0] = r5;
            v[1] = r6;
            v[2] = r7;
          } else if (metode == 3) {
            v[0] = B(2056);
            v[1] = t6;
            v[2] = t7;
          }
          f = v[position - 5];
        }
      }
    }
    q[i] = MinDouble(f, reliefSum[i]);
    if (reliefSum[i] > 0 && reliefSum[i] > q[i])
      for (double& x : fig.Figur[i]) x *= f / reliefSum[i];
    reliefSum[i] = q[i];
    fz[i] = f;
    Overskud[i] = position == 3 ? MaxDouble(f - reliefSum[i], 0) : 0;
  }
  if (K.VirkOverf && (sum.Fundet[0] || sum.Fundet[1]) && position >= 1 && position <= 7)
    for (int i = 0; i < 2; ++i) K.VirkOverf->UdlandZedi[s - 1][position - 1][i] = fz[i];
}

void TVirkZediBeregning::HalverFaellesBeloeb(int s, TFigurer& fig, double* reliefSum) {
  if (s != 2) return;
  for (int i = 0; i < 2; ++i) {
    for (int n : {0, 1, 2, 3, 4, 5, 6, 9}) fig.Figur[i][n] /= 2;
    reliefSum[i] /= 2;
  }
  if (K.VirkOverf)
    for (int i = 0; i < 2; ++i) K.VirkOverf->HalveretSum[i] = reliefSum[i];
}

void TVirkZediBeregning::BeregnUdlandSats(int indeks, int32_t sats, int kode, bool& fundet) {
  fundet = true;
  TFigurer fig;
  TLempSum sum;
  double a[2] = {}, b[2] = {};
  BeregnUdlandLempelse(5, kode, 8, fig, sum, a, b);
  const TLandBlok& blok = Rec.Land(5);
  double zedi[2] = {};
  for (int p = 1; p <= 2; ++p) {
    if (!Med[p - 1] || !Slaaet(5, p)) continue;
    const double r = Sv(5, kode + 15, p);
    const double beloeb = blok.Bel(cOfsSatsBeloeb[indeks], p, 1);
    switch (blok.Byte(cOfsSatsMetode[indeks], p)) {
      case 0:
      case 1: zedi[p - 1] = MaxDouble(MinDouble(beloeb, sats * r / 100), 0); break;
      case 2: zedi[p - 1] = sats * r / 100; break;
      case 3: zedi[p - 1] = MaxDouble(beloeb, 0); break;
      case 4: zedi[p - 1] = (sats / 2.0) * r / 100; break;
      default: break;
    }
  }
  if (K.VirkOverf)
    for (int i = 0; i < 2; ++i) {
      K.VirkOverf->SatsUdlandZedi[indeks][i] = zedi[i];
      for (int n = 0; n < cLempFigurer; ++n) K.VirkOverf->SatsFigur[indeks][i][n] = fig.Figur[i][n];
    }
  // The credit is the lesser of the foreign tax allowed and the Danish tax on the income: the
  // figures shrink to the allowed tax and join the section's relief, which the tax is cut by.
  TFigurer& kredit = Arbejde.Blokke[8][5];
  for (int p = 1; p <= 2; ++p) {
    const int i = p - 1;
    if (!Med[i] || !Slaaet(5, p)) continue;
    const double dansk = sum.Sum[i];
    const double m = MinDouble(zedi[i], dansk);
    for (int n : {0, 1, 2, 3, 4, 5, 6, 9}) {
      if (dansk > 0 && dansk > m) fig.Figur[i][n] *= zedi[i] / dansk;
      kredit.Figur[i][n] += fig.Figur[i][n];
    }
    ArbA[4][i] += m;
  }
}

void TVirkZediBeregning::BeregnVirkUdland(int s) {
  auto& blokke = Arbejde.Blokke;
  Arbejde.Fyldte |= 1u << s;
  for (int pos = 1; pos <= 7; ++pos) {
    TLempSum sum;
    BeregnUdlandLempelse(s, cKoder[pos - 1], pos, blokke[pos][s], sum, ArbA[s - 1], ArbB[s - 1]);
  }
  if (s == 5) {
    bool fundet = false;
    const TLandBlok& blok = Rec.Land(5);
    BeregnUdlandSats(0, blok.Sats(0), 5, fundet);
    BeregnUdlandSats(1, blok.Sats(1), 6, fundet);
    BeregnUdlandSats(2, blok.Sats(2), 7, fundet);
    if (fundet && K.VirkOverf)
      for (int pos = 1; pos <= 7; ++pos)
        for (int i = 0; i < 2; ++i)
          for (int n = 0; n < cLempFigurer; ++n)
            K.VirkOverf->SektionFigur[4][pos - 1][i][n] = blokke[pos][5].Figur[i][n];
  }
  if (K.VirkOverf)
    for (int i = 0; i < 2; ++i) {
      K.VirkOverf->LempelseB[s - 1][i] = ArbB[s - 1][i];
      for (int pos = 1; pos <= 7; ++pos)
        for (int n = 0; n < cLempFigurer; ++n)
          K.VirkOverf->LoebendeSum[pos - 1][i][n] += blokke[pos][s].Figur[i][n];
    }
}
