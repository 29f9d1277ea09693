// The cash holdings form: per row a text, person 1's share, the holding at the end and at the
// start of the year, a voucher number and a note; the sums of the wealth at the start, its
// change and the end, for both persons or one.
#pragma once

#include "accounts/balance/ulinieliste.h"

inline constexpr int cKindKontant = 29;

class TfKontant : public TfLinieListe {
  Q_OBJECT
public:
  TfKontant(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  // The form's parameters, for a form on the cash list with other ones.
  TfKontant(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, TPrIndParams params);
  static const TLinieArt& LinieArt();
  static TPrIndParams Parameters();

  enum : int { ctTekst, ctAndel, ctUltimo, ctPrimo, ctBilag, ctNote };

  bool CanDeleteItem(int r) override;
};

// Registers the form for its entry kind in the main window's registry.
void RegisterKontantForm();
