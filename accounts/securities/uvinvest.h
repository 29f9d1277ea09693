// The customer's investment certificates, one per tab: text, person 1's share, type (reported to
// the tax authority or not), paper type (share-based, bond-based, other), input principle, SE,
// account and ISIN numbers, voucher and note; twenty amount rows for both years with six kinds
// of distribution and the gains and losses of share and capital income; the sums of the wealth,
// the share income and the capital income; the trades dialog; and the hand-over of the figures
// to the tax module's certificate screens.
#pragma once

#include "accounts/securities/uvpapir.h"

inline constexpr int cKindInvestering = 39;

class TfVInvest : public TfVPapir {
  Q_OBJECT
public:
  TfVInvest(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static TPrPostParams PostParameters();

  enum : int { ctTekst, ctAndel, ctType, ctInvType, ctPrincip, ctSENr, ctKontoNr, ctFondsKode, ctBilag, ctNote };
  enum : int { ciTekst, ciKurs, ciNu, ciEx };

  // The paper type's pick list "Vælg papirtype"; true when a type was chosen.
  bool ChooseInvType() { return ChooseCode(ctInvType); }
  void RunMovements(int item) override;
};

void RegisterVInvestForm();
