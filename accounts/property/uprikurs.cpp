#include "accounts/property/uprikurs.h"

#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/sumprioritet.h"
#include "accounts/forms/uprskliste.h"
#include "accounts/forms/uprstate.h"
#include "accounts/forms/uselect.h"
#include "accounts/shell/sdimain.h"
#include "base/prompt.h"
#include "kit/widgets/entrytable.h"

namespace {

bool GyldigtPrincip(uint8_t p) { return p == 1 || p == 2; }

TCellComponent KursCelle() {
  TCellComponent c = TCellComponent::Numeric("99,999.9999", 4, TPictureDataType::pdDouble);
  c.Mask.HasRange = true;
  c.Mask.RangeLo = 0;
  c.Mask.RangeHi = 99999.9999;
  return c;
}

}  // namespace

const TPrKodeValg& PriInputValg() {
  static const TPrKodeValg v{"Vælg inputprincip", 8600, {1, 2}, {"Kursværdi beregnes", "Kursværdi indtastes"}};
  return v;
}

const TPrKodeValg& PriVurderingValg() {
  static const TPrKodeValg v{"Vælg vurderingsprincip", 3300, {1, 2}, {"Restgæld", "Kursværdi"}};
  return v;
}

void KursUdenRestgaeld(TKursObj& k) {
  if (k.GetRestgaeld(1) != 0 || k.GetRestgaeld(2) != 0) return;
  k.SetKurs(1, 100);
  k.SetKurs(2, 100);
}

TPrIndParams TfPriKurs::Parameters() {
  TPrIndParams p;
  p.Kind = cKindPriKurs;
  p.Variant = TPrIndVariant::SubMirror;
  p.InputCols = 11;
  p.SumCols = 3;
  p.InputWidths = {120, 35, 35, 80, 60, 80, 80, 60, 80, 30, 25};
  p.SumWidths = {400, 100, 100};
  p.SumRowLimit = 3;
  p.SumCaption = " Sum ";
  p.NoteColumn = ctNote;
  p.AmountColumns = {ctRestNu, ctKursNu, ctVaerdiNu, ctRestPrimo, ctKursPrimo, ctVaerdiPrimo};
  p.CarryLockColumns = {ctRestPrimo, ctKursPrimo, ctVaerdiPrimo};
  p.ValidatesOnClose = true;
  return p;
}

TfPriKurs::TfPriKurs(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfPriDetalje(owner, s, forms, Parameters(), {}, {ctBilag, ctNote}) {
  SetName("fPriKurs");
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  InputGrid.Columns[ctPrincip] = PrKodeCelle();
  InputGrid.Columns[ctVurdprin] = PrKodeCelle();
  for (int c : {ctRestNu, ctVaerdiNu, ctRestPrimo, ctVaerdiPrimo}) InputGrid.Columns[c] = PrBeloebCelle();
  for (int c : {ctKursNu, ctKursPrimo}) InputGrid.Columns[c] = KursCelle();
  InputGrid.Columns[ctBilag] = PrBilagCelle();
  InputGrid.Columns[ctNote] = TCellComponent::CheckBox();
  SetupSumTable();
  if (!S.SumPriKurs) S.SumPriKurs = std::make_unique<TSumPriKursObj>();
  ApplyHiddenColumns(InputGrid, HiddenColumns);
  InitBuffers();
  SetHints();
  HelpId = -1;
}

TKursObj& TfPriKurs::Kurs(int r) const {
  TPrioritetObj& p = Prioritet(r);
  if (!p.KursData) p.KursData = std::make_unique<TKursObj>();
  return *p.KursData;
}

TBasisObj& TfPriKurs::Detalje(int r) const { return Kurs(r); }

uint8_t& TfPriKurs::IBrug(int r) const { return Prioritet(r).KursIBrug; }

bool TfPriKurs::HarData(int r) const {
  TKursObj k;
  Kurs(r).CopyTo(k);
  KursUdenRestgaeld(k);
  return !k.IsEmpty();
}

void TfPriKurs::LoadRow(int r) {
  const TKursObj& k = Kurs(r);
  InputGrid.SetText(r, ctTekst, ItemText(r));
  InputGrid.SetNumber(r, ctPrincip, k.InputPrincip);
  InputGrid.SetNumber(r, ctVurdprin, k.VurdPrincip);
  for (int y = 1; y <= 2; ++y) {
    const int c = y == 1 ? ctRestNu : ctRestPrimo;
    InputGrid.SetNumber(r, c, k.GetRestgaeld(y));
    InputGrid.SetNumber(r, c + 1, k.GetKurs(y));
    InputGrid.SetNumber(r, c + 2, k.GetKursvaerdi(y));
  }
  InputGrid.SetNumber(r, ctBilag, k.Bilag);
  InputGrid.Cell(r, ctNote).Checked = k.HarNote != 0;
}

void TfPriKurs::StoreRow(int r) {
  TKursObj& k = Kurs(r);
  k.InputPrincip = CelleByte(InputGrid.Number(r, ctPrincip));
  k.VurdPrincip = CelleByte(InputGrid.Number(r, ctVurdprin));
  for (int y = 1; y <= 2; ++y) {
    const int c = y == 1 ? ctRestNu : ctRestPrimo;
    k.SetRestgaeld(y, InputGrid.Number(r, c));
    k.SetKurs(y, InputGrid.Number(r, c + 1));
    k.SetKursvaerdi(y, InputGrid.Number(r, c + 2));
  }
  k.Bilag = BilagNr(InputGrid.Number(r, ctBilag));
}

void TfPriKurs::ResetItem(int at) { Prioritet(at).KursData = std::make_unique<TKursObj>(); }

bool TfPriKurs::CanResetItem(int r) { return KanNulstilleKurs(S, r); }

bool TfPriKurs::IsCellComputed(int r, int col) const {
  if (TfPriDetalje::IsCellComputed(r, col)) return true;
  // No opening debt before a new loan of this year, no closing debt after a redemption.
  if (col >= ctRestPrimo && col <= ctVaerdiPrimo && ErLaanOptagetDetteAar(S, r)) return true;
  if (col >= ctRestNu && col <= ctVaerdiNu && ErLaanIndfrietDetteAar(S, r)) return true;
  if (col == ctKursNu || col == ctKursPrimo) return KursvaerdiIndtastes(S, r);
  if (col == ctVaerdiNu || col == ctVaerdiPrimo) return !KursvaerdiIndtastes(S, r);
  return false;
}

bool TfPriKurs::IsPickListColumn(int col) const { return col == ctPrincip || col == ctVurdprin; }

bool TfPriKurs::ChooseCode(int r) {
  const int col = InputGrid.ActiveCol();
  if (!IsPickListColumn(col) || r < 1 || r >= ListCount()) return false;
  TKursObj& k = Kurs(r);
  return col == ctPrincip ? VaelgKode(this, PriInputValg(), k.InputPrincip)
                          : VaelgKode(this, PriVurderingValg(), k.VurdPrincip);
}

void TfPriKurs::DoneEditChecks(int r, int col) {
  if (r < 1 || r >= ListCount()) return;
  const TKursObj& k = Kurs(r);
  if ((col == ctPrincip && !GyldigtPrincip(k.InputPrincip)) || (col == ctVurdprin && !GyldigtPrincip(k.VurdPrincip))) {
    InputGrid.SetActiveCell(r, col);
    if (ChooseCode(r)) LoadRow(r);
  }
}

bool TfPriKurs::ValidateRows() {
  for (int r = 1; r < ListCount(); ++r) {
    if (!HarData(r)) continue;
    const TKursObj& k = Kurs(r);
    int col = -1;
    if (!GyldigtPrincip(k.InputPrincip)) {
      ShowInfo("Ugyldigt inputprincip");
      col = ctPrincip;
    } else if (!GyldigtPrincip(k.VurdPrincip)) {
      ShowInfo("Ugyldigt vurderingsprincip");
      col = ctVurdprin;
    }
    if (col < 0) continue;
    InputGrid.SetActiveCell(r, col);
    InputTable1->setFocus();
    return false;
  }
  return true;
}

void TfPriKurs::RestoreDebts() {
  for (int r = 1; r < ListCount(); ++r) {
    TPrioritetObj& p = Prioritet(r);
    if (p.KursIBrug != 0) continue;
    if (auto it = FGaeldVedStart.find(&p); it != FGaeldVedStart.end()) {
      p.SetRestgaeld(1, it->second.first);
      p.SetRestgaeld(2, it->second.second);
    }
  }
}

void TfPriKurs::Recompute() {
  FollowDetails();
  RestoreDebts();
  OpdaterPrioriteter(S);
}

void TfPriKurs::RecomputeSums() {
  if (!S.SumPriKurs) S.SumPriKurs = std::make_unique<TSumPriKursObj>();
  BeregnPriKurs(S);
  for (int r = 1; r < ListCount(); ++r) S.SumPriKurs->SetTekst(r, ItemText(r));
}

int TfPriKurs::SumRowCount() const { return S.SumPriKurs ? std::max(S.SumPriKurs->GetCount(), 1) : 1; }

void TfPriKurs::LoadSumRow(int r) {
  const TSumPriKursObj& sum = *S.SumPriKurs;
  const int row = r - 1;
  SumGrid.SetText(r, 0, SumRowText(r));
  SumGrid.SetNumber(r, 1, sum.GetUltimoFormuevaerdi(0, row));
  SumGrid.SetNumber(r, 2, sum.GetPrimoFormuevaerdi(0, row));
}

void TfPriKurs::FreeSums() { S.SumPriKurs.reset(); }

void TfPriKurs::SortItems(bool ascending) {
  SortEntryList(List(), TPriKursSortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}

void TfPriKurs::TakeCopy() {
  TfPrListe::TakeCopy();
  FGaeldVedStart.clear();
  for (int r = 1; r < ListCount(); ++r) {
    TPrioritetObj& p = Prioritet(r);
    FGaeldVedStart[&p] = {p.GetRestgaeld(1), p.GetRestgaeld(2)};
    TKursObj foer;
    Kurs(r).CopyTo(foer);
    InitKursFraPrioritet(S, r);
    if (Kurs(r).IsEqual(&foer)) continue;
    // The detail now decides the debts, so it takes the typed closing debt along, or the
    // mortgage would lose it.
    TKursObj& k = Kurs(r);
    k.SetRestgaeld(1, p.GetRestgaeld(1));
    k.SetKurs(1, 100);
    k.SetKursvaerdi(1, p.GetRestgaeld(1));
  }
  FollowDetails();
}

void TfPriKurs::MirrorClosing() {
  for (int r = 1; r < ListCount(); ++r) KursUdenRestgaeld(Kurs(r));
  FollowDetails();
  RestoreDebts();
}

void TfPriKurs::FormActivate() {
  TfPriDetalje::FormActivate();
  if (!Registered || FTipShown || !S.VisHint || !S.VisHint->Value) return;
  FTipShown = true;
  if (auto* main = dynamic_cast<TMainForm*>(SDIMain()); main && main->ShowInputTip)
    main->ShowInputTip(P.Kind, "&Vis igen ved næste opstart af " + InputTypeTitle());
}
