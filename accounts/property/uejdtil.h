// The additions (positive) and disposals (negative) of one property line by line, this year and
// last year; while they are specified, their sums are the property's additions.
#pragma once

#include "accounts/forms/uaktvtil.h"

class TAnskSalgObj;

inline constexpr int cKindEjdTil = 16;

class TfEjdTil : public TfTilAfgDialog {
  Q_OBJECT
public:
  // Nr: the property's row in the customer's property list.
  TfEjdTil(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int nr);
  ~TfEjdTil() override;
  static TTilAfgMedlem Medlem();

  TAnskSalgObj& AnskSalg() const;
};
