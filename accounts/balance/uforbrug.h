// The private consumption form: the larger items of private consumption (an advance on an
// inheritance paid to a child, for example) with this year's and last year's amount; the sum
// shows this year's total.
#pragma once

#include "accounts/balance/ulinieliste.h"

inline constexpr int cKindForbrug = 31;

class TfForbrug : public TfLinieListe {
  Q_OBJECT
public:
  TfForbrug(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static const TLinieArt& LinieArt();

  enum : int { ctTekst, ctAndel, ctForbrugNu, ctForbrugEx, ctBilag, ctNote };
};

void RegisterForbrugForm();
