// Spouses taxed jointly: a negative net capital income of one spouse set off against the other's
// positive one before the bases of the state taxes are formed.
#pragma once

class TZediBeregning;

// On the work record: one spouse ends with the sum of both amounts and the other with 0;
// KapIndkOverfoert records each spouse's own amount given up (equal and opposite). Nothing
// happens unless the spouses are taxed jointly.
void ModregnKapIndkAegtefaeller(TZediBeregning& b);
