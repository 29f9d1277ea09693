// The interest income and expense of every bank account, this year and last year, in place of
// its single net interest; an account whose interest record holds data takes its net interest
// from it.
#pragma once

#include <map>
#include <utility>

#include "accounts/forms/uprliste.h"

class TBankMlmObj;
class TBankRntObj;

inline constexpr int cKindBankRnt = 24;

class TfBankRnt : public TfPrListe {
  Q_OBJECT
public:
  TfBankRnt(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static TPrIndParams Parameters();

  enum : int { ctTekst, ctKontoNr, ctIndtaegtNu, ctUdgiftNu, ctIndtaegtEx, ctUdgiftEx, ctBilag, ctNote };

  TBankMlmObj& Konto(int r) const;
  TBankRntObj& Renter(int r) const;

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  std::string ItemText(int r) const override;
  void ResetItem(int at) override;
  TBasisObj& NoteRec(int r) const override;
  bool IsCellComputed(int r, int col) const override;
  void Recompute() override;
  void RecomputeSums() override;
  int SumRowCount() const override;
  void LoadSumRow(int r) override;
  void FreeSums() override;
  void SortItems(bool ascending) override;
  void TakeCopy() override;
  void MirrorClosing() override;

private:
  // Each account's flag follows its interest record; an account without one gets back the net
  // interests it had at opening, so the file never holds interests derived from nothing.
  void FollowDetails();
  // By record, not by row: a sort while the form is open moves the rows.
  std::map<const TBankMlmObj*, std::pair<double, double>> FNettoVedStart;
};
