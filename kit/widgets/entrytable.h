// The entry table on screen: shows a TEntryGrid, forwards keys (through the form's entry
// controller when one is given) and clicks to it, and keeps its row heights and widths.
#pragma once

#include <QTableView>
#include <functional>
#include <string>

#include "kit/widgets/entrygrid.h"

class TEntryController;

// The MIME type of a calculator result being dragged; the tables accept only it.
inline constexpr const char* kCalculatorMime = "application/x-kv-calculator";
class TGridItemModel;
class QMimeData;

class TOvcTable : public QTableView {
  Q_OBJECT
public:
  explicit TOvcTable(TEntryGrid& grid, QWidget* parent = nullptr);

  TEntryGrid& Grid() { return FGrid; }
  TEntryController* Controller = nullptr;
  // A calculator result dropped on a cell (its text as shown); empty: drops are refused.
  std::function<void(int row, int col, const std::string& text)> OnCalculatorDrop;
  // A calculator result dropped on no cell (the empty area below or beside the rows); empty:
  // such drops are refused.
  std::function<void(const std::string& text)> OnCalculatorDropOutside;
  // The form's own key-down handler, run before the table's keys (with a pick-number cell's
  // button drawn pressed when the key presses it); true when it took the key.
  std::function<bool(int key, Qt::KeyboardModifiers mods)> OnKeyDown;
  // The mouse released over a cell, and moved over a cell (-1, -1 over none).
  std::function<void(int row, int col)> OnMouseRelease;
  std::function<void(int row, int col)> OnMouseMove;
  // Tab past the last open cell (Shift+Tab before the first) moves the focus on to the window's
  // next control, as in a dialog whose buttons follow the table; off, the cursor stays.
  bool TabLeavesAtEnd = false;

  // The width column Col takes on screen: its own, or more where its title needs it.
  int ShownWidth(int col) const;
  // Shows the grid's current state (after the program changed it).
  void Refresh();
  // The same, bringing the active cell into view only when ShowActive.
  void Refresh(bool showActive);
  // The cell under a point of the viewport; false when there is none.
  bool CellAt(const QPoint& pos, int& row, int& col) const;
  // Drops of calculator results: whether one is taken, and taking one at a viewport point.
  bool AcceptsDrop(const QMimeData* mime) const;
  bool DropAt(const QPoint& pos, const QMimeData* mime);

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

  // Shows why a cell refused its text, after the event being handled; one message at a time.
  void TellRefused(const std::string& message);

private:
  void ApplySizes();
  // Brings the active cell into view, keeping the title row in sight while the rows from the
  // top down to the active one fit.
  void ShowActiveCell();
  TEntryGrid& FGrid;
  TGridItemModel* FModel;
  int FShownRows = -1;
  int FShownCols = -1;
  bool FRefusalPending = false;
};
