// The customer's bank balances: per row a text, person 1's share, the type, the balances at the
// end and the start of the year, the net interest of this year and last year, the registration
// and account numbers, a voucher number and a note; the sums for both persons or one. The
// interest of every account can be specified in the interest form.
#pragma once

#include "accounts/forms/uprliste.h"

class QPushButton;

inline constexpr int cKindBankMlm = 23;

class TfBankMlm : public TfPrListe {
  Q_OBJECT
public:
  TfBankMlm(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static TPrIndParams Parameters();

  enum : int { ctTekst, ctAndel, ctType, ctUltimo, ctPrimo, ctNettoNu, ctDelAar, ctNettoEx, ctRegNr, ctKontoNr,
               ctBilag, ctNote };

  QPushButton* RenteBtn = nullptr;

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  std::string ItemText(int r) const override;
  bool CanDeleteItem(int r) override;
  bool IsCellComputed(int r, int col) const override;
  void DoneEditChecks(int r, int col) override;
  void RecomputeSums() override;
  int SumRowCount() const override;
  void LoadSumRow(int r) override;
  void FreeSums() override;
  void SortItems(bool ascending) override;
  bool ChooseCode(int r) override;
  bool ValidateRows() override;

  void RenteBtnClick();

protected:
  void PlaceRightButtons() override;
};

// The type choice.
struct TPrKodeValg;
const TPrKodeValg& BankTypeValg();

void RegisterBankMlmForm();
