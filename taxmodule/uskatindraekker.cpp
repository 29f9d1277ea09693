// The rows of the entry windows that show field blocks of the tax record: the row set and the
// grid copy, the store cycle after every accepted amount, the checks with the cursor sent back to
// the remark's row, sub-specifications, drops, the Enter chain to the next window, help and the
// column widths.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "base/numdate.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "data/helaar.h"
#include "data/ktotxtny.h"
#include "data/kundesession.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/tabs.h"
#include "kit/windows/ccalc.h"
#include "kit/windows/utqsdi.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/foreign/virkopdatering.h"
#include "taxcalc/foreign/virkoverfoersel.h"
#include "taxcalc/sums/frivilligeindbetalinger.h"
#include "taxcalc/sums/personbeloeb.h"
#include "taxcalc/sums/personfelter.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxcalc/validation/bemaerkninger.h"
#include "taxcalc/validation/feltregler.h"
#include "taxcalc/validation/fortegn.h"
#include "taxcalc/validation/kontroldata.h"
#include "taxcalc/validation/validering.h"
#include "taxmodule/uskatind.h"
#include "kit/widgets/heldflag.h"

namespace {

constexpr int cYesNoComponent = TfTqZediInd::cYesNoCell;
constexpr int cEmptyComponent = TfTqZediInd::cEmptyCell;

bool IsAmountColumn(int col) { return col == 3 || col == 4 || col == 6 || col == 7; }

// The grid's drop-down component of Items, added the first time a row asks for it.
int ChoiceComponent(TEntryGrid& g, const std::vector<std::string>& items) {
  for (std::size_t i = 0; i < g.Extra.size(); ++i)
    if (g.Extra[i].Kind == TCellKind::ckCombo && g.Extra[i].Items == items) return static_cast<int>(i);
  TCellComponent c = TCellComponent::Combo(items);
  c.Alignment = TCellAlign::caCenter;
  c.Hint = g.Extra[cYesNoComponent].Hint;
  g.Extra.push_back(c);
  return static_cast<int>(g.Extra.size()) - 1;
}

}  // namespace

int TfTqZediInd::ColumnPosition(int column) {
  switch (column) {
    case 3: return 1;
    case 4: return 2;
    case 6: return 3;
    case 7: return 4;
    default: return 0;
  }
}

void TfTqZediInd::CreateRowPages(const std::vector<std::string>& pageTitles, int layoutKind, bool estate1,
                                 bool estate2, bool withControlPages) {
  FLayoutKind = layoutKind;
  FEstatePerson = {false, estate1, estate2};
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (pageTitles.size() > 1 || withControlPages) NoteBook = new TNotebook(this);
  FPages.resize(std::max<std::size_t>(1, pageTitles.size()));
  for (std::size_t p = 0; p < FPages.size(); ++p) {
    TEntryPage& page = FPages[p];
    page.Grid = std::make_unique<TEntryGrid>(2, 9);
    TEntryGrid& g = *page.Grid;
    g.Columns = {TCellComponent::Text(255), TCellComponent::Text(7), TCellComponent::CheckBox(), TCellComponent(),
                 TCellComponent(),          TCellComponent::CheckBox(), TCellComponent(), TCellComponent(),
                 TCellComponent::Text(7)};
    g.Columns[0].WordWrap = true;
    g.Columns[1].Alignment = g.Columns[8].Alignment = TCellAlign::caCenter;
    for (int c : {3, 4, 6, 7}) SetAmountCellFormat(g.Columns[c]);
    // The full-year amount follows the person's amount: Tab and Enter go from one person's
    // amount to the next, and the full-year cell is reached by a click or the arrows.
    g.Columns[4].TabStop = g.Columns[7].TabStop = false;
    TCellComponent yesNo = TCellComponent::Combo({"Nej", "Ja"});
    yesNo.Alignment = TCellAlign::caCenter;
    yesNo.Hint = GetAutoEnter() ? "Tryk F2 for at afslutte valg" : "Tryk F2 eller Enter for at afslutte valg";
    TCellComponent empty = TCellComponent::Text();
    empty.ReadOnly = true;
    TCellComponent text = TCellComponent::Text(cTextCellLength);
    text.Color = clWhite;
    g.Extra = {yesNo, empty, text};
    g.ColWidths = {249, 32, 15, 90, 90, 15, 90, 90, 32};
    g.Colors.LockedBack = clAqua;
    const int pageNo = static_cast<int>(p);
    g.OnDoneEdit = [this, pageNo](int row, int col) { InputTableDoneEdit(pageNo, row, col); };
    page.Table = new TOvcTable(g, NoteBook ? static_cast<QWidget*>(NoteBook) : this);
    page.Table->setObjectName(QString("InputTable%1").arg(p + 1));
    // The row heights are measured in the application's font: the table draws in it too.
    page.Table->setFont(QApplication::font());
    page.Table->OnCalculatorDrop = [this](int row, int col, const std::string& text) { DropOnCell(row, col, text); };
    if (NoteBook) NoteBook->addTab(page.Table, QString::fromStdString(pageTitles[p]));
    else layout->addWidget(page.Table, 1);
  }
  if (NoteBook) {
    NoteBook->OnChanging = [this] {
      // A refused value outside the grid holds the page until it is mended.
      if (!ValuesValid) return false;
      // The edit of the page being left is stored before the other page shows.
      EndEdit();
      if (CellChanged()) StoreRow(false);
      RestoreRows(FPage);
      return true;
    };
    NoteBook->OnChange = [this] { PageChanged(NoteBook->currentIndex()); };
    layout->addWidget(NoteBook, 1);
  }
  BottomPanel = new QWidget(this);
  BottomPanel->setObjectName("Panel1");
  auto* bar = new QHBoxLayout(BottomPanel);
  bar->setContentsMargins(6, 2, 6, 2);
  bar->addStretch(1);
  Label1 = new QLabel(QString::fromUtf8("Person 1: 365 dage."), BottomPanel);
  Label2 = new QLabel(QString::fromUtf8("Person 2: 365 dage."), BottomPanel);
  Label1->setObjectName("Label1");
  Label2->setObjectName("Label2");
  bar->addWidget(Label1);
  bar->addSpacing(24);
  bar->addWidget(Label2);
  layout->addWidget(BottomPanel);
  setMinimumWidth(640);
}

void TfTqZediInd::AddControlPage(QWidget* page, const std::string& title) {
  if (NoteBook) NoteBook->addTab(page, QString::fromStdString(title));
}

bool TfTqZediInd::OnControlPage() const {
  return NoteBook && NoteBook->PageIndex() >= static_cast<int>(FPages.size());
}

void TfTqZediInd::PageChanged(int page) {
  if (OnControlPage()) {
    if (QWidget* w = ControlPageFocus(); w && isVisible()) w->setFocus();
    return;
  }
  if (page < 0 || page >= static_cast<int>(FPages.size())) return;
  FPage = page;
  SnapshotRows(page);
  ShowRows();
  // A page shown the first time has its rows only now: it opens on its first cell that takes
  // an entry, not on a heading its cell was set on before.
  TEntryGrid& g = Grid();
  if (!g.CanActivate(g.ActiveRow(), g.ActiveCol())) {
    SetFirstActiveCell(g);
    FPages[page].Table->Refresh();
  }
  AdjustTextColumn();
}

bool TfTqZediInd::IsFinalCalculation() const {
  return Kunde && Kunde->Kunde().RecInd.Bytes("2901").Value[0] == 1;
}

bool TfTqZediInd::IsLimitedLiability() const { return Kunde && Kunde->StamData().Rec.FBegrSkpl != 0; }

void TfTqZediInd::InitFormState(bool checkPartYear) {
  FCustomerFile = CurrentCustomerFileName();
  const std::filesystem::path path(FCustomerFile);
  FCustomerFileName = path.filename().string();
  FDataFolder = path.has_parent_path() ? path.parent_path().string() + "/" : std::string();
  FYearText = "2009";
  FYearStart = StrToDateNum("0101" + FYearText);
  FYearEnd = StrToDateNum("3112" + FYearText);
  const TBerParamRec& bp = Kunde->BerParam();
  const TStamdataRec& stam = Kunde->StamData().Rec;
  FPersonPresent[1] = true;
  FPersonPresent[2] = bp.Gift != 0 || bp.Samboende != 0 || stam.CivilSt == 1 || stam.CivilSt == 3;
  FAnyPartYear = false;
  for (int p = 1; p <= 2; ++p) {
    FAmountColumns[p] = 1;
    FPartYear[p] = false;
    if (checkPartYear && FPersonPresent[p] && IsPartYearToConvert(bp, stam, p)) {
      FAnyPartYear = true;
      FPartYear[p] = true;
      FAmountColumns[p] = 2;
    }
  }
  FCurPerson = 1;
}

void TfTqZediInd::SetColumnTitles() {
  SetStdColumnTitles(FTitles);
  if (IsFinalCalculation()) std::swap(FTitles[1], FTitles[8]);
}

void TfTqZediInd::LoadRows() {
  const int cap = RowCapacity;
  for (TEntryPage& p : FPages) {
    p.RowLimit = 1;
    p.RowHelp.assign(cap + 2, 0);
    p.TextNos.assign(cap, 0);
    p.FieldNos.assign(cap, 0);
    p.AmountKinds.assign(cap, 0);
    p.RecordLoc.assign(cap, TRecordLoc{});
    p.RowCallbacks.assign(cap, TRowCallback{});
    p.RowTexts.assign(cap, TRowHeaderDef{});
    p.RowAmounts.assign(cap, TFeltCelle{});
    p.RowStates.assign(cap, TRowCellState{});
    p.ValueKinds.assign(cap, TRowValueKind::None);
    p.ValueFields.assign(cap, std::string());
    p.RowValues.assign(cap, TRowValues{});
  }
  FGridTexts.assign(cap, TRowHeaderDef{});
  FGridValues.assign(cap, TRowValues{});
  FGridAmounts.assign(cap, TFeltCelle{});
  FGridStates.assign(cap, TRowCellState{});
  SetColumnTitles();
  FZeroBlock = TFeltCelle{};
  KtRec reader;
  reader.FilNavn = GetExeDirFileName("KVSKAT09.KTO");
  if (!OpenKontoTekstFil(reader)) throw EKontotekstMangler(KontoTekstFilMangler(reader.FilNavn));
  try {
    BuildRows(reader);
  } catch (...) {
    CloseKontoTekstFil(reader);
    throw;
  }
  CloseKontoTekstFil(reader);
  if (ShowsAccountsMarker) SetCaption(AddOverfoertMarker(Caption(), Kunde->ZediKunde().AfhRegnskabsmodul));
  for (TEntryPage& p : FPages) p.Grid->SetRowCount(std::max(2, p.RowLimit));
  SnapshotRows(FPage);
  for (int page = 0; page < static_cast<int>(FPages.size()); ++page) SetupColumns(page);
  RecalcPersons();
  CopyRecordToRows();
}

void TfTqZediInd::AddRow(const TEntryRowDef& def, KtRec& reader, int row, int page, TRowCallback callback) {
  if (row < 1 || row > RowCapacity || page < 0 || page >= static_cast<int>(FPages.size())) return;
  TEntryPage& p = FPages[page];
  const int i = row - 1;
  std::string text;
  if (def.TextNo == 0 || ReadKontoTekst(reader, def.TextNo, text))
    SetRowHeaderDefStr(def.TextNo, def.ShownText, text, def.LineCode, p.RowTexts[i]);
  if (def.Kind == cRowHeading) {
    const int n = -std::atoi(def.ShownText.c_str());
    if (n >= 1 && n <= static_cast<int>(Headings.size())) {
      p.RowTexts[i].Text = Headings[n - 1];
      p.RowTexts[i].NumberText.clear();
    }
  }
  uint8_t kind = def.Kind;
  uint8_t hasSubSpec = def.HasSubSpec ? 1 : 0;
  ApplyOverfoertLock(Kunde->ZediKunde().AfhRegnskabsmodul && KeepsAccountsLock(def.TextNo), kind, hasSubSpec);
  TRowCellState& st = p.RowStates[i];
  st = TRowCellState{};
  GetSubSpecStates(*Kunde, hasSubSpec != 0, def.FieldNo, st.SubSpec1, st.SubSpec2);
  TFeltCelle& block = p.RowAmounts[i];
  CopyRoundAmountBlock(Block(def.Loc), block);
  p.RecordLoc[i] = def.Loc;
  p.RowCallbacks[i] = std::move(callback);
  st.Kind = kind;
  switch (kind) {
    case cRowEditable:
      OpenAllCells(st);
      if (st.SubSpec1 == cSubSpecLines) LockPerson1Cells(st);
      if (st.SubSpec2 == cSubSpecLines) LockPerson2Cells(st);
      if (FAnyPartYear) {
        const TIndRec& ind = Kunde->Kunde().RecInd;
        const TStamdataRec& stam = Kunde->StamData().Rec;
        for (int person = 1; person <= 2; ++person)
          if (IsFeltExemptFromHelaar(Kunde->BerParam(), stam, ind, person, def.TextNo)) {
            LockCell(st, person * 2);
            st.Open[person * 2 - 1] = 0;
            block.Celle[person * 2 - 1].Bel = block.Celle[person * 2 - 2].Bel;
          }
      }
      break;
    case cRowLocked:
    case cRowHeading: LockAllCells(st); break;
    case cRowComputed: SetComputedCells(st, true, true); break;
    default: break;
  }
  p.ValueKinds[i] = def.ValueKind;
  p.ValueFields[i] = def.ValueField;
  if (def.ValueKind != TRowValueKind::None) {
    TEntryGrid& g = *p.Grid;
    if (g.RowCount() <= row) g.SetRowCount(row + 1);
    g.Cell(row, 3).Component = g.Cell(row, 6).Component = cTextCell;
    g.Cell(row, 4).Component = g.Cell(row, 7).Component = cEmptyComponent;
  }
  p.TextNos[i] = def.TextNo;
  p.FieldNos[i] = def.FieldNo;
  p.AmountKinds[i] = def.AmountKind;
  p.RowHelp[row] = def.HelpContext;
  p.RowLimit = std::max(p.RowLimit, row + 1);
  for (std::size_t i = 0; i < ChoiceRows.size(); ++i) {
    if (ChoiceRows[i].TextNo != def.TextNo) continue;
    TEntryGrid& g = *p.Grid;
    if (g.RowCount() <= row) g.SetRowCount(row + 1);
    g.Cell(row, 3).Component = g.Cell(row, 6).Component = ChoiceComponent(g, ChoiceRows[i].Items);
    g.Cell(row, 4).Component = g.Cell(row, 7).Component = cEmptyComponent;
  }
  RowAdded(page, row);
}

void TfTqZediInd::SetupColumns(int page) {
  if (page < 0 || page >= static_cast<int>(FPages.size())) return;
  TEntryGrid& g = Grid(page);
  const TEntryPage& p = FPages[page];
  if (static_cast<int>(g.RowHeights.size()) < g.RowCount()) g.RowHeights.resize(g.RowCount(), 0);
  const int width = g.ColWidths.empty() ? 0 : g.ColWidths[0];
  for (int r = 1; r < p.RowLimit && r <= RowCapacity; ++r) {
    const bool bold = p.RowStates[r - 1].Kind == cRowHeading;
    const int h = CalcTextRowHeight(p.RowTexts[r - 1].Text, 3, width, g.DefaultRowHeight - 1, bold);
    g.RowHeights[r] = h == g.DefaultRowHeight ? 0 : h;
  }
  if (p.Table) p.Table->Refresh();
}

void TfTqZediInd::SnapshotRows(int page) {
  if (page < 0 || page >= static_cast<int>(FPages.size())) return;
  const TEntryPage& p = FPages[page];
  FGridTexts = p.RowTexts;
  FGridAmounts = p.RowAmounts;
  FGridStates = p.RowStates;
  FGridChoices = FChoices;
  FGridValues = p.RowValues;
}

void TfTqZediInd::RestoreRows(int page) {
  if (page < 0 || page >= static_cast<int>(FPages.size())) return;
  TEntryPage& p = FPages[page];
  p.RowAmounts = FGridAmounts;
  p.RowStates = FGridStates;
  FChoices = FGridChoices;
  p.RowValues = FGridValues;
}

TFeltCelle& TfTqZediInd::Block(const TRecordLoc& loc) {
  switch (loc.Kind) {
    case TRecordLoc::Field: return Kunde->Kunde().RecInd.Belob(LeftZeroPad(std::to_string(loc.Number), 4));
    case TRecordLoc::Derived: return Kunde->Sum1().Blok(loc.Number);
    default: return FZeroBlock;
  }
}

void TfTqZediInd::CopyRowsToRecord() {
  if (FPages.empty()) return;
  RestoreRows(FPage);
  // Only the rows the user can change go back: the others show what the record holds, and
  // writing an old copy of them back would undo what another window stored meanwhile.
  for (TEntryPage& p : FPages)
    for (int r = 1; r < p.RowLimit && r <= RowCapacity; ++r)
      if (p.RecordLoc[r - 1].Kind == TRecordLoc::Field && p.RowStates[r - 1].Kind == cRowEditable)
        Block(p.RecordLoc[r - 1]) = p.RowAmounts[r - 1];
  for (std::size_t i = 0; i < ChoiceRows.size() && i < FChoices.size(); ++i) {
    TBytePlads& b = Kunde->Kunde().RecInd.Bytes(ChoiceRows[i].Field);
    for (int person = 1; person <= 2; ++person) b.Value[person - 1] = static_cast<uint8_t>(FChoices[i][person]);
  }
  TIndRec& rec = Kunde->Kunde().RecInd;
  for (TEntryPage& p : FPages)
    for (int r = 1; r < p.RowLimit && r <= RowCapacity; ++r) {
      const TRowValues& v = p.RowValues[r - 1];
      switch (p.ValueKinds[r - 1]) {
        case TRowValueKind::Text: {
          TTekstPlads& t = rec.Tekst(p.ValueFields[r - 1]);
          for (int person = 0; person < 2; ++person) t.Value[person].Set(v[person]);
          break;
        }
        default: break;
      }
    }
  StoreOtherData();
}

void TfTqZediInd::ReadRowValues(TEntryPage& p, int r) {
  TIndRec& rec = Kunde->Kunde().RecInd;
  TRowValues& v = p.RowValues[r - 1];
  switch (p.ValueKinds[r - 1]) {
    case TRowValueKind::Text: {
      const TTekstPlads& t = rec.Tekst(p.ValueFields[r - 1]);
      for (int person = 0; person < 2; ++person) v[person] = t.Value[person].Get();
      break;
    }
    default: v = TRowValues{}; break;
  }
}

bool TfTqZediInd::IsValueRow(int row) const {
  return !FPages.empty() && row >= 1 && row <= RowCapacity &&
         FPages[FPage].ValueKinds[row - 1] != TRowValueKind::None;
}

std::string TfTqZediInd::RowValue(int row, int person) const {
  if (!IsValueRow(row) || person < 1 || person > 2) return std::string();
  return FGridValues[row - 1][person - 1];
}

void TfTqZediInd::CopyRecordToRows() {
  if (FPages.empty()) return;
  FChoices.assign(ChoiceRows.size(), {0, 0, 0});
  for (std::size_t i = 0; i < ChoiceRows.size(); ++i) {
    const TBytePlads& b = Kunde->Kunde().RecInd.Bytes(ChoiceRows[i].Field);
    const int last = static_cast<int>(ChoiceRows[i].Items.size()) - 1;
    for (int person = 1; person <= 2; ++person) FChoices[i][person] = std::min<int>(b.Value[person - 1], last);
  }
  for (TEntryPage& p : FPages)
    for (int r = 1; r < p.RowLimit && r <= RowCapacity; ++r) {
      p.RowAmounts[r - 1] = Block(p.RecordLoc[r - 1]);
      ReadRowValues(p, r);
      if (p.RowCallbacks[r - 1]) p.Grid->SetRowHidden(r, !p.RowCallbacks[r - 1](p.RowAmounts[r - 1]));
    }
  LoadOtherData();
  SnapshotRows(FPage);
  ShowRows();
}

void TfTqZediInd::RecalcPersons() {
  if (!Kunde) return;
  TKundeBeregning kunde(*Kunde);
  const std::unique_ptr<TZediBeregning> b = kunde.NyBeregning();
  if (RecalcPersonAmounts) {
    FrivilligeIndbetalingerType frivillige;
    frivillige.InitPeriode(cBeregningsAar);
    for (int p = 1; p <= 2; ++p) {
      if (!FPersonPresent[p]) continue;
      for (int k = 1; k <= 2; ++k) {
        RecalcPersonBeloeb(*b, frivillige, p, k);
        RecalcPersonFelter(*b, p, k);
      }
    }
  }
  if (RecalcSums) b->Trin.Summer->UpdateZediSummer(*b);
}

void TfTqZediInd::UpdateUdlandBeregning() {
  if (UpdatesUdland && Kunde) UpdateVirkBeregning(*Kunde, SidsteVirkBeregnet(*Kunde));
}

void TfTqZediInd::SaveRows() {
  CopyRowsToRecord();
  UpdateUdlandBeregning();
  if (Shell.SaveCustomer) Shell.SaveCustomer();
  if (Shell.MarkChanged) Shell.MarkChanged();
  DataChanged = false;
}

bool TfTqZediInd::CellChanged() {
  if (FPages.empty()) return false;
  const TEntryGrid& g = Grid();
  const int row = g.ActiveRow(), pos = ColumnPosition(g.ActiveCol());
  if (pos == 0 || row < 1 || row > RowCapacity) return false;
  const double shown = RoundDecimals(0, FGridAmounts[row - 1].Celle[pos - 1].Bel);
  const double stored = RoundDecimals(0, FPages[FPage].RowAmounts[row - 1].Celle[pos - 1].Bel);
  bool choice = false;
  // Any choice of the column's person counts, as the amount of the active cell does.
  if (pos == 1 || pos == 3)
    for (std::size_t i = 0; i < FChoices.size() && i < FGridChoices.size(); ++i)
      choice = choice || FChoices[i][pos == 1 ? 1 : 2] != FGridChoices[i][pos == 1 ? 1 : 2];
  // In a row of texts the person's text counts, in the entered-amount column of each person.
  const bool valueChanged = IsValueRow(row) && (pos == 1 || pos == 3) &&
                            FGridValues[row - 1][pos / 2] != FPages[FPage].RowValues[row - 1][pos / 2];
  if (shown == stored && !choice && !valueChanged && !FRetyped) return false;
  if (Shell.MarkChanged) Shell.MarkChanged();
  DataChanged = true;
  return true;
}

void TfTqZediInd::StoreRow(bool fromSubSpec) {
  if (FPages.empty()) return;
  const TEntryGrid& g = Grid();
  const int col = g.ActiveCol(), row = g.ActiveRow();
  const int person = col >= 5 && col <= 7 ? 2 : 1;
  if (row >= 1 && row <= RowCapacity && !fromSubSpec && StoresFullYear(FPages[FPage].TextNos[row - 1])) {
    TFeltCelle& block = FGridAmounts[row - 1];
    const int textNo = FPages[FPage].TextNos[row - 1];
    if ((col == 3 && FPartYear[1]) || (col == 6 && FPartYear[2])) {
      if (textNo > 0) CalcHelaarsBeloebPair(*Kunde, textNo, block, Kunde->StamData().Rec, person);
    } else if (!FPartYear[person]) {
      block.SetBel(person, 2, block.GetBel(person, 1));
    }
  }
  CopyRowsToRecord();
  RecomputeStored();
}

void TfTqZediInd::RecomputeStored() {
  RecalcPersons();
  CopyRecordToRows();
  UpdateUdlandBeregning();
  MarkNeedsCheck();
  OtherDataChanged = false;
  if (Shell.ClearComputed) Shell.ClearComputed();
}

void TfTqZediInd::SetCellState(TRowCellState& st, int person, int page, int row) {
  if (person != 1 && person != 2) return;
  const bool lines = (person == 1 ? st.SubSpec1 : st.SubSpec2) == cSubSpecLines;
  const int a = person * 2 - 1, b = person * 2;
  st.Locked[a - 1] = st.Locked[b - 1] = lines ? 1 : 0;
  if (lines) {
    LockPersonCells(st, person);
    st.Open[a - 1] = st.Open[b - 1] = 0;
    return;
  }
  OpenPersonCells(st, person);
  st.Color[a - 1] = st.Color[b - 1] = clWhite;
  const int textNo = page >= 0 && page < static_cast<int>(FPages.size()) && row >= 1 && row <= RowCapacity
                         ? FPages[page].TextNos[row - 1]
                         : 0;
  if (FAnyPartYear &&
      IsFeltExemptFromHelaar(Kunde->BerParam(), Kunde->StamData().Rec, Kunde->Kunde().RecInd, person, textNo)) {
    LockCell(st, b);
    st.Open[b - 1] = 0;
  }
}

int TfTqZediInd::FindRowByField(int code, int& page) const {
  for (int p = 0; p < static_cast<int>(FPages.size()); ++p)
    for (int r = 1; r <= RowCapacity; ++r)
      if (FPages[p].TextNos[r - 1] == code) {
        page = p;
        return r;
      }
  page = static_cast<int>(FPages.size()) - 1;
  return RowCapacity + 1;
}

int TfTqZediInd::FindRowByField(int code) const {
  int page = 0;
  return FindRowByField(code, page);
}

void TfTqZediInd::ShowRows() {
  if (FPages.empty()) return;
  TEntryPage& p = FPages[FPage];
  TEntryGrid& g = *p.Grid;
  const bool final = IsFinalCalculation();
  for (int c = 0; c < 9; ++c) g.Cell(0, c).Text = FTitles[c];
  for (int r = 1; r < g.RowCount() && r <= RowCapacity; ++r) {
    const TRowHeaderDef& t = FGridTexts[r - 1];
    const TRowCellState& st = FGridStates[r - 1];
    const TFeltCelle& a = FGridAmounts[r - 1];
    for (int c = 0; c < 9; ++c) {
      TCell& cell = g.Cell(r, c);
      const int component = cell.Component;
      cell = TCell{};
      cell.Component = component;
      GetRowCellAttributes(c, st, cell);
      HideNoSpecCheckBox(c, st, cell);
    }
    g.Cell(r, 0).Text = t.Text;
    g.Cell(r, 1).Text = final ? t.LineCode : t.NumberText;
    g.Cell(r, 8).Text = final ? t.NumberText : std::string();
    g.Cell(r, 2).Checked = st.SubSpec1 == cSubSpecLines;
    g.Cell(r, 5).Checked = st.SubSpec2 == cSubSpecLines;
    const bool none = p.TextNos[r - 1] == 0;
    for (int pos = 1; pos <= 4; ++pos) {
      TCell& cell = g.Cell(r, PositionColumn(pos));
      if (none) {
        cell.Component = cEmptyComponent;
        cell.Text = t.NumberText;
        cell.Locked = true;
      } else if (cell.Component == cEmptyComponent) {
        cell.Locked = true;
      } else if (cell.Component == TfTqZediInd::cTextCell) {
        cell.Text = FGridValues[r - 1][pos / 2];
      } else if (cell.Component < 0) {
        cell.Number = RoundDecimals(0, a.Celle[pos - 1].Bel);
        // A full-year amount typed over the one computed from the person's amount stands out.
        if ((pos == 2 || pos == 4) && !cell.Locked && FullYearTypedOver(r, pos / 2)) {
          cell.FontColor = cTypedOverColor;
          cell.Bold = true;
        }
      }
    }
    if (const int i = ChoiceIndex(r); i >= 0 && i < static_cast<int>(FGridChoices.size()))
      for (int person = 1; person <= 2; ++person) {
        TCell& c = g.Cell(r, person == 1 ? 3 : 6);
        c.ItemIndex = FGridChoices[i][person];
        c.Text = ChoiceRows[i].Items[FGridChoices[i][person]];
        g.Cell(r, person == 1 ? 4 : 7).Locked = true;
      }
    ShowRowExtra(r);
  }
  p.Table->Refresh();
}

bool TfTqZediInd::OpenSubSpec(int person, int row, bool& accepted, int textNo, int fieldNo) {
  accepted = false;
  std::error_code ec;
  if (!std::filesystem::exists(FCustomerFile, ec)) SaveRows();
  if (!Shell.OpenSubSpec) return false;
  TFeltCelle& field = Kunde->Kunde().RecInd.Belob(LeftZeroPad(std::to_string(fieldNo), 4));
  const std::string numberText = SubSpecNumberText(fieldNo);
  const int amountKind = row >= 1 && row <= RowCapacity ? FPages[FPage].AmountKinds[row - 1] : 7;
  bool hasLines = false;
  // The specification may free this window (the module's end) while it waits.
  const QPointer<TfTqZediInd> self(this);
  {
    const THeldFlag open(SubDialogOpen, this);
    accepted = Shell.OpenSubSpec(person, fieldNo, textNo, numberText, amountKind, FPartYear[person], field, hasLines);
  }
  if (!self) accepted = false;
  if (!accepted) return false;
  FPages[FPage].RowAmounts[row - 1] = field;
  FGridAmounts[row - 1] = field;
  StoreRow(true);
  return hasLines;
}

bool TfTqZediInd::OpenFieldSubSpec(int person, int row, bool& accepted, int textNo, int fieldNo) {
  accepted = false;
  if (!IntInArray(fieldNo, SubSpecFields)) return false;
  return OpenSubSpec(person, row, accepted, textNo, fieldNo);
}

void TfTqZediInd::WMOpenSubSpec() {
  if (FPages.empty()) return;
  TEntryGrid& g = Grid();
  const int col = g.ActiveCol(), row = g.ActiveRow();
  if (row < 1 || row > RowCapacity || (col != 2 && col != 5)) return;
  const uint8_t old1 = FGridStates[row - 1].SubSpec1, old2 = FGridStates[row - 1].SubSpec2;
  EndEdit();
  InitFormState(ConvertsPartYear);
  FCurPerson = col == 2 ? 1 : 2;
  const int fieldNo = FPages[FPage].FieldNos[row - 1];
  bool accepted = false;
  const QPointer<TfTqZediInd> self(this);
  const bool hasLines = OpenFieldSubSpec(FCurPerson, row, accepted, FPages[FPage].TextNos[row - 1], fieldNo);
  if (!self) return;
  MarkSubSpec(FPage, row, col, accepted, hasLines, old1, old2);
}

void TfTqZediInd::MarkSubSpec(int page, int row, int col, bool accepted, bool hasLines, uint8_t old1,
                              uint8_t old2) {
  TRowCellState& st = FGridStates[row - 1];
  if (accepted) {
    (col == 2 ? st.SubSpec1 : st.SubSpec2) = hasLines ? cSubSpecLines : cSubSpecNone;
  } else {
    st.SubSpec1 = old1;
    st.SubSpec2 = old2;
  }
  SetCellState(st, FCurPerson, page, row);
  // The row set keeps the box too, so a later store does not bring the old state back.
  FPages[page].RowStates[row - 1] = st;
  ShowRows();
}

bool TfTqZediInd::AcceptDrop(int column, int row, TFeltCelle& block, bool& accepted, double amount) {
  accepted = true;
  if (row < 1 || row > RowCapacity) return false;
  block = FGridAmounts[row - 1];
  if (ColumnPosition(column) == 0) return true;
  accepted = DropAmountOnCell(column, FGridStates[row - 1], block, amount);
  return accepted;
}

void TfTqZediInd::DropOnCell(int row, int col, const std::string& text) {
  if (FPages.empty()) return;
  TEntryGrid& g = Grid();
  if (row < 1 || row >= g.RowCount() || row > RowCapacity) {
    ShowInfo("Beløb kan kun overføres til åbne felter");
    return;
  }
  double amount = 0;
  if (!TryStrToAmount(text, amount)) {
    ShowInfo("\"" + text + "\" er ikke et beløb");
    return;
  }
  g.SetActiveCell(row, col);
  TFeltCelle block{};
  bool accepted = false;
  AcceptDrop(col, row, block, accepted, amount);
  FGridAmounts[row - 1] = block;
  if (accepted && ColumnPosition(col) != 0) {
    // The drop is taken like an entry in the cell it landed on.
    if (g.ActiveRow() != row || g.ActiveCol() != col) {
      FGridAmounts[row - 1] = FPages[FPage].RowAmounts[row - 1];
      ShowRows();
      return;
    }
    StoreRow(false);
    if (Shell.MarkChanged) Shell.MarkChanged();
    DataChanged = true;
  }
  ShowRows();
}

bool TfTqZediInd::ValidateEntries(int& answer, int& column, int& page, int& row) {
  TKundeBeregning kunde(*Kunde);
  const std::unique_ptr<TZediBeregning> b = kunde.NyBeregning();
  const TKontrolData d = KontrolData(*b);
  TBemaerkning bem;
  uint16_t sheet = 0;
  answer = CheckSektionVedForladelse(d, CheckKind, bem, sheet);
  if (answer == 0) return true;
  if (answer == 1) return false;
  FRemark = bem.Number;
  FRemarkPerson = bem.Person;
  column = RemarkColumn(bem);
  MapRemark(bem, page, row);
  return false;
}

void TfTqZediInd::MapRemark(const TBemaerkning& bem, int& page, int& row) {
  if (bem.Felt != 0) {
    row = FindRowByField(static_cast<int>(bem.Felt), page);
    return;
  }
  for (const TRemarkRow& m : RemarkRows)
    if (m.Remark == bem.Number) {
      row = FindRowByField(m.Field, page);
      return;
    }
}

int TfTqZediInd::RemarkColumn(const TBemaerkning& bem) const {
  const int person = bem.Person == 2 ? 2 : 1;
  // The full-year column only where it is shown: the person's amounts are converted.
  const bool fullYear = FPartYear[person] && bem.Column == 2;
  return person == 1 ? (fullYear ? 4 : 3) : (fullYear ? 7 : 6);
}

bool TfTqZediInd::CheckEntries() {
  if (!IsOpen() || FPages.empty()) return true;
  int page = FPage, row = Grid().ActiveRow(), column = Grid().ActiveCol(), answer = 0;
  if (ValidateEntries(answer, column, page, row)) {
    CopyRowsToRecord();
    if (ChecksOnlyChanges) NeedsCheck = false;
    return true;
  }
  if (answer == 1) {
    CopyRowsToRecord();
    NeedsCheck = false;
    return true;
  }
  if (answer == 2 && LeavesOnAdvisoryNo && !IntInArray(FRemark, AdvisoryGoesBack)) return true;
  // Cancel, and No to an advisory remark, keep the user in the window at the remark's cell.
  if (FocusRemarkControl(FRemark, FRemarkPerson == 2 ? 2 : 1)) return false;
  if (row >= 1 && row <= RowCapacity) {
    if ((page != FPage || OnControlPage()) && NoteBook) {
      NoteBook->setCurrentIndex(page);
      if (FPage != page) PageChanged(page);
    }
    TEntryGrid& g = Grid();
    if (!g.SetActiveCell(row, column)) g.SetActiveCell(row, column == 3 || column == 4 ? 3 : 6);
    Table(FPage).Refresh();
    if (isVisible()) Table(FPage).setFocus();
  }
  return false;
}

void TfTqZediInd::GotoColumn(int column, int page) {
  if (FPages.empty() || page < 0 || page >= static_cast<int>(FPages.size())) return;
  if (NoteBook && (FPage != page || OnControlPage())) {
    NoteBook->setCurrentIndex(page);
    if (FPage != page) PageChanged(page);
  }
  TEntryGrid& g = Grid();
  for (int r = 1; r < g.RowCount(); ++r)
    if (g.SetActiveCell(r, column)) break;
  Table(FPage).Refresh();
  if (isVisible()) Table(FPage).setFocus();
}

int TfTqZediInd::GetRowHelpContext() {
  if (const long calc = ActiveCalculatorHelpContext()) return static_cast<int>(calc);
  if (FPages.empty()) return static_cast<int>(HelpContext);
  if (OnControlPage()) {
    const QWidget* w = QApplication::focusWidget();
    const int topic = w ? w->property("HelpContext").toInt() : 0;
    return topic != 0 ? topic : static_cast<int>(HelpContext);
  }
  const int row = Grid().ActiveRow();
  const int topic = row >= 0 && row <= RowCapacity ? FPages[FPage].RowHelp[row] : 0;
  return topic != 0 ? topic : static_cast<int>(HelpContext);
}

void TfTqZediInd::JumpTo(int kind, const std::string& question, int column) {
  if (!Shell.Open || !Shell.IsRegistered || !Shell.IsRegistered(kind)) return;
  if (!(Shell.IsOpen && Shell.IsOpen(kind)) && !AskYesNo(question)) return;
  TfTQSDI* main = SDIMain();
  struct TJump {
    TfTQSDI* Main;
    explicit TJump(TfTQSDI* m) : Main(m) {
      if (Main) Main->WindowJump = true;
    }
    ~TJump() {
      if (Main) Main->WindowJump = false;
    }
  } jump(main);
  if (TfTqZediInd* target = Shell.Open(kind)) target->GotoColumn(column);
}

void TfTqZediInd::NextField() {
  if (FPages.empty()) return;
  TEntryGrid& g = Grid();
  const int col = g.ActiveCol(), row = g.ActiveRow();
  if (!IsAmountColumn(col)) return;
  if (!g.StopEditing(true)) return;
  for (int r = row + 1; r < g.RowCount(); ++r)
    if (g.SetActiveCell(r, col)) {
      Table(FPage).Refresh();
      return;
    }
  LastRowEnter(col);
}

void TfTqZediInd::EndEdit() {
  if (FPages.empty()) return;
  Grid().StopEditing(true);
}

bool TfTqZediInd::IsActiveEntryForm() { return QApplication::activeWindow() == this; }

void TfTqZediInd::InputTableDoneEdit(int page, int row, int col) {
  if (page != FPage || row < 1 || row > RowCapacity) return;
  TEntryGrid& g = Grid(page);
  if (col == 2 || col == 5) {
    // The box changes only through the sub-specification, which the request opens.
    PostShowData();
    return;
  }
  if (const int i = ChoiceIndex(row); i >= 0 && i < static_cast<int>(FGridChoices.size())) {
    if (col != 3 && col != 6) return;
    const int last = static_cast<int>(ChoiceRows[i].Items.size()) - 1;
    FGridChoices[i][col == 3 ? 1 : 2] = std::clamp(g.Cell(row, col).ItemIndex, 0, last);
    if (CellChanged()) StoreRow(false);
    return;
  }
  if (const int pos = ColumnPosition(col)) {
    if (IsValueRow(row)) {
      if (pos == 1 || pos == 3) {
        FGridValues[row - 1][pos / 2] = g.Cell(row, col).Text;
        if (CellChanged()) StoreRow(false);
      }
      return;
    }
    if (!CellTakesNumber(row, col)) {
      CellEdited(row, col);
      return;
    }
    FGridAmounts[row - 1].Celle[pos - 1].Bel = g.Number(row, col);
    // The person's amount typed again brings back the full-year amount computed from it.
    const int person = pos <= 2 ? 1 : 2;
    FRetyped = (pos == 1 || pos == 3) && FullYearTypedOver(row, person);
    const bool changed = CellChanged();
    FRetyped = false;
    if (changed) StoreRow(false);
  }
}

bool TfTqZediInd::FullYearTypedOver(int row, int person) const {
  if (FPages.empty() || row < 1 || row > RowCapacity || (person != 1 && person != 2) || !FPartYear[person]) return false;
  const int textNo = FPages[FPage].TextNos[row - 1];
  const TRowCellState& st = FGridStates[row - 1];
  if (textNo <= 0 || !StoresFullYear(textNo) || st.Kind != cRowEditable || st.Locked[person * 2 - 1]) return false;
  return FullYearDiffers(row, person, textNo);
}

bool TfTqZediInd::FullYearDiffers(int row, int person, int textNo) const {
  TFeltCelle computed = FGridAmounts[row - 1];
  CalcHelaarsBeloebPair(*Kunde, textNo, computed, Kunde->StamData().Rec, person);
  return RoundDecimals(0, computed.GetBel(person, 2)) != RoundDecimals(0, FGridAmounts[row - 1].GetBel(person, 2));
}

int TfTqZediInd::ChoiceIndex(int row) const {
  if (FPages.empty() || row < 1 || row > RowCapacity) return -1;
  const int textNo = FPages[FPage].TextNos[row - 1];
  for (std::size_t i = 0; i < ChoiceRows.size(); ++i)
    if (ChoiceRows[i].TextNo == textNo) return static_cast<int>(i);
  return -1;
}

void TfTqZediInd::ShowLiableDays() {
  if (!Label1 || !Kunde) return;
  const TStamdataRec& stam = Kunde->StamData().Rec;
  const bool two = stam.CivilSt != 2;
  Label2->setVisible(two);
  Label1->setText(QString::fromUtf8("Person 1: %1 dage.").arg(CalcLiableDays(stam, 1)));
  if (two) Label2->setText(QString::fromUtf8("Person 2: %1 dage.").arg(CalcLiableDays(stam, 2)));
}

void TfTqZediInd::SetupRowColumns(bool estate1, bool estate2) {
  for (TEntryPage& p : FPages) {
    TEntryGrid& g = *p.Grid;
    SetupColumnLayout(g, static_cast<TLayoutKind>(FLayoutKind), estate1, estate2, false, false, FBaseTextWidth);
  }
  ColumnsLaidOut();
  FLayoutReady = true;
}

void TfTqZediInd::SetFirstActiveCells() {
  for (TEntryPage& p : FPages) SetFirstActiveCell(*p.Grid);
}

void TfTqZediInd::SetFirstActiveCell(TEntryGrid& g) {
  // The first row that takes the first shown amount column (person 1's is hidden for an estate
  // person and where a window hides it): heading rows are locked once built.
  const int active = g.IsColHidden(3) ? 6 : 3;
  for (int r = 1; r < g.RowCount(); ++r)
    if (g.SetActiveCell(r, active)) return;
}

void TfTqZediInd::FormActivate() {
  TfTQSDICh::FormActivate();
  if (FPages.empty()) return;
  if (Shell.Activated) Shell.Activated(EntryKind);
  if (FClosed) return;
  RecalcPersons();
  CopyRecordToRows();
  if (QWidget* w = OnControlPage() ? ControlPageFocus() : nullptr) w->setFocus();
  else Table(FPage).setFocus();
}

void TfTqZediInd::FormClose(TCloseAction& action) {
  if (!FPages.empty()) EndEdit();
  FLayoutReady = false;
  FClosed = true;
  action = TCloseAction::caFree;
}

void TfTqZediInd::resizeEvent(QResizeEvent* e) {
  if (e) TfTQSDICh::resizeEvent(e);
  AdjustTextColumn();
}

void TfTqZediInd::showEvent(QShowEvent* e) {
  TfTQSDICh::showEvent(e);
  AdjustTextColumn();
}

void TfTqZediInd::AdjustTextColumn() {
  if (!FLayoutReady || FPages.empty()) return;
  const bool large = ScaleOption != 0;
  // Less the table's frame, which the design width does not count.
  const int width = CalcTextColumnWidth(large, Width(), 640, 1.25, FBaseTextWidth) - 6;
  Grid().ColWidths[0] = std::max(80, width);
  SetupColumns(FPage);
}

bool TfTqZediInd::RunCarryOver(int kind) {
  if (Shell.IsUnnamed && Shell.IsUnnamed()) {
    ShowWarning(
        "Kundedata er ikke navngivet. \r\n\r\nOverførsel af data fra tidligere år kan kun foretages på navngivne "
        "kunder.");
    return false;
  }
  if (!Shell.CarryOver || !Shell.CarryOver(kind)) return false;
  CopyRecordToRows();
  RecalcPersons();
  StoreRow(false);
  ShowRows();
  return true;
}
