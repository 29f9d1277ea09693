// The table component: the columns of the document's current table row, set up by a program,
// and the cells written into the current line. Every change marks the table changed, so the
// print component hands the layout to the document before its next operation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "print/prtglo.h"

class TProgPrint;
class TTableObj;
class TCellObj;
class TTablePrint;

// One column: cell n of the bound table, n its place in the component's list. A column that
// is no longer in the list changes nothing.
class TSingCell {
public:
  explicit TSingCell(TTablePrint& owner) : Owner(owner) {}
  void SetJust(uint8_t just);
  void SetWidth(double width);
  double GetWidth() const;
  void SetLeftMargin(double margin);
  void SetRightMargin(double margin);
  void SetTopLine(int32_t width);
  void SetBotLine(int32_t width);
  void SetLeftLine(int32_t width);
  void SetRightLine(int32_t width);
  void SetShade(int32_t color);
  void SetAutoWidth(bool on);
  bool GetAutoWidth() const;
  void SetClip(bool on);
  void SetWrap(bool on);
  void SetBotLine2Dist(double dist);
  void SetFillOn(uint8_t on);
  void SetFillChar(char c);
  void SetFillSpaces(uint8_t spaces);

private:
  // The bound table's cell of this column, or nothing when there is none to change.
  TCellObj* Cell() const;
  template <class F>
  void Change(F f);
  TTablePrint& Owner;
};

class TTablePrint : public TTablePrint0 {
public:
  TTablePrint() = default;
  ~TTablePrint() override;
  TTablePrint(const TTablePrint&) = delete;
  TTablePrint& operator=(const TTablePrint&) = delete;

  void SetProgPrint(TProgPrint0* progPrint) override;
  TProgPrint* GetProgPrint() const { return ProgPrint; }
  TTableObj* GetTable() const { return Table; }

  void SetTable(TTableObj* table);
  TSingCell& Cell(uint16_t n);
  int32_t ColumnCount() const;
  // The number of column objects, which may run ahead of the table's cells.
  int32_t ColumnObjectCount() const { return static_cast<int32_t>(Columns.size()); }
  bool DeleteColumn(int32_t n);
  void ClearColumns();
  void SetRowHeight(double height);
  void SetAvailableWidth(double width);
  void BeginTableHead();
  void EndTableHead();
  void BeginCell(int16_t n);
  void EndCell();
  void AddCellText(int16_t n, const std::string& text);
  void AddTableCode(bool immediate, const std::string& codeStr);
  void MarkChanged();

  TTableCode1Event OnGetTableCode1;

private:
  friend class TSingCell;
  int32_t IndexOf(const TSingCell& col) const;
  TProgPrint* ProgPrint = nullptr;
  TTableObj* Table = nullptr;
  std::vector<std::unique_ptr<TSingCell>> Columns;
};
