#include "accounts/income/ufradragliste.h"

#include <algorithm>
#include <cmath>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/fradrag.h"
#include "accounts/core/summaries/sumperson.h"
#include "kit/widgets/entrytable.h"

namespace {

TFradrObj& Fradr(const TObjList& l, int r) { return *static_cast<TFradrObj*>(l.GetItem(r)); }

}  // namespace

TPrIndParams TfFradragListe::Parameters(const TFradragArt& art) {
  const int mark = art.HarKapRegPriv ? 1 : 0;
  TPrIndParams p;
  p.Kind = art.Kind;
  p.InputCols = 8 + mark;
  p.SumCols = 3;
  p.InputWidths = {222, 50, 70, 70};
  if (art.HarKapRegPriv) p.InputWidths.push_back(30);
  for (int w : {55, art.KontoBredde, 30, 25}) p.InputWidths.push_back(w);
  p.SumWidths = {40, 489, 70};
  p.MinRows = 2;
  p.SumRowLimit = 2;
  p.SumHeaderHeight = 17;
  p.SumCaption = " Sum SK-numre ";
  p.InputStretch = ctTekst;
  p.SumStretch = 1;
  p.PickListColumn = ctSkNr;
  p.NoteColumn = 7 + mark;
  p.AmountColumns = {ctFradrag1, ctFradrag2};
  p.CarryLockColumns = {ctFradrag2};
  p.PerPerson = true;
  return p;
}

TfFradragListe::TfFradragListe(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, const TFradragArt& art,
                               int person)
    : TfPrSkListe(owner, s, forms, Parameters(art), {ctFradrag2},
                  {static_cast<uint8_t>(4 + art.HarKapRegPriv), static_cast<uint8_t>(5 + art.HarKapRegPriv),
                   static_cast<uint8_t>(6 + art.HarKapRegPriv), static_cast<uint8_t>(7 + art.HarKapRegPriv)},
                  person),
      Art(art),
      ctKapRegPriv(art.HarKapRegPriv ? 4 : -1),
      ctSENr(4 + art.HarKapRegPriv),
      ctKontoNr(5 + art.HarKapRegPriv),
      ctBilag(6 + art.HarKapRegPriv),
      ctNote(7 + art.HarKapRegPriv) {
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  InputGrid.Columns[ctFradrag1] = PrBeloebCelle();
  InputGrid.Columns[ctFradrag2] = PrBeloebCelle();
  if (ctKapRegPriv >= 0) InputGrid.Columns[ctKapRegPriv] = TCellComponent::CheckBox();
  InputGrid.Columns[ctSENr] = PrSENrCelle();
  InputGrid.Columns[ctKontoNr] = TCellComponent::Text(15);
  InputGrid.Columns[ctBilag] = PrBilagCelle();
  InputGrid.Columns[ctNote] = TCellComponent::CheckBox();
  SumGrid.Columns[0] = TCellComponent::Numeric("9999", 0, TPictureDataType::pdWord);
  SumGrid.Columns[1] = TCellComponent::Text();
  SumGrid.Columns[2] = TCellComponent::Numeric("iii,iii,iii", 0);
  for (auto& c : SumGrid.Columns) c.ReadOnly = true;
  ApplyHiddenColumns(InputGrid, HiddenColumns);
  if (!Sum()) (S.*Art.Sum) = std::make_unique<TSumFradrObj>();
}

std::unique_ptr<TObjList>& TfFradragListe::PersonList(TPersonObj& person) const { return person.*Art.Liste; }

std::unique_ptr<TBasisObj> TfFradragListe::NewRecord() const { return std::make_unique<TFradrObj>(); }

uint16_t TfFradragListe::GetSkNr(int r) const { return Fradr(List(), r).SkNr; }

void TfFradragListe::SetSkNr(int r, uint16_t skNr) { Fradr(List(), r).SkNr = skNr; }

void TfFradragListe::LoadRow(int r) {
  const TFradrObj& f = Fradr(List(), r);
  InputGrid.SetText(r, ctTekst, f.GetTekst());
  InputGrid.SetNumber(r, ctSkNr, f.SkNr);
  InputGrid.SetNumber(r, ctFradrag1, f.GetFradrag(1));
  InputGrid.SetNumber(r, ctFradrag2, f.GetFradrag(2));
  if (ctKapRegPriv >= 0) InputGrid.Cell(r, ctKapRegPriv).Checked = f.KapRegPriv == 1;
  InputGrid.SetNumber(r, ctSENr, f.SENr);
  InputGrid.SetText(r, ctKontoNr, f.GetKontoNr());
  InputGrid.SetNumber(r, ctBilag, f.Bilag);
  InputGrid.Cell(r, ctNote).Checked = f.HarNote == 1;
}

void TfFradragListe::StoreRow(int r) {
  TFradrObj& f = Fradr(List(), r);
  f.SetTekst(InputGrid.Text(r, ctTekst));
  f.SkNr = static_cast<uint16_t>(std::trunc(std::clamp(InputGrid.Number(r, ctSkNr), 0.0, 9999.0)));
  f.SetFradrag(1, InputGrid.Number(r, ctFradrag1));
  f.SetFradrag(2, InputGrid.Number(r, ctFradrag2));
  // The mark's click decides the choice at once.
  if (ctKapRegPriv >= 0) f.KapRegPriv = InputGrid.Cell(r, ctKapRegPriv).Checked ? 1 : 0;
  f.SENr = static_cast<int32_t>(std::trunc(std::clamp(InputGrid.Number(r, ctSENr), 0.0, 99999999.0)));
  f.SetKontoNr(InputGrid.Text(r, ctKontoNr));
  f.Bilag = BilagNr(InputGrid.Number(r, ctBilag));
}

std::string TfFradragListe::ItemText(int r) const { return Fradr(List(), r).GetTekst(); }

void TfFradragListe::Recompute() { Art.Kontroller(S, static_cast<uint8_t>(CurrentPerson)); }

void TfFradragListe::RecomputeSums() {
  if (!Sum()) (S.*Art.Sum) = std::make_unique<TSumFradrObj>();
  Art.Beregn(S, static_cast<uint8_t>(CurrentPerson));
}

int TfFradragListe::SumRowCount() const { return Sum() ? std::max(Sum()->GetCount() - 1, 1) : 1; }

void TfFradragListe::LoadSumRow(int r) {
  const TSumFradrObj& sum = *Sum();
  SumGrid.SetNumber(r, 0, sum.GetSkNr(r));
  SumGrid.SetText(r, 1, sum.GetTekst(r));
  SumGrid.SetNumber(r, 2, sum.GetFradrag(r));
}

void TfFradragListe::FreeSums() { (S.*Art.Sum).reset(); }
