// Threshold reductions, the pool rule and (with the tax record) the pool allocations, day-rate
// amounts and capital-explanation totals of the recomputation.
#pragma once

#include <cstdint>

#include "taxcalc/aarstabeller.h"

// Lets the pool absorb the amount at the rate: used := max(min(amount, pool x rate), 0); the
// pool part used/rate leaves the pool and is added to total. A rate of 0 is a range error.
void ApplyPuljeFradrag(double& pulje, double& puljeDel, double& brugt, double beloeb, double& total,
                       double sats);

// What the threshold rules need of a person's contribution rates and of the foreign-income test.
class IBundfradragSatser {
public:
  virtual ~IBundfradragSatser() = default;
  // The base and the supplementary (kind 1) labour-market contribution rate of the year.
  virtual double BasisSats(int person, int aar) const = 0;
  virtual double TillaegsSats(int person, int aar) const = 0;
  // The shifted-year test of the person and column.
  virtual bool HasUdlandBeloeb(int person, int kolonne) const = 0;
};

struct TBundfradragInd {
  double Beloeb = 0;        // amount
  double Bidrag = 0;        // contribution
  double AarsDel = 0;       // the income-year part
  double AndetBeloeb = 0;   // second amount (percentage rule only)
  double Heraf1 = 0;        // first heraf
  double Heraf2 = 0;        // second heraf
};

// The taxable remainder above the year's threshold at the year's percentage.
double CalcBundfradragProcent(const TAarTabeller& t, const IBundfradragSatser& satser, int aarIndeks,
                              int person, int kolonne, const TBundfradragInd& ind);
// The taxable remainder above the year's threshold.
double CalcBundfradrag(const TAarTabeller& t, const IBundfradragSatser& satser, int aarIndeks,
                       int person, int kolonne, const TBundfradragInd& ind);
