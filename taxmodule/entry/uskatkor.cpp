#include "taxmodule/entry/uskatkor.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "base/numdate.h"
#include "base/tpstring.h"
#include "data/kundesession.h"
#include "data/zedinulstil.h"
#include "kit/entry/utabind.h"
#include "kit/widgets/entrytable.h"
#include "kit/windows/ctqbtn.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/results/skattekortfelter.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxmodule/entry/uskkobem.h"
#include "kit/widgets/modaldialog.h"

namespace {

constexpr int cDatoTekst = 366, cOverskrift = -1;
constexpr int cEmptyComponent = 1;
// The date cells' component, after the pattern's yes/no and empty ones.
constexpr int cDatoComponent = 2;

struct TKortRow {
  int Felt;
  const char* Nr;
  int Tekst;
  uint8_t Kind;
  int Help;
  TRecordLoc Loc;
};

TRecordLoc F(int nr) { return TRecordLoc::FieldBlock(nr); }
const TRecordLoc cZero = TRecordLoc::ZeroBlock();

const TKortRow cRows[] = {
    {0, "366", cDatoTekst, cRowEditable, 2201, cZero},
    {0, "343", 343, cRowEditable, 2213, cZero},
    {0, "   ", 2106, cRowEditable, 2214, cZero},
    {0, "-1", 0, cRowLocked, 0, cZero},
    {0, "   ", 340, cRowEditable, 2218, cZero},
    {0, "-2", 0, cRowLocked, 0, cZero},
    {0, "   ", cOverskrift, cRowHeading, 0, cZero},
    {360, "360", 360, cRowEditable, 2202, F(360)},
    {353, "353", 353, cRowEditable, 2217, F(353)},
    {0, "   ", 2130, cRowLocked, 2203, F(1130)},
    {0, "   ", 2131, cRowEditable, 2204, F(1131)},
    {0, "361", 2361, cRowComputed, 2205, F(361)},
    {0, "   ", 2133, cRowLocked, 2206, F(1133)},
    {0, "   ", 2134, cRowEditable, 2207, F(1134)},
    {0, "342", 2342, cRowComputed, 2208, F(342)},
    {341, "341", 341, cRowEditable, 2209, F(341)},
    {364, "364", 364, cRowEditable, 2210, F(364)},
    {365, "365", 365, cRowEditable, 2211, F(365)},
    {2003, "   ", 2003, cRowEditable, 2212, F(2003)},
};

const char* const cTekstA =
    "Normalt vil trækprocenten kunne forhøjes med op til 5%, hvis B-skatterater på tilsammen mindre end 15.000 kr "
    "dermed kan undgås\nTast evt. <F1> for yderligere herom.";
const char* const cTekstB =
    "- STANDARD-beregning, som anført ovenfor\n- Trækprocenten ønskes UFORHØJET, og dermed B-skatterater "
    "fastholdt\n- Trækprocenten ønskes FORHØJET selvom B-skatten overstiger 15.000 kr eller trækprocenten dermed "
    "forhøjes mere end 5%.";

int PersonOfColumn(int col) { return col >= 5 ? 2 : 1; }

}  // namespace

int LayoutWithoutCoupleFullYear(int layoutKind) {
  const int rest = layoutKind % 8;
  return rest >= 3 && rest <= 5 ? layoutKind - rest + 2 : layoutKind;
}

int LayoutWithoutFullYear(int layoutKind) {
  return layoutKind % 8 == 1 ? layoutKind - 1 : LayoutWithoutCoupleFullYear(layoutKind);
}

TfZediKortInd::TfZediKortInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter,
                             uint8_t scaleOption, bool estate1, bool estate2)
    : TfTqZediInd(owner, 1, true, scaleOption, autoEnter, 0) {
  SetName("fZediKortInd");
  SetCaption("Skattekort-oplysninger");
  HelpContext = 2200;
  Kunde = &kunde;
  RowCapacity = 21;
  CheckKind = 11;
  EntryKind = 17;
  RecalcSums = false;
  // The card's amounts are the year's as entered; no full-year columns are shown.
  ConvertsPartYear = false;
  SubSpecFields = {341, 353, 360, 364, 365, 2003};
  ChoiceRows = {{343, "0343", {"Nej", "Ja"}},
                {2106, "2106", {"Nej", "Ja"}},
                {340, "0340", {"Standard", "Uforhøjet", "Forhøjet"}}};
  RemarkRows = {{20981, 353}, {20982, 364}, {20983, 365}};
  for (int f : {340, 341, 343, 353, 360, 364, 365, 366, 2003, 2106})
    RemarkRows.push_back({static_cast<uint16_t>(50000 + f), f});
  // No line codes: the kind's line-code part is dropped with the full-year columns. The kinds
  // from 8 (final tax) would keep every column, but the window opens only for the preliminary
  // tax, whose kinds are 0 to 5, so they are laid out as those.
  CreateRowPages({""}, LayoutWithoutFullYear(layoutKind) % 8, estate1, estate2);
  TCellComponent dato = TCellComponent::Text(10);
  dato.Alignment = TCellAlign::caCenter;
  Grid(0).Extra.push_back(dato);
  BemBtn = new TTQBmpBtn(TTQBmpBtn::bkCustom, "&Note...", BottomPanel);
  BemBtn->setObjectName("BemBtn");
  BemBtn->setFixedSize(90, 25);
  static_cast<QHBoxLayout*>(BottomPanel->layout())->insertWidget(0, BemBtn);
  connect(BemBtn, &QPushButton::clicked, this, [this] { BemBtnClick(); });
  miUdfyld = PopupMenu1->addAction(QString::fromUtf8("Udfyld fra årets tal"));
  miUdfyld->setObjectName("miUdfyld");
  connect(miUdfyld, &QAction::triggered, this, [this] { UdfyldFraAaretsTal(); });
  SetBounds(Left(), Top(), 610, 453);
}

void TfZediKortInd::FormCreate() {
  TfTqZediInd::FormCreate();
  // Amounts from the accounts module do not concern the tax card.
  SetCaption("Skattekort-oplysninger");
}

std::vector<TEntryRowDef> TfZediKortInd::Rows() {
  std::vector<TEntryRowDef> rows;
  for (const TKortRow& r : cRows) {
    TEntryRowDef& d = rows.emplace_back();
    d.FieldNo = r.Felt;
    d.ShownText = r.Nr;
    d.TextNo = r.Tekst;
    d.Kind = r.Kind;
    d.HasSubSpec = r.Felt != 0;
    d.HelpContext = r.Help;
    d.Loc = r.Loc;
    d.LineCode = " ";
  }
  return rows;
}

void TfZediKortInd::BuildRows(KtRec& reader) {
  SetStdColumnTitles(FTitles);
  const std::vector<TEntryRowDef> rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    AddRow(rows[i], reader, static_cast<int>(i) + 1, 0);
    TRowHeaderDef& text = FPages[0].RowTexts[i];
    if (rows[i].ShownText == "-1") text.Text = cTekstA;
    else if (rows[i].ShownText == "-2") text.Text = cTekstB;
    else if (rows[i].TextNo == cOverskrift) text.Text = "A-INDKOMST OG BETALT KILDESKAT";
    if (rows[i].ShownText[0] == '-') text.NumberText.clear();
  }
}

void TfZediKortInd::RowAdded(int page, int row) {
  TEntryPage& p = FPages[page];
  TEntryGrid& g = *p.Grid;
  if (g.RowCount() <= row) g.SetRowCount(row + 1);
  TRowCellState& st = p.RowStates[row - 1];
  const int tekst = p.TextNos[row - 1];
  if (tekst == cDatoTekst) {
    g.Cell(row, 3).Component = g.Cell(row, 6).Component = cDatoComponent;
    g.Cell(row, 4).Component = g.Cell(row, 7).Component = cEmptyComponent;
  } else if (tekst == cOverskrift) {
    for (int c : {3, 4, 6, 7}) g.Cell(row, c).Component = cEmptyComponent;
  }
  if (tekst == cDatoTekst || tekst == 343 || tekst == 2106 || tekst == 340) {
    LockCell(st, 2);
    LockCell(st, 4);
  }
}

bool TfZediKortInd::KeepsAccountsLock(int) const { return false; }

void TfZediKortInd::CopyRowsToRecord() {
  FDateTexts = FGridDateTexts;
  TfTqZediInd::CopyRowsToRecord();
  TDatoPlads& dato = Kunde->Kunde().RecInd.Dato("0366");
  for (int person = 1; person <= 2; ++person) dato.Value[person - 1] = StrToDateNum(FDateTexts[person]);
}

void TfZediKortInd::CopyRecordToRows() {
  const TDatoPlads& dato = Kunde->Kunde().RecInd.Dato("0366");
  for (int person = 1; person <= 2; ++person)
    FDateTexts[person] = DateNumToStr(dato.Value[person - 1], ".", true).substr(0, 10);
  FGridDateTexts = FDateTexts;
  TfTqZediInd::CopyRecordToRows();
}

bool TfZediKortInd::CellChanged() {
  if (TfTqZediInd::CellChanged()) return true;
  const int col = Grid().ActiveCol();
  if (col != 3 && col != 6) return false;
  const int person = PersonOfColumn(col);
  if (FGridDateTexts[person] == FDateTexts[person]) return false;
  if (Shell.MarkChanged) Shell.MarkChanged();
  DataChanged = true;
  return true;
}

void TfZediKortInd::ShowRowExtra(int row) {
  TEntryGrid& g = Grid();
  // The shown number stands in column 1 whatever the calculation type.
  g.Cell(row, 1).Text = FGridTexts[row - 1].NumberText;
  if (FPages[FPage].TextNos[row - 1] != cDatoTekst) return;
  for (int person = 1; person <= 2; ++person) {
    g.Cell(row, person == 1 ? 3 : 6).Text = FGridDateTexts[person];
    g.Cell(row, person == 1 ? 4 : 7).Locked = true;
  }
}

bool TfZediKortInd::CellTakesNumber(int row, int col) const {
  (void)col;
  return FPages[FPage].TextNos[row - 1] != cDatoTekst;
}

void TfZediKortInd::CellEdited(int row, int col) {
  if (col != 3 && col != 6) return;
  FGridDateTexts[PersonOfColumn(col)] = TrimBlanks(Grid().Cell(row, col).Text);
  if (CellChanged()) StoreRow(false);
  int c = 0, r = 0;
  if (CheckDates(c, r)) return;
  // After the edit has been handled: the warning then takes the focus.
  QPointer<TfZediKortInd> self(this);
  QTimer::singleShot(0, this, [self, c, r] {
    if (self) self->WMDateError(c, r);
  });
}

bool TfZediKortInd::CheckDates(int& column, int& row) const {
  for (int person = 1; person <= 2; ++person) {
    // A person the customer does not have has no date to give.
    if (!FPersonPresent[person]) continue;
    const std::string text = TrimBlanks(FGridDateTexts[person]);
    uint16_t d = 0, m = 0, y = 0;
    bool ok = false;
    if (text.size() >= 6) ParseDateStr(text, d, m, y, ok);
    if (ok) continue;
    column = person == 1 ? 3 : 6;
    row = FindRowByField(cDatoTekst);
    return false;
  }
  return true;
}

void TfZediKortInd::WMDateError(int column, int row) {
  if (!IsOpen()) return;
  ShowDatoFejl(FYearText.empty() ? "2009" : FYearText);
  if (Grid().SetActiveCell(row, column)) Table(0).Refresh();
  if (isVisible()) Table(0).setFocus();
}

bool TfZediKortInd::ValidateEntries() {
  int column = 0, row = 0;
  if (!CheckDates(column, row)) {
    WMDateError(column, row);
    return false;
  }
  return TfTqZediInd::ValidateEntries();
}

bool TfZediKortInd::KeepEnterInCell(int row) const {
  return (row == 1 || row == 2 || row == 4) && const_cast<TfZediKortInd*>(this)->Grid().Editing();
}

void TfZediKortInd::FormKeyPress(QChar& key) {
  if (key != QChar('\r') || !EnterMovesField) return;
  key = QChar();
  const TEntryGrid& g = Grid();
  const int col = g.ActiveCol();
  if (col != 3 && col != 4 && col != 6 && col != 7) return;
  if (KeepEnterInCell(g.ActiveRow())) return;
  NextField();
}

void TfZediKortInd::UdfyldFraAaretsTal() {
  EndEdit();
  const int col = Grid().ActiveCol();
  const int q = col >= 5 ? 2 : 1;
  if (!FPersonPresent[q]) return;
  // The card's date and the choices as the grid shows them.
  CopyRowsToRecord();
  TIndRec& rec = Kunde->Kunde().RecInd;
  for (const char* f : {"0341", "1134", "0353", "0360", "1131"})
    for (int c = 1; c <= 2; ++c) ClearPersonBeloebCelle(q, c, rec.Belob(f));
  TKundeBeregning beregning(*Kunde);
  UdfyldSkattekortFelter(*beregning.NyBeregning(), q);
  RecomputeStored();
  DataChanged = true;
  if (Shell.MarkChanged) Shell.MarkChanged();
}

void TfZediKortInd::BemBtnClick() {
  EndEdit();
  // On the heap: this window may be freed under it (the module's end), and the remarks with it.
  auto* window = new TfZediKortBem(this);
  window->setWindowFlag(Qt::Window);
  const int col = Grid().ActiveCol();
  window->LoadTexts(*Kunde, col == 5 || col == 6 ? 2 : 1, FPersonPresent[2]);
  bool ok = false;
  RunHeapDialogBy(
      window, [this](TfZediKortBem& w) { return ShowRemarks ? ShowRemarks(w) : w.ShowModal() == TModalResult::mrOk; },
      [&](TfZediKortBem& w, bool answer) {
        ok = answer;
        if (ok) w.StoreTexts();
      });
  if (!ok) return;
  DataChanged = true;
  if (Shell.MarkChanged) Shell.MarkChanged();
}
