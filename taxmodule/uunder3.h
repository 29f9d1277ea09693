// "Specifikation - Person n": the lines (text, amount, full-year amount) behind one amount field
// of the return. The window edits a copy of the field's lines, sums them and, on OK, puts the
// lines back into the field's value object, the sums into the field's four-amount block and
// saves the customer.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/feltcelle.h"
#include "data/kundesession.h"
#include "data/sfeltobj.h"
#include "kit/ufbasedlg.h"
#include "platform/ui/entrygrid.h"

class QLabel;
class QMenu;
class QPushButton;
class TMainForm;
class TOvcTable;

// Grid columns.
inline constexpr int cSpecTekstKol = 0, cSpecBeloebKol = 1, cSpecHelaarKol = 2;
inline constexpr int cSpecMaxLinjer = 100;

class TfUnderSpec3 : public TfOIBaseDialog {
  Q_OBJECT
public:
  TfUnderSpec3(QWidget* owner, TKundeSession& kunde);
  ~TfUnderSpec3() override;

  // Kind: the amount column's title (1 "Formue" .. 12 "Antal dage"); ColumnMode 0 writes the sums
  // of amounts 3 and 4 into the person's two cells, 1 and 2 the sum of amount 3 into that cell.
  void SetupSpec(TSSpcFelt0Obj* valueObject, const std::string& fieldNoText, int kind, bool hasFullYearColumn,
                 int person, const TFeltCelle& block, int columnMode);
  // The block as OK left it; true when lines are left.
  bool GetSpecSum(TFeltCelle& block) const;
  static std::string KindTitle(int kind);

  // The customer saved to its file, and marked as changed (the main window's).
  std::function<bool()> SaveCustomer;
  std::function<void()> MarkCustomerChanged;
  // The field's block in the tax record: OK puts the sums there before the customer is saved,
  // so the file holds lines and sums together. None: the caller keeps the block itself.
  TFeltCelle* FieldBlock = nullptr;

  TSSpcFelt0Obj* ValueObject = nullptr;
  std::unique_ptr<TSSpcFelt0Obj> WorkLines;
  std::string FieldNoText;
  int FieldNo = 0;
  int Person = 1;
  bool HasFullYearColumn = false;
  int ColumnMode = 0;
  TFeltCelle Block{};
  double Sums[9]{};
  std::string Heading;
  bool KeepCustomerUnchanged = false;
  bool OkDone = false, Modified = false, AllDeleted = false;
  // Return moves to the next cell ("AutoEnter").
  bool AutoEnter = false;

  TEntryGrid SubGridModel{2, 3};
  TEntryGrid SumGridModel{1, 3, 0};
  QLabel* OverskriftSpec;
  TOvcTable* SubGrid;
  TOvcTable* SumGrid;
  QPushButton *TQOk1, *TQCancel1, *TQHelp1, *InsBtn, *DelBtn, *DelAllBtn;
  QMenu* PopupMenu1;

  // A cell's text or number taken into its line (the cell being left).
  void CommitCell(int row, int col);
  void InsBtnClick();
  void DelBtnClick();
  void DelAllBtnClick();
  void TQOk1Click();
  // The calculator's result dropped on an amount cell of a data row.
  void DropOnCell(int row, int col, const std::string& text);
  TSSpcLineObj* Line(int row) const;
  bool FullYearExempt() const { return FExempt; }

protected:
  void FormCloseQuery(bool& canClose) override;
  void FormClose(TCloseAction& action) override;

private:
  void ShowRow(int row);
  void LockRow(int row);
  void ShowSums();
  void UpdateButtons();
  void RefreshGrids();
  TKundeSession& Kunde;
  bool FExempt = false;
};

// A sub-specification window over the main window's customer: OK saves it there and marks it
// changed.
std::unique_ptr<TfUnderSpec3> NewUnderSpec3(TMainForm& main, QWidget* owner);
