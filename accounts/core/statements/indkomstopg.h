// The income statement of one person after a computation: the income tree of the root with one
// line per account record or computed amount, fed at the same time to the CSV groups, the green
// sheet and the capital explanation; this year's figures are stored for next year's comparison.
#pragma once

#include <cstdint>

#include "data/kunderec.h"
#include "data/skprobj.h"

class TPRKundeSession;
class TRootNodeObj;
class TGroupList;

// Person 1 or 2. UdenNavn 0 appends ", " and the person's name to the closing lines. Ud, when
// given, receives this year's total income at Person - 1 and the tax-free part of jubilee
// payments at Person + 1. Reads the tax data of the open customer file; raises
// TReadZediException, with nothing of the tree built, when they cannot be read.
void BuildIndkomstOpgoerelse(TPRKundeSession& s, uint8_t person, uint8_t udenNavn, const TSkPrRecord& resultat,
                             TRootNodeObj& rod, double* ud, TGroupList* grupper);
// The same on a tax record already read.
void BuildIndkomstOpgoerelse(TPRKundeSession& s, const TKundeRec& zedi, uint8_t person, uint8_t udenNavn,
                             const TSkPrRecord& resultat, TRootNodeObj& rod, double* ud, TGroupList* grupper);
