// The small dialog for one user's initials and name.
#pragma once

#include <string>

#include "kit/windows/ufbasedlg.h"

class QLineEdit;
class QPushButton;

class TfBruger : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfBruger(QWidget* owner = nullptr);

  QLineEdit* edId;
  QLineEdit* edNavn;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  QPushButton* btnHelp;

  void Setdata(const std::string& caption);
  // An empty name is refused with its error box; true when the dialog may close with OK.
  bool CheckOK();

protected:
  void FormShow() override;
};
