// The survivor's taxes of an undivided estate before the allowances, as the printouts and the
// result window show them: the bottom, health, municipal and church taxes at their rates on the
// couple's merged bases, and what of them the allowance values took in the deceased's months.
#pragma once

#include <optional>

class TZediBeregning;

struct TUskiftetBoSkatter {
  // The six taxes before the allowances (bottom, middle, top, health, municipal, church). The
  // middle and top taxes are the merged ones: no allowance value is set against them here.
  double Foer[6] = {};
  // What the allowance values took of the deceased's taxes of his months, by group (bottom,
  // health, municipal and church): the survivor's allowance lent to him, and his own.
  double Efterlevendes[3] = {};
  double Afdoedes[3] = {};
};

// Of the last computation b; nothing when it is no undivided estate, or when the survivor is
// liable for part of the year or the deceased for the whole of it (their records then hold no
// period figures to split).
std::optional<TUskiftetBoSkatter> UskiftetBoSkatter(TZediBeregning& b);
