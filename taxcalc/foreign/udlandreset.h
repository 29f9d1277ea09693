// Bringing the sections of the foreign-income components record that a person does not use
// back to a neutral state, and clearing what the person's business tax scheme excludes.
#pragma once

#include <array>
#include <cstdint>

#include "data/virkrecord.h"
#include "taxcalc/foreign/udlandkomprec.h"

// behold1/behold2 0: the person's section switches are cleared first. ordning: the business
// tax scheme of person 1 and person 2. Running it twice gives the same record as once.
void ResetUdlandSektioner(TUdlandKompRec& rec, uint8_t behold1, uint8_t behold2,
                          const std::array<uint8_t, 2>& ordning);

// The same, for a record whose amount groups of the sections in ryddede (bit s) are known to be
// all zero: those are not cleared again. Returns the sections neither person uses, whose groups
// the record now holds all zero.
uint32_t ResetUdlandSektioner(TUdlandKompRec& rec, uint8_t behold1, uint8_t behold2,
                              const std::array<uint8_t, 2>& ordning, uint32_t ryddede);

// til becomes fra, but for the amount groups of the sections in ryddede that fra's switches
// leave unused: til holds those all zero already and keeps them. On return ryddede keeps just
// those sections. After a reset, til is then the record a whole copy and the reset give.
void KopierUdlandRecord(const TUdlandKompRec& fra, TUdlandKompRec& til, uint32_t& ryddede);

// Before a comma-file import of tax data (for person 1, then person 2; the person changes
// nothing): every section switch of both persons is cleared, every section is reset, and every
// country block loses the groups that the business tax schemes exclude.
void ResetVirkOrdningerForImport(int person, TUdlandKompRec& rec);
