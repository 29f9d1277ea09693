// The business schedule window "Virksomhedsskema": per business the result statement, the tax
// corrections, the balance and the owner's movements, field by field, with the sign of each row.
// The sums and the key figures of a business taken from the schedule follow every store.
#pragma once

#include "business/forms/uvirkindtast.h"

class TfS569Ind : public TfVirkIndtast {
  Q_OBJECT
public:
  explicit TfS569Ind(TMainForm& main);

  std::vector<RowDef> RowList() const override;
  int ColumnKind(int col) const override { return col == 2 ? 1 : 0; }
  void BuildRows() override;
  void LoadValues(int virk) override;
  void StoreValues(int virk) override;
  bool CheckForm(int& answer, int& col, int& row) override;
  void SetCaption(int virk) override;
  long FormHelpContext() const override { return 2400; }
  void ShowValues() override;
  void FormActivate() override;

  // The row's sign, "+", "-" or empty.
  std::string Fortegn(int row) const;

protected:
  void FormCreate() override;
};

// Closes the key figures window when it is open: it edits the same key figures.
void CloseHovedtalFor(TMainForm& main);
void RegisterS569Ind();
