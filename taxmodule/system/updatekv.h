// The settings of the update check: how often the program looks for a newer version.
#pragma once

#include <vector>

#include "kit/windows/ufbasedlg.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

class TfrmUpdateKV : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfrmUpdateKV(QWidget* owner = nullptr);

  // The six schedule choices in place of the group's items, Index selected (none outside them).
  void setData(int index);
  // The selected choice; -1 for none.
  int getData() const;

  QGroupBox* rdgrpVaelgInterval;  // "Hyppighed"
  std::vector<QRadioButton*> Items;
  QPushButton* btnOk;
  QPushButton* btnAnnuller;
  QPushButton* btnHjaelp;

private:
  QButtonGroup* FGroup;
};
