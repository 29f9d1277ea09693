// Jubilee gratuities, severance pay and pension buy-outs of a person: per line a type (old
// rules, new rules, researcher scheme), and per year the amount, the part paid into a pension
// scheme and the part given as gifts in kind; the totals per type. Shown modally from the wage
// form; lines an information slip made keep only their type open.
#pragma once

#include "accounts/forms/uprliste.h"

class TfIndJubi : public TfPrListe {
  Q_OBJECT
public:
  TfIndJubi(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person);
  static TPrIndParams Parameters();

  enum : int {
    ctTekst, ctType, ctIndkomst, ctPension, ctTingsgaver, ctIndkomstEx, ctPensionEx, ctTingsgaverEx,
    ctSENr, ctBilag, ctNote
  };

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  std::string ItemText(int r) const override;
  bool CanDeleteItem(int r) override;
  bool IsItemProtected(int r) const override;
  void ClearForbidden(int r) override;
  bool IsCellComputed(int r, int col) const override;
  void DoneEditChecks(int r, int col) override;
  void Recompute() override;
  void RecomputeSums() override;
  int SumRowCount() const override;
  void LoadSumRow(int r) override;
  void FreeSums() override;
  void SortItems(bool ascending) override;
  bool ChooseCode(int r) override;
  bool ValidateRows() override;

private:
  const class TJubiIndkObj& Jubi(int r) const;
};
