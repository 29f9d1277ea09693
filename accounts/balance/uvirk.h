// The customer's businesses, one per tab: text, person 1's share, input and valuation principle,
// SE number, voucher and note; the operating equity at the end of the year and the movements
// that lead to it, for this year and last year; the equity sums by person. A business kept in the
// business module shows that module's figures read-only and cannot be deleted.
#pragma once

#include "accounts/balance/uprpostkol.h"
#include "accounts/core/records/virktal.h"
#include "accounts/core/summaries/sumvirktal.h"

inline constexpr int cKindVirk = 49;

class TfVirk : public TfPrTalPost<TVirkTalObj, TSumVirkTalObj> {
  Q_OBJECT
public:
  TfVirk(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static TPrIndParams Parameters();
  static TPrPostParams PostParameters();

  enum : int { ctTekst, ctAndel, ctPrincip, ctVurdPrin, ctSENr, ctBilag, ctNote };
  enum : int { ciTekst, ciCheck, ciNu, ciEx };

  // The pick lists of the input and the valuation principle (year 1); true when a code was chosen.
  bool ChoosePrincip() { return ChooseCode(ctPrincip); }
  bool ChooseVurdPrincip() { return ChooseCode(ctVurdPrin); }
  bool ChooseHeaderCode(int col) override;

  bool IsHeaderLocked(int item, int col) const override;
  bool IsDeleteLocked(int item) const override;
  bool IsAmountDerived(int item, int row, int col) const override;
  void LoadSumRow(int r) override;
};

void RegisterVirkForm();
