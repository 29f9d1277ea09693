// The entry table on screen: shows a TEntryGrid, forwards keys (through the form's entry
// controller when one is given) and clicks to it, and keeps its row heights and widths.
#pragma once

#include <QTableView>

#include "platform/ui/entrygrid.h"

class TEntryController;
class TGridItemModel;

class TOvcTable : public QTableView {
  Q_OBJECT
public:
  explicit TOvcTable(TEntryGrid& grid, QWidget* parent = nullptr);

  TEntryGrid& Grid() { return FGrid; }
  TEntryController* Controller = nullptr;

  // Shows the grid's current state (after the program changed it).
  void Refresh();
  // The cell under a point of the viewport; false when there is none.
  bool CellAt(const QPoint& pos, int& row, int& col) const;

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

private:
  void ApplySizes();
  TEntryGrid& FGrid;
  TGridItemModel* FModel;
  int FShownRows = -1;
};
