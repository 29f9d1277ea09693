// The form of one person's other deductions (union dues, travel, maintenance, gifts, the special
// deductions of limited tax liability, the basis of the employment deduction), with the mark that
// places a deduction among the capital regulations of the capital account instead of under the
// private consumption.
#pragma once

#include "accounts/income/ufradragliste.h"

inline constexpr int cKindFraLign = 12;

class TfFraLign : public TfFradragListe {
  Q_OBJECT
public:
  TfFraLign(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person);
  static const TFradragArt& FradragArt();

  void SortItems(bool ascending) override;
};

void RegisterFraLignForm();
