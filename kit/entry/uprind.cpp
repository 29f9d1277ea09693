#include "kit/entry/uprind.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "base/prompt.h"
#include "base/tpstring.h"
#include "kit/entry/prtabelrutiner.h"
#include "kit/widgets/entrytable.h"
#include "kit/windows/ctqbtn.h"
#include "kit/windows/utqsdi.h"

uint8_t ShiftOf(Qt::KeyboardModifiers mods) {
  uint8_t s = 0;
  if (mods & Qt::ShiftModifier) s |= cShiftShift;
  if (mods & Qt::AltModifier) s |= cShiftAlt;
  if (mods & Qt::ControlModifier) s |= cShiftCtrl;
  return s;
}

// The Windows key code of the keys the key tests know; 0 for the others.
int VkOf(int key) {
  switch (key) {
    case Qt::Key_Space: return cVkSpace;
    case Qt::Key_Down: return cVkDown;
    case Qt::Key_F8: return cVkF8;
    case Qt::Key_F12: return cVkF12;
    default: return 0;
  }
}

namespace {

bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// The table's redrawing suspended for a structural change, resumed on every way out.
struct TNoRedraw {
  QWidget* W;
  explicit TNoRedraw(QWidget* w) : W(w) { W->setUpdatesEnabled(false); }
  ~TNoRedraw() { W->setUpdatesEnabled(true); }
};

// A header's "\r" breaks it into lines on the screen.
std::string ShownHeader(std::string text) {
  std::replace(text.begin(), text.end(), '\r', '\n');
  return text;
}

}  // namespace

std::string CutHeader(const std::string& text, std::size_t max) {
  std::size_t chars = 0, i = 0;
  while (i < text.size()) {
    if (chars == max) return text.substr(0, i);
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    ++chars;
  }
  return text;
}

TfTqPrInd::TfTqPrInd(QWidget* owner, TPrInputState& state, TPrIndParams params)
    : TfTQSDICh(owner),
      P(std::move(params)),
      State(state),
      InputGrid(P.MinRows > 0 ? P.MinRows : 1, P.InputCols, 1),
      SumGrid(P.SumRowLimit, P.SumCols, 1) {
  BuildControls();
}

TfTqPrInd::~TfTqPrInd() = default;

void TfTqPrInd::Loaded() {
  TfTQSDICh::Loaded();
  SetBounds(Left(), Top(), 730, 480);
}

void TfTqPrInd::FormCreate() {
  TfTQSDICh::FormCreate();
  SetKeyPreview(true);
}

void TfTqPrInd::FormKeyDown(int& key, Qt::KeyboardModifiers mods) {
  if (!Registered || key == Qt::Key_Tab || key == Qt::Key_Backtab) return;
  QWidget* focus = focusWidget();
  if (!focus || focus == InputTable1 || InputTable1->isAncestorOf(focus) || focus->window() != this) return;
  if (BottomPanel && BottomPanel->isAncestorOf(focus)) return;  // a sub form's own OK and Cancel
  if (KeepsKey(focus, key)) return;
  ForwardKey(InputTable1, key, mods);
  key = 0;
}

void TfTqPrInd::ForwardKey(QWidget* table, int key, Qt::KeyboardModifiers mods) {
  table->setFocus();
  QKeyEvent forwarded(QEvent::KeyPress, key, mods, FPreviewedKey ? FPreviewedKey->text() : QString());
  QApplication::sendEvent(table, &forwarded);
}

bool TfTqPrInd::KeepsKey(const QWidget* focus, int key) {
  if (!focus) return false;
  if (qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus) ||
      qobject_cast<const QComboBox*>(focus) || qobject_cast<const QTextEdit*>(focus) ||
      qobject_cast<const QPlainTextEdit*>(focus))
    return true;
  const auto* b = qobject_cast<const QAbstractButton*>(focus);
  if (!b || !b->isCheckable()) return false;
  switch (key) {
    case Qt::Key_Space: case Qt::Key_Return: case Qt::Key_Enter:
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

void TfTqPrInd::BuildControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  Splitter1 = new QSplitter(Qt::Vertical, this);
  Splitter1->setObjectName("Splitter1");
  Splitter1->setHandleWidth(10);
  root->addWidget(Splitter1, 1);

  Panel4 = new QWidget(Splitter1);
  Panel4->setObjectName("Panel4");
  auto* p4 = new QVBoxLayout(Panel4);
  p4->setContentsMargins(0, 0, 0, 0);
  p4->setSpacing(0);
  for (int c = 0; c < P.InputCols; ++c)
    if (c < static_cast<int>(P.InputWidths.size())) InputGrid.ColWidths[c] = P.InputWidths[c];
  InputGrid.DefaultRowHeight = 17;
  InputGrid.RowHeights[0] = 42;
  SetStdTableColors(InputGrid);
  InputGrid.Colors.HeaderBack = clAqua;
  InputGrid.EnterToArrow = true;
  InputTable1 = new TOvcTable(InputGrid, Panel4);
  InputTable1->setObjectName("InputTable1");
  InputTable1->Controller = &OvcControllerMaster;
  if (P.GridCommands)
    if (auto* t = OvcControllerMaster.Table("Grid")) t->Active = true;
  p4->addWidget(InputTable1, 1);
  Panel3 = new QWidget(Panel4);
  Panel3->setObjectName("Panel3");
  Panel3->setFixedHeight(33);
  p4->addWidget(Panel3);
  const bool mirror = P.Variant == TPrIndVariant::SubMirror;
  auto button = [&](QPushButton*& b, const char* name, const char* caption, int i) {
    b = new QPushButton(QString::fromUtf8(caption), Panel3);
    b->setObjectName(name);
    b->setGeometry(8 + i * 80, 4, 75, 25);
    b->setProperty("Tag", -1);
  };
  if (mirror) {
    button(ClearBtn, "ClearBtn", "&Nulstil linie", 0);
    button(ClearAllBtn, "ClearAllBtn", "Nulstil &Alt", 1);
    connect(ClearBtn, &QPushButton::clicked, this, [this] { ClearBtnClick(); });
    connect(ClearAllBtn, &QPushButton::clicked, this, [this] { ClearAllBtnClick(); });
  } else {
    button(InsBtn, "InsBtn", "&Indsæt linie", 0);
    button(DelBtn, "DelBtn", "&Slet linie", 1);
    button(DelAllBtn, "DelAllBtn", "Slet &Alt", 2);
    connect(InsBtn, &QPushButton::clicked, this, [this] { InsBtnClick(true); });
    connect(DelBtn, &QPushButton::clicked, this, [this] { DelBtnClick(); });
    connect(DelAllBtn, &QPushButton::clicked, this, [this] { DelAllBtnClick(); });
  }

  Panel2 = new QWidget(Splitter1);
  Panel2->setObjectName("Panel2");
  Panel2->setProperty("Tag", -1);
  auto* p2 = new QVBoxLayout(Panel2);
  p2->setContentsMargins(0, 0, 0, 0);
  GroupBox1 = new QGroupBox(QString::fromStdString(P.SumCaption), Panel2);
  GroupBox1->setObjectName("GroupBox1");
  p2->addWidget(GroupBox1);
  auto* g = new QVBoxLayout(GroupBox1);
  g->setContentsMargins(2, 2, 2, 2);
  SetStdTableColors(SumGrid);
  for (int c = 0; c < P.SumCols; ++c) {
    if (c < static_cast<int>(P.SumWidths.size())) SumGrid.ColWidths[c] = P.SumWidths[c];
    SumGrid.Columns[c].ReadOnly = true;
  }
  SumGrid.RowHeights[0] = P.SumHeaderHeight;
  SumTable = new TOvcTable(SumGrid, GroupBox1);
  SumTable->setObjectName("SumTable");
  SumTable->setProperty("Tag", -1);
  SumTable->setFocusPolicy(Qt::NoFocus);
  g->addWidget(SumTable);
  Splitter1->setStretchFactor(0, 1);
  Splitter1->setStretchFactor(1, 0);
  // Room for the sum table's header and a few rows.
  Panel2->setMinimumHeight(P.SumHeaderHeight + 4 * 17 + 30);

  if (P.HasSumView || P.PerPerson) {
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setProperty("Tag", -1);
    Panel1->setFixedHeight(33);
    auto* p1 = new QHBoxLayout(Panel1);
    p1->setContentsMargins(8, 4, 8, 4);
    if (P.HasSumView) {
      auto radio = [&](QRadioButton*& b, const char* name, const char* caption, int view) {
        b = new QRadioButton(caption, Panel1);
        b->setObjectName(name);
        b->setProperty("Tag", -1);
        p1->addWidget(b);
        connect(b, &QRadioButton::clicked, this, [this, view] { SamletClick(view); });
      };
      radio(Samlet, "Samlet", "Samlet", 0);
      radio(Person1, "Person1", "Person 1", 1);
      radio(Person2, "Person2", "Person 2", 2);
      Samlet->setChecked(true);
    }
    p1->addStretch(1);
    if (P.PerPerson) {
      PersonBtn = new QPushButton("&Person 2", Panel1);
      PersonBtn->setObjectName("PersonBtn");
      PersonBtn->setFixedSize(75, 25);
      p1->addWidget(PersonBtn);
      connect(PersonBtn, &QPushButton::clicked, this, [this] { PersonBtnClick(); });
    }
    root->addWidget(Panel1);
  }
  if (P.Variant != TPrIndVariant::Main) {
    BottomPanel = new QWidget(this);
    BottomPanel->setObjectName("BottomPanel");
    BottomPanel->setProperty("Tag", -1);
    AddOkCancelHelp(BottomPanel, OKBtn, CancelBtn, HelpBtn);
    OKBtn->setObjectName("OKBtn");
    CancelBtn->setObjectName("CancelBtn");
    HelpBtn->setObjectName("HelpBtn");
    root->addWidget(BottomPanel);
  }

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  Lommeregner1 = PopupMenu1->addAction("&Lommeregner");
  Lommeregner1->setObjectName("Lommeregner1");
  Lommeregner1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
  piSortInputTable1 = PopupMenu1->addAction("&Sorter");
  piSortInputTable1->setObjectName("piSortInputTable1");
  PopSep = PopupMenu1->addSeparator();
  PopSep->setObjectName("PopSep");
  WhatsThis = PopupMenu1->addAction("Hvad er det?");
  WhatsThis->setObjectName("WhatsThis");
  connect(Lommeregner1, &QAction::triggered, this, [this] { ShowCalculator(); });
  connect(piSortInputTable1, &QAction::triggered, this, [this] { piSortInputTable1Click(); });
  connect(WhatsThis, &QAction::triggered, this, [this] { WhatsThisClick(); });
  InputTable1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(InputTable1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { PopupMenu1->popup(InputTable1->viewport()->mapToGlobal(pos)); });

  InputTable1->OnKeyDown = [this](int key, Qt::KeyboardModifiers mods) { return InputTable1KeyDown(key, mods); };
  InputGrid.OnDoneEdit = [this](int row, int col) { InputTable1DoneEdit(row, col); };
  InputGrid.OnPickButton = [this](int row, int col) {
    if (Registered && row >= 1 && IsPickListColumn(col)) PickCode(row);
  };
  InputTable1->OnMouseMove = [this](int row, int col) { InputTable1MouseMove(row, col); };
  InputTable1->OnMouseRelease = [this](int row, int col) {
    if (!Registered || row < 1) return;
    if (col == P.NoteColumn) PostEditNote();
    else if (col == P.SecondCheckColumn) PostSecondCheck();
  };
  InputTable1->OnCalculatorDrop = [this](int row, int col, const std::string& text) {
    InputTable1DragDrop(row, col, text);
  };
  InputTable1->OnCalculatorDropOutside = [this](const std::string& text) { InputTable1DropOutside(text); };
  InputTable1->installEventFilter(this);
  InputTable1->viewport()->installEventFilter(this);
  for (QWidget* w : {Panel1, Panel2, Panel3, static_cast<QWidget*>(SumTable), BottomPanel})
    if (w) {
      w->setMouseTracking(true);
      w->installEventFilter(this);
    }
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setMouseTracking(true);
    b->installEventFilter(this);
  }
  for (QRadioButton* b : findChildren<QRadioButton*>()) b->installEventFilter(this);
  SumGrid.OnGetCellAttributes = [this](int row, int col, TCellView& v) {
    (void)col;
    if (row == 0) {
      v.Back = clBtnFace;
      v.Fore = clNavy;
    } else {
      v.Back = clSilver;
      v.Fore = clBlack;
    }
    v.Active = v.Editing = false;
  };
}

bool TfTqPrInd::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    // The key preview runs inside the ancestor's filter: keep the event for ForwardKey.
    const QKeyEvent* before = FPreviewedKey;
    FPreviewedKey = static_cast<QKeyEvent*>(e);
    const bool done = TfTQSDICh::eventFilter(watched, e);
    FPreviewedKey = before;
    return done;
  }
  // The tables get their size after the window: the stretch columns follow them.
  if (e->type() == QEvent::Resize && (watched == InputTable1 || watched == SumTable)) {
    SetStretchColumns();
  } else if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
    if (auto* w = qobject_cast<QWidget*>(watched); w && w != InputTable1 && w != InputTable1->viewport())
      ControlMouseMove(w);
  } else if (watched == InputTable1 && Registered) {
    if (e->type() == QEvent::FocusIn) InputTable1Enter();
    else if (e->type() == QEvent::FocusOut) {
      // A popup or a dialog of the form itself takes the focus only for a moment.
      auto* fe = static_cast<QFocusEvent*>(e);
      if (fe->reason() != Qt::PopupFocusReason) InputTable1Exit();
    }
  }
  return TfTQSDICh::eventFilter(watched, e);
}

// ---- Buffers and rows ----

void TfTqPrInd::InitBuffers() {
  // The copy is the list as the sub form found it, before any placeholder rows were added.
  if (P.Variant != TPrIndVariant::Main) TakeCopy();
  InputHeaders.fill({});
  SumHeaders.fill({});
  if (P.Variant != TPrIndVariant::SubMirror)
    if (ListCount() < P.MinRows) AddEmptyRows(P.MinRows - ListCount());
  ClearAllForbidden();
  SetRowLimit(InputRowLimit());
  SumGrid.SetRowCount(std::max(P.SumRowLimit, 2));
  if (P.HasSumView) SumHeaders[0] = "Samlet";
  RefreshInput();
}

void TfTqPrInd::SetHints() {
  const bool mirror = P.Variant == TPrIndVariant::SubMirror;
  InputTable1->setToolTip(mirror ? QString() : QString::fromUtf8("<Pil ned> giver ny linie"));
  if (InsBtn) InsBtn->setToolTip(QString::fromUtf8("<Pil ned> giver også ny linie"));
  if (DelBtn) DelBtn->setToolTip("Slet aktuel linie");
  if (DelAllBtn) DelAllBtn->setToolTip("Slet alle linier");
  if (ClearBtn) ClearBtn->setToolTip("Nulstil aktuel linie");
  if (ClearAllBtn) ClearAllBtn->setToolTip("Nulstil alle linier");
}

void TfTqPrInd::SetRowLimit(int n) {
  const int row = InputGrid.ActiveRow(), col = InputGrid.ActiveCol();
  InputGrid.SetRowCount(std::max(n, 1));
  if (row >= InputGrid.RowCount() && InputGrid.RowCount() > 1) InputGrid.SetActiveCell(InputGrid.RowCount() - 1, col);
}

void TfTqPrInd::AddEmptyRows(int n) {
  for (int i = 0; i < n; ++i) InsertItem(ListCount());
}

void TfTqPrInd::InsertRow(int r, bool fromButton) {
  if (fromButton && r >= 1 && r < ListCount()) InsertItem(r);
  else AddEmptyRows(1);
}

void TfTqPrInd::ClearAllForbidden() {
  for (int r = 1; r < ListCount(); ++r) ClearForbidden(r);
}

bool TfTqPrInd::IsCellReadOnly(int r, int col) const {
  if (IsCellComputed(r, col)) return true;
  return Contains(P.CarryLockColumns, col) && GetFlag(r, TPrFlag::Overfoert) && !ExAarUnlocked();
}

void TfTqPrInd::ApplyRowAttributes(int r) {
  for (int c = 0; c < P.InputCols; ++c) {
    TCell& cell = InputGrid.Cell(r, c);
    const bool ro = IsCellReadOnly(r, c);
    cell.Locked = ro;
    cell.Color = ro ? clSilver : kNoColor;
    cell.FontColor = ro ? clBlack : kNoColor;
  }
  if (GetFlag(r, TPrFlag::Markeret)) {
    TCell& cell = InputGrid.Cell(r, 0);
    cell.Color = clNavy;
    cell.FontColor = clWhite;
  }
}

void TfTqPrInd::RefreshInput() {
  if (InputGrid.RowCount() != InputRowLimit()) SetRowLimit(InputRowLimit());
  for (int c = 0; c < P.InputCols && c < 21; ++c) InputGrid.SetText(0, c, ShownHeader(InputHeaders[static_cast<size_t>(c)]));
  for (int r = 1; r < InputRowLimit() && r < InputGrid.RowCount(); ++r) {
    // The row being edited keeps what the user typed; it is stored when the edit ends.
    if (InputGrid.Editing() && r == InputGrid.ActiveRow()) continue;
    LoadRow(r);
    ApplyRowAttributes(r);
  }
  InputTable1->Refresh();
}

void TfTqPrInd::TrimEmptyRows() {
  if (!Registered || ListCount() == 0) return;
  for (int i = ListCount() - 1; i >= 2; --i)
    if (IsItemEmpty(i)) DeleteItem(i);
  if (ListCount() > 1 && IsItemEmpty(1)) DeleteItem(1);
  if (ListCount() == 1) {
    if (Closing) DeleteItem(0);
    else InsertItem(1);
  }
}

void TfTqPrInd::CommitEdit() {
  if (InputGrid.Editing()) InputGrid.StopEditing(true);
}

void TfTqPrInd::NextCell() {
  if (AutoEnter()) {
    CommitEdit();
    InputGrid.Command(ccRight);
  } else if (InputGrid.Editing()) {
    InputGrid.StopEditing(true);
  } else {
    InputGrid.StartEditing();
  }
}

void TfTqPrInd::AfterChange() {
  if (!Registered) return;
  Recompute();
  ClearAllForbidden();
  {
    TBusyScope busy;
    SavePRKunde();
  }
  RefreshInput();
  RefreshSums();
}

void TfTqPrInd::RefreshSums() {
  TNoRedraw hold(SumTable);
  RecomputeSums();
  SumGrid.SetRowCount(std::max(SumRowCount() + 1, SumGrid.LockedRows + 1));
  for (int c = 0; c < P.SumCols && c < 21; ++c) SumGrid.SetText(0, c, ShownHeader(SumHeaders[static_cast<size_t>(c)]));
  for (int r = 1; r < SumGrid.RowCount(); ++r) LoadSumRow(r);
  SumTable->Refresh();
}

void TfTqPrInd::SetCaption() {
  std::string caption = InputTypeTitle();
  if (P.PerPerson || P.CaptionWithPerson) caption += " " + PersonName(CurrentPerson);
  TForm::SetCaption(caption);
}

void TfTqPrInd::LayoutSumTable() {
  auto stretch = [](TEntryGrid& grid, TOvcTable* table, int col) {
    if (col < 0 || col >= grid.ColCount() || !table) return;
    grid.ColWidths[col] = GetStretchColumnWidth(*table, col);
    table->Refresh();
  };
  stretch(InputGrid, InputTable1, P.InputStretch);
  stretch(SumGrid, SumTable, P.SumStretch);
}

void TfTqPrInd::SetStretchColumns() { LayoutSumTable(); }

void TfTqPrInd::ApplyHiddenColumns(TEntryGrid& grid, const std::bitset<128>& set) {
  bool changed = false;
  for (int c = 0; c < grid.ColCount() && c < 128; ++c)
    if (grid.IsColHidden(c) != set.test(static_cast<size_t>(c))) {
      grid.SetColHidden(c, set.test(static_cast<size_t>(c)));
      changed = true;
    }
  if (changed) SetStretchColumns();
}

// ---- Events ----

void TfTqPrInd::Activate() {
  FormActivate();
}

void TfTqPrInd::ShowHeadings() {
  State.ActiveInputKind = P.Kind;
  for (int c = 0; c < P.InputCols && c < 21; ++c) InputHeaders[static_cast<size_t>(c)] = CutHeader(InputColHeader(c));
  for (int c = P.HasSumView ? 1 : 0; c < P.SumCols && c < 21; ++c)
    SumHeaders[static_cast<size_t>(c)] = CutHeader(SumColHeader(c));
  SetCaption();
  if (P.PerPerson) UpdatePersonButton();
  RefreshInput();
  RefreshSums();
}

void TfTqPrInd::FormActivate() {
  if (!Registered) return;
  TfTQSDICh::FormActivate();
  ShowHeadings();
  SetStretchColumns();
  InputTable1->setFocus();
}

void TfTqPrInd::FormShow() {
  TfTQSDICh::FormShow();
  // The form's own clearing rules, now that the form is whole.
  ClearAllForbidden();
  if (P.Variant != TPrIndVariant::Main && AlwaysMax()) SetWindowState(TWindowState::wsMaximized);
  SetStretchColumns();
  HelpContext = HelpContextOfKind();
  SetHelpTags();
}

void TfTqPrInd::resizeEvent(QResizeEvent* e) {
  TfTQSDICh::resizeEvent(e);
  SetStretchColumns();
}

void TfTqPrInd::FormDeactivate() {
  CommitEdit();
  InputTable1->setFocus();
}

bool TfTqPrInd::ValidateData() {
  if (!TfTQSDICh::ValidateData()) return false;
  TrimEmptyRows();
  SetRowLimit(InputRowLimit());
  RefreshInput();
  return ValidateRows();
}

void TfTqPrInd::FormCloseQuery(bool& canClose) {
  // A close that comes while a sub form is shown (a message, another window's doing) would free
  // this form under it.
  if (SubFormsShown > 0) {
    canClose = false;
    return;
  }
  if (P.Variant != TPrIndVariant::Main && !P.ValidatesOnClose) return;
  if (P.Variant == TPrIndVariant::Main)
    if (TfTQSDI* main = SDIMain(); main && main->ActiveChild != this) FormActivate();
  Closing = true;
  CommitEdit();
  Closing = false;
  if (!ValidateData()) canClose = false;
}

void TfTqPrInd::FormClose(TCloseAction& action) {
  Closing = true;
  CommitEdit();
  if (P.Variant == TPrIndVariant::SubMirror) MirrorClosing();
  else TrimEmptyRows();
  if (P.Variant == TPrIndVariant::Main && Registered) {
    // The trimmed list is what the file keeps.
    TBusyScope busy;
    SavePRKunde();
  }
  if (P.Variant != TPrIndVariant::Main) {
    if (ModalResult() != TModalResult::mrOk && ListChanged() &&
        !AskYesNo("Data er ændret. Ønskes ændringerne gemt?"))
      RestoreCopy();
    else
      DropCopy();
  }
  FreeSums();
  Closing = false;
  Registered = false;
  action = P.Variant == TPrIndVariant::Main ? TCloseAction::caFree : TCloseAction::caHide;
}

bool TfTqPrInd::InputTable1KeyDown(int key, Qt::KeyboardModifiers mods) {
  if (!Registered) return false;
  const int vk = VkOf(key);
  const uint8_t shift = ShiftOf(mods);
  const int row = InputGrid.ActiveRow(), col = InputGrid.ActiveCol();
  const bool noShift = shift == 0;
  if (P.Variant == TPrIndVariant::Main && vk && IsToggleKey(vk, shift) && row >= 1) {
    {
      TNoRedraw hold(InputTable1);
      CommitEdit();
      SetFlag(RecordOfRow(row), TPrFlag::Markeret, !GetFlag(RecordOfRow(row), TPrFlag::Markeret));
    }
    AfterChange();
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (col == GetLastVisibleColumn(InputGrid) && AutoEnter()) {
      CommitEdit();
      const int first = P.Variant == TPrIndVariant::SubMirror ? 1 : 0;
      const int next = row + 1 < RowLimit() ? row + 1 : row;
      if (!InputGrid.SetActiveCell(next, first)) InputGrid.SetActiveCell(next, first + 1);
    } else {
      NextCell();
    }
    InputTable1->Refresh();
    return true;
  }
  if (key == Qt::Key_Down && noShift && P.Variant != TPrIndVariant::SubMirror && row >= 1 && RowLimit() == row + 1) {
    CommitEdit();
    InsBtnClick(false);
    InputGrid.SetActiveCell(row, 0);
    return false;  // the table moves down into the new row
  }
  if (IsPickListColumn(col) && vk && IsPickListKey(vk, shift) && row >= 1) {
    PickCode(row);
    return true;
  }
  if (key == Qt::Key_Space && noShift && row >= 1 && (col == P.NoteColumn || col == P.SecondCheckColumn)) {
    if (col == P.NoteColumn) PostEditNote();
    else PostSecondCheck();
    return true;
  }
  return false;
}

void TfTqPrInd::PickCode(int row) {
  CommitEdit();
  if (ChooseCode(row)) {
    // Editing and ending the edit stores the chosen code and runs the checks and the save.
    LoadRow(row);
    InputGrid.StartEditing();
    InputGrid.StopEditing(true);
  }
  RefreshInput();
}

void TfTqPrInd::InputTable1DoneEdit(int row, int col) {
  if (!Registered || row < 1 || row >= InputRowLimit()) return;
  StoreRow(row);
  if (!Closing) DoneEditChecks(row, col);
  AfterChange();
}

void TfTqPrInd::InputTable1Enter() { AfterChange(); }

void TfTqPrInd::InputTable1Exit() {
  CommitEdit();
  AfterChange();
}

void TfTqPrInd::InputTable1MouseMove(int row, int col) {
  if (!Registered) return;
  Lommeregner1->setVisible(true);
  PopSep->setVisible(true);
  WhatsThis->setVisible(true);
  piSortInputTable1->setVisible(row >= 0 && col >= 0);
  if (col >= 0) piSortInputTable1->setData(col);
  HelpId = col >= 0 ? HelpContextOfLine(col) : -1;
  if (P.Variant != TPrIndVariant::SubMirror)
    InputTable1->setToolTip(QString::fromUtf8(P.PickListHint && IsPickListColumn(col) ? "Vælg fra listen"
                                                                                      : "<Pil ned> giver ny linie"));
}

void TfTqPrInd::ControlMouseMove(QWidget* control) {
  if (!Registered) return;
  Lommeregner1->setVisible(false);
  piSortInputTable1->setVisible(false);
  const QVariant tag = control->property("Tag");
  HelpId = tag.isValid() ? tag.toInt() : -1;
  WhatsThis->setVisible(HelpId != -1);
  PopSep->setVisible(HelpId != -1);
}

void TfTqPrInd::InputTable1DropOutside(const std::string& text) {
  (void)text;
  if (!Registered) return;
  ShowInfo("Beløb kan kun overføres til åbne felter");
}

void TfTqPrInd::InputTable1DragDrop(int row, int col, const std::string& text) {
  if (!Registered) return;
  if (row < 1 || row >= InputRowLimit() || !Contains(P.AmountColumns, col)) {
    ShowInfo("Beløb kan kun overføres til felter indeholdende beløb");
    return;
  }
  CommitEdit();
  InputGrid.SetActiveCell(row, col);
  double value = 0;
  if (!TryStrToAmount(text, value)) {
    ShowInfo("\"" + text + "\" er ikke et beløb");
    return;
  }
  const bool open = !IsCellReadOnly(row, col) && InputGrid.ActiveRow() == row && InputGrid.ActiveCol() == col;
  if (open && (P.DropSkipsRange || IsValueInCellRange(InputGrid, value))) {
    LoadRow(row);
    InputGrid.SetNumber(row, col, value);
    StoreRow(row);
  }
  AfterChange();
}

// ---- Row buttons ----

void TfTqPrInd::InsBtnClick(bool fromButton) {
  if (!Registered) return;
  CommitEdit();
  const int at = InputGrid.ActiveRow();
  {
    TNoRedraw hold(InputTable1);
    InsertRow(at, fromButton);
    SetRowLimit(ListCount());
    if (DelBtn) DelBtn->setEnabled(true);
  }
  RefreshInput();
  if (fromButton) {
    // What is typed next is the new line's: its first column that takes an entry.
    ActivateFirstEntryCell(at >= 1 && at < ListCount() - 1 ? at : ListCount() - 1);
    InputTable1->Refresh();
    InputTable1->setFocus();
  }
}

void TfTqPrInd::DelBtnClick() {
  if (!Registered) return;
  CommitEdit();
  const int r = InputGrid.ActiveRow();
  if (r < 1 || r >= ListCount()) return;
  if (!CanDeleteItem(r)) {
    InputTable1->setFocus();
    return;
  }
  if (AskYesNo("Ønskes linien (" + ItemText(r) + ") slettet?")) {
    TNoRedraw hold(InputTable1);
    if (ListCount() < 3) {
      ResetItem(r);
    } else {
      DeleteItem(r);
      SetRowLimit(ListCount());
    }
  }
  AfterChange();
  InputTable1->setFocus();
}

void TfTqPrInd::DelAllBtnClick() {
  if (!Registered) return;
  CommitEdit();
  if (AskYesNo("Ønskes alle linier slettet?")) {
    TNoRedraw hold(InputTable1);
    if (P.ProtectedRows) {
      for (int i = ListCount() - 1; i >= 1; --i)
        if (!IsItemProtected(i)) DeleteItem(i);
      if (ListCount() == 1) InsertItem(1);
    } else {
      ClearItems();
      AddEmptyRows(P.MinRows);
    }
    SetRowLimit(ListCount());
    InputGrid.SetActiveCell(1, 0);
  }
  AfterChange();
  InputTable1->setFocus();
}

void TfTqPrInd::ClearBtnClick() {
  if (!Registered) return;
  CommitEdit();
  const int r = InputGrid.ActiveRow();
  if (r < 1 || r >= ListCount()) return;
  if (!CanResetItem(r)) {
    InputTable1->setFocus();
    return;
  }
  if (AskYesNo("Ønskes linien (" + ItemText(r) + ") nulstillet?")) ResetItem(r);
  AfterChange();
  InputTable1->setFocus();
}

void TfTqPrInd::ClearAllBtnClick() {
  if (!Registered) return;
  CommitEdit();
  if (AskYesNo("Ønskes alle linier nulstillet?"))
    for (int i = 0; i < ListCount(); ++i) ResetItem(i);
  AfterChange();
  InputTable1->setFocus();
}

// ---- Person and sum view ----

void TfTqPrInd::UpdatePersonButton() {
  if (!PersonBtn) return;
  if (SinglePerson()) {
    PersonBtn->setVisible(false);
    PersonBtn->setEnabled(false);
    return;
  }
  PersonBtn->setText(CurrentPerson == 1 ? "&Person 2" : "&Person 1");
}

void TfTqPrInd::PersonBtnClick() {
  if (!Registered) return;
  CommitEdit();
  if (!ValidateData()) {
    InputTable1->setFocus();
    return;
  }
  TrimEmptyRows();
  CurrentPerson = 3 - CurrentPerson;
  PersonChanged();
  if (ListCount() == 0) AddEmptyRows(2);
  SetRowLimit(ListCount());
  SetCaption();
  UpdatePersonButton();
  RefreshInput();
  // The other person's list opens on its first line's first entry cell, as the form did: the
  // column the first person's cursor stood in (an SK number, say) would take the typed text.
  ActivateFirstEntryCell(1);
  RefreshSums();
  InputTable1->setFocus();
}

void TfTqPrInd::ActivateFirstEntryCell(int row) {
  for (int c = 0; c < InputGrid.ColCount(); ++c)
    if (InputGrid.SetActiveCell(row, c)) break;
}

void TfTqPrInd::SamletClick(int view) {
  if (!Registered) return;
  SumView = view;
  static const char* const names[] = {"Samlet", "Person 1", "Person 2"};
  SumHeaders[0] = names[std::clamp(view, 0, 2)];
  if (QRadioButton* b = view == 0 ? Samlet : view == 1 ? Person1 : Person2) b->setChecked(true);
  RefreshSums();
}

// ---- Sort, notes, help ----

void TfTqPrInd::piSortInputTable1Click() {
  if (!Registered) return;
  const int col = piSortInputTable1->data().toInt();
  const std::string header = col >= 0 && col < 21 ? InputHeaders[static_cast<size_t>(col)] : std::string();
  if (!AskOkCancel("Ønskes sortering efter kolonnen\r\n\r\n" + header + " ?\r\n\r\n" +
                   "Den indtastede rækkefølge kan ikke genskabes."))
    return;
  SortByColumn(col);
}

void TfTqPrInd::SortByColumn(int col) {
  if (!Registered) return;
  CommitEdit();
  if (State.LastSortKind == State.ActiveInputKind && State.LastSortColumn == col) SortAscending = !SortAscending;
  else SortAscending = true;
  State.LastSortKind = State.ActiveInputKind;
  State.LastSortColumn = col;
  SortItems(SortAscending);
  if (P.SortRunsAfterChange) AfterChange();
  else RefreshInput();
}

void TfTqPrInd::PostEditNote() {
  if (FNotePending) return;
  FNotePending = true;
  QTimer::singleShot(0, this, [this] {
    FNotePending = false;
    EditNote();
  });
}

void TfTqPrInd::PostSecondCheck() {
  if (FSecondPending) return;
  FSecondPending = true;
  QTimer::singleShot(0, this, [this] {
    FSecondPending = false;
    if (Registered && InputGrid.ActiveRow() >= 1) EditSecondCheck(InputGrid.ActiveRow());
  });
}

void TfTqPrInd::EditNote() {
  if (!Registered) return;
  CommitEdit();
  const int r = RecordOfRow(InputGrid.ActiveRow());
  if (r < 1 || r >= ListCount()) return;
  std::vector<std::string> lines = GetNoteLines(r);
  if (!RunNoteDialog(lines)) return;
  SetNoteLines(r, lines);
  SetFlag(r, TPrFlag::HarNote, !lines.empty());
  AfterChange();
}

void TfTqPrInd::WhatsThisClick() {
  if (HelpId != -1) ShowHelpPopup(HelpId);
}

TModalResult RunSubEntryForm(TfTqPrInd& parent, TfTqPrInd& sub) {
  parent.CommitEdit();
  parent.AfterChange();
  parent.CloseCalculator();
  sub.ParentForm = &parent;
  sub.Registered = true;
  sub.Activate();
  ++parent.SubFormsShown;
  const TModalResult result = sub.ShowModal();
  --parent.SubFormsShown;
  parent.Activate();
  // The parent's focus change writes the list as the sub form left it (a restored copy too).
  parent.AfterChange();
  return result;
}
