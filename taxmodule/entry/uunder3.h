// "Specifikation - Person n": the lines (text, amount, full-year amount) behind one amount field
// of the return. The window edits a copy of the field's lines, sums them and, on OK, puts the
// lines back into the field's value object, the sums into the field's four-amount block and
// saves the customer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/feltcelle.h"
#include "data/kundesession.h"
#include "data/sfeltobj.h"
#include "kit/widgets/entrygrid.h"
#include "kit/windows/ufbasedlg.h"

class QLabel;
class QMenu;
class QPushButton;
class TMainForm;
class TOvcTable;

// Grid columns.
inline constexpr int cSpecTekstKol = 0, cSpecBeloebKol = 1, cSpecHelaarKol = 2;
inline constexpr int cSpecMaxLinjer = 100;
// The widest line grid of the specification dialogs.
inline constexpr int cSpecMaxKolonner = 7;

// One amount column of a line grid: its title and the line amount it shows (0-based).
struct TSpecKolonne {
  std::string Title;
  int Amount;
};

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

  TEntryGrid SubGridModel{2, cSpecMaxKolonner};
  TEntryGrid SumGridModel{1, cSpecMaxKolonner, 0};
  QLabel* OverskriftSpec;
  TOvcTable* SubGrid;
  TOvcTable* SumGrid;
  QPushButton *TQOk1, *TQCancel1, *TQHelp1, *InsBtn, *DelBtn, *DelAllBtn;
  QMenu* PopupMenu1;

  // A cell's text or number taken into its line (the cell being left).
  void CommitCell(int row, int col);
  // The grid column that shows line amount Amount (0-based); -1 when none does.
  int ColumnOf(int amount) const;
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

  // The lines, columns and exempt test of a field: the part every grid dialog sets up alike.
  // ExemptColumn: the column a part-year person's exempt field locks (-1 none).
  void SetupLines(TSSpcFelt0Obj* valueObject, const std::string& fieldNoText, int person, bool partYear,
                  const std::vector<TSpecKolonne>& columns, int exemptColumn, int textWidth, int amountWidth);
  // The amount typed into a column taken into the line; the line's other amounts follow it.
  virtual void CommitAmount(int row, int col, double value, TSSpcLineObj& line);
  virtual void ShowSums();
  // OK: the sums into the dialog's blocks; DeletedEmpty after "Sl&et alt" left no line.
  virtual void PutSums(bool deletedEmpty);
  // OK: the blocks into the tax record before the customer is saved.
  virtual void PutBlocksInRecord();
  // The amounts (0-based, inclusive) a line's emptiness is judged by, and those "&Slet linie" clears.
  int FirstUsedAmount = 2, LastUsedAmount = 3, ClearedAmounts = 6;
  // A line's amount rounded to whole kroner, into its column when one shows it.
  void ShowAmount(int row, int amount);
  TKundeSession& Kunde;
  std::vector<TSpecKolonne> Columns;
  int ExemptColumn = -1;

private:
  void ShowRow(int row);
  void LockRow(int row);
  bool EmptyLine(const TSSpcLineObj& l) const;
  void UpdateButtons();
  void RefreshGrids();
  bool FExempt = false;
};

// A sub-specification window over the main window's customer: OK saves it there and marks it
// changed.
std::unique_ptr<TfUnderSpec3> NewUnderSpec3(TMainForm& main, QWidget* owner);
// Runs Spec, set up, over its owner, which may be freed meanwhile and the window with it; true
// when OK took it, with Block and HasLines read from it.
bool RunSpecSum(std::unique_ptr<TfUnderSpec3> spec, TFeltCelle& block, bool& hasLines);
// Ties a specification window to the main window's customer.
void TieUnderSpecToMain(TfUnderSpec3& w, TMainForm& main);
