// The numbered notes of the statements: which heading text has which kind of note and the
// class that makes it, the typography of each line type, the person filter of the notes that
// read account records, and the table layout that every kind of note shares (cells, lines,
// fonts and leaders by role and typography), with the table class of the record notes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "accounts/core/statements/prprintkontekst.h"
#include "accounts/core/statements/specifikation.h"

class TPRKundeSession;

// The kind of note of a statement line's heading text, compared exactly; 0 when it has none. The
// persons' names (types 81 and 82) come from the session's master data when one is given.
uint8_t SpecTypeOfText(const std::string& text, const TPRKundeSession* s);
// A new note of the text's kind; the caller owns it and sets its number, person and root.
// "Fejl : Spectype ikke defineret" for a kind without a class.
std::unique_ptr<TBaseSpecObj> CreateSpecObj(TPRKundeSession& s, TPRPrintContext* context, const std::string& text,
                                             bool twoColumns);
// The same by the kind itself (taken modulo 128).
std::unique_ptr<TBaseSpecObj> CreateSpecObjOfType(TPRKundeSession& s, TPRPrintContext* context, uint8_t type,
                                                   bool twoColumns);
// The current typography ("Type-1" ...) of a line type; "Linietype ikke håndteret" for a line
// type that has none.
std::string LineTypography(const TPRPrintContext* context, uint8_t lineType);
// Whether a record of person 1's share Share (percent) belongs to Person (0 both, 1, 2).
bool PersonHasShare(uint8_t person, double share);
// An amount as the notes write it: thousands separated by ".", no decimals.
std::string SpecAmountText(double amount);

// The factory the print context calls while a statement prints.
class TPRSpecTable : public TPRSpecFactory {
public:
  TPRSpecTable(TPRKundeSession& s, TPRPrintContext* context) : S(s), Context(context) {}
  uint8_t SpecTypeOfText(const std::string& text) override;
  std::unique_ptr<TBaseSpecObj> CreateSpecObj(const std::string& text, bool twoColumns) override;

private:
  TPRKundeSession& S;
  TPRPrintContext* Context;
};

// ---- The table layout of the notes ----

// What a line of a note table is.
enum class TSpecRole : uint8_t { Header, Line, Total, Subtotal };

// One kind of table: all cells with the note column first and the text column second, then the
// columns of equal width after it.
struct TSpecTableLayout {
  uint8_t Cells;
  double TextWidth;
  double ColumnWidth;
  double HeaderHeight;
  double LineHeight;
  // The first cell (from 0) that a column header rules under, and that a total rules around.
  uint8_t HeaderRuleFrom;
  uint8_t TotalRuleFrom;
  // Column headers justified as the lines (centre, left, right ...) instead of all right.
  bool HeaderJustifiedAsLines;
  // Clipping, white shade and margins on every section, wrapping all header cells; otherwise
  // only a "Type-4" total gets them.
  bool CellOptionsAlways;
  // The column header's note cell is hidden under "Type-3" with "SpecMaksimerTekst".
  bool HideHeaderNoteType3;
};

// Defines section Name of the role in the note's printout by the layout, with the line type's
// typography: false when a column header's typography has no layout (nothing is defined);
// "Ugyldig liniedefinition" when a total's or subtotal's has none.
bool DefineSpecSection(TBaseSpecObj& spec, const std::string& name, const TSpecTableLayout& layout, TSpecRole role,
                       uint8_t lineType);

// The notes of the account records (bank, property, rental, mortgage): a heading of note number
// and text, a column header, lines and totals, all of the same columns. A line type the table
// does not have gets no section name, or raises "Fejl : Sektionstype ikke fundet".
struct TSpecTableDef {
  uint8_t Header, Line, Total, Subtotal;  // Subtotal 0: none
  const char* HeaderName;
  const char* LineName;
  const char* TotalName;
  const char* SubtotalName;
  TSpecTableLayout Layout;
  bool UnknownRaises;
};

class TTableSpecObj : public TBaseSpecObj {
public:
  TTableSpecObj(uint8_t specType, bool twoColumns, TPRPrintContext* context, const TSpecTableDef& table);
  std::string GetHeadingSectionName(uint8_t lineType) const override;
  bool DefineHeadingSection(uint8_t lineType) override;
  // 0: the heading, whose note number and text the print definition's specification heading may
  // change; the header type: the column texts after the empty note and text cells.
  void AddTextLine(uint8_t lineType, const std::vector<std::string>& texts) override;
  using TBaseSpecObj::AddAmountLine;
  // Empty note cell, the text, the Before texts, then the amounts.
  void AddAmountLine(uint8_t lineType, const std::string& text, const std::vector<double>& amounts,
                     const std::vector<std::string>& before = {});
  // The heading (note number and Heading) and the column header; under Zazizezoz a blank heading
  // line before the total.
  void AddTableHeading(const std::string& heading, const std::vector<std::string>& columns);
  void AddTableTotal(uint8_t lineType, const std::string& text, const std::vector<double>& totals,
                     const std::vector<std::string>& before = {});

  const TSpecTableDef& Table;
};

// A note of the account records, class Self: it reads the session's records and summaries and
// is copied as its own class.
template <class Self>
class TRecordSpecObj : public TTableSpecObj {
public:
  TRecordSpecObj(TPRKundeSession& s, uint8_t specType, bool twoColumns, TPRPrintContext* context,
                 const TSpecTableDef& table)
      : TTableSpecObj(specType, twoColumns, context, table), S(s) {}
  std::unique_ptr<TObjBase> CreateCopy() const override {
    auto c = std::make_unique<Self>(S, ExYear != 0, Context);
    this->CopyTo(*c);
    return c;
  }

  TPRKundeSession& S;
};

// Adds Amounts to Totals column by column.
void AddToTotals(std::vector<double>& totals, const std::vector<double>& amounts);
