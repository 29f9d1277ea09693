#include "business/forms/uvirkindtast.h"

#include <QAction>
#include <QApplication>
#include <QScopedValueRollback>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "base/numdate.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "business/core/virkbesked.h"
#include "business/core/virkflag.h"
#include "business/core/virkrec.h"
#include "business/shell/sdimain.h"
#include "kit/entry/utabind.h"
#include "kit/support/helpfile.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/tabs.h"
#include "kit/windows/ccalc.h"
#include "taxcalc/validation/bemaerkning.h"

namespace {
constexpr int cTableMargin = 1;
}

TfVirkIndtast::TfVirkIndtast(TMainForm& main, TVirkIndtastArt art, uint8_t firstPerson, uint8_t lastPerson,
                             int valueCols, bool businessTabs)
    : TfTQSDICh(&main),
      Main(main),
      Art(art),
      ValueCols(valueCols),
      FirstPerson(firstPerson),
      LastPerson(lastPerson),
      Grid(1, valueCols + 1) {
  SetKeyPreview(true);
  // Escape closes the window as its close box does, modal or not.
  setProperty("kvEscapeCloses", true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  InputTable1 = new TOvcTable(Grid, this);
  InputTable1->setObjectName("InputTable1");
  InputTable1->Controller = &OvcControllerMaster;
  layout->addWidget(InputTable1, 1);
  if (businessTabs) {
    TabSet = new TTabControl(this);
    TabSet->setObjectName("TabSet");
    TabSet->setShape(QTabBar::RoundedSouth);
    TabSet->AddTab("1");
    layout->addWidget(TabSet);
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    auto* knapper = new QHBoxLayout(Panel1);
    knapper->setContentsMargins(4, 4, 8, 4);
    knapper->setSpacing(4);
    knapper->addStretch(1);
    PrevBtn = new QPushButton(QString::fromUtf8("<< &Forrige"), Panel1);
    PrevBtn->setObjectName("PrevBtn");
    PrevBtn->setToolTip(QString::fromUtf8("Forrige virksomhed"));
    NextBtn = new QPushButton(QString::fromUtf8("&Næste >>"), Panel1);
    NextBtn->setObjectName("NextBtn");
    NextBtn->setToolTip(QString::fromUtf8("Næste virksomhed"));
    knapper->addWidget(PrevBtn);
    knapper->addWidget(NextBtn);
    layout->addWidget(Panel1);
    connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
    connect(PrevBtn, &QPushButton::clicked, this, [this] { PrevBtnClick(); });
    TabSet->OnChanging = [this] {
      EndEdit();
      StoreValues(FShownVirk);
      return true;
    };
    TabSet->OnChange = [this] { TabSetChange(); };
  }
  PopupMenu1 = new QMenu(this);
  Lommeregner1 = PopupMenu1->addAction(QString::fromUtf8("&Lommeregner"));
  Lommeregner1->setShortcut(QKeySequence("Alt+C"));
  connect(Lommeregner1, &QAction::triggered, this, [this] { Lommeregner1Click(); });
  InputTable1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(InputTable1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu1->popup(InputTable1->viewport()->mapToGlobal(p)); });
  InputTable1->OnCalculatorDrop = [this](int row, int col, const std::string& text) { InputTable1DragDrop(row, col, text); };
  InputTable1->OnCalculatorDropOutside = [this](const std::string& text) { InputTable1DragDrop(-1, -1, text); };
  InputTable1->OnKeyDown = [this](int key, Qt::KeyboardModifiers mods) { return InputTable1KeyDown(key, mods); };
  Grid.OnDoneEdit = [this](int row, int col) { InputTable1DoneEdit(row, col); };
  Grid.DefaultRowHeight = 17;
}

TfVirkIndtast::~TfVirkIndtast() = default;

TVirkSession& TfVirkIndtast::Virk() { return Main.Virk; }

bool TfVirkIndtast::Registered() const {
  return Main.IndtastVinduer[static_cast<std::size_t>(Art)].Vindue == this;
}

int TfVirkIndtast::CurrentVirk() const {
  if (!TabSet) return 1;
  const int i = TabSet->TabIndex();
  if (i >= 0 && i < static_cast<int>(FTabVirk.size())) return FTabVirk[static_cast<std::size_t>(i)];
  return i + 1;
}

std::vector<int> TfVirkIndtast::TabVirksomheder() const {
  std::vector<int> l;
  for (int i = 1; i <= VirkCount(); ++i) l.push_back(i);
  return l;
}

int TfVirkIndtast::VirkCount() const { return Main.Virk.Data().AntalVirk; }

void TfVirkIndtast::FormCreate() {
  TfTQSDICh::FormCreate();
  for (int c = 1; c <= ValueCols; ++c) {
    SetAmountField(Grid.Columns[c]);
    if (ColumnKind(c) != 1) Grid.Columns[c].ReadOnly = true;
  }
  // The empty line that replaces the value cells of a heading row.
  Grid.Extra.assign(1, TCellComponent::Header());
  Grid.Columns[0] = TCellComponent::Text();
  Grid.Columns[0].WordWrap = true;
  Grid.ColWidths.assign(ValueCols + 1, 90);
  Grid.ColWidths[0] = 340;
  SetValueColumnWidths(Grid, ValueCols);
  if (TabSet) {
    FTabVirk = TabVirksomheder();
    if (FTabVirk.empty()) FTabVirk.push_back(1);
    TabSet->setTabText(0, QString::number(FTabVirk[0]));
    for (std::size_t i = 1; i < FTabVirk.size(); ++i) TabSet->AddTab(std::to_string(FTabVirk[i]));
    TabSet->SetTabIndex(0);
    const bool flere = VirkCount() > 1;
    NextBtn->setEnabled(flere);
    PrevBtn->setEnabled(flere);
    TabSet->setToolTip(flere ? QString::fromUtf8("Klik på den ønskede virksomhed") : QString());
  }
  // Each person has a column: Enter goes down it, never over to the other person's.
  OvcControllerMaster.AddCommand("GRID", Qt::Key_Return, Qt::NoModifier, ccEnterDownColumn);
  OvcControllerMaster.AddCommand("GRID", Qt::Key_Enter, Qt::KeypadModifier, ccEnterDownColumn);
  CheckOnLeave = true;
  MustCheck = true;
  CloseAccepted = false;
  InitBuffers();
}

void TfVirkIndtast::InitBuffers() {
  const std::vector<RowDef> list = RowList();
  const std::size_t n = list.size() + 1;
  RowDefs.assign(n, RowDef{});
  std::copy(list.begin(), list.end(), RowDefs.begin() + 1);
  RowTexts.assign(n, std::string());
  HeaderTexts = {};
  Values.assign(n, {});
  EditValues.assign(n, {});
  RowStates.assign(n, RowState{});
  PageIndex = 0;
  Grid.SetRowCount(static_cast<int>(n));
  Grid.RowHeights.assign(n, 0);
  InitHeader();
  BuildRows();
  CopyValuesToEdit();
  FShownVirk = CurrentVirk();
  Changed = false;
  Validated = false;
  ShowValues();
  Grid.ActivateFirst();
}

void TfVirkIndtast::InitHeader() {
  HeaderTexts[0].clear();
  if (VirkCount() > 0) HeaderTexts[1] = Virk().Virk(1).VirkNavnZedi.Get();
  if (ValueCols >= 3) {
    HeaderTexts[2] = " Person 1";
    HeaderTexts[3] = " Person 2";
  }
}

void TfVirkIndtast::ReadRowTexts() {
  KtRec kt;
  const bool open = OpenVirkKontoTekstFil(kt);
  for (int r = 1; r <= RowCount(); ++r) {
    SetRowKind(RowDefs[r].Kind, RowStates[r]);
    if (open) ReadVirkKontoTekst(RowDefs[r].TextNr, kt, RowTexts[r]);
  }
  if (open) CloseKontoTekstFil(kt);
}

void TfVirkIndtast::BuildRows() {
  ReadRowTexts();
  UpdateOverskudsdisponering(Virk());
  LoadValues(CurrentVirk());
}

void TfVirkIndtast::CopyValuesToEdit() {
  if (PageIndex == 0) EditValues = Values;
}

void TfVirkIndtast::CopyEditToValues() {
  if (PageIndex == 0) Values = EditValues;
}

int TfVirkIndtast::NextValueRow(int row) const {
  for (int r = row + 1; r <= RowCount(); ++r)
    if (RowStates[r].Kind == cVirkRowInput || RowStates[r].Kind == cVirkRowComputed) return r;
  return row;
}

int TfVirkIndtast::NextRowOfKind(uint8_t kind, int row) const {
  for (int r = row + 1; r <= RowCount(); ++r)
    if (RowStates[r].Kind == kind) return r;
  return row;
}

int TfVirkIndtast::FindRowByTextNo(int number) const {
  for (int r = 1; r <= RowCount(); ++r)
    if (RowDefs[r].TextNr == number) return r;
  return -1;
}

int TfVirkIndtast::FirstBusinessOfPerson(int person) const {
  for (int i = 1; i <= VirkCount(); ++i)
    if (Main.Virk.Virk(i).DriftPerson == person) return i;
  return 1;
}

bool TfVirkIndtast::ActiveCellChanged() {
  const int row = Grid.ActiveRow(), col = Grid.ActiveCol();
  if (PageIndex != 0 || col < 1 || row < 1 || row > RowCount()) return false;
  if (RoundDecimals(0, EditValues[row][col]) == RoundDecimals(0, Values[row][col])) return false;
  Changed = true;
  return true;
}

void TfVirkIndtast::Recalculate() {
  // The choices as they stood before this change: a scheme changed by the store is told under
  // the scheme the lost approval and choices were made under.
  const std::array<TVirkPersonRec, 2> foer = DispositionsFoer(Virk());
  StoreValues(CurrentVirk());
  LoadValues(CurrentVirk());
  if (PageIndex == 0) {
    setUpdatesEnabled(false);
    ShowValues();
    setUpdatesEnabled(true);
  }
  MustCheck = true;
  Validated = false;
  if (TellsMainOfChange()) Main.NotifyVirkDataChanged(foer);
}

void TfVirkIndtast::SaveChanges() {
  StoreValues(CurrentVirk());
  Main.SaveVirkKunde();
  Main.Changed = true;
  Changed = false;
}

bool TfVirkIndtast::ValidateForm() {
  if (!Registered()) return true;
  int answer = 0, col = Grid.ActiveCol(), row = Grid.ActiveRow();
  if (CheckForm(answer, col, row)) {
    StoreValues(CurrentVirk());
    Validated = true;
    return true;
  }
  if (answer == 1) {
    StoreValues(CurrentVirk());
    MustCheck = false;
    Validated = false;
    return true;
  }
  if (answer == 2 || answer == 3) {
    if (row <= RowCount()) BackToCell(row, col);
    return false;
  }
  return OtherAnswer(answer);
}

int TfVirkIndtast::AskPersonFejl(const TVirkFejl& f, int person) {
  TBemaerkning b;
  b.Set(f.Nr, f.Tekst1, f.Tekst2, f.Tekst3);
  b.SetTitle(f.Sektion);
  b.Person = static_cast<uint8_t>(person);
  return AskSaveDespiteBemaerkning(cVirkFejlTitel, b);
}

bool TfVirkIndtast::LeaveCheck() {
  if (FChecking || !Registered()) return true;
  FChecking = true;
  const bool ok = ValidateForm();
  FChecking = false;
  if (!ok) TakeFocusBack();
  return ok;
}

void TfVirkIndtast::TakeFocusBack() {
  if (!isVisible()) return;
  raise();
  activateWindow();
  InputTable1->setFocus();
}

void TfVirkIndtast::ShowValues() {
  for (int r = 0; r <= RowCount(); ++r) {
    for (int c = 0; c <= ValueCols; ++c) {
      TCell& cell = Grid.Cell(r, c);
      cell.Color = kNoColor;
      cell.FontColor = kNoColor;
      cell.Bold = false;
      cell.Locked = false;
      cell.Component = -1;
      if (r == 0) {
        cell.Text = HeaderTexts[c];
        continue;
      }
      if (c == 0) {
        cell.Text = RowTexts[r];
        cell.Locked = true;
        cell.Bold = RowStates[r].Kind == cVirkRowHeading || RowStates[r].Kind == cVirkRowHeading2;
        continue;
      }
      const uint8_t kind = RowStates[r].Kind;
      if (kind == cVirkRowHeading || kind == cVirkRowHeading2) {
        cell.Component = 0;
        cell.Text.clear();
        cell.Number = 0;
      } else {
        Grid.SetNumber(r, c, EditValues[r][c]);
      }
      if (ValueCols >= 3) GetCellAttr3(ColumnKind(c), c, RowStates[r], cell);
      else GetCellAttr2(ColumnKind(c), c, RowStates[r], cell);
    }
  }
  InputTable1->Refresh();
}

void TfVirkIndtast::EndEdit() {
  if (PageIndex == 0 && Grid.Editing()) Grid.StopEditing(true);
}

void TfVirkIndtast::SetActiveCell(int row, int col) {
  if (!Grid.SetActiveCell(row, col)) Grid.SetActiveCell(row, Grid.ActiveCol());
}

void TfVirkIndtast::NextBtnClick() {
  if (!TabSet || TabSet->count() < 2) return;
  TabSet->SelectTab((TabSet->TabIndex() + 1) % TabSet->count());
}

void TfVirkIndtast::PrevBtnClick() {
  if (!TabSet || TabSet->count() < 2) return;
  TabSet->SelectTab((TabSet->TabIndex() + TabSet->count() - 1) % TabSet->count());
}

void TfVirkIndtast::SelectVirk(int virk) {
  if (!TabSet || virk == CurrentVirk()) return;
  const auto it = std::find(FTabVirk.begin(), FTabVirk.end(), virk);
  if (it != FTabVirk.end()) TabSet->SelectTab(static_cast<int>(it - FTabVirk.begin()));
}

void TfVirkIndtast::TabSetChange() {
  setUpdatesEnabled(false);
  const int virk = CurrentVirk();
  HeaderTexts[1] = Virk().Virk(virk).VirkNavnZedi.Get();
  SetCaption(virk);
  LoadValues(virk);
  FShownVirk = virk;
  ShowValues();
  // The heading row grows for a longer business name, so that the name is never cut.
  AdjustRowHeights(PageIndex);
  SetActiveCell(Grid.ActiveRow() < 1 ? 1 : Grid.ActiveRow(), 1);
  if (Grid.CanActivate(Grid.ActiveRow(), Grid.ActiveCol())) Grid.StartEditing();
  InputTable1->Refresh();
  setUpdatesEnabled(true);
  // The next business is typed into at once, whatever was clicked to step to it.
  if (isVisible()) InputTable1->setFocus();
}

void TfVirkIndtast::AdjustRowHeights(int page) {
  if (page != 0) return;
  // A column head wider than its column wraps, and the heading row is as tall as the tallest.
  int head = Grid.DefaultRowHeight;
  for (int c = 1; c <= ValueCols && c < static_cast<int>(Grid.ColWidths.size()); ++c)
    if (!Grid.IsColHidden(c) && c < static_cast<int>(HeaderTexts.size()))
      head = std::max<int>(head, CalcTextRowHeight(HeaderTexts[c], cTableMargin, Grid.ColWidths[c],
                                                   Grid.DefaultRowHeight - 1, false));
  Grid.RowHeights[0] = head == Grid.DefaultRowHeight ? 0 : head;
  const int width = Grid.ColWidths.empty() ? 0 : Grid.ColWidths[0];
  for (int r = 1; r <= RowCount(); ++r) {
    const bool bold = RowStates[r].Kind == cVirkRowHeading;
    const int h = CalcTextRowHeight(RowTexts[r], cTableMargin, width, Grid.DefaultRowHeight - 1, bold);
    const int current = Grid.RowHeights[r] ? Grid.RowHeights[r] : Grid.DefaultRowHeight;
    if (h != current) Grid.RowHeights[r] = h == Grid.DefaultRowHeight ? 0 : h;
  }
  InputTable1->Refresh();
}

void TfVirkIndtast::FitTextColumn() {
  if (Grid.ColWidths.empty()) return;
  Grid.ColWidths[0] = TextColumnWidth(Grid, width(), 0);
}

void TfVirkIndtast::resizeEvent(QResizeEvent* e) {
  TfTQSDICh::resizeEvent(e);
  FitTextColumn();
  if (Registered()) AdjustRowHeights(PageIndex);
}

long TfVirkIndtast::RowHelpContext() const {
  const int row = Grid.ActiveRow();
  // The row definitions hold the shown page's rows.
  long h = row >= 1 && row <= RowCount() ? RowDefs[row].HelpContext : 0;
  return h != 0 ? h : FormHelpContext();
}

bool TfVirkIndtast::ShowHelp(uint16_t command) {
  const long context = command == 1 ? RowHelpContext() : FormHelpContext();
  if (Main.HelpSystem) Main.HelpSystem(Main.HelpFile, THelpCommand::Context, context);
  else OpenHelpFile(Main.HelpFile, Main.SettingsFolder + "/help/", context);
  return false;
}

void TfVirkIndtast::Lommeregner1Click() {
  if (Main.CalcDlg1) Main.CalcDlg1->Execute();
}

void TfVirkIndtast::InputTable1DragDrop(int row, int col, const std::string& text) {
  if (!Registered()) return;
  if (row < 1 || row > RowCount() || col < 1 || col > ValueCols) {
    ShowInformation(cDropIkkeAabent);
    return;
  }
  EndEdit();
  SetActiveCell(row, col);
  if (IsCellReadOnly(ColumnKind(col), RowStates[row].Kind, RowStates[row].Locked[col - 1])) {
    ShowInformation(cDropIkkeAabent);
    return;
  }
  // A text that is no amount changes nothing.
  double value = 0;
  if (!TryStrToAmount(text, value)) {
    ShowInformation(cDropIkkeAabent);
    return;
  }
  const double before = EditValues[row][col];
  EditValues[row][col] = value;
  if (value != before) {
    Changed = true;
    Recalculate();
  } else {
    ShowValues();
  }
}

void TfVirkIndtast::InputTable1DoneEdit(int row, int col) {
  if (!Registered() || row < 1 || row > RowCount() || col < 1 || col > ValueCols) return;
  EditValues[row][col] = Grid.Number(row, col);
  if (!ActiveCellChanged()) return;
  if (!TellsMainOfChange() || FChecking) {
    Recalculate();
    return;
  }
  // An amount that resets an approved disposal or its choices is checked before the reset is
  // told: the notice taking the window's activation would run the check under it, and Annuller
  // there would keep the amount that reset the disposal.
  const int virk = CurrentVirk();
  const double gammel = Values[row][col];
  const std::array<TVirkPersonRec, 2> foer = DispositionsFoer(Virk());
  StoreValues(virk);
  // Whether the reset would take anything the operator chose; the blocks stay unreset meanwhile.
  const std::array<TVirkPersonRec, 2> efter = DispositionsFoer(Virk());
  ResetPersonVirkData(Virk());
  const bool tabes = !TabteDispositionsValg(foer, Virk()).empty();
  Virk().Person(1) = efter[0];
  Virk().Person(2) = efter[1];
  if (!tabes) {
    Recalculate();
    return;
  }
  LoadValues(virk);
  ShowValues();
  MustCheck = true;
  Validated = false;
  int answer = 0, c = col, r = row;
  bool ok;
  {
    const QScopedValueRollback<bool> checking(FChecking, true);
    ok = CheckForm(answer, c, r);
  }
  if (!ok && answer != 1 && CurrentVirk() == virk && r == row && c == col) {
    // Annuller on the amount itself: it goes, and the disposal stays as it was.
    EditValues[row][col] = gammel;
    StoreValues(virk);
    Virk().Person(1) = foer[0];
    Virk().Person(2) = foer[1];
    LoadValues(virk);
    ShowValues();
    InputTable1->Refresh();
    BackToCellLater(row, col);
    return;
  }
  if (ok) Validated = true;
  else if (answer == 1) MustCheck = false;
  {
    const QScopedValueRollback<bool> checking(FChecking, true);
    Main.NotifyVirkDataChanged(foer);
  }
  if (!ok && answer != 1 && r <= RowCount()) BackToCellLater(r, c);
}

void TfVirkIndtast::BackToCellLater(int row, int col) {
  // After the key that ended the edit has moved the cursor on.
  QPointer<TfVirkIndtast> self(this);
  QTimer::singleShot(0, this, [self, row, col] {
    if (self && self->Registered()) self->BackToCell(row, col);
  });
}

void TfVirkIndtast::BackToCell(int row, int col) {
  QApplication::processEvents();
  InputTable1->setFocus();
  LoadValues(CurrentVirk());
  ShowValues();
  SetActiveCell(row, col);
  if (!Grid.Editing()) Grid.StartEditing();
  InputTable1->Refresh();
}

uint16_t VirkKeyCode(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_F5: return 116;
    default: return 0;
  }
}

uint8_t VirkShiftState(Qt::KeyboardModifiers mods) {
  return static_cast<uint8_t>((mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::AltModifier ? 2 : 0) |
                              (mods & Qt::ControlModifier ? 4 : 0));
}

bool TfVirkIndtast::InputTable1KeyDown(int key, Qt::KeyboardModifiers mods) {
  if (IsAutoEnterKey(VirkKeyCode(key), VirkShiftState(mods)) && AutoEnterSetting()) {
    TableMoveNext(Grid, true);
    InputTable1->Refresh();
    return true;
  }
  return false;
}

void TfVirkIndtast::showEvent(QShowEvent* e) {
  TfTQSDICh::showEvent(e);
  FitTextColumn();
  AdjustRowHeights(PageIndex);
}

void TfVirkIndtast::FormActivate() {
  TfTQSDICh::FormActivate();
  Main.ActiveFormCode = Main.HelpOwnerCode = static_cast<uint8_t>(Art);
  FLeaveChecked = false;
  if (!Registered() || FChecking) return;
  UpdateOverskudsdisponering(Virk());
  LoadValues(CurrentVirk());
  if (PageIndex == 0) {
    ShowValues();
    InputTable1->setFocus();
  }
}

void TfVirkIndtast::FormDeactivate() {
  TfTQSDICh::FormDeactivate();
  if (!Registered() || FChecking || CloseAccepted) return;
  EndEdit();
  BeforeLeave();
  if (ActiveCellChanged()) Recalculate();
  StoreValues(CurrentVirk());
  if (MustCheck && CheckOnLeave && !FLeaveChecked) LeaveCheck();
}

void TfVirkIndtast::FormCloseQuery(bool& canClose) {
  if (CloseAccepted) {
    canClose = true;
    return;
  }
  EndEdit();
  BeforeLeave();
  if (ActiveCellChanged()) Recalculate();
  if (Changed) SaveChanges();
  TForm* active = Application().ActiveForm();
  canClose = true;
  if (!active || active == this || typeid(*active) == typeid(*this)) {
    FChecking = true;
    canClose = ValidateForm();
    FChecking = false;
  }
  CloseAccepted = true;
  if (!canClose) {
    CloseAccepted = false;
    TakeFocusBack();
  }
}

void TfVirkIndtast::FormClose(TCloseAction& action) {
  if (!Registered()) return;
  action = TCloseAction::caFree;
  Unregister();
}

void TfVirkIndtast::Unregister() { Main.IndtastVinduer[static_cast<std::size_t>(Art)] = TVirkIndtastVindue{}; }

TVirkIndtastVindue TfVirkIndtast::Vindue(TfVirkIndtast* form) {
  TVirkIndtastVindue w;
  if (!form) return w;
  QPointer<TfVirkIndtast> p(form);
  w.Vindue = form;
  w.SkalKontrolleres = [p] { return p && p->MustCheck; };
  // The gate asks before the deactivation has run: the check runs here, once per leave.
  w.ErValid = [p] {
    if (!p) return true;
    if (p->MustCheck && !p->Validated && !p->FLeaveChecked && !p->FChecking) {
      p->EndEdit();
      p->BeforeLeave();
      if (p->ActiveCellChanged()) p->Recalculate();
      p->StoreValues(p->CurrentVirk());
      p->LeaveCheck();
      p->FLeaveChecked = true;
    }
    return p->Validated || !p->MustCheck;
  };
  w.Hjaelp = [p](uint16_t command, long) { return p ? p->ShowHelp(command) : true; };
  form->Main.EntryFormStores.push_back([p] {
    if (p) p->StoreValues(p->CurrentVirk());
  });
  return w;
}

TfVirkIndtast* OpenVirkIndtast(TMainForm& main, TVirkIndtastArt art) {
  main.OpenIndtastVindue(art);
  return qobject_cast<TfVirkIndtast*>(main.IndtastVinduer[static_cast<std::size_t>(art)].Vindue.data());
}
