// The seafarers' income form of one person: per row a text, the SK number, the days at sea, this
// year's and last year's income with the A-skat, AM-bidrag and SP-bidrag withheld, the SE
// number, a voucher number and a note. The SK number decides which cells may be filled; the sums
// per SK number follow the seafarer list's order.
#pragma once

#include "accounts/forms/uprskliste.h"

inline constexpr int cKindIndSo = 10;
// The most days a year can have at sea.
inline constexpr int cMaxSoDage = 365;

class TfIndSo : public TfPrSkListe {
  Q_OBJECT
public:
  TfIndSo(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person);
  static TPrIndParams Parameters();

  enum : int {
    ctTekst, ctSkNr, ctDage, ctFradragsIndkomst,
    ctIndkomst1, ctAZedi1, ctAMBidrag1, ctSPBidrag1,
    ctIndkomst2, ctAZedi2, ctAMBidrag2, ctSPBidrag2,
    ctSENr, ctBilag, ctNote
  };

  std::unique_ptr<TObjList>& PersonList(TPersonObj& person) const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  uint16_t GetSkNr(int r) const override;
  void SetSkNr(int r, uint16_t skNr) override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  std::string ItemText(int r) const override;
  void ClearForbidden(int r) override;
  bool IsCellComputed(int r, int col) const override;
  void DoneEditChecks(int r, int col) override;
  bool ValidateRow(int r) override;
  void TrimEmptyRows() override;
  void RecomputeSums() override;
  int SumRowCount() const override;
  void LoadSumRow(int r) override;
  void FreeSums() override;
  void SortItems(bool ascending) override;

private:
  // The days' message comes once each time the cell is entered.
  bool FDageFejlVist = false;
};

// "Antal dage skal være mellem 0 og 365".
std::string SoDageFejl();

// Registers the form for its entry kind in the main window's registry.
void RegisterIndSoForm();
