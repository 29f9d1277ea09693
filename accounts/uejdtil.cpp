#include "accounts/uejdtil.h"

#include <cmath>

#include "accounts/core/ejendom.h"
#include "accounts/core/kontoarter.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/sortobj.h"
#include "accounts/core/sumejendom.h"
#include "accounts/uprstate.h"
#include "platform/ui/entrytable.h"

namespace {

TEjendomObj& EjendomNr(TPRKundeSession& s, int nr) {
  return *static_cast<TEjendomObj*>(s.Kunde().Ejendomme->GetItem(nr));
}

}  // namespace

TfEjdTil::~TfEjdTil() = default;

TPrIndParams TfEjdTil::Parameters() {
  TPrIndParams p;
  p.Kind = cKindEjdTil;
  p.Variant = TPrIndVariant::SubInsDel;
  p.InputCols = 5;
  p.SumCols = 3;
  p.InputWidths = {400, 80, 80, 30, 25};
  p.SumWidths = {440, 80, 80};
  p.SumRowLimit = 2;
  p.SumCaption = " Sum Ejendom ";
  p.NoteColumn = ctNote;
  p.AmountColumns = {ctTilAfgangNu, ctTilAfgangEx};
  p.CarryLockColumns = {ctTilAfgangEx};
  p.SortRunsAfterChange = false;
  return p;
}

TfEjdTil::TfEjdTil(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int nr)
    : TfPrListe(owner, s, forms, Parameters(), {ctTilAfgangEx}, {255, ctBilag, ctNote}), Nr(nr) {
  SetName("fEjdTil");
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  for (int c : {ctTilAfgangNu, ctTilAfgangEx}) {
    InputGrid.Columns[c] = TCellComponent::Numeric("iii,iii,iii", 0, TPictureDataType::pdDouble);
    InputGrid.Columns[c].Mask.HasRange = true;
    InputGrid.Columns[c].Mask.RangeLo = -99999999;
    InputGrid.Columns[c].Mask.RangeHi = 999999999;
  }
  InputGrid.Columns[ctBilag] = PrBilagCelle();
  InputGrid.Columns[ctNote] = TCellComponent::CheckBox();
  SumGrid.Columns[0] = TCellComponent::Text();
  for (int c = 1; c <= 2; ++c) SumGrid.Columns[c] = TCellComponent::Numeric("iii,iii,iii", 0);
  for (auto& c : SumGrid.Columns) c.ReadOnly = true;
  if (!S.SumEjdTilAfg) S.SumEjdTilAfg = std::make_unique<TSumTilAfgObj>();
  ApplyHiddenColumns(InputGrid, HiddenColumns);
  ApplyHiddenColumns(SumGrid, ColumnSettings({ctTilAfgangEx}, {}));
  InitBuffers();
  if (EjendomNr(S, Nr).Overfoert != 0) {
    InitTilAfgFraPrimo(S, Nr);
    RefreshInput();
  }
  SetHints();
  HelpId = -1;
}

TAnskSalgObj& TfEjdTil::AnskSalg() const {
  TEjendomObj& e = EjendomNr(S, Nr);
  if (!e.AnskSalg) e.AnskSalg = std::make_unique<TAnskSalgObj>();
  return *e.AnskSalg;
}

std::unique_ptr<TObjList>& TfEjdTil::ListSlot() const { return AnskSalg().TilAfgLinjer; }

std::unique_ptr<TBasisObj> TfEjdTil::NewRecord() const { return std::make_unique<TTilAfgObj>(); }

void TfEjdTil::LoadRow(int r) {
  const auto& t = static_cast<const TTilAfgObj&>(Rec(r));
  InputGrid.SetText(r, ctTekst, t.GetTekst());
  InputGrid.SetNumber(r, ctTilAfgangNu, t.GetTilAfgang(1));
  InputGrid.SetNumber(r, ctTilAfgangEx, t.GetTilAfgang(2));
  InputGrid.SetNumber(r, ctBilag, t.Bilag);
  InputGrid.Cell(r, ctNote).Checked = t.HarNote != 0;
}

void TfEjdTil::StoreRow(int r) {
  auto& t = static_cast<TTilAfgObj&>(Rec(r));
  t.SetTekst(InputGrid.Text(r, ctTekst));
  t.SetTilAfgang(1, InputGrid.Number(r, ctTilAfgangNu));
  t.SetTilAfgang(2, InputGrid.Number(r, ctTilAfgangEx));
  t.Bilag = BilagNr(InputGrid.Number(r, ctBilag));
}

std::string TfEjdTil::ItemText(int r) const { return static_cast<const TTilAfgObj&>(Rec(r)).GetTekst(); }

std::string TfEjdTil::InputTypeTitle() const {
  return GetInputTypeTitle(static_cast<uint8_t>(P.Kind)) + " " + EjendomNr(S, Nr).GetTekst();
}

void TfEjdTil::Recompute() { OpdaterEjendomme(S); }

void TfEjdTil::RecomputeSums() {
  if (!S.SumEjdTilAfg) S.SumEjdTilAfg = std::make_unique<TSumTilAfgObj>();
  BeregnTilAfg(S, Nr);
}

void TfEjdTil::LoadSumRow(int r) {
  if (r != 1) return;
  SumGrid.SetText(r, 0, EjendomNr(S, Nr).GetTekst());
  SumGrid.SetNumber(r, 1, S.SumEjdTilAfg->GetTilAfgangNu(0, Nr));
  SumGrid.SetNumber(r, 2, S.SumEjdTilAfg->GetTilAfgangEx(0, Nr));
}

void TfEjdTil::FreeSums() { S.SumEjdTilAfg.reset(); }

void TfEjdTil::SortItems(bool ascending) {
  SortEntryList(List(), TTilAfgSortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}

void TfEjdTil::TakeCopy() { FCopy.reset(static_cast<TAnskSalgObj*>(AnskSalg().CreateCopy().release())); }

bool TfEjdTil::ListChanged() const { return FCopy && !AnskSalg().IsEqual(FCopy.get()); }

void TfEjdTil::RestoreCopy() {
  if (FCopy) EjendomNr(S, Nr).AnskSalg = std::move(FCopy);
}

void TfEjdTil::DropCopy() { FCopy.reset(); }
