// The mortgage note: one line per mortgage of the person with its debt at the start and end of
// the year, its market value, its net interest expense and its capital-loss deduction.
#pragma once

#include <cstdint>
#include <memory>

#include "accounts/core/statements/notetabel.h"

class TPRKundeSession;

class TPrioSpecObj : public TRecordSpecObj<TPrioSpecObj> {
public:
  TPrioSpecObj(TPRKundeSession& s, bool twoColumns, TPRPrintContext* context);
  const char* ClassName() const override { return "TPrioSpecObj"; }
  bool Fill(TBaseNodeObj& node) override;

};

// Mortgage N exists, holds data, belongs to the person and, under NoZero, has a debt, a market
// value or an amount of the summary. The mortgage summary must be in its slot.
bool MortgageSpecLineWanted(const TPRKundeSession& s, uint8_t person, int32_t n, bool noZero);
// True when the note has a line. The mortgage summary is borrowed when its slot is empty.
bool BuildMortgageSpec(TPrioSpecObj& spec);
