// The marginal tax curve of the tax simulation: 21 points over a range of one kind of amount,
// each with the marginal rate in per cent, measured by trial runs of the main body.
#pragma once

#include <array>
#include <cstdint>

class TZediBeregning;

struct TMarginalPunkt {
  double Beloeb = 0;
  double Sats = 0;  // per cent
};
using TMarginalTabel = std::array<TMarginalPunkt, 21>;

// Person 1 or 2; Mode 1 the person's own tax, 2 the tax of both; Kind the trial kind of the
// set-up (1 personal income, 2 capital income, 3 deductions, 4 the simulation form's fourth
// kind). The 42 runs go on copies of the customer, each from the customer's own state; the
// customer's records and file are untouched. False, with the table untouched, when the
// customer's data fail the validation.
bool BeregnMarginalKurve(TZediBeregning& kunde, uint8_t person, uint8_t mode, uint8_t kind, double fra,
                         double til, TMarginalTabel& MarginalTabel);

// The tax of a person after a run: the income taxes and both share-income taxes.
double MarginalZedi(const TZediBeregning& b, int person);
