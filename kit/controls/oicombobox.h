// A combo box whose drop-down list is as wide as its widest item, for choices longer than the box.
#pragma once

#include <QComboBox>

class TOIComboBox : public QComboBox {
  Q_OBJECT
public:
  explicit TOIComboBox(QWidget* parent = nullptr);

  // The box's own width, or the widest item's text in the box's font plus 10 pixels (and a scroll
  // bar when the list scrolls), whichever is more.
  int DropDownWidth() const;

protected:
  // The list's width is worked out again each time the box gets the focus.
  void focusInEvent(QFocusEvent* e) override;
};
