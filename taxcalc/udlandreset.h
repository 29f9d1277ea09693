// Bringing the sections of the foreign-income components record that a person does not use
// back to a neutral state, and clearing what the person's business tax scheme excludes.
#pragma once

#include <array>
#include <cstdint>

#include "data/virkrecord.h"
#include "taxcalc/udlandkomprec.h"

// behold1/behold2 0: the person's section switches are cleared first. ordning: the business
// tax scheme of person 1 and person 2. Running it twice gives the same record as once.
void ResetUdlandSektioner(TUdlandKompRec& rec, uint8_t behold1, uint8_t behold2,
                          const std::array<uint8_t, 2>& ordning);

// Before a comma-file import of tax data (for person 1, then person 2; the person changes
// nothing): every section switch of both persons is cleared, every section is reset, and every
// country block loses the groups that the business tax schemes exclude.
void ResetVirkOrdningerForImport(int person, TUdlandKompRec& rec);
