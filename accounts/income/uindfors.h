// The back-dated income year of a person: seven fixed items, each with this year's total from the
// person's other accounts, the share of last year's income year typed here and the rest; below
// them the amounts under their SK numbers. All data lie in the person's one record.
#pragma once

#include <array>

#include "accounts/core/summaries/sumperson.h"
#include "accounts/forms/uprliste.h"

class QCheckBox;
class QLineEdit;
class TForskudtIndkObj;

class TfIndFors : public TfPrFasteRaekker {
  Q_OBJECT
public:
  TfIndFors(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person);
  static TPrIndParams Parameters();

  enum : int { ctTekst, ctIAlt, ctSidsteAar, ctDetteAar };
  static constexpr int cRaekker = 7;

  QWidget* FieldPanel = nullptr;
  QLineEdit *SENrField = nullptr, *BilagNrField = nullptr;
  QCheckBox* NoteCheckbox = nullptr;
  // The row buffer: per item its total, last year's share and this year's.
  std::array<TForskudtLinje, cRaekker> Linjer{};

  TForskudtIndkObj& Record() const;
  // The record's shares and fields into the buffer and the panel, and back.
  void LoadAll();
  void StoreAll();
  void EditNote();

  bool GetFlag(int r, TPrFlag flag) const override;
  std::string ItemText(int r) const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  bool IsCellComputed(int r, int col) const override;
  void Recompute() override;
  void RecomputeSums() override;
  int SumRowCount() const override { return cRaekker; }
  void LoadSumRow(int r) override;
  void FreeSums() override;
  void MirrorClosing() override;
  void TakeCopy() override;
  bool ListChanged() const override;
  void RestoreCopy() override;
  void DropCopy() override;

protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  std::unique_ptr<TForskudtIndkObj> FCopy;
};
