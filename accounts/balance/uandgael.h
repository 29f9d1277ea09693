// The other debt form: debts not entered under another account kind, with their closing and
// opening balances, the interest expense of this year and last year, the creditor's CVR, SE or
// registration number and the account number; the sums show the debts as negative wealth and the
// interest expense for the tax return.
#pragma once

#include "accounts/balance/ulinieliste.h"

inline constexpr int cKindAndenGaeld = 28;

class TfAndGael : public TfLinieListe {
  Q_OBJECT
public:
  TfAndGael(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static const TLinieArt& LinieArt();

  enum : int { ctTekst, ctAndel, ctUltimo, ctPrimo, ctRenteNu, ctRenteEx, ctRegNr, ctKontoNr, ctBilag, ctNote };

  bool CanDeleteItem(int r) override;
};

void RegisterAndGaelForm();
