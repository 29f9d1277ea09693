// Top tax.
#include "taxcalc/kernel/topskat.h"

#include <algorithm>

#include "base/numdate.h"
#include "taxcalc/driver/zediberegning.h"

namespace {

double R1(long double x) { return RoundByRule(1, static_cast<double>(x)); }

}  // namespace

bool ErGiftPar(TZediBeregning& b) {
  const BeregningsKontekst& k = b.Kontekst();
  return k.Gift && !k.BegrSkattepligt && !k.GiftIAar && k.SamlevendeUltimo && !b.Mellemregning.SaerstatusFindes &&
         !k.Doedsfald;
}

void FordelKapIndkTopskat(TZediBeregning& b) {
  ZediMellemregning& w = b.Mellemregning;
  if (ErGiftPar(b)) {
    const double x = std::max(w.KapIndkNetto[0] + w.KapIndkNetto[1] - w.PIUnderskudKapIndk[0] - w.PIUnderskudKapIndk[1], 0.0);
    const double a = ZeroIfTiny(w.TopskatGrundlagPers[0]), bb = ZeroIfTiny(w.TopskatGrundlagPers[1]);
    w.KapIndkTopskat[0] = w.KapIndkTopskat[1] = 0;
    w.KapIndkTopskat[bb > a ? 1 : 0] = x;
    for (int i = 0; i < 2; ++i) w.KapIndkTopskatEgen[i] = w.KapIndkNetto[i] - w.PIUnderskudKapIndk[i];
    for (int i = 0; i < 2; ++i) {
      const int q = 1 - i;
      if (w.KapIndkTopskatEgen[i] > 0 && w.KapIndkTopskatEgen[q] < 0) {
        const double t = std::min(w.KapIndkTopskatEgen[i], -w.KapIndkTopskatEgen[q]);
        w.KapIndkModregnet[i] = -t;
        w.KapIndkModregnet[q] = t;
        for (int j = 0; j < 2; ++j) w.KapIndkModregnetNetto[j] = w.KapIndkTopskatEgen[j] + w.KapIndkModregnet[j];
        w.KapIndkTopskatEgen[i] = w.KapIndkTopskatEgen[i] + w.KapIndkTopskatEgen[q];
        w.KapIndkTopskatEgen[q] = 0;
      }
    }
    for (int i = 0; i < 2; ++i) w.KapIndkTopskatEgen[i] = std::max(w.KapIndkTopskatEgen[i], 0.0);
    return;
  }
  const bool uskiftet = b.Kontekst().UskiftetBo;
  for (int i = 0; i < 2; ++i) {
    const double k = w.KapIndkNetto[i] - (uskiftet ? w.KapIndkOverfoert[i] : 0.0) - w.PIUnderskudKapIndk[i];
    w.KapIndkTopskat[i] = std::max(k, 0.0);
    w.KapIndkTopskatEgen[i] = w.KapIndkTopskat[i];
  }
}

void FordelTopskatKapIndk(TZediBeregning& b) {
  ZediMellemregning& w = b.Mellemregning;
  const double r1 = b.Satser.TopskatSats[0], r2 = b.Satser.TopskatSats[1];
  const double s = w.TopskatKapIndk[0] + w.TopskatKapIndk[1];
  const bool positiv1 = w.TopskatKapIndk[0] > 0, positiv2 = w.TopskatKapIndk[1] > 0;
  if (!(ZeroIfTiny(s) > 0)) return;
  const double k1 = std::max(w.KapIndkNetto[0] - w.PIUnderskudKapIndk[0], 0.0);
  const double k2 = std::max(w.KapIndkNetto[1] - w.PIUnderskudKapIndk[1], 0.0);
  if (ZeroIfTiny(k1 + k2) > 0) {
    w.TopskatKapIndk[0] = static_cast<double>(static_cast<long double>(s) * k1 / (k1 + k2));
    w.TopskatKapIndk[1] = static_cast<double>(static_cast<long double>(s) * k2 / (k1 + k2));
  }
  if (positiv1 && r1 * r1 > 0) {
    w.TopskatKapIndkFordelt[0] = static_cast<double>(w.TopskatKapIndk[0] / static_cast<long double>(r1) * r1);
    w.TopskatKapIndkFordelt[1] = static_cast<double>(w.TopskatKapIndk[1] / static_cast<long double>(r1) * r2);
  }
  if (positiv2 && r2 * r2 > 0) {
    w.TopskatKapIndkFordelt[0] = static_cast<double>(w.TopskatKapIndk[0] / static_cast<long double>(r2) * r1);
    w.TopskatKapIndkFordelt[1] = static_cast<double>(w.TopskatKapIndk[1] / static_cast<long double>(r2) * r2);
  }
}

void BeregnTopskat(TZediBeregning& b) {
  ZediMellemregning& w = b.Mellemregning;
  const double g = b.Tabeller.TopskatGraense[w.AarIndeks];
  const bool gift = ErGiftPar(b);
  for (int i = 0; i < 2; ++i) {
    const long double r = b.Satser.TopskatSats[i];
    const double pers = w.TopskatGrundlagPers[i];
    w.TopskatGrundlagDelt[0][i] = std::max(std::min(pers, g), 0.0);
    w.TopskatGrundlagDelt[1][i] = pers - w.TopskatGrundlagDelt[0][i];
    w.TopskatPersonlig[i] = R1(std::max((static_cast<long double>(pers) - g) * r, 0.0L));
    w.TopskatKapIndk[i] =
        R1(std::max(static_cast<long double>(pers) + w.KapIndkTopskat[i] - g, 0.0L) * r) - w.TopskatPersonlig[i];
  }
  if (gift) {
    FordelTopskatKapIndk(b);
  } else {
    for (int i = 0; i < 2; ++i) w.TopskatKapIndkFordelt[i] = w.TopskatKapIndk[i];
  }
  for (int i = 0; i < 2; ++i) w.Topskat[i] = w.TopskatPersonlig[i] + w.TopskatKapIndkFordelt[i];

  auto& v = w.TopskatVisning;
  if (gift) {
    w.GiftMarkering = 1;
    const int med = w.KapIndkTopskat[1] > w.KapIndkTopskat[0] ? 1 : 0;
    const int uden = 1 - med;
    v[0][uden] = v[1][uden] = v[5][uden] = 0;
    v[0][med] = R1(w.TopskatGrundlagPers[med]);
    v[1][med] = v[0][med] + w.KapIndkTopskat[med];
    v[5][med] = R1(static_cast<long double>(w.TopskatKapIndk[0]) + w.TopskatKapIndk[1]);
  }
  for (int i = 0; i < 2; ++i) {
    const double r = b.Satser.TopskatSats[i];
    w.TopskatGrundlagVist[i] = R1(static_cast<long double>(w.TopskatGrundlagPers[i]) + w.KapIndkTopskatEgen[i]);
    if (!gift) {
      v[0][i] = 0;
      v[1][i] = w.TopskatGrundlagVist[i];
      v[5][i] = 0;
    }
    v[2][i] = std::max(std::min(v[1][i], g), 0.0);
    v[3][i] = v[1][i] - v[2][i];
    v[4][i] = R1(static_cast<long double>(v[3][i]) * r);
    v[6][i] = gift ? R1(w.TopskatKapIndkFordelt[i]) : 0.0;
    w.TopskatGrundlagPersVist[i] = R1(w.TopskatGrundlagPers[i]);
  }
  if (gift) UdvidetTopGrundlag(b);
}

void UdvidetTopGrundlag(TZediBeregning& b) {
  ZediMellemregning& w = b.Mellemregning;
  auto& v = w.TopskatVisning;
  auto& t = w.TopGrundlag;
  const int med = w.KapIndkTopskat[1] > w.KapIndkTopskat[0] ? 1 : 0, uden = 1 - med;
  double k[2];
  for (int i = 0; i < 2; ++i) {
    k[i] = std::max(w.KapIndkNetto[i] - w.PIUnderskudKapIndk[i], 0.0);
    t[0][i] = R1(w.TopskatGrundlagDelt[0][i]);         // the threshold the personal part uses
    t[1][i] = w.TopskatGrundlagPersVist[i] - t[0][i];  // the personal part above it
    for (int n = 2; n <= 5; ++n) t[n][i] = v[n - 2][i];
    w.TopGrundlagUdvidet[i] = w.KapIndkTopskat[med] > 0 ? 1 : 0;
  }
  // The capital income's part of the carrier's base above the threshold goes to the spouse by
  // the spouse's share of the positive capital income, as the tax on it does.
  const double kapital = std::max(v[3][med] - t[1][med], 0.0);
  const long double kIAlt = static_cast<long double>(k[0]) + k[1];
  const double flyt = kIAlt > 0 ? R1(kapital * k[uden] / kIAlt) : 0.0;
  w.TopGrundlagFlyt[med] = flyt;
  w.TopGrundlagFlyt[uden] = -flyt;
  t[6][med] = v[3][med];
  t[6][uden] = t[1][uden];
  for (int i = 0; i < 2; ++i) t[7][i] = t[6][i] - w.TopGrundlagFlyt[i];
  for (int i = 0; i < 2; ++i) t[8][i] = t[6][1 - i];
}
