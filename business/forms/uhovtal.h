// The key figures window "Hovedtal": per business its result before interest, the financing
// items, the employers' association fee, the capital income outside the business and the owner's
// tax balance, beside the persons' totals.
#pragma once

#include "business/forms/uvirkindtast.h"

class TfHovedtal : public TfVirkIndtast {
  Q_OBJECT
public:
  TfHovedtal(TMainForm& main, uint8_t firstPerson, uint8_t lastPerson);

  std::vector<RowDef> RowList() const override;
  int ColumnKind(int col) const override;
  void LoadValues(int virk) override;
  void StoreValues(int virk) override;
  bool CheckForm(int& answer, int& col, int& row) override;
  void SetCaption(int virk) override;
  long FormHelpContext() const override { return 2300; }

protected:
  void FormCreate() override;
};

void RegisterHovedtal();
