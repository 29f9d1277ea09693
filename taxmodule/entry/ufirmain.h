// "Indtastning af virksomhedsbeløb": the business results and other business information, the
// business tax schemes (VSO, KAO, PSL) and the other schemes on three pages, and the accounts
// information of each of the customer's businesses on the fourth, one business at a time; the
// scheme choice with its clean-up questions, the answers that lock other answers, and the start
// of the business module on the open customer.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "taxmodule/uskatind.h"

class QAction;
class QCheckBox;
class QPushButton;
class TMainForm;
class TTabControl;
class TSSpcVirkRegnskOplObj;

class TfFirmaInd : public TfTqZediInd {
  Q_OBJECT
public:
  TfFirmaInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption, bool estate1,
             bool estate2);

  static constexpr int cPages = 4;
  static constexpr int cSlots = 19;
  // The rows of the four pages under final or preliminary tax.
  static std::array<std::vector<TEntryRowDef>, cPages> Rows(bool final);
  // The heading text of a heading row whose shown number is -n.
  static const char* HeadingText(int n);
  // Where the drop-down of a text number keeps its choice: the page and the slot (0: none), and
  // whether it is a "Ikke oplyst"/"Nej"/"Ja" list.
  struct TChoiceDef {
    int TextNo, Page, Slot;
    bool ThreeWay;
  };
  static const TChoiceDef* ChoiceOf(int textNo);

  // The main window this window works for (set as it is tied to it).
  TMainForm* Main = nullptr;

  // ---- Businesses ----
  TSSpcVirkRegnskOplObj* CurrentAccountsBlock() const;
  int BusinessCount() const;
  bool TabControlChanging();
  void TabControlChange();
  void btnPrevClick();
  void btnNextClick();
  void btnInsertClick();
  void btnDeleteClick();

  // ---- Schemes ----
  void ChangeScheme(int person, bool force);
  bool ConfirmSchemeClearing(int person, int previous, bool force);
  void ClearKaoFields(int person);
  void ClearVsoFields(int person);
  void ApplySchemeCellStates(int person);
  void ConfirmHelaarsChange(int person, int previousChoice);
  void ResetHelaarsCells(int person, const std::vector<int>& fields);
  void TransferBusinessResults();

  // ---- Answers that govern other answers on the accounts page ----
  void Apply603Dependants(int person, bool lock);
  void Apply608Dependants(int person, bool lock);
  void Apply609Dependants(int person, bool lock);
  void Apply612Dependants(int person, bool lock);
  void Apply676Dependants(int person, bool lock);
  void ApplyAllDependants();
  void SetRowPersonLock(int textNo, bool lock, int person);

  // ---- The business module ----
  void SetDependencyMenuItem(QAction* item) { FDependencyMenuItem = item; }
  void SyncDependencyCheckBox();
  void chkVirkClick();
  void VirkStartBtnClick();
  // The module's run for the open customer; Changed carries the main window's changed state.
  void RunBusinessModule(bool fromWindow, bool& changed);
  void ClearLockedSubSpecs();
  void ReloadAfterBusinessModule(bool started);
  void RebuildAfterDependencyRemoved();

  // ---- The pattern's differences ----
  void CopyRowsToRecord() override;
  void CopyRecordToRows() override;
  bool ValidateEntries() override;
  // The checks; Business gets the business whose accounts failed (from 1), Row the remark's row.
  bool ValidateFirma(int& page, int& answer, int& business, int& row, int& column);
  // The remark's code whose row takes the cursor; 0 leaves it.
  int RemarkCode(uint16_t remark, int person) const;
  bool OpenPairSubSpec(int column, int row, bool& accepted, int textNo, int fieldNo);
  void ShowPage(int page);

  std::array<std::array<std::array<int, cSlots + 1>, 3>, cPages> FChoices{}, FGridChoices{};
  std::array<std::string, 2> FBusinessNos, FGridBusinessNos;
  QAction* FDependencyMenuItem = nullptr;
  bool FCheckBoxSync = false;
  bool FSuppressRecheck = false;

  QPushButton* VirkStartBtn = nullptr;
  QCheckBox* chkVirk = nullptr;
  TTabControl* TabControl = nullptr;
  QPushButton *btnPrev = nullptr, *btnInsert = nullptr, *btnDelete = nullptr, *btnNext = nullptr;

protected:
  void FormCreate() override;
  void FormActivate() override;
  void FormDeactivate() override;
  void BuildRows(KtRec& reader) override;
  bool KeepsAccountsLock(int textNo) const override;
  bool StoresFullYear(int textNo) const override { (void)textNo; return false; }
  bool CellChanged() override;
  void StoreRow(bool fromSubSpec) override;
  void ShowRowExtra(int row) override;
  bool CellTakesNumber(int row, int col) const override;
  void CellEdited(int row, int col) override;
  void LastRowEnter(int column) override;
  void PageChanged(int page) override;
  void SetupColumns(int page) override;
  bool OpenFieldSubSpec(int person, int row, bool& accepted, int textNo, int fieldNo) override;

private:
  void ApplyGroup(const std::vector<int>& textNos, int person, bool lock);
  bool ChoicesDiffer(int page, int person) const;
  int ChoiceRowOf(int page, int textNo) const;
  void LoadCurrentBlock();
  void StoreCurrentBlock();
  void FillTabs(int selected);
  bool IsBusinessDependent() const;
  void RebuildRows();
  int PreviousScheme(int person) const;
  bool CopiesFullYear(int person, int textNo) const;
  void LockConvertedCell(TRowCellState& st, TFeltCelle& block, int person, int textNo);
  const TFeltCelle* SchemeAmountField(int textNo) const;
  void TellUnusedSchemeAmount(int textNo, int person);
};
