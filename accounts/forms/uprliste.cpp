#include "accounts/forms/uprliste.h"

#include <algorithm>
#include <cmath>

#include "accounts/core/records/kontoarter.h"
#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/settings/prkolonner.h"
#include "accounts/core/prkundesession.h"
#include "accounts/forms/unote.h"
#include "accounts/shell/sdimain.h"
#include "accounts/forms/uprhelp.h"
#include "accounts/forms/uprstate.h"
#include "accounts/vinduer.h"
#include "base/prompt.h"
#include "kit/windows/ccalc.h"
#include "kit/entry/prtabelrutiner.h"
#include "kit/windows/utqsdi.h"
#include "kit/widgets/application.h"
#include "kit/widgets/entrytable.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfPrListe::TfPrListe(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, TPrIndParams params,
                     const std::vector<uint8_t>& lastYear, const std::vector<uint8_t>& ids)
    : TfTqPrInd(owner, forms.Input, std::move(params)), S(s), Forms(forms) {
  HiddenColumns.reset();
  HiddenColumns = ColumnSettings(lastYear, ids);
  Panel3->installEventFilter(this);
}

TfPrListe::~TfPrListe() = default;

TfPrFasteRaekker::TfPrFasteRaekker(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, TPrIndParams params,
                                   int raekker, const std::vector<uint8_t>& lastYear)
    : TfPrListe(owner, s, forms, std::move(params), lastYear, {}), Raekker(raekker) {}

TCellComponent PrRangeCelle(const std::string& picture, int decimals, double lo, double hi, TPictureDataType type) {
  TCellComponent c = TCellComponent::Numeric(picture, decimals, type);
  c.Mask.HasRange = true;
  c.Mask.RangeLo = lo;
  c.Mask.RangeHi = hi;
  return c;
}

TCellComponent PrBilagCelle() { return TCellComponent::Numeric("999", 0, TPictureDataType::pdWord); }

uint16_t BilagNr(double cell) { return static_cast<uint16_t>(std::trunc(std::clamp(cell, 0.0, 65535.0))); }

TCellComponent PrAndelCelle() {
  TCellComponent c = PrBilagCelle();
  c.Alignment = TCellAlign::caRight;
  c.Mask.HasRange = true;
  c.Mask.RangeLo = 0;
  c.Mask.RangeHi = 100;
  return c;
}

TCellComponent PrKodeCelle() {
  TCellComponent c = TCellComponent::PickNumber(1, 0, false);
  c.Mask.HasRange = true;
  c.Mask.RangeLo = 0;
  c.Mask.RangeHi = 9;
  return c;
}

TCellComponent PrFortegnBeloebCelle() {
  TCellComponent c = TCellComponent::Numeric("iii,iii,iii", 0, TPictureDataType::pdDouble);
  c.Mask.HasRange = true;
  c.Mask.RangeLo = -99999999;
  c.Mask.RangeHi = 999999999;
  return c;
}

TCellComponent PrSENrCelle() { return TCellComponent::Numeric("99999999", 0, TPictureDataType::pdInteger); }

uint8_t CelleByte(double cell, double hi) { return static_cast<uint8_t>(std::trunc(std::clamp(cell, 0.0, hi))); }

void TfPrListe::SetupSumTable() {
  SumGrid.Columns[0] = TCellComponent::Text();
  for (int c = 1; c < P.SumCols; ++c) SumGrid.Columns[c] = TCellComponent::Numeric("iii,iii,iii", 0);
  for (auto& c : SumGrid.Columns) c.ReadOnly = true;
  auto inherited = SumGrid.OnGetCellAttributes;
  SumGrid.OnGetCellAttributes = [inherited](int row, int col, TCellView& v) {
    inherited(row, col, v);
    if (row == 1) v.Back = clGray;
  };
}

void TfPrListe::PlaceButtonsRight(const std::vector<QWidget*>& buttons, int gap) {
  std::vector<std::pair<QWidget*, int>> withGaps;
  for (QWidget* b : buttons) withGaps.emplace_back(b, gap);
  PlaceButtonsRight(withGaps);
}

void TfPrListe::PlaceButtonsRight(const std::vector<std::pair<QWidget*, int>>& buttons) {
  int x = Panel3->width() - 8, row = 8;
  for (size_t i = 0; i < buttons.size(); ++i) {
    QWidget* b = buttons[i].first;
    const int gap = i > 0 ? buttons[i].second : 0;
    x -= gap + b->width();
    row += gap + b->width();
    b->move(x, 4);
  }
  // The panel, and with it the form, is never narrower than the buttons at its left, a gap and
  // these: the right ones never lie over "Indsæt linie" and its neighbours.
  int left = 0;
  for (QWidget* w : Panel3->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const bool right = std::any_of(buttons.begin(), buttons.end(), [w](const auto& b) { return b.first == w; });
    if (!right && !w->isHidden()) left = std::max(left, w->geometry().right() + 1);
  }
  const int least = left + 5 + row;
  if (Panel3->minimumWidth() != least) Panel3->setMinimumWidth(least);
}

std::string TfPrListe::SumRowText(int r) const {
  const int row = r - 1;  // summation row 0 is the total
  return row == 0 ? "I alt" : row < ListCount() ? ItemText(row) : std::string();
}

TfPrListe::TBilagPanel TfPrListe::AddBilagPanel(const char* seLabel, const char* bilagLabel) {
  TBilagPanel p{};
  p.Panel = new QWidget(Panel4);
  p.Panel->setObjectName("Panel1");
  p.Panel->setFixedHeight(30);
  auto* row = new QHBoxLayout(p.Panel);
  row->setContentsMargins(8, 2, 8, 2);
  auto field = [&](const char* name, const char* label, int digits) {
    row->addWidget(new QLabel(QString::fromUtf8(label), p.Panel));
    auto* e = new QLineEdit(p.Panel);
    e->setObjectName(name);
    e->setMaxLength(digits);
    e->setAlignment(Qt::AlignRight);
    e->setValidator(new QIntValidator(0, digits == 8 ? 99999999 : 999, e));
    e->setFixedWidth(digits * 9 + 10);
    e->installEventFilter(this);
    row->addWidget(e);
    return e;
  };
  p.SENr = field("SENrField", seLabel, 8);
  p.BilagNr = field("BilagNrField", bilagLabel, 3);
  row->addWidget(new QLabel("Note", p.Panel));
  p.Note = new QCheckBox(p.Panel);
  p.Note->setObjectName("NoteCheckbox");
  p.Note->installEventFilter(this);
  row->addWidget(p.Note);
  row->addStretch(1);
  static_cast<QVBoxLayout*>(Panel4->layout())->insertWidget(0, p.Panel);
  return p;
}

void TfPrListe::ShowTableMenu(int context) {
  Lommeregner1->setVisible(true);
  piSortInputTable1->setVisible(false);
  PopSep->setVisible(true);
  WhatsThis->setVisible(context != -1);
  HelpId = context;
}

void TfPrListe::DropOnHeadingIsOutside() {
  InputTable1->OnCalculatorDrop = [this](int row, int col, const std::string& text) {
    if (row < InputGrid.LockedRows) InputTable1DropOutside(text);
    else InputTable1DragDrop(row, col, text);
  };
}

bool TfPrListe::BilagFeltEvent(QObject* watched, QEvent* e, QWidget* bilag, QCheckBox* note,
                               const TBilagFeltHandlinger& h) {
  switch (e->type()) {
    case QEvent::FocusIn:
      h.Load();
      return false;
    case QEvent::FocusOut:
      h.Store();
      return false;
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (watched == bilag) note->setFocus();
        else InputTable1->setFocus();
        return true;
      }
      if (key == Qt::Key_Space && watched == note) {
        h.Note();
        return true;
      }
      return false;
    }
    case QEvent::MouseButtonRelease:
      if (watched == note && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // The box shows the note's flag: the click opens the note instead of ticking it.
        note->setDown(false);
        h.Note();
        return true;
      }
      return false;
    default:
      return false;
  }
}

std::bitset<128> TfPrListe::ColumnSettings(const std::vector<uint8_t>& lastYear,
                                           const std::vector<uint8_t>& ids) const {
  return ApplyColumnSettings(S, lastYear, ids);
}

TBasisObj& TfPrListe::Rec(int r) const { return *static_cast<TBasisObj*>(List().GetItem(r)); }

int TfPrListe::ListCount() const { return ListSlot() ? List().GetCount() : 0; }

bool TfPrListe::IsItemEmpty(int item) const { return Rec(item).IsEmpty(); }

void TfPrListe::InsertItem(int at) { List().Insert(at, NewRecord().release()); }

void TfPrListe::DeleteItem(int at) {
  std::unique_ptr<TObjBase> gone(List().GetItem(at));
  List().Delete(at);
}

void TfPrListe::ResetItem(int at) {
  std::unique_ptr<TObjBase> gone(List().GetItem(at));
  List().SetItem(at, NewRecord().release());
}

void TfPrListe::ClearItems() { List().Clear(true); }

bool TfPrListe::GetFlag(int r, TPrFlag flag) const {
  const TBasisObj& b = Rec(r);
  switch (flag) {
    case TPrFlag::Overfoert: return b.Overfoert != 0;
    case TPrFlag::Markeret: return b.Markeret != 0;
    case TPrFlag::HarNote: return NoteRec(r).HarNote != 0;
  }
  return false;
}

void TfPrListe::SetFlag(int r, TPrFlag flag, bool on) {
  TBasisObj& b = Rec(r);
  const uint8_t v = on ? 1 : 0;
  switch (flag) {
    case TPrFlag::Overfoert: b.Overfoert = v; break;
    case TPrFlag::Markeret: b.Markeret = v; break;
    case TPrFlag::HarNote: NoteRec(r).HarNote = v; break;
  }
}

std::vector<std::string> TfPrListe::GetNoteLines(int r) const {
  std::vector<std::string> lines;
  const TBasisObj& b = NoteRec(r);
  if (b.Noter)
    for (int i = 0; i < b.Noter->GetCount(); ++i) lines.push_back(b.Noter->GetString(i));
  return lines;
}

void TfPrListe::SetNoteLines(int r, const std::vector<std::string>& lines) {
  TBasisObj& b = NoteRec(r);
  b.Noter = std::make_unique<TObjStringList>();
  for (const auto& l : lines) b.Noter->Add(l);
}

bool TfPrListe::ExAarUnlocked() const { return S.Kunde().SidsteAarAaben != 0; }

void TfPrListe::SavePRKunde() {
  if (SaveHook) {
    SaveHook();
    return;
  }
  try {
    ::SavePRKunde(S);
  } catch (const std::exception& e) {
    ShowError(std::string(e.what()) + "\r\n\r\nKundefilen er ikke ændret.");
  }
}

bool TfPrListe::RunNoteDialog(std::vector<std::string>& lines) { return RunNote(this, lines); }

std::string TfPrListe::InputColHeader(int col) const { return GetInputColHeader(static_cast<uint8_t>(P.Kind), col); }

std::string TfPrListe::SumColHeader(int col) const { return GetSumColHeader(static_cast<uint8_t>(P.Kind), col); }

std::string TfPrListe::InputTypeTitle() const {
  return GetInputTypeTitle(static_cast<uint8_t>(State.ActiveInputKind));
}

std::string TfPrListe::PersonName(int person) const { return GetPersonensNavn(S, static_cast<uint8_t>(person)); }

bool TfPrListe::SinglePerson() const {
  uint8_t first = 0, last = 0;
  GetPersonRange(S, 0, first, last);
  return first == last;
}

bool TfPrListe::AutoEnter() const { return S.AutoEnter; }

bool TfPrListe::AlwaysMax() const { return S.AlwaysMax; }

bool TfPrListe::IsToggleKey(int vk, uint8_t shift) const { return ::IsToggleKey(static_cast<uint16_t>(vk), shift); }

bool TfPrListe::IsPickListKey(int vk, uint8_t shift) const {
  return ::IsPickListKey(static_cast<uint16_t>(vk), shift);
}

long TfPrListe::HelpContextOfKind() const { return GetHelpContextOfKind(P.Kind); }

void TfPrListe::SetHelpTags() { SetHelpTagsOfKind(Forms, P.Kind); }

int TfPrListe::HelpContextOfLine(int col) const { return GetHelpContextOfLine(Forms, P.Kind, col); }

void TfPrListe::ShowHelpPopup(int helpId) { ::ShowHelpPopup(helpId); }

void TfPrListe::ShowCalculator() {
  if (TfTQSDI* main = SDIMain(); main && main->CalcDlg1) main->CalcDlg1->Execute();
}

void TfPrListe::CloseCalculator() {
  if (TfTQSDI* main = SDIMain(); main && main->CalcDlg1) main->CalcDlg1->CloseCalculator();
}

void TfPrListe::TakeCopy() {
  FCopy.reset(static_cast<TObjList*>(List().CreateCopy().release()));
}

bool TfPrListe::ListChanged() const { return FCopy && !List().IsEqual(FCopy.get()); }

void TfPrListe::RestoreCopy() {
  if (FCopy) ListSlot() = std::move(FCopy);
}

void TfPrListe::DropCopy() { FCopy.reset(); }

void AttachEntryForm(TfPrListe& form, TMainForm& main) {
  form.SaveHook = [&main] { return main.SavePRKunde(); };
  form.Registered = true;
}

void RegisterPRIndtastning() {
  TPRVinduesFabrikker& f = PRVinduesFabrikker();
  f.ValidateData = [](TfTQSDICh& form) {
    auto* p = dynamic_cast<TfTqPrInd*>(&form);
    return !p || p->ValidateData();
  };
  f.StorePending = [](TfTQSDICh& form) {
    if (auto* p = dynamic_cast<TfTqPrInd*>(&form)) p->CommitEdit();
  };
}

void RegisterEntryForm(int kind, std::function<TfPrListe*(TPRKundeSession&, TPrEntryForms&)> make) {
  PRVinduesFabrikker().Indtastning[kind] = [make](TMainForm& main, int) -> TfTQSDICh* {
    TfPrListe* form = make(main.PR, EntryFormsOf(main));
    AttachEntryForm(*form, main);
    return form;
  };
}

TCellComponent PrBeloebCelle() { return PrRangeCelle("999,999,999", 0, 0, 999999999); }

void TfPrListe::Start() {
  InitBuffers();
  SetHints();
  InputTable1->setFocus();
  HelpId = -1;
}

void TfPrListe::FocusCell(int r, int col) {
  InputGrid.SetActiveCell(r, col);
  InputTable1->setFocus();
  InputTable1->Refresh();
}

QPushButton* TfPrListe::AddRightButton(const char* name, const char* caption, int width) {
  FRightBtn = new QPushButton(QString::fromUtf8(caption), Panel3);
  FRightBtn->setObjectName(name);
  FRightBtn->setFixedSize(width, 25);
  FRightBtn->setProperty("Tag", -1);
  FRightBtn->setMouseTracking(true);
  FRightBtn->installEventFilter(this);
  PlaceRightButtons();
  return FRightBtn;
}

void TfPrListe::PlaceRightButtons() {
  if (FRightBtn) PlaceButtonsRight({FRightBtn}, 0);
}

void TfPrListe::resizeEvent(QResizeEvent* e) {
  TfTqPrInd::resizeEvent(e);
  PlaceRightButtons();
}

// The panel gets its width after the form's own resize when the form is first shown, and a box
// over the new form (the input tips) holds its activation back: the panel's own resize places.
bool TfPrListe::eventFilter(QObject* watched, QEvent* e) {
  if (watched == Panel3 && e->type() == QEvent::Resize) PlaceRightButtons();
  return TfTqPrInd::eventFilter(watched, e);
}

void TfPrListe::FormActivate() {
  TfTqPrInd::FormActivate();
  PlaceRightButtons();
}
