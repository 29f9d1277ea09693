#include "taxmodule/uunder3.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "base/prompt.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "base/tpstring.h"
#include "data/helaar.h"
#include "kit/ccalc.h"
#include "kit/uskatind.h"
#include "kit/utabind.h"
#include "kit/utqsdi.h"
#include "platform/ui/application.h"
#include "platform/ui/entrytable.h"
#include "taxmodule/sdimain.h"

namespace {

double WholeNumber(double v) { return std::round(v); }

bool EmptyLine(const TSSpcLineObj& l) {
  return TrimBlanks(l.GetText()).empty() && WholeNumber(l.Bel[2]) == 0 && WholeNumber(l.Bel[3]) == 0;
}

TCellComponent AmountColumn() {
  TCellComponent c;
  SetAmountCellFormat(c);
  c.Mask.RangeHi = 999999999.0;
  c.Mask.RangeLo = -99999999.0;
  return c;
}

}  // namespace

TfUnderSpec3::TfUnderSpec3(QWidget* owner, TKundeSession& kunde) : TfOIBaseDialog(owner), Kunde(kunde) {
  SetName("fUnderSpec3");
  setWindowFlag(Qt::Dialog);
  SetBorderStyle(TBorderStyle::bsDialog);
  for (TEntryGrid* g : {&SubGridModel, &SumGridModel}) {
    g->Columns = {TCellComponent::Text(255), AmountColumn(), AmountColumn()};
    g->ColWidths = {200, 81, 81};
  }
  SumGridModel.Columns[0].ReadOnly = SumGridModel.Columns[1].ReadOnly = SumGridModel.Columns[2].ReadOnly = true;
  SubGridModel.OnDoneEdit = [this](int row, int col) { CommitCell(row, col); };
  SubGridModel.OnBeyondLastRow = [this] {
    if (!InsBtn->isEnabled()) return false;
    InsBtnClick();
    return true;
  };

  auto* layout = new QVBoxLayout(this);
  OverskriftSpec = new QLabel(this);
  OverskriftSpec->setWordWrap(true);
  SubGrid = new TOvcTable(SubGridModel, this);
  SubGrid->setObjectName("SubGrid");
  SubGrid->OnCalculatorDrop = [this](int row, int col, const std::string& text) { DropOnCell(row, col, text); };
  SumGrid = new TOvcTable(SumGridModel, this);
  SumGrid->setObjectName("SumGrid");
  SumGrid->setFixedHeight(SumGridModel.DefaultRowHeight + 6);
  layout->addWidget(OverskriftSpec);
  layout->addWidget(SubGrid, 1);
  layout->addWidget(SumGrid);
  auto* lines = new QHBoxLayout;
  InsBtn = new QPushButton(QString::fromUtf8("&Indsæt linie"), this);
  DelBtn = new QPushButton(QString::fromUtf8("&Slet linie"), this);
  DelAllBtn = new QPushButton(QString::fromUtf8("Sl&et alt"), this);
  for (QPushButton* b : {InsBtn, DelBtn, DelAllBtn}) lines->addWidget(b);
  layout->addLayout(lines);
  auto* buttons = new QHBoxLayout;
  TQOk1 = new QPushButton(QString::fromUtf8("&OK"), this);
  TQCancel1 = new QPushButton(QString::fromUtf8("&Annuller"), this);
  TQHelp1 = new QPushButton(QString::fromUtf8("&Hjælp"), this);
  TQHelp1->setEnabled(false);  // no help system yet
  buttons->addStretch();
  for (QPushButton* b : {TQOk1, TQCancel1, TQHelp1}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(InsBtn, &QPushButton::clicked, this, [this] { InsBtnClick(); });
  connect(DelBtn, &QPushButton::clicked, this, [this] { DelBtnClick(); });
  connect(DelAllBtn, &QPushButton::clicked, this, [this] { DelAllBtnClick(); });
  connect(TQOk1, &QPushButton::clicked, this, [this] { TQOk1Click(); });
  connect(TQCancel1, &QPushButton::clicked, this, [this] { Close(); });

  PopupMenu1 = new QMenu(this);
  QAction* calc = PopupMenu1->addAction(QString::fromUtf8("Lommeregner"));
  connect(calc, &QAction::triggered, this, [] {
    if (auto* main = dynamic_cast<TfTQSDI*>(Application().MainForm); main && main->CalcDlg1) main->CalcDlg1->Execute();
  });
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });
  AutoEnter = GetAutoEnter();
  SubGridModel.EnterToArrow = AutoEnter;
}

TfUnderSpec3::~TfUnderSpec3() = default;

std::string TfUnderSpec3::KindTitle(int kind) {
  static const char* const titles[] = {"Formue",      "Indtægt",   "Værdi",     "Overskud",
                                       "Kursværdi",   "Renteudgift", "Beløb",   "Udlodning",
                                       "Udgift",      "Primo",     "Ultimo",    "Antal dage"};
  return kind >= 1 && kind <= 12 ? titles[kind - 1] : std::string();
}

void TfUnderSpec3::SetupSpec(TSSpcFelt0Obj* valueObject, const std::string& fieldNoText, int kind,
                             bool hasFullYearColumn, int person, const TFeltCelle& block, int columnMode) {
  OkDone = Modified = AllDeleted = false;
  if (!valueObject) throw ERangeError("Feltet " + fieldNoText + " har ingen specifikation");
  CheckPersonKolonne(person, 1);
  ValueObject = valueObject;
  FieldNoText = fieldNoText;
  while (FieldNoText.size() < 4) FieldNoText.insert(0, "0");
  FieldNo = std::stoi(FieldNoText);
  HasFullYearColumn = hasFullYearColumn;
  Person = person;
  Block = block;
  ColumnMode = columnMode;
  WorkLines.reset(static_cast<TSSpcFelt0Obj*>(valueObject->CreateCopy().release()));
  valueObject->CopyTo(*WorkLines);
  FExempt = Kunde.RecordsExist() &&
            IsFeltExemptFromHelaar(Kunde.BerParam(), Kunde.StamData().Rec, Kunde.Kunde().RecInd, Person, FieldNo);

  SetCaption("Specifikation - Person " + std::to_string(Person));
  const int amountColumns = HasFullYearColumn ? 2 : 1;
  for (TEntryGrid* g : {&SubGridModel, &SumGridModel}) g->SetColHidden(cSpecHelaarKol, !HasFullYearColumn);
  OverskriftSpec->setFixedWidth(81 * amountColumns + 200);
  OverskriftSpec->setText(QString::fromStdString(Heading));
  SetClientWidth(81 * amountColumns + 229);
  SubGridModel.Cell(0, cSpecTekstKol).Text = "Tekst";
  SubGridModel.Cell(0, cSpecBeloebKol).Text = KindTitle(kind);
  SubGridModel.Cell(0, cSpecHelaarKol).Text = "Helårsbeløb";
  SumGridModel.Cell(0, cSpecTekstKol).Text = "Sum";
  if (WorkLines->Count() == 0) WorkLines->AddLine(std::make_unique<TSSpcLineObj>());
  SubGridModel.SetRowCount(WorkLines->Count() + 1);
  for (int r = 1; r < SubGridModel.RowCount(); ++r) ShowRow(r);
  ShowSums();
  UpdateButtons();
  SubGridModel.ActivateFirst();
  RefreshGrids();
}

TSSpcLineObj* TfUnderSpec3::Line(int row) const {
  return WorkLines ? dynamic_cast<TSSpcLineObj*>(WorkLines->GetLine(row - 1)) : nullptr;
}

void TfUnderSpec3::ShowRow(int row) {
  const TSSpcLineObj* l = Line(row);
  const bool shown = l && !EmptyLine(*l);
  SubGridModel.SetText(row, cSpecTekstKol, shown ? l->GetText() : "");
  SubGridModel.SetNumber(row, cSpecBeloebKol, shown ? WholeNumber(l->Bel[2]) : 0);
  SubGridModel.SetNumber(row, cSpecHelaarKol, shown ? WholeNumber(l->Bel[3]) : 0);
  LockRow(row);
}

void TfUnderSpec3::LockRow(int row) {
  const TSSpcLineObj* l = Line(row);
  const bool fromVP = l && l->Kodefelt == 1;
  auto lock = [&](int col, bool locked) {
    TCell& c = SubGridModel.Cell(row, col);
    c.Locked = locked;
    c.Color = locked ? clSilver : kNoColor;
    c.FontColor = locked ? clBlack : kNoColor;
  };
  lock(cSpecBeloebKol, fromVP);
  lock(cSpecHelaarKol, FExempt && HasFullYearColumn);
}

void TfUnderSpec3::ShowSums() {
  SumSpcLines(*WorkLines, Sums);
  SumGridModel.SetNumber(0, cSpecBeloebKol, WholeNumber(Sums[2]));
  SumGridModel.SetNumber(0, cSpecHelaarKol, WholeNumber(Sums[3]));
  for (int c : {cSpecBeloebKol, cSpecHelaarKol})
    if (FExempt && HasFullYearColumn && c == cSpecHelaarKol) SumGridModel.Cell(0, c).Color = clSilver;
}

void TfUnderSpec3::UpdateButtons() {
  const int lines = SubGridModel.RowCount() - 1;
  InsBtn->setEnabled(lines < cSpecMaxLinjer);
  DelBtn->setEnabled(lines > 1);
}

void TfUnderSpec3::RefreshGrids() {
  SubGrid->Refresh();
  SumGrid->Refresh();
}

void TfUnderSpec3::CommitCell(int row, int col) {
  TSSpcLineObj* l = Line(row);
  if (!l) return;
  bool changed = false;
  if (col == cSpecTekstKol) {
    if (SubGridModel.Text(row, col) != l->GetText()) {
      l->SetText(SubGridModel.Text(row, col));
      changed = true;
    }
  } else if (col == cSpecBeloebKol) {
    const double v = WholeNumber(SubGridModel.Number(row, col));
    if (v != WholeNumber(l->Bel[2])) {
      l->Bel[2] = v;
      double hel = v;
      if (Kunde.RecordsExist()) CalcHelaarsBeloeb(Kunde, FieldNo, hel, Kunde.StamData().Rec, Person, v);
      l->Bel[3] = hel;
      SubGridModel.SetNumber(row, cSpecHelaarKol, WholeNumber(hel));
      changed = true;
    }
  } else if (col == cSpecHelaarKol) {
    const double v = WholeNumber(SubGridModel.Number(row, col));
    if (v != WholeNumber(l->Bel[3])) {
      l->Bel[3] = v;
      changed = true;
    }
  }
  if (changed) {
    Modified = true;
    ShowSums();
    RefreshGrids();
  }
}

void TfUnderSpec3::InsBtnClick() {
  SubGridModel.StopEditing(true);
  const int row = SubGridModel.RowCount();
  SubGridModel.SetRowCount(row + 1);
  WorkLines->AddLine(std::make_unique<TSSpcLineObj>());
  ShowRow(row);
  ShowSums();
  UpdateButtons();
  SubGridModel.SetActiveCell(row, cSpecTekstKol);
  Modified = true;
  RefreshGrids();
  SubGrid->setFocus();
}

void TfUnderSpec3::DelBtnClick() {
  SubGridModel.StopEditing(true);
  const int row = SubGridModel.ActiveRow();
  TSSpcLineObj* l = Line(row);
  if (l && l->Kodefelt == 1) {
    ShowInfo("Linien kan ikke slettes når dataene er overført fra Værdipapirmodul");
  } else if (l) {
    l->SetText("");
    for (int i = 0; i < 6; ++i) l->Bel[i] = 0;
    ShowRow(row);
    ShowSums();
    UpdateButtons();
  }
  AllDeleted = false;
  Modified = true;
  RefreshGrids();
  SubGrid->setFocus();
}

void TfUnderSpec3::DelAllBtnClick() {
  SubGridModel.StopEditing(false);
  for (int i = 0; i < WorkLines->Count(); ++i) {
    auto* l = dynamic_cast<TSSpcLineObj*>(WorkLines->GetLine(i));
    if (l && l->Kodefelt == 1) {
      ShowInfo("Der eksisterer en linie som er overført fra Værdipapirmodul, som ikke kan slettes.\r\n"
               "Slet de øvrige linier enkeltvis.");
      return;
    }
  }
  if (Prompt().Ask("Vil du slette ALLE linier i underspecifikationen?", TMsgKind::Confirmation,
                   TMsgButtons::YesNo, TModalResult::mrNo) != TModalResult::mrYes)
    return;
  WorkLines->Clear();
  WorkLines->AddLine(std::make_unique<TSSpcLineObj>());
  SubGridModel.SetRowCount(2);
  ShowRow(1);
  ShowSums();
  UpdateButtons();
  AllDeleted = true;
  Modified = true;
  TQOk1Click();
}

void TfUnderSpec3::TQOk1Click() {
  OkDone = true;
  SubGridModel.StopEditing(true);
  DeleteEmptySpcLines(*WorkLines);
  SumSpcLines(*WorkLines, Sums);
  if (WorkLines->Count() == 0 && AllDeleted) {
    Block.At(Person, ColumnMode == 0 ? 1 : ColumnMode).Mark = 0;
  } else if (ColumnMode == 0) {
    Block.SetBel(Person, 1, Sums[2]);
    Block.SetBel(Person, 2, Sums[3]);
  } else {
    Block.SetBel(Person, ColumnMode, Sums[2]);
  }
  WorkLines->CopyTo(*ValueObject);
  if (FieldBlock) *FieldBlock = Block;
  if (SaveCustomer) SaveCustomer();
  if (!KeepCustomerUnchanged && MarkCustomerChanged) MarkCustomerChanged();
  SetModalResult(TModalResult::mrOk);
  if (!IsModal()) Close();
}

bool TfUnderSpec3::GetSpecSum(TFeltCelle& block) const {
  block = Block;
  return WorkLines && WorkLines->Count() > 0;
}

void TfUnderSpec3::DropOnCell(int row, int col, const std::string& text) {
  if (row < 1 || (col != cSpecBeloebKol && col != cSpecHelaarKol) || SubGridModel.IsLocked(row, col)) return;
  double v = 0;
  if (!TryStrToAmount(RemoveDots(text), v)) return;
  SubGridModel.SetNumber(row, col, v);
  CommitCell(row, col);
}

void TfUnderSpec3::FormCloseQuery(bool& canClose) {
  if (OkDone || !Modified) return;
  SubGridModel.StopEditing(true);
  const TModalResult r = Prompt().Ask("Data er ændret. Ønsker du at gemme ændringer?", TMsgKind::Warning,
                                      TMsgButtons::YesNoCancel, TModalResult::mrCancel);
  if (r == TModalResult::mrYes) {
    TQOk1Click();
  } else if (r != TModalResult::mrNo) {
    canClose = false;
  }
}

void TfUnderSpec3::FormClose(TCloseAction& action) {
  if (auto* main = dynamic_cast<TfTQSDI*>(Application().MainForm); main && main->CalcDlg1)
    main->CalcDlg1->CloseCalculator();
  (void)action;
}

std::unique_ptr<TfUnderSpec3> NewUnderSpec3(TMainForm& main, QWidget* owner) {
  std::unique_ptr<TfUnderSpec3> w(CreateForm<TfUnderSpec3>(owner, main.Session));
  TMainForm* m = &main;
  w->SaveCustomer = [m] { return SaveCurrentKunde(m->Session, m->KundeFolder(), m->KundeFilIBrug(), m->Shell, false); };
  w->MarkCustomerChanged = [m] { m->SetDataChanged(true); };
  return w;
}
