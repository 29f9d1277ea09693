// Spouses taxed jointly: the negative municipal group of a person whose income taxes total 0 or
// less reduces the spouse's bottom, middle and top tax down to the part of each that falls on
// the spouse's business amounts; the person's income taxes then become 0.
#pragma once

class TZediBeregning;

void ModregnNegativZediAegtefaelle(TZediBeregning& b);
