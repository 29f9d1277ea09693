#include "accounts/securities/uvakttil.h"

#include <QPointer>
#include <QTimer>
#include <cmath>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/records/vpapir.h"
#include "accounts/core/records/vpapirtilafg.h"
#include "accounts/core/summaries/sumvpapir.h"
#include "accounts/forms/uprhelp.h"
#include "accounts/forms/uprstate.h"
#include "accounts/forms/uselect.h"
#include "base/prompt.h"
#include "kit/widgets/entrytable.h"

namespace {

TVPapirTilAfgObj& Line(const TObjList& l, int r) { return *static_cast<TVPapirTilAfgObj*>(l.GetItem(r)); }

bool GyldigtPrincip(uint8_t p) { return p == 1 || p == 2; }

}  // namespace

TPrIndParams TfVPapirTil::Parameters(TVPapirArt art, int kind) {
  const bool aktie = art == TVPapirArt::Aktie;
  TPrIndParams p;
  p.Kind = kind;
  p.Variant = TPrIndVariant::SubInsDel;
  p.InputCols = 8;
  p.SumCols = 6;
  p.InputWidths = {200, 63, 35, aktie ? 85 : 80, 70, 70, 30, 25};
  p.SumWidths = {200, 80, 80, 70, 70, 70};
  p.MinRows = 2;
  p.SumRowLimit = 2;
  p.SumHeaderHeight = 42;
  p.SumCaption = aktie ? " Sum " : " Sum";
  p.PickListColumn = ctPrincip;
  p.NoteColumn = ctNote;
  p.AmountColumns = {ctAntal, ctKurser, ctVaerdier};
  // A sort lasts until the next change puts the lines back in date order.
  p.SortRunsAfterChange = false;
  p.ValidatesOnClose = true;
  return p;
}

TfVPapirTil::TfVPapirTil(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int32_t recordIndex,
                         TVPapirTilParams params)
    : TfPrListe(owner, s, forms, Parameters(params.Art, params.Kind), {}, {ctBilag, ctNote}),
      TP(std::move(params)),
      RecordIndex(recordIndex) {
  SetName(TP.Name);
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  InputGrid.Columns[ctDato] = TCellComponent::Date();
  InputGrid.Columns[ctPrincip] = TCellComponent::PickNumber(1, 0, false);
  InputGrid.Columns[ctPrincip].Mask.RangeHi = 9;
  InputGrid.Columns[ctAntal] = PrRangeCelle("####,###,###.##", 2, -999999999, 999999999);
  InputGrid.Columns[ctKurser] = PrRangeCelle("99,999.9999", 4, 0, 99999.9999);
  InputGrid.Columns[ctVaerdier] = PrRangeCelle("iii,iii,iii", 0, -99999999, 999999999);
  InputGrid.Columns[ctBilag] = PrBilagCelle();
  InputGrid.Columns[ctNote] = TCellComponent::CheckBox();
  SumGrid.Columns[0] = TCellComponent::Text();
  for (int c : {1, 2}) SumGrid.Columns[c] = TCellComponent::Numeric("iii,iii,iii.99", 2);
  for (int c : {3, 4, 5}) SumGrid.Columns[c] = TCellComponent::Numeric("iii,iii,iii", 0);
  for (auto& c : SumGrid.Columns) c.ReadOnly = true;

  // A date the cell cannot take stands as typed; the message comes once per visit of the cell,
  // after the cell has finished.
  InputGrid.OnActiveCellChanged = [this](int, int col) {
    if (col == ctDato) DateMessageShown = false;
  };
  InputGrid.OnUserValidation = [this](int, int col, int error) {
    if (col != ctDato || (error != cCellErrRange && error != cCellErrNoDate)) return false;
    if (!DateMessageShown) {
      const std::string text =
          error == cCellErrRange ? "Dato skal være mellem 1-1-1900 og 31-12-3999" : "Ugyldig dato";
      QTimer::singleShot(0, this, [text] { ShowError(text); });
    }
    DateMessageShown = true;
    return true;
  };

  ApplyHiddenColumns(InputGrid, HiddenColumns);
  ApplyHiddenColumns(SumGrid, ColumnSettings({3, 4}, {}));
  FlagAtOpening = Holding().HarHandler != 0;
  if (!VPapirHandelSumSlot(S, TP.Art)) VPapirHandelSumSlot(S, TP.Art) = std::make_unique<TSumVPapirTilAfgObj>();
  InitBuffers();
  // While the dialog is open the holding's figures come from its lines.
  Holding().HarHandler = 1;
  if (!FlagAtOpening) OverfoerPrimoVPapir(S, TP.Art, RecordIndex);
  RefreshInput();
  SetHints();
  InputTable1->setFocus();
  HelpId = -1;
}

TfVPapirTil::~TfVPapirTil() = default;

TVPapirObj& TfVPapirTil::Holding() const { return VPapirPost(S, TP.Art, RecordIndex); }

std::unique_ptr<TObjList>& TfVPapirTil::ListSlot() const { return Holding().Handler; }

std::unique_ptr<TBasisObj> TfVPapirTil::NewRecord() const { return TP.NewLine(); }

void TfVPapirTil::LoadRow(int r) {
  const TVPapirTilAfgObj& h = Line(List(), r);
  InputGrid.SetText(r, ctTekst, h.GetTekst());
  InputGrid.SetNumber(r, ctDato, h.Dato);
  InputGrid.SetNumber(r, ctPrincip, h.InputPrincip);
  InputGrid.SetNumber(r, ctAntal, h.Antal);
  InputGrid.SetNumber(r, ctKurser, h.Kurs);
  InputGrid.SetNumber(r, ctVaerdier, h.Kursvaerdi);
  InputGrid.SetNumber(r, ctBilag, h.Bilag);
  InputGrid.Cell(r, ctNote).Checked = h.HarNote != 0;
}

void TfVPapirTil::StoreRow(int r) {
  TVPapirTilAfgObj& h = Line(List(), r);
  h.SetTekst(InputGrid.Text(r, ctTekst));
  h.Dato = static_cast<int32_t>(InputGrid.Number(r, ctDato));
  h.InputPrincip = static_cast<uint8_t>(std::trunc(std::clamp(InputGrid.Number(r, ctPrincip), 0.0, 255.0)));
  h.Antal = InputGrid.Number(r, ctAntal);
  h.Kurs = InputGrid.Number(r, ctKurser);
  h.Kursvaerdi = InputGrid.Number(r, ctVaerdier);
  h.Bilag = BilagNr(InputGrid.Number(r, ctBilag));
}

std::string TfVPapirTil::ItemText(int r) const { return Line(List(), r).GetTekst(); }

bool TfVPapirTil::LineLocked(int r) const {
  return !ExAarUnlocked() && Holding().Overfoert != 0 && r >= 1 && r < ListCount() && Line(List(), r).Overfoert != 0;
}

bool TfVPapirTil::IsCellComputed(int r, int col) const {
  if (r < 1 || r >= ListCount()) return false;
  const bool entered = IsHandelVaerdiIndtastetVPapir(S, TP.Art, RecordIndex, r);
  if (col == ctKurser && entered) return true;
  if (col == ctVaerdier && !entered) return true;
  return col <= ctVaerdier && LineLocked(r);
}

void TfVPapirTil::DoneEditChecks(int r, int col) {
  if (col == ctPrincip && !GyldigtPrincip(Line(List(), r).InputPrincip)) ChooseCode(r);
}

bool TfVPapirTil::ChooseCode(int r) {
  if (r < 1 || r >= ListCount() || LineLocked(r)) return false;
  TVPapirTilAfgObj& h = Line(List(), r);
  auto* dlg = new TfSelect(this, h.InputPrincip);
  dlg->SetCaption("Vælg vurderingsprincip");
  dlg->HelpContext = 8500;
  dlg->SetCodes({1, 2});
  dlg->SetTexts({"Kursværdi beregnes", "Kursværdi indtastes"});
  const bool ok = dlg->ShowModal() == TModalResult::mrOk;
  if (ok) h.InputPrincip = dlg->GetSelectedCode();
  delete dlg;
  return ok;
}

void TfVPapirTil::Recompute() {
  // Last year's market value is the one the holding came with; the lines do not make it.
  Holding().SetBeloeb3(2, FPrimoKursvaerdi);
  OpdaterVPapirer(S, TP.Art);
  State.LastSortColumn = 1;
}

void TfVPapirTil::RecomputeSums() {
  if (!VPapirHandelSumSlot(S, TP.Art)) VPapirHandelSumSlot(S, TP.Art) = std::make_unique<TSumVPapirTilAfgObj>();
  BeregnVPapirHandelSum(S, TP.Art, RecordIndex);
}

void TfVPapirTil::LoadSumRow(int r) {
  if (r != 1) return;
  const TSumVPapirTilAfgObj& sum = *VPapirHandelSumSlot(S, TP.Art);
  auto value = [&](double (TSumVPapirTilAfgObj::*get)(uint8_t, int32_t) const) { return (sum.*get)(0, RecordIndex); };
  SumGrid.SetText(1, 0, Holding().GetTekst());
  SumGrid.SetNumber(1, 1, value(&TSumVPapirTilAfgObj::GetBeholdningPrimo));
  SumGrid.SetNumber(1, 2, value(&TSumVPapirTilAfgObj::GetBeholdningUltimo));
  SumGrid.SetNumber(1, 3, value(&TSumVPapirTilAfgObj::GetAnskaffelsessumPrimo));
  SumGrid.SetNumber(1, 4, value(&TSumVPapirTilAfgObj::GetAnskaffelsessumUltimo));
  SumGrid.SetNumber(1, 5, value(&TSumVPapirTilAfgObj::GetRealiseret));
}

void TfVPapirTil::FreeSums() { VPapirHandelSumSlot(S, TP.Art).reset(); }

void TfVPapirTil::SortItems(bool ascending) {
  State.LastSortItem = RecordIndex;
  SortEntryList(List(), TVPapirTilAfgSortObj(State.LastSortColumn, List()), ascending, [this] { return NewRecord(); });
}

bool TfVPapirTil::ValidateRows() {
  for (int r = 1; r < ListCount(); ++r) {
    const TVPapirTilAfgObj& h = Line(List(), r);
    if (h.IsEmpty()) continue;
    int col = -1;
    const char* text = nullptr;
    if (!GyldigtPrincip(h.InputPrincip)) col = ctPrincip, text = "Ugyldigt princip";
    else if (h.Dato < 0) col = ctDato, text = "Ugyldig dato";
    if (!text) continue;
    ShowInfo(text);
    InputGrid.SetActiveCell(r, col);
    InputTable1->setFocus();
    return false;
  }
  return true;
}

void TfVPapirTil::UpdateTradesFlag() {
  bool any = false;
  for (int r = 1; r < ListCount() && !any; ++r) any = !Line(List(), r).IsEmpty();
  Holding().HarHandler = any ? 1 : 0;
}

void TfVPapirTil::TrimEmptyRows() {
  if (Closing) UpdateTradesFlag();
  TfPrListe::TrimEmptyRows();
  // A holding that had no trades and got none is put back as it was typed: the dialog's
  // recomputes from empty lines must not cost it its figures.
  if (Closing && !FlagAtOpening && Holding().HarHandler == 0) RestoreCopy();
}

std::string TfVPapirTil::InputTypeTitle() const { return TfPrListe::InputTypeTitle() + " " + Holding().GetTekst(); }

int TfVPapirTil::HelpContextOfLine(int col) const {
  TPrEntryForms self;
  self.OpenFormOf = [this](int kind) -> QWidget* { return kind == P.Kind ? const_cast<TfVPapirTil*>(this) : nullptr; };
  return GetHelpContextOfLine(self, P.Kind, col);
}

void TfVPapirTil::TakeCopy() {
  SavedRecord = Holding().CreateCopy();
  FPrimoKursvaerdi = Holding().GetBeloeb3(2);
}

bool TfVPapirTil::ListChanged() const { return SavedRecord && !Holding().IsEqual(SavedRecord.get()); }

void TfVPapirTil::RestoreCopy() {
  if (!SavedRecord) return;
  TObjList& l = VPapirListe(S, TP.Art);
  std::unique_ptr<TObjBase> gone(l.GetItem(RecordIndex));
  l.SetItem(RecordIndex, SavedRecord.release());
}

void TfVPapirTil::DropCopy() { SavedRecord.reset(); }

TfVAktTil::TfVAktTil(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int32_t recordIndex)
    : TfVPapirTil(owner, s, forms, recordIndex,
                  {TVPapirArt::Aktie, 40, [] { return std::make_unique<TVAktieTilAfgObj>(); }}) {}
