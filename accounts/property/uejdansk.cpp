#include "accounts/property/uejdansk.h"

#include <cmath>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/sumejendom.h"
#include "accounts/forms/uprstate.h"
#include "accounts/property/uejdtil.h"
#include "kit/widgets/entrytable.h"

namespace {

TCellComponent Beloeb(const char* picture, double lo) {
  TCellComponent c = TCellComponent::Numeric(picture, 0, TPictureDataType::pdDouble);
  c.Mask.HasRange = true;
  c.Mask.RangeLo = lo;
  c.Mask.RangeHi = 999999999;
  return c;
}

}  // namespace

TPrIndParams TfEjdAnsk::Parameters() {
  TPrIndParams p;
  p.Kind = cKindEjdAnsk;
  p.Variant = TPrIndVariant::SubMirror;
  p.InputCols = 11;
  p.SumCols = 5;
  p.InputWidths = {54, 70, 70, 25, 70, 70, 70, 70, 70, 30, 25};
  p.SumWidths = {290, 80, 80, 80, 80};
  p.SumRowLimit = 3;
  p.SumCaption = " Sum Ejendom ";
  p.NoteColumn = ctNote;
  p.SecondCheckColumn = ctTilAfgSpec;
  p.AmountColumns = {ctPrimo, ctTilAfgangNu, ctTilAfgangEx, ctSalgssumNu, ctSalgssumEx, ctAvanceNu, ctAvanceEx};
  p.CarryLockColumns = {ctPrimo, ctTilAfgangEx, ctSalgssumEx, ctAvanceEx};
  return p;
}

TfEjdAnsk::TfEjdAnsk(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfPrListe(owner, s, forms, Parameters(), {ctTilAfgangEx, ctSalgssumEx, ctAvanceEx}, {255, ctBilag, ctNote}) {
  SetName("fEjdAnsk");
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  for (int c : {ctPrimo, ctSalgssumNu, ctSalgssumEx, ctAvanceNu, ctAvanceEx})
    InputGrid.Columns[c] = Beloeb("999,999,999", 0);
  for (int c : {ctTilAfgangNu, ctTilAfgangEx}) InputGrid.Columns[c] = Beloeb("iii,iii,iii", -99999999);
  InputGrid.Columns[ctTilAfgSpec] = TCellComponent::CheckBox();
  InputGrid.Columns[ctBilag] = PrBilagCelle();
  InputGrid.Columns[ctNote] = TCellComponent::CheckBox();
  SumGrid.Columns[0] = TCellComponent::Text();
  for (int c = 1; c <= 4; ++c) SumGrid.Columns[c] = TCellComponent::Numeric("iii,iii,iii", 0);
  for (auto& c : SumGrid.Columns) c.ReadOnly = true;
  auto inherited = SumGrid.OnGetCellAttributes;
  SumGrid.OnGetCellAttributes = [inherited](int row, int col, TCellView& v) {
    inherited(row, col, v);
    if (row == 1) v.Back = clGray;
  };
  if (!S.SumAnskSalg) S.SumAnskSalg = std::make_unique<TSumAnskSalgObj>();
  ApplyHiddenColumns(InputGrid, HiddenColumns);
  InitBuffers();
  SetHints();
  HelpId = -1;
}

TEjendomObj& TfEjdAnsk::Ejendom(int r) const { return static_cast<TEjendomObj&>(Rec(r)); }

TAnskSalgObj& TfEjdAnsk::AnskSalg(int r) const {
  TEjendomObj& e = Ejendom(r);
  if (!e.AnskSalg) e.AnskSalg = std::make_unique<TAnskSalgObj>();
  return *e.AnskSalg;
}

std::unique_ptr<TObjList>& TfEjdAnsk::ListSlot() const { return S.Kunde().Ejendomme; }

std::unique_ptr<TBasisObj> TfEjdAnsk::NewRecord() const { return std::make_unique<TEjendomObj>(); }

void TfEjdAnsk::LoadRow(int r) {
  const TAnskSalgObj& a = AnskSalg(r);
  InputGrid.SetText(r, ctTekst, ItemText(r));
  InputGrid.SetNumber(r, ctPrimo, a.GetAnskaffelsessum(2));
  InputGrid.SetNumber(r, ctTilAfgangNu, a.GetTilAfgang(1));
  InputGrid.Cell(r, ctTilAfgSpec).Checked = a.TilAfgSpecificeret != 0;
  InputGrid.SetNumber(r, ctTilAfgangEx, a.GetTilAfgang(2));
  InputGrid.SetNumber(r, ctSalgssumNu, a.GetSalgssum(1));
  InputGrid.SetNumber(r, ctSalgssumEx, a.GetSalgssum(2));
  InputGrid.SetNumber(r, ctAvanceNu, a.GetAvance(1));
  InputGrid.SetNumber(r, ctAvanceEx, a.GetAvance(2));
  InputGrid.SetNumber(r, ctBilag, a.Bilag);
  InputGrid.Cell(r, ctNote).Checked = a.HarNote != 0;
}

void TfEjdAnsk::StoreRow(int r) {
  TAnskSalgObj& a = AnskSalg(r);
  a.SetAnskaffelsessum(2, InputGrid.Number(r, ctPrimo));
  a.SetTilAfgang(1, InputGrid.Number(r, ctTilAfgangNu));
  a.SetTilAfgang(2, InputGrid.Number(r, ctTilAfgangEx));
  a.SetSalgssum(1, InputGrid.Number(r, ctSalgssumNu));
  a.SetSalgssum(2, InputGrid.Number(r, ctSalgssumEx));
  a.SetAvance(1, InputGrid.Number(r, ctAvanceNu));
  a.SetAvance(2, InputGrid.Number(r, ctAvanceEx));
  a.Bilag = BilagNr(InputGrid.Number(r, ctBilag));
}

std::string TfEjdAnsk::ItemText(int r) const { return Ejendom(r).GetTekst(); }

void TfEjdAnsk::ResetItem(int at) { Ejendom(at).AnskSalg = std::make_unique<TAnskSalgObj>(); }

bool TfEjdAnsk::CanResetItem(int r) { return KanNulstilleAnskSalg(S, r); }

TBasisObj& TfEjdAnsk::NoteRec(int r) const { return AnskSalg(r); }

bool TfEjdAnsk::IsCellComputed(int r, int col) const {
  if (col == ctTekst) return true;
  return (col == ctTilAfgangNu || col == ctTilAfgangEx) && AnskSalg(r).TilAfgSpecificeret != 0;
}

void TfEjdAnsk::Recompute() { OpdaterEjendomme(S); }

void TfEjdAnsk::RecomputeSums() {
  if (!S.SumAnskSalg) S.SumAnskSalg = std::make_unique<TSumAnskSalgObj>();
  BeregnAnskSalg(S);
  for (int r = 1; r < ListCount(); ++r) S.SumAnskSalg->SetTekst(r, ItemText(r));
}

int TfEjdAnsk::SumRowCount() const { return S.SumAnskSalg ? std::max(S.SumAnskSalg->GetCount(), 1) : 1; }

void TfEjdAnsk::LoadSumRow(int r) {
  const TSumAnskSalgObj& sum = *S.SumAnskSalg;
  const int row = r - 1;
  SumGrid.SetText(r, 0, row == 0 ? "I alt" : row < ListCount() ? ItemText(row) : std::string());
  SumGrid.SetNumber(r, 1, sum.GetFormuePrimo(0, row));
  SumGrid.SetNumber(r, 2, sum.GetFormueRegulering(0, row));
  SumGrid.SetNumber(r, 3, sum.GetFormueUltimo(0, row));
  SumGrid.SetNumber(r, 4, sum.GetAvanceTab(0, row));
}

void TfEjdAnsk::FreeSums() { S.SumAnskSalg.reset(); }

void TfEjdAnsk::SortItems(bool ascending) {
  SortEntryList(List(), TAnskSalgSortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}

void TfEjdAnsk::EditSecondCheck(int r) {
  if (r < 1 || r >= ListCount()) return;
  const double nu = AnskSalg(r).GetTilAfgang(1), ex = AnskSalg(r).GetTilAfgang(2);
  // The summation takes the additions from the lines while they are edited.
  AnskSalg(r).TilAfgSpecificeret = 1;
  {
    TfEjdTil til(nullptr, S, Forms, r);
    til.SaveHook = SaveHook;
    RunSubEntryForm(*this, til);
  }
  // Read afresh: a restored undo copy may stand in its place.
  TAnskSalgObj& a = AnskSalg(r);
  a.TilAfgSpecificeret = 0;
  for (int i = 1; i < a.TilAfgLinjer->GetCount(); ++i)
    if (!static_cast<const TBasisObj*>(a.TilAfgLinjer->GetItem(i))->IsEmpty()) {
      a.TilAfgSpecificeret = 1;
      break;
    }
  if (a.TilAfgSpecificeret == 0) {
    a.SetTilAfgang(1, nu);
    a.SetTilAfgang(2, ex);
  }
  CommitEdit();
  AfterChange();
}

void TfEjdAnsk::TakeCopy() {
  TfPrListe::TakeCopy();
  // While the form is open every property's acquisition data take part.
  for (int r = 1; r < ListCount(); ++r) AnskSalg(r).IBrug = 1;
}

void TfEjdAnsk::MirrorClosing() {
  for (int r = 1; r < ListCount(); ++r) {
    TAnskSalgObj& a = AnskSalg(r);
    a.IBrug = a.IsEmpty() ? 0 : 1;
  }
}
