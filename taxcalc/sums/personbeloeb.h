// The per-person amount recomputation: every amount of the tax record that the program derives
// from other entries (contributions, amounts after contribution, section totals, taxes paid,
// foreign-income totals, capital explanation, pools), for one person and column.
#pragma once

class TZediBeregning;
struct FrivilligeIndbetalingerType;

// Column 1 before column 2: column 2 copies the contributions column 1 computed. The payment
// list is left holding the person's voluntary payments.
void RecalcPersonBeloeb(TZediBeregning& b, FrivilligeIndbetalingerType& frivillige, int person, int kolonne);
