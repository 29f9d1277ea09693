// The bank note: the person's bank accounts split into deposits and debts, each account with its
// number, its balance at the start and end of the year and its interest income and expense, a
// total per group and, when both groups occur, the total of all accounts.
#pragma once

#include <cstdint>
#include <memory>

#include "accounts/core/statements/notetabel.h"

class TPRKundeSession;
class TSumBankMlmObj;

class TBankSpecObj : public TRecordSpecObj<TBankSpecObj> {
public:
  TBankSpecObj(TPRKundeSession& s, bool twoColumns, TPRPrintContext* context);
  const char* ClassName() const override { return "TBankSpecObj"; }
  // The statement line is not used.
  bool Fill(TBaseNodeObj& node) override;

};

// True when the note has a line. This year's bank summary is borrowed when its slot is empty.
bool BuildBankSpec(TBankSpecObj& spec);
// Some bank record holds data, belongs to the person and, under NoZero, has an amount of the
// summary. The summary must be in its slot.
bool HarBankLinier(const TPRKundeSession& s, uint8_t person, bool noZero);
// Whether account Row counts as a deposit of the person: by its balances, and when both are 0 by
// its interest. An account that is no deposit is a debt.
bool ErBankIndestaaende(uint8_t person, int32_t row, const TSumBankMlmObj& summary);
