// Section definitions of the sectioned printout builder described cell by cell: named lines of
// cell definitions, each line becoming one section definition; and the lines of a page header
// or footer definition.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/objvalue.h"

class THiPrintNT;
class TSectionDef;
class TPrtCell;
class TPrintDlg;

class TCellDef {
public:
  void AddToSectionDef(TSectionDef& def) const;

  double Width = 1.0;
  uint8_t Just = 0;  // 0 left, 1 centred, 2 right
  bool AutoWidth = false;
  int32_t TopLine = 0, BotLine = 0, LeftLine = 0, RightLine = 0;
  bool Wrap = true;
  bool Clip = false;
  int32_t Shade = 0xFFFFFF;
  double LeftMargin = 0.1, RightMargin = 0.1;
  uint8_t FillOn = 0;
  char FillChar = '.';
  uint8_t FillSpaces = 1;
  bool Hidden = false;
  TFontDesc Font;
};

class TLineDef {
public:
  explicit TLineDef(std::string name = "") : Name(std::move(name)) {}
  int32_t AddCell(std::unique_ptr<TCellDef> cell);
  TCellDef& GetCell(int32_t index) const;
  int32_t CellCount() const { return static_cast<int32_t>(Cells.size()); }
  void AddToHiPrint(THiPrintNT& hiPrint) const;

  std::string Name;
  double Height = 0.6;

private:
  std::vector<std::unique_ptr<TCellDef>> Cells;
};

class TDynamicHiPrint {
public:
  TDynamicHiPrint() = default;
  explicit TDynamicHiPrint(THiPrintNT& hiPrint) : HiPrint(&hiPrint) {}
  TLineDef& AddLine(const std::string& name);
  bool HasHiPrint() const { return HiPrint != nullptr; }
  void DefineSections() const;
  int32_t LineCount() const { return static_cast<int32_t>(Lines.size()); }
  const TLineDef& GetLine(int32_t index) const { return *Lines.at(static_cast<std::size_t>(index)); }

private:
  THiPrintNT* HiPrint = nullptr;
  std::vector<std::unique_ptr<TLineDef>> Lines;
};

// Adjustment 0 left, 1 right, 2 centred into a section cell's 0 left, 2 right, 1 centred.
uint8_t GetCellJust(uint8_t adjustment);
void CellDefFromPrtCell(const TPrtCell& cell, TCellDef& def);
// One line per used line of the first page and of the other pages, named with the formats
// ("%d" the line number); empty formats become the header's or footer's own names.
int32_t AddHeaderFooterLines(TPrintDlg& dialog, TDynamicHiPrint& builder, std::string& firstPageFormat,
                             std::string& otherPagesFormat);
