#include "accounts/income/uindjubi.h"

#include <cmath>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/person.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/oplseddel.h"
#include "accounts/core/summaries/sumperson.h"
#include "accounts/forms/uselect.h"
#include "accounts/income/uindlon.h"
#include "base/prompt.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/modaldialog.h"

TPrIndParams TfIndJubi::Parameters() {
  TPrIndParams p;
  p.Kind = cKindJubiIndk;
  p.Variant = TPrIndVariant::SubInsDel;
  p.InputCols = 11;
  p.SumCols = 4;
  p.InputWidths = {70, 35, 69, 69, 69, 69, 69, 69, 55, 30, 25};
  p.SumWidths = {70, 70, 70, 70};
  p.MinRows = 2;
  p.SumRowLimit = 5;
  p.SumCaption = " Sum ";
  p.PickListColumn = ctType;
  p.PickListHint = false;  // the form keeps its one hint over the type column too
  p.NoteColumn = ctNote;
  p.AmountColumns = {ctIndkomst, ctPension, ctTingsgaver, ctIndkomstEx, ctPensionEx, ctTingsgaverEx};
  p.CarryLockColumns = {ctIndkomstEx, ctPensionEx, ctTingsgaverEx};
  p.ProtectedRows = true;
  p.ValidatesOnClose = true;
  p.CaptionWithPerson = true;
  return p;
}

TfIndJubi::TfIndJubi(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person)
    : TfPrListe(owner, s, forms, Parameters(), {ctIndkomstEx, ctPensionEx, ctTingsgaverEx}, {ctSENr, ctBilag, ctNote}) {
  SetName("fIndJubi");
  CurrentPerson = person;
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  InputGrid.Columns[ctType] = TCellComponent::PickNumber(1, 0, false);
  InputGrid.Columns[ctType].Mask.HasRange = true;
  InputGrid.Columns[ctType].Mask.RangeLo = 0;
  InputGrid.Columns[ctType].Mask.RangeHi = 9;
  for (int c = ctIndkomst; c <= ctTingsgaverEx; ++c) InputGrid.Columns[c] = PrBeloebCelle();
  InputGrid.Columns[ctSENr] = PrSENrCelle();
  InputGrid.Columns[ctBilag] = PrBilagCelle();
  InputGrid.Columns[ctNote] = TCellComponent::CheckBox();
  SumGrid.Columns[0] = TCellComponent::Text(100);
  for (int c = 1; c <= 3; ++c) {
    SumGrid.Columns[c] = TCellComponent::Numeric("iii,iii,iii", 0);
    SumGrid.Columns[c].Alignment = TCellAlign::caRight;
  }
  for (auto& c : SumGrid.Columns) c.ReadOnly = true;
  if (!S.SumJubiIndk) S.SumJubiIndk = std::make_unique<TSumJubiIndkObj>();
  ApplyHiddenColumns(InputGrid, HiddenColumns);
  InitBuffers();
  SetHints();
  HelpId = -1;
}

std::unique_ptr<TObjList>& TfIndJubi::ListSlot() const {
  return SumPerson(S, static_cast<uint8_t>(CurrentPerson)).JubiIndkomster;
}

std::unique_ptr<TBasisObj> TfIndJubi::NewRecord() const { return std::make_unique<TJubiIndkObj>(); }

const TJubiIndkObj& TfIndJubi::Jubi(int r) const { return static_cast<const TJubiIndkObj&>(Rec(r)); }

void TfIndJubi::LoadRow(int r) {
  const TJubiIndkObj& j = Jubi(r);
  InputGrid.SetText(r, ctTekst, j.GetTekst());
  InputGrid.SetNumber(r, ctType, j.Type);
  for (int y = 1; y <= 2; ++y) {
    const int o = y == 1 ? 0 : ctIndkomstEx - ctIndkomst;
    InputGrid.SetNumber(r, ctIndkomst + o, j.GetIndkomst(y));
    InputGrid.SetNumber(r, ctPension + o, j.GetHerafPension(y));
    InputGrid.SetNumber(r, ctTingsgaver + o, j.GetHerafTingsgaver(y));
  }
  InputGrid.SetNumber(r, ctSENr, j.SENr);
  InputGrid.SetNumber(r, ctBilag, j.Bilag);
  InputGrid.Cell(r, ctNote).Checked = j.HarNote == 1;
}

void TfIndJubi::StoreRow(int r) {
  auto& j = static_cast<TJubiIndkObj&>(Rec(r));
  j.SetTekst(InputGrid.Text(r, ctTekst));
  j.Type = static_cast<uint8_t>(std::trunc(std::clamp(InputGrid.Number(r, ctType), 0.0, 9.0)));
  for (int y = 1; y <= 2; ++y) {
    const int o = y == 1 ? 0 : ctIndkomstEx - ctIndkomst;
    j.SetIndkomst(y, InputGrid.Number(r, ctIndkomst + o));
    j.SetHerafPension(y, InputGrid.Number(r, ctPension + o));
    j.SetHerafTingsgaver(y, InputGrid.Number(r, ctTingsgaver + o));
  }
  j.SENr = static_cast<int32_t>(std::trunc(std::clamp(InputGrid.Number(r, ctSENr), 0.0, 99999999.0)));
  j.Bilag = BilagNr(InputGrid.Number(r, ctBilag));
}

std::string TfIndJubi::ItemText(int r) const { return Jubi(r).GetTekst(); }

bool TfIndJubi::CanDeleteItem(int r) { return KanSletteSeddelLinie(Jubi(r).GetTekst(), Jubi(r).OplSeddelNr); }

bool TfIndJubi::IsItemProtected(int r) const {
  return ErJubilaeumPaaOplysningsseddel(S, static_cast<uint8_t>(CurrentPerson), r);
}

void TfIndJubi::ClearForbidden(int r) { IsForskerJubilaeum(S, static_cast<uint8_t>(CurrentPerson), r); }

bool TfIndJubi::IsCellComputed(int r, int col) const {
  if (r < 1 || r >= ListCount()) return false;
  if (col != ctType && IsItemProtected(r)) return true;
  if (col == ctTingsgaver || col == ctTingsgaverEx) return IsForskerJubilaeum(S, static_cast<uint8_t>(CurrentPerson), r);
  return false;
}

void TfIndJubi::DoneEditChecks(int r, int col) {
  if (col == ctType && (Jubi(r).Type < 1 || Jubi(r).Type > 3) && !Closing) ChooseCode(r);
}

void TfIndJubi::Recompute() { KontrollerJubiType3(S, static_cast<uint8_t>(CurrentPerson)); }

void TfIndJubi::RecomputeSums() {
  if (!S.SumJubiIndk) S.SumJubiIndk = std::make_unique<TSumJubiIndkObj>();
  BeregnJubiIndk(S, static_cast<uint8_t>(CurrentPerson));
}

int TfIndJubi::SumRowCount() const { return 4; }

void TfIndJubi::LoadSumRow(int r) {
  const TSumJubiIndkObj& sum = *S.SumJubiIndk;
  const int type = r - 1;  // the total, then types 1 to 3
  SumGrid.SetText(r, 0, sum.GetTekst(type));
  for (int k = 0; k < 3; ++k) SumGrid.SetNumber(r, k + 1, sum.GetTal(type, k));
}

void TfIndJubi::FreeSums() { S.SumJubiIndk.reset(); }

void TfIndJubi::SortItems(bool ascending) {
  SortEntryList(List(), TJubiIndkSortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}

bool TfIndJubi::ChooseCode(int r) {
  // On the heap: this list may be freed under it (the module's end), and the choice with it.
  auto* d = new TfSelect(this, Jubi(r).Type);
  d->SetCaption("Vælg type");
  d->HelpContext = 8300;
  d->SetCodes({1, 2, 3});
  d->SetTexts({"Gamle regler", "Nye regler", "Forskerordning"});
  d->FormActivate();
  return RunHeapDialogOk(
      d, [&](TfSelect& shown) { static_cast<TJubiIndkObj&>(Rec(r)).Type = shown.GetSelectedCode(); });
}

bool TfIndJubi::ValidateRows() {
  for (int r = 1; r < ListCount(); ++r) {
    if (IsItemEmpty(r) || (Jubi(r).Type >= 1 && Jubi(r).Type <= 3)) continue;
    ShowInfo("Ugyldig type");
    InputGrid.SetActiveCell(r, ctType);
    InputTable1->setFocus();
    return false;
  }
  return true;
}
