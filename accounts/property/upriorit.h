// The customer's mortgage debt: per row a text, person 1's share, the type, the debt at the end
// and the start of the year, the interest expense and other capital income of this year and last
// year, the registration and account numbers, a voucher number and a note; the sums for both
// persons or one. Four buttons open the details of the same mortgages, and what they decide (a
// debt from the market value, no debt before a new loan or after a redemption) is applied to the
// lines after every change.
#pragma once

#include "accounts/forms/uprliste.h"

class QPushButton;
struct TPrKodeValg;

inline constexpr int cKindPriorit = 18;

class TfPriorit : public TfPrListe {
  Q_OBJECT
public:
  TfPriorit(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static TPrIndParams Parameters();

  enum : int { ctTekst, ctAndel, ctType, ctUltimo, ctPrimo, ctRenteNu, ctRenteEx, ctKapIndkNu, ctKapIndkEx,
               ctRegNr, ctKontoNr, ctBilag, ctNote };

  QPushButton *OptagBtn = nullptr, *IndfriBtn = nullptr, *KursBtn = nullptr, *KreditBtn = nullptr;

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  std::string ItemText(int r) const override;
  bool CanDeleteItem(int r) override;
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

  void OptagBtnClick();
  void IndfriBtnClick();
  void KursBtnClick();
  void KreditBtnClick();

protected:
  void PlaceRightButtons() override;
};

// The type choice.
const TPrKodeValg& PrioritetTypeValg();

void RegisterPrioritetForm();
