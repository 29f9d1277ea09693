// The table handler: turns an entry table into a read-only outline of formatted text lines.
// Named line layouts give each column its font, justification and background; lines of cell
// texts are added under a layout with an outline level and fold by double click. The same lines
// become the sections of a sectioned printout, so screen and paper show one report.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/objvalue.h"
#include "kit/widgets/entrytable.h"

class QStyledItemDelegate;
class THiPrintNT;
struct TCellView;

class ETableHandler : public Exception {
public:
  using Exception::Exception;
};

class TTableHandler : public QObject {
  Q_OBJECT
public:
  // One named line layout; the per-column lists hold one entry per column of the handler.
  struct TLineDef {
    std::string Name;
    int32_t LineHeight = 19;
    std::vector<uint8_t> CellJusts;  // 0 left, 1 centre, 2 right
    std::vector<TFontDesc> Fonts;
    std::vector<int32_t> BackColors;  // 0x00BBGGRR, as the print component's shades
    // 0 one clipped line, 1 word wrap, 2 one line without clipping.
    std::vector<uint8_t> WrapModes;
    std::vector<int32_t> TopLines, BotLines, LeftLines, RightLines;
    std::vector<int32_t> LeftIndents, RightIndents;  // pixels
  };
  // One table row.
  struct TLine {
    std::vector<std::string> Texts;
    std::string LineDefName;
    int32_t Level = 0;
  };
  struct TColumn {
    int32_t Width = 50;  // a weight for proportional columns, pixels for fixed ones
    bool Fixed = false;
  };

  explicit TTableHandler(QObject* owner = nullptr);
  ~TTableHandler() override;

  bool AutoCalcRowHeight = true;
  bool AutoIndent = true;
  bool UseHideSymbol = true;
  int32_t DefaultLineHeight = 19;
  std::string GetVersion() const { return "0.91E"; }
  void SetVersion(const std::string&) {}

  int32_t GetColCount() const { return ColCount; }
  // Rebuilds the columns (width 50, not fixed) and gives the table that many.
  void SetColCount(int32_t count);
  TOvcTable* GetOvcTable() const { return OvcTable; }
  // Takes the table over: read-only, its cells' attributes and drawing from here.
  void SetOvcTable(TOvcTable* table);
  bool GetActive() const { return Active; }
  // On shows the table with its lines; off hides it (for a refill).
  void SetActive(bool value);

  // Column i gets width i; the columns beyond the list the last one.
  void SetColWidths(const std::vector<int32_t>& widths);
  // Col from 1; beyond the columns nothing.
  void SetColFixed(int32_t col);
  // Each list's last entry repeats up to the column count; LineHeight -1 takes the default.
  void AddLineDef(const std::string& name, int32_t lineHeight, const std::vector<uint8_t>& cellJusts,
                  const std::vector<TFontDesc>& fonts, const std::vector<int32_t>& backColors);
  // A line below the top level starts folded.
  void AddLine(const std::string& lineDefName, const std::vector<std::string>& texts, int32_t level);

  // Column widths and row heights for the table's client width.
  void RecalcLayout();
  // The column widths on a client width, in pixels; a hidden table column leaves its room.
  std::vector<int32_t> ColumnPixels(int32_t clientWidth) const;
  void ExpandRow(int32_t row, bool recursive);
  void CollapseRow(int32_t row);
  void ToggleRow(int32_t row);

  // The layouts and lines as section definitions and body sections; folded rows print too.
  void GenerateHiPrint(THiPrintNT& hiPrint, bool clearFirst) const;

  const TLineDef* FindLineDef(const std::string& name) const;
  uint8_t GetRowCellJust(int32_t row, int32_t col) const;
  std::string GetCellText(int32_t row, int32_t col) const;
  bool HasChildren(int32_t row) const;
  int32_t RowHeight(int32_t row) const;
  bool RowHidden(int32_t row) const;
  // The height a row's texts need at the current column widths.
  int32_t CalcRowHeight(int32_t row) const;

  std::vector<std::unique_ptr<TLineDef>> LineDefs;
  std::vector<TLine> Lines;
  std::vector<TColumn> Columns;
  int32_t LastClientWidth = -1;

  // The string cell's margin, the fold button's width and the indent per level, in pixels.
  static constexpr int32_t cCellMargin = 4;
  static constexpr int32_t cButtonWidth = 14;
  static constexpr int32_t cLevelIndent = 7;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  friend class TTableHandlerDelegate;
  struct TRowStyle {
    int32_t Height = 19;
    bool Hidden = false;
  };
  void SetChildrenHidden(bool hidden, int32_t row, bool recursive);
  // The row styles, texts and widths onto the table, and a redraw.
  void ApplyToTable();
  void CellAttributes(int32_t row, int32_t col, TCellView& view) const;
  int32_t ColumnPixel(int32_t col) const;
  int32_t ClientWidth() const;
  int32_t ColCount = 3;
  // The table may go first (a sibling in its window).
  QPointer<TOvcTable> OvcTable;
  bool Active = false;
  QStyledItemDelegate* Delegate = nullptr;
  std::vector<TRowStyle> RowStyles;
  std::vector<int32_t> Pixels;  // the column widths of the last layout
};
