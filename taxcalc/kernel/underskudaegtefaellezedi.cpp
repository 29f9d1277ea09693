// Remaining deficit against the spouse's taxes.
#include "taxcalc/kernel/underskudaegtefaellezedi.h"

#include <algorithm>

#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/kernel/underskudsi.h"
#include "taxcalc/kernel/underskudskattevaerdi.h"

void ModregnUnderskudAegtefaelleZedi(TZediBeregning& b) {
  ZediMellemregning& w = b.Mellemregning;
  const BeregningsKontekst& k = b.Kontekst();
  const BeregningsGrundlag& g = b.Grundlag;
  const int aar = b.IndkomstAar();
  const int n = w.AntalPersoner == 2 ? 2 : 1;
  auto skatteyder = [&](int i) {
    if (k.UskiftetBo && (k.EfterlevendePerson == 1 || k.EfterlevendePerson == 2)) return k.EfterlevendePerson - 1;
    return 1 - i;
  };

  double r[2] = {0, 0}, l[2] = {0, 0}, fb[2] = {0, 0}, fm[2] = {0, 0}, ft[2] = {0, 0};
  const bool beggeDelaar = g.DelaarSkattepligtig[0] && g.DelaarSkattepligtig[1];
  for (int i = 0; i < 2; ++i) {
    r[i] = UnderskudSats(b, i + 1);
    const bool delaar = k.Sambeskattet ? beggeDelaar : g.DelaarSkattepligtig[i] != 0;
    l[i] = delaar ? w.UnderskudRestAar[i] : w.UnderskudRest[i];
  }
  for (int i = 0; i < n; ++i) {
    const double beskyttet = std::max(0.0, std::min(double{w.TopskatGrundlagPI[i]}, double{g.Felt2085[i]}));
    double sb = 0, sm = 0, st = 0;
    if (w.BundskatGrundlag[i] > 0) sb = std::min(1.0, beskyttet / w.BundskatGrundlag[i]);
    if (w.MellemskatGrundlag[i] > 0) sm = beskyttet / w.MellemskatGrundlag[i];
    if (w.TopskatGrundlagVist[i] > 0 &&
        (w.TopskatPersonlig[i] > 0 ||
         (w.Topskat[i] > 0 && w.UnderskudTilAegtefaelleZedi[i] == 0 && w.UnderskudTilAegtefaelleZedi[1 - i] > 0)))
      st = std::max(0.0, std::min(w.TopskatGrundlagPers[i], g.Felt2085[i] + g.Felt2084[i])) / w.TopskatGrundlagVist[i];
    fb[i] = (1 - sb) * w.Bundskat[i];
    fm[i] = (1 - sm) * w.Mellemskat[i];
    ft[i] = (1 - st) * w.Topskat[i];
  }

  // The free part of a tax never goes below 0, so a deficit never raises the spouse's tax.
  auto tag = [](double ld, double rs, double fri) { return std::max(0.0, std::min(ld * rs, fri)); };

  for (int i = 0; i < 2; ++i) {  // first pass
    const int s = skatteyder(i);
    const bool forsker = k.Forskerordning[i] == 2 || (k.Sambeskattet && k.Forskerordning[1 - i] == 2);
    TBelCelle* pulje = (i < n) ? &b.SlotPulje(223, i + 1) : nullptr;
    if (forsker && pulje) l[i] = std::min(l[i], static_cast<double>(pulje->Bel));
    auto brug = [&](double k_, bool stat) {
      l[i] -= k_;
      w.UnderskudRest[i] -= k_;
      w.UnderskudRestAar[i] -= k_;
      w.UnderskudTilAegtefaelleZedi[i] -= k_;
      if (stat) {
        w.SkattepligtigIndkomst[i] -= k_;
        w.UnderskudAegtefaelleStat[s] += k_;
      }
      if (pulje) pulje->Bel = pulje->Bel - k_;
    };
    auto statsskat = [&](double& skat, double& fri) {
      if (!(skat > 0 && l[i] > 0)) return;
      const double t = tag(l[i], r[s], fri);
      fri -= t;
      skat -= t;
      if (r[s] != 0) brug(t / r[s], true);
    };
    if (aar >= 2000) statsskat(w.Bundskat[s], fb[s]);
    statsskat(w.Mellemskat[s], fm[s]);
    statsskat(w.Topskat[s], ft[s]);
    const double u = w.UdbZediHigh[s] - w.UnderskudAktieAegtefaelleVaerdi[s];
    if (u > 0 && l[i] > 0) {
      const double t = std::min(l[i] * r[s], u);
      w.UnderskudAktieAegtefaelleVaerdi[s] += t;
      if (r[s] != 0) {
        w.UnderskudAktieAegtefaelle[s] = w.UnderskudAktieAegtefaelleVaerdi[s] / r[s];
        brug(t / r[s], false);
      }
    }
  }
  for (int i = 0; i < 2; ++i) {  // second pass, not for researchers
    if (k.Forskerordning[i] != 0) continue;
    const int s = skatteyder(i);
    double ld = w.UnderskudTilAegtefaelleZedi[i];
    auto statsskat = [&](double& skat, double& fri) {
      if (!(skat > 0 && ld > 0)) return;
      const double t = tag(ld, r[s], fri);
      fri -= t;
      skat -= t;
      if (r[s] != 0) {
        const double k_ = t / r[s];
        w.UnderskudTilAegtefaelleZedi[i] -= k_;
        ld -= k_;
        w.UnderskudAegtefaelleStat2[s] += k_;
      }
    };
    if (aar >= 2000) statsskat(w.Bundskat[s], fb[s]);
    statsskat(w.Mellemskat[s], fm[s]);
    statsskat(w.Topskat[s], ft[s]);
    const double u = w.UdbZediHigh[s] - w.UnderskudAktieAegtefaelleVaerdi[s];
    if (u > 0 && ld > 0) {
      const double t = std::max(0.0, std::min(ld * r[s], u));
      w.UnderskudAktieAegtefaelleVaerdi[s] += t;
      if (r[s] != 0) {
        w.UnderskudAktieAegtefaelle[s] = w.UnderskudAktieAegtefaelleVaerdi[s] / r[s];
        w.UnderskudTilAegtefaelleZedi[i] -= t / r[s];
        ld -= t / r[s];
      }
    }
  }
}
