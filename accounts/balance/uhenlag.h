// The customer's reserves and the deferred tax on them, one per tab: text, person 1's share, the
// input and valuation principles of the reserve and of its deferred tax, voucher and note; the
// closing reserve, its movement, the deferred-tax percentage, the tax on account set off and the
// closing deferred tax for this year and last year; the sums by person. A reserve mirrored from
// the business module keeps that module's figures and cannot be deleted.
#pragma once

#include "accounts/balance/uprpostkol.h"
#include "accounts/core/records/virktal.h"
#include "accounts/core/summaries/sumhenlag.h"

inline constexpr int cKindHenlag = 52;

class TfHenlag : public TfPrTalPost<THenlaeggelseObj, TSumHenlagObj> {
  Q_OBJECT
public:
  TfHenlag(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static TPrIndParams Parameters();
  static TPrPostParams PostParameters();

  enum : int { ctTekst, ctAndel, ctInputHen, ctInputZedi, ctVurdHen, ctVurdZedi, ctBilag, ctNote };
  enum : int { ciTekst, ciNu, ciEx };

  bool ChooseInputHen() { return ChooseCode(ctInputHen); }
  bool ChooseInputZedi() { return ChooseCode(ctInputZedi); }
  bool ChooseVurdHen() { return ChooseCode(ctVurdHen); }
  bool ChooseVurdZedi() { return ChooseCode(ctVurdZedi); }
  bool ChooseHeaderCode(int col) override;

  bool IsHeaderLocked(int item, int col) const override;
  bool IsDeleteLocked(int item) const override;
  bool CanDeleteItem(int item) override;
  bool IsAmountDerived(int item, int row, int col) const override;
  void LoadSumRow(int r) override;
};

void RegisterHenlagForm();
