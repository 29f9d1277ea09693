// Deficit value against the spouse's state taxes.
#include "taxcalc/kernel/underskudskattevaerdi.h"

#include <algorithm>

#include "base/numdate.h"
#include <string>

#include "base/exception.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/kernel/underskudsi.h"

namespace {

double Round1(double x) { return RoundByRule(1, x); }

}  // namespace

void ModregnUnderskudSkatteVaerdi(TZediBeregning& b, TVirkZediAndel andel, TResultatPar& bResult,
                                  TResultatPar& foerBo, TResultatPar& foerPeriode) {
  ZediMellemregning& w = b.Mellemregning;
  const BeregningsKontekst& k = b.Kontekst();
  const BeregningsGrundlag& g = b.Grundlag;
  const double restFoer[2] = {w.UnderskudRest[0], w.UnderskudRest[1]};
  const double tilAegteFoer[2] = {w.UnderskudTilAegtefaelleZedi[0], w.UnderskudTilAegtefaelleZedi[1]};
  double r[2], d[2], fb[2], fm[2], ft[2];
  for (int i = 0; i < 2; ++i) {
    r[i] = UnderskudSats(b, i + 1);
    const bool aar = g.DelaarSkattepligtig[i] || k.UskiftetBo;
    d[i] = aar ? w.UnderskudRestAar[i] : w.UnderskudRest[i];
    if (aar) {
      const PersonResultat& res = bResult[i + 1];
      w.Bundskat[i] = Round1(res.Bundskat);
      w.Sundskat[i] = Round1(res.Sundskat);
      w.Mellemskat[i] = Round1(res.Mellemskat);
      w.Topskat[i] = Round1(res.Topskat);
      w.KommZedi[i] = Round1(res.KommZedi);
      w.KirkeZedi[i] = Round1(res.KirkeZedi);
    }
  }
  for (int i = 0; i < 2; ++i) {
    fb[i] = w.Bundskat[i] - andel.Get(0, i + 1);
    fm[i] = w.Mellemskat[i] - andel.Get(3, i + 1);
    ft[i] = w.Topskat[i] - andel.Get(2, i + 1);
  }
  for (int i = 0; i < 2; ++i) {
    const int q = 1 - i;
    auto modregn = [&](double& skat, double& fri) {
      if (!(skat > 0 && d[i] > 0 && Round1(fri) > 0) || r[i] == 0) return;
      const double brugt = std::max(std::min(fri, d[i] * r[i]), 0.0);
      fri -= brugt;
      skat -= brugt;
      const double del = brugt / r[i];
      d[i] = ZeroIfTiny(d[i] - del);
      w.UnderskudRest[i] = ZeroIfTiny(w.UnderskudRest[i] - del);
      w.UnderskudRestAar[i] = ZeroIfTiny(w.UnderskudRestAar[i] - del);
      w.UnderskudTilAegtefaelleZedi[i] = ZeroIfTiny(w.UnderskudTilAegtefaelleZedi[i] - del);
    };
    if (b.IndkomstAar() >= 2000) modregn(w.Bundskat[q], fb[q]);
    modregn(w.Mellemskat[q], fm[q]);
    modregn(w.Topskat[q], ft[q]);
  }
  for (int i = 0; i < 2; ++i) {
    const int q = 1 - i;
    PersonResultat& res = bResult[i + 1];
    res.NegZediIndkForbrugt = Round1(restFoer[i] - w.UnderskudRest[i] + res.NegZediIndkForbrugt);
    res.UnderskudVaerdiFraAegtefaelle = Round1((tilAegteFoer[q] - w.UnderskudTilAegtefaelleZedi[q]) * r[q]);
    res.Bundskat = Round1(w.Bundskat[i]);
    res.Sundskat = Round1(w.Sundskat[i]);
    res.Mellemskat = Round1(w.Mellemskat[i]);
    res.Topskat = Round1(w.Topskat[i]);
    res.StatsskatIAlt = res.Bundskat + res.Sundskat + res.Mellemskat + res.Topskat;
    res.KommZedi = Round1(w.KommZedi[i]);
    res.KirkeZedi = Round1(w.KirkeZedi[i]);
    res.ZediIAlt = res.KirkeZedi + res.KommZedi + res.StatsskatIAlt + res.VsoZedi + res.KAOZedi + res.IndkUdlZediE +
                   res.IndkUdlZediH + res.Forskerskat1 + res.Forskerskat2;
    res.ZediIAltKopi = res.ZediIAlt;
    res.NegZediIndkRest = Round1(w.UnderskudRest[i]);
    res.UnderskudTilAegtefaelleZedi = Round1(w.UnderskudTilAegtefaelleZedi[i]);
    for (TResultatPar* kopi : {&foerBo, &foerPeriode}) {
      PersonResultat& c = (*kopi)[i + 1];
      c.UnderskudTilAegtefaelleZedi = res.UnderskudTilAegtefaelleZedi;
      c.NegZediIndkRest = res.NegZediIndkRest;
      c.NegZediIndkForbrugt = res.NegZediIndkForbrugt;
      c.UnderskudVaerdiFraAegtefaelle = res.UnderskudVaerdiFraAegtefaelle;
    }
  }
}

void TUnderskudSkatteVaerdi::BeregnFaellesVirk(TZediBeregning& b, TVirkZediAndel& andel) {
  ModregnUnderskudSkatteVaerdi(b, andel, b.BResult, b.ResultatFoerBo, b.ResultatFoerPeriode);
}
