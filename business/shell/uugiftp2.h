// The choice of what becomes of person 2's businesses when the persons are no longer married.
#pragma once

#include <cstdint>

#include "kit/windows/ufbasedlg.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;
class TTQBmpBtn;

class TfUgiftP2 : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfUgiftP2(QWidget* owner = nullptr);

  // 0 reset person 2's businesses, 1 make person 1 their operator.
  uint8_t GetMetode() const;

  QLabel* Label1;
  QGroupBox* RadioGroup1;
  QRadioButton* Metode0;
  QRadioButton* Metode1;
  QWidget* Panel2;
  TTQBmpBtn* OKBtn;
  TTQBmpBtn* CancelBtn;
};

// The dialog shown modally: its method on OK, 2 (no action) when cancelled.
uint8_t AskUgiftP2Metode();
