// The rounded tax snapshots of the main body and its small result steps: rounded share-income
// taxes, CFC tax, the final dividend tax under limited liability.
#pragma once

#include <cstdint>

#include "taxcalc/driver/personresultat.h"

// The business schemes' share of each tax kind, per person (index 0 person 1): kind 0 bottom,
// 1 health, 2 top, 3 middle, 4 municipal, 5 church tax; 6-9 further kinds.
struct TVirkZediAndel {
  double Andel[10][2]{};
  double Get(int kind, int person) const;
};

// Snapshots 1 to 3: the six main taxes of both persons, rounded by rule 1.
void GemZediTrin1(TResultatPar& res);
void GemZediTrin2(TResultatPar& res);
void GemZediTrin3(TResultatPar& res);
// Snapshots 4 and 5: each main tax less its business-scheme share, rounded; the high share-income
// tax rounded without any share.
void GemZediTrin4(TResultatPar& res, TVirkZediAndel andel);
void GemZediTrin5(TResultatPar& res, TVirkZediAndel andel);

// The rounded low and high share-income taxes of both persons.
void RundAktieSkatter(TResultatPar& res);

// CFC tax of one person from the CFC income and the foreign tax paid on it (column 1).
void BeregnCFCPerson(PersonResultat& r, double cfcIndkomst, double udenlandskSkat);

// Final dividend tax: the lower of dividends x withheld % and dividends x the year's rate, cut
// to whole kroner toward zero.
double EndeligUdbytteskat(double udbytte, double indeholdtPct, double aarsSats);
