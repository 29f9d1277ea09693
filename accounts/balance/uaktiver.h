// The customer's assets in private or mixed use, one per tab: text, person 1's share,
// registration number, voucher and note; eleven amount rows for both years, of which additions
// and disposals, capital movements and operating expenses may come from their own lines, and a
// total sale; the sums of the value and the gain for the tax return.
#pragma once

#include "accounts/forms/uprpost.h"

inline constexpr int cKindAktiver = 44;

class TfAktiver : public TfPrPost {
  Q_OBJECT
public:
  TfAktiver(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static TPrIndParams Parameters();
  static TPrPostParams PostParameters();

  enum : int { ctTekst, ctAndel, ctRegNr, ctBilag, ctNote };
  enum : int { ciTekst, ciSpec, ciNu, ciEx };
  // The rows with a check box: three open their line dialogs, row 9 marks a total sale.
  enum : int { rTilAfgang = 3, rKapital = 4, rDrift = 5, rTotalSalg = 9 };

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  bool IsAmountDerived(int item, int row, int col) const override;
  void Recompute() override;
  void RecomputeSums() override;
  int SumRowCount() const override;
  void LoadSumRow(int r) override;
  void FreeSums() override;
};

void RegisterAktiverForm();
