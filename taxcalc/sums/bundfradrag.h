// Threshold reductions, the pool rule and (with the tax record) the pool allocations, day-rate
// amounts and capital-explanation totals of the recomputation.
#pragma once

#include <cstdint>

#include "data/kunderec.h"
#include "data/sum1rec.h"
#include "taxcalc/driver/aarstabeller.h"
#include "taxcalc/driver/stamtjenester.h"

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

// The rates and the test from the data services.
class TBundfradragSatser : public IBundfradragSatser {
public:
  explicit TBundfradragSatser(IStamTjenester& t) : T(t) {}
  double BasisSats(int person, int aar) const override { return T.GetAarSats(person, aar, true, false, 1); }
  double TillaegsSats(int person, int aar) const override { return T.GetAarSats(person, aar, false, true, 1); }
  bool HasUdlandBeloeb(int person, int kolonne) const override { return T.HasUdlandBeloeb(person, kolonne); }

private:
  IStamTjenester& T;
};

// Sum1 blocks of the pool allocations of field 0464.
inline constexpr int cBlokPulje0454 = 107;
inline constexpr int cBlokPulje0455 = 108;
inline constexpr int cBlokPulje0576 = 109;
inline constexpr int cBlokPulje0576Beloeb = 110;

// Fills the four pool blocks of the person and column from field 0464.
void CalcPuljeFelter(const TAarTabeller& t, int aarIndeks, TKundeRec& kunde, TSum1Rec& sum1, int person,
                     int kolonne);
// Fields 0450 and 0453 from the day counts of fields 0717 and 0741 (column 1), then their
// full-year amounts.
void CalcDagsatsBeloeb(const TAarTabeller& t, int aarIndeks, TKundeRec& kunde, IStamTjenester& tjenester,
                       int person, int kolonne);
// The totals of the capital explanation of the person, both columns; field 0043 balances them.
void SumKapitalForklaring(TKundeRec& kunde, int person);
