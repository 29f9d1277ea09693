// Negative income taxes: the deficit value the share-income tax is to bear, a negative total
// against the share-income tax, and a negative tax group absorbed by the other group.
#pragma once

class TZediBeregning;

// For each person computed; with opdater the share-income tax used is kept in AktieZediModregnet.
void ModregnNegativIndkomstskat(TZediBeregning& b, bool opdater);
