// Share income and its loss offsets.
#include "taxcalc/sums/aktieindkomst.h"

#include <algorithm>

#include "base/exception.h"
#include "base/numdate.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/sums/sum1blokke.h"

namespace {

double R1(double x) { return RoundByRule(1, x); }
double Flyt(double a, double b) { return std::max(std::min(a, b), 0.0); }

}  // namespace

void FordelVedGraense(bool sammen, const double (&s)[2], double graense, double (&andel)[3],
                      double (&afrundet)[2], double (&rest)[2]) {
  if (!(graense > 0)) throw ERangeError("Aktieindkomst: grænsen skal være positiv");
  const double L = graense;
  const double sum = s[0] + s[1];
  if (sammen && sum >= 0) {
    andel[0] = std::min(std::max(sum, 0.0), 2 * L);
    for (int i = 0; i < 2; ++i) {
      andel[i + 1] = std::min(std::max(s[i], 0.0), L);
      afrundet[i] = R1(andel[i + 1]);
    }
    // The person with the larger amount takes what the joint share leaves.
    const int stor = s[1] > s[0] ? 1 : 0;
    andel[stor + 1] = andel[0] - andel[2 - stor];
    for (int i = 0; i < 2; ++i) rest[i] = andel[i + 1] - afrundet[i];
  } else if (sammen) {
    andel[0] = std::max(std::min(sum, 0.0), -2 * L);
    for (int i = 0; i < 2; ++i) {
      andel[i + 1] = andel[0] * s[i] / sum;  // sum < 0 here
      afrundet[i] = R1(std::max(andel[i + 1], -L));
      rest[i] = andel[i + 1] - afrundet[i];
    }
  } else {
    for (int i = 0; i < 2; ++i) {
      andel[i + 1] = s[i] > 0 ? std::min(s[i], L) : std::max(s[i], -L);
      afrundet[i] = R1(andel[i + 1]);
      rest[i] = 0;
    }
  }
}

void CalcAktieIndkomst(TZediBeregning& b, int kolonne) {
  CheckPersonKolonne(1, kolonne);
  const BeregningsKontekst& k = b.Kontekst();
  const bool sammen = k.Gift && !k.SkiftetBo && k.SamlevendeUltimo;
  const uint8_t aarIndeks = GetAarIndex(b.IndkomstAar());
  TIndRec& felter = b.Kunde.Kunde().RecInd;
  TSum1Rec& sum1 = b.Kunde.Sum1();
  TSlot x[2] = {TSlot(felter, sum1, 1, kolonne), TSlot(felter, sum1, 2, kolonne)};
  auto samtykke = [&](int i) { return x[i].Byte("2101") != 0; };

  for (int i = 0; i < 2; ++i) {                                                      // 1
    for (int blok = cBlokAktieModregningFoerste; blok <= cBlokAktieModregningSidste; ++blok) x[i].SetB(blok, 0);
    x[i].SetB(cBlokTabOverfoertTil0849, 0);
  }
  double neg[2], pos[2], fradrag[2], over[2], gruppe2[2], tab1[2], tab2[2];
  for (int i = 0; i < 2; ++i) {                                                      // 2, 3
    TSlot& s = x[i];
    s.SetB(cBlokAktieFradrag0352, s.F("0352"));
    s.SetB(cBlokAktieGruppe1, s.F("0501") + s.F("0505") + s.F("0502"));
    s.SetB(cBlokAktieGruppe1Netto, s.F("0501") + s.F("0505") + std::max(s.F("0502"), 0.0) - s.F("0352"));
    s.SetB(cBlokAktieGruppe1Tillaeg, s.B(cBlokAktieTillaeg1) + s.B(cBlokAktieTillaeg2) + s.B(cBlokAktieTillaeg3));
    s.SetB(cBlokAktieGruppe2, s.F("0310") + s.F("0316") + s.F("0312"));
    s.SetB(cBlokAktieGruppe2Tillaeg, s.B(cBlokAktieTillaeg4) + s.B(cBlokAktieTillaeg5));
    s.SetB(cBlokAktieGruppe1IAlt, s.B(cBlokAktieGruppe1) + s.B(cBlokAktieGruppe1Tillaeg));
    s.SetB(cBlokAktieGruppe2IAlt, s.B(cBlokAktieGruppe2) + s.B(cBlokAktieGruppe2Tillaeg));
    s.SetB(cBlokAktieGruppe1EfterTab, s.B(cBlokAktieGruppe1IAlt) - s.F("0849"));
    s.SetB(cBlokAktieGruppe2EfterTab, s.B(cBlokAktieGruppe2IAlt) - s.F("0890"));
    neg[i] = std::min(s.F("0502"), 0.0) + std::min(s.B(cBlokAktieTillaeg2), 0.0);
    pos[i] = s.B(cBlokAktieGruppe1IAlt) - neg[i];
    fradrag[i] = s.F("0352");
    over[i] = pos[i] - fradrag[i];
    gruppe2[i] = s.B(cBlokAktieGruppe2IAlt);
    tab1[i] = s.F("0849");
    tab2[i] = s.F("0890");
  }

  // 4.1 and 4.2: negative first group against the own and (with consent) the spouse's.
  for (int i = 0; i < 2; ++i) {
    const double m = Flyt(-neg[i], over[i]);
    if (m <= 0) continue;
    neg[i] += m;
    pos[i] -= m;
    over[i] -= m;
    x[i].SetB(cBlokNegAktieModregnet, m);
    x[i].SetB(cBlokRestEfterNegAktie, pos[i]);
  }
  if (sammen)
    for (int i = 0; i < 2; ++i) {
      const int o = 1 - i;
      if (!samtykke(i)) continue;
      const double m = Flyt(-neg[i], over[o]);
      if (m <= 0) continue;
      neg[i] += m;
      pos[o] -= m;
      over[o] -= m;
      x[i].SetB(cBlokNegAktieTilAegte, m);
      x[o].SetB(cBlokNegAktieTilAegte, -m);
      x[i].SetB(cBlokRestEfterNegTilAegte, pos[i]);
      x[o].SetB(cBlokRestEfterNegTilAegte, pos[o]);
    }
  // 4.3 and 4.4: negative second group against the deduction and the own first group.
  for (int i = 0; i < 2; ++i) {
    double m = Flyt(-gruppe2[i], fradrag[i]);
    if (m > 0) {
      gruppe2[i] += m;
      pos[i] -= m;
      fradrag[i] -= m;
      x[i].SetB(cBlokGruppe2NegModregnet, m);
      x[i].SetB(cBlokGruppe2EfterNeg, gruppe2[i]);
      x[i].SetB(cBlokRestEfterGruppe2Neg, pos[i]);
    }
    m = Flyt(-gruppe2[i], over[i]);
    if (m > 0) {
      gruppe2[i] += m;
      pos[i] -= m;
      over[i] -= m;
      x[i].SetB(cBlokGruppe2NegModregnet, x[i].B(cBlokGruppe2NegModregnet) + m);
      x[i].SetB(cBlokGruppe2EfterNeg, gruppe2[i]);
      x[i].SetB(cBlokRestEfterGruppe2Neg, pos[i]);
    }
  }
  // 4.5 to 4.7: a negative second group against the spouse (no consent needed).
  if (sammen) {
    for (int i = 0; i < 2; ++i) {
      const int o = 1 - i;
      const double m = Flyt(-gruppe2[i], gruppe2[o]);
      if (m <= 0) continue;
      gruppe2[i] += m;
      gruppe2[o] -= m;
      x[i].SetB(cBlokGruppe2NegModAegteGruppe2, m);
      x[o].SetB(cBlokGruppe2NegModAegteGruppe2, -m);
      x[i].SetB(cBlokGruppe2EfterAegteGruppe2, gruppe2[i]);
      x[o].SetB(cBlokGruppe2EfterAegteGruppe2, gruppe2[o]);
    }
    for (int i = 0; i < 2; ++i) {
      const int o = 1 - i;
      const double m = Flyt(-gruppe2[i], fradrag[o]);
      if (m <= 0) continue;
      gruppe2[i] += m;
      pos[o] -= m;
      fradrag[o] -= m;
      x[i].SetB(cBlokGruppe2NegTilAegte, m);
      x[o].SetB(cBlokGruppe2NegFraAegte, -m);
      x[i].SetB(cBlokGruppe2EfterAegte, gruppe2[i]);
      x[o].SetB(cBlokRestEfterAegteGruppe2, pos[o]);
    }
    for (int i = 0; i < 2; ++i) {
      const int o = 1 - i;
      const double m = Flyt(-gruppe2[i], over[o]);
      if (m <= 0) continue;
      gruppe2[i] += m;
      pos[o] -= m;
      over[o] -= m;
      x[i].SetB(cBlokGruppe2NegTilAegte, x[i].B(cBlokGruppe2NegTilAegte) + m);
      x[o].SetB(cBlokGruppe2NegFraAegte, x[o].B(cBlokGruppe2NegFraAegte) - m);
      x[i].SetB(cBlokGruppe2EfterAegte, gruppe2[i]);
      x[o].SetB(cBlokRestEfterAegteGruppe2, pos[o]);
    }
  }
  // 4.8 and 4.9: the loss of field 0849.
  for (int i = 0; i < 2; ++i) {
    const double m = Flyt(tab1[i], over[i]);
    if (m <= 0) continue;
    tab1[i] -= m;
    pos[i] -= m;
    over[i] -= m;
    x[i].SetB(cBlokTab0849Anvendt, m);
    x[i].SetB(cBlokRestEfterTab0849, pos[i]);
  }
  if (sammen)
    for (int i = 0; i < 2; ++i) {
      const int o = 1 - i;
      if (!samtykke(i)) continue;
      const double m = Flyt(tab1[i], over[o]);
      if (m <= 0) continue;
      tab1[i] -= m;
      pos[o] -= m;
      over[o] -= m;
      x[i].SetB(cBlokTab0849TilAegte, m);
      x[o].SetB(cBlokTab0849FraAegte, -m);
      x[i].SetB(cBlokRestEfterTab0849Aegte, pos[i]);
      x[o].SetB(cBlokRestEfterTab0849Aegte, pos[o]);
    }
  // 4.10 and 4.11: the loss of field 0890 against the second group, then the first.
  for (int i = 0; i < 2; ++i) {
    double m = Flyt(tab2[i], gruppe2[i]);
    if (m > 0) {
      tab2[i] -= m;
      gruppe2[i] -= m;
      x[i].SetB(cBlokTab0890ModGruppe2, m);
      x[i].SetB(cBlokGruppe2EfterTab0890, gruppe2[i]);
    }
  }
  for (int i = 0; i < 2; ++i) {
    const double m = Flyt(tab2[i], over[i]);
    if (m <= 0) continue;
    tab2[i] -= m;
    pos[i] -= m;
    over[i] -= m;
    x[i].SetB(cBlokTab0890Anvendt, m);
    x[i].SetB(cBlokRestEfterTab0890, pos[i]);
  }
  // 4.12 and 4.13: the loss of field 0890 against the spouse (with consent).
  if (sammen) {
    for (int i = 0; i < 2; ++i) {
      const int o = 1 - i;
      if (!samtykke(i)) continue;
      const double m = Flyt(tab2[i], gruppe2[o]);
      if (m <= 0) continue;
      tab2[i] -= m;
      gruppe2[o] -= m;
      x[i].SetB(cBlokTab0890TilAegteGruppe2, m);
      x[o].SetB(cBlokTab0890FraAegteGruppe2, -m);
      x[i].SetB(cBlokGruppe2EfterTab0890Aegte, gruppe2[i]);
      x[o].SetB(cBlokGruppe2EfterTab0890Aegte, gruppe2[o]);
    }
    for (int i = 0; i < 2; ++i) {
      const int o = 1 - i;
      if (!samtykke(i)) continue;
      const double m = Flyt(tab2[i], over[o]);
      if (m <= 0) continue;
      tab2[i] -= m;
      pos[o] -= m;
      over[o] -= m;
      x[i].SetB(cBlokTab0890TilAegte, m);
      x[o].SetB(cBlokTab0890FraAegte, -m);
      x[i].SetB(cBlokGruppe2EfterTab0890Aegte, gruppe2[i]);
      x[o].SetB(cBlokRestEfterTab0890Aegte, pos[o]);
    }
  }

  double tilDeling[2];
  for (int i = 0; i < 2; ++i) {
    TSlot& s = x[i];
    if (neg[i] < 0) {                                                                // 5
      tab1[i] -= neg[i];
      s.SetB(cBlokTabOverfoertTil0849, s.B(cBlokTabOverfoertTil0849) - neg[i]);
      neg[i] = 0;
    }
    if (pos[i] < 0) {
      tab1[i] -= pos[i];
      s.SetB(cBlokTabOverfoertTil0849, s.B(cBlokTabOverfoertTil0849) - pos[i]);
      pos[i] = 0;
    }
    s.SetB(cBlokAktieRestPositiv, pos[i]);                                           // 6
    s.SetB(cBlokGruppe2Rest, gruppe2[i]);
    s.SetB(cBlokAktieIndkEfterTab, pos[i] + gruppe2[i]);
    s.SetB(cBlokTab0849Rest, tab1[i]);
    s.SetB(cBlokTab0890Rest, tab2[i]);
    s.Set("3849", tab1[i]);
    s.Set("3890", tab2[i]);
    s.Set("0538", s.B(cBlokAktieGruppe1Tillaeg) + s.B(cBlokAktieGruppe2Tillaeg));
    s.Set("0537", s.B(cBlokAktieGruppe1IAlt) + s.B(cBlokAktieGruppe2IAlt));
    s.SetB(cBlokAktieIndkIAlt, s.F("0537"));
    tilDeling[i] = s.B(cBlokAktieIndkEfterTab);
  }

  double r[2];                                                                       // 7
  for (int i = 0; i < 2; ++i) r[i] = b.Grundlag.AktieIndkFradrag[i];
  for (int i = 0; i < 2; ++i) {
    const double m = Flyt(tilDeling[i], r[i]);
    tilDeling[i] -= m;
    r[i] -= m;
  }
  if (sammen)
    for (int i = 0; i < 2; ++i) {
      const int o = 1 - i;
      const double m = Flyt(tilDeling[i], r[o]);
      tilDeling[i] -= m;
      r[o] -= m;
    }
  for (int i = 0; i < 2; ++i)
    if (r[i] > 0) tilDeling[i] -= r[i];
  for (int i = 0; i < 2; ++i) {
    TSlot& s = x[i];
    const double fr = b.Grundlag.AktieIndkFradrag[i];
    s.SetB(cBlokAktieIndkIAlt, s.B(cBlokAktieIndkIAlt) - fr);
    s.SetB(cBlokAktieNul, 0);
    s.SetB(cBlokAktieEfterFradrag, tilDeling[i]);
    s.SetB(cBlokAktieIndkPositiv, std::min(s.B(cBlokAktieRestPositiv), s.B(cBlokAktieGruppe1Tillaeg)) +
                                      std::min(s.B(cBlokGruppe2Rest), s.B(cBlokAktieGruppe2Tillaeg)));
    b.Grundlag.AktieIndkEfterFradrag[i] = s.B(cBlokAktieIndkEfterTab) - fr;
  }

  // The conversion library's rule takes the two limits the other way round (L1 the upper, L2 the
  // lower), which for a single person with 100 000 and a loss of 30 000 gives a negative middle
  // band; the one routine of all builds keeps the tax module's order, the band between the limits.
  double hoej[3], hoejAfr[2], hoejRest[2], lav[3], lavAfr[2], lavRest[2];          // 8
  FordelVedGraense(sammen, tilDeling, b.Tabeller.AktieGraenseHoej[aarIndeks], hoej, hoejAfr, hoejRest);
  FordelVedGraense(sammen, tilDeling, b.Tabeller.AktieGraenseLav[aarIndeks], lav, lavAfr, lavRest);

  double rest1017[2], aktieRest[2];                                                  // 9
  for (int i = 0; i < 2; ++i) {
    TSlot& s = x[i];
    rest1017[i] = std::max(s.F("1017"), 0.0);
    aktieRest[i] = tilDeling[i];
    s.SetB(cBlokFelt1017Modregnet, Flyt(rest1017[i], s.B(cBlokAktieIndkEfterTab)));
  }
  for (int i = 0; i < 2; ++i) {
    const double m = Flyt(aktieRest[i] - hoej[i + 1], rest1017[i]);
    x[i].SetB(cBlokFelt1017OverGraense, m);
    aktieRest[i] -= m;
    rest1017[i] -= m;
  }
  for (int i = 0; i < 2; ++i) {
    const int o = 1 - i;
    if (!sammen) {
      // Cleared, not left as it stood: a value from an earlier run (a couple before the master
      // data changed) would otherwise reach the spouse's 1018.
      x[i].SetB(cBlokFelt1017AegteOverGraense, 0);
      continue;
    }
    rest1017[o] -= aktieRest[o];
    const double m = Flyt(aktieRest[i] - hoej[i + 1], rest1017[o]);
    x[i].SetB(cBlokFelt1017AegteOverGraense, m);
    aktieRest[i] -= m;
    rest1017[o] -= m;
  }
  for (int i = 0; i < 2; ++i) x[i].SetB(cBlokFelt1017BrugtAfAegte, x[1 - i].B(cBlokFelt1017AegteOverGraense));
  for (int i = 0; i < 2; ++i)
    x[i].Set("1018", x[i].F("1017") - x[i].B(cBlokFelt1017Modregnet) - x[i].B(cBlokFelt1017BrugtAfAegte));

  const double sats = b.Tabeller.UdbytteSats[aarIndeks];                            // 10
  auto negativ = [&](const TSlot& s) {
    for (const TBelobFelt f : {TBelobFelt("0501"), TBelobFelt("0505"), TBelobFelt("0502"), TBelobFelt("0310"),
                               TBelobFelt("0312"), TBelobFelt("0316"), TBelobFelt("0538")})
      if (s.F(f) < 0) return true;
    return false;
  };
  for (int i = 0; i < 2; ++i) {
    TSlot& s = x[i];
    s.SetB(cBlokAktieUnderLavGraense, lavAfr[i]);
    s.SetB(cBlokAktieLavGraenseFraAegte, lavRest[i]);
    s.SetB(cBlokAktieUnderHoejGraense, hoejAfr[i]);
    s.SetB(cBlokAktieHoejGraenseFraAegte, hoejRest[i]);
    s.SetB(cBlokAktieOverHoejGraense, aktieRest[i] - hoej[i + 1]);
    s.SetB(cBlokAktieMellemTrin, tilDeling[i] - lav[i + 1] - s.B(cBlokAktieOverHoejGraense));
    s.SetB(cBlokAktieFelter, s.F("0502") + s.F("0312") + s.F("0538"));
    if (s.F("0538") > 0.5) {
      s.Set("0551", 0);
      s.Set("0552", 0);
    } else {
      s.Set("0551", s.B(cBlokAktieMellemTrin) + s.B(cBlokAktieOverHoejGraense));
      s.Set("0552", s.B(cBlokAktieFelter));
    }
    const long double udb = static_cast<long double>(s.F("0501")) * sats + static_cast<long double>(s.F("0505")) * sats +
                            static_cast<long double>(s.F("0310")) * sats + static_cast<long double>(s.F("0316")) * sats;
    s.Set("1004", R1(static_cast<double>(udb)));
    s.Set("1005", R1(static_cast<double>(static_cast<long double>(s.F("0551")) * sats)));
  }
  for (int i = 0; i < 2; ++i) {
    const bool har = negativ(x[i]) || (k.Gift && negativ(x[1 - i]));
    x[i].Set("0553", har ? x[i].F("1004") : 0);
  }
}
