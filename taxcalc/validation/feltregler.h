// Field rules: what limited liability and an advance computation forbid, of-which fields against
// their totals, legal ceilings and floors, seafarers' days, consistency with the master data and
// the tax-card amounts; the pension rules against personal income; the turnover rule of the
// business-accounts sheets.
#pragma once

#include <cstdint>

#include "data/virkregnskoplrec.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxcalc/validation/kontroldata.h"

bool CheckFeltRegler(const TKontrolData& d, uint8_t sektion, TBemaerkning& bem);
// The section code is not used.
bool CheckPensionsbidrag(const TKontrolData& d, uint8_t sektion, TBemaerkning& bem);
bool CheckOmsaetningsgraenser(int person, const TVirkRegnskOplRec& sheet, TBemaerkning& bem);
bool CheckRegnskabsopl(const TKontrolData& d, uint8_t sektion, TBemaerkning& bem, uint16_t& sheetNo);
