// The net-salary search.
#include "taxcalc/trials/nettoloen.h"

#include <algorithm>
#include <string>

#include "base/numdate.h"
#include "base/prompt.h"
#include "data/aarsatser.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/results/resultatbeloeb.h"
#include "taxcalc/trials/proeveberegning.h"
#include "taxcalc/validation/kontroldata.h"

namespace {

double Round1(double x) { return RoundByRule(1, x); }

class TNettoloenSoegning {
public:
  TNettoloenSoegning(TZediBeregning& kunde, const TNettoloenValg& valg) : Kunde(kunde), Valg(valg), Proeve(kunde) {
    TIndRec& f = kunde.Kunde.Kunde().RecInd;
    for (int p = 1; p <= 2; ++p) {
      const int i = p - 1;
      K1[i] = f.Belob(LoenFelt(p)).GetBel(p, 1);
      K2[i] = f.Belob(LoenFelt(p)).GetBel(p, 2);
      K3[i] = Valg.AMBidrag[i] ? 0 : f.Belob("3490").GetBel(p, 1);
      F1[i] = f.Belob("0449").GetBel(p, 1);
      F2[i] = f.Belob("0449").GetBel(p, 2);
      L1[i] = K1[i];
      L2[i] = K2[i];
    }
  }

  const char* LoenFelt(int p) const { return Valg.AMBidrag[p - 1] ? "1201" : "0250"; }

  // One search for person q: the outcome, and when found the salary field's column 1 and 2 and
  // the result; otherwise they stay as they were.
  TNettoloenUdfald Person(int q, NettoloenResultat& res, double& ud1, double& ud2) {
    const int qi = q - 1;
    const double W = Valg.OensketLoen[qi];
    Summer s{};

    // The baseline: q without a trial amount, the other person at the latest solution.
    TZediBeregning* b = &Koersel(q);
    if (!b->RunZediBeregning(false)) return TNettoloenUdfald::KontrolFejl;
    const int32_t d = b->Grundlag.SkattepligtDage[qi];
    // The other person's search goes on from this person's latest solution.
    if (d <= 0) return TNettoloenUdfald::IngenSkattepligt;
    GetResultatBeloeb(*b, s, b->BResult, 1);
    const double b76 = s[Summer::Felt929Nr][q], b77 = s[Summer::Felt930Nr][q];
    const uint8_t aarIndeks = GetAarIndex(b->IndkomstAar());
    const double bundfradrag = StandardKontrolTabeller().BundfradragGraense[aarIndeks];

    double G = W, Gforrige = 0, Nforrige = 0;
    for (int i = 1; i <= cNettoloenForsoegMax; ++i) {
      b = &Koersel(q);
      TIndRec& f = b->Kunde.Kunde().RecInd;
      double loen1, loen2;
      if (Valg.AMBidrag[qi]) {
        const double C = TBidragsBeregner(*b->Tjenester).Bidrag(q, b->IndkomstAar(), G);
        const long double Y = C + (static_cast<long double>(G) - C) * 365 / d;
        loen1 = Round1(K1[qi] + G);
        loen2 = Round1(static_cast<double>(K2[qi] + Y));
      } else {
        loen1 = Round1(K1[qi] + G);
        loen2 = Round1(static_cast<double>(K2[qi] + static_cast<long double>(G) / d * 365));
      }
      f.Belob(LoenFelt(q)).SetBel(q, 1, loen1);
      f.Belob(LoenFelt(q)).SetBel(q, 2, loen2);
      double T = 0;
      if (Valg.Tekniker[qi]) {
        T = static_cast<double>(static_cast<long double>(b->Tjenester->GetLiableDays(q)) * 8000 / 365 + 0.05L * G);
        T = std::max(std::min(0.25 * G, T), 0.0);
        if (F1[qi] <= 0) T = std::max(T - bundfradrag, 0.0);
        f.Belob("0449").SetBel(q, 1, Round1(F1[qi] + T));
        f.Belob("0449").SetBel(q, 2, Round1(static_cast<double>(F2[qi] + static_cast<long double>(T) / d * 365)));
      }
      if (!b->RunZediBeregning(false)) return TNettoloenUdfald::KontrolFejl;
      GetResultatBeloeb(*b, s, b->BResult, 1);
      double zedi1 = 0, zedi2 = 0;
      if (Valg.Forskel == 0) {
        zedi1 = s[Summer::Felt929Nr][q];
        zedi2 = s[Summer::Felt930Nr][q];
      } else if (Valg.Forskel == 1) {
        zedi1 = s[Summer::Felt929Nr][q] - b76;
        zedi2 = s[Summer::Felt930Nr][q] - b77;
      }
      const double N = G - zedi2;
      const double S = i > 1 && G - Gforrige > 0 && N != Nforrige ? (G - Gforrige) / (N - Nforrige) : 1;
      const double E = W - N;
      if (N - W > -cNettoloenTolerance && N - W < cNettoloenTolerance) {
        ud1 = loen1;
        ud2 = loen2;
        res = {};
        (Valg.AMBidrag[qi] ? res.BruttoloenAM : res.BruttoloenUdenAM) = Round1(G);
        res.Teknikerfradrag = Round1(T);
        res.ZediUdenBidrag = Round1(zedi1);
        res.ZediMedBidrag = Round1(zedi2);
        res.BidragIAlt = res.ZediMedBidrag - res.ZediUdenBidrag;
        return TNettoloenUdfald::Fundet;
      }
      Gforrige = G;
      Nforrige = N;
      G = G + E * S;
    }
    return TNettoloenUdfald::IkkeKonvergeret;
  }

  TZediBeregning& Kunde;
  const TNettoloenValg& Valg;
  TProeveBeregning Proeve;
  double K1[2], K2[2], K3[2], F1[2], F2[2], L1[2], L2[2];

private:
  // A fresh copy of the customer with the salary fields of the search: q's as entered, the other
  // person's at its latest solution.
  TZediBeregning& Koersel(int q) {
    TZediBeregning& b = Proeve.NyKoersel();
    TIndRec& f = b.Kunde.Kunde().RecInd;
    for (int p = 1; p <= 2; ++p) {
      const int i = p - 1;
      f.Belob(LoenFelt(p)).SetBel(p, 1, p == q ? K1[i] : L1[i]);
      f.Belob(LoenFelt(p)).SetBel(p, 2, p == q ? K2[i] : L2[i]);
      if (!Valg.AMBidrag[i]) {
        f.Belob("3490").SetBel(p, 1, K3[i]);
        f.Belob("3490").SetBel(p, 2, K3[i]);
      }
    }
    return b;
  }
};

}  // namespace

bool BeregnNettoloen(TZediBeregning& kunde, const TNettoloenValg& valg, NettoloenResultat (&resultat)[2],
                     TNettoloenUdfald (&udfald)[2]) {
  resultat[0] = resultat[1] = NettoloenResultat{};
  udfald[0] = udfald[1] = TNettoloenUdfald::IkkeOensket;
  TBusyScope travl;
  TNettoloenSoegning soeg(kunde, valg);
  bool aendret[2] = {false, false};
  for (int runde = 1; runde <= cNettoloenRunderMax; ++runde) {
    aendret[0] = aendret[1] = false;
    for (int p = 1; p <= 2; ++p) {
      const int i = p - 1;
      if (valg.OensketLoen[i] <= 0) continue;
      double ud1 = soeg.L1[i], ud2 = soeg.L2[i];
      udfald[i] = soeg.Person(p, resultat[i], ud1, ud2);
      if (udfald[i] == TNettoloenUdfald::KontrolFejl) return false;
      if (ud1 != soeg.L1[i]) {
        aendret[i] = true;
        soeg.L1[i] = ud1;
        soeg.L2[i] = ud2;
      }
    }
    if (!aendret[0] && !aendret[1]) break;
  }
  bool ok = true;
  for (int i = 0; i < 2; ++i) {
    if (aendret[i]) udfald[i] = TNettoloenUdfald::UroligVeksling;
    ok = ok && (udfald[i] == TNettoloenUdfald::Fundet || udfald[i] == TNettoloenUdfald::IkkeOensket);
  }
  return ok;
}
