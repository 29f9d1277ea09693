#include "accounts/property/uejdudl.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/kontoarter.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/sumejendom.h"
#include "accounts/forms/uprstate.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "kit/entry/prtabelrutiner.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/heldflag.h"

namespace {

TEjendomObj& EjendomNr(TPRKundeSession& s, int nr) {
  return *static_cast<TEjendomObj*>(s.Kunde().Ejendomme->GetItem(nr));
}

TCellComponent Beloeb() {
  TCellComponent c = TCellComponent::Numeric("999,999,999", 0, TPictureDataType::pdDouble);
  c.Mask.HasRange = true;
  c.Mask.RangeLo = 0;
  c.Mask.RangeHi = 999999999;
  return c;
}

// A heading's "\r" breaks it into lines on the screen.
std::string FormatHeader(std::string text) {
  std::replace(text.begin(), text.end(), '\r', '\n');
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

enum : uint8_t { Sommerhus = 3, Grund = 4 };

}  // namespace

// The template's list steps (insert, delete, trim, notes) on the expense lines for a while.
// The expense lines for the list steps while it lives.
struct TfEjdUdl::TUdgiftScope : THeldValue<int> {
  explicit TUdgiftScope(TfEjdUdl& f) : THeldValue<int>(f.FListe, 2, &f) {}
};

TfEjdUdl::~TfEjdUdl() = default;

TPrIndParams TfEjdUdl::Parameters() {
  TPrIndParams p;
  p.Kind = cKindEjdUdl;
  p.Variant = TPrIndVariant::SubInsDel;
  p.InputCols = 5;
  p.SumCols = 6;
  p.InputWidths = {100, 70, 70, 30, 25};
  p.SumWidths = {273, 70, 70, 70, 70, 70};
  p.SumRowLimit = 2;
  p.SumHeaderHeight = 34;
  p.SumCaption = "Resultat";
  p.NoteColumn = ctNote1;
  p.AmountColumns = {ctVaerdier1, ctVaerdier1Ex};
  p.CarryLockColumns = {ctVaerdier1Ex};
  p.SortRunsAfterChange = false;
  return p;
}

TfEjdUdl::TfEjdUdl(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int nr)
    : TfPrListe(owner, s, forms, Parameters(), {ctVaerdier1Ex}, {ctBilag1, ctNote1}),
      Nr(nr),
      UdgiftGrid(2, 6, 1),
      UdlejGrid(3, 3, 1) {
  SetName("fEjdUdl");
  InputGrid.Columns[ctTekst1] = TCellComponent::Text(100);
  InputGrid.Columns[ctVaerdier1] = Beloeb();
  InputGrid.Columns[ctVaerdier1Ex] = Beloeb();
  InputGrid.Columns[ctBilag1] = PrBilagCelle();
  InputGrid.Columns[ctNote1] = TCellComponent::CheckBox();
  SumGrid.Columns[0] = TCellComponent::Text();
  for (int c = 1; c <= 5; ++c) SumGrid.Columns[c] = TCellComponent::Numeric("iii,iii,iii", 0);
  for (auto& c : SumGrid.Columns) c.ReadOnly = true;
  BuildLetting();
  ApplyHiddenColumns(InputGrid, HiddenColumns);
  ApplyHiddenColumns(UdgiftGrid, ColumnSettings({ctVaerdier2Ex}, {ctBilag2, ctNote2}));
  ApplyHiddenColumns(UdlejGrid, ColumnSettings({2}, {}));
  if (!S.SumUdlejning) S.SumUdlejning = std::make_unique<TSumUdlejObj>();
  InitBuffers();
  {
    TUdgiftScope udgifter(*this);
    if (ListCount() < 2) AddEmptyRows(2 - ListCount());
  }
  UdgiftGrid.SetRowCount(std::max(Udgifter().GetCount(), 1));
  // Neither is checked in the design: the one set runs the change step once the form runs.
  (Udlejning().GetValg(1) != 0 ? RBtnBundFradrag : RBtnUdgifter)->setChecked(true);
  LoadUdgifter();
  LoadUdlej();
  SetHints();
  HelpId = -1;
}

void TfEjdUdl::BuildLetting() {
  resize(730, 480);
  // The income table and its buttons on the left, the expense table on the right.
  auto* p4 = static_cast<QVBoxLayout*>(Panel4->layout());
  p4->removeWidget(InputTable1);
  p4->removeWidget(Panel3);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  p4->addLayout(row, 1);
  Panel5 = new QWidget(Panel4);
  Panel5->setObjectName("Panel5");
  auto* p5 = new QVBoxLayout(Panel5);
  p5->setContentsMargins(0, 0, 0, 0);
  Panel3->setParent(Panel5);
  InputTable1->setParent(Panel5);
  p5->addWidget(Panel3);
  p5->addWidget(InputTable1, 1);
  Panel6 = new QWidget(Panel4);
  Panel6->setObjectName("Panel6");
  auto* p6 = new QVBoxLayout(Panel6);
  p6->setContentsMargins(0, 0, 0, 0);
  auto* panel8 = new QWidget(Panel6);
  panel8->setObjectName("Panel8");
  panel8->setFixedHeight(33);
  auto button = [&](QPushButton*& b, const char* name, const char* caption, int i) {
    b = new QPushButton(QString::fromUtf8(caption), panel8);
    b->setObjectName(name);
    b->setGeometry(8 + i * 80, 4, 75, 25);
    b->setProperty("Tag", 1);
  };
  button(InsBtn2, "InsBtn2", "I&ndsæt linie", 0);
  button(DelBtn2, "DelBtn2", "S&let linie", 1);
  button(DelAllBtn2, "DelAllBtn2", "Slet Al&t", 2);
  connect(InsBtn2, &QPushButton::clicked, this, [this] { InsBtn2Click(); });
  connect(DelBtn2, &QPushButton::clicked, this, [this] { DelBtn2Click(); });
  connect(DelAllBtn2, &QPushButton::clicked, this, [this] { DelAllBtn2Click(); });
  for (QPushButton* b : {InsBtn, DelBtn, DelAllBtn}) b->setProperty("Tag", 1);
  p6->addWidget(panel8);
  const std::vector<int> widths = {75, 70, 70, 25, 30, 25};
  for (int c = 0; c < 6; ++c) UdgiftGrid.ColWidths[c] = widths[static_cast<size_t>(c)];
  UdgiftGrid.DefaultRowHeight = 17;
  UdgiftGrid.RowHeights[0] = 42;
  SetStdTableColors(UdgiftGrid);
  UdgiftGrid.Colors.HeaderBack = clAqua;
  UdgiftGrid.EnterToArrow = true;
  UdgiftGrid.Columns[ctTekst2] = TCellComponent::Text(100);
  UdgiftGrid.Columns[ctVaerdier2] = Beloeb();
  UdgiftGrid.Columns[ctVaerdier2Ex] = Beloeb();
  UdgiftGrid.Columns[ctFradrag2] = TCellComponent::CheckBox();
  UdgiftGrid.Columns[ctBilag2] = PrBilagCelle();
  UdgiftGrid.Columns[ctNote2] = TCellComponent::CheckBox();
  InputTable2 = new TOvcTable(UdgiftGrid, Panel6);
  InputTable2->setObjectName("InputTable2");
  p6->addWidget(InputTable2, 1);
  row->addWidget(Panel5, 1);
  row->addWidget(Panel6, 1);

  // The deductions and the method above the result.
  GroupBoxFradrag = new QGroupBox("BundFradrag", Panel2);
  GroupBoxFradrag->setObjectName("GroupBoxFradrag");
  GroupBoxFradrag->setProperty("Tag", -1);
  auto* g = new QHBoxLayout(GroupBoxFradrag);
  g->setContentsMargins(2, 2, 2, 2);
  UdlejGrid.ColWidths[0] = 155;
  UdlejGrid.ColWidths[1] = UdlejGrid.ColWidths[2] = 70;
  UdlejGrid.DefaultRowHeight = 17;
  UdlejGrid.RowHeights[0] = 17;
  SetStdTableColors(UdlejGrid);
  UdlejGrid.Colors.HeaderBack = clAqua;
  UdlejGrid.EnterToArrow = true;
  UdlejGrid.Columns[0] = TCellComponent::Text();
  UdlejGrid.Columns[1] = Beloeb();
  UdlejGrid.Columns[2] = Beloeb();
  UdlejTable = new TOvcTable(UdlejGrid, GroupBoxFradrag);
  UdlejTable->setObjectName("UdlejTable");
  UdlejTable->setFixedHeight(3 * 17 + 6);
  g->addWidget(UdlejTable, 1);
  MetodePanel = new QWidget(GroupBoxFradrag);
  MetodePanel->setObjectName("Panel4");
  auto* m = new QVBoxLayout(MetodePanel);
  m->addWidget(new QLabel("Valg af beskatningsmetode", MetodePanel));
  RBtnBundFradrag = new QRadioButton("Bundfradrag", MetodePanel);
  RBtnBundFradrag->setObjectName("RBtnBundFradrag");
  RBtnUdgifter = new QRadioButton("Faktiske udgifter", MetodePanel);
  RBtnUdgifter->setObjectName("RBtnUdgifter");
  for (QRadioButton* b : {RBtnBundFradrag, RBtnUdgifter}) {
    b->setProperty("Tag", 1);
    m->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this] { RBtnBundFradragClick(); });
  }
  g->addWidget(MetodePanel);
  static_cast<QVBoxLayout*>(Panel2->layout())->insertWidget(0, GroupBoxFradrag);
  Panel2->setMinimumHeight(Panel2->minimumHeight() + 3 * 17 + 30);

  // Enter in the income table's last column moves on whatever AutoEnter says.
  auto inherited = InputTable1->OnKeyDown;
  InputTable1->OnKeyDown = [this, inherited](int key, Qt::KeyboardModifiers mods) {
    if (Registered && (key == Qt::Key_Return || key == Qt::Key_Enter) &&
        InputGrid.ActiveCol() == GetLastVisibleColumn(InputGrid)) {
      CommitEdit();
      const int r = InputGrid.ActiveRow();
      InputGrid.SetActiveCell(r + 1 < RowLimit() ? r + 1 : r, 0);
      InputTable1->Refresh();
      return true;
    }
    return inherited(key, mods);
  };
  InputTable2->OnKeyDown = [this](int key, Qt::KeyboardModifiers mods) { return InputTable2KeyDown(key, mods); };
  UdlejTable->OnKeyDown = [this](int key, Qt::KeyboardModifiers) {
    if (!Registered || (key != Qt::Key_Return && key != Qt::Key_Enter)) return false;
    if (UdlejGrid.ActiveCol() == GetLastVisibleColumn(UdlejGrid) && AutoEnter()) {
      if (UdlejGrid.Editing()) UdlejGrid.StopEditing(true);
    } else if (AutoEnter()) {
      if (UdlejGrid.Editing()) UdlejGrid.StopEditing(true);
      UdlejGrid.Command(ccRight);
    } else if (UdlejGrid.Editing()) {
      UdlejGrid.StopEditing(true);
    } else {
      UdlejGrid.StartEditing();
    }
    UdlejTable->Refresh();
    return true;
  };
  UdgiftGrid.OnDoneEdit = [this](int row, int) {
    if (!Registered || row < 1 || row >= Udgifter().GetCount()) return;
    auto& l = *static_cast<TUdlejUdgiftObj*>(Udgifter().GetItem(row));
    l.SetTekst(UdgiftGrid.Text(row, ctTekst2));
    l.SetBeloeb(1, UdgiftGrid.Number(row, ctVaerdier2));
    l.SetBeloeb(2, UdgiftGrid.Number(row, ctVaerdier2Ex));
    l.EjFradrag = UdgiftGrid.Cell(row, ctFradrag2).Checked ? 1 : 0;
    l.Bilag = BilagNr(UdgiftGrid.Number(row, ctBilag2));
    AfterChange();
  };
  UdlejGrid.OnDoneEdit = [this](int, int) {
    if (!Registered) return;
    TUdlejObj& u = Udlejning();
    for (int y = 1; y <= 2; ++y) {
      u.SetBeloeb1(y, UdlejGrid.Number(rwBundfradrag, y));
      u.SetBeloeb2(y, UdlejGrid.Number(rwFradrag40, y));
    }
    AfterChange();
  };
  InputTable2->OnMouseRelease = [this](int row, int col) {
    if (!Registered || row < 1) return;
    if (col == ctFradrag2) ToggleEjFradrag();
    else if (col == ctNote2) QTimer::singleShot(0, this, [this] { EditNote2(); });
  };
  InputTable2->OnCalculatorDrop = [this](int row, int col, const std::string& t) { InputTable2DragDrop(row, col, t); };
  InputTable2->OnMouseMove = [this](int row, int col) { InputTable2MouseMove(row, col); };
  piSortInputTable2 = new QAction("&Sorter", PopupMenu1);
  piSortInputTable2->setObjectName("piSortInputTable2");
  piSortInputTable2->setVisible(false);
  PopupMenu1->insertAction(PopSep, piSortInputTable2);
  connect(piSortInputTable2, &QAction::triggered, this, [this] { piSortInputTable2Click(); });
  InputTable2->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(InputTable2, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { PopupMenu1->popup(InputTable2->viewport()->mapToGlobal(pos)); });
  UdlejTable->OnCalculatorDrop = [this](int row, int col, const std::string& t) { UdlejTableDragDrop(row, col, t); };
  UdlejTable->OnMouseMove = [this](int row, int col) { UdlejTableMouseMove(row, col); };
  UdlejTable->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(UdlejTable, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { PopupMenu1->popup(UdlejTable->viewport()->mapToGlobal(pos)); });
  for (TOvcTable* t : {InputTable2, UdlejTable})
    t->OnCalculatorDropOutside = [this](const std::string& text) { InputTable1DropOutside(text); };
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (!Registered) return;
    auto in = [](QWidget* w, QWidget* t) { return w && (w == t || t->isAncestorOf(w)); };
    if (in(old, InputTable2) && !in(now, InputTable2)) {
      if (UdgiftGrid.Editing()) UdgiftGrid.StopEditing(true);
      CommitEdit();
      AfterChange();
    }
    if (in(now, InputTable1)) EnterTable(1);
    else if (in(now, InputTable2)) EnterTable(2);
    else if (in(now, UdlejTable)) EnterTable(3);
  });
  UdgiftGrid.OnGetCellAttributes = [this](int row, int col, TCellView& v) {
    if (row >= 1 && IsUdgiftCellReadOnly(row, col)) v.Back = clSilver, v.Fore = clBlack;
  };
}

TEjendomObj& TfEjdUdl::Ejendom() const { return EjendomNr(S, Nr); }

TUdlejObj& TfEjdUdl::Udlejning() const {
  TEjendomObj& e = Ejendom();
  if (!e.Udlejning) e.Udlejning = std::make_unique<TUdlejObj>();
  return *e.Udlejning;
}

TObjList& TfEjdUdl::Udgifter() const { return *Udlejning().Udgifter; }

std::unique_ptr<TObjList>& TfEjdUdl::ListSlot() const {
  return FListe == 2 ? Udlejning().Udgifter : Udlejning().Indtaegter;
}

std::unique_ptr<TBasisObj> TfEjdUdl::NewRecord() const {
  if (FListe == 2) return std::make_unique<TUdlejUdgiftObj>();
  return std::make_unique<TUdlejIndtaegtObj>();
}

void TfEjdUdl::LoadRow(int r) {
  const auto& l = static_cast<const TUdlejIndtaegtObj&>(Rec(r));
  InputGrid.SetText(r, ctTekst1, l.GetTekst());
  InputGrid.SetNumber(r, ctVaerdier1, l.GetBeloeb(1));
  InputGrid.SetNumber(r, ctVaerdier1Ex, l.GetBeloeb(2));
  InputGrid.SetNumber(r, ctBilag1, l.Bilag);
  InputGrid.Cell(r, ctNote1).Checked = l.HarNote != 0;
}

void TfEjdUdl::StoreRow(int r) {
  auto& l = static_cast<TUdlejIndtaegtObj&>(Rec(r));
  l.SetTekst(InputGrid.Text(r, ctTekst1));
  l.SetBeloeb(1, InputGrid.Number(r, ctVaerdier1));
  l.SetBeloeb(2, InputGrid.Number(r, ctVaerdier1Ex));
  l.Bilag = BilagNr(InputGrid.Number(r, ctBilag1));
}

std::string TfEjdUdl::ItemText(int r) const { return static_cast<const TUdlejIndtaegtObj&>(Rec(r)).GetTekst(); }

std::string TfEjdUdl::InputTypeTitle() const {
  return GetInputTypeTitle(static_cast<uint8_t>(P.Kind)) + " " + Ejendom().GetTekst();
}

bool TfEjdUdl::IsUdgiftCellReadOnly(int r, int col) const {
  if (r < 1 || r >= Udgifter().GetCount() || col != ctVaerdier2Ex) return false;
  return static_cast<const TBasisObj*>(Udgifter().GetItem(r))->Overfoert != 0 && !ExAarUnlocked();
}

bool TfEjdUdl::IsUdlejCellReadOnly(int r, int col) const {
  if (r < 1) return true;
  if (Ejendom().Type == Grund || col == 0) return true;
  if (r == rwFradrag40 && Ejendom().Type != Sommerhus) return true;
  return col == 2 && Ejendom().Overfoert != 0 && !ExAarUnlocked();
}

void TfEjdUdl::LoadUdgifter() {
  const TObjList& l = Udgifter();
  if (UdgiftGrid.RowCount() != std::max(l.GetCount(), 1)) UdgiftGrid.SetRowCount(std::max(l.GetCount(), 1));
  for (int c = 0; c < 6; ++c) UdgiftGrid.SetText(0, c, FormatHeader(GetExpenseColHeader(cKindEjdUdl, c)));
  for (int r = 1; r < l.GetCount(); ++r) {
    if (UdgiftGrid.Editing() && r == UdgiftGrid.ActiveRow()) continue;
    const auto& u = *static_cast<const TUdlejUdgiftObj*>(l.GetItem(r));
    UdgiftGrid.SetText(r, ctTekst2, u.GetTekst());
    UdgiftGrid.SetNumber(r, ctVaerdier2, u.GetBeloeb(1));
    UdgiftGrid.SetNumber(r, ctVaerdier2Ex, u.GetBeloeb(2));
    UdgiftGrid.Cell(r, ctFradrag2).Checked = u.EjFradrag != 0;
    UdgiftGrid.SetNumber(r, ctBilag2, u.Bilag);
    UdgiftGrid.Cell(r, ctNote2).Checked = u.HarNote != 0;
    for (int c = 0; c < 6; ++c) UdgiftGrid.Cell(r, c).Locked = IsUdgiftCellReadOnly(r, c);
  }
  InputTable2->Refresh();
}

void TfEjdUdl::LoadUdlej() {
  const TUdlejObj& u = Udlejning();
  for (int c = 0; c < 3; ++c) UdlejGrid.SetText(0, c, FormatHeader(GetYearColHeader(cKindEjdUdl, c)));
  UdlejGrid.SetText(rwBundfradrag, 0, "Bundfradrag");
  UdlejGrid.SetText(rwFradrag40, 0, "40 % fradrag");
  if (!UdlejGrid.Editing())
    for (int y = 1; y <= 2; ++y) {
      UdlejGrid.SetNumber(rwBundfradrag, y, u.GetBeloeb1(y));
      UdlejGrid.SetNumber(rwFradrag40, y, u.GetBeloeb2(y));
    }
  for (int r = 1; r <= 2; ++r)
    for (int c = 0; c < 3; ++c) {
      TCell& cell = UdlejGrid.Cell(r, c);
      cell.Locked = IsUdlejCellReadOnly(r, c);
      cell.Color = cell.Locked ? clSilver : kNoColor;
      cell.FontColor = cell.Locked ? clBlack : kNoColor;
    }
  const QSignalBlocker b1(RBtnBundFradrag), b2(RBtnUdgifter);
  (u.GetValg(1) != 0 ? RBtnBundFradrag : RBtnUdgifter)->setChecked(true);
  UdlejTable->Refresh();
}

void TfEjdUdl::Recompute() {
  MetodePanel->setEnabled(Ejendom().Type != Grund);
  // The caps compare with this change's totals, so the totals come first.
  OpdaterUdlejSummer(S, Nr);
  KontrolBundfradrag(S, Nr, true);
  LoadUdgifter();
  LoadUdlej();
}

void TfEjdUdl::RecomputeSums() {
  if (!S.SumUdlejning) S.SumUdlejning = std::make_unique<TSumUdlejObj>();
  BeregnUdlej(S, Nr, false);
  S.SumUdlejning->SetTekst(Nr, Ejendom().GetTekst());
}

void TfEjdUdl::LoadSumRow(int r) {
  if (r != 1) return;
  const TSumUdlejObj& sum = *S.SumUdlejning;
  SumGrid.SetText(r, 0, Ejendom().GetTekst());
  SumGrid.SetNumber(r, 1, sum.GetIndtaegter(0, Nr));
  SumGrid.SetNumber(r, 2, sum.GetUdgifter(0, Nr));
  SumGrid.SetNumber(r, 3, sum.GetResultat(0, Nr));
  SumGrid.SetNumber(r, 4, sum.GetSelvangivelseFradrag(0, Nr));
  SumGrid.SetNumber(r, 5, sum.GetSelvangivelseOverskud(0, Nr));
}

void TfEjdUdl::FreeSums() { S.SumUdlejning.reset(); }

void TfEjdUdl::SortItems(bool ascending) {
  SortEntryList(List(), TUdlejIndtaegtSortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}

void TfEjdUdl::InputTable1MouseMove(int row, int col) {
  TfPrListe::InputTable1MouseMove(row, col);
  piSortInputTable2->setVisible(false);
}

void TfEjdUdl::InputTable2MouseMove(int row, int col) {
  if (!Registered) return;
  for (QAction* a : {Lommeregner1, PopSep, WhatsThis}) a->setVisible(true);
  piSortInputTable1->setVisible(false);
  piSortInputTable2->setVisible(row >= 0 && col >= 0);
  if (col >= 0) piSortInputTable2->setData(col);
  HelpId = col >= 0 ? HelpContextOfLine(col + 10) : -1;
}

void TfEjdUdl::UdlejTableMouseMove(int row, int) {
  if (!Registered) return;
  for (QAction* a : {Lommeregner1, PopSep, WhatsThis}) a->setVisible(true);
  piSortInputTable1->setVisible(false);
  piSortInputTable2->setVisible(false);
  // The deductions' help is the row's.
  HelpId = row >= 1 ? HelpContextOfLine(row + 20) : -1;
}

void TfEjdUdl::piSortInputTable2Click() {
  if (!Registered) return;
  InputTable2->setFocus();
  const int col = piSortInputTable2->data().toInt();
  if (!AskOkCancel("Ønskes sortering efter kolonnen\r\n\r\n" + GetExpenseColHeader(cKindEjdUdl, col) + " ?\r\n\r\n" +
                   "Den indtastede rækkefølge kan ikke genskabes."))
    return;
  if (UdgiftGrid.Editing()) UdgiftGrid.StopEditing(true);
  FUdgiftStigende = FUdgiftSortKolonne == col ? !FUdgiftStigende : true;
  FUdgiftSortKolonne = col;
  SortEntryList(Udgifter(), TUdlejUdgiftSortObj(col), FUdgiftStigende,
                [] { return std::make_unique<TUdlejUdgiftObj>(); });
  LoadUdgifter();
}

void TfEjdUdl::TakeCopy() { FCopy.reset(static_cast<TUdlejObj*>(Udlejning().CreateCopy().release())); }

bool TfEjdUdl::ListChanged() const { return FCopy && !Udlejning().IsEqual(FCopy.get()); }

void TfEjdUdl::RestoreCopy() {
  if (FCopy) Ejendom().Udlejning = std::move(FCopy);
}

void TfEjdUdl::DropCopy() { FCopy.reset(); }

void TfEjdUdl::FormActivate() {
  const bool first = !FActivated;
  TfPrListe::FormActivate();
  if (!Registered) return;
  FActivated = true;
  LoadUdgifter();
  LoadUdlej();
  // The method set while the form was built runs its change step once.
  if (first) RBtnBundFradragClick();
  InputTable1->setFocus();
}

void TfEjdUdl::FormClose(TCloseAction& action) {
  Closing = true;
  if (UdgiftGrid.Editing()) UdgiftGrid.StopEditing(true);
  if (UdlejGrid.Editing()) UdlejGrid.StopEditing(true);
  {
    TUdgiftScope udgifter(*this);
    TrimEmptyRows();
  }
  TfPrListe::FormClose(action);
}

void TfEjdUdl::EnterTable(int table) {
  if ((table == 1 || table == 2) && LastTable != table) {
    State.LastSortKind = -1;
    FUdgiftSortKolonne = -1;
  }
  LastTable = table;
  if (table != 2) AfterChange();  // the income table's entry runs it already
}

void TfEjdUdl::RBtnBundFradragClick() {
  if (!Registered) return;
  Udlejning().SetValg(1, RBtnBundFradrag->isChecked() ? 1 : 0);
  AfterChange();
}

void TfEjdUdl::ToggleEjFradrag() {
  const int r = UdgiftGrid.ActiveRow();
  if (!Registered || r < 1 || r >= Udgifter().GetCount()) return;
  if (UdgiftGrid.Editing()) UdgiftGrid.StopEditing(true);
  auto& l = *static_cast<TUdlejUdgiftObj*>(Udgifter().GetItem(r));
  l.EjFradrag = l.EjFradrag != 0 ? 0 : 1;
  AfterChange();
}

void TfEjdUdl::InsBtn2Click() {
  if (!Registered) return;
  if (UdgiftGrid.Editing()) UdgiftGrid.StopEditing(true);
  {
    TUdgiftScope udgifter(*this);
    InsertRow(UdgiftGrid.ActiveRow(), true);
  }
  LoadUdgifter();
  InputTable2->setFocus();
}

void TfEjdUdl::DelBtn2Click() {
  if (!Registered) return;
  if (UdgiftGrid.Editing()) UdgiftGrid.StopEditing(true);
  const int r = UdgiftGrid.ActiveRow();
  if (r < 1 || r >= Udgifter().GetCount()) return;
  TUdgiftScope udgifter(*this);
  if (AskYesNo("Ønskes linien (" + ItemText(r) + ") slettet?")) {
    if (ListCount() < 3) ResetItem(r);
    else DeleteItem(r);
  }
  FListe = 1;
  AfterChange();
  InputTable2->setFocus();
}

void TfEjdUdl::DelAllBtn2Click() {
  if (!Registered) return;
  if (UdgiftGrid.Editing()) UdgiftGrid.StopEditing(true);
  {
    TUdgiftScope udgifter(*this);
    if (AskYesNo("Ønskes alle linier slettet?")) {
      ClearItems();
      AddEmptyRows(2);
      UdgiftGrid.SetActiveCell(1, 0);
    }
  }
  AfterChange();
  InputTable2->setFocus();
}

void TfEjdUdl::EditNote2() {
  if (!Registered) return;
  if (UdgiftGrid.Editing()) UdgiftGrid.StopEditing(true);
  const int r = UdgiftGrid.ActiveRow();
  if (r < 1 || r >= Udgifter().GetCount()) return;
  {
    TUdgiftScope udgifter(*this);
    std::vector<std::string> lines = GetNoteLines(r);
    if (!RunNoteDialog(lines)) return;
    SetNoteLines(r, lines);
    SetFlag(r, TPrFlag::HarNote, !lines.empty());
  }
  AfterChange();
}

bool TfEjdUdl::InputTable2KeyDown(int key, Qt::KeyboardModifiers mods) {
  if (!Registered) return false;
  const int row = UdgiftGrid.ActiveRow(), col = UdgiftGrid.ActiveCol();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (col == GetLastVisibleColumn(UdgiftGrid)) {
      if (UdgiftGrid.Editing()) UdgiftGrid.StopEditing(true);
      UdgiftGrid.SetActiveCell(row + 1 < UdgiftGrid.RowCount() ? row + 1 : row, 0);
    } else if (AutoEnter()) {
      if (UdgiftGrid.Editing()) UdgiftGrid.StopEditing(true);
      UdgiftGrid.Command(ccRight);
    } else if (UdgiftGrid.Editing()) {
      UdgiftGrid.StopEditing(true);
    } else {
      UdgiftGrid.StartEditing();
    }
    InputTable2->Refresh();
    return true;
  }
  if (key == Qt::Key_Down && mods == Qt::NoModifier && row >= 1 && row + 1 == UdgiftGrid.RowCount()) {
    if (UdgiftGrid.Editing()) UdgiftGrid.StopEditing(true);
    {
      TUdgiftScope udgifter(*this);
      AddEmptyRows(1);
    }
    LoadUdgifter();
    UdgiftGrid.SetActiveCell(row, 0);
    return false;  // the table moves down into the new row
  }
  if (key == Qt::Key_Space && mods == Qt::NoModifier && row >= 1) {
    if (col == ctFradrag2) {
      ToggleEjFradrag();
      return true;
    }
    if (col == ctNote2) {
      QTimer::singleShot(0, this, [this] { EditNote2(); });
      return true;
    }
  }
  return false;
}

void TfEjdUdl::InputTable2DragDrop(int row, int col, const std::string& text) {
  if (!Registered) return;
  if (row < 1 || row >= Udgifter().GetCount() || (col != ctVaerdier2 && col != ctVaerdier2Ex)) {
    ShowInfo("Beløb kan kun overføres til felter indeholdende beløb");
    return;
  }
  double value = 0;
  if (!TryStrToAmount(text, value)) {
    ShowInfo("\"" + text + "\" er ikke et beløb");
    return;
  }
  // A locked cell keeps its carried amount.
  if (!IsUdgiftCellReadOnly(row, col))
    static_cast<TUdlejUdgiftObj*>(Udgifter().GetItem(row))->SetBeloeb(col == ctVaerdier2 ? 1 : 2, value);
  AfterChange();
}

void TfEjdUdl::UdlejTableDragDrop(int row, int col, const std::string& text) {
  if (!Registered) return;
  if (row < 1 || row > 2 || col < 1 || col > 2) {
    ShowInfo("Beløb kan kun overføres til felter indeholdende beløb");
    return;
  }
  double value = 0;
  if (!TryStrToAmount(text, value)) {
    ShowInfo("\"" + text + "\" er ikke et beløb");
    return;
  }
  if (!IsUdlejCellReadOnly(row, col)) {
    if (row == rwBundfradrag) Udlejning().SetBeloeb1(col, value);
    else Udlejning().SetBeloeb2(col, value);
  }
  AfterChange();
}

void TfEjdUdl::FormKeyDown(int& key, Qt::KeyboardModifiers mods) {
  QWidget* focus = focusWidget();
  for (TOvcTable* t : {InputTable2, UdlejTable})
    if (focus && (focus == t || t->isAncestorOf(focus))) return;
  if (Registered && LastTable != 1 && key != Qt::Key_Tab && key != Qt::Key_Backtab && focus &&
      !(BottomPanel && BottomPanel->isAncestorOf(focus)) && !KeepsKey(focus, key)) {
    ForwardKey(LastTable == 2 ? InputTable2 : UdlejTable, key, mods);
    key = 0;
    return;
  }
  TfPrListe::FormKeyDown(key, mods);
}

void TfEjdUdl::resizeEvent(QResizeEvent* e) {
  // The two line tables share the width equally through their layout.
  TfPrListe::resizeEvent(e);
}
