#include "accounts/property/upriopt.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/sumprioritet.h"
#include "accounts/forms/uprskliste.h"
#include "accounts/forms/uprstate.h"
#include "kit/widgets/entrytable.h"

namespace {

// The routines of one detail class D in the mortgage's Slot with its Flag, sorted by TSort.
template <class D, std::unique_ptr<D> TPrioritetObj::*Slot, uint8_t TPrioritetObj::*Flag, class TSort>
TPriOptIndArt ArtAf(int kind, const char* name, std::unique_ptr<TSumPriOptIndObj> TPRKundeSession::*sum,
                    void (*beregn)(TPRKundeSession&), bool (*sidsteAar)(const TPRKundeSession&, int32_t)) {
  return {kind,
          name,
          [](TPrioritetObj& p) -> TBasisObj& {
            if (!(p.*Slot)) p.*Slot = std::make_unique<D>();
            return *(p.*Slot);
          },
          [](TPrioritetObj& p) -> uint8_t& { return p.*Flag; },
          [](TPrioritetObj& p) { p.*Slot = std::make_unique<D>(); },
          [](const TBasisObj& d, int year, int k) { return static_cast<const D&>(d).GetBeloeb(year, k); },
          [](TBasisObj& d, int year, int k, double v) { static_cast<D&>(d).SetBeloeb(year, k, v); },
          sum,
          beregn,
          sidsteAar,
          [](TObjList& list, int column, bool ascending) {
            SortEntryList(list, TSort(column), ascending, [] { return std::make_unique<TPrioritetObj>(); });
          }};
}

// Column C's year and kind.
int KolAar(int c) { return c == TfPriOptInd::ctNu0 || c == TfPriOptInd::ctNu1 ? 1 : 2; }
int KolArt(int c) { return c == TfPriOptInd::ctNu0 || c == TfPriOptInd::ctEx0 ? 0 : 1; }

constexpr int cBeloebKolonner[] = {TfPriOptInd::ctNu0, TfPriOptInd::ctEx0, TfPriOptInd::ctNu1, TfPriOptInd::ctEx1};

}  // namespace

const TPriOptIndArt& PriOptagArt() {
  static const TPriOptIndArt a =
      ArtAf<TPriOptagObj, &TPrioritetObj::Optag, &TPrioritetObj::OptagIBrug, TPriOptagSortObj>(
          19, "fPriOpt", &TPRKundeSession::SumPriOptag, BeregnPriOptag, ErLaanOptagetSidsteAar);
  return a;
}

const TPriOptIndArt& PriIndfriArt() {
  static const TPriOptIndArt a =
      ArtAf<TPriIndfriObj, &TPrioritetObj::Indfri, &TPrioritetObj::IndfriIBrug, TPriIndfriSortObj>(
          20, "fPriInd", &TPRKundeSession::SumPriIndfri, BeregnPriIndfri, ErLaanIndfrietSidsteAar);
  return a;
}

TPrIndParams TfPriOptInd::Parameters(const TPriOptIndArt& art) {
  TPrIndParams p;
  p.Kind = art.Kind;
  p.Variant = TPrIndVariant::SubMirror;
  p.InputCols = 7;
  p.SumCols = 3;
  p.InputWidths = {140, 80, 80, 80, 80, 30, 25};
  p.SumWidths = {360, 90, 90};
  p.SumRowLimit = 3;
  p.SumCaption = " Sum ";
  p.NoteColumn = ctNote;
  p.AmountColumns = {ctNu0, ctEx0, ctNu1, ctEx1};
  p.CarryLockColumns = {ctEx0, ctEx1};
  return p;
}

TfPriOptInd::TfPriOptInd(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, const TPriOptIndArt& art)
    : TfPriDetalje(owner, s, forms, Parameters(art), {ctEx0, ctEx1}, {ctBilag, ctNote}), Art(art) {
  SetName(art.Name);
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  for (int c : cBeloebKolonner) InputGrid.Columns[c] = PrBeloebCelle();
  InputGrid.Columns[ctBilag] = PrBilagCelle();
  InputGrid.Columns[ctNote] = TCellComponent::CheckBox();
  SetupSumTable();
  if (!(S.*Art.Sum)) S.*Art.Sum = std::make_unique<TSumPriOptIndObj>();
  ApplyHiddenColumns(InputGrid, HiddenColumns);
  InitBuffers();
  SetHints();
  HelpId = -1;
}

TBasisObj& TfPriOptInd::Detalje(int r) const { return Art.Detalje(Prioritet(r)); }

uint8_t& TfPriOptInd::IBrug(int r) const { return Art.IBrug(Prioritet(r)); }

void TfPriOptInd::LoadRow(int r) {
  const TBasisObj& d = Detalje(r);
  InputGrid.SetText(r, ctTekst, ItemText(r));
  for (int c : cBeloebKolonner) InputGrid.SetNumber(r, c, Art.Beloeb(d, KolAar(c), KolArt(c)));
  InputGrid.SetNumber(r, ctBilag, d.Bilag);
  InputGrid.Cell(r, ctNote).Checked = d.HarNote != 0;
}

void TfPriOptInd::StoreRow(int r) {
  TBasisObj& d = Detalje(r);
  for (int c : cBeloebKolonner) Art.SetBeloeb(d, KolAar(c), KolArt(c), InputGrid.Number(r, c));
  d.Bilag = BilagNr(InputGrid.Number(r, ctBilag));
}

void TfPriOptInd::ResetItem(int at) { Art.NyDetalje(Prioritet(at)); }

bool TfPriOptInd::IsCellComputed(int r, int col) const {
  if (TfPriDetalje::IsCellComputed(r, col)) return true;
  return (col == ctNu0 || col == ctNu1) && Art.SidsteAar(S, r);
}

void TfPriOptInd::RecomputeSums() {
  if (!(S.*Art.Sum)) S.*Art.Sum = std::make_unique<TSumPriOptIndObj>();
  Art.Beregn(S);
  for (int r = 1; r < ListCount(); ++r) (S.*Art.Sum)->SetTekst(r, ItemText(r));
}

int TfPriOptInd::SumRowCount() const { return S.*Art.Sum ? std::max((S.*Art.Sum)->GetCount(), 1) : 1; }

void TfPriOptInd::LoadSumRow(int r) {
  const TSumPriOptIndObj& sum = *(S.*Art.Sum);
  SumGrid.SetText(r, 0, SumRowText(r));
  SumGrid.SetNumber(r, 1, sum.GetKursgevinst(0, r - 1));
  SumGrid.SetNumber(r, 2, sum.GetKurstab(0, r - 1));
}

void TfPriOptInd::FreeSums() { (S.*Art.Sum).reset(); }

void TfPriOptInd::SortItems(bool ascending) { Art.Sorter(List(), State.LastSortColumn, ascending); }

TfPriOpt::TfPriOpt(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfPriOptInd(owner, s, forms, PriOptagArt()) {}
