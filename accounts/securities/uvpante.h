// The customer's mortgage deeds, one per tab: text, person 1's share, type (in a depot or not),
// input principle, SE, account and ISIN numbers, voucher and note; one ultimo price; twelve
// amount rows for both years; the sums of the wealth, the interest and the taxable price gain;
// the trades dialog. The securities program hands over no deeds, so none is locked by it.
#pragma once

#include "accounts/securities/uvpapir.h"

inline constexpr int cKindPantebrev = 38;

class TfVPante : public TfVPapir {
  Q_OBJECT
public:
  TfVPante(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static TPrPostParams PostParameters();

  enum : int { ctTekst, ctAndel, ctType, ctPrincip, ctSENr, ctKontoNr, ctFondsKode, ctBilag, ctNote };
  enum : int { ciTekst, ciKurs, ciNu, ciEx };

  void RunMovements(int item) override;
};

void RegisterVPanteForm();
