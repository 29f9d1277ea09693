// The four forms of a person's tax payments (tax and labour-market contributions of earlier
// years, B-tax, the contributions on B income): the person's one record of the kind with its
// amount rows for this year and last year, its voucher number and note, and one sum row with the
// balance at the start, the regulation and the balance at the end of this year. A button switches
// to the other person of a couple. The four differ only by their member's table.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "accounts/forms/uprpost.h"

class QCheckBox;
class T4KolonneObj;
class TPersonObj;
class TPictureField;

inline constexpr int cKindSkAZedi = 32, cKindSkABidr = 33, cKindSkBZedi = 34, cKindSkBBidr = 35;

// A member of the tax payment forms.
struct TSkZediMedlem {
  int Kind = 0;
  const char* Name = "";
  // The person's record of the kind; every person has one.
  TBasisObj& (*Post)(TPersonObj& person) = nullptr;
  // Rows 1.. : the record's pair or kind of each year, in a signed or a positive-only cell.
  std::vector<TPrBeloebRaekke> Rows;
  // Rows closed in a year whose opening is payable (below 0), and receivable (above 0).
  std::vector<int> LukketVedSkyldig, LukketVedTilgode;
  bool (*PrimoNegativ)(const TPRKundeSession&, uint8_t person, int year) = nullptr;
  bool (*PrimoPositiv)(const TPRKundeSession&, uint8_t person, int year) = nullptr;
  // Rows whose this-year cell is always read-only, and rows read-only in both years.
  std::vector<int> LukketDetteAar, LukketBeggeAar;
  bool (*Overfoert)(const TPRKundeSession&, uint8_t person) = nullptr;
  // The derivation after every change, and this year's balance into the summary global Sum.
  void (*Opdater)(TPRKundeSession&, uint8_t person) = nullptr;
  void (*IAlt)(TPRKundeSession&, uint8_t person) = nullptr;
  std::unique_ptr<T4KolonneObj> TPRKundeSession::*Sum = nullptr;
};

// The member of kind 32 to 35; another kind raises ERangeError.
const TSkZediMedlem& SkZediMedlem(int kind);

class TfSkZedi : public TfPrFasteRaekker {
  Q_OBJECT
public:
  TfSkZedi(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int kind, int person);
  ~TfSkZedi() override;
  static TPrIndParams Parameters(const TSkZediMedlem& m);

  enum : int { ctTekst, ctDetteAar, ctSidsteAar };

  const TSkZediMedlem& M;
  QWidget* Panel5 = nullptr;
  TPictureField* BilagNrField = nullptr;
  QCheckBox* NoteCheckbox = nullptr;
  std::vector<std::string> RowTexts;

  TBasisObj& Record() const;
  // The voucher number and the note box from the record, and back (no file written).
  void LoadFields();
  void StoreFields();
  // The note dialog on the record's note; its flag follows the lines (no file written).
  void EditRecordNote();

  // The record behind every row: its carried flag and its note.
  bool GetFlag(int r, TPrFlag flag) const override;
  void SetFlag(int r, TPrFlag flag, bool on) override;
  TBasisObj& NoteRec(int) const override { return Record(); }
  std::string ItemText(int r) const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  bool IsCellComputed(int r, int col) const override;
  void Recompute() override;
  void RecomputeSums() override;
  int SumRowCount() const override { return 1; }
  void LoadSumRow(int r) override;
  void FreeSums() override;
  void PersonChanged() override;
  // Only an amount edit writes the accounts block.
  void SavePRKunde() override;
  // The running edit ends, and the voucher number and note box go into the record.
  void CommitEdit() override;
  void RefreshInput() override;
  bool InputTable1KeyDown(int key, Qt::KeyboardModifiers mods) override;
  void InputTable1MouseMove(int row, int col) override;
  void FormActivate() override;

protected:
  void FormKeyDown(int& key, Qt::KeyboardModifiers mods) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  bool FGem = false;
};

void RegisterSkZediForms();
