// The lines of the two estate windows ("Skiftet bo" and "Årsopgørelse skiftet bo"): what a line
// shows in its two amount columns, where each value lives, the column kinds and their colours,
// and how a line is drawn into a row of an entry table.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/widgets/entrygrid.h"

class TSDoubObj;

// Column kinds: an entry, a value shown for information, a total, a blank separator line.
inline constexpr uint8_t cBoEntry = 1;
inline constexpr uint8_t cBoInfo = 2;
inline constexpr uint8_t cBoTotal = 3;
inline constexpr uint8_t cBoSeparator = 4;

inline constexpr int32_t cBoTotalColor = 0x808080;

enum class TBoValueType { Amount, Date, Number };

struct TBoColumn {
  uint8_t Kind = cBoInfo;
  bool Shown = false;
  bool SubSpecAllowed = false;
  uint8_t SubSpec = 2;  // 0 no lines, 1 lines, 2 none possible
  bool Negated = false;  // a positive amount is shown with a minus sign
  double Value = 0;
  std::function<double()> Get;
  std::function<void(double)> Set;  // entry columns only
  bool Editable() const { return Kind == cBoEntry && Shown && SubSpec != 1; }
};

struct TBoLine {
  int32_t FeltNr = 0;      // after the tax-exempt estate's mapping
  int32_t BaseFeltNr = 0;  // before it; 0 for the lines no remark names
  int32_t HelpNr = 0;
  std::string Nr;
  std::string Text;
  TBoValueType Type = TBoValueType::Amount;
  TBoColumn Col[2];
  bool Choice = false;  // the combo line of the business scheme
  int ComboIndex = 0;
  bool Hidden = false;
  // The field's amounts in the estate block, by index: the block is replaced when it is read
  // again, so a window looks them up there at each use. -1: none.
  int BeloebIndeks = -1;
  // Every column re-reads its value (amounts rounded to whole kroner).
  void Read();
};

// Where a window keeps a line's cells; -1 for a column it lacks.
struct TBoTableColumns {
  int Nr = -1;
  int Text = 0;
  int Spec[2] = {-1, -1};
  int Amount[2] = {1, 2};
};

// The text a column of the line shows: the amount (negated when asked and positive), the date
// as dd.mm.yyyy, the whole number; empty when the column is not shown.
std::string BoColumnText(const TBoLine& line, int column);
// The line into Row of the grid: texts, values, colours, locks and check boxes. The grid's extra
// component 0 must be a read-only text cell, 1 the scheme combo.
void ShowBoLine(TEntryGrid& grid, int row, const TBoLine& line, const TBoTableColumns& cols);
// Grid extra components the lines need.
void SetupBoExtraComponents(TEntryGrid& grid);
