// "Bemærkninger til ændring af forskudsregistreringer": per person four remark lines and the
// employer's name, address, postcode and town and wage number, saved with the customer's tax data
// and printed with the preliminary income schedule.
#pragma once

#include <array>

#include "kit/widgets/forms.h"

class QLineEdit;
class TKundeSession;
class TNotebook;
class TSBemObj;

class TfZediKortBem : public TForm {
  Q_OBJECT
public:
  explicit TfZediKortBem(QWidget* owner = nullptr);

  // Page 1 or 2 shown first; the second page only for a customer with person 2.
  void LoadTexts(TKundeSession& kunde, int page, bool person2Present);
  void StoreTexts();

  TNotebook* BemNoteBook = nullptr;
  // By person 1, 2 (index 0, 1): the remark lines 1..4, then the employer lines 1..4.
  std::array<std::array<QLineEdit*, 8>, 2> Edits{};

private:
  bool FPerson2Present = false;
  TSBemObj* FBem = nullptr;
};
