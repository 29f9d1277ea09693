// The window that tells that the program package's version could not be checked, and why.
#pragma once

#include <string>

#include "kit/windows/ufbasedlg.h"

class QLabel;
class QPushButton;

class TVisFejlInfo : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TVisFejlInfo(QWidget* owner = nullptr);

  QLabel* labOverordnetFejl;
  QLabel* labFejlaarsag;  // "Fejlårsag:"
  QLabel* lFejlAarsag;
  QPushButton* btnLuk;
};

// The reason shown: Message up to its first NUL character.
void SetErrorText(TVisFejlInfo& window, const std::string& message);
