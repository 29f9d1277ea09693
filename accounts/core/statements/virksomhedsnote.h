// The business note: the business lines of a person's income statement in up to four parts, the
// personal income, the capital income, the dues and the income for the business tax scheme, each
// with its total, this year and last year. It reads the income statement tree as it stands when
// the note is filled, no records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "accounts/core/statements/notetabel.h"

class TVirkSpecObj : public TTableSpecObj {
public:
  TVirkSpecObj(bool twoColumns, TPRPrintContext* context);
  const char* ClassName() const override { return "TVirkSpecObj"; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool KeptPerPerson() const override { return true; }
  // The column header takes any typography; with "AdskilKolonner" the header, the lines and the
  // totals have a gap before each amount; one column hides last year's.
  bool DefineHeadingSection(uint8_t lineType) override;
  // The specification headings print first; the statement line is not used.
  bool Fill(TBaseNodeObj& node) override;
  // 0 the heading (note number and text), 34 the column header (the two year texts).
  void AddTextLine(uint8_t lineType, const std::vector<std::string>& texts) override;
  // 37 a line, 39 a total: this year's and last year's amount.
  void AddAmountLine(uint8_t lineType, const std::string& text, double thisYear, double lastYear) override;
};

// The income statement of Root has a line in one of the business groups.
bool BusinessLinesExist(const TRootNodeObj& root);
// A line of the business dues, or of the business tax scheme, has an amount in columns 1 to Columns.
bool BusinessDuesNonZero(const TRootNodeObj& root, int columns);
bool BusinessNodeNonZero(const TRootNodeObj& root, int columns);
// True when the note has a line.
bool BuildBusinessSpec(TVirkSpecObj& spec);
