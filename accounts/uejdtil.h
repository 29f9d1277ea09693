// The additions (positive) and disposals (negative) of one property line by line, this year and
// last year; while they are specified, their sums are the property's additions.
#pragma once

#include "accounts/uprliste.h"

class TAnskSalgObj;

inline constexpr int cKindEjdTil = 16;

class TfEjdTil : public TfPrListe {
  Q_OBJECT
public:
  // Nr: the property's row in the customer's property list.
  TfEjdTil(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int nr);
  ~TfEjdTil() override;
  static TPrIndParams Parameters();

  enum : int { ctTekst, ctTilAfgangNu, ctTilAfgangEx, ctBilag, ctNote };

  const int Nr;
  TAnskSalgObj& AnskSalg() const;

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  std::string ItemText(int r) const override;
  std::string InputTypeTitle() const override;
  void Recompute() override;
  void RecomputeSums() override;
  int SumRowCount() const override { return 1; }
  void LoadSumRow(int r) override;
  void FreeSums() override;
  void SortItems(bool ascending) override;
  // The undo copy is the whole acquisition record.
  void TakeCopy() override;
  bool ListChanged() const override;
  void RestoreCopy() override;
  void DropCopy() override;

private:
  std::unique_ptr<TAnskSalgObj> FCopy;
};
