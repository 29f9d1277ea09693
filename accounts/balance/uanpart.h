// The customer's shares in limited partnerships, one per tab: text, person 1's share, type and
// input principle, SE and partnership numbers, voucher and note; seven amount rows for both
// years, of which the wealth movement may come from its own lines; the sums of the wealth, the
// result and the loss carried forward, and the gain on closing for the tax return.
#pragma once

#include "accounts/forms/uprpost.h"

inline constexpr int cKindAnparter = 25;

class TfAnpart : public TfPrPost {
  Q_OBJECT
public:
  TfAnpart(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static TPrIndParams Parameters();
  static TPrPostParams PostParameters();

  enum : int { ctTekst, ctAndel, ctType, ctPrincip, ctSENr, ctKontoNr, ctBilag, ctNote };
  enum : int { ciTekst, ciSpec, ciNu, ciEx };
  // The row whose check box opens the movements dialog.
  enum : int { rBevaegelse = 6 };

  // The movements dialog of share Item, modally.
  void RunBevaegelser(int item);

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  bool IsAmountDerived(int item, int row, int col) const override;
  void DoneEditChecks(int r, int col) override;
  void Recompute() override;
  void RecomputeSums() override;
  int SumRowCount() const override;
  void LoadSumRow(int r) override;
  void FreeSums() override;

private:
  // The recompute runs on every focus change, the message box's own too: the question whether
  // a type-1 share's loss is to go asks once per change, and never while it is showing.
  bool FAskLoss = true;
  bool FAsking = false;
};

void RegisterAnpartForm();
