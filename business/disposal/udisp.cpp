#include "business/disposal/udisp.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/numdate.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "business/core/virkrec.h"
#include "business/shell/sdimain.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/tabs.h"

namespace {
// The grid's extra components: the heading cell, then the ratio cell.
constexpr int cForholdstalCelle = 1;
enum : uint8_t { rIn = cVirkRowInput, rSum = cVirkRowComputed, rAmt = cVirkRowInfo };
using P = const TVirkPersonRec&;
}  // namespace

std::vector<TDispRad> operator+(std::vector<TDispRad> a, const std::vector<TDispRad>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<TDispRad> DispPersonligIndkomstRader(int32_t help) {
  return {
      {1002, rAmt, help, [](P p) { return p.HaevetOpsparetOverskudPI(); }},
      {1003, rAmt, help, [](P p) { return p.HaevetVedrAfstaaet.V[0]; }},
      {1004, rAmt, help, [](P p) { return p.HaevetVedrAfstaaet.V[1]; }},
      {1005, rAmt, help, [](P p) { return p.HaevetVedrAfstaaet.V[2]; }},
      {1006, rAmt, help, [](P p) { return p.HaevetVedrAfstaaet.V[3]; }},
      {1007, rAmt, help, [](P p) { return p.HaevetVedrAfstaaet.V[4]; }},
      {1008, rAmt, help, [](P p) { return p.HaevetVedrAfstaaet.V[5]; }},
      {1026, rAmt, help, [](P p) { return p.HaevetVedrAfstaaet.V[6]; }},
      {1009, rSum, help, [](P p) { return p.PersonligIndkomstFoerRentekorrektion; }},
      {1010, rIn, help, [](P p) { return p.IndkomstMedarbejdendeAegtefaelle; },
       [](TVirkPersonRec& p, double v) { p.IndkomstMedarbejdendeAegtefaelle = v; }},
      {1030, rSum, help, [](P p) { return p.PersonligIndkomstVirksomhed; }},
  };
}

std::vector<TDispRad> DispVirksomhedsskatRader(int32_t help) {
  return {
      {1017, rAmt, help, [](P p) { return p.VirksomhedsskatHaevetOpsparet.V[cBeloeb7Sum]; }},
      {1018, rAmt, help, [](P p) { return p.VirksomhedsskatAfstaaet.V[0]; }},
      {1019, rAmt, help, [](P p) { return p.VirksomhedsskatAfstaaet.V[1]; }},
      {1020, rAmt, help, [](P p) { return p.VirksomhedsskatAfstaaet.V[2]; }},
      {1021, rAmt, help, [](P p) { return p.VirksomhedsskatAfstaaet.V[3]; }},
      {1022, rAmt, help, [](P p) { return p.VirksomhedsskatAfstaaet.V[4]; }},
      {1023, rAmt, help, [](P p) { return p.VirksomhedsskatAfstaaet.V[5]; }},
      {1024, rAmt, help, [](P p) { return p.VirksomhedsskatAfstaaet.V[6]; }},
      {1025, rSum, help, [](P p) { return p.VirksomhedsskatIAlt; }},
  };
}

TfVirkDisp::TfVirkDisp(TMainForm& main, TVirkIndtastArt art, int sektion, uint8_t firstPerson, uint8_t lastPerson,
                       const char* name, const char* caption, int height)
    : TfVirkIndtast(main, art, firstPerson, lastPerson, 2, false), Sektion(sektion) {
  SetName(name);
  TForm::SetCaption(caption);
  SetBounds(Left(), Top(), 640, height);
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  NoteBook = new TTabControl(this);
  NoteBook->setObjectName("NoteBook");
  NoteBook->AddTab("&Indkomst");
  NoteBook->AddTab("Fradrag/&Virksomhedsskat");
  NoteBook->SetTabIndex(0);
  layout->insertWidget(0, NoteBook);
  pnBottom = new QWidget(this);
  pnBottom->setObjectName("pnBottom");
  auto* knapper = new QHBoxLayout(pnBottom);
  knapper->setContentsMargins(8, 4, 8, 4);
  knapper->setSpacing(4);
  // "&OK" where the form texts say "OK": the disposal is approved from the keyboard with Alt+O.
  bnxOK = new QPushButton("&OK", pnBottom);
  bnxOK->setObjectName("bnxOK");
  bnxCancel = new QPushButton("Annuller", pnBottom);
  bnxCancel->setObjectName("bnxCancel");
  bnxHelp = new QPushButton(QString::fromUtf8("&Hjælp"), pnBottom);
  bnxHelp->setObjectName("bnxHelp");
  knapper->addWidget(bnxOK);
  knapper->addWidget(bnxCancel);
  knapper->addWidget(bnxHelp);
  knapper->addStretch(1);
  layout->addWidget(pnBottom);
  // Tab past the table's last open cell goes on to the buttons.
  InputTable1->TabLeavesAtEnd = true;
  QWidget::setTabOrder(InputTable1, bnxOK);
  QWidget::setTabOrder(bnxOK, bnxCancel);
  QWidget::setTabOrder(bnxCancel, bnxHelp);
  connect(bnxOK, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(bnxCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
  connect(bnxHelp, &QPushButton::clicked, this, [this] { bnxHelpClick(); });
  NoteBook->OnChanging = [this] {
    CommitEdit();
    KeepPage(PageIndex);
    return true;
  };
  NoteBook->OnChange = [this] { NoteBookPageChange(); };
}

void TfVirkDisp::FormCreate() {
  TfVirkIndtast::FormCreate();
  CheckOnLeave = false;
  HeaderTexts = {"", " Person 1", " Person 2", ""};
  Grid.ColWidths[0] = 410;
  SetPersonColumns(Grid, FirstPerson, LastPerson);
  // The ratio cell: two decimals.
  TCellComponent forholdstal = TCellComponent::Numeric("99,999,999.99", 2, TPictureDataType::pdDouble);
  forholdstal.Alignment = TCellAlign::caRight;
  forholdstal.ReadOnly = true;
  Grid.Extra.resize(cForholdstalCelle + 1);
  Grid.Extra[cForholdstalCelle] = forholdstal;
  // The disposal counts as changed until OK has stored it.
  Changed = true;
  CheckRefused = OKPressed = CancelPressed = false;
  ShowValues();
  FAabnet = std::make_unique<TVirkData>(Virk().Data());
}

bool TfVirkDisp::AsksOnClose() const {
  return Changed && (!FAabnet || !(Main.Virk.Data() == *FAabnet));
}

std::vector<RowDef> TfVirkDisp::RowList() const {
  std::vector<RowDef> r;
  for (const TDispRad& d : Rader(PageIndex)) r.push_back({d.TextNr, d.Kind, d.Help});
  return r;
}

bool TfVirkDisp::AfterChecks(int&, int&, int&, int&) { return true; }

void TfVirkDisp::BuildRows() {
  KtRec kt;
  const bool open = OpenVirkKontoTekstFil(kt);
  for (int page = 0; page < 2; ++page) {
    TSide& s = Pages[page];
    const std::vector<TDispRad>& rader = Rader(page);
    const std::size_t n = rader.size() + 1;
    s.RowDefs.assign(n, RowDef{});
    s.RowTexts.assign(n, std::string());
    s.Values.assign(n, {});
    s.RowStates.assign(n, RowState{});
    for (std::size_t r = 1; r < n; ++r) {
      const TDispRad& d = rader[r - 1];
      s.RowDefs[r] = {d.TextNr, d.Kind, d.Help};
      SetRowKind(d.Kind, s.RowStates[r]);
      if (open) ReadVirkKontoTekst(d.TextNr, kt, s.RowTexts[r]);
    }
  }
  if (open) CloseKontoTekstFil(kt);
  LoadValues(0);
}

void TfVirkDisp::SetRowLock(int32_t textNr, RowState& st) const {
  for (int p = 1; p <= 2; ++p) SetRowEditable(p, p >= FirstPerson && p <= LastPerson && InputOpen(textNr, p), st);
}

void TfVirkDisp::LoadValues(int) {
  TSide& s0 = Pages[0];
  for (std::size_t r = 1; r < s0.RowDefs.size(); ++r)
    if (s0.RowDefs[r].Kind == cVirkRowInput) SetRowLock(s0.RowDefs[r].TextNr, s0.RowStates[r]);
  for (int page = 0; page < 2; ++page) {
    TSide& s = Pages[page];
    const std::vector<TDispRad>& rader = Rader(page);
    for (auto& v : s.Values) v = {};
    for (int p = FirstPerson; p <= LastPerson; ++p) {
      const TVirkPersonRec& pr = Virk().Person(p);
      for (std::size_t r = 1; r < s.RowDefs.size(); ++r) {
        const TDispRad& d = rader[r - 1];
        if (!d.Beloeb) continue;
        const double v = d.Beloeb(pr);
        s.Values[r][p] = d.TextNr == cDispForholdstalTekst ? v : RoundByRule(rrHalfAwayFromZero, v);
      }
    }
  }
  ShowPage(PageIndex);
}

void TfVirkDisp::StoreValues(int) {
  KeepPage(PageIndex);
  const TSide& s0 = Pages[0];
  const std::vector<TDispRad>& rader = Rader(0);
  for (int p = FirstPerson; p <= LastPerson; ++p) {
    TVirkPersonRec& pr = Virk().Person(p);
    for (std::size_t r = 1; r < s0.RowDefs.size(); ++r)
      if (rader[r - 1].Kind == cVirkRowInput && rader[r - 1].Gem) rader[r - 1].Gem(pr, s0.Values[r][p]);
  }
  Recompute();
}

void TfVirkDisp::ShowPage(int page) {
  const TSide& s = Pages[page];
  RowDefs = s.RowDefs;
  RowTexts = s.RowTexts;
  Values = s.Values;
  EditValues = s.Values;
  RowStates = s.RowStates;
  if (Grid.RowCount() != static_cast<int>(RowDefs.size())) {
    Grid.SetRowCount(static_cast<int>(RowDefs.size()));
    Grid.RowHeights.assign(RowDefs.size(), 0);
  }
  ShowValues();
}

void TfVirkDisp::ShowValues() {
  TfVirkIndtast::ShowValues();
  // Every showing of the rows keeps the ratio in its two-decimal cell.
  if (static_cast<int>(Grid.Extra.size()) <= cForholdstalCelle) return;
  for (int r = 1; r <= RowCount(); ++r)
    if (RowDefs[r].TextNr == cDispForholdstalTekst)
      for (int c = 1; c <= 2; ++c) Grid.Cell(r, c).Component = cForholdstalCelle;
}

void TfVirkDisp::KeepPage(int page) {
  TSide& s = Pages[page];
  s.Values = EditValues;
  s.RowStates = RowStates;
}

bool TfVirkDisp::FindPageRow(int32_t textNr, int& page, int& row) const {
  for (int pg = 0; pg < 2; ++pg)
    for (std::size_t r = 1; r < Pages[pg].RowDefs.size(); ++r)
      if (Pages[pg].RowDefs[r].TextNr == textNr) {
        page = pg;
        row = static_cast<int>(r);
        return true;
      }
  return false;
}

void TfVirkDisp::SelectPage(int page) {
  if (page != PageIndex) NoteBook->SelectTab(page);
}

void TfVirkDisp::NoteBookPageChange() {
  PageIndex = NoteBook->TabIndex();
  ShowPage(PageIndex);
  AdjustRowHeights(0);
  InputTable1->Refresh();
}

void TfVirkDisp::CommitEdit() {
  if (Grid.Editing()) Grid.StopEditing(true);
  if (ActiveCellChanged()) Recalculate();
}

void TfVirkDisp::Recalculate() {
  StoreValues(0);
  LoadValues(0);
  setUpdatesEnabled(false);
  ShowPage(PageIndex);
  setUpdatesEnabled(true);
  CheckRefused = false;
  Main.HideResultForms();
}

void TfVirkDisp::SaveChanges() {
  StoreValues(0);
  Main.Changed = true;
  Changed = false;
}

bool TfVirkDisp::CheckForm(int& answer, int& col, int& row) {
  int page = PageIndex;
  TVirkFejl f;
  bool ok = true;
  for (int p = FirstPerson; p <= LastPerson && ok; ++p) {
    int tekst = 0;
    if (!CheckVirkSektion(Virk(), Sektion, p, f)) tekst = static_cast<uint16_t>(f.Nr - 50000);
    else if (!CheckIndtastSektion(Virk(), Sektion, p, f)) tekst = static_cast<uint16_t>(f.Nr - 20000);
    else continue;
    ok = false;
    answer = AskPersonFejl(f, p);
    if (answer == 3) {
      FindPageRow(tekst, page, row);
      col = p;
    }
  }
  if (ok) ok = AfterChecks(answer, page, col, row);
  if (!ok && page != PageIndex) SelectPage(page);
  return ok;
}

bool TfVirkDisp::ValidateForm() {
  if (!Registered()) return true;
  int answer = 0, col = Grid.ActiveCol(), row = Grid.ActiveRow();
  if (CheckForm(answer, col, row)) {
    CheckRefused = false;
    StoreValues(0);
    Main.ApproveDisposal(FirstPerson, LastPerson);
    return true;
  }
  if (answer == 1) {
    StoreValues(0);
    // The derived results are reset: the disposal stays unapproved.
    Main.NotifyVirkDataChanged();
    CheckRefused = false;
    return true;
  }
  CheckRefused = true;
  if (row >= 1 && row <= RowCount()) {
    ShowPage(PageIndex);
    // A read-only amount row takes no cursor: the nearest open row above it in the column does.
    for (int r = row; r >= 1 && !Grid.SetActiveCell(r, col); --r) {
    }
    if (PageIndex == 0 && !Grid.Editing()) Grid.StartEditing();
    InputTable1->Refresh();
  }
  return false;
}

void TfVirkDisp::OKClick() {
  OKPressed = true;
  CommitEdit();
  if (Changed) SaveChanges();
  if (!ValidateForm()) {
    // A refused OK is no OK: the disposal is still unapproved, and the next close asks about
    // what was typed.
    OKPressed = false;
    Changed = true;
    InputTable1->setFocus();
    return;
  }
  SetModalResult(TModalResult::mrOk);
  AfterAccept();
}

void TfVirkDisp::CancelClick() {
  CancelPressed = true;
  SetModalResult(TModalResult::mrCancel);
}

void TfVirkDisp::bnxHelpClick() { ShowHelp(0); }

// The refused check ignores no close request here: OK closes nothing by itself, so the close that
// follows a refusal is the operator's own and gets the question.
bool TfVirkDisp::AskSaveOnClose() {
  CheckRefused = false;
  CommitEdit();
  if ((OKPressed && !CancelPressed) || !AsksOnClose()) return true;
  const TModalResult r =
      Prompt().Ask(cDispGemSpoergsmaal, TMsgKind::Confirmation, TMsgButtons::YesNoCancel, TModalResult::mrYes);
  if (r == TModalResult::mrYes) {
    CancelPressed = false;
    OKClick();
    return ModalResult() == TModalResult::mrOk;
  }
  if (r == TModalResult::mrNo) {
    SetModalResult(TModalResult::mrCancel);
    return true;
  }
  CancelPressed = false;
  return false;
}

void TfVirkDisp::FormActivate() {
  TfTQSDICh::FormActivate();
  Main.ActiveFormCode = Main.HelpOwnerCode = static_cast<uint8_t>(Art);
}

// Modal: no check on leaving.
void TfVirkDisp::FormDeactivate() { TfTQSDICh::FormDeactivate(); }

void TfVirkDisp::FormCloseQuery(bool& canClose) { canClose = AskSaveOnClose(); }

void TfVirkDisp::FormClose(TCloseAction& action) { action = TCloseAction::caHide; }

bool TfVirkDisp::Execute(TfVirkDisp* form) {
  if (!form) return false;
  QPointer<TfVirkDisp> f(form);
  f->FRegistered = true;
  const bool ok = f->ShowModal() == TModalResult::mrOk;
  if (f) {
    f->FRegistered = false;
    delete f.data();
  }
  return ok;
}
