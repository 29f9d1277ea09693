// The trades of one bond holding, "Obligationer handler": nominal values and prices per 100 of
// nominal value, on the securities trades dialog.
#pragma once

#include "accounts/securities/uvakttil.h"

class TfVOblTil : public TfVPapirTil {
  Q_OBJECT
public:
  // RecordIndex: the holding's index in the list.
  TfVOblTil(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int32_t recordIndex);
};
