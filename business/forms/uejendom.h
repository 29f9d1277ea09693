// The property window "Ejendomsoplysninger": per business up to three properties, one column
// each, with the name in the first row and the amounts the property correction needs.
#pragma once

#include <array>
#include <string>

#include "business/forms/uvirkindtast.h"

class QLabel;

class TfEjendom : public TfVirkIndtast {
  Q_OBJECT
public:
  TfEjendom(TMainForm& main, uint8_t firstPerson, uint8_t lastPerson);

  QLabel* labVirkStr = nullptr;
  QPushButton *NewBtn = nullptr, *DelBtn = nullptr;
  // The properties shown of the business on screen, 1..3.
  int FPropertyCount = 1;
  std::array<std::string, 4> Names{}, EditNames{};
  // The notice that a name holds no more characters has been shown.
  bool NavnFuldVist = false;

  std::vector<RowDef> RowList() const override;
  int ColumnKind(int col) const override { return col >= 1 && col <= 3 ? 1 : 0; }
  void InitHeader() override;
  void LoadValues(int virk) override;
  void StoreValues(int virk) override;
  bool CheckForm(int& answer, int& col, int& row) override;
  void SetCaption(int virk) override;
  long FormHelpContext() const override { return 2500; }
  void ShowValues() override;

  void ShowPropertyColumns();
  void NewBtnClick();
  void DelBtnClick();

protected:
  void FormCreate() override;

private:
  void NameDoneEdit(int row, int col);
  int FCountVirk = 0;
};

void RegisterEjendom();
