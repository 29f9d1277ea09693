// "Programplaceringer": the places and versions of the suite's programs, in a grid under the
// headings "Programplacering" and "Version". This build lists none: the grid shows its headings.
#pragma once

#include "kit/widgets/forms.h"

class QPushButton;
class QTableWidget;

class TfProgPlac : public TForm {
  Q_OBJECT
public:
  explicit TfProgPlac(QWidget* owner = nullptr);
  QTableWidget* Grid;  // column 0 is the fixed column
  QPushButton *btnOK, *btnHelp;
};
