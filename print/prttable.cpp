// Tables and cells.
#include "print/prttable.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <typeinfo>

#include "base/fileutil.h"
#include "base/strmdsk.h"
#include "base/tpstring.h"
#include "print/prttrans.h"

namespace {

constexpr int32_t SnapDistance = 4;

int32_t Snap(int32_t v, int32_t to) { return std::abs(v - to) <= SnapDistance ? to : v; }

uint16_t ToWord(int32_t v) { return static_cast<uint16_t>(std::clamp(v, 0, 65535)); }

std::string Whole(int32_t v) { return LeftPadCh(std::to_string(v), ' ', 12); }

}  // namespace

// ---- TCellObj ----
TCellObj::TCellObj() {
  std::memset(&Rec, 0, sizeof Rec);
  Rec.TopLinW = 1;
  Rec.LeftLinW = 1;
  Rec.ShadeColor = clWhite;
  Rec.ClipOn = true;
  Rec.CellWrapOn = true;
  Rec.FillChar = '.';
}

std::unique_ptr<TObjBase> TCellObj::CreateCopy() const {
  auto c = std::make_unique<TCellObj>();
  AssignTo(*c);
  return c;
}

bool TCellObj::IsEqual(const TObjBase* obj) const {
  if (!TCodeBaseObj::IsEqual(obj)) return false;
  if (std::memcmp(&Rec, &static_cast<const TCellObj*>(obj)->Rec, sizeof Rec) != 0) {
    NotEqualHook();
    return false;
  }
  return true;
}

void TCellObj::Save(TStrmDskObj& stream) const {
  TCodeBaseObj::Save(stream);
  stream.Write(&Rec, sizeof Rec);
}

void TCellObj::SetMarks(int32_t packed) {
  const auto b0 = static_cast<uint8_t>(packed & 0xFF);
  const auto b1 = static_cast<uint8_t>((packed >> 8) & 0xFF);
  const auto b2 = static_cast<uint8_t>((packed >> 16) & 0xFF);
  if (b0) Rec.TopMark = b0;
  if (b1) Rec.MidMark = b1;
  if (b2) Rec.BotMark = b2;
}

void TCellObj::WriteToText(std::ostream& f, uint8_t indent) const {
  static const char* const Kinds[] = {"LeftCell", "CenterCell", "RightCell", "DecimCell"};
  ObjWriteLine(f, Spaces(indent) + "<TCellObj>");
  auto line = [&](const std::string& s) { WriteIndentedLine(f, indent, s); };
  line(Rec.CellTyp < 4 ? std::string("CellTyp=") + Kinds[Rec.CellTyp] : "Ukendt CellTyp=" + std::to_string(Rec.CellTyp));
  line("Height=" + DumpNum(Rec.Height));
  line("Width=" + DumpNum(Rec.Width));
  line("LMargin=" + DumpNum(Rec.LMargin));
  line("RMargin=" + DumpNum(Rec.RMargin));
  line("XPos=" + DumpNum(Rec.XPos));
  line("HeightPix=" + Whole(Rec.HeightPix));
  line("WidthPix=" + Whole(Rec.WidthPix));
  line("XPosPix=" + Whole(Rec.XPosPix));
  line("FrameColor=" + Whole(Rec.FrameColor));
  line("ShadeColor=" + Whole(Rec.ShadeColor));
  line("TopLinW=" + Whole(Rec.TopLinW));
  line("BotLinW=" + Whole(Rec.BotLinW));
  line("LeftLinW=" + Whole(Rec.LeftLinW));
  line("RightLinW=" + Whole(Rec.RightLinW));
  line("Autowidth=" + BoolToText(Rec.Autowidth));
  line("LeftFixOn=" + BoolToText(GetLeftFixOn()));
  line("RightFixOn=" + BoolToText(GetRightFixOn()));
  line("RightFixLastOn=" + BoolToText(GetRightFixLastOn()));
  line("CellWrapOn    =" + BoolToText(Rec.CellWrapOn));
}

// ---- TTableObj ----
TTableObj::TTableObj() : Cells(std::make_unique<TObjList>()) {
  std::memset(&Rec, 0, sizeof Rec);
  Rec.CellLineFact = 0.05f;
  Rec.CellUpFact = 0.1f;
  Rec.CellDownFact = 0.1f;
  Rec.Region = Reg_Body;
}

void TTableObj::AssignTo(TTableObj& dest) const {
  AssignPos(dest);
  dest.Rec = Rec;
  dest.Cells->Clear(true);
  for (int32_t i = 0; i < Cells->GetCount(); ++i) {
    TObjBase* item = Cells->GetItem(i);
    if (!item || typeid(*item) != typeid(TCellObj)) throw EPrtTableWidth("CellError: i=" + std::to_string(i));
    dest.Cells->Add(item->CreateCopy());
  }
  dest.Trans = Trans;
  dest.Docu = Docu;
}

std::unique_ptr<TObjBase> TTableObj::CreateCopy() const {
  auto c = std::make_unique<TTableObj>();
  AssignTo(*c);
  return c;
}

void TTableObj::ResetObj() {
  TPosCodeObj::ResetObj();
  Cells->ResetObj();
}

bool TTableObj::IsEqual(const TObjBase* obj) const {
  if (!TPosCodeObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TTableObj&>(*obj);
  if (std::memcmp(&Rec, &o.Rec, sizeof Rec) != 0 || !Cells->IsEqual(o.Cells.get())) {
    NotEqualHook();
    return false;
  }
  return true;
}

void TTableObj::Save(TStrmDskObj& stream) const {
  TPosCodeObj::Save(stream);
  stream.Write(&Rec, sizeof Rec);
  Cells->Save(stream);
}

TCellObj* TTableObj::GetCell(int32_t index) {
  index = std::max(index, 0);
  bool grown = false;
  if (Cells->GetCount() == 0) {
    Cells->Add(std::make_unique<TCellObj>());
    grown = true;
  }
  if (index >= Cells->GetCount()) {
    const TCellRec last = CellAt(Cells->GetCount() - 1).Rec;
    while (Cells->GetCount() <= index) {
      auto c = std::make_unique<TCellObj>();
      c->Rec = last;
      Cells->Add(std::move(c));
    }
    grown = true;
  }
  if (grown) CalcPositions();
  return &CellAt(index);
}

bool TTableObj::DeleteCell(int32_t index) {
  if (index < 0 || index >= Cells->GetCount()) return false;
  TObjBase* c = Cells->GetItem(index);
  Cells->Delete(index);
  delete c;
  CalcPositions();
  return true;
}

float TTableObj::GetTableHeight() const { return Rec.TableHeight.Called ? Rec.TableHeight.Value : 0.0f; }

void TTableObj::SetTableHeight(float h) {
  if (IsNearZero(h)) {
    Rec.TableHeight = {false, 0.0f};
    return;
  }
  Rec.TableHeight = {true, h};
  if (Rec.Region == Reg_Body) {
    for (int32_t i = 0; i < Cells->GetCount(); ++i) CellAt(i).SetHeight(h);
    CalcPositions();
  }
}

float TTableObj::TotalWidth() const {
  float sum = 0;
  for (int32_t i = 0; i < Cells->GetCount(); ++i) sum += CellAt(i).GetWidth();
  return sum;
}

void TTableObj::FitToWidth(float avail) {
  if (Cells->GetCount() == 0) return;
  const float excess = TotalWidth() - avail;
  float autoSum = 0;
  for (int32_t i = 0; i < Cells->GetCount(); ++i)
    if (CellAt(i).Rec.Autowidth) autoSum += CellAt(i).GetWidth();
  if (autoSum == 0) {
    TCellObj& last = CellAt(Cells->GetCount() - 1);
    last.Rec.Autowidth = true;
    autoSum = last.GetWidth();
  }
  if (autoSum <= 0 || excess >= autoSum) return;
  const float factor = 1 - excess / autoSum;
  for (int32_t i = 0; i < Cells->GetCount(); ++i)
    if (CellAt(i).Rec.Autowidth) CellAt(i).SetWidth(CellAt(i).GetWidth() * factor);
  CalcPositions();
}

int32_t TTableObj::MergeVerticalLines() {
  int32_t n = 0;
  for (int32_t i = 0; i + 1 < Cells->GetCount(); ++i) {
    TCellObj& l = CellAt(i);
    TCellObj& r = CellAt(i + 1);
    if (r.Rec.LeftLinW > 0 && l.Rec.RightLinW > 0) {
      const auto right = l.Rec.RightLinW, left = r.Rec.LeftLinW;  // copies: the record is packed
      l.Rec.RightLinW = std::max(right, left);
      r.Rec.LeftLinW = 0;
      ++n;
    }
  }
  return n;
}

void TTableObj::CalcPositions() {
  float x = 0;
  for (int32_t i = 0; i < Cells->GetCount(); ++i) {
    TCellObj& c = CellAt(i);
    if (i > 0) x = CellAt(i - 1).Rec.XPos + CellAt(i - 1).Rec.Width;
    c.Rec.XPos = x;
    c.Rec.XPosPix = Trans && i > 0 ? ToWord(Trans->SizeXToDevice(x)) : 0;
    c.Rec.HeightPix = Trans ? ToWord(Trans->SizeYToDevice(c.Rec.Height)) : 0;
    c.Rec.WidthPix = Trans ? ToWord(Trans->SizeXToDevice(c.Rec.Width)) : 0;
  }
}

bool TTableObj::GetCellRect(int32_t index, int32_t prevBottom, TPrtRect& rect, double minHeight, double y,
                            double x) {
  if (index < 0 || index >= Cells->GetCount() || !Trans) return false;
  TPrtCanvas* canvas = Trans->GetCanvas();
  int32_t bottom = 0, prevRight = 0;
  for (int32_t i = 0; i <= index; ++i) {
    const TCellObj& c = CellAt(i);
    if (canvas) canvas->Pen.Color = c.Rec.FrameColor;
    const int32_t cx = Trans->XToDevice(x + c.Rec.XPos);
    const int32_t cy = Trans->YToDevice(y);
    const int32_t w = Trans->SizeXToDevice(c.Rec.Width);
    if (i == 0) bottom = cy + Trans->SizeYToDevice(std::max(minHeight, static_cast<double>(c.Rec.Height))) - 1;
    const int32_t top = Snap(cy, prevBottom);
    const int32_t left = Snap(cx, prevRight);
    const int32_t right = cx + w - 1;
    if (i == index) rect = {left, top, right, bottom};
    prevRight = right;
  }
  return true;
}

int32_t TTableObj::DrawRowFrame(TPrtEngineState& state, double lineHeight, double y, double x) {
  if (Cells->GetCount() == 0 || !Trans) return 0;
  TPrtCanvas* canvas = Trans->GetCanvas();
  if (!canvas) return 0;
  TPrtCanvas& c = *canvas;
  const double rowH = std::max(static_cast<double>(GetTableHeight()), lineHeight);
  const TPrtPen oldPen = c.Pen;
  const TPrtPoint oldPos = c.PenPos;
  const TPrtBrush oldBrush = c.Brush;

  int32_t commonTop = CellAt(0).Rec.TopLinW, commonBottom = CellAt(0).Rec.BotLinW;
  for (int32_t i = 1; i < Cells->GetCount(); ++i) {
    if (CellAt(i).Rec.TopLinW != commonTop) commonTop = 0;
    if (CellAt(i).Rec.BotLinW != commonBottom) commonBottom = 0;
  }

  int32_t segments = 0;
  auto line = [&](int32_t width, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    c.Pen.Width = width;
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
    ++segments;
  };

  int32_t bottom = 0, prevRight = 0, rowLeft = 0, rowTop = 0;
  for (int32_t i = 0; i < Cells->GetCount(); ++i) {
    TCellObj& cell = CellAt(i);
    c.Pen.Color = cell.Rec.FrameColor;
    int32_t cx = Trans->XToDevice(x + cell.Rec.XPos);
    int32_t top = Trans->YToDevice(y);
    if (i == 0) bottom = top + Trans->SizeYToDevice(rowH) - 1;
    const int32_t right = cx + Trans->SizeXToDevice(cell.Rec.Width) - 1;
    top = Snap(top, state.LastRowBottom);
    cx = Snap(cx, prevRight);
    if (i == 0) {
      rowLeft = cx;
      rowTop = top;
    }
    if (state.TableLinesOn) {
      const bool shaded = cell.Rec.ShadeColor != clWhite;
      if (shaded) {
        c.Brush = {bs_Solid, cell.Rec.ShadeColor};
        c.FillRect({cx, top + 2, right, bottom + 2});
      }
      if (cell.Rec.TopLinW > 0 && (commonTop == 0 || shaded)) line(cell.Rec.TopLinW, cx, top, right, top);
      const bool second = cell.Rec.BotLine2Dist > 0.0001;
      if ((cell.Rec.BotLinW > 0 || second) && (commonBottom == 0 || shaded)) {
        line(cell.Rec.BotLinW, cx, bottom, right, bottom);
        if (second) {
          const int32_t y2 = bottom - Trans->SizeYToDevice(cell.Rec.BotLine2Dist);
          line(cell.Rec.BotLinW, cx, y2, right, y2);
        }
      }
      if (cell.Rec.LeftLinW > 0) line(cell.Rec.LeftLinW, cx, top, cx, bottom);
      if (cell.Rec.RightLinW > 0) line(cell.Rec.RightLinW, right, top, right, bottom);
    }
    // Marks serve the one row they were set for, table lines or not.
    if (cell.Rec.TopMark == 1) line(1, cx, top, right, top);
    if (cell.Rec.TopMark == 2) {
      line(1, cx, top, right, top);
      line(1, cx, top + 5, right, top + 5);
    }
    const int32_t m = (top + bottom) / 2;
    if (cell.Rec.MidMark == 1) line(1, cx, m, right, m);
    if (cell.Rec.MidMark == 2) {
      line(1, cx, m - 2, right, m - 2);
      line(1, cx, m + 3, right, m + 3);
    }
    if (cell.Rec.BotMark == 1) line(1, cx, bottom, right, bottom);
    if (cell.Rec.BotMark == 2) {
      line(1, cx, bottom, right, bottom);
      line(1, cx, bottom - 5, right, bottom - 5);
    }
    cell.Rec.TopMark = cell.Rec.MidMark = cell.Rec.BotMark = 0;
    prevRight = right;
  }

  if (state.TableLinesOn) {
    c.Pen.Color = CellAt(0).Rec.FrameColor;
    const TLastFrameLine& last = state.LastFrameLine;
    if (commonTop > 0) {
      const bool coveredByLast = last.Valid && std::abs(last.Y - rowTop) <= SnapDistance &&
                                 std::abs(last.Left - rowLeft) <= SnapDistance &&
                                 std::abs(last.Left + last.Length - prevRight) <= SnapDistance &&
                                 last.PenWidth >= commonTop;
      if (!coveredByLast) line(commonTop, rowLeft, rowTop, prevRight, rowTop);
    }
    if (commonBottom > 0) {
      line(commonBottom, rowLeft, bottom, prevRight, bottom);
      state.LastFrameLine = {true, rowLeft, bottom, prevRight - rowLeft, commonBottom};
    } else {
      state.LastFrameLine = {};
    }
  }
  state.LastRowBottom = bottom;
  c.Pen = oldPen;
  c.PenPos = oldPos;
  c.Brush = oldBrush;
  return segments;
}

void TTableObj::WriteToText(std::ostream& f, uint8_t indent) const {
  auto at = [&](int in, const std::string& s) { ObjWriteLine(f, Spaces(in) + s); };
  at(indent, "****TTableObj****" + HexPtr(this));
  at(indent + 5, "CellUpFact   =" + DumpNum(Rec.CellUpFact));
  at(indent + 5, "CellDownFact =" + DumpNum(Rec.CellDownFact));
  at(indent + 5, "CellCount    =" + std::to_string(Cells->GetCount()));
  at(indent + 5, "**Reg_Body**");
  at(indent + 8, "TableHeightCalled =" + BoolToText(Rec.TableHeight.Called));
  at(indent + 8, "TableHeight       =" + DumpNum(Rec.TableHeight.Value));
  at(indent + 8, "TableLMarginCalled =" + BoolToText(Rec.TableLMargin.Called));
  at(indent + 8, "TableLMargin       =" + DumpNum(Rec.TableLMargin.Value));
  at(indent + 8, "TableRMarginCalled =" + BoolToText(Rec.TableRMargin.Called));
  at(indent + 8, "TableRMargin       =" + DumpNum(Rec.TableRMargin.Value));
  at(indent + 5, "*Table-Body*");
  for (int32_t i = 0; i < Cells->GetCount(); ++i) Cells->GetItem(i)->WriteToText(f, static_cast<uint8_t>(indent + 8));
}

// ---- Row metrics ----
void RowMetrics(const TTableObj& table, bool useFixed, double& height, double& baseOffset, double descent,
                double ascent) {
  const double e = ascent + descent;
  height = e * (1 + table.Rec.CellUpFact + table.Rec.CellDownFact);
  baseOffset = ascent + e * table.Rec.CellUpFact;
  if (useFixed && table.Rec.TableHeight.Called) {
    height = table.Rec.TableHeight.Value;
    baseOffset = ascent + (table.Rec.TableHeight.Value - e) / 2;
  }
}

void WrappedRowMetrics(const TTableObj& table, bool useFixed, const TLineObj& line, double& baseOffset,
                       double& height, double descent, double ascent) {
  const TTableRec& r = table.Rec;
  bool any = false;
  double g = 0, h = 0;
  for (int32_t i = 0; i < line.GetCodeList().GetCount(); ++i) {
    const auto* w = dynamic_cast<const TCodeWrapObj*>(line.GetCodeList().GetItem(i));
    if (!w || w->GetPartCount() <= 1) continue;
    const double n = w->GetPartCount();
    const double we = static_cast<double>(w->Ascent) + w->Descent;
    const double gi = we * n * (1 + r.CellLineFact) + we * (r.CellUpFact + r.CellDownFact - r.CellLineFact);
    const double hi = gi - we * r.CellDownFact - w->Descent;
    g = any ? std::max(g, gi) : gi;
    h = any ? std::max(h, hi) : hi;
    any = true;
  }
  if (!any) {
    RowMetrics(table, useFixed, height, baseOffset, descent, ascent);
    return;
  }
  const double e = ascent + descent;
  const double h0 = ascent + e * r.CellUpFact;
  const double g0 = e * (1 + r.CellUpFact + r.CellDownFact);
  if (h < h0) {
    g += h0 - h;
    h = h0;
  }
  if (g < g0) {
    h += g0 - g;
    g = g0;
  }
  if (g - h < g0 - h0) g = h + (g0 - h0);
  // A fixed height gives a row at least as tall as its wrapped lines, the lines centred in it.
  if (useFixed && r.TableHeight.Called && r.TableHeight.Value > g) {
    h += (r.TableHeight.Value - g) / 2;
    g = r.TableHeight.Value;
  }
  height = g;
  baseOffset = h;
}

bool WrappedLineBase(const TTableObj& table, const TCodeWrapObj& wrap, int32_t k, double& base, double lastBase) {
  const int32_t n = wrap.GetPartCount();
  if (n < k) return false;
  base = lastBase - (n - k) * (static_cast<double>(wrap.Ascent) + wrap.Descent) * (1 + table.Rec.CellLineFact);
  return true;
}
