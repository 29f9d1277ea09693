// "Indtastning af aktieindkomst": share income of the persons, the derived share-income totals,
// the married couple's Yes/No choice and the transfer of the ABL §45A balance from last year.
#pragma once

#include <functional>

#include "taxmodule/uskatind.h"

class QPushButton;
class TKundeSession;

class TfAktieInd : public TfTqZediInd {
  Q_OBJECT
public:
  TfAktieInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption, bool estate1,
             bool estate2);

  static std::vector<TEntryRowDef> Rows(bool final);
  bool IsMarried() const;
  void BtnOverfoerClick();

  QPushButton* BtnOverfoer = nullptr;

protected:
  void BuildRows(KtRec& reader) override;
  void RowAdded(int page, int row) override;
  bool KeepsAccountsLock(int textNo) const override;
  bool StoresFullYear(int textNo) const override;
  void LastRowEnter(int column) override;
};
