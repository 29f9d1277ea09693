// The table component: column objects over the bound table's cells.
#include "print/prttableprint.h"

#include <algorithm>

#include "print/prtprog.h"
#include "print/prttable.h"

// ---- TSingCell ----
TCellObj* TSingCell::Cell() const {
  const int32_t i = Owner.IndexOf(*this);
  if (i < 0 || !Owner.Table) return nullptr;
  return Owner.Table->GetCell(i);
}

template <class F>
void TSingCell::Change(F f) {
  if (TCellObj* c = Cell()) {
    f(c->Rec);
    Owner.MarkChanged();
  }
}

void TSingCell::SetJust(uint8_t just) {
  Change([&](TCellRec& r) { r.CellTyp = just <= RightCell ? just : static_cast<uint8_t>(DecimCell); });
}

void TSingCell::SetWidth(double width) {
  Change([&](TCellRec& r) { r.Width = width < 0 ? 0.0f : static_cast<float>(width); });
}

double TSingCell::GetWidth() const {
  const TCellObj* c = Cell();
  return c ? c->Rec.Width : 0.0;
}

void TSingCell::SetLeftMargin(double m) {
  Change([&](TCellRec& r) { r.LMargin = static_cast<float>(m); });
}
void TSingCell::SetRightMargin(double m) {
  Change([&](TCellRec& r) { r.RMargin = static_cast<float>(m); });
}
void TSingCell::SetTopLine(int32_t w) {
  Change([&](TCellRec& r) { r.TopLinW = w; });
}
void TSingCell::SetBotLine(int32_t w) {
  Change([&](TCellRec& r) { r.BotLinW = w; });
}
void TSingCell::SetLeftLine(int32_t w) {
  Change([&](TCellRec& r) { r.LeftLinW = w; });
}
void TSingCell::SetRightLine(int32_t w) {
  Change([&](TCellRec& r) { r.RightLinW = w; });
}
void TSingCell::SetShade(int32_t color) {
  Change([&](TCellRec& r) { r.ShadeColor = color; });
}
void TSingCell::SetAutoWidth(bool on) {
  Change([&](TCellRec& r) { r.Autowidth = on; });
}

bool TSingCell::GetAutoWidth() const {
  const TCellObj* c = Cell();
  return c && c->Rec.Autowidth;
}

void TSingCell::SetClip(bool on) {
  Change([&](TCellRec& r) { r.ClipOn = on; });
}
void TSingCell::SetWrap(bool on) {
  Change([&](TCellRec& r) { r.CellWrapOn = on; });
}
void TSingCell::SetBotLine2Dist(double dist) {
  Change([&](TCellRec& r) { r.BotLine2Dist = dist; });
}
// The fill values mark the table changed like every other column value, so a change of the
// fill alone reaches the document too.
void TSingCell::SetFillOn(uint8_t on) {
  Change([&](TCellRec& r) { r.FillOn = on != 0; });
}
void TSingCell::SetFillChar(char ch) {
  Change([&](TCellRec& r) { r.FillChar = ch; });
}
void TSingCell::SetFillSpaces(uint8_t spaces) {
  Change([&](TCellRec& r) { r.FillSpaces = spaces; });
}

// ---- TTablePrint ----
TTablePrint::~TTablePrint() = default;

void TTablePrint::SetProgPrint(TProgPrint0* progPrint) { ProgPrint = dynamic_cast<TProgPrint*>(progPrint); }

int32_t TTablePrint::IndexOf(const TSingCell& col) const {
  for (size_t i = 0; i < Columns.size(); ++i)
    if (Columns[i].get() == &col) return static_cast<int32_t>(i);
  return -1;
}

void TTablePrint::SetTable(TTableObj* table) {
  Columns.clear();
  Table = table;
  if (!table) return;
  for (int32_t i = 0; i < table->GetCellCount(); ++i) Columns.push_back(std::make_unique<TSingCell>(*this));
}

TSingCell& TTablePrint::Cell(uint16_t n) {
  if (Columns.size() <= n) {
    while (Columns.size() <= n) Columns.push_back(std::make_unique<TSingCell>(*this));
    MarkChanged();
  }
  return *Columns[n];
}

int32_t TTablePrint::ColumnCount() const { return Table ? Table->GetCellCount() : 0; }

bool TTablePrint::DeleteColumn(int32_t n) {
  if (!ProgPrint) return false;
  bool deleted = false;
  if (n >= 0 && n < ColumnCount() && Table->DeleteCell(n)) {
    if (n < static_cast<int32_t>(Columns.size())) Columns.erase(Columns.begin() + n);
    deleted = true;
  }
  MarkChanged();
  return deleted;
}

void TTablePrint::ClearColumns() {
  if (!ProgPrint) return;
  while (ColumnCount() > 0 && DeleteColumn(0)) {
  }
  Columns.clear();
  MarkChanged();
}

void TTablePrint::SetRowHeight(double height) {
  if (!Table) return;
  Table->SetTableHeight(static_cast<float>(height));
  MarkChanged();
}

void TTablePrint::SetAvailableWidth(double width) {
  if (Table) Table->FitToWidth(static_cast<float>(width));
}

void TTablePrint::BeginTableHead() {
  if (!ProgPrint) return;
  ProgPrint->FlushPending();
  ProgPrint->GetDocument().BeginTableHeadDef();
  SetTable(ProgPrint->GetDocument().CurTable);
}

void TTablePrint::EndTableHead() {
  if (!ProgPrint) return;
  ProgPrint->FlushPending();
  ProgPrint->GetDocument().EndTableHeadDef();
  SetTable(ProgPrint->GetDocument().CurTable);
}

void TTablePrint::BeginCell(int16_t n) {
  if (!ProgPrint) return;
  ProgPrint->FlushPending();
  ProgPrint->GetDocument().BeginCell(n);
}

void TTablePrint::AddCellText(int16_t n, const std::string& text) {
  if (!ProgPrint) return;
  ProgPrint->FlushPending();
  ProgPrint->GetDocument().AddCellText(n, text);
}

void TTablePrint::EndCell() {
  if (!ProgPrint) return;
  ProgPrint->FlushPending();
  ProgPrint->GetDocument().EndCell();
}

void TTablePrint::AddTableCode(bool immediate, const std::string& codeStr) {
  if (!ProgPrint) return;
  ProgPrint->FlushPending();
  ProgPrint->GetDocument().AddTableUserCode(immediate, codeStr);
}

void TTablePrint::MarkChanged() {
  if (ProgPrint) ProgPrint->MarkTableChanged();
}
