#include "print/prthefoedit.h"

#include <algorithm>

#include "base/cp1252.h"

TPrtCell& THeaderFooterEditor::CellAt(int page, int col, int row) const {
  return *Cells(page).GetCell(HeaderCellNo(col, row) - 1);
}

TPrtCell& THeaderFooterEditor::ActiveCell() const {
  const TGridState& g = Grid[Page];
  return CellAt(Page, g.Col, g.Row);
}

void THeaderFooterEditor::MoveTo(int col, int row) { Select(col, row, col, row); }

void THeaderFooterEditor::Select(int col1, int row1, int col2, int row2) {
  auto klem = [](int v) { return std::clamp(v, 1, 3); };
  TGridState& g = Grid[Page];
  g.Col = klem(col1);
  g.Row = klem(row1);
  g.SelLeft = std::min(klem(col1), klem(col2));
  g.SelRight = std::max(klem(col1), klem(col2));
  g.SelTop = std::min(klem(row1), klem(row2));
  g.SelBottom = std::max(klem(row1), klem(row2));
}

bool THeaderFooterEditor::MultiSelect() const {
  const TGridState& g = Grid[Page];
  return g.SelLeft != g.SelRight || g.SelTop != g.SelBottom;
}

std::vector<TPrtCell*> THeaderFooterEditor::Targets() const {
  std::vector<TPrtCell*> v;
  if (!MultiSelect()) {
    v.push_back(&ActiveCell());
    return v;
  }
  const TGridState& g = Grid[Page];
  for (int r = g.SelTop; r <= g.SelBottom; ++r)
    for (int c = g.SelLeft; c <= g.SelRight; ++c) v.push_back(&CellAt(Page, c, r));
  return v;
}

void THeaderFooterEditor::SetText(const std::string& text) {
  const std::string t = Cp1252Truncate(text, cMaxCellText);
  for (TPrtCell* c : Targets()) c->Text = t;
}

void THeaderFooterEditor::SetWidth(double width) {
  for (TPrtCell* c : Targets()) c->Width = width;
}

void THeaderFooterEditor::SetShades(int pct) {
  pct = std::clamp(pct, 0, 100);
  for (TPrtCell* c : Targets()) {
    c->ShadesPct = pct;
    c->Shades = GreyShadeColor(pct);
  }
}

void THeaderFooterEditor::SetAdjustmentIndex(int index) {
  for (TPrtCell* c : Targets()) c->Adjustment = IndexToAdjustment(index);
}

void THeaderFooterEditor::SetWrap(bool on) {
  for (TPrtCell* c : Targets()) c->Wrap = on;
}

void THeaderFooterEditor::SetClip(bool on) {
  for (TPrtCell* c : Targets()) c->Clip = on;
}

void THeaderFooterEditor::SetAutoWidth(bool on) {
  for (TPrtCell* c : Targets()) c->AutoWidth = on;
}

void THeaderFooterEditor::SetFrames(const std::array<TFrameLine, 4>& frames) {
  for (TPrtCell* c : Targets()) c->FrameArr = frames;
}

void THeaderFooterEditor::SetFont(const std::string& name, int size, uint8_t style) {
  for (TPrtCell* c : Targets()) {
    c->Font.Name = name;
    c->Font.SetSize(size);
    c->Font.Style = style;
  }
}

bool THeaderFooterEditor::AppendCode(const std::string& code, std::string& fieldText) {
  const std::string kode = "%" + code + "%";
  bool alle = true;
  const std::vector<TPrtCell*> maal = Targets();
  for (TPrtCell* c : maal) {
    const std::string ny = (maal.size() == 1 ? fieldText : c->Text) + kode;
    if (Cp1252Length(ny) > cMaxCellText) {
      alle = false;
      if (maal.size() > 1) fieldText = c->Text;
      continue;
    }
    c->Text = ny;
    fieldText = ny;
  }
  return alle;
}

void THeaderFooterEditor::CopyFirstPage() {
  for (int i = 0; i < 9; ++i) *Dlg.PrtCellsRemainPages.GetCell(i) = *Dlg.PrtCellsPageOne.GetCell(i);
  Dlg.IncludeLineRemainPages = Dlg.IncludeLinePageOne;
}

std::string THeaderFooterEditor::AttributeText(uint8_t style) {
  std::string tekst;
  const uint8_t bits[] = {TFontDesc::fsBold, TFontDesc::fsItalic, TFontDesc::fsUnderline, TFontDesc::fsStrikeOut};
  for (int i = 0; i < 4; ++i) {
    if (!(style & bits[i])) continue;
    std::string navn;
    FontStyleText(i, navn);
    tekst += (tekst.empty() ? "" : ", ") + navn;
  }
  return tekst;
}
