// The personal benefits of a person (A-income included in field 202): per line a text, this
// year's and last year's amount, a CVR/SE number, a voucher number and a note; one total line.
// Lines an information slip made stay read-only here. Shown modally from the wage form.
#pragma once

#include "accounts/forms/uprliste.h"

class TfIndPers : public TfPrListe {
  Q_OBJECT
public:
  TfIndPers(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person);
  static TPrIndParams Parameters();

  enum : int { ctTekst, ctDetteAar, ctSidsteAar, ctSENr, ctBilag, ctNote };

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  std::string ItemText(int r) const override;
  bool CanDeleteItem(int r) override;
  bool IsItemProtected(int r) const override;
  bool IsCellComputed(int r, int col) const override;
  void RecomputeSums() override;
  int SumRowCount() const override;
  void LoadSumRow(int r) override;
  void FreeSums() override;
  void SortItems(bool ascending) override;

protected:
  // For a form of the same columns on another list.
  TfIndPers(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person, TPrIndParams params);
  // Record R came from an information slip.
  virtual bool PaaOplysningsseddel(int r) const;
};
