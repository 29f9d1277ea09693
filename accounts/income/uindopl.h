// The information slips of a person entered point by point, one slip per tab: the 21 points
// with this year's and last year's amounts, the director mark and the slip's CVR/SE number,
// voucher number and note. Leaving a slip writes it back as the person's account records.
#pragma once

#include <memory>

#include "accounts/core/summaries/oplseddel.h"
#include "accounts/forms/uprliste.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabBar;

class TfIndOpl : public TfPrFasteRaekker {
  Q_OBJECT
public:
  TfIndOpl(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person);
  ~TfIndOpl() override;
  static TPrIndParams Parameters();

  enum : int { ctOplPkt, ctTekst, ctDetteAar, ctSidsteAar };

  QWidget* TopPanel = nullptr;
  QLineEdit *SENrField = nullptr, *BilagNrField = nullptr;
  QCheckBox* NoteCheckbox = nullptr;
  QTabBar* ActiveOpl = nullptr;
  QPushButton *PrevBtn = nullptr, *NextBtn = nullptr, *NewBtn = nullptr, *DelBtnOpl = nullptr;

  // The slip being edited, its header, and whether anything was changed since the form opened.
  TOplSeddel Seddel;
  TOplSeddelHoved Hoved;
  bool Changed = false;
  bool Carried = false;
  int ShownNr() const { return FShownNr; }

  void LoadSlip(int n);
  void SaveSlip(int n);
  void NewBtnClick();
  void DelBtnClick();
  void PrevBtnClick();
  void NextBtnClick();
  void EditNote();
  void SetButtons();

  std::string ItemText(int r) const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  bool IsCellComputed(int r, int col) const override;
  void SavePRKunde() override;
  void RecomputeSums() override {}
  int SumRowCount() const override { return 1; }
  void LoadSumRow(int) override {}
  bool ValidateRows() override;
  void MirrorClosing() override;
  void TakeCopy() override;
  bool ListChanged() const override;
  void RestoreCopy() override;
  void DropCopy() override;

protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  bool KeyDown(int key, Qt::KeyboardModifiers mods);
  void TabChanged(int index);
  std::unique_ptr<TObjList>& Copy(int i);
  std::array<std::unique_ptr<TObjList>, 4> FCopies;
  int FShownNr = 1;
  bool FLoading = false;
};
