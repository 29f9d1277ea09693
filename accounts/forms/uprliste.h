// The entry forms of the accounts module on the kit's template: the list of account records
// reached through the open customer's accounts block each time (an undo may replace it), the
// records' flags and notes, the module's headers, persons, settings, keys and help, and the
// sub forms' copy of the list.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "accounts/core/records/basisobj.h"
#include "kit/entry/uprind.h"
#include "kit/widgets/entrytable.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class TMainForm;
class TPRKundeSession;
struct TPrEntryForms;

class TfPrListe : public TfTqPrInd {
  Q_OBJECT
public:
  // LastYear and Ids are the form's column lists for the column settings (255: no such column).
  TfPrListe(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, TPrIndParams params,
            const std::vector<uint8_t>& lastYear, const std::vector<uint8_t>& ids);
  ~TfPrListe() override;

  TPRKundeSession& S;
  TPrEntryForms& Forms;
  // The main window's save, which says why when the file refuses; without one the save here.
  std::function<bool()> SaveHook;

  // Where the form's list lives in the accounts block.
  virtual std::unique_ptr<TObjList>& ListSlot() const = 0;
  virtual std::unique_ptr<TBasisObj> NewRecord() const = 0;
  TObjList& List() const { return *ListSlot(); }
  TBasisObj& Rec(int r) const;
  // The record whose voucher, note mark and note lines row R shows (mirror forms: a detail).
  virtual TBasisObj& NoteRec(int r) const { return Rec(r); }

  int ListCount() const override;
  bool IsItemEmpty(int item) const override;
  void InsertItem(int at) override;
  void DeleteItem(int at) override;
  void ResetItem(int at) override;
  void ClearItems() override;
  bool GetFlag(int r, TPrFlag flag) const override;
  void SetFlag(int r, TPrFlag flag, bool on) override;
  std::vector<std::string> GetNoteLines(int r) const override;
  void SetNoteLines(int r, const std::vector<std::string>& lines) override;
  bool ExAarUnlocked() const override;
  void SavePRKunde() override;
  bool RunNoteDialog(std::vector<std::string>& lines) override;
  std::string InputColHeader(int col) const override;
  std::string SumColHeader(int col) const override;
  std::string InputTypeTitle() const override;
  std::string PersonName(int person) const override;
  bool SinglePerson() const override;
  bool AutoEnter() const override;
  bool AlwaysMax() const override;
  bool IsToggleKey(int vk, uint8_t shift) const override;
  bool IsPickListKey(int vk, uint8_t shift) const override;
  long HelpContextOfKind() const override;
  void SetHelpTags() override;
  int HelpContextOfLine(int col) const override;
  void ShowHelpPopup(int helpId) override;
  void ShowCalculator() override;
  void CloseCalculator() override;
  void TakeCopy() override;
  bool ListChanged() const override;
  void RestoreCopy() override;
  void DropCopy() override;

  // The sum table's cells: the row text, then amounts, all read-only, the total row gray.
  void SetupSumTable();
  // Column 0 of sum row R: "I alt" over the total, else the text of the record it sums.
  std::string SumRowText(int r) const;

  // The hidden columns the settings give for the two lists.
  std::bitset<128> ColumnSettings(const std::vector<uint8_t>& lastYear, const std::vector<uint8_t>& ids) const;

  // The panel over the table of a form with one voucher: the CVR/SE number, the voucher number and
  // the note mark, put at the top of Panel4.
  struct TBilagPanel {
    QWidget* Panel;
    QLineEdit* SENr;
    QLineEdit* BilagNr;
    QCheckBox* Note;
  };
  TBilagPanel AddBilagPanel(const char* seLabel, const char* bilagLabel);
  // The popup over the input table of a form that sorts nothing: the calculator and the help
  // Context ("Hvad er det?" hidden for -1).
  void ShowTableMenu(int context);
  // A calculator drop on the input table's heading row falls outside the cells that take amounts.
  void DropOnHeadingIsOutside();
  // What the voucher field and the note box of a form on one record run.
  struct TBilagFeltHandlinger {
    std::function<void()> Load, Store, Note;
  };
  // The voucher field's and the note box's own events: entering runs Load, leaving Store; Enter
  // moves from the field to the box and from the box to the input table; Space or a left click on
  // the box runs Note. True when the event was consumed.
  bool BilagFeltEvent(QObject* watched, QEvent* e, QWidget* bilag, QCheckBox* note, const TBilagFeltHandlinger& h);
  // A button at the right end of the row buttons' panel, 8 pixels from its edge on every resize.
  QPushButton* AddRightButton(const char* name, const char* caption, int width);
  void FormActivate() override;

  // The template's last steps of construction, run by the form's own constructor once its
  // columns are set: buffers, hints, the table active.
  void Start();
  // The cell becomes the active one and the table takes the focus.
  void FocusCell(int r, int col);

  // Sub form F opened from Btn: the calculator closed first, F run modally, then the rows, locks
  // and sums anew and saved (F may have put its copy back).
  template <class F>
  void RunSubForm(QWidget* btn) {
    if (!Registered) return;
    btn->setFocus();
    CloseCalculator();
    {
      F sub(nullptr, S, Forms);
      sub.SaveHook = SaveHook;
      RunSubEntryForm(*this, sub);
    }
    RefreshInput();
    AfterChange();
    InputTable1->setFocus();
  }
  // Buttons in a row at the right of the button panel, the first at the right edge, Gap apart
  // (or each with the gap at its right): the panel is kept as wide as its buttons at the left and
  // these together, so they never lie over each other.
  void PlaceButtonsRight(const std::vector<QWidget*>& buttons, int gap);
  void PlaceButtonsRight(const std::vector<std::pair<QWidget*, int>>& buttons);

  // A single person owns all of every record: the share column is hidden and each share is 100.
  template <class TRec>
  void SinglePersonOwnsAll(int shareCol) {
    if (!SinglePerson()) return;
    HiddenColumns.set(static_cast<size_t>(shareCol));
    for (int r = 1; r < ListCount(); ++r) static_cast<TRec&>(Rec(r)).AndelPerson1 = 100;
  }

protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  // Puts the form's buttons at the button panel's right end; run whenever the panel's width changes.
  virtual void PlaceRightButtons();
  QPushButton* FRightBtn = nullptr;

private:
  std::unique_ptr<TObjList> FCopy;
};

// A form on fixed rows (the amounts of one record, the fields of a slip, a set of figures): no
// list behind the rows, nothing to insert, delete, mark or sort.
class TfPrFasteRaekker : public TfPrListe {
  Q_OBJECT
public:
  TfPrFasteRaekker(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, TPrIndParams params, int raekker,
                   const std::vector<uint8_t>& lastYear = {});

  // The rows below the heading row.
  const int Raekker;

  int ListCount() const override { return Raekker + 1; }
  bool IsItemEmpty(int) const override { return false; }
  void InsertItem(int) override {}
  void DeleteItem(int) override {}
  void ResetItem(int) override {}
  void ClearItems() override {}
  bool GetFlag(int, TPrFlag) const override { return false; }
  void SetFlag(int, TPrFlag, bool) override {}
  std::unique_ptr<TObjList>& ListSlot() const override { return FIngenListe; }
  std::unique_ptr<TBasisObj> NewRecord() const override { return nullptr; }
  void SortItems(bool) override {}

private:
  mutable std::unique_ptr<TObjList> FIngenListe;
};

// A numeric cell of the picture that takes Lo to Hi.
TCellComponent PrRangeCelle(const std::string& picture, int decimals, double lo, double hi,
                            TPictureDataType type = TPictureDataType::pdDouble);
// The voucher number cell of the entry lists, and the number it stores.
TCellComponent PrBilagCelle();
uint16_t BilagNr(double cell);
// A share of person 1 in per cent: three digits, 0 to 100.
TCellComponent PrAndelCelle();
// A one-digit code chosen from a list: 0 to 9, the pick button at the right.
TCellComponent PrKodeCelle();
// A signed amount: "iii,iii,iii", -99 999 999 to 999 999 999.
TCellComponent PrFortegnBeloebCelle();
// The CVR/SE number: 8 digits.
TCellComponent PrSENrCelle();
// A cell's number as a byte, cut to 0..Hi.
uint8_t CelleByte(double cell, double hi = 255);

// An entry form made for the main window: it saves through the window, and its handlers run
// from now on.
void AttachEntryForm(TfPrListe& form, TMainForm& main);
// Registers the form of the kind in the main window's registry: Make builds it on the window's
// customer and entry-form state, and it is attached to the window.
void RegisterEntryForm(int kind, std::function<TfPrListe*(TPRKundeSession&, TPrEntryForms&)> make);
// An amount cell of the entry tables: "999,999,999", 0 to 999 999 999.
TCellComponent PrBeloebCelle();
// The entry forms' validation and pending-edit store for the main window's registry.
void RegisterPRIndtastning();
