// The field-level derived amounts of a person: the labour-market contribution base and the
// contribution, business income under the person's scheme, personal income, capital income,
// deductions and their combinations, written into the sums record for one person and column.
#pragma once

class TZediBeregning;

// Runs right after RecalcPersonBeloeb for the same person and column.
void RecalcPersonFelter(TZediBeregning& b, int person, int kolonne);
