// The recaptured depreciation that counts as personal income, per person: the columns of the
// benefits form on its own list, with the year's total and its taxable part.
#pragma once

#include "accounts/income/uindpers.h"

class TfIndAfsk : public TfIndPers {
  Q_OBJECT
public:
  TfIndAfsk(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person);
  static TPrIndParams Parameters();

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  std::string ItemText(int r) const override;
  void RecomputeSums() override;
  void SortItems(bool ascending) override;

protected:
  bool PaaOplysningsseddel(int r) const override { (void)r; return false; }
};
