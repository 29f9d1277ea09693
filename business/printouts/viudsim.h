// The printouts of the simulations: the comparison of the schemes (print kind 2) and one
// interval simulation's table (print kind 3).
#pragma once

#include "business/core/virksim.h"
#include "business/printouts/linprint.h"

// The two deferred-tax rates, their amount columns 0.
void AddDeferredRateLines(const TVirkSession& s, TLinPrintLinjer& lines);
// The block of one combination: the uniform ones under the scheme's name, the mixed ones under
// their heading; Columns 1 (person 1) or 3.
void AddSchemeSection(const SchemeComparison& c, const TSchemeCombination& k, int columns, TLinPrintLinjer& lines);
void PrintSchemeComparison(TVirkBlockWriter& w, const SchemeComparison& c);

// The heading record, then the 21 points numbered " 1." to "21.".
void AddSimulationTableLines(const SimulationTable& t, TLinPrintLinjer& lines);
// PersonSelector: 1 person 1, 2 person 2, 3 both.
void PrintSimulationTable(TVirkBlockWriter& w, int kind, int personSelector, const SimulationTable& t);
