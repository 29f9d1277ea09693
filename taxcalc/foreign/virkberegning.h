// The customer's foreign-income components record between the tax customer block and a work
// buffer, and the merge of both persons onto the survivor of an undivided estate.
#pragma once

#include <cstdint>

#include "data/kunderec.h"
#include "data/zedikunde.h"
#include "taxcalc/foreign/udlandkomprec.h"

// With marker 0, or when the block holds no record, nothing happens; otherwise the components
// marker of kunde becomes 1 and buf gets the stored record, all 64 842 bytes. True when it did.
bool LoadVirkBeregningRecord(TUdlandKompRec& buf, int32_t marker, const TPrvdZediKundeObj& zedi, TKundeRec& kunde);

// The block's stored record itself, to be changed where it is, on the terms of
// LoadVirkBeregningRecord (the components marker set to 1); nullptr when that loads nothing.
TUdlandKompRec* StoredVirkBeregningRecord(int32_t marker, TPrvdZediKundeObj& zedi, TKundeRec& kunde);

// Stores all of buf in the block, creating the block's record when it has none, and sets the
// components marker of kunde to 1.
void StoreVirkBeregningRecord(const TUdlandKompRec& buf, TPrvdZediKundeObj& zedi, TKundeRec& kunde);

// Replaces rec by its merge onto the surviving person (1 or 2): that person's amounts become
// the sums of both persons', the other person's are 0. Another person raises ERangeError and
// leaves rec unchanged.
void MergeVirkBeregningPersoner(int overlevende, TUdlandKompRec& rec);
