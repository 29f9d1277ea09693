// The ancestor of the accounts module's entry forms: an input table with one row per record of a
// list (item 0 a placeholder behind the header row), a sum table below it, the row buttons, the
// keys, notes, column sort, calculator drops, help and the save after every change. The forms
// supply the list through the virtual operations below, so the kit knows no accounts types.
#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "kit/widgets/entrygrid.h"
#include "kit/windows/utqsdich.h"

class QAction;
class QKeyEvent;
class QGroupBox;
class QMenu;
class QPushButton;
class QRadioButton;
class QSplitter;
class QWidget;
class TOvcTable;
class TTQBmpBtn;

// The entry forms' shared state in the module: the kind of the form activated last and the last
// column sort (with the security whose trades were sorted).
struct TPrInputState {
  int ActiveInputKind = 0;
  int LastSortKind = -1;
  int LastSortColumn = -1;
  int LastSortItem = 0;
};

enum class TPrIndVariant {
  Main,       // non-modal child window on the live list, with the row buttons
  SubInsDel,  // modal, on a copy taken at opening, with the row buttons
  SubMirror   // modal, its rows the parent's records one to one, with the reset buttons
};

// The record flags the template reads and sets.
enum class TPrFlag { Overfoert, Markeret, HarNote };

// What a form is, as its own Part gives it.
struct TPrIndParams {
  int Kind = 0;
  TPrIndVariant Variant = TPrIndVariant::Main;
  int InputCols = 1, SumCols = 1;
  std::vector<int> InputWidths, SumWidths;
  int MinRows = 2;
  int SumRowLimit = 3;
  int SumHeaderHeight = 34;
  std::string SumCaption = " Sum ";
  int InputStretch = 0, SumStretch = 0;
  int PickListColumn = -1;
  bool PickListHint = true;  // the hint over a pick-list column says "Vælg fra listen"
  int NoteColumn = -1;
  int SecondCheckColumn = -1;  // a check box whose click opens a dialog of its own (message 3028)
  std::vector<int> AmountColumns;      // take calculator drops
  std::vector<int> CarryLockColumns;   // read-only on a carried row until last year is unlocked
  bool SortRunsAfterChange = true;
  bool DropSkipsRange = false;
  bool HasSumView = false;  // the "Samlet"/"Person 1"/"Person 2" radios
  bool PerPerson = false;   // the person button
  bool CaptionWithPerson = false;  // a sub form of one person: its name in the caption
  bool ProtectedRows = false;  // "Slet &Alt" keeps the protected rows
  bool GridCommands = false;   // the controller's "Grid" table is active
  bool ValidatesOnClose = false;  // sub forms: ValidateData on closing
};

// Headers longer than this are cut.
inline constexpr std::size_t cPrHeaderMax = 50;
// Windows key codes the key tests take.
inline constexpr int cVkSpace = 32, cVkDown = 40, cVkF8 = 0x77, cVkF12 = 0x7B;
// Shift states as the key tests take them.
inline constexpr uint8_t cShiftShift = 1, cShiftAlt = 2, cShiftCtrl = 4;

// The shift state and the Windows key code (0 for keys the key tests do not know) of a Qt key.
uint8_t ShiftOf(Qt::KeyboardModifiers mods);
int VkOf(int key);

// The first Max characters (not bytes) of Text.
std::string CutHeader(const std::string& text, std::size_t max = cPrHeaderMax);

class TfTqPrInd : public TfTQSDICh {
  Q_OBJECT
public:
  TfTqPrInd(QWidget* owner, TPrInputState& state, TPrIndParams params);
  ~TfTqPrInd() override;

  const TPrIndParams P;
  TPrInputState& State;

  TEntryGrid InputGrid, SumGrid;
  TOvcTable* InputTable1 = nullptr;
  TOvcTable* SumTable = nullptr;
  QWidget *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr;
  QSplitter* Splitter1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QPushButton *InsBtn = nullptr, *DelBtn = nullptr, *DelAllBtn = nullptr;
  QPushButton *ClearBtn = nullptr, *ClearAllBtn = nullptr;
  QPushButton* PersonBtn = nullptr;
  QRadioButton *Samlet = nullptr, *Person1 = nullptr, *Person2 = nullptr;
  QWidget* BottomPanel = nullptr;  // sub forms
  TTQBmpBtn *OKBtn = nullptr, *CancelBtn = nullptr, *HelpBtn = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction *Lommeregner1 = nullptr, *piSortInputTable1 = nullptr, *PopSep = nullptr, *WhatsThis = nullptr;

  std::array<std::string, 21> InputHeaders{}, SumHeaders{};
  std::bitset<128> HiddenColumns;
  int HelpId = -1;
  bool SortAscending = true;
  bool Closing = false;
  int CurrentPerson = 1;
  int SumView = 0;
  // The form's instance is known to its opener: handlers do nothing while it is not.
  bool Registered = false;

  // ---- What each form supplies ----
  virtual int ListCount() const = 0;
  // The input table's rows (heading row included): one per record unless the form shows one
  // record in fixed rows.
  virtual int InputRowLimit() const { return ListCount(); }
  // The record row R of the input table shows.
  virtual int RecordOfRow(int r) const { return r; }
  // Record R's fields into row R of InputGrid, and back.
  virtual void LoadRow(int r) = 0;
  virtual void StoreRow(int r) = 0;
  virtual bool IsItemEmpty(int item) const = 0;
  // A new record with the class's defaults at At (At = count appends).
  virtual void InsertItem(int at) = 0;
  virtual void DeleteItem(int at) = 0;
  // Record At freed and replaced by a new one (mirror forms: its sub-record).
  virtual void ResetItem(int at) = 0;
  // Every record freed, the placeholder too.
  virtual void ClearItems() = 0;
  virtual std::string ItemText(int r) const = 0;
  virtual bool GetFlag(int r, TPrFlag flag) const = 0;
  virtual void SetFlag(int r, TPrFlag flag, bool on) = 0;
  virtual std::vector<std::string> GetNoteLines(int r) const = 0;
  virtual void SetNoteLines(int r, const std::vector<std::string>& lines) = 0;
  // The customer's last-year figures are open for change.
  virtual bool ExAarUnlocked() const = 0;
  // Whether record R may go; a refusal has said why.
  virtual bool CanDeleteItem(int r) { (void)r; return true; }
  // Whether mirror row R may be reset; a refusal has said why.
  virtual bool CanResetItem(int r) { (void)r; return true; }
  // A row "Slet &Alt" keeps in forms with protected rows.
  virtual bool IsItemProtected(int r) const { (void)r; return false; }
  // The form's clearing rules of record R (amounts a lock forbids set to 0).
  virtual void ClearForbidden(int r) { (void)r; }
  // The form's own read-only cells of record R.
  virtual bool IsCellComputed(int r, int col) const { (void)r, (void)col; return false; }
  // The form's checks of an edited cell, its recomputation, and the save of the accounts block.
  virtual void DoneEditChecks(int r, int col) { (void)r, (void)col; }
  virtual void Recompute() {}
  virtual void SavePRKunde() = 0;
  // The summation object: recomputed from the list, its row count, and row R into SumGrid.
  virtual void RecomputeSums() = 0;
  virtual int SumRowCount() const = 0;
  virtual void LoadSumRow(int r) = 0;
  virtual void FreeSums() {}
  // The list sorted by State.LastSortColumn with the form's sort object.
  virtual void SortItems(bool ascending) = 0;
  // The code choice of the active pick-list column; true when a code was stored in record R.
  virtual bool ChooseCode(int r) { (void)r; return false; }
  // A column whose codes are chosen from a list (forms with more than one override it).
  virtual bool IsPickListColumn(int col) const { return col >= 0 && col == P.PickListColumn; }
  // Message 3028: the dialog of the second check-box column for record R.
  virtual void EditSecondCheck(int r) { (void)r; }
  // The note dialog: Lines edited, whatever the closing (its buttons undo); false when this form
  // was freed while it waited (the module's end), and then nothing of the form may be touched.
  virtual bool RunNoteDialog(std::vector<std::string>& lines) = 0;
  virtual std::string InputColHeader(int col) const = 0;
  virtual std::string SumColHeader(int col) const = 0;
  virtual std::string InputTypeTitle() const = 0;
  virtual std::string PersonName(int person) const { (void)person; return {}; }
  virtual bool SinglePerson() const { return false; }
  virtual bool AutoEnter() const { return false; }
  virtual bool AlwaysMax() const { return false; }
  // The key tests of the module, on Windows key codes.
  virtual bool IsToggleKey(int vk, uint8_t shift) const = 0;
  virtual bool IsPickListKey(int vk, uint8_t shift) const = 0;
  // Help: the window's context, the controls' tags, a column's context.
  virtual long HelpContextOfKind() const { return 0; }
  virtual void SetHelpTags() {}
  virtual int HelpContextOfLine(int col) const { (void)col; return -1; }
  virtual void ShowHelpPopup(int helpId) { (void)helpId; }
  virtual void ShowCalculator() {}
  virtual void CloseCalculator() {}
  // Sub forms: the copy of the list taken at opening.
  virtual void TakeCopy() {}
  virtual bool ListChanged() const { return false; }
  virtual void RestoreCopy() {}
  virtual void DropCopy() {}
  // Mirror forms' own closing steps.
  virtual void MirrorClosing() {}
  // Per-person forms: the other person's list comes into use.
  virtual void PersonChanged() {}
  // Sub forms: the parent form takes the focus back after this form ran.
  TfTqPrInd* ParentForm = nullptr;
  // Sub forms shown over this form: it stays open under them, as they work on its list.
  int SubFormsShown = 0;

  // ---- The template's operations ----
  void InitBuffers();
  void SetHints();
  int RowLimit() const { return InputGrid.RowCount(); }
  void SetRowLimit(int n);
  void AddEmptyRows(int n);
  void InsertRow(int r, bool fromButton);
  // Virtual for forms that trim more than the list shown (both persons' lists).
  virtual void TrimEmptyRows();
  // Ends the running edit keeping its value (a form with more tables ends theirs too).
  virtual void CommitEdit();
  void NextCell();
  void AfterChange();
  void RefreshSums();
  // Every row of the input table from its record, then the table repainted.
  virtual void RefreshInput();
  void SetCaption();
  // The caption, the column headings and the rows as the form shows them once active; for a
  // window that covers the form before it is first activated.
  void ShowHeadings();
  void SetStretchColumns();
  void ApplyHiddenColumns(TEntryGrid& grid, const std::bitset<128>& set);
  void EditNote();
  void SortByColumn(int col);
  bool ValidateData() override;
  // The row checks of the form after trimming; false has said why and put the focus there.
  virtual bool ValidateRows() { return true; }
  void UpdatePersonButton();
  // The clearing rules over every row.
  void ClearAllForbidden();
  // Whether column Col of record R is read-only (the form's cells, carried rows' locked ones).
  bool IsCellReadOnly(int r, int col) const;

  // The events, public so that a script can run them as the window system would.
  void FormActivate() override;
  void FormShow() override;
  void FormDeactivate() override;
  void FormCloseQuery(bool& canClose) override;
  void FormClose(TCloseAction& action) override;
  // True when the key was consumed.
  virtual bool InputTable1KeyDown(int key, Qt::KeyboardModifiers mods);
  void InputTable1DoneEdit(int row, int col);
  void InputTable1Enter();
  void InputTable1Exit();
  virtual void InputTable1MouseMove(int row, int col);
  void InputTable1DragDrop(int row, int col, const std::string& text);
  void InputTable1DropOutside(const std::string& text);
  void ControlMouseMove(QWidget* control);
  void InsBtnClick(bool fromButton = true);
  // The row's first cell that takes an entry becomes the active one.
  void ActivateFirstEntryCell(int row);
  virtual void DelBtnClick();
  void DelAllBtnClick();
  void ClearBtnClick();
  void ClearAllBtnClick();
  void PersonBtnClick();
  void SamletClick(int view);
  void piSortInputTable1Click();
  void WhatsThisClick();
  // Messages 3027 and 3028, queued so that they run after the key or click has been handled.
  void PostEditNote();
  void PostSecondCheck();
  // Puts the form's activation steps through once it is shown.
  void Activate();

protected:
  void Loaded() override;
  void FormCreate() override;
  void resizeEvent(QResizeEvent* e) override;
  // A key while the focus is elsewhere goes to the input table (Tab still moves the focus, and a
  // sub form's OK and Cancel and the form's own entry fields keep their keys).
  void FormKeyDown(int& key, Qt::KeyboardModifiers mods) override;
  // Whether FOCUS, an entry field of the form's own, takes KEY itself: a text, number or choice
  // field every key, a check box or radio button its space, Enter and arrow keys. Such a key is
  // never sent into a table, where it would overwrite the active cell.
  static bool KeepsKey(const QWidget* focus, int key);
  // Gives TABLE the focus and the key being previewed, its text too, so that the first character
  // typed elsewhere starts the table's edit with it.
  void ForwardKey(QWidget* table, int key, Qt::KeyboardModifiers mods);
  bool eventFilter(QObject* watched, QEvent* e) override;
  // Builds the panels, tables, buttons and popup; called by the constructor.
  void BuildControls();
  // The colours and access of the input table's cells of row R.
  virtual void ApplyRowAttributes(int r);

private:
  void LayoutSumTable();
  // The code choice of the pick-list column from its key or its cell's button: a chosen code is
  // stored through an edit of the cell, so that DoneEdit runs.
  void PickCode(int row);
  bool FNotePending = false, FSecondPending = false;
  const QKeyEvent* FPreviewedKey = nullptr;
};

// A form shown modally from a parent form: the parent's edit ends first, the form runs, and the
// parent takes the focus back with its activation steps.
TModalResult RunSubEntryForm(TfTqPrInd& parent, TfTqPrInd& sub);
