// The dialog "Specifikation VSO oplysninger": one person's VSO information per business, a tab for
// each business the person runs, with the person's totals beside the business's column. The
// person's amounts become the sums over the businesses.
#pragma once

#include "business/forms/uvsoind.h"

class TfUnderVSOInd : public TfVirkIndtast {
  Q_OBJECT
public:
  // PersonArea: the person's information as it was when the dialog was asked for.
  TfUnderVSOInd(TMainForm& main, const TVsoBlok& personArea, uint8_t person);

  const uint8_t Person;
  const TVsoBlok ForrigeVSOOplysninger;
  QPushButton *bnxOK = nullptr, *bnxCancel = nullptr, *EjendomBtn = nullptr;
  bool CancelChanged = false;
  // A sum question already answered Yes in this dialog.
  bool PrimoSumAccepted = false, IndskudSumAccepted = false, UltimoSumAccepted = false;

  bool Registered() const override { return FAaben; }
  std::vector<int> TabVirksomheder() const override;
  std::vector<RowDef> RowList() const override { return VSORowList(true); }
  int ColumnKind(int col) const override { return col == 1 ? 1 : col == 2 ? 2 : 0; }
  void InitHeader() override;
  void BuildRows() override;
  void LoadValues(int virk) override;
  void StoreValues(int virk) override;
  bool CheckForm(int& answer, int& col, int& row) override;
  void SetCaption(int virk) override;
  long FormHelpContext() const override { return 600; }
  bool TellsMainOfChange() const override { return false; }

  void InputTable1ActiveCellChanged(int row, int col);
  void EjendomBtnClick();
  void OkBtnClick();
  void CancelBtnClick();

  void FormCloseQuery(bool& canClose) override;
  void FormClose(TCloseAction& action) override;

protected:
  void FormCreate() override;

private:
  // The close's write: the business block saved, the form's change kept for the close question.
  void GemUdenAtGlemme();
  // The sum over the person's businesses of an element against its earlier amount; false after
  // a No, with the cell to go back to.
  bool SumAccepteret(int element, bool& accepted, bool afrund, const std::string& tekst, int textNr, int& answer,
                     int& row);
  bool FAaben = false;
};
