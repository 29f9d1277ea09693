// The rental note: one line per rented-out property of the person with its rental income,
// expenses, result, tax-free deduction, taxable surplus and deduction in capital income.
#pragma once

#include <cstdint>
#include <memory>

#include "accounts/core/statements/notetabel.h"

class TPRKundeSession;

class TEjdLejSpecObj : public TRecordSpecObj<TEjdLejSpecObj> {
public:
  TEjdLejSpecObj(TPRKundeSession& s, bool twoColumns, TPRPrintContext* context);
  const char* ClassName() const override { return "TEjdLejSpecObj"; }
  bool Fill(TBaseNodeObj& node) override;

};

// Property N is rented out, belongs to the person and has something to show; its row of the
// rental summary is computed on the way (the summary borrowed when its slot is empty).
bool RentalSpecLineWanted(TPRKundeSession& s, uint8_t person, int32_t n);
// True when the note has a line; "NoZero" plays no part.
bool BuildRentalSpec(TEjdLejSpecObj& spec);
