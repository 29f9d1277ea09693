// The ancestor of the business module's table entry windows: a grid whose rows come from the
// window's row list, captions from the screen-text file, one business column and/or person
// columns, the business tabs, and the check when the operator leaves the window or closes it.
// Each window gives its rows, its load and store order and its check.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "business/core/virkkontrol.h"
#include "business/forms/ktotxtny.h"
#include "business/virkvinduer.h"
#include "kit/widgets/entrygrid.h"
#include "kit/windows/utqsdich.h"

class QAction;
class QMenu;
class QPushButton;
class QWidget;
class TMainForm;
class TOvcTable;
class TTabControl;
class TVirkSession;

struct RowDef {
  int32_t TextNr = 0;
  uint8_t Kind = 0;
  int32_t HelpContext = 0;
};

// A key as the key tests of the entry windows take it: the key code (Enter 13, F5 116, else 0)
// and the shift state (Shift 1, Alt 2, Ctrl 4).
uint16_t VirkKeyCode(int key);
uint8_t VirkShiftState(Qt::KeyboardModifiers mods);

// The most value columns a window of the pattern has (the simulation table's five).
inline constexpr int cMaxValueCols = 5;

inline constexpr const char* cDropIkkeAabent = "Beløb kan kun overføres til åbne felter";

class TfVirkIndtast : public TfTQSDICh {
  Q_OBJECT
public:
  // ValueCols: the value columns after the text column; BusinessTabs: one tab per business.
  TfVirkIndtast(TMainForm& main, TVirkIndtastArt art, uint8_t firstPerson, uint8_t lastPerson, int valueCols,
                bool businessTabs);
  ~TfVirkIndtast() override;

  TMainForm& Main;
  const TVirkIndtastArt Art;
  const int ValueCols;
  uint8_t FirstPerson, LastPerson;
  int PageIndex = 0;

  // Row 0 is the header; rows 1..RowCount() come from the row list.
  std::vector<RowDef> RowDefs;
  std::vector<std::string> RowTexts;
  std::array<std::string, cMaxValueCols + 1> HeaderTexts{};
  std::vector<std::array<double, cMaxValueCols + 1>> Values, EditValues;
  std::vector<RowState> RowStates;

  bool Changed = false, MustCheck = false, Validated = false, CheckOnLeave = false, CloseAccepted = false;
  bool Editing() const { return Grid.Editing(); }

  TEntryGrid Grid{1, 1};
  TOvcTable* InputTable1 = nullptr;
  TTabControl* TabSet = nullptr;
  QWidget* Panel1 = nullptr;
  QPushButton *NextBtn = nullptr, *PrevBtn = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Lommeregner1 = nullptr;

  TVirkSession& Virk();
  int RowCount() const { return static_cast<int>(RowDefs.size()) - 1; }
  // The window is the one the main window holds for its code.
  virtual bool Registered() const;
  // The business of the shown tab; SelectVirk takes a business number too.
  int CurrentVirk() const;
  int VirkCount() const;

  // ---- What each window gives ----
  virtual std::vector<RowDef> RowList() const = 0;
  // 1 for an editable value column, 2 for a column of totals, 0 otherwise.
  virtual int ColumnKind(int col) const = 0;
  virtual void LoadValues(int virk) = 0;
  virtual void StoreValues(int virk) = 0;
  // False after a failure, with the answer of the question and the cell to go back to.
  virtual bool CheckForm(int& answer, int& col, int& row) = 0;
  using TForm::SetCaption;
  virtual void SetCaption(int virk) = 0;
  virtual long FormHelpContext() const = 0;
  // The businesses the tabs show, in tab order: every business, unless a window says otherwise.
  virtual std::vector<int> TabVirksomheder() const;
  // What the window does with an answer the template does not know; true lets the operator go.
  virtual bool OtherAnswer(int answer) { (void)answer; return true; }
  // The window's own changes outside the grid, before the template's leave and close steps.
  virtual void BeforeLeave() {}
  // Whether a recalculation tells the main window of the change.
  virtual bool TellsMainOfChange() const { return true; }

  // ---- The template ----
  void InitBuffers();
  virtual void InitHeader();
  // Row kinds and captions from the screen-text file.
  void ReadRowTexts();
  // Row table, captions and the first load.
  virtual void BuildRows();
  void CopyValuesToEdit();
  void CopyEditToValues();
  // Value rows in order: the next input or computed row after Row, and the next row of Kind.
  int NextValueRow(int row) const;
  int NextRowOfKind(uint8_t kind, int row) const;
  int FindRowByTextNo(int number) const;
  int FirstBusinessOfPerson(int person) const;
  bool ActiveCellChanged();
  virtual void Recalculate();
  virtual void SaveChanges();
  virtual bool ValidateForm();
  // The check on leaving: false, with the focus taken back, when it failed.
  bool LeaveCheck();
  // The grid's cells from EditValues and the row states.
  virtual void ShowValues();
  void EndEdit();
  void SetActiveCell(int row, int col);
  void NextBtnClick();
  void PrevBtnClick();
  void SelectVirk(int virk);
  void AdjustRowHeights(int page);
  void FitTextColumn();
  long RowHelpContext() const;
  virtual bool ShowHelp(uint16_t command);
  void Lommeregner1Click();
  // A calculator value dropped on a cell (Row, Col) of the grid; Row -1 off the cells.
  void InputTable1DragDrop(int row, int col, const std::string& text);
  void InputTable1DoneEdit(int row, int col);
  bool InputTable1KeyDown(int key, Qt::KeyboardModifiers mods);

  // The form's events, public so that tests can run them as the window system does.
  void FormActivate() override;
  void FormDeactivate() override;
  void FormCloseQuery(bool& canClose) override;
  void FormClose(TCloseAction& action) override;

  // The entry window as the main window keeps it.
  static TVirkIndtastVindue Vindue(TfVirkIndtast* form);

protected:
  void FormCreate() override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void TabSetChange();
  // The check's question for a failure of a person's data: 1 save anyway, 3 Cancel.
  static int AskPersonFejl(const TVirkFejl& f, int person);
  // The control that takes the focus when a check fails.
  virtual void TakeFocusBack();
  // The check sends the operator back to cell (Row, Col), editing it.
  void BackToCell(int row, int col);
  void BackToCellLater(int row, int col);
  // The main window lets go of the window as it closes.
  virtual void Unregister();

  bool FChecking = false;
  std::vector<int> FTabVirk;
  // The gate of the main window ran the check since the last activation.
  bool FLeaveChecked = false;
  int FShownVirk = 1;
};

// Opens window Art of the main window and gives it back (tests and the registrations).
TfVirkIndtast* OpenVirkIndtast(TMainForm& main, TVirkIndtastArt art);
