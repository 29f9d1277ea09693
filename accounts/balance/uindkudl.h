// The customer's income-equalisation accounts, one per tab: text, person 1's share, holder type,
// taxation class (the rate of tax on account), the valuation principles of the balance and of
// its deferred tax, registration and account number, voucher and note; the closing balance, the
// year's deposit and withdrawal, the deferred-tax percentage, the tax on account set off and the
// closing deferred tax for this year and last year; the sums by person.
#pragma once

#include "accounts/balance/uprpostkol.h"
#include "accounts/core/records/indkudl.h"
#include "accounts/core/summaries/sumindkudl.h"

inline constexpr int cKindIndkUdl = 53;

class TfIndkUdl : public TfPrTalPost<TIndkomstUdligningObj, TSumUdlignObj> {
  Q_OBJECT
public:
  TfIndkUdl(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static TPrIndParams Parameters();
  static TPrPostParams PostParameters();

  enum : int { ctTekst, ctAndel, ctType, ctTypeZedi, ctVurdHen, ctVurdZedi, ctRegNr, ctKontoNr, ctBilag, ctNote };
  enum : int { ciTekst, ciNu, ciEx };

  bool ChooseType() { return ChooseCode(ctType); }
  bool ChooseTypeZedi() { return ChooseCode(ctTypeZedi); }
  bool ChooseVurdHen() { return ChooseCode(ctVurdHen); }
  bool ChooseVurdZedi() { return ChooseCode(ctVurdZedi); }
  bool ChooseHeaderCode(int col) override;

  bool IsHeaderLocked(int item, int col) const override;
  bool IsDeleteLocked(int item) const override {
    (void)item;
    return false;
  }
  bool CanDeleteItem(int item) override;
  bool IsAmountDerived(int item, int row, int col) const override;
  void LoadSumRow(int r) override;
};

void RegisterIndkUdlForm();
