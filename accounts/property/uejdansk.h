// The acquisition and sale of every property: the acquisition sum at the start of the year, the
// additions and disposals of this year and last year (typed, or specified line by line), the
// sale sum on a total disposal and the taxable gain; the sums of the acquisition sums and the
// gain or loss of the properties sold this year.
#pragma once

#include "accounts/forms/uprliste.h"

class TAnskSalgObj;
class TEjendomObj;

inline constexpr int cKindEjdAnsk = 15;

class TfEjdAnsk : public TfPrListe {
  Q_OBJECT
public:
  TfEjdAnsk(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static TPrIndParams Parameters();

  enum : int { ctTekst, ctPrimo, ctTilAfgangNu, ctTilAfgSpec, ctTilAfgangEx, ctSalgssumNu, ctSalgssumEx,
               ctAvanceNu, ctAvanceEx, ctBilag, ctNote };

  TEjendomObj& Ejendom(int r) const;
  TAnskSalgObj& AnskSalg(int r) const;

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  std::string ItemText(int r) const override;
  void ResetItem(int at) override;
  bool CanResetItem(int r) override;
  TBasisObj& NoteRec(int r) const override;
  bool IsCellComputed(int r, int col) const override;
  void Recompute() override;
  void RecomputeSums() override;
  int SumRowCount() const override;
  void LoadSumRow(int r) override;
  void FreeSums() override;
  void SortItems(bool ascending) override;
  // Message 3028: the additions of row R line by line.
  void EditSecondCheck(int r) override;
  void TakeCopy() override;
  void MirrorClosing() override;
};
