// The standard note: the lines of a statement line's own children with this year's and, in two
// columns, last year's amount, under the note's heading and column header, closed by the line's
// total. Every standard note has section definitions of its own, named by its number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "accounts/core/statements/specifikation.h"

class TStdSpecObj : public TBaseSpecObj {
public:
  TStdSpecObj(uint8_t specType, bool twoColumns, TPRPrintContext* context);
  const char* ClassName() const override { return "TStdSpecObj"; }
  std::unique_ptr<TObjBase> CreateCopy() const override;

  // 1 and 3 the line, 2 the column header, 4 the total, each ending in the note number; another
  // line type raises "Fejl : Sektionstype ikke fundet".
  std::string GetHeadingSectionName(uint8_t lineType) const override;
  bool DefineHeadingSection(uint8_t lineType) override;
  // The general specification heading gives the column texts; then the statement line fills it.
  bool Fill(TBaseNodeObj& node) override;

  bool IsStdSpec() const override { return true; }
  bool KeptPerPerson() const override { return true; }
  // 0 the heading (note number and text), 2 the column header (the print definition's column
  // texts when it gives them, else Texts).
  void AddTextLine(uint8_t lineType, const std::vector<std::string>& texts) override;
  // 1 a blank line, 3 a line, 4 the total.
  void AddAmountLine(uint8_t lineType, const std::string& text, double thisYear, double lastYear) override;
};

// The balance sheet's standard note: its heading is the balance sheet's, and the note list keeps
// one for both persons.
class TStdSpecObj2 : public TStdSpecObj {
public:
  using TStdSpecObj::TStdSpecObj;
  const char* ClassName() const override { return "TStdSpecObj2"; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsWealthStdSpec() const override { return true; }
  bool KeptPerPerson() const override { return false; }
};
