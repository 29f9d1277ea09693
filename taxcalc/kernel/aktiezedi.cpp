// Share-income tax amounts.
#include "taxcalc/kernel/aktiezedi.h"

#include <algorithm>

#include "taxcalc/driver/zediberegning.h"

void ReduceNotBelowZero(double& beloeb, double kredit) {
  beloeb = beloeb - std::max(std::min(beloeb, std::max(kredit, 0.0)), 0.0);
}

void BeregnAktieZedi(TZediBeregning& b) {
  ZediMellemregning& w = b.Mellemregning;
  const BeregningsGrundlag& g = b.Grundlag;
  const TAarTabeller& t = b.Tabeller;
  const int a = w.AarIndeks;
  for (int i = 0; i < 2; ++i) {
    w.AktieZedi28[i] = (g.AktieIndk28A[i] + g.AktieIndk28B[i]) * t.SatsAktie28[a];
    w.AktieZedi28Egen[i] = g.AktieIndk28A[i] * t.SatsAktie28[a];
    w.AktieZedi28Rest[i] = w.AktieZedi28[i] - w.AktieZedi28Egen[i];
    w.AktieZedi43[i] = g.AktieIndk43[i] * t.SatsAktie43[a];
    w.AktieZedi45[i] = g.AktieIndk45[i] * t.SatsAktie45[a];
  }
}
