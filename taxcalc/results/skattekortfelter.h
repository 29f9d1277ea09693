// The tax-card entries of a person filled in from the year's own figures: what was earned,
// withheld and paid in instalments from 1 January up to the card's date, estimated from the tax
// card the person would have had from 1 January.
#pragma once

#include "taxcalc/driver/zediberegning.h"

// A person's tax-card figures in the order the fill-in reads them.
struct TSkattekortTal {
  double RestFradr, MdlFradr, UgeFradr, FjortenDagFradr, DagFradr, BZediRate, BZediRater, TraekPct, FriKort,
      OverskydendeZedi, VirkBZediRate, VirkBZediRater;
};

// The tax card of both persons with the card entries cleared and the card dated 1 January. The
// entries are put back afterwards, also when the computation fails. Returns true.
bool BeregnSkattekortFraNytaar(TZediBeregning& b, TSkattekortTal (&tal)[2]);

// Writes person q's fields 0360, 0353, 1131, 1134 and 0341 (both columns) and computes again.
// The card from 1 January is computed on a copy of the year's tables with the changed entries;
// the tables the customer's computation uses are never changed. The final computation runs also
// when an earlier step fails, before the failure goes on.
void UdfyldSkattekortFelter(TZediBeregning& b, int q);
