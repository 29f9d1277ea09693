// The labour-market contribution specification.
#include "taxcalc/driver/arbm.h"

#include <algorithm>
#include <cstring>

#include "base/numdate.h"
#include "data/dageperiode.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/sums/sum1blokke.h"

namespace {

constexpr TBelobFelt kSerie[cAntalAarDele] = {"0281", "0287", "0294", "0299", "0271", "0282", "0286", "0288"};

void Bidrag(TZediBeregning& b, const TBidragsBeregner& bb, TSlot& x, TArbmRec& a, bool forsker, bool tidligere,
            int pass) {
  const int p = x.P, aar = b.IndkomstAar();
  const bool basis = pass == 1;
  // The pass's rates asked once each (the year before only when it counts).
  const double sats = bb.Sats(p, aar, basis), sats2 = bb.Sats(p, aar, basis, 2);
  const double satsFoer = tidligere ? bb.Sats(p, aar - 1, basis) : 0.0;
  auto C = [&](double v) { return TBidragsBeregner::Af(sats, v); };
  auto Cf = [&](double v) { return TBidragsBeregner::Af(satsFoer, v); };
  auto C2 = [&](double v) { return TBidragsBeregner::Af(sats2, v); };

  const double u = x.F("0266") - x.F("0258") - x.F("0259");
  const double u2 = std::min(0.0, u) + x.F("0260") - x.F("0266");
  const double w = x.F("7266") - x.F("0568") - x.F("0569");
  const double w2 = std::min(0.0, w) + x.F("0243") - x.F("7266");
  const double z = x.F("0339") - x.F("0337");
  const double z2 = std::min(0.0, z) + x.F("0336") - x.F("0339");
  const double c0261 = C(x.F("0261"));
  double cB[cAntalAarDele], pF[cAntalAarDele];
  for (int k = 0; k < cAntalAarDele; ++k) cB[k] = C(x.B(AarDelBlok(k)));
  const double c0338 = forsker ? C(x.F("0338")) : 0.0;
  double p1, p2, cU = 0, pU, cW = 0, pW, pR = 0, cZ = 0, pZ = 0;
  if (tidligere) {
    p1 = Cf(x.F("1201") - x.F("0261")) + c0261;
    p2 = Cf(x.F("1201") + x.F("1311") - x.F("0261")) + c0261 - p1;
    cU = C(std::max(0.0, u));
    pU = Cf(std::max(0.0, u2)) + cU;
    cW = C(std::max(0.0, w));
    pW = Cf(std::max(0.0, w2)) + cW;
    for (int k = 0; k < cAntalAarDele; ++k) pF[k] = Cf(x.F(kSerie[k]) - x.B(AarDelBlok(k))) + cB[k];
    if (forsker) {
      pR = Cf(x.F("0334") - x.F("0338")) + c0338;
      cZ = C(std::max(0.0, z));
      pZ = Cf(std::max(0.0, z2)) + cZ;
    }
  } else {
    p1 = C(x.F("1201"));
    p2 = C(x.F("1201") + x.F("1311")) - p1;
    pU = C(x.F("0260") - x.F("0258") - x.F("0259"));
    pW = C(x.F("0243") - x.F("0568") - x.F("0569"));
    for (int k = 0; k < cAntalAarDele; ++k) pF[k] = C(x.F(kSerie[k]));
    if (forsker) {
      pR = C(x.F("0334"));
      pZ = C(x.F("0336") - x.F("0337"));
    }
  }
  const double q1207 = C2(x.F("1207")) + C2(x.F("1210"));
  const double q0272 = C(x.F("0272"));
  double sumF = 0, sumFForskel = 0;
  for (int k = 0; k < cAntalAarDele; ++k) {
    sumF += pF[k];
    sumFForskel += pF[k] - cB[k];
  }
  double foer = 0, aarDel;
  if (tidligere) {
    foer = (q0272 + p1 - c0261) + sumFForskel + (pW - cW) + (pU - cU) + (pR - c0338) + (pZ - cZ);
    aarDel = p1 + p2 + q0272 + sumF + pW + pU + pR + pZ - foer;
  } else {
    aarDel = p1 + p2 + q0272 + sumF + pU + pW + pR + pZ;
  }
  TArbmArter& arter = b.ArbmArter[p - 1];
  const int k = basis ? 0 : 1;
  arter.Honorar[k] = tidligere ? cU + cW : pU + pW;
  arter.Forsker[k] = tidligere ? c0338 + cZ : pR + pZ;
  arter.Udland[k] = p2;
  (basis ? a.AMFoerAar : a.PensFoerAar) = foer;
  (basis ? a.AMAar : a.PensAar) = aarDel;
  (basis ? a.AM1207 : a.Pens1207) = q1207;
}

void Grundlag(TZediBeregning& b, const TBidragsBeregner& bb, TSlot& x, TArbmRec& a, bool forsker, bool tidligere) {
  const double fa = x.F("1201") + x.F("0272");
  const double fb = forsker ? x.F("0334") : 0.0;
  double s = 0;
  for (const TBelobFelt& f : kSerie) s += x.F(f);
  const double d = std::max(0.0, x.F("0260") - x.F("0258") - x.F("0259")) +
                   std::max(0.0, x.F("0243") - x.F("0568") - x.F("0569"));
  const double e = forsker ? std::max(0.0, x.F("0336") - x.F("0337")) : 0.0;

  a.IndeholdtAM0917 = x.F("0917");
  a.IndeholdtAMAndet = x.F("1358") + x.F("3358") + x.F("8358") - a.IndeholdtAM0917;
  a.IndeholdtAM2358 = x.F("2358") + x.F("5358");
  a.IndeholdtAM4358 = x.F("4358");
  a.IndeholdtAM9358 = x.F("9358");
  a.Indeholdt0919 = x.F("0919");
  a.Indeholdt357Andet = x.F("1357") + x.F("3357") + x.F("8357") + x.F("0919") - a.Indeholdt0919;
  a.Indeholdt2357 = x.F("2357") + x.F("5357");
  a.Indeholdt4357 = x.F("4357");
  a.Indeholdt9357 = x.F("9357");

  if (tidligere) {
    a.GrlLoen = x.F("0261");
    a.GrlForsker = forsker ? x.F("0338") : 0.0;
    double dele = 0;
    for (int k = 0; k < cAntalAarDele; ++k) dele += x.B(AarDelBlok(k));
    a.GrlAndre = std::max(0.0, dele);
    a.GrlHonorar = std::max(0.0, x.F("0266") - x.F("0258") - x.F("0259")) +
                   std::max(0.0, x.F("7266") - x.F("0568") - x.F("0569"));
    a.GrlForsker2 = forsker ? std::max(0.0, x.F("0339") - x.F("0337")) : 0.0;
    a.GrlFoerAarSm = (fa + fb + s + d + e) - a.GrlLoen - a.GrlForsker - a.GrlAndre - a.GrlHonorar - a.GrlForsker2;
    a.GrlForskerFoerAar = fb - a.GrlForsker;
    a.GrlForsker2FoerAar = e - a.GrlForsker2;
  } else {
    a.GrlLoen = fa;
    a.GrlForsker = fb;
    a.GrlAndre = s;
    a.GrlHonorar = d;
    a.GrlForsker2 = e;
    a.GrlFoerAarSm = a.GrlForskerFoerAar = a.GrlForsker2FoerAar = 0;
  }
  a.Grl1311 = x.F("1311");
  a.Grl1207 = x.F("1207") + x.F("1210");
  a.GrlLoenSm = a.GrlLoen + a.GrlForsker + a.GrlHonorar + a.GrlForsker2 + a.GrlAndre + a.Grl1311;
  a.Grl1207Sm = a.Grl1207;

  a.GrlVirk = x.B(cBlokVirkGrundlag);
  a.GrlVirk129 = x.B(129);
  a.GrlVirk46 = x.B(46);
  a.GrlVirk236 = x.B(236);
  a.GrlVirkSm = std::max(0.0, a.GrlVirk + a.GrlVirk129 + a.GrlVirk46 + a.GrlVirk236);
  a.GrlVirk = a.GrlVirkSm - a.GrlVirk129 - a.GrlVirk46 - a.GrlVirk236;
  a.FGrlSm = a.GrlLoenSm + a.Grl1207Sm + a.GrlVirkSm;
  a.FGrlSmIAlt = a.FGrlSm + a.GrlFoerAarSm;

  const int p = x.P, aar = b.IndkomstAar();
  for (int pass = 1; pass <= 2; ++pass) {
    const double sats = bb.Sats(p, aar, pass == 1, 2);
    auto D = [&](double v) { return TBidragsBeregner::Af(sats, v); };
    const double v129 = D(a.GrlVirk129), v46 = D(a.GrlVirk46), v236 = D(a.GrlVirk236);
    const double virk = D(a.GrlVirk129 + a.GrlVirk + a.GrlVirk46 + a.GrlVirk236) - v129 - v46 - v236;
    if (pass == 1) {
      a.AMVirk129 = v129;
      a.AMVirk46 = v46;
      a.AMVirk236 = v236;
      a.AMVirk = virk;
      a.AMVirkSm = a.AMVirk + a.AMVirk129 + a.AMVirk46 + a.AMVirk236;
      a.FAMSm = a.AMFoerAar + a.AMAar + a.AM1207 + a.AMVirkSm;
    } else {
      a.PensVirk129 = v129;
      a.PensVirk46 = v46;
      a.PensVirk236 = v236;
      a.PensVirk = virk;
      a.PensVirkSm = a.PensVirk + a.PensVirk129 + a.PensVirk46 + a.PensVirk236;
      a.FSPSm = a.PensFoerAar + a.PensAar + a.Pens1207 + a.PensVirkSm;
    }
  }
}

}  // namespace

void ComputeUdlandOgHelaar(TZediBeregning& b) {
  const TBidragsBeregner bb(*b.Tjenester);
  std::memset(&b.Arbm, 0, sizeof b.Arbm);                                             // 1
  std::memset(&b.ArbmArter, 0, sizeof b.ArbmArter);
  for (int p = 1; p <= 2; ++p) {
    TSlot x(b.Kunde.Kunde().RecInd, b.Kunde.Sum1(), p, 1);
    TArbmRec& a = b.Arbm[p - 1];
    const bool forsker = b.Stamdata.Pgf48E[p - 1] != 0;
    const bool tidligere = b.Tjenester->HasUdlandBeloeb(p, 1);
    for (int pass = 1; pass <= 2; ++pass) Bidrag(b, bb, x, a, forsker, tidligere, pass);  // 2
  }
  for (int p = 1; p <= 2; ++p) {                                                      // 3
    TSlot x(b.Kunde.Kunde().RecInd, b.Kunde.Sum1(), p, 1);
    TArbmRec& a = b.Arbm[p - 1];
    Grundlag(b, bb, x, a, b.Stamdata.Pgf48E[p - 1] != 0, b.Tjenester->HasUdlandBeloeb(p, 1));
    for (int kol = 1; kol <= 2; ++kol) {
      for (int blok = cBlokIndeholdtAMFoerAar; blok <= cBlokIndeholdtAMIAlt; ++blok) x.SetB(blok, kol, 0);
      x.SetB(cBlokIndeholdtAMVirk236, kol, 0);
    }
  }
  for (int p = 1; p <= 2; ++p)                                                        // 4
    if (IsPersonMarkedInStamdata(b.Stamdata, p)) {
      std::memset(&b.Arbm[p - 1], 0, sizeof(TArbmRec));
      b.ArbmArter[p - 1] = TArbmArter{};
    }
}
