// The delete dialog of the customer list: what is to be deleted of a customer (every year, the
// income year, or chosen serial numbers).
#pragma once

#include <string>

#include "kit/widgets/forms.h"

class QGroupBox;
class QRadioButton;
class QFrame;
class TTQBmpBtn;

class TfDeleteDlg : public TForm {
  Q_OBJECT
public:
  explicit TfDeleteDlg(QWidget* owner = nullptr);

  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* radAll = nullptr;
  QRadioButton* radAllAar = nullptr;
  QRadioButton* radLbNr = nullptr;
  QFrame* Panel1 = nullptr;
  TTQBmpBtn* OkBtn = nullptr;
  TTQBmpBtn* CancelBtn = nullptr;
  TTQBmpBtn* HelpBtn = nullptr;
};

// Name is the customer's name, or "Valgte kunder" for several; YearText the income year as the
// list shows it.
void SetupDeleteDlg(TfDeleteDlg& dlg, const std::string& yearText, const std::string& name, bool allowYear,
                    bool allowSerials);
// 0 every year, 1 the income year, 2 chosen serial numbers.
int GetDeleteChoice(const TfDeleteDlg& dlg);
