// The section table of the foreign-income relief: the section amounts of every switched-on
// section from the components record, with the contributions on each income component written
// back into the record's blocks.
#pragma once

#include <array>
#include <cstdint>

#include "data/aarsatser.h"
#include "taxcalc/driver/datatest.h"
#include "taxcalc/foreign/udlandkomprec.h"
#include "taxcalc/foreign/virktabeller.h"

// What the relief reads of the open customer besides the components record.
struct TVirkKilde {
  const TAarSatser& Satser;
  TDataKilde Data;                      // foreign amounts, Sum1, BerParam, properties
  TVirkOverfRec* VirkOverf = nullptr;   // printout figures, when wanted
  int IndkomstAar = 2009;
};

// True when the rule is not used; otherwise Y when X is set, else the default.
bool KomponentRegel(bool brugRegel, bool standard, uint8_t x, uint8_t y);

// The contributions on a component of person p, written into cells of person p only: with
// split this year's rate on the part amount and last year's on the rest, unrounded; otherwise
// this year's rate on the whole, rounded down to whole kroner. Column 2 is column 1.
struct TAarSatsBeloeb {
  double AM[2][2] = {};
  double SP[2][2] = {};
};
void BeregnAarSatsBeloeb(const TVirkKilde& k, int person, bool split, double m, double f, TAarSatsBeloeb& ud);

// The property sums of the country block of section s: capital income, foreign tax, wealth,
// deposits and debt of the properties linked to the section.
void SumEjendomTilAfsnit(const TVirkKilde& k, int sektion, TLandBlok& blok);

// Amount 30 of every switched-on section: amount 6 of the figures shared by each section's
// amount 29 over amounts 7 + 8.
void FordelAfsnitAndel(const TVirkKilde& k, const TVirkZediGrundlag& g, const TUdlandKompRec& rec,
                       TVirkAfsnitTabel& tabel);

// Clears the table and fills sections 1..20. ordning: the business tax scheme of person 1 and 2.
void FillVirkAfsnitTabel(const TVirkKilde& k, TVirkZediGrundlag g, TUdlandKompRec& rec,
                         const std::array<uint8_t, 2>& ordning, TVirkAfsnitTabel& tabel);
