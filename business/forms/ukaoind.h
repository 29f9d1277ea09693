// The KAO information window "KAO oplysninger": per person the capital base at the start and at
// the end of the year, the months of the period and the capital income outside the business. The
// three items of either base can instead be specified in the KAO specification dialog.
#pragma once

#include "business/forms/uvirkindtast.h"

class TfKAOind : public TfVirkIndtast {
  Q_OBJECT
public:
  TfKAOind(TMainForm& main, uint8_t firstPerson, uint8_t lastPerson);

  QPushButton *SpecBtn = nullptr, *SletSpecBtn = nullptr;
  // The specification dialog is open: its own help applies.
  bool SpecOpen = false;

  std::vector<RowDef> RowList() const override;
  int ColumnKind(int col) const override { return col == 1 || col == 2 ? 1 : 0; }
  void BuildRows() override;
  void LoadValues(int virk) override;
  void StoreValues(int virk) override;
  bool CheckForm(int& answer, int& col, int& row) override;
  void SetCaption(int) override {}
  long FormHelpContext() const override { return 700; }
  bool TellsMainOfChange() const override;
  bool ShowHelp(uint16_t command) override;
  void FormActivate() override;

  void UpdateKAOKapitalgrundlag();
  void InputTable1ActiveCellChanged(int row, int col);
  void SpecBtnClick();
  void SletSpecBtnClick();

protected:
  void FormCreate() override;

private:
  void SetRowLocks();
  bool ShownPerson(int col) const { return col >= FirstPerson && col <= LastPerson; }
};

inline constexpr const char* cVaelgPersonKolonne = "Vælg kolonne for Person 1 eller Person 2.";

void RegisterKAOind();
