// The search dialog of the customer list: a text searched in the customer numbers or the names,
// from the top or on from the list's current row.
#pragma once

#include <functional>
#include <string>

#include "kit/widgets/forms.h"

class QLabel;
class QLineEdit;
class QGroupBox;
class QRadioButton;
class QPushButton;
class TTQBmpBtn;
class TKundeValg;

class TfSeek : public TForm {
  Q_OBJECT
public:
  // Searches List; CurrentRow and SetCurrentRow reach the list window's grid.
  TfSeek(QWidget* owner, const TKundeValg& list, std::function<int()> currentRow,
         std::function<void(int)> setCurrentRow);

  void SoegClick();
  void FindNaesteClick();

  QLabel* Label1 = nullptr;
  QLineEdit* eSearchStr = nullptr;
  QGroupBox* rgSearch = nullptr;
  QRadioButton* rbKundenr = nullptr;
  QRadioButton* rbNavn = nullptr;
  QPushButton* btnSoeg = nullptr;
  QPushButton* btnFindNaeste = nullptr;
  QPushButton* btnLuk = nullptr;
  TTQBmpBtn* HelpBtn = nullptr;
  bool SearchedBefore = false;

private:
  void Find(int start, bool fromTop);
  const TKundeValg& List;
  std::function<int()> GetRow;
  std::function<void(int)> SetRow;
};
