#include "accounts/securities/uvpapir.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "accounts/core/summaries/sumvpapir.h"
#include "accounts/forms/uprstate.h"
#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"
#include "data/skprobj.h"
#include "kit/widgets/entrytable.h"

namespace {

const TVPapirObj& V(const TBasisObj& b) { return static_cast<const TVPapirObj&>(b); }
TVPapirObj& V(TBasisObj& b) { return static_cast<TVPapirObj&>(b); }

// A code byte of the holding as a header column.
TPrHovedKolonne KodeKolonne(uint8_t TVPapirObj::*field) {
  TCellComponent cell = TCellComponent::PickNumber(1, 0, false);
  cell.Mask.RangeHi = 9;
  return PrTalKolonne(35, cell, field, 255);
}

}  // namespace

TCellComponent TfVPapir::Positiv() { return PrRangeCelle("999,999,999", 0, 0, 999999999); }
TCellComponent TfVPapir::Decimal() { return PrRangeCelle("999,999,999.99", 2, 0, 999999999); }
TCellComponent TfVPapir::Alle() { return PrRangeCelle("iii,iii,iii", 0, -99999999, 999999999); }

TPrKodeKolonne TfVPapir::PrincipKode(int col) {
  return {col, "Vælg inputprincip", 8500, {1, 2}, {"Kursværdi beregnes", "Kursværdi indtastes"}, "Ugyldigt princip",
          false};
}

TPrIndParams TfVPapir::Parameters(int kind, int priceCount, int sumCols) {
  TPrIndParams p;
  p.Kind = kind;
  p.Variant = TPrIndVariant::Main;
  p.InputCols = 3 + priceCount;
  p.SumCols = sumCols;
  p.InputWidths = {250};
  for (int c = 1; c <= priceCount; ++c) {
    p.InputWidths.push_back(70);
    p.AmountColumns.push_back(c);
  }
  for (int c = priceCount + 1; c <= priceCount + 2; ++c) {
    p.InputWidths.push_back(80);
    p.AmountColumns.push_back(c);
  }
  p.SumWidths.assign(static_cast<size_t>(sumCols), 70);
  p.SumWidths[0] = 200;
  p.MinRows = 2;
  p.SumRowLimit = 3;
  p.SumHeaderHeight = 34;
  p.SumCaption = " Sum ";
  p.HasSumView = true;
  p.GridCommands = true;
  return p;
}

TPrPostParams TfVPapir::PostParameters(const std::vector<uint8_t TVPapirObj::*>& codes,
                                       std::vector<TPrBeloebRaekke> own, int priceCount) {
  TPrPostParams pp;
  pp.FirstItem = 1;
  auto& h = pp.Header;
  h.push_back(PrTekstKolonne(240, 100, &TVPapirObj::GetTekst, &TVPapirObj::SetTekst));
  h.push_back(PrTalKolonne(35, PrRangeCelle("999", 0, 0, 100, TPictureDataType::pdWord), &TVPapirObj::AndelPerson1, 100));
  for (auto field : codes) h.push_back(KodeKolonne(field));
  const auto se = static_cast<uint8_t>(h.size());
  h.push_back(PrTalKolonne(55, PrRangeCelle("99999999", 0, 0, 2147483647, TPictureDataType::pdInteger),
                           &TVPapirObj::SENr, 2147483647.0));
  h.push_back(PrTekstKolonne(95, 15, &TVPapirObj::GetTekst2, &TVPapirObj::SetTekst2));
  h.push_back(PrTekstKolonne(80, 12, &TVPapirObj::GetTekst3, &TVPapirObj::SetTekst3));
  h.push_back(PrBilagKolonne());
  h.push_back(PrNoteKolonne());
  pp.HeaderLastYear = {};
  pp.HeaderIds = {se, static_cast<uint8_t>(se + 1), static_cast<uint8_t>(se + 2), static_cast<uint8_t>(se + 3),
                  static_cast<uint8_t>(se + 4)};
  pp.NoteCol = se + 4;
  pp.ShareCol = 1;

  using P = TVPapirObj;
  pp.Rows = {PrBeloebRaekke(&P::GetBeloeb1, &P::SetBeloeb1, Decimal()), PrBeloebRaekke(&P::GetBeloeb3, &P::SetBeloeb3, Positiv()),
             PrBeloebRaekke(&P::GetBeloeb4, &P::SetBeloeb4, Positiv())};
  for (TPrBeloebRaekke& r : own) pp.Rows.push_back(std::move(r));
  for (const TPrBeloebRaekke& r :
       {PrBeloebRaekke(&P::GetBeloeb5, &P::SetBeloeb5, Alle()), PrBeloebRaekke(&P::GetBeloeb6, &P::SetBeloeb6, Decimal()),
        PrBeloebRaekke(&P::GetBeloeb7, &P::SetBeloeb7, Positiv()), PrBeloebRaekke(&P::GetBeloeb8, &P::SetBeloeb8, Decimal()),
        PrBeloebRaekke(&P::GetBeloeb9, &P::SetBeloeb9, Positiv()), PrBeloebRaekke(&P::GetBeloeb10, &P::SetBeloeb10, Alle()),
        PrBeloebRaekke(&P::GetBeloeb11, &P::SetBeloeb11, Alle())})
    pp.Rows.push_back(r);
  // Row 2 carries the year-end prices.
  pp.Rows[1].Price = [](const TBasisObj& b, int i) { return V(b).GetKurs(i); };
  pp.Rows[1].SetPrice = [](TBasisObj& b, int i, double v) { V(b).SetKurs(i, v); };
  pp.PriceCol = 1;
  pp.PriceCount = priceCount;
  pp.YearCols = {1 + priceCount, 2 + priceCount};
  pp.CarryLocksLastYear = true;
  pp.MovementCaption = "&Handler...";
  return pp;
}

TfVPapir::TfVPapir(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, TPrIndParams params, TPrPostParams post,
                   TVPapirParams vp)
    : TfPrPost(owner, s, forms, std::move(params), std::move(post)), VP(std::move(vp)) {
  if (!VP.ZediCaption.empty()) {
    btnZediAktieIndk = AddButton("btnZediAktieIndk", QString::fromStdString(VP.ZediCaption), 0);
    RightButtons.push_back(btnZediAktieIndk);
    connect(btnZediAktieIndk, &QPushButton::clicked, this, [this] { btnZediAktieIndkClick(); });
    // Limited tax liability has no share income of the kind.
    btnZediAktieIndk->setEnabled(S.StamData.FBegrSkpl == 0);
  }
  InitData();
}

std::unique_ptr<TObjList>& TfVPapir::ListSlot() const {
  TRKundeObj& k = S.Kunde();
  switch (VP.Art) {
    case TVPapirArt::Aktie: return k.Aktier;
    case TVPapirArt::Obligation: return k.Obligationer;
    case TVPapirArt::Pantebrev: return k.Pantebreve;
    case TVPapirArt::Investering: break;
  }
  return k.Investeringsbeviser;
}

std::unique_ptr<TBasisObj> TfVPapir::NewRecord() const {
  std::unique_ptr<TVPapirObj> v;
  switch (VP.Art) {
    case TVPapirArt::Aktie: v = std::make_unique<TAktieObj>(); break;
    case TVPapirArt::Obligation: v = std::make_unique<TObligationObj>(); break;
    case TVPapirArt::Pantebrev: v = std::make_unique<TPanteBrevObj>(); break;
    case TVPapirArt::Investering: v = std::make_unique<TInvesteringObj>(); break;
  }
  if (SinglePerson()) v->AndelPerson1 = 100;
  return v;
}

bool TfVPapir::IsRecordLocked(int item) const {
  // The securities program hands over no mortgage deeds.
  return VP.Art != TVPapirArt::Pantebrev && S.ZediHarVaerdipapirModul && item >= 1 && item < ListCount() &&
         Papir(item).FraVaerdipapirmodul != 0;
}

bool TfVPapir::IsAmountDerived(int item, int row, int col) const {
  const int t = TilgangRow(), last = static_cast<int>(PP.Rows.size());
  // Holding, cost, realised gain and the two price adjustments of this year are always derived.
  if (col == NuCol() && (row == 1 || row == 3 || row == t - 1 || row >= last - 1)) return true;
  if (IsFoertVedHandlerVPapir(S, VP.Art, item)) {
    if (col == ExCol() && (row == 1 || row == 3)) return true;
    if (col == NuCol() && row >= t && row < t + 4) return true;
  }
  if (row == 2) {
    const bool entered = IsKursvaerdiIndtastetVPapir(S, VP.Art, item);
    // A combined price after the others is always their product.
    const bool combined = PP.PriceCount > 1 && col == PP.PriceCol + PP.PriceCount - 1;
    if (IsPriceCol(col) && (entered || combined)) return true;
    if (col == NuCol() && !entered) return true;
    if (col == ExCol() && IsUdenPrimoVPapir(S, VP.Art, item)) return true;
  }
  return false;
}

void TfVPapir::Recompute() { OpdaterVPapirer(S, VP.Art); }

void TfVPapir::RecomputeSums() { VP.Sum.Beregn(S); }

int TfVPapir::SumRowCount() const { return std::max(VP.Sum.Count(S), 1); }

void TfVPapir::LoadSumRow(int r) {
  const int row = r - 1;  // summation row 0 is the total
  SumGrid.SetText(r, 0, SumRowText(r));
  if (row >= VP.Sum.Count(S)) return;
  const auto view = static_cast<uint8_t>(SumView);
  for (int c = 1; c < P.SumCols; ++c) SumGrid.SetNumber(r, c, VP.Sum.Value(S, c, view, row));
}

void TfVPapir::FreeSums() { VP.Sum.Free(S); }

void TfVPapir::btnZediAktieIndkClick() {
  if (!Registered || !btnZediAktieIndk || !btnZediAktieIndk->isEnabled()) return;
  CommitEdit();
  // The request's wait for the tax module and the screens request may close and free this form.
  const QPointer<TfVPapir> self(this);
  {
    // The result is not looked at here; the screens show it.
    std::unique_ptr<TSkPrRecord> result = RequestSkatteberegning ? RequestSkatteberegning() : nullptr;
  }
  if (!self) return;
  // The screens request runs after the click has returned.
  QTimer::singleShot(0, this, [self] {
    if (self) self->WMShowZediScreens();
  });
}

void TfVPapir::WMShowZediScreens() {
  if (ShowZediVPapirScreens) ShowZediVPapirScreens();
}

void RegisterVPapirForm(int kind, std::function<TfVPapir*(TPRKundeSession&, TPrEntryForms&)> make) {
  PRVinduesFabrikker().Indtastning[kind] = [make](TMainForm& main, int) -> TfTQSDICh* {
    TfVPapir* form = make(main.PR, EntryFormsOf(main));
    AttachEntryForm(*form, main);
    form->RequestSkatteberegning = [&main] { return main.RequestSkatteberegning(); };
    const bool invest = form->VP.ZediInvest;
    form->ShowZediVPapirScreens = [&main, invest] { main.ShowZediVPapirScreens(invest); };
    return form;
  };
}
