// The choice of the open customer's computation type: final tax (1) or preliminary tax (2).
#pragma once

#include <cstdint>

#include "kit/windows/ufbasedlg.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

class TfSkatteValg : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfSkatteValg(QWidget* owner = nullptr);

  QGroupBox* gbType;
  QRadioButton* rbForskud;
  QRadioButton* rbSlut;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  QPushButton* btnHelp;
  bool Confirmed = false;

  // "Slutskat" for type 1, else "Forskudsskat".
  void Setup(uint8_t kundeType);
  // 1 for "Slutskat", else 2; reading it clears Computed (the next view computes again).
  uint8_t Result(bool& computed) const;
};
