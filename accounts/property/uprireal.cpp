#include "accounts/property/uprireal.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/sumprioritet.h"
#include "accounts/forms/uprskliste.h"
#include "accounts/forms/uprstate.h"
#include "kit/widgets/entrytable.h"

namespace {

constexpr int cBeloebKolonner[] = {TfPriReal::ctKurstabNu, TfPriReal::ctSkatNu,   TfPriReal::ctEjSkatNu,
                                   TfPriReal::ctKurstabEx, TfPriReal::ctSkatEx, TfPriReal::ctEjSkatEx};

}  // namespace

TPrIndParams TfPriReal::Parameters() {
  TPrIndParams p;
  p.Kind = cKindPriReal;
  p.Variant = TPrIndVariant::SubMirror;
  p.InputCols = 9;
  p.SumCols = 4;
  p.InputWidths = {140, 80, 80, 80, 80, 80, 80, 30, 25};
  p.SumWidths = {300, 90, 90, 90};
  p.SumRowLimit = 3;
  p.SumCaption = " Sum ";
  p.NoteColumn = ctNote;
  p.AmountColumns = {cBeloebKolonner, cBeloebKolonner + 6};
  p.CarryLockColumns = {ctKurstabEx, ctSkatEx, ctEjSkatEx};
  return p;
}

TfPriReal::TfPriReal(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfPriDetalje(owner, s, forms, Parameters(), {ctKurstabEx, ctSkatEx, ctEjSkatEx}, {ctBilag, ctNote}) {
  SetName("fPriReal");
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  for (int c : cBeloebKolonner) InputGrid.Columns[c] = PrBeloebCelle();
  InputGrid.Columns[ctBilag] = PrBilagCelle();
  InputGrid.Columns[ctNote] = TCellComponent::CheckBox();
  SetupSumTable();
  if (!S.SumPriKredit) S.SumPriKredit = std::make_unique<TSumPriKreditObj>();
  ApplyHiddenColumns(InputGrid, HiddenColumns);
  InitBuffers();
  SetHints();
  HelpId = -1;
}

TPriKreditObj& TfPriReal::Kredit(int r) const {
  TPrioritetObj& p = Prioritet(r);
  if (!p.Kredit) p.Kredit = std::make_unique<TPriKreditObj>();
  return *p.Kredit;
}

TBasisObj& TfPriReal::Detalje(int r) const { return Kredit(r); }

uint8_t& TfPriReal::IBrug(int r) const { return Prioritet(r).KreditIBrug; }

void TfPriReal::LoadRow(int r) {
  const TPriKreditObj& k = Kredit(r);
  InputGrid.SetText(r, ctTekst, ItemText(r));
  for (int y = 1; y <= 2; ++y) {
    const int c = y == 1 ? ctKurstabNu : ctKurstabEx;
    InputGrid.SetNumber(r, c, k.GetKurstabsfradrag(y));
    InputGrid.SetNumber(r, c + 1, k.GetReservefondSkattepligtig(y));
    InputGrid.SetNumber(r, c + 2, k.GetReservefondEjSkattepligtig(y));
  }
  InputGrid.SetNumber(r, ctBilag, k.Bilag);
  InputGrid.Cell(r, ctNote).Checked = k.HarNote != 0;
}

void TfPriReal::StoreRow(int r) {
  TPriKreditObj& k = Kredit(r);
  for (int y = 1; y <= 2; ++y) {
    const int c = y == 1 ? ctKurstabNu : ctKurstabEx;
    k.SetKurstabsfradrag(y, InputGrid.Number(r, c));
    k.SetReservefondSkattepligtig(y, InputGrid.Number(r, c + 1));
    k.SetReservefondEjSkattepligtig(y, InputGrid.Number(r, c + 2));
  }
  k.Bilag = BilagNr(InputGrid.Number(r, ctBilag));
}

void TfPriReal::ResetItem(int at) { Prioritet(at).Kredit = std::make_unique<TPriKreditObj>(); }

bool TfPriReal::IsCellComputed(int r, int col) const {
  return TfPriDetalje::IsCellComputed(r, col) || ErIkkeRealkredit(S, r);
}

void TfPriReal::RecomputeSums() {
  if (!S.SumPriKredit) S.SumPriKredit = std::make_unique<TSumPriKreditObj>();
  BeregnPriKredit(S);
  for (int r = 1; r < ListCount(); ++r) S.SumPriKredit->SetTekst(r, ItemText(r));
}

int TfPriReal::SumRowCount() const { return S.SumPriKredit ? std::max(S.SumPriKredit->GetCount(), 1) : 1; }

void TfPriReal::LoadSumRow(int r) {
  const TSumPriKreditObj& sum = *S.SumPriKredit;
  const int row = r - 1;
  SumGrid.SetText(r, 0, SumRowText(r));
  SumGrid.SetNumber(r, 1, sum.GetSelvangivelseKurstabsfradrag(0, row));
  SumGrid.SetNumber(r, 2, sum.GetSelvangivelseReservefond(0, row));
  SumGrid.SetNumber(r, 3, sum.GetReservefondEjSkattepligtig(0, row));
}

void TfPriReal::FreeSums() { S.SumPriKredit.reset(); }

void TfPriReal::SortItems(bool ascending) {
  SortEntryList(List(), TPriKreditSortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}
