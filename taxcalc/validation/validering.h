// The validate-all run before a computation: master data, signs, field rules, pension rules,
// business scheme, properties and foreign income, stopping at the first remark.
#pragma once

#include <memory>

#include "taxcalc/driver/beregningstrin.h"
#include "taxcalc/foreign/udlandkomprec.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxcalc/validation/kontroldata.h"

// False at the first failing check, with its remark in bem (shown when show is set). marker:
// the customer's components marker (VirkDataFlag).
bool ValidateAlleData(const TKontrolData& d, int32_t marker, bool show, TBemaerkning& bem);

class TValidering : public IValidering {
public:
  bool ValidateAlleData(TZediBeregning& b, bool showRemark) override;
  // The remark of the last run; Number 0 when every check passed.
  TBemaerkning Bemaerkning;
};

// The check an entry form runs when it is left, for its section code. 0: every check passed;
// 1: a rule failed and the user saves anyway; 2: the user went back to an advisory remark;
// 3: a rule failed and the user cancels (bem tells the cell). sheetNo: the failing sheet of the
// business-amounts form (0 when none).
int CheckSektionVedForladelse(const TKontrolData& d, uint8_t sektion, TBemaerkning& bem, uint16_t& sheetNo);
