// The entry forms of the accounts module on the kit's template: the list of account records
// reached through the open customer's accounts block each time (an undo may replace it), the
// records' flags and notes, the module's headers, persons, settings, keys and help, and the
// sub forms' copy of the list.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "accounts/core/basisobj.h"
#include "kit/uprind.h"

class QCheckBox;
class QLineEdit;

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
  std::vector<std::string> RunNoteDialog(const std::vector<std::string>& lines) override;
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

  // A single person owns all of every record: the share column is hidden and each share is 100.
  template <class TRec>
  void SinglePersonOwnsAll(int shareCol) {
    if (!SinglePerson()) return;
    HiddenColumns.set(static_cast<size_t>(shareCol));
    for (int r = 1; r < ListCount(); ++r) static_cast<TRec&>(Rec(r)).AndelPerson1 = 100;
  }

private:
  std::unique_ptr<TObjList> FCopy;
};

// A numeric cell of the picture that takes Lo to Hi.
TCellComponent PrRangeCelle(const std::string& picture, int decimals, double lo, double hi,
                            TPictureDataType type = TPictureDataType::pdDouble);
// The voucher number cell of the entry lists, and the number it stores.
TCellComponent PrBilagCelle();
uint16_t BilagNr(double cell);

// An entry form made for the main window: it saves through the window, and its handlers run
// from now on.
void AttachEntryForm(TfPrListe& form, TMainForm& main);
// The entry forms' validation and pending-edit store for the main window's registry.
void RegisterPRIndtastning();
