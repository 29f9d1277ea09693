#include "taxmodule/entry/ukapfor.h"

#include <filesystem>
#include <stdexcept>

#include "base/numdate.h"
#include "base/prompt.h"
#include "data/helaar.h"
#include "data/kundesession.h"
#include "kit/entry/utabind.h"
#include "kit/widgets/entrytable.h"
#include "taxcalc/validation/bemaerkning.h"

namespace {

constexpr int cEmptyComponent = 1;
constexpr int cRowHelp = 888;

using R = TfKapForklar::TRaekke;
constexpr uint8_t k1 = cRowEditable, k2 = cRowLocked, k3 = cRowComputed, k4 = TfKapForklar::cRowSection,
                  k5 = TfKapForklar::cRowTitles;
constexpr auto A = TfKapForklar::KunA, B = TfKapForklar::KunB, AB = TfKapForklar::Begge,
               Ingen = TfKapForklar::IngenSide;

const std::vector<R> cRows = {
    {k5, 0, 0, 0, Ingen, 1},
    {k1, 101, 21101, 101, AB, 0}, {k1, 102, 21102, 102, AB, 0}, {k1, 103, 21103, 103, AB, 0},
    {k1, 104, 21104, 104, AB, 0}, {k1, 105, 21105, 105, AB, 0}, {k1, 106, 21106, 106, AB, 0},
    {k1, 107, 21107, 107, AB, 0}, {k1, 108, 21108, 108, AB, 0},
    {k3, 0, 21121, 121, AB, 0},
    {k5, 0, 0, 0, Ingen, 2},
    {k2, 0, 21001, 1, AB, 0},
    {k4, 0, 0, 0, Ingen, 4},
    {k1, 11, 21011, 11, B, 0}, {k1, 12, 21012, 12, B, 0}, {k1, 13, 21013, 13, B, 0},
    {k4, 0, 0, 0, Ingen, 5},
    {k1, 21, 21021, 21, A, 0}, {k1, 24, 21024, 24, A, 0}, {k1, 22, 21022, 22, A, 0}, {k1, 23, 21023, 23, A, 0},
    {k4, 0, 0, 0, Ingen, 6},
    {k1, 31, 21031, 31, AB, 0}, {k1, 32, 21032, 32, AB, 0}, {k1, 33, 21033, 33, AB, 0},
    {k4, 0, 0, 0, Ingen, 7},
    {k1, 41, 21041, 41, A, 0}, {k1, 42, 21042, 42, A, 0},
    {k2, 0, 21043, 43, A, 0},
    {k2, 0, 21051, 51, AB, 0},
    {k3, 0, 21071, 71, AB, 0},
};

const char* FastTekst(int n) {
  switch (n) {
    case 1: return "FORMUEOPLYSNINGER";
    case 2: return "KAPITALFORKLARING";
    case 4: return "Indtægter";
    case 5: return "Udgifter";
    case 6: return "Formueregulering";
    case 7: return "Privatforbrug";
    default: return "";
  }
}

// The derived rows, repainted after every store.
bool HasSpec(int fieldNo) {
  return (fieldNo >= 11 && fieldNo <= 13) || (fieldNo >= 21 && fieldNo <= 24) || (fieldNo >= 31 && fieldNo <= 33) ||
         fieldNo == 41 || fieldNo == 42 || (fieldNo >= 101 && fieldNo <= 108);
}

}  // namespace

std::string GetKapForklarTekstNr(int fieldNo) { return HasSpec(fieldNo) ? std::to_string(21000 + fieldNo) : ""; }

const std::vector<TfKapForklar::TRaekke>& TfKapForklar::Rows() { return cRows; }

int TfKapForklar::SpecKind(int fieldNo, int gridColumn) {
  if (gridColumn != 2 && gridColumn != 5)
    throw std::invalid_argument("Ulovlig subspec kolonne : " + std::to_string(gridColumn));
  const bool a = gridColumn == 2;
  if (fieldNo >= 101 && fieldNo <= 108) return a ? 10 : 11;
  if (fieldNo >= 11 && fieldNo <= 13) return 2;
  if (fieldNo >= 31 && fieldNo <= 33) return a ? 9 : 2;
  return 9;
}

TfKapForklar::TfKapForklar(QWidget* owner, TKundeSession& kunde, int person, bool autoEnter, uint8_t scaleOption)
    : TfTqZediInd(owner, 1, true, scaleOption, autoEnter, 0), FPerson(person == 2 ? 2 : 1) {
  SetName("fKapForklar");
  SetCaption("Kapitalforklaring vedrørende 2009 for Person " + std::to_string(FPerson));
  HelpContext = 70000;
  Kunde = &kunde;
  RowCapacity = 36;
  CheckKind = 14;
  EntryKind = 10;
  RecalcSums = false;
  for (const R& r : cRows) {
    if (r.Tekst != 0 && r.Tekst != 21071) RemarkRows.push_back({static_cast<uint16_t>(r.Tekst), r.Tekst});
    if (r.Felt) SubSpecFields.push_back(r.Felt);
  }
  // The layout of a couple without whole-year columns: side A and side B.
  CreateRowPages({""}, 2, false, false);
  SetBounds(Left(), Top(), 618, 381 + 160);
}

void TfKapForklar::FormCreate() {
  TfTqZediInd::FormCreate();
  if (!HasRows()) return;
  TEntryGrid& g = Grid();
  g.ColWidths = {391, 32, 15, 90, 90, 15, 90, 90, 32};
  for (int c = 0; c < 9; ++c) g.SetColHidden(c, c == 1 || c == 4 || c == 7 || c == 8);
  FBaseTextWidth = 391;
  for (int r = 1; r < g.RowCount(); ++r)
    if (g.SetActiveCell(r, 6)) break;
  ShowRows();
  AdjustTextColumn();
}

void TfKapForklar::BuildRows(KtRec& reader) {
  FTitles = {"Tekst", "", "", "", "", "", "", "", ""};
  FSides.assign(RowCapacity, IngenSide);
  FOverskrift.assign(RowCapacity, 0);
  for (std::size_t i = 0; i < cRows.size(); ++i) {
    const R& r = cRows[i];
    TEntryRowDef d;
    d.FieldNo = r.Felt;
    d.ShownText = "   ";
    d.LineCode = "  ";
    d.TextNo = r.Tekst;
    d.Loc = r.Blok ? TRecordLoc::FieldBlock(r.Blok) : TRecordLoc::ZeroBlock();
    d.Kind = r.Kind;
    d.HasSubSpec = r.Felt != 0;
    d.HelpContext = cRowHelp;
    FAdding = static_cast<int>(i);
    AddRow(d, reader, static_cast<int>(i) + 1, 0);
  }
}

void TfKapForklar::RowAdded(int page, int row) {
  const R& r = cRows[FAdding];
  TEntryPage& p = FPages[page];
  FSides[row - 1] = r.Side;
  FOverskrift[row - 1] = r.Overskrift;
  if (r.Overskrift) p.RowTexts[row - 1].Text = FastTekst(r.Overskrift);
  // The person's two cells are the two sides; the row's own rules replace the person columns'.
  TRowCellState& st = p.RowStates[row - 1];
  const uint8_t kind = st.Kind;
  st = TRowCellState{};
  st.Kind = kind;
  auto state = [&](bool used, int column) -> uint8_t {
    if (!used || r.Felt == 0) return cSubSpecImpossible;
    return GetFeltLineCount(*Kunde, r.Felt, FPerson, column) > 0 ? cSubSpecLines : cSubSpecNone;
  };
  st.SubSpec1 = state(r.Side & KunA, 1);
  st.SubSpec2 = state(r.Side & KunB, 2);
  LockAllCells(st);
  if (kind == cRowComputed) SetComputedCells(st, true, true);
  if (kind == cRowEditable) {
    if ((r.Side & KunA) && st.SubSpec1 != cSubSpecLines) OpenPerson1Cells(st), LockCell(st, 2);
    if ((r.Side & KunB) && st.SubSpec2 != cSubSpecLines) OpenPerson2Cells(st), LockCell(st, 4);
  }
}

double TfKapForklar::Side(int row, int side) const {
  return row >= 1 && row <= RowCapacity ? FGridAmounts[row - 1].GetBel(FPerson, side) : 0;
}

bool TfKapForklar::CellChanged() {
  if (!HasRows()) return false;
  const TEntryGrid& g = Grid();
  const int row = g.ActiveRow(), col = g.ActiveCol();
  if ((col != 3 && col != 6) || row < 1 || row > RowCapacity) return false;
  const int side = col == 3 ? 1 : 2;
  const double shown = RoundDecimals(0, FGridAmounts[row - 1].GetBel(FPerson, side));
  const double stored = RoundDecimals(0, FPages[0].RowAmounts[row - 1].GetBel(FPerson, side));
  if (shown == stored) return false;
  // The customer is changed too, so that closing the customer asks to save it.
  if (Shell.MarkChanged) Shell.MarkChanged();
  DataChanged = true;
  return true;
}

void TfKapForklar::CellEdited(int row, int col) {
  if (col != 3 && col != 6) return;
  FGridAmounts[row - 1].SetBel(FPerson, col == 3 ? 1 : 2, Grid().Number(row, col));
  if (CellChanged()) StoreRow(false);
}

void TfKapForklar::ShowRowExtra(int row) {
  TEntryGrid& g = Grid();
  const TRowCellState& st = FGridStates[row - 1];
  const TSide side = FSides[row - 1];
  auto blank = [&](int col) {
    TCell& c = g.Cell(row, col);
    c.Component = cEmptyComponent;
    c.Text.clear();
    c.Locked = true;
  };
  for (int col : {4, 7}) g.Cell(row, col).Locked = true;
  if (st.Kind == cRowTitles) {
    const bool formue = row <= 3;
    g.Cell(row, 3).Text = formue ? "PRIMO" : "UDGIFT";
    g.Cell(row, 6).Text = formue ? "ULTIMO" : "INDTÆGT";
    for (int col : {0, 2, 3, 5, 6}) {
      TCell& c = g.Cell(row, col);
      c.Color = clAqua;
      c.FontColor = clBlack;
      c.Bold = false;
    }
    return;
  }
  if (st.Kind == cRowSection) {
    g.Cell(row, 0).FontColor = clNavy;
    g.Cell(row, 0).Bold = false;
    return;
  }
  if (!(side & KunA)) {
    for (int col : {3, 4}) blank(col);
    g.Cell(row, 2).Invisible = true;
  } else {
    g.Cell(row, 3).Number = RoundDecimals(0, Side(row, 1));
  }
  if (!(side & KunB)) {
    for (int col : {6, 7}) blank(col);
    g.Cell(row, 5).Invisible = true;
  } else {
    g.Cell(row, 6).Number = RoundDecimals(0, Side(row, 2));
  }
}

bool TfKapForklar::OpenSubSpec(int side, int row, bool& accepted, int textNo, int fieldNo) {
  accepted = false;
  const int column = side == 1 ? 2 : 5;
  const int kind = SpecKind(fieldNo, column);
  std::error_code ec;
  if (!std::filesystem::exists(FCustomerFile, ec)) SaveRows();
  if (!OpenSpec) return false;
  TFeltCelle& field = Block(TRecordLoc::FieldBlock(fieldNo));
  bool hasLines = false;
  SubDialogOpen = true;
  try {
    accepted = OpenSpec(FPerson, side, fieldNo, textNo, GetKapForklarTekstNr(fieldNo), kind, field, hasLines);
  } catch (...) {
    SubDialogOpen = false;
    throw;
  }
  SubDialogOpen = false;
  if (!accepted) return false;
  FPages[0].RowAmounts[row - 1] = FGridAmounts[row - 1] = field;
  StoreRow(true);
  return hasLines;
}

bool TfKapForklar::AcceptDrop(int column, int row, TFeltCelle& block, bool& accepted, double amount) {
  accepted = true;
  if (row < 1 || row > RowCapacity) return false;
  block = FGridAmounts[row - 1];
  if (column != 3 && column != 4 && column != 6 && column != 7) return true;
  const int side = column == 3 ? 1 : column == 6 ? 2 : 0;
  const uint8_t used = side == 1 ? KunA : side == 2 ? KunB : 0;
  if (side == 0 || !(FSides[row - 1] & used) || FGridStates[row - 1].Locked[side == 1 ? 0 : 2] != 0) {
    ShowInfo("Beløb kan kun overføres til åbne felter");
    accepted = false;
    return false;
  }
  block.SetBel(FPerson, side, amount);
  return true;
}

int TfKapForklar::RemarkColumn(const TBemaerkning& bem) const { return bem.Column == 2 ? 6 : 3; }
