#include "taxmodule/entry/ufrivilligindbetalingafrestskat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/numdate.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "data/sspcobj.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/picture.h"
#include "kit/windows/ctqbtn.h"
#include "taxmodule/uskatind.h"

namespace {

constexpr int cRestKol = 0, cDatoKol = 1, cAfdragKol = 2, cRenteKol = 3, cIndbetalingKol = 4;

TCellComponent Shown() {
  TCellComponent c = TCellComponent::Text();
  c.ReadOnly = true;
  c.Alignment = TCellAlign::caRight;
  return c;
}

TCellComponent AmountEntry() {
  // Digits only: a payment is never negative.
  TCellComponent c = TCellComponent::Text();
  c.Mask = TPictureMask("99999999999", TPictureDataType::pdString);
  c.Alignment = TCellAlign::caRight;
  return c;
}

}  // namespace

TfFrivilligIndbetalingAfRestskat::TfFrivilligIndbetalingAfRestskat(QWidget* owner) : TForm(owner) {
  SetName("fFrivilligIndbetalingAfRestskat");
  HelpContext = 2415;
  SetKeyPreview(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* top = new QWidget(this);
  top->setObjectName("pnlOverskrift");
  auto* topLayout = new QHBoxLayout(top);
  topLayout->setContentsMargins(3, 3, 3, 3);
  lblOverskrift = new QLabel(top);
  lblOverskrift->setObjectName("lblOverskrift");
  lblOverskrift->setWordWrap(true);
  topLayout->addWidget(lblOverskrift);
  layout->addWidget(top);

  TCellComponent dato = TCellComponent::Text();
  dato.Mask = TPictureMask("99.99.9999", TPictureDataType::pdString);
  SubGrid.Columns = {Shown(), dato, AmountEntry(), Shown(), AmountEntry()};
  SubGrid.Colors.HeaderBack = clAqua;
  SubGrid.ColWidths = {80, 80, 80, 80, 80};
  SubGrid.DefaultRowHeight = 19;
  SubGrid.OnDoneEdit = [this](int row, int col) { TakeOver(row, col); };
  SubGrid.OnBeyondLastRow = [this] {
    InsBtnClick();
    return true;
  };
  SubTable = new TOvcTable(SubGrid, this);
  SubTable->setObjectName("SubGrid");
  layout->addWidget(SubTable, 1);

  SumGrid.Columns = {Shown(), Shown(), Shown(), Shown(), Shown()};
  SumGrid.ColWidths = SubGrid.ColWidths;
  SumGrid.DefaultRowHeight = 19;
  SumTable = new TOvcTable(SumGrid, this);
  SumTable->setObjectName("SumGrid");
  SumTable->setEnabled(false);
  SumTable->setFocusPolicy(Qt::NoFocus);
  SumTable->setFixedHeight(3 * 21);
  layout->addWidget(SumTable);

  auto* lineButtons = new QWidget(this);
  lineButtons->setObjectName("Panel1");
  auto* lb = new QHBoxLayout(lineButtons);
  auto* ins = new QPushButton(QString::fromUtf8("&Indsæt linie"), lineButtons);
  auto* del = new QPushButton(QString::fromUtf8("&Slet linie"), lineButtons);
  auto* delAll = new QPushButton(QString::fromUtf8("Sl&et alt"), lineButtons);
  ins->setObjectName("InsBtn");
  del->setObjectName("DelBtn");
  delAll->setObjectName("DelAllBtn");
  for (QPushButton* b : {ins, del, delAll}) lb->addWidget(b);
  lb->addStretch(1);
  connect(ins, &QPushButton::clicked, this, [this] { InsBtnClick(); });
  connect(del, &QPushButton::clicked, this, [this] { DelBtnClick(); });
  connect(delAll, &QPushButton::clicked, this, [this] { DelAllBtnClick(); });
  layout->addWidget(lineButtons);

  auto* buttons = new QWidget(this);
  buttons->setObjectName("Panel2");
  auto* bb = new QHBoxLayout(buttons);
  bb->addStretch(1);
  // OK is the window's own: a list it cannot store keeps the window open.
  OkBtn = new TTQBmpBtn(TTQBmpBtn::bkCustom, "OK", buttons);
  OkBtn->setObjectName("OkBtn");
  OkBtn->setDefault(true);
  auto* cancel = new TTQBmpBtn(TTQBmpBtn::bkCancel, QString::fromUtf8("&Annuller"), buttons);
  cancel->setObjectName("TQCancel1");
  auto* help = new TTQBmpBtn(TTQBmpBtn::bkHelp, {}, buttons);
  help->setObjectName("TQHelp1");
  for (QPushButton* b : {static_cast<QPushButton*>(OkBtn), static_cast<QPushButton*>(cancel),
                         static_cast<QPushButton*>(help)}) {
    b->setFixedSize(75, 25);
    bb->addWidget(b);
  }
  connect(OkBtn, &QPushButton::clicked, this, [this] {
    if (OkBtnClick()) SetModalResult(TModalResult::mrOk);
  });
  layout->addWidget(buttons);
  SetBounds(Left(), Top(), 509, 292 + 60);
}

void TfFrivilligIndbetalingAfRestskat::Setup(const std::string& heading, int person, TSSpcFelt0Obj& lines,
                                             double restskat) {
  lblOverskrift->setText(QString::fromStdString(heading));
  FPerson = person;
  FLines = &lines;
  List.InitPeriode(cBeregningsAar);
  List.Restskat = restskat;
  List.LoadFrivilligeIndbetalinger(lines);
  // A refund is no residual tax to pay off.
  if (List.GetFrivilligeIndbetalingerCount() == 0) List.AddAfdrag(List.StartDato, std::max(0.0, restskat));
  SetCaption("Frivillige indbetalinger af restskat for person " + std::to_string(person));
  SetColumnTitles(List.RenteSats);
  FillGrids();
}

bool TfFrivilligIndbetalingAfRestskat::StoreTotals(TFeltCelle& felt1019, TFeltCelle& felt1014) const {
  for (int kolonne = 1; kolonne <= 2; ++kolonne) {
    felt1019.SetBel(FPerson, kolonne, List.SumIndbetaling);
    felt1014.SetBel(FPerson, kolonne, List.SumRente);
  }
  return List.GetFrivilligeIndbetalingerCount() > 0;
}

std::string TfFrivilligIndbetalingAfRestskat::AmountText(double amount) { return FormatNumberDK(amount, 0, true); }

bool TfFrivilligIndbetalingAfRestskat::IsAmountText(const std::string& text) {
  // An emptied cell is no amount either: the stored value shows again ("Slet linie" empties a
  // line, 0 is typed).
  double v = 0;
  const std::string t = TrimBlanks(text);
  return !t.empty() && TryStrToAmount(t, v);
}

double TfFrivilligIndbetalingAfRestskat::AmountFromText(const std::string& text) {
  double v = 0;
  TryStrToAmount(text, v);
  return v;
}

void TfFrivilligIndbetalingAfRestskat::SetColumnTitles(double rate) {
  const std::string rente = "Rente " + FormatNumberDK(rate * 100, 1, true) + "% p.a.";
  const char* sub[] = {"Restskat", "Dato", "Afdrag", nullptr, "Indbetaling"};
  const char* sum[] = {"Restskat", "", "Afdrag", nullptr, "Indbetaling"};
  for (int c = 0; c < 5; ++c) {
    SubGrid.Cell(0, c).Text = sub[c] ? sub[c] : rente;
    SumGrid.Cell(0, c).Text = sum[c] ? sum[c] : rente;
  }
}

void TfFrivilligIndbetalingAfRestskat::FillGrids() {
  List.RecalcIndbetalingSummer();
  SumGrid.Cell(1, cRestKol).Text = AmountText(List.RestEfterAfdrag);
  SumGrid.Cell(1, cAfdragKol).Text = AmountText(List.SumAfdrag);
  SumGrid.Cell(1, cRenteKol).Text = AmountText(List.SumRente);
  SumGrid.Cell(1, cIndbetalingKol).Text = AmountText(List.SumIndbetaling);
  const int n = List.GetFrivilligeIndbetalingerCount();
  const int row = SubGrid.ActiveRow(), col = SubGrid.ActiveCol();
  SubGrid.SetRowCount(std::max(2, n + 1));
  double rest = List.Restskat;
  for (int i = 0; i < std::max(n, 1); ++i) {
    const bool line = i < n;
    const FrivilligIndbetaling e = line ? List.Indbetalinger[i] : FrivilligIndbetaling{};
    SubGrid.Cell(i + 1, cRestKol).Text = line ? AmountText(rest) : std::string();
    SubGrid.Cell(i + 1, cDatoKol).Text = line ? DateNumToStr(e.Dato, ".", true) : std::string();
    SubGrid.Cell(i + 1, cAfdragKol).Text = line ? AmountText(e.Afdrag) : std::string();
    SubGrid.Cell(i + 1, cRenteKol).Text = line ? AmountText(e.Rente) : std::string();
    SubGrid.Cell(i + 1, cIndbetalingKol).Text = line ? AmountText(e.Indbetaling) : std::string();
    for (int c = 0; c < 5; ++c) SubGrid.Cell(i + 1, c).Locked = !line;
    if (line) rest -= e.Afdrag;
  }
  if (row >= 1 && row < SubGrid.RowCount() && SubGrid.CanActivate(row, col)) SubGrid.SetActiveCell(row, col);
  else if (n > 0) SubGrid.SetActiveCell(std::min(std::max(row, 1), n), cDatoKol);
  SubTable->Refresh();
  SumTable->Refresh();
}

void TfFrivilligIndbetalingAfRestskat::TakeOver(int row, int col) {
  if (row < 1 || row > List.GetFrivilligeIndbetalingerCount()) return;
  FrivilligIndbetaling& e = List.Indbetalinger[row - 1];
  const std::string text = TrimBlanks(SubGrid.Cell(row, col).Text);
  switch (col) {
    case cDatoKol: {
      const uint16_t dato = StrToDateNum(text);
      if (dato != NoDateNum && List.DatoIPeriode(dato) && dato != e.Dato) List.SetIndbetalingDato(e, dato);
      break;
    }
    case cAfdragKol:
      if (IsAmountText(text) && AmountFromText(text) != e.Afdrag) List.SetAfdrag(e, AmountFromText(text));
      break;
    case cIndbetalingKol:
      if (IsAmountText(text) && AmountFromText(text) != e.Indbetaling) List.SetIndbetaling(e, AmountFromText(text));
      break;
    default: break;
  }
  // A text that was not taken over shows the stored value again.
  FillGrids();
}

void TfFrivilligIndbetalingAfRestskat::CommitCell() {
  if (SubGrid.Editing()) SubGrid.StopEditing(true);
}

bool TfFrivilligIndbetalingAfRestskat::OkBtnClick() {
  CommitCell();
  if (!FLines) return true;
  std::string grund;
  if (!List.StoreFrivilligeIndbetalinger(*FLines, grund)) {
    ShowError(grund);
    return false;
  }
  List.RecalcIndbetalingSummer();
  return true;
}

void TfFrivilligIndbetalingAfRestskat::InsBtnClick() {
  CommitCell();
  List.RemoveTommeIndbetalinger();
  List.RecalcIndbetalingSummer();
  uint16_t dato = List.StartDato;
  for (const FrivilligIndbetaling& e : List.Indbetalinger)
    if (e.Dato >= dato) dato = static_cast<uint16_t>(std::min<int>(e.Dato + 1, List.SlutDato));
  List.AddAfdrag(dato, List.RestEfterAfdrag > 0 ? List.RestEfterAfdrag : 0);
  SubGrid.SetRowCount(List.GetFrivilligeIndbetalingerCount() + 1);
  FillGrids();
  SubGrid.SetActiveCell(List.GetFrivilligeIndbetalingerCount(), cDatoKol);
  SubTable->Refresh();
  SubTable->setFocus();
}

void TfFrivilligIndbetalingAfRestskat::DelBtnClick() {
  CommitCell();
  const int row = SubGrid.ActiveRow();
  if (row < 1 || row > List.GetFrivilligeIndbetalingerCount()) return;
  // Emptied, not removed: the line goes at the next insert or store.
  FrivilligIndbetaling& e = List.Indbetalinger[row - 1];
  List.SetIndbetalingDato(e, List.StartDato);
  List.SetAfdrag(e, 0);
  FillGrids();
  SubTable->setFocus();
}

void TfFrivilligIndbetalingAfRestskat::DelAllBtnClick() {
  if (!AskYesNo("Vil du slette ALLE linier i underspecifikationen?")) return;
  CommitCell();
  List.Indbetalinger.clear();
  List.RecalcIndbetalingSummer();
  FillGrids();
  if (OkBtnClick()) SetModalResult(TModalResult::mrOk);
}

void TfFrivilligIndbetalingAfRestskat::EnterKey() {
  CommitCell();
  if (!GetAutoEnter()) return;
  const int row = SubGrid.ActiveRow(), col = SubGrid.ActiveCol();
  if (col == cDatoKol) SubGrid.SetActiveCell(row, cAfdragKol);
  else if (col == cAfdragKol) SubGrid.SetActiveCell(row, cIndbetalingKol);
  else if (row < List.GetFrivilligeIndbetalingerCount()) SubGrid.SetActiveCell(row + 1, cDatoKol);
  else InsBtnClick();
  SubTable->Refresh();
}

void TfFrivilligIndbetalingAfRestskat::FormActivate() {
  if (SubGrid.RowCount() > 1 && SubGrid.ActiveRow() < 1) SubGrid.SetActiveCell(1, cDatoKol);
  SetColumnWidths();
}

void TfFrivilligIndbetalingAfRestskat::FormKeyPress(QChar& key) {
  if (key != QChar('\r') || !SubTable->hasFocus()) return;
  key = QChar();
  EnterKey();
}

void TfFrivilligIndbetalingAfRestskat::resizeEvent(QResizeEvent* e) {
  TForm::resizeEvent(e);
  SetColumnWidths();
}

void TfFrivilligIndbetalingAfRestskat::SetColumnWidths() {
  if (!SubTable) return;
  const int w = std::max(40, (SubTable->viewport()->width() - 30) / 5);
  SubGrid.ColWidths.assign(5, w);
  SumGrid.ColWidths.assign(5, w);
  SubTable->Refresh();
  SumTable->Refresh();
}
