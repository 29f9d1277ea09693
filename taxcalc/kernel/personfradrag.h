// Personal allowances: their amounts, and the tax values at the bottom-tax, health and
// municipal-plus-church rates set against the person's own taxes and then the spouse's.
#pragma once

class TZediBeregning;
struct ZediMellemregning;
class TResultatPar;

// The four allowance globals of the persons computed.
void BeregnPersonfradrag(TZediBeregning& b);

// One offset: at most value x factor (not below 0), at most the limit, comes off the tax and is
// added to both accumulators; the value shrinks by what was used, taken back to the full rate.
void ModregnSkatteVaerdi(double& vaerdi, double& akk1, double& akk2, double& skat, double faktor, double graense);

// The six allowance values of a person: the own bottom-tax, health and municipal ones, then the
// spouse's three.
enum TPFKilde { pfkBund, pfkSund, pfkKomm, pfkAegteBund, pfkAegteSund, pfkAegteKomm };
// The taxes an allowance value is set against.
enum TPFSkat { pfsBund, pfsSund, pfsMellem, pfsTop, pfsUdbHoej, pfsKomm, pfsKirke };

// The accumulators of one owner's three values: the first and second total of each kind.
// Kilde: the first of the owner's three values in ZediMellemregning::PFPaaSkat, where the amount
// each value paid of each tax is kept; none when below 0.
struct TPFAkkumulatorer {
  double* Bund1;
  double* Bund2;
  double* Sund1;
  double* Sund2;
  double* Komm1;
  double* Komm2;
  int Kilde = -1;
};

// The three values B, S, K against person a's taxes in the fixed order; the share-income tax
// takes at most value x faktor.
void ModregnSkatteVaerdier(ZediMellemregning& w, int a, double& vB, double& vS, double& vK,
                           const TPFAkkumulatorer& akk, double faktor);

// The tax values of the allowances against the taxes, and the net transfers into the results.
void ModregnPersonfradrag(TZediBeregning& b, TResultatPar& res);
