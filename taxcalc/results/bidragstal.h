// The labour-market and supplementary contributions of each computed person, the amounts
// withheld and the rests, copied from the contribution specification into the result records;
// the survivor of an undivided estate gets both spouses' figures.
#pragma once

#include "taxcalc/driver/beregningstrin.h"

class TZediBeregning;

class TBidragsTal : public IBidragsTal {
public:
  void BeregnBidragsTal(TZediBeregning& b) override;
};

// Recomputes the specification and fills the three result pairs.
void OverfoerArbmTilResultat(TZediBeregning& b, TResultatPar& foerPeriode, TResultatPar& foerBo,
                             TResultatPar& bResult);
// Adds each person's figures of foerBo to the survivor's in bResult.
void SummerArbmTilEfterlevende(TZediBeregning& b, const TResultatPar& foerBo, TResultatPar& bResult);
