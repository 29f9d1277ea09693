// What the header and footer editor does to a definition, without the screen: the two page
// tabs, each with its grid position and selection rectangle, the edits that go to every cell of
// the selection (or to the active cell), the print codes appended to cell texts, and the copy
// of the first page onto the other pages.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "print/prthefo.h"

// Cell texts are at most this many Windows-1252 bytes.
inline constexpr std::size_t cMaxCellText = 255;

class THeaderFooterEditor {
public:
  explicit THeaderFooterEditor(TPrintDlg& dlg) : Dlg(dlg) {}

  // Grid position (column and row 1..3) and selection rectangle of one tab.
  struct TGridState {
    int Col = 1, Row = 1;
    int SelLeft = 1, SelTop = 1, SelRight = 1, SelBottom = 1;
  };

  TPrintDlg& Dlg;
  int Page = 0;  // 0 the first page's tab, 1 the other pages'
  std::array<TGridState, 2> Grid{};

  TPrtCellList& Cells(int page) const { return page == 0 ? Dlg.PrtCellsPageOne : Dlg.PrtCellsRemainPages; }
  std::array<bool, 3>& Lines(int page) const {
    return page == 0 ? Dlg.IncludeLinePageOne : Dlg.IncludeLineRemainPages;
  }
  // The cell at the current tab's grid position.
  TPrtCell& ActiveCell() const;
  TPrtCell& CellAt(int page, int col, int row) const;
  // A move makes the new position the whole selection.
  void MoveTo(int col, int row);
  // Selects the rectangle from (Col1, Row1) to (Col2, Row2); the position goes to the first.
  void Select(int col1, int row1, int col2, int row2);
  bool MultiSelect() const;
  // The cells an edit goes to: the selection's when it covers more than one, else the active one.
  std::vector<TPrtCell*> Targets() const;

  // Applied to every target. The text is cut at the limit on a character boundary.
  void SetText(const std::string& text);
  void SetWidth(double width);
  void SetShades(int pct);
  void SetAdjustmentIndex(int index);
  void SetWrap(bool on);
  void SetClip(bool on);
  void SetAutoWidth(bool on);
  void SetFrames(const std::array<TFrameLine, 4>& frames);
  // Face, size and style; the colour and pitch stay.
  void SetFont(const std::string& name, int size, uint8_t style);

  // "%" + Code + "%" appended: to FieldText for one cell (which becomes its text), to each
  // target's own text for several (FieldText ends as the last one's). A cell whose text would
  // pass the limit keeps its text; false then (nothing is cut).
  bool AppendCode(const std::string& code, std::string& fieldText);

  // The other pages' nine cells become copies of the first page's, their lines its lines.
  void CopyFirstPage();

  // "Fed, Italic, ..." of a style.
  static std::string AttributeText(uint8_t style);
};
