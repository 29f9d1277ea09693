// The dialog in which a new customer gets its number when it is first saved.
#pragma once

#include <string>

#include "kit/windows/ufbasedlg.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfNytKundeNr : public TfOIBaseDialog {
  Q_OBJECT
public:
  // DataFolder: the income year's data folder the file will lie in.
  TfNytKundeNr(QWidget* owner, double widthFactor, char yearDigit, std::string dataFolder);

  QLabel* Label1;
  QLineEdit* edKundeNr;  // at most 76 characters
  QPushButton* btnOK;
  QPushButton* btnCancel;
  QPushButton* btnHelp;

  // The checks; closes with OK only when they pass (beep, error box and the focus back
  // otherwise).
  void OKClick();
  // The number, dots and surrounding blanks removed, ".", the year digit, "D1".
  std::string FileName() const;
  // Puts Number into the entry, selected, so typing replaces it.
  void SetKundeNr(const std::string& number);

  static int FormWidth(int dpi, double widthFactor);

private:
  char YearDigit;
  std::string DataFolder;
};
