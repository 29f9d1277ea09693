// The balance sheet of one statement person: the wealth tree of the root with one line per
// account record or tax item, this year's closing value and last year's, then the node totals and
// the equity, which the capital explanation checks its closing equity against.
#pragma once

#include <cstdint>

#include "data/skprobj.h"

class TPRKundeSession;
class TRootNodeObj;
class TGroupList;

// Person 0 both persons of a couple, 1 or 2 one person. Summaries missing from their slots are
// made for the build and freed again; the green sheet gets the bank accounts while it collects.
void BuildFormueOpgoerelse(TPRKundeSession& s, uint8_t person, const TSkPrRecord& resultat, TRootNodeObj& rod,
                           TGroupList* grupper);
