// The foreign-income results per person: the section table added up into the 93 result amounts
// that go into the tax record.
#pragma once

#include <array>
#include <cstdint>

#include "taxcalc/foreign/virkafsnit.h"

// Every cell of the person's result amounts and the person's value of field 2102 to zero.
void ClearVirkResultat(int person, TVirkResultat& res);

// Resets the sections the included persons do not use, fills the section table (which lives
// only for the call) and adds it up into res. ordning: the business tax scheme of person 1 and 2.
void ComputeVirkResultat(const TVirkKilde& k, TUdlandKompRec& rec, TVirkZediGrundlag g, bool medPerson1,
                         TVirkResultat& res, const std::array<uint8_t, 2>& ordning, bool medPerson2);
// The same on a section table the caller keeps between runs (cleared here before it is filled).
void ComputeVirkResultat(const TVirkKilde& k, TUdlandKompRec& rec, TVirkZediGrundlag g, bool medPerson1,
                         TVirkResultat& res, const std::array<uint8_t, 2>& ordning, bool medPerson2,
                         TVirkAfsnitTabel& tabel);
