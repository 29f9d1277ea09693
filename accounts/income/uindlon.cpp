#include "accounts/income/uindlon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <cmath>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/person.h"
#include "accounts/core/records/sknrtabeller.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/oplseddel.h"
#include "accounts/core/summaries/sumperson.h"
#include "accounts/forms/uprstate.h"
#include "accounts/forms/usknr.h"
#include "accounts/income/uindafsk.h"
#include "accounts/income/uindfors.h"
#include "accounts/income/uindjubi.h"
#include "accounts/income/uindopl.h"
#include "accounts/income/uindpers.h"
#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "data/dageperiode.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/modaldialog.h"

namespace {

// The extra cell of columns 2 and 6 on SK 317.
constexpr int cInVaerdierAll = 0;

}  // namespace

bool KanSletteSeddelLinie(const std::string& tekst, uint16_t oplSeddelNr) {
  if (oplSeddelNr == 0) return true;
  ShowInfo("Linien (" + tekst + ") kan kun slettes fra Oplysningsseddel nr. " + std::to_string(oplSeddelNr));
  return false;
}

TPrIndParams TfIndLon::Parameters() {
  TPrIndParams p;
  p.Kind = cKindLonIndk;
  p.Variant = TPrIndVariant::Main;
  p.InputCols = 13;
  p.SumCols = 6;
  p.InputWidths = {70, 50, 69, 69, 69, 69, 69, 69, 69, 69, 55, 30, 25};
  p.SumWidths = {40, 278, 70, 70, 70, 70};
  p.MinRows = 2;
  p.SumRowLimit = 2;
  p.SumHeaderHeight = 17;
  p.SumCaption = " Sum SK-numre ";
  p.InputStretch = ctTekst;
  p.SumStretch = 1;
  p.PickListColumn = ctSkNr;
  p.NoteColumn = ctNote;
  p.AmountColumns = {ctIndkomst, ctAZedi, ctAMBidrag, ctSPBidrag, ctIndkomstEx, ctAZediEx, ctAMBidragEx, ctSPBidragEx};
  p.CarryLockColumns = {ctIndkomstEx, ctAZediEx, ctAMBidragEx, ctSPBidragEx};
  p.SortRunsAfterChange = false;
  p.PerPerson = true;
  p.ProtectedRows = true;
  return p;
}

TfIndLon::TfIndLon(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person)
    : TfPrListe(owner, s, forms, Parameters(), {ctIndkomstEx, ctAZediEx, ctAMBidragEx, ctSPBidragEx},
                {ctSENr, ctBilag, ctNote}) {
  SetName("fIndLon");
  CurrentPerson = person;
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  InputGrid.Columns[ctSkNr] = TCellComponent::PickNumber(4, 0, false);
  InputGrid.Columns[ctSkNr].Mask.HasRange = true;
  InputGrid.Columns[ctSkNr].Mask.RangeLo = 0;
  InputGrid.Columns[ctSkNr].Mask.RangeHi = 9999;
  for (int c = ctIndkomst; c <= ctSPBidragEx; ++c) InputGrid.Columns[c] = PrBeloebCelle();
  InputGrid.Extra = {PrFortegnBeloebCelle()};
  InputGrid.Columns[ctSENr] = PrSENrCelle();
  InputGrid.Columns[ctBilag] = PrBilagCelle();
  InputGrid.Columns[ctNote] = TCellComponent::CheckBox();
  SumGrid.Columns[0] = TCellComponent::Numeric("9999", 0, TPictureDataType::pdWord);
  SumGrid.Columns[0].Alignment = TCellAlign::caRight;
  SumGrid.Columns[1] = TCellComponent::Text();
  for (int c = 2; c <= 5; ++c) SumGrid.Columns[c] = PrFortegnBeloebCelle();
  for (auto& c : SumGrid.Columns) c.ReadOnly = true;
  InputGrid.OnPickButton = [this](int row, int col) {
    if (Registered && col == ctSkNr && row >= 1) PickCode(row);
  };

  auto button = [this](QPushButton*& b, QWidget* parent, const char* name, const char* caption, const char* hint) {
    b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    b->setToolTip(QString::fromUtf8(hint));
    b->setFixedSize(100, 25);
    b->setProperty("Tag", -1);
    b->installEventFilter(this);
  };
  // Panel3 right: the slip and the benefits.
  button(OplSeddelBtn, Panel3, "OplSeddelBtn", "&Opl. seddel...", "Oplysningsseddel");
  button(GoderBtn, Panel3, "GoderBtn", "P&ers. goder...", "Heraf personalegoder (medregnet i felt 202)");
  PlaceRightButtons();
  // Panel1 left: the other income forms, the person button stays at the right.
  auto* p1 = static_cast<QHBoxLayout*>(Panel1->layout());
  button(EngangBtn, Panel1, "EngangBtn", "&Jubilæum mv...", "Jubilæum, fratrædelse, afløsning pens.tilsagn");
  button(AfskrivBtn, Panel1, "AfskrivBtn", "&Genvundne afskr...", "Genvundne afskrivninger der er personlig indkomst");
  button(ForskudtBtn, Panel1, "ForskudtBtn", "&Bagudforskudt år...", "Forskudt regnskabsår");
  p1->insertWidget(0, EngangBtn);
  p1->insertWidget(1, AfskrivBtn);
  p1->insertWidget(2, ForskudtBtn);
  PersonBtn->setFixedSize(100, 25);
  PersonBtn->setToolTip("Skift til anden person");
  connect(OplSeddelBtn, &QPushButton::clicked, this, [this] { OplSeddelBtnClick(); });
  connect(GoderBtn, &QPushButton::clicked, this, [this] { GoderBtnClick(); });
  connect(EngangBtn, &QPushButton::clicked, this, [this] { EngangBtnClick(); });
  connect(AfskrivBtn, &QPushButton::clicked, this, [this] { AfskrivBtnClick(); });
  connect(ForskudtBtn, &QPushButton::clicked, this, [this] { ForskudtBtnClick(); });

  if (!S.SumLonIndk) S.SumLonIndk = std::make_unique<TSumLonIndkObj>();
  ApplyHiddenColumns(InputGrid, HiddenColumns);
  InitBuffers();
  SetHints();
  InputTable1->setFocus();
  HelpId = -1;
}

void TfIndLon::PlaceRightButtons() { PlaceButtonsRight({GoderBtn, OplSeddelBtn}, 5); }

std::unique_ptr<TObjList>& TfIndLon::ListSlot() const { return SumPerson(S, static_cast<uint8_t>(CurrentPerson)).LonIndkomster; }

std::unique_ptr<TBasisObj> TfIndLon::NewRecord() const { return std::make_unique<TLonIndkObj>(); }

const TLonIndkObj& TfIndLon::Lon(int r) const { return static_cast<const TLonIndkObj&>(Rec(r)); }

void TfIndLon::LoadRow(int r) {
  const TLonIndkObj& l = Lon(r);
  InputGrid.SetText(r, ctTekst, l.GetTekst());
  InputGrid.SetNumber(r, ctSkNr, l.SkNr);
  for (int y = 1; y <= 2; ++y) {
    const int o = y == 1 ? 0 : ctIndkomstEx - ctIndkomst;
    InputGrid.SetNumber(r, ctIndkomst + o, l.GetIndkomst(y));
    InputGrid.SetNumber(r, ctAZedi + o, l.GetAZedi(y));
    InputGrid.SetNumber(r, ctAMBidrag + o, l.GetAMBidrag(y));
    InputGrid.SetNumber(r, ctSPBidrag + o, l.GetSPBidrag(y));
  }
  InputGrid.SetNumber(r, ctSENr, l.SENr);
  InputGrid.SetNumber(r, ctBilag, l.Bilag);
  InputGrid.Cell(r, ctNote).Checked = l.HarNote == 1;
  SetIncomeCells(r);
}

void TfIndLon::StoreRow(int r) {
  auto& l = static_cast<TLonIndkObj&>(Rec(r));
  l.SetTekst(InputGrid.Text(r, ctTekst));
  l.SkNr = static_cast<uint16_t>(std::trunc(std::clamp(InputGrid.Number(r, ctSkNr), 0.0, 9999.0)));
  for (int y = 1; y <= 2; ++y) {
    const int o = y == 1 ? 0 : ctIndkomstEx - ctIndkomst;
    l.SetIndkomst(y, InputGrid.Number(r, ctIndkomst + o));
    l.SetAZedi(y, InputGrid.Number(r, ctAZedi + o));
    l.SetAMBidrag(y, InputGrid.Number(r, ctAMBidrag + o));
    l.SetSPBidrag(y, InputGrid.Number(r, ctSPBidrag + o));
  }
  l.SENr = static_cast<int32_t>(std::trunc(std::clamp(InputGrid.Number(r, ctSENr), 0.0, 99999999.0)));
  l.Bilag = BilagNr(InputGrid.Number(r, ctBilag));
}

std::string TfIndLon::ItemText(int r) const { return Lon(r).GetTekst(); }

bool TfIndLon::CanDeleteItem(int r) { return KanSletteSeddelLinie(Lon(r).GetTekst(), Lon(r).OplSeddelNr); }

bool TfIndLon::IsItemProtected(int r) const {
  return ErLonPaaOplysningsseddel(S, static_cast<uint8_t>(CurrentPerson), r);
}

void TfIndLon::ClearForbidden(int r) {
  const auto p = static_cast<uint8_t>(CurrentPerson);
  IsLonSkNrUdenAZedi(S, p, r);
  IsLonSkNrUdenAMBidrag(S, p, r);
  ClearLonSPBidrag(S, p, r);
}

bool TfIndLon::IsCellComputed(int r, int col) const {
  if (r < 1 || r >= ListCount()) return false;
  if (IsItemProtected(r)) return true;
  const auto p = static_cast<uint8_t>(CurrentPerson);
  switch (col) {
    case ctAZedi:
    case ctAZediEx: return IsLonSkNrUdenAZedi(S, p, r);
    case ctAMBidrag:
    case ctAMBidragEx: return IsLonSkNrUdenAMBidrag(S, p, r);
    case ctSPBidrag:
    case ctSPBidragEx: return IsLonSkNrUdenAMBidrag(S, p, r) || ClearLonSPBidrag(S, p, r);
    default: return false;
  }
}

void TfIndLon::SetIncomeCells(int r) {
  if (r < 1 || r >= InputGrid.RowCount()) return;
  const int component = ErSkNr317(S, static_cast<uint8_t>(CurrentPerson), r) ? cInVaerdierAll : -1;
  InputGrid.Cell(r, ctIndkomst).Component = component;
  InputGrid.Cell(r, ctIndkomstEx).Component = component;
}

void TfIndLon::DoneEditChecks(int r, int col) {
  if (col != ctSkNr) return;
  if (!IsSkNrInGruppe(1, static_cast<int16_t>(Lon(r).SkNr)) && !Closing) ChooseCode(r);
  TellContributionCleared(r);
  SetIncomeCells(r);
}

// The line's new SK number takes no labour-market contribution: the one typed is cleared right
// after this, and the user is told which amount goes and why.
void TfIndLon::TellContributionCleared(int r) {
  const TLonIndkObj& l = Lon(r);
  if (!ErLonSkNrUdenAMBidrag(l.SkNr)) return;
  const double am = l.GetAMBidrag(1) != 0 ? l.GetAMBidrag(1) : l.GetAMBidrag(2);
  if (am == 0) return;
  ShowInfo("AM-bidrag " + FormatAmount(0, 0, true, am) + " er nulstillet: SK " + std::to_string(l.SkNr) +
           " er ikke AM-pligtig");
}

void TfIndLon::Recompute() {
  const auto p = static_cast<uint8_t>(CurrentPerson);
  KontrollerNegativLoen(S, p);
  KontrollerLoenSkNr(S, p);
}

void TfIndLon::RecomputeSums() {
  if (!S.SumLonIndk) S.SumLonIndk = std::make_unique<TSumLonIndkObj>();
  BeregnLonIndk(S, static_cast<uint8_t>(CurrentPerson));
}

int TfIndLon::SumRowCount() const { return S.SumLonIndk ? std::max(S.SumLonIndk->GetCount() - 1, 1) : 1; }

void TfIndLon::LoadSumRow(int r) {
  const TSumLonIndkObj& sum = *S.SumLonIndk;
  const bool filled = r < sum.GetCount();
  SumGrid.SetText(r, 1, filled ? sum.GetTekst(r) : std::string());
  SumGrid.SetNumber(r, 0, sum.GetSkNr(r));
  SumGrid.SetNumber(r, 2, sum.GetIndkomst(r));
  SumGrid.SetNumber(r, 3, sum.GetAZedi(r));
  SumGrid.SetNumber(r, 4, sum.GetAMBidrag(r));
  SumGrid.SetNumber(r, 5, sum.GetSPBidrag(r));
  // An unused row shows nothing, not zeros.
  for (int c : {0, 2, 3, 4, 5})
    if (!filled) SumGrid.Cell(r, c).Text.clear();
}

void TfIndLon::FreeSums() { S.SumLonIndk.reset(); }

void TfIndLon::SortItems(bool ascending) {
  SortEntryList(List(), TLonSortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}

bool TfIndLon::ChooseCode(int r) {
  if (ErLonPaaOplysningsseddel(S, static_cast<uint8_t>(CurrentPerson), r)) return false;
  // On the heap: this list may be freed under it (the module's end), and the choice with it.
  auto* d = new TfSkNr(this, static_cast<int16_t>(Lon(r).SkNr), cKindLonIndk);
  d->FormActivate();
  return RunHeapDialogOk(d, [&](TfSkNr& shown) {
    static_cast<TLonIndkObj&>(Rec(r)).SkNr = static_cast<uint16_t>(shown.GetSelectedSkNr());
  });
}

void TfIndLon::PickCode(int r) {
  CommitEdit();
  if (ChooseCode(r)) {
    LoadRow(r);
    InputGrid.SetActiveCell(r, ctSkNr);
    InputGrid.StartEditing();
    InputGrid.StopEditing(true);
  }
  RefreshInput();
}

bool TfIndLon::ValidateRows() {
  for (int r = 1; r < ListCount(); ++r) {
    if (IsItemEmpty(r) || IsSkNrInGruppe(1, static_cast<int16_t>(Lon(r).SkNr))) continue;
    ShowInfo(UgyldigtSkNrBesked(r, ItemText(r), Lon(r).SkNr));
    InputGrid.SetActiveCell(r, ctSkNr);
    InputTable1->setFocus();
    return false;
  }
  return true;
}

void TfIndLon::FormShow() {
  TfPrListe::FormShow();
  ForskudtBtn->setEnabled(IsBagudforskudtAar(S.StamData));
  for (int r = 1; r < InputGrid.RowCount(); ++r) SetIncomeCells(r);
  PlaceRightButtons();
}

template <class F>
bool TfIndLon::RunSubForm() {
  if (!Registered) return false;
  InputTable1->setFocus();
  CommitEdit();
  if (!ValidateData()) {
    InputTable1->setFocus();
    return false;
  }
  {
    F sub(this, S, Forms, CurrentPerson);
    sub.SaveHook = SaveHook;
    RunSubEntryForm(*this, sub);
  }
  InputTable1->setFocus();
  return true;
}

void TfIndLon::OplSeddelBtnClick() {
  // The untaxed-income form shows slip lines too: it may not hold them open meanwhile.
  if (QWidget* ubeskattet = Forms.OpenForm(cKindUbeskattet)) ubeskattet->close();
  if (!RunSubForm<TfIndOpl>()) return;
  // The slips added and removed wage lines.
  InputTable1->setUpdatesEnabled(false);
  while (ListCount() < 2) InsertItem(ListCount());
  TrimEmptyRows();
  SetRowLimit(ListCount());
  InputTable1->setUpdatesEnabled(true);
  AfterChange();
}

void TfIndLon::GoderBtnClick() { RunSubForm<TfIndPers>(); }

void TfIndLon::EngangBtnClick() { RunSubForm<TfIndJubi>(); }

void TfIndLon::AfskrivBtnClick() { RunSubForm<TfIndAfsk>(); }

void TfIndLon::ForskudtBtnClick() { RunSubForm<TfIndFors>(); }

void RegisterIndLonForm() {
  PRVinduesFabrikker().Indtastning[cKindLonIndk] = [](TMainForm& main, int person) -> TfTQSDICh* {
    auto* form = CreateForm<TfIndLon>(nullptr, main.PR, EntryFormsOf(main), person < 1 ? 1 : person);
    AttachEntryForm(*form, main);
    return form;
  };
}
