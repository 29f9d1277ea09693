// The trades of one holding of investment certificates, "Investeringsforeningsbeviser handler":
// numbers of certificates and prices per certificate, on the securities trades dialog.
#pragma once

#include "accounts/securities/uvakttil.h"

class TfVInvTil : public TfVPapirTil {
  Q_OBJECT
public:
  // RecordIndex: the holding's index in the list.
  TfVInvTil(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int32_t recordIndex);
};
