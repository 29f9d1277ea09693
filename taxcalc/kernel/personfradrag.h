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

// The accumulators of one owner's three values: the first and second total of each kind.
struct TPFAkkumulatorer {
  double* Bund1;
  double* Bund2;
  double* Sund1;
  double* Sund2;
  double* Komm1;
  double* Komm2;
};

// The three values B, S, K against person a's taxes in the fixed order; the share-income tax
// takes at most value x faktor.
void ModregnSkatteVaerdier(ZediMellemregning& w, int a, double& vB, double& vS, double& vK,
                           const TPFAkkumulatorer& akk, double faktor);

// The tax values of the allowances against the taxes, and the net transfers into the results.
void ModregnPersonfradrag(TZediBeregning& b, TResultatPar& res);
