// The tax computation pass of both persons.
#include "taxcalc/kernel/zedikerne.h"

#include <algorithm>
#include <cmath>

#include "base/exception.h"
#include "base/numdate.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/kernel/aktiezedi.h"
#include "taxcalc/kernel/mellemskat.h"
#include "taxcalc/kernel/negativindkomstskat.h"
#include "taxcalc/kernel/personfradrag.h"
#include "taxcalc/kernel/resultatoverfoersel.h"
#include "taxcalc/kernel/topskat.h"
#include "taxcalc/kernel/topskatjustering.h"
#include "taxcalc/kernel/underskudsi.h"
#include "taxcalc/kernel/zediinit.h"
#include "taxcalc/sums/bundfradrag.h"

TZediKerne::TZediKerne(std::shared_ptr<IAegtefaelleTrin> aegtefaelle) : Aegtefaelle(std::move(aegtefaelle)) {
  KV_REQUIRE(Aegtefaelle != nullptr, "the pass needs its spouse steps");
}

void TZediKerne::Beregn(TZediBeregning& b, int personISlot1, TResultatPar& bResult) {
  BeregnPersonSkatter(b, *Aegtefaelle, personISlot1, bResult);
}

void TZediKerne::GemArbejdspost(TZediBeregning& b) { Gemt = b.Mellemregning; }

void TZediKerne::FlytPersonKolonne(TZediBeregning& b, int fra, int til) {
  b.Mellemregning.FlytPersonKolonne(fra, til, Gemt);
}

void TZediKerne::SetUnderskudRest(TZediBeregning& b, int person, double beloeb) {
  ZPar(b.Mellemregning.UnderskudRest, person) = beloeb;
}

double TZediKerne::TillaegFraTrin(TZediBeregning& b, int person) {
  return ZPar(b.Mellemregning.Felt0364Modregnet, person);
}

namespace {

void GemSaet7(TZediSaet7& t, const ZediMellemregning& w) {
  for (int i = 0; i < 2; ++i) {
    t.Bundskat[i] = w.Bundskat[i];
    t.Sundskat[i] = w.Sundskat[i];
    t.Mellemskat[i] = w.Mellemskat[i];
    t.Topskat[i] = w.Topskat[i];
    t.KommZedi[i] = w.KommZedi[i];
    t.KirkeZedi[i] = w.KirkeZedi[i];
    t.UdbZediHigh[i] = w.UdbZediHigh[i];
  }
}

void GemSaet4(TZediSaet4& t, const ZediMellemregning& w) {
  for (int i = 0; i < 2; ++i) {
    t.Bundskat[i] = w.Bundskat[i];
    t.Mellemskat[i] = w.Mellemskat[i];
    t.Topskat[i] = w.Topskat[i];
    t.UdbZediHigh[i] = w.UdbZediHigh[i];
  }
}

}  // namespace

void BeregnPersonSkatter(TZediBeregning& b, IAegtefaelleTrin& aegtefaelle, int passPerson, TResultatPar& res) {
  if (passPerson < 1 || passPerson > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(passPerson));
  ZediMellemregning& w = b.Mellemregning;
  const BeregningsKontekst& k = b.Kontekst();
  const BeregningsGrundlag& g = b.Grundlag;
  const TPersonSatser& satser = b.Satser;
  const TAarTabeller& t = b.Tabeller;
  const bool faelles = k.Sambeskattet != 0;

  InitZediMellemregning(b, res);                                                 // 1
  const int n = w.AntalPersoner;
  const int a = w.AarIndeks;
  for (int i = 0; i < 2; ++i) {                                                  // 2
    w.Forskerskat25[i] = g.ForskerIndk25[i] * t.ForskerSats1[a];
    w.Forskerskat33[i] = g.ForskerIndk33[i] * t.ForskerSats2[a];
  }
  w.SaerstatusFindes = (g.DelaarSkattepligtig[0] || g.DelaarSkattepligtig[1]) ? 1 : 0;  // 3
  BeregnAktieZedi(b);                                                            // 4
  for (int i = 0; i < 2; ++i) w.UdbZediHigh[i] = w.AktieZedi43[i] + w.AktieZedi45[i];

  double puljeDel = 0, total = 0;
  for (int i = 0; i < n; ++i) {                                                  // 5
    PersonResultat& r = res[i + 1];
    double brugt = r.RstGldSanPiBrugt;
    ApplyPuljeFradrag(b.SlotPulje(cBlokRstGldSanPi, i + 1).Bel, puljeDel, brugt, -g.PersonligIndkomst[i], total, 1);
    r.RstGldSanPiBrugt = brugt;
    w.PersonligIndkomstNetto[i] = g.PersonligIndkomst[i] - g.PIModregning[i];
    w.SkattepligtigIndkomst2[i] = g.PersonligIndkomstTop[i] + g.KapitalindkomstTop[i] - g.LigningsmaessigeFradragTop[i];
    w.SkattepligtigIndkomst[i] = w.PersonligIndkomstNetto[i] + g.Kapitalindkomst[i] - g.LigningsmaessigeFradrag[i];
    const double l = g.UnderskudTidligereAar[i];
    if (g.DelaarSkattepligtig[i]) w.UnderskudIkkeBrugbart[i] = std::max(l - std::max(w.SkattepligtigIndkomst2[i], 0.0), 0.0);
    w.UnderskudTidligereBrugt[i] = std::max(std::min(l, w.SkattepligtigIndkomst2[i]), 0.0);
    w.UnderskudTidligereRest[i] = l - w.UnderskudTidligereBrugt[i];
    w.SkattepligtigIndkomst2[i] -= l;
    w.SkattepligtigIndkomst[i] = w.SkattepligtigIndkomst[i] - l + w.UnderskudIkkeBrugbart[i];
    w.PensionTillaeg[i] = g.PensionIndbetaling[i];
    w.KapIndkEgen[i + 1] = g.Kapitalindkomst[i];
  }
  for (int i = 0; i < n; ++i) {                                                  // 6
    PersonResultat& r = res[i + 1];
    double brugt = r.RstGldSanSkBrugt;
    ApplyPuljeFradrag(b.SlotPulje(cBlokRstGldSanSk, i + 1).Bel, puljeDel, brugt, -w.SkattepligtigIndkomst2[i], total, 1);
    r.RstGldSanSkBrugt = brugt;
    w.SkattepligtigIndkomst2[i] += r.RstGldSanSkBrugt;
    w.SkattepligtigIndkomst[i] += r.RstGldSanSkBrugt;
  }
  w.KapIndkEgen[0] = w.KapIndkEgen[1] + w.KapIndkEgen[2];
  for (int i = 0; i < n; ++i)                                                    // 7
    if (g.DelaarSkattepligtig[i] && w.SkattepligtigIndkomst[i] < 0 && w.SkattepligtigIndkomst2[i] >= 0)
      w.SkattepligtigIndkomst[i] = 0;

  for (int i = 0; i < n; ++i) {                                                  // 8
    w.KapIndkNetto[i] = w.KapIndkEgen[i + 1];
    w.KapIndkNetto2[i] = g.KapitalindkomstTop[i];
  }
  if (faelles) aegtefaelle.ModregnKapIndkAegtefaeller(b);

  for (int i = 0; i < n; ++i) {                                                  // 9
    const double fradrag = g.Felt0530[i] + g.Felt0533[i] + g.Felt0355[i] + g.Felt0356[i];
    w.TopskatGrundlagPIStart[i] = g.PersonligIndkomst[i] - g.Felt0530[i] - g.Felt0533[i] - g.Felt0355[i] -
                                  g.Felt0356[i] + g.PensionIndbetaling[i];
    w.TopskatGrundlagPIStart2[i] = g.PersonligIndkomstTop[i] - fradrag + g.PensionIndbetalingTop[i];
    w.TopskatGrundlagPI[i] = w.TopskatGrundlagPIStart[i] + res[i + 1].RstGldSanPiBrugt;
    w.TopskatGrundlagPI2[i] = w.TopskatGrundlagPIStart2[i] + res[i + 1].RstGldSanPiBrugt;
  }

  w.ForstePerson = 1;                                                            // 10
  if (faelles) {
    const double p1 = ZeroIfTiny(w.TopskatGrundlagPI[0]), p2 = ZeroIfTiny(w.TopskatGrundlagPI[1]);
    if (p2 > p1) w.ForstePerson = 0;
    else if (p2 < p1) w.ForstePerson = 1;
    else w.ForstePerson = std::fabs(w.KapIndkEgen[2]) < std::fabs(w.KapIndkEgen[1]) ? 1 : 0;
  }
  const int foerste = w.ForstePerson == 1 ? 1 : 2;
  const int anden = 3 - foerste;

  if (faelles && (g.Felt2085[0] > 0.5 || g.Felt2085[1] > 0.5) && w.TopskatGrundlagPI[0] >= 0 &&
      w.TopskatGrundlagPI[1] >= 0) {                                             // 11
    for (int i = 0; i < 2; ++i) {
      w.TopskatGrundlagPIKopi[i] = w.TopskatGrundlagPI[i];
      w.KapIndkNettoKopi[i] = w.KapIndkNetto[i];
    }
    aegtefaelle.OverfoerUnderskudAegtefaelle(b, res);
  }
  for (int i = 0; i < n; ++i) {
    w.TopskatGrundlagPI[i] -= w.UnderskudFraAegtefaelle[i];
    w.TopskatGrundlagPI2[i] -= w.UnderskudFraAegtefaelle[i];
  }
  bool negativ = false;                                                          // 12
  for (int i = 0; i < 2; ++i)
    negativ = negativ || w.TopskatGrundlagPI[i] - g.Felt2085[i] < 0 || w.TopskatGrundlagPI2[i] - g.Felt2085[i] < 0;
  if (negativ) aegtefaelle.ModregnNegativPersonligIndkomst(b, res);
  for (int i = 0; i < n; ++i)                                                    // 13
    if (w.TopskatGrundlagPI[i] > 0) {
      const double foer = w.TopskatGrundlagPI[i];
      w.TopskatGrundlagPI[i] = std::max(foer - g.PIModregning[i], 0.0);
      w.PIModregningBrugt[i] = foer - w.TopskatGrundlagPI[i];
    }
  if (ZeroIfTiny(g.PIUnderskudTidligereAar[0]) != 0 || ZeroIfTiny(g.PIUnderskudTidligereAar[1]) != 0)  // 14
    aegtefaelle.ModregnPIUnderskudTidligereAar(b);

  for (int i = 0; i < n; ++i) {                                                  // 15
    const double kap = w.KapIndkNetto[i] - w.KapIndkOverfoert[i] - w.PIUnderskudKapIndk[i];
    w.KapIndkPositiv[i] = std::max(kap, 0.0);
    w.KapIndkNegativ[i] = std::min(kap, 0.0);
  }
  for (int i = 0; i < n; ++i) {                                                  // 16
    w.PensionTillaeg[i] = std::max(std::min(w.PensionTillaeg[i], w.TopskatGrundlagPI[i]), 0.0);
    w.PensionTillaegRest[i] = g.PensionIndbetaling[i] - w.PensionTillaeg[i];
    w.TopskatGrundlagPI[i] -= w.PensionTillaeg[i];
    w.NegativTopskatGrundlag[i] = -std::min(w.TopskatGrundlagPI[i], 0.0);
    w.NegativTopskatGrundlag2[i] = -std::min(w.TopskatGrundlagPI2[i], 0.0);
    w.TopskatGrundlagPI[i] = std::max(w.TopskatGrundlagPI[i], 0.0);
    w.TopskatGrundlagPI2[i] = std::max(w.TopskatGrundlagPI2[i], 0.0);
  }
  BeregnMellemskat(b, passPerson);                                               // 17
  for (int i = 0; i < n; ++i) w.TopskatGrundlagPers[i] = w.TopskatGrundlagPI[i] + w.PensionTillaeg[i];  // 18
  FordelKapIndkTopskat(b);
  BeregnTopskat(b);
  for (int i = 0; i < n; ++i) {                                                  // 19
    w.BundskatGrundlag[i] = w.TopskatGrundlagPI[i] + w.KapIndkPositiv[i] + g.Felt0530[i] + g.Felt0355[i];
    w.KapIndkPositivKopi[i] = w.KapIndkPositiv[i];
    w.BundskatGrundlag[i] = std::max(w.BundskatGrundlag[i], 0.0);
    w.Bundskat[i] = static_cast<double>(static_cast<long double>(w.BundskatGrundlag[i]) * t.SatsBundskat[a]);
  }
  BeregnUnderskudSI(b, foerste, anden);                                          // 20
  for (int i = 0; i < n; ++i) {                                                  // 21
    if (g.DelaarSkattepligtig[i])
      w.SkattepligtigIndkomst[i] = w.SkattepligtigIndkomst[i] - w.UnderskudAktieEgen[i] - w.UnderskudAktieAegtefaelle[i];
    const long double si = w.SkattepligtigIndkomst[i];
    w.KommZedi[i] = static_cast<double>(si * satser.SatsKommune[i]);
    w.Sundskat[i] = static_cast<double>(si * satser.SundSats[i]);
    if (g.Kirkemedlem[i]) {
      w.KirkeZedi[i] = static_cast<double>(si * satser.SatsKirke[i]);
      if (w.KirkeDage[i] > 0 && w.KirkeDage[i] < 365)
        w.KirkeZedi[i] = static_cast<double>(static_cast<long double>(w.KirkeDage[i]) * w.KirkeZedi[i] / 365);
    }
  }
  GemSaet7(w.ZediFoerOverfoersel, w);                                            // 22

  BeregnPersonfradrag(b);                                                        // 23
  // Each build moves in the order its rules give. No figure depends on the order today: no top
  // tax is negative here (its bases and the capital share are not below 0, and the allowances
  // take a tax down to 0 at most), so the move only guards what a later rule might bring.
  if (faelles) {
    if (b.Kunde.Profil().NegativTopskatEfterMarkering) ModregnNegativTopskat(w, foerste, anden);
    else ModregnNegativTopskat(w, 2, 1);
  }
  ModregnNegativIndkomstskat(b, true);
  GemSaet4(w.ZediEfterOverfoersel1, w);
  if (faelles) {
    aegtefaelle.ModregnUnderskudAegtefaelleZedi(b);
    aegtefaelle.ModregnNegativZediAegtefaelle(b, foerste, anden);
    ModregnNegativIndkomstskat(b, true);
    for (int i = 0; i < n; ++i) ReduceNotBelowZero(w.UdbZediHigh[i], w.UnderskudAktieAegtefaelleVaerdi[i]);
  }
  GemSaet4(w.ZediEfterOverfoersel2, w);

  for (int i = 0; i < 2; ++i) w.TopskatBrutto[i] = w.SkatteloftNedslag[i] = 0;  // 24
  for (int p = 1; p <= 2; ++p) DelTopskatSkatteloft(b, w.TopskatBrutto[p - 1], w.SkatteloftNedslag[p - 1], p, w.Topskat[p - 1]);

  GemSaet7(w.ZediFoerPF, w);                                                     // 25
  for (int i = 0; i < n; ++i) {
    res[i + 1].TopZediFoerLoft = w.TopskatBrutto[i];
    res[i + 1].MellZediBrutto = w.Mellemskat[i];
  }
  ModregnPersonfradrag(b, res);                                                  // 26
  GemSaet7(w.PFBrugt, w);
  for (int i = 0; i < 2; ++i) {
    TZediSaet7& u = w.PFBrugt;
    const TZediSaet7& f = w.ZediFoerPF;
    u.Bundskat[i] = f.Bundskat[i] - u.Bundskat[i];
    u.Sundskat[i] = f.Sundskat[i] - u.Sundskat[i];
    u.Mellemskat[i] = f.Mellemskat[i] - u.Mellemskat[i];
    u.Topskat[i] = f.Topskat[i] - u.Topskat[i];
    u.KommZedi[i] = f.KommZedi[i] - u.KommZedi[i];
    u.KirkeZedi[i] = f.KirkeZedi[i] - u.KirkeZedi[i];
    u.UdbZediHigh[i] = f.UdbZediHigh[i] - u.UdbZediHigh[i];
  }

  w.ResterendeZedi[0] = w.ResterendeZedi[1] + w.ResterendeZedi[2];              // 27
  if (k.UskiftetBo) {
    for (int p = 1; p <= 2; ++p)
      if (w.ResterendeZedi[p] < 0) NulstilSkatter(p, w);
  } else if (w.ResterendeZedi[0] < 0) {
    NulstilSkatter(0, w);
  }
  w.ResterendeZedi[0] = w.ResterendeZedi[1] + w.ResterendeZedi[2];

  OverfoerZediResultat(b, res);                                                  // 28
}
