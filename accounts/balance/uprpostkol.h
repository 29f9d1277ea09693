// The record forms of businesses, reserves and income equalisation alike: a list of record class
// R in the accounts block, recomputed and summed into a summary Sum in the session, and the
// header columns, amount rows, code lists and sum rows they build from R (GetTekst,
// AndelPerson1, code bytes, GetTal/SetTal by year and kind).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/forms/uprpost.h"

namespace prpost {

template <class R>
R& As(TBasisObj& b) {
  return static_cast<R&>(b);
}
template <class R>
const R& As(const TBasisObj& b) {
  return static_cast<const R&>(b);
}

// A main form of kind Kind: its input table the row texts (383 wide) and the amount columns (70
// each), its sum table the row texts and SumCols - 1 amounts, the sums by person.
inline TPrIndParams Parametre(int kind, const std::vector<int>& inputWidths, int sumCols, std::vector<int> amountCols) {
  TPrIndParams p;
  p.Kind = kind;
  p.Variant = TPrIndVariant::Main;
  p.InputCols = static_cast<int>(inputWidths.size());
  p.SumCols = sumCols;
  p.InputWidths = inputWidths;
  p.SumWidths.assign(static_cast<size_t>(sumCols), 70);
  p.SumWidths[0] = 200;
  p.MinRows = 1;
  p.SumRowLimit = 3;
  p.SumHeaderHeight = 34;
  p.SumCaption = " Sum ";
  p.AmountColumns = std::move(amountCols);
  p.HasSumView = true;
  p.GridCommands = true;
  return p;
}

template <class R>
TPrHovedKolonne TekstKolonne() {
  return PrTekstKolonne<R>(300, 100, &R::GetTekst, &R::SetTekst);
}

template <class R>
TPrHovedKolonne AndelKolonne() {
  return PrTalKolonne(35, PrAndelCelle(), &R::AndelPerson1, 100);
}

// A code chosen from a list; the cell's value is stored by truncation.
template <class R>
TPrHovedKolonne KodeKolonne(std::function<uint8_t(const R&)> get, std::function<void(R&, uint8_t)> set) {
  TPrHovedKolonne h;
  h.Cell = PrKodeCelle();
  h.Number = [get](const TBasisObj& b) { return static_cast<double>(get(As<R>(b))); };
  h.SetNumber = [set](TBasisObj& b, double v) { set(As<R>(b), CelleByte(v)); };
  return h;
}

template <class R>
TPrHovedKolonne KodeKolonne(uint8_t R::*field) {
  return KodeKolonne<R>([field](const R& r) { return r.*field; }, [field](R& r, uint8_t v) { r.*field = v; });
}

// A CVR, SE or registration number of up to 8 digits.
template <class R>
TPrHovedKolonne SENrKolonne() {
  return PrTalKolonne(55, PrRangeCelle("99999999", 0, 0, 99999999, TPictureDataType::pdInteger), &R::SENr, 99999999.0);
}

// The amount row of figure kind Kind.
template <class R>
TPrBeloebRaekke TalRaekke(int kind, const TCellComponent& cell) {
  TPrBeloebRaekke r;
  r.Get = [kind](const TBasisObj& b, int year) { return As<R>(b).GetTal(year, kind); };
  r.Set = [kind](TBasisObj& b, int year, double v) { As<R>(b).SetTal(year, kind, v); };
  r.Cell = cell;
  return r;
}

// "iii,iii,iii", -99,999,999 to 999,999,999; "999,999,999", 0 up; "999.99", 0 to 100.
inline TCellComponent AlleBeloeb() { return PrFortegnBeloebCelle(); }
inline TCellComponent PositivBeloeb() { return PrBeloebCelle(); }
inline TCellComponent Procent() { return PrRangeCelle("999.99", 2, 0, 100); }

// The reserve's valuation: whether it enters the sums.
inline TPrKodeKolonne VurdHenlKoder(int col, long help) {
  return {col,  "Vælg vurderingsprincip", help, {1, 2}, {"Medtages ikke", "Medtages"}, "Ugyldigt vurderingsprincip",
          false};
}
// The deferred tax's valuation: whether it enters the sums, where its change goes, and whole thousands.
inline TPrKodeKolonne VurdZediKoder(int col) {
  return {col,
          "Vælg vurderingsprincip",
          3300,
          {1, 2, 3, 4, 5},
          {"Medtages ikke", "Kapitalregulering/kapitalforklaring", "Personlige skatter/kapitalforklaring",
           "Kapitalregulering/kapitalforklaring afrundet til tusind kr.",
           "Personlige skatter/kapitalforklaring afrundet til tusind kr."},
          "Ugyldigt vurderingsprincip",
          false};
}

// Sum row R of a summary by columns (GetTal(person, row, column)): its text, then summary
// columns 0..Cols-1 into table columns 1..Cols.
template <class Sum>
void LoadTalSumRow(TfPrPost& f, const Sum* sum, int r, int cols) {
  f.SumGrid.SetText(r, 0, f.SumItemText(r));
  const int row = r - 1;
  if (!sum || row >= sum->GetCount()) return;
  for (int c = 0; c < cols; ++c) f.SumGrid.SetNumber(r, c + 1, sum->GetTal(static_cast<uint8_t>(f.SumView), row, c));
}

// The form F of kind Kind in the main window's registry.
template <class F>
void RegistrerForm(int kind) {
  RegisterEntryForm(
      kind, [](TPRKundeSession& s, TPrEntryForms& forms) -> TfPrListe* { return CreateForm<F>(nullptr, s, forms); });
}

}  // namespace prpost

// A record form on the list at List of the accounts block: Opdater derives its records' figures
// after every change, Beregn fills the summary at Slot. The member gives the sum table's rows.
template <class R, class Sum>
class TfPrTalPost : public TfPrPost {
public:
  struct TKilde {
    std::unique_ptr<TObjList> TRKundeObj::*List;
    std::unique_ptr<Sum> TPRKundeSession::*Slot;
    void (*Opdater)(TPRKundeSession&);
    void (*Beregn)(TPRKundeSession&, bool both);
  };
  TfPrTalPost(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, TPrIndParams params, TPrPostParams post,
              TKilde kilde)
      : TfPrPost(owner, s, forms, std::move(params), std::move(post)), K(kilde) {}

  std::unique_ptr<TObjList>& ListSlot() const override { return S.Kunde().*K.List; }
  std::unique_ptr<TBasisObj> NewRecord() const override {
    auto r = std::make_unique<R>();
    if (SinglePerson()) r->AndelPerson1 = 100;
    return r;
  }
  void Recompute() override { K.Opdater(S); }
  void RecomputeSums() override {
    if (!(S.*K.Slot)) S.*K.Slot = std::make_unique<Sum>();
    K.Beregn(S, false);
  }
  int SumRowCount() const override { return Sums() ? std::max(Sums()->GetCount(), 1) : 1; }
  void FreeSums() override { (S.*K.Slot).reset(); }
  const Sum* Sums() const { return (S.*K.Slot).get(); }

private:
  const TKilde K;
};
