// The mortgage-credit amounts of every mortgage: the capital-loss deduction and the reserve fund,
// taxable and not, this year and last year. Only a mortgage-credit loan has them; the other rows
// are closed.
#pragma once

#include "accounts/property/upridetalje.h"

class TPriKreditObj;

inline constexpr int cKindPriReal = 22;

class TfPriReal : public TfPriDetalje {
  Q_OBJECT
public:
  TfPriReal(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static TPrIndParams Parameters();

  enum : int { ctTekst, ctKurstabNu, ctSkatNu, ctEjSkatNu, ctKurstabEx, ctSkatEx, ctEjSkatEx, ctBilag, ctNote };

  TPriKreditObj& Kredit(int r) const;
  TBasisObj& Detalje(int r) const override;
  uint8_t& IBrug(int r) const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  void ResetItem(int at) override;
  bool IsCellComputed(int r, int col) const override;
  void RecomputeSums() override;
  int SumRowCount() const override;
  void LoadSumRow(int r) override;
  void FreeSums() override;
  void SortItems(bool ascending) override;
};
