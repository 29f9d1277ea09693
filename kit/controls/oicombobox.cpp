// The combo box with the widening drop-down list.
#include "kit/controls/oicombobox.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyle>

TOIComboBox::TOIComboBox(QWidget* parent) : QComboBox(parent) {}

int TOIComboBox::DropDownWidth() const {
  const int allowance = count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
  const QFontMetrics fm(font());
  int width = this->width();
  for (int i = 0; i < count(); ++i) width = std::max(width, fm.horizontalAdvance(itemText(i)) + allowance + 10);
  return width;
}

void TOIComboBox::focusInEvent(QFocusEvent* e) {
  view()->setMinimumWidth(DropDownWidth());
  QComboBox::focusInEvent(e);
}
