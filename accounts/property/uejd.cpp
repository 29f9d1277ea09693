#include "accounts/property/uejd.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/sumejendom.h"
#include "accounts/forms/uprstate.h"
#include "accounts/forms/uselect.h"
#include "accounts/property/uejdansk.h"
#include "accounts/property/uejdudl.h"
#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "data/skprobj.h"
#include "kit/widgets/entrytable.h"

namespace {

TCellComponent Vaerdi() {
  TCellComponent c = TCellComponent::Numeric("999,999,999", 0, TPictureDataType::pdDouble);
  c.Mask.HasRange = true;
  c.Mask.RangeLo = 0;
  c.Mask.RangeHi = 999999999;
  return c;
}

bool GyldigType(uint8_t t) { return t >= 1 && t <= 4; }
bool GyldigtPrincip(uint8_t p) { return p >= 1 && p <= 2; }

}  // namespace

const TPrKodeValg& EjdTypeValg() {
  static const TPrKodeValg v{"Vælg type", 3200, {1, 2, 3, 4}, {"Villa", "Ejerlejlighed", "Sommerhus", "Grund"}};
  return v;
}

const TPrKodeValg& EjdPrincipValg() {
  static const TPrKodeValg v{"Vælg vurderingsprincip", 3300, {1, 2}, {"Ejendomsvurdering", "Anskaffelsessum"}};
  return v;
}

TPrIndParams TfEjd::Parameters() {
  TPrIndParams p;
  p.Kind = cKindEjendom;
  p.Variant = TPrIndVariant::Main;
  p.InputCols = 12;
  p.SumCols = 6;
  p.InputWidths = {70, 35, 35, 35, 70, 70, 70, 70, 30, 75, 30, 25};
  p.SumWidths = {70, 70, 70, 70, 70, 70};
  p.MinRows = 2;
  p.SumRowLimit = 3;
  p.SumHeaderHeight = 34;
  p.SumCaption = " Sum Ejendom ";
  p.NoteColumn = ctNote;
  p.SecondCheckColumn = ctUdlej;
  p.AmountColumns = {ctVaerdiUltimo, ctVaerdiPrimo, ctFradragNu, ctFradragEx};
  p.CarryLockColumns = {ctVaerdiPrimo, ctFradragEx};
  p.HasSumView = true;
  p.GridCommands = true;
  return p;
}

TfEjd::TfEjd(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfPrListe(owner, s, forms, Parameters(), {ctVaerdiPrimo, ctFradragEx}, {ctEjdNr, ctBilag, ctNote}) {
  SetName("fEjd");
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  InputGrid.Columns[ctAndel] = PrAndelCelle();
  InputGrid.Columns[ctType] = PrKodeCelle();
  InputGrid.Columns[ctPrincip] = PrKodeCelle();
  for (int c : {ctVaerdiUltimo, ctVaerdiPrimo, ctFradragNu, ctFradragEx}) InputGrid.Columns[c] = Vaerdi();
  InputGrid.Columns[ctUdlej] = TCellComponent::CheckBox();
  InputGrid.Columns[ctEjdNr] = TCellComponent::Text(11);
  InputGrid.Columns[ctBilag] = PrBilagCelle();
  InputGrid.Columns[ctNote] = TCellComponent::CheckBox();
  SumGrid.Columns[0] = TCellComponent::Text();
  for (int c = 1; c <= 5; ++c) SumGrid.Columns[c] = TCellComponent::Numeric("iii,iii,iii", 0);
  for (auto& c : SumGrid.Columns) c.ReadOnly = true;
  // The total row gray, the property rows silver.
  auto inherited = SumGrid.OnGetCellAttributes;
  SumGrid.OnGetCellAttributes = [inherited](int row, int col, TCellView& v) {
    inherited(row, col, v);
    if (row == 1) v.Back = clGray;
  };

  AnskafBtn = new QPushButton(QString::fromUtf8("Ans&kaffelse/salg..."), Panel3);
  AnskafBtn->setObjectName("AnskafBtn");
  AnskafBtn->setFixedSize(100, 25);
  AnskafBtn->setToolTip("Anskaffelsessum, til/afgang, salg");
  AnskafBtn->setProperty("Tag", 1);
  btnVisZediEjd = new QPushButton(QString::fromUtf8("&Ejd.værdiskat..."), Panel3);
  btnVisZediEjd->setObjectName("btnVisZediEjd");
  btnVisZediEjd->setFixedSize(100, 25);
  btnVisZediEjd->setProperty("Tag", 1);
  // The value tax is computed from the tax module's properties, typed in its window that this
  // button opens; the accounts' properties above do not go there, so the button says so.
  btnVisZediEjd->setToolTip(QString::fromUtf8(
      "Skattemodulets ejendomme, som ejendomsværdiskatten beregnes af; ejendommene her overføres ikke dertil"));
  for (QPushButton* b : {AnskafBtn, btnVisZediEjd}) {
    b->setMouseTracking(true);
    b->installEventFilter(this);
  }
  connect(AnskafBtn, &QPushButton::clicked, this, [this] { AnskafBtnClick(); });
  connect(btnVisZediEjd, &QPushButton::clicked, this, [this] { btnVisZediEjdClick(); });
  SumTable->setProperty("Tag", 1);
  MessageBar = new QStatusBar(Panel2);
  MessageBar->setObjectName("MessageBar");
  MessageBar->setSizeGripEnabled(false);
  static_cast<QVBoxLayout*>(Panel2->layout())->addWidget(MessageBar);

  SinglePersonOwnsAll<TEjendomObj>(ctAndel);
  if (!S.SumEjendomme) S.SumEjendomme = std::make_unique<TSumEjendomObj>();
  ApplyHiddenColumns(InputGrid, HiddenColumns);
  InitBuffers();
  SetHints();
  InputTable1->setFocus();
  HelpId = -1;
}

std::unique_ptr<TObjList>& TfEjd::ListSlot() const { return S.Kunde().Ejendomme; }

std::unique_ptr<TBasisObj> TfEjd::NewRecord() const {
  auto e = std::make_unique<TEjendomObj>();
  if (SinglePerson()) e->AndelPerson1 = 100;
  return e;
}

void TfEjd::LoadRow(int r) {
  const auto& e = static_cast<const TEjendomObj&>(Rec(r));
  InputGrid.SetText(r, ctTekst, e.GetTekst());
  InputGrid.SetNumber(r, ctAndel, e.AndelPerson1);
  InputGrid.SetNumber(r, ctType, e.Type);
  InputGrid.SetNumber(r, ctPrincip, e.VurdPrincip);
  InputGrid.SetNumber(r, ctVaerdiUltimo, e.GetEjendomsvaerdi(1));
  InputGrid.SetNumber(r, ctVaerdiPrimo, e.GetEjendomsvaerdi(2));
  InputGrid.SetNumber(r, ctFradragNu, e.GetFradragKapitalIndk(1));
  InputGrid.SetNumber(r, ctFradragEx, e.GetFradragKapitalIndk(2));
  InputGrid.Cell(r, ctUdlej).Checked = e.Udlejes != 0;
  InputGrid.SetText(r, ctEjdNr, e.GetEjdNr());
  InputGrid.SetNumber(r, ctBilag, e.Bilag);
  InputGrid.Cell(r, ctNote).Checked = e.HarNote != 0;
}

void TfEjd::StoreRow(int r) {
  auto& e = static_cast<TEjendomObj&>(Rec(r));
  e.SetTekst(InputGrid.Text(r, ctTekst));
  e.AndelPerson1 = CelleByte(InputGrid.Number(r, ctAndel), 100);
  e.Type = CelleByte(InputGrid.Number(r, ctType), 255);
  e.VurdPrincip = CelleByte(InputGrid.Number(r, ctPrincip), 255);
  e.SetEjendomsvaerdi(1, InputGrid.Number(r, ctVaerdiUltimo));
  e.SetEjendomsvaerdi(2, InputGrid.Number(r, ctVaerdiPrimo));
  e.SetFradragKapitalIndk(1, InputGrid.Number(r, ctFradragNu));
  e.SetFradragKapitalIndk(2, InputGrid.Number(r, ctFradragEx));
  e.SetEjdNr(InputGrid.Text(r, ctEjdNr));
  e.Bilag = BilagNr(InputGrid.Number(r, ctBilag));
}

std::string TfEjd::ItemText(int r) const { return static_cast<const TEjendomObj&>(Rec(r)).GetTekst(); }

bool TfEjd::CanDeleteItem(int r) { return KanSletteEjendom(S, r); }

bool TfEjd::IsCellComputed(int r, int col) const { return col == ctVaerdiUltimo && ErEjendomSolgt(S, r); }

void TfEjd::DoneEditChecks(int r, int col) {
  const auto& e = static_cast<const TEjendomObj&>(Rec(r));
  if ((col == ctType && !GyldigType(e.Type)) || (col == ctPrincip && !GyldigtPrincip(e.VurdPrincip))) {
    InputGrid.SetActiveCell(r, col);
    ChooseCode(r);
  }
}

void TfEjd::Recompute() {
  // The caps compare with the totals of this change, so the totals come first.
  OpdaterEjendomme(S);
  const int r = InputGrid.ActiveRow();
  if (r >= 1 && r < ListCount()) KontrolBundfradrag(S, r, false);
}

void TfEjd::RecomputeSums() {
  if (!S.SumEjendomme) S.SumEjendomme = std::make_unique<TSumEjendomObj>();
  BeregnEjendomme(S, false);
  for (int r = 1; r < ListCount(); ++r) S.SumEjendomme->SetTekst(r, ItemText(r));
}

int TfEjd::SumRowCount() const { return S.SumEjendomme ? std::max(S.SumEjendomme->GetCount(), 1) : 1; }

void TfEjd::LoadSumRow(int r) {
  const TSumEjendomObj& sum = *S.SumEjendomme;
  const int row = r - 1;  // summation row 0 is the total
  const auto view = static_cast<uint8_t>(SumView);
  SumGrid.SetText(r, 0, row == 0 ? "I alt" : row < ListCount() ? ItemText(row) : std::string());
  SumGrid.SetNumber(r, 1, sum.GetFormuePrimo(view, row));
  SumGrid.SetNumber(r, 2, sum.GetFormueRegulering(view, row));
  SumGrid.SetNumber(r, 3, sum.GetFormueUltimo(view, row));
  SumGrid.SetNumber(r, 4, sum.GetSelvangivelseEjendomSalg(view, row));
  SumGrid.SetNumber(r, 5, sum.GetSelvangivelseUdlejning(view, row));
}

void TfEjd::FreeSums() { S.SumEjendomme.reset(); }

void TfEjd::SortItems(bool ascending) {
  SortEntryList(List(), TEjdSortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}

bool TfEjd::IsPickListColumn(int col) const { return col == ctType || col == ctPrincip; }

bool TfEjd::ChooseCode(int r) {
  const int col = InputGrid.ActiveCol();
  if (!IsPickListColumn(col) || r < 1 || r >= ListCount()) return false;
  auto& e = static_cast<TEjendomObj&>(Rec(r));
  return col == ctType ? VaelgKode(this, EjdTypeValg(), e.Type) : VaelgKode(this, EjdPrincipValg(), e.VurdPrincip);
}

void TfEjd::EditSecondCheck(int r) {
  if (r < 1 || r >= ListCount()) return;
  {
    TfEjdUdl udl(nullptr, S, Forms, r);
    udl.SaveHook = SaveHook;
    RunSubEntryForm(*this, udl);
  }
  // The mark shows whether letting data exist.
  auto& e = static_cast<TEjendomObj&>(Rec(r));
  if (e.Udlejning->IsEmpty()) {
    e.Udlejes = 0;
    e.Udlejning->SetValg(1, 1);
  } else {
    e.Udlejes = 1;
  }
  CommitEdit();
  AfterChange();
}

void TfEjd::AnskafBtnClick() {
  if (!Registered) return;
  AnskafBtn->setFocus();
  {
    TfEjdAnsk ansk(nullptr, S, Forms);
    ansk.SaveHook = SaveHook;
    RunSubEntryForm(*this, ansk);
  }
  InputTable1->setFocus();
}

void TfEjd::btnVisZediEjdClick() {
  if (!Registered) return;
  QTimer::singleShot(0, this, [this] {
    if (ShowZediEjendomScreens) ShowZediEjendomScreens();
  });
}

bool TfEjd::ValidateRows() {
  for (int r = 1; r < ListCount(); ++r) {
    const auto& e = static_cast<const TEjendomObj&>(Rec(r));
    if (e.IsEmpty()) continue;
    const char* fejl = !GyldigType(e.Type) ? "Ugyldig type" : !GyldigtPrincip(e.VurdPrincip) ? "Ugyldigt princip" : nullptr;
    if (!fejl) continue;
    ShowInfo(fejl);
    InputGrid.SetActiveCell(r, GyldigType(e.Type) ? ctPrincip : ctType);
    InputTable1->setFocus();
    return false;
  }
  return true;
}

void TfEjd::PlaceRightButtons() {
  PlaceButtonsRight({AnskafBtn, btnVisZediEjd}, 4);
}

void TfEjd::FormActivate() {
  TfPrListe::FormActivate();
  if (!Registered) return;
  if (Closing) return;
  if (FRequesting || FBoxShown) {
    FBoxShown = false;
    return;
  }
  if (FTaxPending) return;
  FTaxPending = true;
  QTimer::singleShot(0, this, [this] { VisEjendomsvaerdiskat(); });
}

void TfEjd::FormDeactivate() {
  TfPrListe::FormDeactivate();
  if (FRequesting) FBoxShown = true;
}

void TfEjd::SetMessage(const std::string& text) {
  // One panel, made anew each time.
  delete FMessagePanel;
  FMessagePanel = new QLabel(QString::fromStdString(text), MessageBar);
  FMessagePanel->setObjectName("MessagePanel");
  MessageBar->addWidget(FMessagePanel, 1);
}

std::string TfEjd::MessageText() const { return FMessagePanel ? FMessagePanel->text().toStdString() : std::string(); }

void TfEjd::VisEjendomsvaerdiskat() {
  // The events let through here and the request's wait for the tax module may close this
  // window, and a window closed in a dialog or wait is freed when the events are next let through.
  const QPointer<TfEjd> self(this);
  QCoreApplication::processEvents();
  if (!self) return;
  FTaxPending = false;
  if (!Registered || FRequesting) return;
  FRequesting = true;
  try {
    std::unique_ptr<TSkPrRecord> result = RequestSkatteberegning ? RequestSkatteberegning() : nullptr;
    if (!self) return;
    if (result) {
      uint8_t first = 1, last = 1;
      GetPersonRange(S, 0, first, last);
      std::string text = "Beregnet ejendomsværdiskat";
      for (uint8_t p = first; p <= last; ++p) {
        if (last > first) text += ", person " + std::to_string(p) + ": ";
        text += FormatAmount(15, 0, true, GetSkPrTal(*result, p, spEjenZedi));
        SetMessage(text);
      }
    } else {
      SetMessage("Ejendomsværdiskat kan ikke beregnes");
    }
  } catch (const std::exception&) {
    // The panel keeps what it had.
  }
  if (self) FRequesting = false;
}

void RegisterEjdForm() {
  PRVinduesFabrikker().Indtastning[cKindEjendom] = [](TMainForm& main, int) -> TfTQSDICh* {
    auto* form = CreateForm<TfEjd>(nullptr, main.PR, EntryFormsOf(main));
    AttachEntryForm(*form, main);
    form->RequestSkatteberegning = [&main] { return main.RequestSkatteberegning(); };
    form->ShowZediEjendomScreens = [&main] { main.ShowZediEjendomScreens(); };
    return form;
  };
}
