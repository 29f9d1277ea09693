// The securities trades' dates, counted from 1 January 1600, made from the master data's day
// numbers, and a record's trades put in date order.
#pragma once

#include <cstdint>

class TObjList;

// The day of a 16-bit day number (day 0 = 1 January 1900) as a trade's day count; -1 when it
// gives no valid date.
int32_t DayNumToStDate(uint16_t dayNum);

// The trades of securities record I of Liste ascending by date; the placeholder stays first
// and trades of one date keep their order. Nothing happens when the record has no trades. The
// entry forms set their sort state themselves where they call this.
void SortTilAfgByDate(const TObjList& liste, int32_t i);
