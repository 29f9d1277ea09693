// The dialog in which the user types a customer number to open (blank for the customer list).
#pragma once

#include <string>

#include "kit/windows/ufbasedlg.h"

class QLabel;
class QPushButton;
class THistoryCombo;

class TfTastNr : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfTastNr(QWidget* owner = nullptr);

  QLabel* Label1;
  THistoryCombo* edKundeNr;  // history section "TastHistory"
  QPushButton* btnOK;
  QPushButton* btnCancel;
  QPushButton* btnHelp;

  void Setup(char yearDigit);
  // The entry without dots, ".", the year digit and "D1", upper-cased; empty for an empty entry.
  std::string FileName() const;
  // A number that cannot name a customer file is refused with its error box.
  void OKClick();

  // Screens above 96 pixels per inch widen the form by 1.25.
  static int FormWidth(int dpi);

private:
  char YearDigit = '9';
};
