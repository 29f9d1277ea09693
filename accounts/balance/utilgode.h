// The other receivables form: receivables not entered under another account kind, with their
// closing and opening balances, the capital income of this year and last year, and a valuation
// principle that decides whether the line is counted; the owners' current accounts that the
// business module keeps stand among them, their share and amounts locked.
#pragma once

#include "accounts/balance/ulinieliste.h"

inline constexpr int cKindTilgode = 27;

class TfTilgode : public TfLinieListe {
  Q_OBJECT
public:
  TfTilgode(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static const TLinieArt& LinieArt();

  enum : int { ctTekst, ctAndel, ctPrincip, ctUltimo, ctPrimo, ctKapitalIndkNu, ctKapitalIndkEx, ctBilag, ctNote };

  bool IsCellComputed(int r, int col) const override;
  bool CanDeleteItem(int r) override;
  // "&Slet linie" is off on a current account's row.
  void InputTable1EnteringRow(int r);
  void FormActivate() override;
};

void RegisterTilgodeForm();
