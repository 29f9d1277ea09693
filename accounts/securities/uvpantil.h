// The trades of one mortgage-deed holding, "Pantebreve handler": nominal values and prices per
// 100 of nominal value, on the securities trades dialog.
#pragma once

#include "accounts/securities/uvakttil.h"

class TfVPanTil : public TfVPapirTil {
  Q_OBJECT
public:
  // RecordIndex: the holding's index in the list.
  TfVPanTil(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int32_t recordIndex);
};
