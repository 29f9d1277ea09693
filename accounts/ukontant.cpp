#include "accounts/ukontant.h"

#include <cmath>

#include "accounts/core/bank.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/sortobj.h"
#include "accounts/core/sumlikvidmidl.h"
#include "accounts/sdimain.h"
#include "accounts/uprskliste.h"
#include "accounts/uprstate.h"
#include "accounts/vinduer.h"
#include "platform/ui/entrytable.h"

TPrIndParams TfKontant::Parameters() {
  TPrIndParams p;
  p.Kind = cKindKontant;
  p.Variant = TPrIndVariant::Main;
  p.InputCols = 6;
  p.SumCols = 4;
  p.InputWidths = {373, 35, 70, 70, 30, 25};
  p.SumWidths = {70, 70, 70, 70};
  p.MinRows = 2;
  p.SumRowLimit = 3;
  p.SumHeaderHeight = 34;
  p.SumCaption = " Sum ";
  p.InputStretch = 0;
  p.SumStretch = 0;
  p.NoteColumn = TfKontant::ctNote;
  p.AmountColumns = {TfKontant::ctUltimo, TfKontant::ctPrimo};
  p.CarryLockColumns = {TfKontant::ctPrimo};
  p.HasSumView = true;
  p.GridCommands = true;
  return p;
}

TfKontant::TfKontant(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfKontant(owner, s, forms, Parameters()) {}

TfKontant::TfKontant(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, TPrIndParams params)
    : TfPrListe(owner, s, forms, std::move(params), {}, {ctBilag, ctNote}) {
  SetName("fKontant");
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  // A share is a per cent: 0 to 100.
  InputGrid.Columns[ctAndel] = PrBilagCelle();
  InputGrid.Columns[ctAndel].Mask.HasRange = true;
  InputGrid.Columns[ctAndel].Mask.RangeLo = 0;
  InputGrid.Columns[ctAndel].Mask.RangeHi = 100;
  InputGrid.Columns[ctUltimo] = PrBeloebCelle();
  InputGrid.Columns[ctPrimo] = PrBeloebCelle();
  InputGrid.Columns[ctBilag] = PrBilagCelle();
  InputGrid.Columns[ctNote] = TCellComponent::CheckBox();
  SumGrid.Columns[0] = TCellComponent::Text();
  for (int c = 1; c <= 3; ++c) SumGrid.Columns[c] = TCellComponent::Numeric("iii,iii,iii", 0);
  for (auto& c : SumGrid.Columns) c.ReadOnly = true;
  SinglePersonOwnsAll<TKontantObj>(ctAndel);
  if (!S.SumKontanter) S.SumKontanter = std::make_unique<TSumLikvidMidlObj>();
  ApplyHiddenColumns(InputGrid, HiddenColumns);
  InitBuffers();
  SetHints();
  InputTable1->setFocus();
  HelpId = -1;
}

std::unique_ptr<TObjList>& TfKontant::ListSlot() const { return S.Kunde().Kontanter; }

std::unique_ptr<TBasisObj> TfKontant::NewRecord() const {
  auto k = std::make_unique<TKontantObj>();
  if (SinglePerson()) k->AndelPerson1 = 100;
  return k;
}

void TfKontant::LoadRow(int r) {
  const auto& k = static_cast<const TKontantObj&>(Rec(r));
  InputGrid.SetText(r, ctTekst, k.GetTekst());
  InputGrid.SetNumber(r, ctAndel, k.AndelPerson1);
  InputGrid.SetNumber(r, ctUltimo, k.GetBeloeb(1));
  InputGrid.SetNumber(r, ctPrimo, k.GetBeloeb(2));
  InputGrid.SetNumber(r, ctBilag, k.Bilag);
  InputGrid.Cell(r, ctNote).Checked = k.HarNote == 1;
}

void TfKontant::StoreRow(int r) {
  auto& k = static_cast<TKontantObj&>(Rec(r));
  k.SetTekst(InputGrid.Text(r, ctTekst));
  k.AndelPerson1 = static_cast<uint8_t>(std::trunc(std::clamp(InputGrid.Number(r, ctAndel), 0.0, 100.0)));
  k.SetBeloeb(1, InputGrid.Number(r, ctUltimo));
  k.SetBeloeb(2, InputGrid.Number(r, ctPrimo));
  k.Bilag = BilagNr(InputGrid.Number(r, ctBilag));
}

std::string TfKontant::ItemText(int r) const { return static_cast<const TKontantObj&>(Rec(r)).GetTekst(); }

bool TfKontant::CanDeleteItem(int r) { return CanDeleteKontant(S, r); }

void TfKontant::RecomputeSums() {
  if (!S.SumKontanter) S.SumKontanter = std::make_unique<TSumLikvidMidlObj>();
  BeregnKontanter(S, false);
}

int TfKontant::SumRowCount() const { return S.SumKontanter ? std::max(S.SumKontanter->GetCount(), 1) : 1; }

void TfKontant::LoadSumRow(int r) {
  const TSumLikvidMidlObj& sum = *S.SumKontanter;
  const int row = r - 1;  // summation row 0 is the total
  const auto view = static_cast<uint8_t>(SumView);
  SumGrid.SetText(r, 0, row == 0 ? "I alt" : row < ListCount() ? ItemText(row) : std::string());
  SumGrid.SetNumber(r, 1, sum.GetFormuePrimo(view, row));
  SumGrid.SetNumber(r, 2, sum.GetFormueRegulering(view, row));
  SumGrid.SetNumber(r, 3, sum.GetFormueUltimo(view, row));
}

void TfKontant::FreeSums() { S.SumKontanter.reset(); }

void TfKontant::SortItems(bool ascending) {
  SortEntryList(List(), TKontantSortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}

void RegisterKontantForm() {
  PRVinduesFabrikker().Indtastning[cKindKontant] = [](TMainForm& main, int) -> TfTQSDICh* {
    auto* form = CreateForm<TfKontant>(nullptr, main.PR, EntryFormsOf(main));
    AttachEntryForm(*form, main);
    return form;
  };
}
