#include "kit/widgets/entrytable.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "base/prompt.h"
#include "kit/widgets/controller.h"

class TGridItemModel : public QAbstractTableModel {
public:
  TGridItemModel(TEntryGrid& grid, QObject* parent) : QAbstractTableModel(parent), FGrid(grid) {}
  int rowCount(const QModelIndex& = {}) const override { return FGrid.RowCount(); }
  int columnCount(const QModelIndex& = {}) const override { return FGrid.ColCount(); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    TCellView v = FGrid.View(index.row(), index.column());
    switch (role) {
      case Qt::DisplayRole: return QString::fromStdString(v.Text);
      case Qt::BackgroundRole: return QColor(QRgb(v.Back));
      case Qt::ForegroundRole: return QColor(QRgb(v.Fore));
      case Qt::CheckStateRole:
        if (v.Kind == TCellKind::ckCheckBox && !v.Invisible) return v.Checked ? Qt::Checked : Qt::Unchecked;
        return {};
      case Qt::FontRole:
        if (v.Bold) {
          QFont f = QApplication::font();
          f.setBold(true);
          return f;
        }
        return {};
      case Qt::ToolTipRole:
        if (!v.Hint.empty() && !v.Invisible) return QString::fromStdString(v.Hint);
        return {};
      case Qt::TextAlignmentRole: {
        int h = v.Alignment == TCellAlign::caRight    ? Qt::AlignRight
                : v.Alignment == TCellAlign::caCenter ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
        return QVariant(h | Qt::AlignVCenter);
      }
      default: return {};
    }
  }
  Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  void Changed() {
    if (rowCount() && columnCount())
      emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  }

private:
  TEntryGrid& FGrid;
};

namespace {

// The width a column needs on screen for its title: its own width, or more where the title would
// be cut at this display's font.
int ShownColumnWidth(const QTableView& table, const TEntryGrid& grid, int col) {
  int width = col < static_cast<int>(grid.ColWidths.size()) ? grid.ColWidths[col] : 80;
  if (width <= 0) return width;
  // The cell's text margins as the item delegate draws them.
  const int margins = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1) + 1;
  for (int r = 0; r < std::min(grid.LockedRows, grid.RowCount()); ++r) {
    const TCellView v = grid.View(r, col);
    QFont f = table.font();
    f.setBold(v.Bold);
    const QFontMetricsF m(f);  // the fraction too: the text is laid out with it
    // A title that wraps needs its longest word on a line; the first word keeps the blanks that
    // pad it, as they are drawn.
    QString text = QString::fromStdString(v.Text);
    while (text.endsWith(' ')) text.chop(1);
    QStringList parts{text};
    if (v.WordWrap) {
      qsizetype lead = 0;
      while (lead < text.size() && text[lead] == ' ') ++lead;
      parts = text.mid(lead).split(' ', Qt::SkipEmptyParts);
      if (!parts.isEmpty()) parts.front().prepend(QString(lead, ' '));
    }
    for (const QString& part : parts)
      width = std::max(width, static_cast<int>(std::ceil(m.horizontalAdvance(part))) + margins);
  }
  return width;
}

// Draws the pick-number cells: the value left of the button, and the button with three dots at
// the right edge, sunken while pressed.
class TPickCellDelegate : public QStyledItemDelegate {
public:
  TPickCellDelegate(TEntryGrid& grid, QObject* parent) : QStyledItemDelegate(parent), FGrid(grid) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const TCellView v = FGrid.View(index.row(), index.column());
    if (!v.PickButton || v.Invisible || index.row() < FGrid.LockedRows) {
      QStyledItemDelegate::paint(p, option, index);
      return;
    }
    const QRect r = option.rect;
    p->save();
    p->fillRect(r, QColor(QRgb(v.Back)));
    const QRect text = r.adjusted(2, 0, -(cPickButtonWidth + 1), 0);
    p->setPen(QColor(QRgb(v.Fore)));
    const int h = v.Alignment == TCellAlign::caRight    ? Qt::AlignRight
                  : v.Alignment == TCellAlign::caCenter ? Qt::AlignHCenter
                                                         : Qt::AlignLeft;
    p->drawText(text, h | Qt::AlignVCenter, QString::fromStdString(v.Text));
    const QRect button(r.right() - cPickButtonWidth + 1, r.top() + 1, cPickButtonWidth - 1, r.height() - 2);
    p->fillRect(button, QColor(QRgb(clBtnFace)));
    const QColor light{Qt::white}, dark{Qt::black}, shadow{QRgb(clGray)};
    p->setPen(v.Pressed ? dark : light);
    p->drawLine(button.topLeft(), button.topRight());
    p->drawLine(button.topLeft(), button.bottomLeft());
    p->setPen(v.Pressed ? light : dark);
    p->drawLine(button.bottomLeft(), button.bottomRight());
    p->drawLine(button.topRight(), button.bottomRight());
    p->setPen(shadow);
    p->drawRect(button.adjusted(1, 1, -2, -2));
    p->setPen(dark);
    const int mid = button.center().y() + (v.Pressed ? 1 : 0);
    for (int i = 0; i < 3; ++i) {
      const int x = r.right() - 13 + 4 * i + (v.Pressed ? 1 : 0);
      p->drawLine(x, mid, x + 1, mid);
    }
    p->restore();
  }

private:
  TEntryGrid& FGrid;
};

}  // namespace

TOvcTable::TOvcTable(TEntryGrid& grid, QWidget* parent)
    : QTableView(parent), FGrid(grid), FModel(new TGridItemModel(grid, this)) {
  setModel(FModel);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Columns wider than the window scroll into sight, as the active cell moves or by the bar.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setWordWrap(true);
  setFocusPolicy(Qt::StrongFocus);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Base, QColor(QRgb(grid.Colors.Unused)));
  setPalette(pal);
  setItemDelegate(new TPickCellDelegate(grid, this));
  setMouseTracking(true);
  // A text the cell cannot store says why, once the key or click that tried it has been handled.
  if (!grid.OnRefusedText)
    grid.OnRefusedText = [self = QPointer<TOvcTable>(this)](int, int, const std::string& message) {
      if (self) self->TellRefused(message);
    };
  Refresh();
}

void TOvcTable::TellRefused(const std::string& message) {
  if (FRefusalPending) return;
  FRefusalPending = true;
  QTimer::singleShot(0, this, [this, message] {
    // A cell that takes no entry is a word of guidance; a text that is no amount an error.
    Prompt().Message(message, message == ClosedCellText ? TMsgKind::Information : TMsgKind::Error);
    FRefusalPending = false;
    setFocus();
    Refresh();
  });
}

int TOvcTable::ShownWidth(int col) const { return ShownColumnWidth(*this, FGrid, col); }

void TOvcTable::ApplySizes() {
  for (int c = 0; c < FGrid.ColCount(); ++c) {
    if (!FGrid.IsColHidden(c)) setColumnWidth(c, ShownColumnWidth(*this, FGrid, c));
    setColumnHidden(c, FGrid.IsColHidden(c));
  }
  for (int r = 0; r < FGrid.RowCount(); ++r) {
    int h = r < static_cast<int>(FGrid.RowHeights.size()) ? FGrid.RowHeights[r] : 0;
    if (!FGrid.IsRowHidden(r)) setRowHeight(r, h > 0 ? h : FGrid.DefaultRowHeight);
    setRowHidden(r, FGrid.IsRowHidden(r));
  }
}

void TOvcTable::Refresh() { Refresh(true); }

void TOvcTable::Refresh(bool showActive) {
  if (FShownRows != FGrid.RowCount() || FShownCols != FGrid.ColCount()) {
    FModel->Reset();
    FShownRows = FGrid.RowCount();
    FShownCols = FGrid.ColCount();
  } else {
    FModel->Changed();
  }
  ApplySizes();
  if (showActive) ShowActiveCell();
  viewport()->update();
}

void TOvcTable::ShowActiveCell() {
  const int row = FGrid.ActiveRow();
  if (row < 0) return;
  int below = 0;  // the height of the rows from the title row down to the active one
  for (int r = 0; r <= row && r < FGrid.RowCount(); ++r)
    if (!isRowHidden(r)) below += rowHeight(r);
  // Across, the active column is always brought into sight: what is typed there is seen.
  const int col = FGrid.ActiveCol();
  if (col >= 0 && col < FGrid.ColCount() && !isColumnHidden(col)) {
    const int left = columnViewportPosition(col), width = columnWidth(col);
    QScrollBar* bar = horizontalScrollBar();
    if (left < 0) bar->setValue(bar->value() + left);
    else if (left + width > viewport()->width())
      bar->setValue(bar->value() + std::min(left, left + width - viewport()->width()));
  }
  // A row already in view stays where it is: scrolling under the user's eyes would move the
  // next click onto another row.
  const int at = rowViewportPosition(row);
  if (at >= 0 && at + rowHeight(row) <= viewport()->height()) return;
  if (below <= viewport()->height()) verticalScrollBar()->setValue(0);
  else scrollTo(FModel->index(row, col), QAbstractItemView::EnsureVisible);
}

void TOvcTable::resizeEvent(QResizeEvent* e) {
  QTableView::resizeEvent(e);
  // A table made before its window was laid out had no room yet: the view follows the size,
  // from the title row down as far as the active row allows.
  verticalScrollBar()->setValue(0);
  ShowActiveCell();
}

bool TOvcTable::CellAt(const QPoint& pos, int& row, int& col) const {
  QModelIndex i = indexAt(pos);
  if (!i.isValid()) return false;
  row = i.row();
  col = i.column();
  return true;
}

void TOvcTable::keyPressEvent(QKeyEvent* e) {
  const int mods = int(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
  {
    // The key that presses the active pick-number cell's button shows it pressed while the form's
    // handler runs; the look ends when the handler returns.
    const int r = FGrid.ActiveRow(), c = FGrid.ActiveCol();
    bool press = false;
    if (r >= FGrid.LockedRows && c >= 0 && !mods) {
      const TCellComponent& comp = FGrid.ComponentOf(r, c);
      press = comp.HasPickButton && ((e->key() == Qt::Key_Space && comp.PressOnSpace) ||
                                  ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && comp.PressOnEnter));
    }
    if (press) {
      FGrid.SetPressed(r, c);
      viewport()->update();
    }
    struct TRelease {
      TOvcTable& T;
      bool On;
      ~TRelease() {
        if (On) T.FGrid.ReleasePressed(), T.viewport()->update();
      }
    } release{*this, press};
    if (OnKeyDown && OnKeyDown(e->key(), e->modifiers())) {
      Refresh();
      e->accept();
      return;
    }
  }
  // The clipboard, as in any entry field: a figure copied from a spreadsheet or a statement.
  if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut)) {
    QClipboard* clipboard = QApplication::clipboard();
    if (e->matches(QKeySequence::Paste)) {
      if (!FGrid.PasteText(clipboard->text().toStdString()) && !FRefusalPending) QApplication::beep();
    } else if (e->matches(QKeySequence::Copy)) {
      const std::string shown = FGrid.CopyText();
      if (!shown.empty()) clipboard->setText(QString::fromStdString(shown));
    } else {
      std::string shown;
      const bool emptied = FGrid.CutText(shown);
      if (emptied && !shown.empty()) clipboard->setText(QString::fromStdString(shown));
      else if (!emptied) QApplication::beep();
    }
    Refresh();
    e->accept();
    return;
  }
  int cmd = Controller ? Controller->Translate(e->key(), mods, true) : 0;
  if (!cmd) {
    switch (e->key()) {
      case Qt::Key_Left: cmd = ccLeft; break;
      case Qt::Key_Right: cmd = ccRight; break;
      case Qt::Key_Up: cmd = ccUp; break;
      case Qt::Key_Down:
        if (mods & Qt::AltModifier) {
          // Alt+Down opens a combo cell's list.
          int r = FGrid.ActiveRow(), c = FGrid.ActiveCol();
          if (r >= 0 && FGrid.ComponentOf(r, c).Kind == TCellKind::ckCombo) {
            QMenu menu(this);
            const auto& items = FGrid.ComponentOf(r, c).Items;
            for (size_t i = 0; i < items.size(); ++i)
              menu.addAction(QString::fromStdString(items[i]))->setData(int(i));
            QRect rect = visualRect(FModel->index(r, c));
            if (QAction* a = menu.exec(viewport()->mapToGlobal(rect.bottomLeft()))) {
              TCell& cell = FGrid.Cell(r, c);
              cell.ItemIndex = a->data().toInt();
              cell.Text = items[cell.ItemIndex];
              if (FGrid.OnDoneEdit) FGrid.OnDoneEdit(r, c);
            }
            Refresh();
            return;
          }
        }
        cmd = ccDown;
        break;
      case Qt::Key_Tab: cmd = ccNextCell; break;
      case Qt::Key_Backtab: cmd = ccPrevCell; break;
      case Qt::Key_Return:
      case Qt::Key_Enter: cmd = ccEnter; break;
      case Qt::Key_Escape: cmd = ccRestore; break;
      case Qt::Key_Backspace: cmd = ccBackspace; break;
      case Qt::Key_Home: cmd = (mods & Qt::ControlModifier) ? ccFirstCell : ccHome; break;
      case Qt::Key_End: cmd = (mods & Qt::ControlModifier) ? ccLastCell : ccEnd; break;
      case Qt::Key_F2: cmd = FGrid.Editing() ? ccNone : ccEnter; break;
      default: break;
    }
  }
  if (cmd) {
    // Escape outside an edit belongs to the form (it closes dialogs).
    if (cmd == ccRestore && !FGrid.Editing()) {
      e->ignore();
      return;
    }
    const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
    const int row = FGrid.ActiveRow(), col = FGrid.ActiveCol();
    const bool moved = FGrid.Command(cmd);
    // No cell beyond, and the typed amount stored (a refused one keeps the edit): the key is left
    // to the view's focus chain, which moves on to the next control.
    if (tab && TabLeavesAtEnd && !moved && !FGrid.Editing() && FGrid.ActiveRow() == row && FGrid.ActiveCol() == col) {
      Refresh();
      e->ignore();
      return;
    }
    Refresh();
    e->accept();
    return;
  }
  const QString text = e->text();
  if (!text.isEmpty() && text.at(0).isPrint() && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
    if (!FGrid.KeyChar(text.toStdString())) QApplication::beep();
    Refresh();
    e->accept();
    return;
  }
  QTableView::keyPressEvent(e);
}

void TOvcTable::mousePressEvent(QMouseEvent* e) {
  // The click is read where the user sees it, before the focus it takes could scroll the view
  // (a mouse focus scrolls nothing; the cell clicked is in view).
  int r, c;
  const bool onCell = CellAt(e->pos(), r, c);
  setFocus(Qt::MouseFocusReason);
  if (onCell) {
    if (!FGrid.CanActivate(r, c)) {
      FGrid.ClickClosedCell(r, c);
    } else if (FGrid.ComponentOf(r, c).HasPickButton) {
      const QRect rect = visualRect(FModel->index(r, c));
      const bool onButton = e->pos().x() >= rect.right() + 1 - cPickButtonWidth;
      viewport()->update();  // the pressed look shows while the handler runs
      FGrid.ClickCell(r, c, onButton);
    } else if (FGrid.SetActiveCell(r, c)) {
      TCellKind kind = FGrid.ComponentOf(r, c).Kind;
      if (kind == TCellKind::ckCheckBox || kind == TCellKind::ckPickButton) FGrid.Command(ccToggle);
    }
  }
  Refresh(false);
  e->accept();
}

void TOvcTable::mouseReleaseEvent(QMouseEvent* e) {
  int r = -1, c = -1;
  if (!CellAt(e->pos(), r, c)) r = c = -1;
  if (OnMouseRelease) OnMouseRelease(r, c);
  e->accept();
}

void TOvcTable::mouseMoveEvent(QMouseEvent* e) {
  int r = -1, c = -1;
  if (!CellAt(e->pos(), r, c)) r = c = -1;
  if (OnMouseMove) OnMouseMove(r, c);
  QTableView::mouseMoveEvent(e);
}

void TOvcTable::focusInEvent(QFocusEvent* e) {
  if (FGrid.ActiveRow() < 0) FGrid.ActivateFirst();
  Refresh(e->reason() != Qt::MouseFocusReason);
  QTableView::focusInEvent(e);
}

bool TOvcTable::AcceptsDrop(const QMimeData* mime) const {
  return (OnCalculatorDrop || OnCalculatorDropOutside) && mime && mime->hasFormat(kCalculatorMime);
}

bool TOvcTable::DropAt(const QPoint& pos, const QMimeData* mime) {
  int r, c;
  if (!AcceptsDrop(mime)) return false;
  if (!CellAt(pos, r, c)) {
    if (!OnCalculatorDropOutside) return false;
    OnCalculatorDropOutside(QString::fromUtf8(mime->data(kCalculatorMime)).toStdString());
    Refresh();
    return true;
  }
  if (!OnCalculatorDrop) return false;
  OnCalculatorDrop(r, c, QString::fromUtf8(mime->data(kCalculatorMime)).toStdString());
  Refresh();
  return true;
}

void TOvcTable::dragEnterEvent(QDragEnterEvent* e) {
  if (AcceptsDrop(e->mimeData())) e->acceptProposedAction();
  else e->ignore();
}

void TOvcTable::dragMoveEvent(QDragMoveEvent* e) {
  if (AcceptsDrop(e->mimeData())) e->acceptProposedAction();
  else e->ignore();
}

void TOvcTable::dropEvent(QDropEvent* e) {
  if (DropAt(e->position().toPoint(), e->mimeData())) e->acceptProposedAction();
  else e->ignore();
}
