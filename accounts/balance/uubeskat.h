// The untaxed income form: inheritance, gifts and the like, with the tax paid on them, this year
// and last year, and the principle that places the income in the capital regulation or the
// income. Lines an information slip wrote belong to the slip: here only their principle changes.
#pragma once

#include "accounts/balance/ulinieliste.h"
#include "accounts/income/uindlon.h"

class TfUbeskat : public TfLinieListe {
  Q_OBJECT
public:
  TfUbeskat(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static const TLinieArt& LinieArt();

  enum : int { ctTekst, ctAndel, ctPrincip, ctIndkomstNu, ctAfgiftNu, ctIndkomstEx, ctAfgiftEx, ctBilag, ctNote };

  bool IsCellComputed(int r, int col) const override;
  bool CanDeleteItem(int r) override;
  bool IsItemProtected(int r) const override;
  bool ValidateRows() override;
};

void RegisterUbeskatForm();
