// Merge of the results into the survivor when the estate of a deceased spouse is kept undivided.
#pragma once

#include <cstdint>

#include "taxcalc/driver/personresultat.h"

// The merge proper: BResult is cleared; the survivor receives the sum of both persons' members
// ruled Sum or Egen and its own Efterlev members; then each person gets back its own Egen
// members. The survivor must be 1 or 2, else a range error.
void SummerBoTilEfterlevende(uint8_t efterlevendePerson, const TResultatPar& foerBo,
                             TResultatPar& bResult);

// The survivor's totals rebuilt from the rounded taxes.
void GenberegnZediIAlt(uint8_t efterlevendePerson, TResultatPar& bResult);

// ResultatFoerBo := BResult, then the merge and the survivor's totals.
void SammenlaegUskiftetBo(uint8_t efterlevendePerson, TResultatPar& foerBo, TResultatPar& bResult);
