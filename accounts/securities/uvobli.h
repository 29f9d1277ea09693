// The customer's bond holdings, one per tab: text, person 1's share, type (tax-free or taxable),
// input principle, SE, account and ISIN numbers, voucher and note; the ultimo price, the index
// factor and the combined price; thirteen amount rows for both years; the sums of the wealth,
// the interest and the taxable price gain; the trades dialog.
#pragma once

#include "accounts/securities/uvpapir.h"

inline constexpr int cKindObligation = 36;

class TfVObli : public TfVPapir {
  Q_OBJECT
public:
  TfVObli(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static TPrPostParams PostParameters();

  enum : int { ctTekst, ctAndel, ctType, ctPrincip, ctSENr, ctKontoNr, ctFondsKode, ctBilag, ctNote };
  enum : int { ciTekst, ciKurs, ciIndeks, ciSamletKurs, ciNu, ciEx };
  // The taxable price gain, held at 0 and locked for a tax-free bond.
  static constexpr int cRowKursavance = 6;

  bool IsAmountDerived(int item, int row, int col) const override;
  void RunMovements(int item) override;
};

void RegisterVObliForm();
