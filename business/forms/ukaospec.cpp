#include "business/forms/ukaospec.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/numdate.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "business/core/virkbesked.h"
#include "business/core/virkkontrol.h"
#include "business/core/vsoopl.h"
#include "business/forms/uvirkindtast.h"
#include "business/shell/sdimain.h"
#include "kit/support/helpfile.h"
#include "kit/widgets/entrytable.h"
#include "taxcalc/validation/bemaerkning.h"

namespace {

constexpr long cHjaelp = 702;
constexpr int cRows = 12;
// Text numbers of the rows; row 9, the subtotal, has none.
constexpr int32_t kTekster[cRows + 1] = {0, 320, 321, 322, 323, 324, 325, 326, 327, 0, 328, 329, 330};

// Where each item of the specification stands: row and column.
struct TPlads {
  int Row, Col;
};
constexpr TPlads kPoster[cKAOSpecAntal] = {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 1},
                                           {7, 1}, {8, 1}, {10, 1}, {10, 2}, {11, 2}};
constexpr int cNettoArbejdskapital = 8;
constexpr TPlads cSubtotal{9, 1}, cTotal{12, 2};

bool ErPost(int row, int col) {
  for (const TPlads& p : kPoster)
    if (p.Row == row && p.Col == col) return true;
  return false;
}

}  // namespace

TfKAOSpec::TfKAOSpec(TMainForm& main, uint8_t person, bool primo)
    : TfTQSDICh(&main), Main(main), Person(person), Primo(primo) {
  SetName("fKAOSpec");
  TForm::SetCaption("KAO specifikation");
  SetBounds(Left(), Top(), 640, 381);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  InputTable1 = new TOvcTable(Grid, this);
  InputTable1->setObjectName("InputTable1");
  InputTable1->Controller = &OvcControllerMaster;
  layout->addWidget(InputTable1, 1);
  pnBottom = new QWidget(this);
  pnBottom->setObjectName("pnBottom");
  auto* knapper = new QHBoxLayout(pnBottom);
  knapper->setContentsMargins(4, 4, 8, 4);
  knapper->addStretch(1);
  bnxOK = new QPushButton("OK", pnBottom);
  bnxCancel = new QPushButton("Annuller", pnBottom);
  bnxHelp = new QPushButton(QString::fromUtf8("&Hjælp"), pnBottom);
  for (QPushButton* b : {bnxOK, bnxCancel, bnxHelp}) knapper->addWidget(b);
  layout->addWidget(pnBottom);
  connect(bnxOK, &QPushButton::clicked, this, [this] { OkBtnClick(); });
  connect(bnxCancel, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  connect(bnxHelp, &QPushButton::clicked, this, [this] { bnxHelpClick(); });
  Grid.OnDoneEdit = [this](int row, int col) { InputTable1DoneEdit(row, col); };
  InputTable1->OnCalculatorDrop = [this](int row, int col, const std::string& text) { InputTable1DragDrop(row, col, text); };
  InputTable1->OnCalculatorDropOutside = [this](const std::string& text) { InputTable1DragDrop(-1, -1, text); };
  Grid.DefaultRowHeight = 17;
}

TVirkSession& TfKAOSpec::Virk() { return Main.Virk; }
TKAOSpec& TfKAOSpec::Spec() { return Primo ? Virk().Person(Person).KAOSpecPrimo : Virk().Person(Person).KAOSpecUltimo; }

void TfKAOSpec::FormCreate() {
  TfTQSDICh::FormCreate();
  for (int c = 1; c <= 2; ++c) SetAmountField(Grid.Columns[c]);
  Grid.Extra.assign(1, TCellComponent::Header());
  Grid.Columns[0] = TCellComponent::Text();
  Grid.ColWidths = {420, 90, 90};
  RowTexts.assign(cRows + 1, std::string());
  KtRec kt;
  if (OpenVirkKontoTekstFil(kt)) {
    for (int r = 1; r <= cRows; ++r) ReadVirkKontoTekst(kTekster[r], kt, RowTexts[r]);
    CloseKontoTekstFil(kt);
  }
  std::string nr = std::to_string(Person);
  RowTexts[0].clear();
  Grid.Cell(0, 1).Text = " Person" + std::string(nr.size() < 2 ? 2 - nr.size() : 0, ' ') + nr;
  Grid.Cell(0, 2).Text = Primo ? "Primo" : "Ultimo";
  Values.assign(cRows + 1, {0, 0, 0});
  FVedAabning = Spec();
  LoadValues();
  ShowValues();
  Grid.ActivateFirst();
  OkPressed = false;
  ModifiedSinceOpen = false;
}

bool TfKAOSpec::IsInputCell(int row, int col) { return ErPost(row, col) && !(row == 10 && col == 2); }

void TfKAOSpec::LoadValues() {
  TKAOSpec& s = Spec();
  CalcKAOSpec(s, FSubtotal, FTotal, FFinansielle);
  for (auto& v : Values) v = {0, 0, 0};
  for (int i = 0; i < cKAOSpecAntal; ++i) Values[kPoster[i].Row][kPoster[i].Col] = RoundByRule(rrHalfAwayFromZero, s.V[i]);
  Values[cSubtotal.Row][cSubtotal.Col] = RoundByRule(rrHalfAwayFromZero, FSubtotal);
  Values[cTotal.Row][cTotal.Col] = RoundByRule(rrHalfAwayFromZero, FTotal);
}

void TfKAOSpec::StoreValues() {
  TKAOSpec& s = Spec();
  for (int i = 0; i < cKAOSpecAntal; ++i)
    if (i != cNettoArbejdskapital) s.V[i] = Values[kPoster[i].Row][kPoster[i].Col];
  // CalcKAOSpec stores the net working capital as the ninth item.
  CalcKAOSpec(s, FSubtotal, FTotal, FFinansielle);
}

void TfKAOSpec::ShowValues() {
  for (int r = 1; r <= cRows; ++r) {
    TCell& t = Grid.Cell(r, 0);
    t.Text = RowTexts[r];
    t.Locked = true;
    t.Bold = r == 1;
    for (int c = 1; c <= 2; ++c) {
      TCell& cell = Grid.Cell(r, c);
      const bool value = ErPost(r, c) || (r == cSubtotal.Row && c == cSubtotal.Col) || (r == cTotal.Row && c == cTotal.Col);
      cell.Component = value ? -1 : 0;
      if (value) Grid.SetNumber(r, c, Values[r][c]);
      else cell.Text.clear();
      const uint8_t kind = !value ? cVirkRowHeading : IsInputCell(r, c) ? cVirkRowInput : cVirkRowComputed;
      SetCellLook(kind, !IsInputCell(r, c), cell);
    }
  }
  InputTable1->Refresh();
}

void TfKAOSpec::EndEdit() {
  if (Grid.Editing()) Grid.StopEditing(true);
}

bool TfKAOSpec::TakeCell(int row, int col) {
  if (!IsInputCell(row, col) || Grid.Number(row, col) == Values[row][col]) return false;
  Values[row][col] = Grid.Number(row, col);
  Changed = true;
  StoreValues();
  LoadValues();
  ShowValues();
  ModifiedSinceOpen = true;
  return true;
}

void TfKAOSpec::InputTable1DoneEdit(int row, int col) { TakeCell(row, col); }

void TfKAOSpec::InputTable1DragDrop(int row, int col, const std::string& text) {
  double value = 0;
  if (!IsInputCell(row, col) || !TryStrToAmount(text, value)) {
    ShowInformation(cDropIkkeAabent);
    return;
  }
  EndEdit();
  Grid.SetActiveCell(row, col);
  Grid.SetNumber(row, col, value);
  TakeCell(row, col);
}

void TfKAOSpec::SaveData() {
  StoreValues();
  Main.SaveVirkKunde();
  Main.Changed = true;
  Changed = false;
}

bool TfKAOSpec::CheckSpec() {
  TVirkFejl f;
  if (CheckVirkSektion(Virk(), 10, Person, f)) return true;
  TBemaerkning b;
  b.Set(f.Nr, f.Tekst1, f.Tekst2, f.Tekst3);
  b.SetTitle(f.Sektion);
  b.Person = Person;
  if (AskSaveDespiteBemaerkning(cVirkFejlTitel, b) == 1) return true;
  const int tekst = f.Nr - 50000;
  for (int r = 1; r <= cRows; ++r)
    if (kTekster[r] == tekst) Grid.SetActiveCell(r, tekst >= 325 && tekst <= 328 ? 1 : 2);
  InputTable1->setFocus();
  return false;
}

void TfKAOSpec::OkBtnClick() {
  OkPressed = true;
  EndEdit();
  TakeCell(Grid.ActiveRow(), Grid.ActiveCol());
  if (Changed) SaveData();
  if (CheckSpec()) SetModalResult(TModalResult::mrOk);
  else OkPressed = false;
}

void TfKAOSpec::CancelBtnClick() {
  EndEdit();
  SetModalResult(TModalResult::mrCancel);
}

void TfKAOSpec::bnxHelpClick() {
  if (Main.HelpSystem) Main.HelpSystem(Main.HelpFile, THelpCommand::Context, cHjaelp);
  else OpenHelpFile(Main.HelpFile, Main.SettingsFolder + "/help/", cHjaelp);
}

void TfKAOSpec::FormCloseQuery(bool& canClose) {
  canClose = true;
  EndEdit();
  TakeCell(Grid.ActiveRow(), Grid.ActiveCol());
  if (Changed) SaveData();
}

void TfKAOSpec::FormClose(TCloseAction& action) {
  if (OkPressed || !ModifiedSinceOpen) return;
  const TModalResult r =
      Prompt().Ask("Ønskes ændringerne gemt?", TMsgKind::Confirmation, TMsgButtons::YesNoCancel, TModalResult::mrYes);
  if (r == TModalResult::mrCancel) {
    action = TCloseAction::caNone;
    return;
  }
  if (r == TModalResult::mrYes) {
    if (!CheckSpec()) {
      action = TCloseAction::caNone;
      return;
    }
    StoreValues();
    SetModalResult(TModalResult::mrOk);
    return;
  }
  // No: the specification as it was, in memory and in the file the close has already written.
  Spec() = FVedAabning;
  Main.SaveVirkKunde();
  SetModalResult(TModalResult::mrCancel);
}
