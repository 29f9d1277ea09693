#include "taxmodule/entry/uunder3.h"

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
#include "kit/entry/utabind.h"
#include "kit/widgets/application.h"
#include "kit/widgets/entrytable.h"
#include "kit/windows/ccalc.h"
#include "kit/windows/utqsdi.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/uskatind.h"
#include "kit/widgets/modaldialog.h"

namespace {

double WholeNumber(double v) { return std::round(v); }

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
    g->Columns.assign(cSpecMaxKolonner, AmountColumn());
    g->Columns[cSpecTekstKol] = TCellComponent::Text(255);
  }
  for (TCellComponent& c : SumGridModel.Columns) c.ReadOnly = true;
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

  PopupMenu1 = AddCalculatorMenu(*this);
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
  Block = block;
  ColumnMode = columnMode;
  std::vector<TSpecKolonne> columns{{KindTitle(kind), 2}};
  if (hasFullYearColumn) columns.push_back({"Helårsbeløb", 3});
  SumGridModel.SetRowCount(1);
  SumGridModel.Cell(0, cSpecTekstKol).Text = "Sum";
  SetupLines(valueObject, fieldNoText, person, hasFullYearColumn, columns,
             hasFullYearColumn ? cSpecHelaarKol : -1, 200, 81);
  SetCaption("Specifikation - Person " + std::to_string(Person));
}

void TfUnderSpec3::SetupLines(TSSpcFelt0Obj* valueObject, const std::string& fieldNoText, int person, bool partYear,
                              const std::vector<TSpecKolonne>& columns, int exemptColumn, int textWidth,
                              int amountWidth) {
  OkDone = Modified = AllDeleted = false;
  if (!valueObject) throw ERangeError("Feltet " + fieldNoText + " har ingen specifikation");
  CheckPersonKolonne(person, 1);
  ValueObject = valueObject;
  FieldNoText = fieldNoText;
  while (FieldNoText.size() < 4) FieldNoText.insert(0, "0");
  FieldNo = std::stoi(FieldNoText);
  HasFullYearColumn = partYear;
  Person = person;
  Columns = columns;
  ExemptColumn = exemptColumn;
  WorkLines.reset(static_cast<TSSpcFelt0Obj*>(valueObject->CreateCopy().release()));
  valueObject->CopyTo(*WorkLines);
  FExempt = Kunde.RecordsExist() &&
            IsFeltExemptFromHelaar(Kunde.BerParam(), Kunde.StamData().Rec, Kunde.Kunde().RecInd, Person, FieldNo);

  const int amountColumns = static_cast<int>(Columns.size());
  for (TEntryGrid* g : {&SubGridModel, &SumGridModel}) {
    g->ColWidths.assign(cSpecMaxKolonner, amountWidth);
    g->ColWidths[cSpecTekstKol] = textWidth;
    for (int c = 1; c < cSpecMaxKolonner; ++c) g->SetColHidden(c, c > amountColumns);
  }
  OverskriftSpec->setFixedWidth(amountWidth * amountColumns + textWidth);
  OverskriftSpec->setText(QString::fromStdString(Heading));
  SetClientWidth(amountWidth * amountColumns + textWidth + 29);
  SubGridModel.Cell(0, cSpecTekstKol).Text = "Tekst";
  for (int c = 1; c <= amountColumns; ++c) SubGridModel.Cell(0, c).Text = Columns[c - 1].Title;
  SumGrid->setFixedHeight(SumGridModel.DefaultRowHeight * SumGridModel.RowCount() + 6);
  if (WorkLines->Count() == 0) WorkLines->AddLine(std::make_unique<TSSpcLineObj>());
  SubGridModel.SetRowCount(WorkLines->Count() + 1);
  for (int r = 1; r < SubGridModel.RowCount(); ++r) ShowRow(r);
  ShowSums();
  UpdateButtons();
  SubGridModel.ActivateFirst();
  RefreshGrids();
}

int TfUnderSpec3::ColumnOf(int amount) const {
  for (size_t c = 0; c < Columns.size(); ++c)
    if (Columns[c].Amount == amount) return static_cast<int>(c) + 1;
  return -1;
}

bool TfUnderSpec3::EmptyLine(const TSSpcLineObj& l) const {
  if (!TrimBlanks(l.GetText()).empty()) return false;
  for (int a = FirstUsedAmount; a <= LastUsedAmount; ++a)
    if (WholeNumber(l.Bel[a]) != 0) return false;
  return true;
}

void TfUnderSpec3::ShowAmount(int row, int amount) {
  const TSSpcLineObj* l = Line(row);
  const int col = ColumnOf(amount);
  if (l && col > 0) SubGridModel.SetNumber(row, col, WholeNumber(l->Bel[amount]));
}

TSSpcLineObj* TfUnderSpec3::Line(int row) const {
  return WorkLines ? dynamic_cast<TSSpcLineObj*>(WorkLines->GetLine(row - 1)) : nullptr;
}

void TfUnderSpec3::ShowRow(int row) {
  const TSSpcLineObj* l = Line(row);
  const bool shown = l && !EmptyLine(*l);
  SubGridModel.SetText(row, cSpecTekstKol, shown ? l->GetText() : "");
  for (size_t c = 0; c < Columns.size(); ++c)
    SubGridModel.SetNumber(row, static_cast<int>(c) + 1, shown ? WholeNumber(l->Bel[Columns[c].Amount]) : 0);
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
  for (int c = 1; c <= static_cast<int>(Columns.size()); ++c)
    lock(c, (c == cSpecBeloebKol && fromVP) || (c == ExemptColumn && FExempt && HasFullYearColumn));
}

void TfUnderSpec3::ShowSums() {
  SumSpcLines(*WorkLines, Sums);
  for (int c = 1; c <= static_cast<int>(Columns.size()); ++c) {
    SumGridModel.SetNumber(0, c, WholeNumber(Sums[Columns[c - 1].Amount]));
    if (FExempt && HasFullYearColumn && c == ExemptColumn) SumGridModel.Cell(0, c).Color = clSilver;
  }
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
  } else if (col >= 1 && col <= static_cast<int>(Columns.size())) {
    const double v = WholeNumber(SubGridModel.Number(row, col));
    if (v != WholeNumber(l->Bel[Columns[col - 1].Amount])) {
      CommitAmount(row, col, v, *l);
      changed = true;
    }
  }
  if (changed) {
    Modified = true;
    ShowSums();
    RefreshGrids();
  }
}

void TfUnderSpec3::CommitAmount(int row, int col, double value, TSSpcLineObj& line) {
  const int amount = Columns[col - 1].Amount;
  line.Bel[amount] = value;
  if (amount == 2) {
    line.Bel[3] = value;
    if (Kunde.RecordsExist()) CalcHelaarsBeloeb(Kunde, FieldNo, line.Bel[3], Kunde.StamData().Rec, Person, value);
    ShowAmount(row, 3);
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
    for (int i = 0; i < ClearedAmounts; ++i) l->Bel[i] = 0;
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
  PutSums(WorkLines->Count() == 0 && AllDeleted);
  WorkLines->CopyTo(*ValueObject);
  PutBlocksInRecord();
  if (SaveCustomer) SaveCustomer();
  if (!KeepCustomerUnchanged && MarkCustomerChanged) MarkCustomerChanged();
  SetModalResult(TModalResult::mrOk);
  if (!IsModal()) Close();
}

void TfUnderSpec3::PutSums(bool deletedEmpty) {
  if (deletedEmpty) {
    Block.At(Person, ColumnMode == 0 ? 1 : ColumnMode).Mark = 0;
  } else if (ColumnMode == 0) {
    Block.SetBel(Person, 1, Sums[2]);
    Block.SetBel(Person, 2, Sums[3]);
  } else {
    Block.SetBel(Person, ColumnMode, Sums[2]);
  }
}

void TfUnderSpec3::PutBlocksInRecord() {
  if (FieldBlock) *FieldBlock = Block;
}

bool TfUnderSpec3::GetSpecSum(TFeltCelle& block) const {
  block = Block;
  return WorkLines && WorkLines->Count() > 0;
}

void TfUnderSpec3::DropOnCell(int row, int col, const std::string& text) {
  if (row < 1 || col < 1 || col > static_cast<int>(Columns.size()) || SubGridModel.IsLocked(row, col)) return;
  double v = 0;
  if (!TryStrToAmount(text, v)) return;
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
  CloseMainCalculator();
  (void)action;
}

std::unique_ptr<TfUnderSpec3> NewUnderSpec3(TMainForm& main, QWidget* owner) {
  std::unique_ptr<TfUnderSpec3> w(CreateForm<TfUnderSpec3>(owner, main.Session));
  TieUnderSpecToMain(*w, main);
  return w;
}

bool RunSpecSum(std::unique_ptr<TfUnderSpec3> spec, TFeltCelle& block, bool& hasLines) {
  return RunHeapDialogOk(spec.release(), [&](TfUnderSpec3& s) { hasLines = s.GetSpecSum(block); });
}

void TieUnderSpecToMain(TfUnderSpec3& w, TMainForm& main) {
  TMainForm* m = &main;
  w.SaveCustomer = [m] { return m->GemIKundefil(); };
  w.MarkCustomerChanged = [m] { m->SetDataChanged(true); };
}
