// The KAO specification dialog "KAO specifikation": the ten items of one person's opening or
// closing capital base, with the subtotal, the net working capital and the total they give.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "business/forms/ktotxtny.h"
#include "data/virkrecord.h"
#include "kit/widgets/entrygrid.h"
#include "kit/windows/utqsdich.h"

class QPushButton;
class QWidget;
class TMainForm;
class TOvcTable;
class TVirkSession;

class TfKAOSpec : public TfTQSDICh {
  Q_OBJECT
public:
  TfKAOSpec(TMainForm& main, uint8_t person, bool primo);

  TMainForm& Main;
  const uint8_t Person;
  const bool Primo;

  TEntryGrid Grid{13, 3};
  TOvcTable* InputTable1 = nullptr;
  QWidget* pnBottom = nullptr;
  QPushButton *bnxOK = nullptr, *bnxCancel = nullptr, *bnxHelp = nullptr;
  std::vector<std::string> RowTexts;
  std::vector<std::array<double, 3>> Values;
  bool OkPressed = false, ModifiedSinceOpen = false, Changed = false;

  double Total() const { return FTotal; }
  double FinansielleAktiver() const { return FFinansielle; }

  void LoadValues();
  void StoreValues();
  void ShowValues();
  // Whether the cell is one the operator types in.
  static bool IsInputCell(int row, int col);
  void InputTable1DoneEdit(int row, int col);
  // A calculator value dropped on a cell; an item cell takes it as if typed.
  void InputTable1DragDrop(int row, int col, const std::string& text);
  void OkBtnClick();
  void CancelBtnClick();
  void bnxHelpClick();

  void FormCloseQuery(bool& canClose) override;
  void FormClose(TCloseAction& action) override;

protected:
  void FormCreate() override;

private:
  TVirkSession& Virk();
  TKAOSpec& Spec();
  void SaveData();
  // The check of the specification; false when the dialog stays open.
  bool CheckSpec();
  void EndEdit();
  // The typed value of a cell taken in and the sums recomputed; true when it changed.
  bool TakeCell(int row, int col);
  TKAOSpec FVedAabning{};
  double FSubtotal = 0, FTotal = 0, FFinansielle = 0;
};
