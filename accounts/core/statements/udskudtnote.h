// The deferred-tax note: every reserve and income-equalisation account whose deferred tax counts,
// with its base, rate, on-account tax and deferred tax, and their total; asked for by the capital
// account's closing equity, the equity after deferred tax as well.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "accounts/core/statements/notetabel.h"

class TUdskudtSpecObj : public TRecordSpecObj<TUdskudtSpecObj> {
public:
  TUdskudtSpecObj(TPRKundeSession& s, bool twoColumns, TPRPrintContext* context);
  const char* ClassName() const override { return "TUdskudtSpecObj"; }
  // Besides the table's own, 32 and 33 the single-amount line and total.
  std::string GetHeadingSectionName(uint8_t lineType) const override;
  bool DefineHeadingSection(uint8_t lineType) override;
  // Node: the statement line that asked.
  bool Fill(TBaseNodeObj& node) override;
  // 19 and 20 the four amounts with the rate in two decimals (empty on the total), 32 and 33 one
  // amount.
  void AddDeferredLine(uint8_t lineType, const std::string& text, const std::vector<double>& amounts);
};

// True when the note has a line. The reserve and equalisation summaries are borrowed when their
// slots are empty.
bool BuildDeferredTaxSpec(TUdskudtSpecObj& spec, TBaseNodeObj& node);
