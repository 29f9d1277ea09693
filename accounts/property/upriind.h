// The redemption of every mortgage: the remaining debt at redemption and the amount it was
// redeemed at, this year and last year; the new-loan form with the redemption's detail.
#pragma once

#include "accounts/property/upriopt.h"

class TfPriInd : public TfPriOptInd {
  Q_OBJECT
public:
  TfPriInd(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
};
