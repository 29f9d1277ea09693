// The form of one person's deductions in personal income (pensions, repaid benefits, the
// entrepreneur's account, employer-administered capital pension): the rules of limited tax
// liability and of SK 426.
#pragma once

#include "accounts/income/ufradragliste.h"

inline constexpr int cKindFraPers = 11;

class TfFraPers : public TfFradragListe {
  Q_OBJECT
public:
  TfFraPers(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person);
  static const TFradragArt& FradragArt();

  void ClearForbidden(int r) override;
  bool IsCellComputed(int r, int col) const override;
  void SortItems(bool ascending) override;
};

void RegisterFraPersForm();
