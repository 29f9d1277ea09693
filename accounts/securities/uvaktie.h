// The customer's share holdings, one per tab: text, person 1's share, type, input and valuation
// principle, SE, account and ISIN numbers, voucher and note; fourteen amount rows for both
// years; the sums of the wealth, the Danish dividends and the share income; the trades dialog;
// and the hand-over of the figures to the tax module's share-income screens.
#pragma once

#include "accounts/securities/uvpapir.h"

inline constexpr int cKindAktie = 37;

class TfVAktie : public TfVPapir {
  Q_OBJECT
public:
  TfVAktie(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static TPrIndParams Parameters();
  static TPrPostParams PostParameters();

  enum : int { ctTekst, ctAndel, ctType, ctPrincip, ctVurdPrincip, ctSENr, ctKontoNr, ctFondsKode, ctBilag, ctNote };
  enum : int { ciTekst, ciKurs, ciNu, ciEx };

  void RunMovements(int item) override;
};

void RegisterVAktieForm();
