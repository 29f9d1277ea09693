#include "accounts/balance/ubankmlm.h"

#include <QPushButton>
#include <cmath>

#include "accounts/balance/ubankrnt.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/sumbank.h"
#include "accounts/forms/uprstate.h"
#include "accounts/forms/uselect.h"
#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"
#include "base/prompt.h"
#include "kit/widgets/entrytable.h"

namespace {

bool GyldigType(uint8_t t) { return t >= 1 && t <= 4; }

}  // namespace

const TPrKodeValg& BankTypeValg() {
  static const TPrKodeValg v{"Vælg type", 8300, {1, 2, 3, 4},
                             {"Bankkonti", "Studielån fra SUstyrelsen", "Pantebreve i depot",
                              "Pantebreve ej i depot og anden gæld"}};
  return v;
}

TPrIndParams TfBankMlm::Parameters() {
  TPrIndParams p;
  p.Kind = cKindBankMlm;
  p.Variant = TPrIndVariant::Main;
  p.InputCols = 12;
  p.SumCols = 6;
  p.InputWidths = {110, 35, 35, 70, 70, 70, 30, 70, 55, 95, 30, 25};
  p.SumWidths = {70, 70, 70, 70, 70, 70};
  p.MinRows = 2;
  p.SumRowLimit = 3;
  p.SumCaption = " Sum ";
  p.PickListColumn = ctType;
  p.NoteColumn = ctNote;
  p.AmountColumns = {ctUltimo, ctPrimo, ctNettoNu, ctNettoEx};
  p.CarryLockColumns = {ctPrimo, ctNettoEx};
  p.HasSumView = true;
  p.GridCommands = true;
  return p;
}

TfBankMlm::TfBankMlm(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfPrListe(owner, s, forms, Parameters(), {ctNettoEx}, {ctRegNr, ctKontoNr, ctBilag, ctNote}) {
  SetName("fBankMlm");
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  InputGrid.Columns[ctAndel] = PrAndelCelle();
  InputGrid.Columns[ctType] = PrKodeCelle();
  for (int c : {ctUltimo, ctPrimo, ctNettoNu, ctNettoEx}) InputGrid.Columns[c] = PrFortegnBeloebCelle();
  InputGrid.Columns[ctDelAar] = TCellComponent::CheckBox();
  InputGrid.Columns[ctRegNr] = PrSENrCelle();
  InputGrid.Columns[ctKontoNr] = TCellComponent::Text(15);
  InputGrid.Columns[ctBilag] = PrBilagCelle();
  InputGrid.Columns[ctNote] = TCellComponent::CheckBox();
  SetupSumTable();

  RenteBtn = new QPushButton(QString::fromUtf8("R&enter..."), Panel3);
  RenteBtn->setObjectName("RenteBtn");
  RenteBtn->setFixedSize(75, 25);
  RenteBtn->setProperty("Tag", 1);
  RenteBtn->setMouseTracking(true);
  RenteBtn->installEventFilter(this);
  connect(RenteBtn, &QPushButton::clicked, this, [this] { RenteBtnClick(); });

  SinglePersonOwnsAll<TBankMlmObj>(ctAndel);
  HiddenColumns.set(ctDelAar);
  if (!S.SumBankMlm) S.SumBankMlm = std::make_unique<TSumBankMlmObj>();
  ApplyHiddenColumns(InputGrid, HiddenColumns);
  InitBuffers();
  SetHints();
  InputTable1->setFocus();
  HelpId = -1;
}

std::unique_ptr<TObjList>& TfBankMlm::ListSlot() const { return S.Kunde().BankKonti; }

std::unique_ptr<TBasisObj> TfBankMlm::NewRecord() const {
  auto b = std::make_unique<TBankMlmObj>();
  if (SinglePerson()) b->AndelPerson1 = 100;
  return b;
}

void TfBankMlm::LoadRow(int r) {
  const auto& b = static_cast<const TBankMlmObj&>(Rec(r));
  InputGrid.SetText(r, ctTekst, b.GetTekst());
  InputGrid.SetNumber(r, ctAndel, b.AndelPerson1);
  InputGrid.SetNumber(r, ctType, b.Type);
  InputGrid.SetNumber(r, ctUltimo, b.GetSaldo(1));
  InputGrid.SetNumber(r, ctPrimo, b.GetSaldo(2));
  InputGrid.SetNumber(r, ctNettoNu, b.GetNettorente(1));
  InputGrid.SetNumber(r, ctNettoEx, b.GetNettorente(2));
  InputGrid.SetNumber(r, ctRegNr, b.SENr);
  InputGrid.SetText(r, ctKontoNr, b.GetKontoNr());
  InputGrid.SetNumber(r, ctBilag, b.Bilag);
  InputGrid.Cell(r, ctNote).Checked = b.HarNote != 0;
}

void TfBankMlm::StoreRow(int r) {
  auto& b = static_cast<TBankMlmObj&>(Rec(r));
  b.SetTekst(InputGrid.Text(r, ctTekst));
  b.AndelPerson1 = CelleByte(InputGrid.Number(r, ctAndel), 100);
  b.Type = CelleByte(InputGrid.Number(r, ctType));
  b.SetSaldo(1, InputGrid.Number(r, ctUltimo));
  b.SetSaldo(2, InputGrid.Number(r, ctPrimo));
  // A specified interest comes from the interest record, not from the cells.
  if (!ErRenteSpecificeret(S, r)) {
    b.SetNettorente(1, InputGrid.Number(r, ctNettoNu));
    b.SetNettorente(2, InputGrid.Number(r, ctNettoEx));
  }
  b.SENr = static_cast<int32_t>(std::trunc(std::clamp(InputGrid.Number(r, ctRegNr), -2147483648.0, 2147483647.0)));
  b.SetKontoNr(InputGrid.Text(r, ctKontoNr));
  b.Bilag = BilagNr(InputGrid.Number(r, ctBilag));
}

std::string TfBankMlm::ItemText(int r) const { return static_cast<const TBankMlmObj&>(Rec(r)).GetTekst(); }

bool TfBankMlm::CanDeleteItem(int r) { return CanDeleteBankMlm(S, r); }

bool TfBankMlm::IsCellComputed(int r, int col) const {
  return (col == ctNettoNu || col == ctNettoEx) && ErRenteSpecificeret(S, r);
}

void TfBankMlm::DoneEditChecks(int r, int col) {
  if (r < 1 || r >= ListCount()) return;
  const auto& b = static_cast<const TBankMlmObj&>(Rec(r));
  if (col == ctType && !GyldigType(b.Type) && !Closing) {
    InputGrid.SetActiveCell(r, col);
    if (ChooseCode(r)) LoadRow(r);
  } else if ((col == ctNettoNu || col == ctNettoEx) && !KontrollerStudielaanRente(S, r, true)) {
    InputGrid.SetActiveCell(r, col);
  }
}

void TfBankMlm::RecomputeSums() {
  if (!S.SumBankMlm) S.SumBankMlm = std::make_unique<TSumBankMlmObj>();
  BeregnBankMlm(S, false);
  for (int r = 1; r < ListCount(); ++r) S.SumBankMlm->SetTekst(r, ItemText(r));
}

int TfBankMlm::SumRowCount() const { return S.SumBankMlm ? std::max(S.SumBankMlm->GetCount(), 1) : 1; }

void TfBankMlm::LoadSumRow(int r) {
  const TSumBankMlmObj& sum = *S.SumBankMlm;
  const int row = r - 1;  // summation row 0 is the total
  const auto view = static_cast<uint8_t>(SumView);
  SumGrid.SetText(r, 0, SumRowText(r));
  SumGrid.SetNumber(r, 1, sum.GetFormuePrimo(view, row));
  SumGrid.SetNumber(r, 2, sum.GetFormueRegulering(view, row));
  SumGrid.SetNumber(r, 3, sum.GetFormueUltimo(view, row));
  SumGrid.SetNumber(r, 4, sum.GetSelvangivelseRenteindtaegt(view, row));
  SumGrid.SetNumber(r, 5, sum.GetSelvangivelseRenteudgift(view, row));
}

void TfBankMlm::FreeSums() { S.SumBankMlm.reset(); }

void TfBankMlm::SortItems(bool ascending) {
  SortEntryList(List(), TBankMlmSortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}

bool TfBankMlm::ChooseCode(int r) {
  if (r < 1 || r >= ListCount()) return false;
  return VaelgKode(this, BankTypeValg(), static_cast<TBankMlmObj&>(Rec(r)).Type);
}

bool TfBankMlm::ValidateRows() {
  for (int r = 1; r < ListCount(); ++r) {
    const auto& b = static_cast<const TBankMlmObj&>(Rec(r));
    int col = -1;
    if (!b.IsEmpty() && !GyldigType(b.Type)) {
      ShowInfo("Ugyldig type");
      col = ctType;
    } else if (!KontrollerStudielaanRente(S, r, true)) {
      col = ctNettoNu;
    }
    if (col < 0) continue;
    InputGrid.SetActiveCell(r, col);
    InputTable1->setFocus();
    return false;
  }
  return true;
}

void TfBankMlm::RenteBtnClick() { RunSubForm<TfBankRnt>(RenteBtn); }

void TfBankMlm::PlaceRightButtons() { PlaceButtonsRight({RenteBtn}, 0); }

void RegisterBankMlmForm() {
  PRVinduesFabrikker().Indtastning[cKindBankMlm] = [](TMainForm& main, int) -> TfTQSDICh* {
    auto* form = CreateForm<TfBankMlm>(nullptr, main.PR, EntryFormsOf(main));
    AttachEntryForm(*form, main);
    return form;
  };
}
