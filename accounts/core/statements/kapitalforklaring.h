// The capital explanation of one statement person: how the equity of the balance sheet moved over
// the year, from the opening equity through the regulations, the income, each person's taxes and
// the private consumption to the closing equity, which is checked against the balance sheet.
#pragma once

#include <cstdint>

#include "data/kunderec.h"
#include "data/skprobj.h"

class TPRKundeSession;
class TRootNodeObj;
class TGroupList;

// The income statements of the persons of the selection, each on a tree of its own, whose
// figures feed the capital explanation on Rod; before BuildKapitalForklaring on the same root.
void BuildKapitalIndkomster(TPRKundeSession& s, uint8_t person, uint8_t udenNavn, const TSkPrRecord& resultat,
                            TRootNodeObj& rod);
// Person 0 both persons of a couple, 1 or 2 one person. Runs after BuildFormueOpgoerelse of the
// same person on the same root, whose equity it reads; without it raises Exception and changes
// nothing. Reads the tax data of the open customer file; raises TReadZediException, with nothing
// of the tree built, when they cannot be read. A closing equity that differs from the balance
// sheet's is shown as information. Persons 1 and 2 store this year's comparison figures.
void BuildKapitalForklaring(TPRKundeSession& s, uint8_t person, const TSkPrRecord& resultat, TRootNodeObj& rod,
                            TGroupList* grupper);
// The same on a tax record already read.
void BuildKapitalForklaring(TPRKundeSession& s, const TKundeRec& zedi, uint8_t person, const TSkPrRecord& resultat,
                            TRootNodeObj& rod, TGroupList* grupper);

// Whether last year's column of the capital explanation is computed: only accounts carried from
// last year's file hold the start of last year that the column's regulations and consumption
// reach back to; without one the column would be made up, whatever it happens to end on. The
// same answer for every page of one customer. Without a session (a definition's own sample) it is.
bool KapSidsteAarBeregnet(const TPRKundeSession* s);
