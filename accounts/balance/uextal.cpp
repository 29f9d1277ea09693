#include "accounts/balance/uextal.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPushButton>
#include <array>

#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/exaartal.h"
#include "accounts/core/records/kontoarter.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/forms/uprpost.h"
#include "accounts/forms/uprstate.h"
#include "kit/widgets/entrytable.h"

namespace {

// Items 13, 16, 24, 25 and 26 have no row: the last three are the carried balances of the tax
// payment accounts.
constexpr std::array<int, TfExTal::cRaekker> cItems = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14,
                                                       15, 17, 18, 19, 20, 21, 22, 23, 27, 28, 29, 30, 31, 32,
                                                       33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45};

constexpr std::size_t cRowTextMax = 255;

}  // namespace

int TfExTal::ItemOfRow(int r) { return cItems.at(static_cast<size_t>(r - 1)); }

TPrIndParams TfExTal::Parameters() {
  TPrIndParams p;
  p.Kind = cKindExTal;
  p.Variant = TPrIndVariant::Main;
  p.InputCols = 3;
  p.SumCols = 1;
  p.InputWidths = {400, 80, 80};
  p.MinRows = cRaekker + 1;
  p.SumRowLimit = 2;
  p.InputStretch = ctTekst;
  p.SumStretch = -1;
  p.AmountColumns = {ctPerson1, ctPerson2};
  return p;
}

TfExTal::TfExTal(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfPrFasteRaekker(owner, s, forms, Parameters(), cRaekker) {
  SetName("fExTal");
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  for (int c : {ctPerson1, ctPerson2}) InputGrid.Columns[c] = PrFortegnBeloebCelle();
  InputGrid.RowHeights[0] = 34;
  // The table fills the form: no sums and no row buttons.
  Panel2->hide();
  Panel3->hide();
  piSortInputTable1->setVisible(false);
  // A person the customer does not have, or an estate leaves out, has no column.
  uint8_t first = 1, last = 2;
  GetPersonRange(S, 0, first, last);
  HiddenColumns.reset();
  if (first == 2) HiddenColumns.set(ctPerson1);
  if (last == 1) HiddenColumns.set(ctPerson2);
  ApplyHiddenColumns(InputGrid, HiddenColumns);
  DropOnHeadingIsOutside();
  Start();
}

TfExTal::~TfExTal() = default;

TExAarTalObj& TfExTal::Tal() const { return S.Kunde().GetExAarTal(); }

bool TfExTal::GetFlag(int r, TPrFlag flag) const {
  (void)r;
  return flag == TPrFlag::Overfoert && Tal().FraSidsteAar != 0;
}

std::string TfExTal::ItemText(int r) const {
  return r >= 0 && r < static_cast<int>(RowTexts.size()) ? RowTexts[static_cast<size_t>(r)] : std::string();
}

void TfExTal::LoadRow(int r) {
  if (r < 1 || r > cRaekker) return;
  InputGrid.SetText(r, ctTekst, ItemText(r));
  // The person is the column.
  for (int c : {ctPerson1, ctPerson2}) InputGrid.SetNumber(r, c, Tal().GetTal(c, ItemOfRow(r)));
}

void TfExTal::StoreRow(int r) {
  if (r < 1 || r > cRaekker) return;
  for (int c : {ctPerson1, ctPerson2}) Tal().SetTal(c, ItemOfRow(r), InputGrid.Number(r, c));
}

bool TfExTal::IsCellComputed(int r, int col) const {
  if (r < 1 || col == ctTekst) return true;
  return r <= cSidsteLaasteRaekke && Tal().FraSidsteAar != 0 && !ExAarUnlocked();
}

void TfExTal::SavePRKunde() {
  if (FGem) TfPrFasteRaekker::SavePRKunde();
}

void TfExTal::CommitEdits() {
  if (!Registered) return;
  CommitEdit();
  FGem = true;
  SavePRKunde();
  FGem = false;
}

bool TfExTal::InputTable1KeyDown(int key, Qt::KeyboardModifiers mods) {
  if (!Registered) return false;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    EnterDownColumns(InputGrid, AutoEnter());
    InputTable1->Refresh();
    return true;
  }
  // The rows are fixed: the arrow on the last row adds nothing.
  if (key == Qt::Key_Down) return false;
  return TfPrFasteRaekker::InputTable1KeyDown(key, mods);
}

void TfExTal::InputTable1MouseMove(int row, int col) {
  if (!Registered) return;
  (void)col;
  ShowTableMenu(row >= 0 ? HelpContextOfLine(row) : -1);
}

void TfExTal::FormActivate() {
  if (!Registered) return;
  RowTexts.assign(cRaekker + 1, {});
  for (int r = 1; r <= cRaekker; ++r)
    RowTexts[static_cast<size_t>(r)] = CutHeader(GetSumRowText(static_cast<uint8_t>(P.Kind), r), cRowTextMax);
  TfPrFasteRaekker::FormActivate();
}

void TfExTal::FormDeactivate() {
  CommitEdits();
  InputTable1->setFocus();
}

void TfExTal::FormClose(TCloseAction& action) {
  CommitEdits();
  TfPrFasteRaekker::FormClose(action);
}

bool TfExTal::eventFilter(QObject* watched, QEvent* e) {
  const bool left = Registered && watched == InputTable1 && e->type() == QEvent::FocusOut &&
                    static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason;
  const bool done = TfPrFasteRaekker::eventFilter(watched, e);
  if (left) CommitEdits();
  return done;
}

void RegisterExTalForm() {
  RegisterEntryForm(cKindExTal, [](TPRKundeSession& s, TPrEntryForms& forms) -> TfPrListe* {
    return CreateForm<TfExTal>(nullptr, s, forms);
  });
}
