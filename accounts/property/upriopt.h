// A new loan or a redemption of every mortgage: two amounts of this year and last year (the
// nominal amount and the proceeds of a new loan, the remaining debt and the amount paid at a
// redemption), the price gain or loss between them in the sums. One form serves both; what
// differs is the detail it edits and the routines around it.
#pragma once

#include <memory>

#include "accounts/property/upridetalje.h"

class TSumPriOptIndObj;

// What the new-loan and the redemption form differ by.
struct TPriOptIndArt {
  int Kind;
  const char* Name;
  // The mortgage's detail and its flag.
  TBasisObj& (*Detalje)(TPrioritetObj& p);
  uint8_t& (*IBrug)(TPrioritetObj& p);
  // A fresh detail in place of the old.
  void (*NyDetalje)(TPrioritetObj& p);
  double (*Beloeb)(const TBasisObj& d, int year, int kind);
  void (*SetBeloeb)(TBasisObj& d, int year, int kind, double v);
  std::unique_ptr<TSumPriOptIndObj> TPRKundeSession::*Sum;
  void (*Beregn)(TPRKundeSession& s);
  // An amount of last year: this year's are then closed.
  bool (*SidsteAar)(const TPRKundeSession& s, int32_t nr);
  void (*Sorter)(TObjList& list, int column, bool ascending);
};

class TfPriOptInd : public TfPriDetalje {
  Q_OBJECT
public:
  TfPriOptInd(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, const TPriOptIndArt& art);
  static TPrIndParams Parameters(const TPriOptIndArt& art);

  // Kind 0 of both years, then kind 1.
  enum : int { ctTekst, ctNu0, ctEx0, ctNu1, ctEx1, ctBilag, ctNote };

  const TPriOptIndArt& Art;

  TBasisObj& Detalje(int r) const override;
  uint8_t& IBrug(int r) const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  void ResetItem(int at) override;
  bool IsCellComputed(int r, int col) const override;
  void RecomputeSums() override;
  int SumRowCount() const override;
  void LoadSumRow(int r) override;
  void FreeSums() override;
  void SortItems(bool ascending) override;
};

// The new loans of kind 19 and the redemptions of kind 20.
const TPriOptIndArt& PriOptagArt();
const TPriOptIndArt& PriIndfriArt();

class TfPriOpt : public TfPriOptInd {
  Q_OBJECT
public:
  TfPriOpt(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
};
