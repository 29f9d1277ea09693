// The two deduction forms of one person (deductions in personal income and the other deductions):
// per row a text, the SK number, this year's and last year's deduction, in the second form the
// mark that places it among the capital regulations, an identification number, an account
// number, a voucher number and a note; the sums of this year's deductions per SK number in the
// kind's order. The two differ in their list, the mark's column, their checks and their sums.
#pragma once

#include "accounts/core/records/person.h"
#include "accounts/forms/uprskliste.h"

class TSumFradrObj;

// What makes one deduction form differ from the other.
struct TFradragArt {
  int Kind = 0;
  bool HarKapRegPriv = false;  // the "Kap. Reg/Priv" column after last year's deduction
  int KontoBredde = 95;        // the account number column's width
  // The list's checks of the person, the summation, and where its summary lives.
  void (*Kontroller)(TPRKundeSession&, uint8_t) = nullptr;
  void (*Beregn)(TPRKundeSession&, uint8_t) = nullptr;
  std::unique_ptr<TSumFradrObj> TPRKundeSession::*Sum = nullptr;
  std::unique_ptr<TObjList> TPersonObj::*Liste = nullptr;
};

class TfFradragListe : public TfPrSkListe {
  Q_OBJECT
public:
  TfFradragListe(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, const TFradragArt& art, int person);
  static TPrIndParams Parameters(const TFradragArt& art);

  const TFradragArt Art;
  // The columns; the mark's is -1 in the form without it.
  static constexpr int ctTekst = 0, ctFradrag1 = 2, ctFradrag2 = 3;
  const int ctKapRegPriv, ctSENr, ctKontoNr, ctBilag, ctNote;

  std::unique_ptr<TObjList>& PersonList(TPersonObj& person) const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  uint16_t GetSkNr(int r) const override;
  void SetSkNr(int r, uint16_t skNr) override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  std::string ItemText(int r) const override;
  void Recompute() override;
  void RecomputeSums() override;
  int SumRowCount() const override;
  void LoadSumRow(int r) override;
  void FreeSums() override;

protected:
  TSumFradrObj* Sum() const { return (S.*Art.Sum).get(); }
};
