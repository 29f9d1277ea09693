// The firm data "Firmaoplysninger" that print headers use: two address lines, telephone, fax
// and e-mail; the firm name is shown only.
#pragma once

#include <string>

#include "kit/windows/ufbasedlg.h"

class QLineEdit;
class QPushButton;
struct TFirmaOplRec;

class TfFirmaOpl : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfFirmaOpl(QWidget* owner = nullptr);

  QLineEdit *edNavn, *edAdr1, *edAdr2, *edTlf, *edFax, *edEMail;
  QPushButton *btnOK, *btnCancel, *btnHelp;
  // The earlier programs' settings file the values are mirrored into; empty for none.
  std::string SysIniFile;

  // The fields from the firm name and Rec, which OK updates.
  void Setup(const std::string& firmaNavn, TFirmaOplRec& rec);
  // Each field trimmed and written to its setting; Rec takes the values cut to its widths.
  void Store();

private:
  TFirmaOplRec* Rec = nullptr;
};
