// The root of the sizeable windows of the kit; it adds nothing to the base dialog.
#pragma once

#include "kit/windows/ufbasedlg.h"

class TfTQMothr : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfTQMothr(QWidget* owner = nullptr) : TfOIBaseDialog(owner) {}
};
