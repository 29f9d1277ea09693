// The customer's comparison figures, one column per person: last year's income, contributions,
// deductions, taxes paid and equity, and the private consumption of the five years before, which
// the statements, the capital explanation and the CSV export read. Figures carried from last
// year are read-only while last year is locked; the private consumption stays open. An edit is
// kept in memory and reaches the customer file when the table is left, the form loses the focus
// or closes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "accounts/forms/uprliste.h"

class TExAarTalObj;

inline constexpr int cKindExTal = 48;

class TfExTal : public TfPrFasteRaekker {
  Q_OBJECT
public:
  TfExTal(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  ~TfExTal() override;
  static TPrIndParams Parameters();

  enum : int { ctTekst, ctPerson1, ctPerson2 };
  static constexpr int cRaekker = 41;
  // Rows 1 to this one were carried forward and lock with last year.
  static constexpr int cSidsteLaasteRaekke = 36;
  // The figure of TExAarTalObj that row R (1..41) shows.
  static int ItemOfRow(int r);

  std::vector<std::string> RowTexts;

  TExAarTalObj& Tal() const;
  // The running edit ends and the figures go to the customer file.
  void CommitEdits();

  // The rows are the figures, and there are no sums.
  bool GetFlag(int r, TPrFlag flag) const override;
  std::string ItemText(int r) const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  bool IsCellComputed(int r, int col) const override;
  void RecomputeSums() override {}
  int SumRowCount() const override { return 0; }
  void LoadSumRow(int) override {}
  // Only CommitEdits writes the accounts block.
  void SavePRKunde() override;
  bool InputTable1KeyDown(int key, Qt::KeyboardModifiers mods) override;
  void InputTable1MouseMove(int row, int col) override;
  void FormActivate() override;
  void FormDeactivate() override;
  void FormClose(TCloseAction& action) override;

protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  bool FGem = false;
};

void RegisterExTalForm();
