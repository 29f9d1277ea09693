// Spouses taxed jointly: the deficit in taxable income that the person's own taxes left is set
// against the other spouse's bottom, middle, top and share-income tax, apart from the part of
// the state taxes that falls on the amounts of fields 2084 and 2085.
#pragma once

class TZediBeregning;

void ModregnUnderskudAegtefaelleZedi(TZediBeregning& b);
