#include "accounts/property/upriorit.h"

#include <QPushButton>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/sumprioritet.h"
#include "accounts/forms/uprskliste.h"
#include "accounts/forms/uprstate.h"
#include "accounts/forms/uselect.h"
#include "accounts/property/upriind.h"
#include "accounts/property/uprikurs.h"
#include "accounts/property/upriopt.h"
#include "accounts/property/uprireal.h"
#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"
#include "base/prompt.h"
#include "kit/widgets/entrytable.h"

namespace {

bool GyldigType(uint8_t t) { return t >= 1 && t <= 3; }

}  // namespace

const TPrKodeValg& PrioritetTypeValg() {
  static const TPrKodeValg v{"Vælg type", 8300, {1, 2, 3}, {"Realkredit", "Pantebreve i depot", "Pantebreve ej i depot"}};
  return v;
}

TPrIndParams TfPriorit::Parameters() {
  TPrIndParams p;
  p.Kind = cKindPriorit;
  p.Variant = TPrIndVariant::Main;
  p.InputCols = 13;
  p.SumCols = 7;
  p.InputWidths = {110, 35, 35, 70, 70, 70, 70, 70, 70, 55, 95, 30, 25};
  p.SumWidths = {70, 70, 70, 70, 80, 80, 70};
  p.MinRows = 2;
  p.SumRowLimit = 3;
  p.SumCaption = " Sum ";
  p.PickListColumn = ctType;
  p.NoteColumn = ctNote;
  p.AmountColumns = {ctUltimo, ctPrimo, ctRenteNu, ctRenteEx, ctKapIndkNu, ctKapIndkEx};
  p.CarryLockColumns = {ctPrimo, ctRenteEx};
  p.HasSumView = true;
  return p;
}

TfPriorit::TfPriorit(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfPrListe(owner, s, forms, Parameters(), {ctRenteEx, ctKapIndkEx}, {ctRegNr, ctKontoNr, ctBilag, ctNote}) {
  SetName("fPriorit");
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  InputGrid.Columns[ctAndel] = PrAndelCelle();
  InputGrid.Columns[ctType] = PrKodeCelle();
  for (int c : {ctUltimo, ctPrimo}) InputGrid.Columns[c] = PrBeloebCelle();
  for (int c : {ctRenteNu, ctRenteEx, ctKapIndkNu, ctKapIndkEx}) InputGrid.Columns[c] = PrFortegnBeloebCelle();
  InputGrid.Columns[ctRegNr] = PrSENrCelle();
  InputGrid.Columns[ctKontoNr] = TCellComponent::Text(15);
  InputGrid.Columns[ctBilag] = PrBilagCelle();
  InputGrid.Columns[ctNote] = TCellComponent::CheckBox();
  SetupSumTable();

  auto button = [this](const char* name, const char* text, int width) {
    auto* b = new QPushButton(QString::fromUtf8(text), Panel3);
    b->setObjectName(name);
    b->setFixedSize(width, 25);
    b->setProperty("Tag", 1);
    b->setMouseTracking(true);
    b->installEventFilter(this);
    return b;
  };
  OptagBtn = button("OptagBtn", "&Optag lån...", 85);
  IndfriBtn = button("IndfriBtn", "I&ndfri lån...", 85);
  KursBtn = button("KursBtn", "&Kursværdi...", 85);
  KreditBtn = button("KreditBtn", "R&ealkredit...", 85);
  connect(OptagBtn, &QPushButton::clicked, this, [this] { OptagBtnClick(); });
  connect(IndfriBtn, &QPushButton::clicked, this, [this] { IndfriBtnClick(); });
  connect(KursBtn, &QPushButton::clicked, this, [this] { KursBtnClick(); });
  connect(KreditBtn, &QPushButton::clicked, this, [this] { KreditBtnClick(); });

  SinglePersonOwnsAll<TPrioritetObj>(ctAndel);
  if (!S.SumPrioriteter) S.SumPrioriteter = std::make_unique<TSumPrioritetObj>();
  ApplyHiddenColumns(InputGrid, HiddenColumns);
  InitBuffers();
  SetHints();
  KreditBtn->setEnabled(!IngenRealkredit(S));
  InputTable1->setFocus();
  HelpId = -1;
}

std::unique_ptr<TObjList>& TfPriorit::ListSlot() const { return S.Kunde().Prioriteter; }

std::unique_ptr<TBasisObj> TfPriorit::NewRecord() const {
  auto p = std::make_unique<TPrioritetObj>();
  if (SinglePerson()) p->AndelPerson1 = 100;
  return p;
}

void TfPriorit::LoadRow(int r) {
  const auto& p = static_cast<const TPrioritetObj&>(Rec(r));
  InputGrid.SetText(r, ctTekst, p.GetTekst());
  InputGrid.SetNumber(r, ctAndel, p.AndelPerson1);
  InputGrid.SetNumber(r, ctType, p.Type);
  InputGrid.SetNumber(r, ctUltimo, p.GetRestgaeld(1));
  InputGrid.SetNumber(r, ctPrimo, p.GetRestgaeld(2));
  InputGrid.SetNumber(r, ctRenteNu, p.GetRenteudgift(1));
  InputGrid.SetNumber(r, ctRenteEx, p.GetRenteudgift(2));
  InputGrid.SetNumber(r, ctKapIndkNu, p.GetAndenKapitalIndk(1));
  InputGrid.SetNumber(r, ctKapIndkEx, p.GetAndenKapitalIndk(2));
  InputGrid.SetNumber(r, ctRegNr, p.SENr);
  InputGrid.SetText(r, ctKontoNr, p.GetKontoNr());
  InputGrid.SetNumber(r, ctBilag, p.Bilag);
  InputGrid.Cell(r, ctNote).Checked = p.HarNote != 0;
}

void TfPriorit::StoreRow(int r) {
  auto& p = static_cast<TPrioritetObj&>(Rec(r));
  p.SetTekst(InputGrid.Text(r, ctTekst));
  p.AndelPerson1 = CelleByte(InputGrid.Number(r, ctAndel), 100);
  p.Type = CelleByte(InputGrid.Number(r, ctType));
  // Debts a detail decides are not the cells'.
  if (!IsCellComputed(r, ctUltimo)) p.SetRestgaeld(1, InputGrid.Number(r, ctUltimo));
  if (!IsCellComputed(r, ctPrimo)) p.SetRestgaeld(2, InputGrid.Number(r, ctPrimo));
  p.SetRenteudgift(1, InputGrid.Number(r, ctRenteNu));
  p.SetRenteudgift(2, InputGrid.Number(r, ctRenteEx));
  p.SetAndenKapitalIndk(1, InputGrid.Number(r, ctKapIndkNu));
  p.SetAndenKapitalIndk(2, InputGrid.Number(r, ctKapIndkEx));
  p.SENr = static_cast<int32_t>(std::trunc(std::clamp(InputGrid.Number(r, ctRegNr), -2147483648.0, 2147483647.0)));
  p.SetKontoNr(InputGrid.Text(r, ctKontoNr));
  p.Bilag = BilagNr(InputGrid.Number(r, ctBilag));
}

std::string TfPriorit::ItemText(int r) const { return static_cast<const TPrioritetObj&>(Rec(r)).GetTekst(); }

bool TfPriorit::CanDeleteItem(int r) { return KanSlettePrioritet(S, r); }

bool TfPriorit::IsCellComputed(int r, int col) const {
  if (col != ctUltimo && col != ctPrimo) return false;
  if (HarKursSpec(S, r)) return true;
  return col == ctPrimo ? ErLaanOptagetDetteAar(S, r) : ErLaanIndfrietDetteAar(S, r);
}

void TfPriorit::DoneEditChecks(int r, int col) {
  if (r < 1 || r >= ListCount()) return;
  if (col == ctType && !GyldigType(static_cast<const TPrioritetObj&>(Rec(r)).Type) && !Closing) {
    InputGrid.SetActiveCell(r, col);
    if (ChooseCode(r)) LoadRow(r);
  }
}

void TfPriorit::Recompute() {
  OpdaterPrioriteter(S);
  if (KreditBtn) KreditBtn->setEnabled(!IngenRealkredit(S));
}

void TfPriorit::RecomputeSums() {
  if (!S.SumPrioriteter) S.SumPrioriteter = std::make_unique<TSumPrioritetObj>();
  BeregnPrioriteter(S, false);
  for (int r = 1; r < ListCount(); ++r) S.SumPrioriteter->SetTekst(r, ItemText(r));
}

int TfPriorit::SumRowCount() const { return S.SumPrioriteter ? std::max(S.SumPrioriteter->GetCount(), 1) : 1; }

void TfPriorit::LoadSumRow(int r) {
  const TSumPrioritetObj& sum = *S.SumPrioriteter;
  const int row = r - 1;
  const auto view = static_cast<uint8_t>(SumView);
  SumGrid.SetText(r, 0, SumRowText(r));
  SumGrid.SetNumber(r, 1, sum.GetFormuePrimo(view, row));
  SumGrid.SetNumber(r, 2, sum.GetFormueRegulering(view, row));
  SumGrid.SetNumber(r, 3, sum.GetFormueUltimo(view, row));
  SumGrid.SetNumber(r, 4, sum.GetSelvangivelseRenteudgift(view, row) - sum.GetSelvangivelseRenteindtaegt(view, row));
  SumGrid.SetNumber(r, 5, sum.GetSelvangivelseKurstabsfradrag(view, row));
  SumGrid.SetNumber(r, 6, sum.GetSelvangivelseUdlodning(view, row));
}

void TfPriorit::FreeSums() { S.SumPrioriteter.reset(); }

void TfPriorit::SortItems(bool ascending) {
  SortEntryList(List(), TPrioritetSortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}

bool TfPriorit::ChooseCode(int r) {
  if (r < 1 || r >= ListCount()) return false;
  return VaelgKode(this, PrioritetTypeValg(), static_cast<TPrioritetObj&>(Rec(r)).Type);
}

bool TfPriorit::ValidateRows() {
  for (int r = 1; r < ListCount(); ++r) {
    const auto& p = static_cast<const TPrioritetObj&>(Rec(r));
    if (p.IsEmpty() || GyldigType(p.Type)) continue;
    ShowInfo("Ugyldig type");
    InputGrid.SetActiveCell(r, ctType);
    InputTable1->setFocus();
    return false;
  }
  return true;
}

void TfPriorit::OptagBtnClick() { RunSubForm<TfPriOpt>(OptagBtn); }
void TfPriorit::IndfriBtnClick() { RunSubForm<TfPriInd>(IndfriBtn); }
void TfPriorit::KursBtnClick() { RunSubForm<TfPriKurs>(KursBtn); }
void TfPriorit::KreditBtnClick() { RunSubForm<TfPriReal>(KreditBtn); }

void TfPriorit::PlaceRightButtons() { PlaceButtonsRight({OptagBtn, IndfriBtn, KursBtn, KreditBtn}, 5); }

void RegisterPrioritetForm() {
  PRVinduesFabrikker().Indtastning[cKindPriorit] = [](TMainForm& main, int) -> TfTQSDICh* {
    auto* form = CreateForm<TfPriorit>(nullptr, main.PR, EntryFormsOf(main));
    AttachEntryForm(*form, main);
    return form;
  };
}
