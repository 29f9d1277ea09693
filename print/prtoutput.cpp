// The print document's output: page ranges with copies, drawing a page and its lines on the
// device, text positions of tabs and cells, and the debug dump.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <typeinfo>

#include "base/numdate.h"
#include "base/tpstring.h"
#include "print/prtdocu.h"

namespace {

bool IsPlainText(const TObjBase* c) { return c && typeid(*c) == typeid(TCodeStrObj); }

bool IsSingle(const TObjBase* c, uint8_t kind) {
  const auto* s = dynamic_cast<const TCodeSingObj*>(c);
  return s && s->Kind == kind;
}

bool IsInteger(const TObjBase* c, uint8_t kind) {
  const auto* s = dynamic_cast<const TCodeIntegerObj*>(c);
  return s && s->Kind == kind;
}

char DecimalSeparator() { return ','; }

}  // namespace

struct TDocuObj::TDrawState {
  TSettingsRec Start;
  double X = 0;
  bool InCell = false;
  bool Clip = true;
  int32_t Col = -1;
  TCellObj* Cell = nullptr;
  TPrtRect Rect;
  double CellStartX = 0;
  bool CellHasWrap = false;
  bool FillPending = false;
  double FillStart = 0;
  double TextEnd = 0;
  double TextY = 0;
};

// ---- printing ----
void TDocuObj::PrintPages(bool startJob) {
  if (!Trans) return;
  Trans->SetDeviceKind(dk_Printer);
  if (startJob) Trans->Printer.BeginDoc();
  Trans->Refresh();
  const int32_t count = GetPageCount();
  int32_t last = count > 0 ? count - 1 : 0;
  int32_t first = 0;
  if (PrintRange == prPageNums) {
    if (FromPage > 0) first = count < FromPage + 1 ? 0 : FromPage;
    if (ToPage < last && ToPage >= first) last = ToPage;
  }
  // No copies asked for, none printed.
  const int32_t copies = std::max(0, Copies);
  if (count > 0 && copies > 0) {
    // Collated copies print as whole runs of the range; uncollated ones repeat each page.
    if (Collate) {
      for (int32_t c = 0; c < copies; ++c) {
        if (c > 0) Trans->Printer.NewPage();
        for (int32_t p = first; p <= last; ++p) {
          PaintPage(static_cast<uint16_t>(p));
          if (p < last) Trans->Printer.NewPage();
        }
      }
    } else {
      for (int32_t p = first; p <= last; ++p) {
        for (int32_t c = 0; c < copies; ++c) {
          if (c > 0) Trans->Printer.NewPage();
          PaintPage(static_cast<uint16_t>(p));
        }
        if (p < last) Trans->Printer.NewPage();
      }
    }
  }
  if (startJob) {
    Trans->Printer.EndDoc();
    Trans->SetDeviceKind(dk_Preview);
    Trans->Refresh();
  }
}

void TDocuObj::PaintPage(uint16_t index) {
  if (!Trans || GetPageCount() == 0) return;
  Trans->PrepareCanvas();
  if (Trans->GetTwoPages()) {
    if (index >= GetPageCount()) return;
    Trans->SetCurrentPage(1);
    Trans->ErasePage();
    Trans->SetCurrentPage(0);
    Trans->ErasePage();
    DrawPage(*GetPage(index));
    if (TDocuPageObj* next = GetPage(index + 1)) {
      Trans->SetCurrentPage(1);
      Trans->ErasePage();
      DrawPage(*next);
    }
    Trans->SetCurrentPage(0);
  } else {
    Trans->SetCurrentPage(0);
    Trans->ErasePage();
    if (TDocuPageObj* p = GetPage(index)) DrawPage(*p);
  }
}

void TDocuObj::DrawPage(const TDocuPageObj& page) {
  const TSettingsRec kept = DocSettings;
  TTableObj* keptTable = CurTable;
  CurTab = page.Header->Tab.get();
  CurTable = page.Header->Table.get();
  ApplySettings(page.Header->Settings);
  ClipToMargins = true;
  DrawLines(*page.Header->Page, DocSettings.TopMargin);
  ClipToMargins = false;
  CurTable = keptTable;

  CurTab = page.Tab.get();
  ApplySettings(page.Settings);
  DrawLines(*page.Page, DocSettings.TopMargin + page.Header->Page->Height_Page);

  CurTab = page.Footer->Tab.get();
  keptTable = CurTable;
  CurTable = page.Footer->Table.get();
  ApplySettings(page.Footer->Settings);
  ClipToMargins = true;
  DrawLines(*page.Footer->Page, GetPaperHeight() - DocSettings.BotMargin - page.Footer->Page->Height_Page);
  ClipToMargins = false;
  CurTable = keptTable;
  ApplySettings(kept);
}

void TDocuObj::DrawLines(const TPageObj& part, double y0) {
  for (int32_t i = 0; i < part.GetLineCount(); ++i) DrawLine(*part.LineAt(i), y0);
}

// ---- one line ----
void TDocuObj::DrawLine(const TLineObj& line, double y0) {
  if (line.Rec.Height_Line <= 0 || !Trans) return;
  TPrtCanvas* canvas = Canvas();
  if (!canvas) return;
  TDrawState ds;
  ds.Start = DocSettings;
  if (line.Rec.IsTableOn) {
    // A row that sets up its own layout is framed with it, not with the row's before.
    for (int32_t i = 0; i < line.GetCodeCount() && !IsSingle(line.CodeAt(i), csk_CR); ++i)
      if (auto* t = dynamic_cast<TTableObj*>(line.CodeAt(i))) {
        CurTable = t;
        t->SetTrans(Trans);
        break;
      }
    DrawRowFrame(line, 0, y0);
  }
  const double baseY = y0 + line.Rec.PosFromTop;
  auto textOut = [&](double x, double y, const std::string& s) {
    const TPrtBrush oldBrush = canvas->Brush;
    if (ds.InCell) canvas->Brush.Style = bs_Clear;
    const TPrtRect* clip = ds.InCell && ds.Clip ? &ds.Rect : nullptr;
    TPrtRect margins;
    if (!clip && ClipToMargins) {
      const double left = DocSettings.LeftMargin, right = GetPaperWidth() - DocSettings.RightMargin;
      if (x < left || x + TextWidth(s) > right) {
        margins = {Trans->XToDevice(left), Trans->YToDevice(0), Trans->XToDevice(right),
                   Trans->YToDevice(GetPaperHeight())};
        clip = &margins;
      }
    }
    canvas->TextOut(Trans->XToDevice(x), Trans->YToDevice(y), s, clip);
    canvas->Brush = oldBrush;
  };
  for (int32_t i = 0; i < line.GetCodeCount(); ++i) {
    TObjBase* code = line.CodeAt(i);
    if (const auto* b = dynamic_cast<const TCodeBooleanObj*>(code)) {
      if (b->Kind == cbk_TABLEON) {
        TableOn = b->Value;
      } else if (b->Kind == cbk_TBLLINESON) {
        if (State.GraphicsOn) State.TableLinesOn = b->Value;
      } else {
        ApplyFontCode(code);
      }
    } else if (IsPlainText(code)) {
      const std::string& text = GetCodeText(code);
      if (text.empty()) continue;
      if (!ds.InCell) {
        const TSettingsRec now = DocSettings;
        ApplySettings(ds.Start);
        ds.X = CodeXPos(line, i);
        ApplySettings(now);
        textOut(DocSettings.LeftMargin + ds.X, baseY, text);
      } else {
        textOut(DocSettings.LeftMargin + ds.X, baseY, text);
        ds.X += TextWidth(text);
      }
      if (ds.FillPending) {
        ds.TextEnd = ds.X;
        ds.TextY = baseY;
      }
    } else if (auto* w = dynamic_cast<TCodeWrapObj*>(code)) {
      if (!ds.InCell || !ds.Cell || !CurTable) continue;
      const int32_t n = w->GetPartCount();
      const TCellRec& c = ds.Cell->Rec;
      for (int32_t j = 1; j <= n; ++j) {
        double base = 0;
        if (!WrappedLineBase(*CurTable, *w, j, base, line.Rec.PosFromTop)) continue;
        const double pw = w->GetPartWidth(j - 1);
        double x = ds.X;
        switch (c.CellTyp) {
          case LeftCell: x = ds.X + c.LMargin; break;
          case CenterCell: x = ds.X + (c.Width + c.LMargin - c.RMargin) / 2 - pw / 2; break;
          default: x = ds.X + c.Width - c.RMargin - pw; break;
        }
        textOut(DocSettings.LeftMargin + x, y0 + base, w->GetPart(j - 1));
        if (ds.FillPending && j == n) {
          ds.TextEnd = x + pw;
          ds.TextY = y0 + base;
        }
      }
    } else if (const auto* t = dynamic_cast<const TCodeTxtObj*>(code)) {
      if (t->TxtKind == ctk_FONTNAME) ApplyFontCode(code);
    } else if (dynamic_cast<const TCodeIntegerObj*>(code) || dynamic_cast<const TCodeLongIntObj*>(code)) {
      if (IsInteger(code, cik_BEGINCELL)) {
        const int32_t col = static_cast<const TCodeIntegerObj*>(code)->Value;
        if (CurrentCell == -1 && CurTable && col >= 0 && CurTable->GetCellCount() > col &&
            SetUpCell(ds, line, i, col, y0)) {
          ds.InCell = true;
          if (ds.Cell->Rec.FillOn && ds.Cell->Rec.CellTyp == LeftCell) {
            ds.FillPending = true;
            ds.FillStart = ds.X;
            ds.TextEnd = ds.X;
            ds.TextY = baseY;
          }
        }
      } else if (IsInteger(code, cik_ENDCELL)) {
        if (ds.InCell && ds.FillPending) DrawFill(ds, y0, line);
        ds.FillPending = false;
        ds.InCell = false;
        ds.Cell = nullptr;
      } else {
        ApplyFontCode(code);
      }
    } else if (IsSingle(code, csk_CR)) {
      DrawRowFrame(line, i + 1, y0);
    } else if (const auto* d = dynamic_cast<const TCodeDoubleObj*>(code)) {
      switch (d->Kind) {
        case cdk_LMARGIN: DocSettings.LeftMargin = d->Value; break;
        case cdk_RMARGIN: DocSettings.RightMargin = d->Value; break;
        case cdk_TMARGIN: DocSettings.TopMargin = d->Value; break;
        case cdk_BMARGIN: DocSettings.BotMargin = d->Value; break;
        case cdk_EXTLEAD: ExtLead = d->Value; break;
        default: break;
      }
    } else if (auto* tab = dynamic_cast<TCodeTabObj*>(code)) {
      CurTab = tab;
    } else if (auto* table = dynamic_cast<TTableObj*>(code)) {
      CurTable = table;
      table->SetTrans(Trans);
    } else if (auto* s = dynamic_cast<TStregObj*>(code)) {
      if (s->StregMode & 1) s->SetX(DocSettings.LeftMargin + ds.X);
      if (s->StregMode & 2) s->SetY(baseY);
      s->Draw(*Trans);
    } else if (auto* box = dynamic_cast<TBoxObj*>(code)) {
      box->Draw(*Trans);
    } else if (auto* f = dynamic_cast<TFontExtObj*>(code)) {
      f->Draw(*Trans);
    } else if (auto* pic = dynamic_cast<TPicObj*>(code)) {
      DrawPicture(*pic, ds, y0, line);
    }
  }
}

void TDocuObj::DrawRowFrame(const TLineObj& line, int32_t from, double y0) {
  if (!CurTable || !Trans) return;
  bool content = false;
  int32_t linesOnCodes = 0;
  bool beforeLast = State.TableLinesOn;
  bool lastValue = State.TableLinesOn;
  int32_t end = line.GetCodeCount();
  for (int32_t i = from; i < line.GetCodeCount(); ++i) {
    const TObjBase* c = line.CodeAt(i);
    if (IsSingle(c, csk_CR)) {
      end = i;
      break;
    }
    if (IsPlainText(c) || dynamic_cast<const TCodeWrapObj*>(c) || IsSingle(c, csk_TBLON)) content = true;
    if (const auto* b = dynamic_cast<const TCodeBooleanObj*>(c); b && b->Kind == cbk_TBLLINESON) {
      if (++linesOnCodes >= 2) beforeLast = lastValue;
      lastValue = b->Value;
    }
  }
  if (!content) return;
  TTableObj& t = *CurTable;
  for (int32_t i = from; i < end; ++i) {
    const auto* cl = dynamic_cast<const TCellLineObj*>(line.CodeAt(i));
    if (!cl) continue;
    for (int32_t k = 0; k < cl->NrOfColls; ++k) {
      const int32_t col = cl->FirstColl - 1 + k;
      if (col < 0 || col >= t.GetCellCount()) continue;
      auto& cell = *static_cast<TCellObj*>(t.Cells->GetItem(col));
      cell.Rec.TopMark = cl->CellLineArr[0];
      cell.Rec.MidMark = cl->CellLineArr[1];
      cell.Rec.BotMark = cl->CellLineArr[2];
    }
  }
  const bool keptSwitch = State.TableLinesOn;
  State.TableLinesOn = State.GraphicsOn ? beforeLast : false;
  TTransObj* keptTrans = t.GetTrans();
  t.SetTrans(Trans);
  ODoubleCellLines += t.MergeVerticalLines();
  ONrOfLineTo += t.DrawRowFrame(State, line.Rec.Height_Line, y0 + line.Rec.PosFromTop - line.Rec.LineTop,
                                DocSettings.LeftMargin + t.GetX());
  t.SetTrans(keptTrans);
  State.TableLinesOn = keptSwitch;
}

bool TDocuObj::SetUpCell(TDrawState& ds, const TLineObj& line, int32_t index, int32_t col, double y0) {
  int32_t end = -1;
  for (int32_t i = index + 1; i < line.GetCodeCount(); ++i)
    if (IsInteger(line.CodeAt(i), cik_ENDCELL)) {
      end = i;
      break;
    }
  if (end < 0) return false;
  TCellObj& cell = *static_cast<TCellObj*>(CurTable->Cells->GetItem(col));
  const double left = CurTable->GetX() + cell.Rec.XPos;
  TPrtRect r;
  CurTable->SetTrans(Trans);
  if (!CurTable->GetCellRect(col, State.LastRowBottom, r, line.Rec.Height_Line,
                             y0 + line.Rec.PosFromTop - line.Rec.LineTop, DocSettings.LeftMargin + CurTable->GetX()))
    return false;
  ds.Rect = r;
  ds.Clip = cell.Rec.ClipOn;
  ds.Cell = &cell;
  ds.Col = col;
  ds.CellStartX = left;
  ds.CellHasWrap = false;
  for (int32_t i = index + 1; i < end; ++i)
    if (dynamic_cast<const TCodeWrapObj*>(line.CodeAt(i))) ds.CellHasWrap = true;
  if (ds.CellHasWrap) {
    ds.X = left;
    return true;
  }
  const bool decim = cell.Rec.CellTyp == DecimCell;
  double upto = 0;
  const double w = DecimalWidths(line, index, end, DecimalSeparator(), decim, upto);
  const TCellRec& c = cell.Rec;
  switch (c.CellTyp) {
    case LeftCell: ds.X = left + c.LMargin; break;
    case CenterCell: ds.X = left + (c.Width + c.LMargin - c.RMargin) / 2 - w / 2; break;
    case RightCell: ds.X = w > c.Width - c.RMargin ? left : left + c.Width - c.RMargin - w; break;
    // The separator at the decimal offset; when the part before it does not fit, as a right cell.
    default:
      if (upto <= c.Width - c.DecimPos) ds.X = left + c.Width - c.DecimPos - upto;
      else ds.X = w > c.Width - c.RMargin ? left : left + c.Width - c.RMargin - w;
      break;
  }
  return true;
}

void TDocuObj::DrawFill(TDrawState& ds, double, const TLineObj&) {
  if (!ds.Cell) return;
  const TCellRec& c = ds.Cell->Rec;
  std::string pattern(1, c.FillChar);
  pattern += std::string(c.FillSpaces, ' ');
  std::string fifty;
  for (int i = 0; i < 50; ++i) fifty += pattern;
  const double pw = TextWidth(fifty) / 50;
  if (pw <= 0) return;  // nothing to measure the fill by
  // The cell's text started at the left margin, a wrapped text at the cell's left edge.
  const double start = ds.FillStart + (ds.CellHasWrap ? c.LMargin : 0);
  const double room = c.Width - (ds.TextEnd - start);
  if (room <= 0) return;
  // The units that fill the room, rounded (halves to even), three left free.
  const int64_t k = static_cast<int64_t>(std::nearbyint(std::min(room / pw, 100000.0))) - 3;
  if (k <= 0) return;
  std::string fill;
  for (int64_t i = 0; i < k; ++i) fill += pattern;
  const double x = c.Width + start - c.RMargin - TextWidth(fill);
  const int32_t y = Trans->YToDevice(ds.TextY);
  if (y <= 0) return;
  TPrtCanvas* canvas = Canvas();
  const TPrtBrush old = canvas->Brush;
  canvas->Brush.Style = bs_Clear;
  canvas->TextOut(Trans->XToDevice(DocSettings.LeftMargin + x), y, fill, ds.Clip ? &ds.Rect : nullptr);
  canvas->Brush = old;
}

void TDocuObj::DrawPicture(TPicObj& pic, TDrawState& ds, double y0, const TLineObj& line) {
  if (ds.InCell) {
    if (ds.Cell) pic.DrawInRect(*Trans, ds.Rect);
    return;
  }
  const TSettingsRec& s = DocSettings;
  const double freeW = GetPaperWidth() - s.LeftMargin - s.RightMargin;
  const double freeH = GetPaperHeight() - s.TopMargin - s.BotMargin;
  const double pixCm = Trans->XFromPrinter(1);
  double w = pic.OXLen, h = pic.OYLen;
  if (pic.SizeXMode == psm_Fit) w = freeW;
  if (pic.SizeXMode == psm_File) w = pic.OXFilePix * pixCm;
  if (pic.SizeYMode == psm_Fit) h = freeH;
  if (pic.SizeYMode == psm_File) h = pic.OYFilePix * pixCm;
  double x = pic.GetX(), y = pic.GetY();
  switch (pic.PosXMode) {
    case ppx_Left: x = s.LeftMargin; break;
    case ppx_Center: x = w >= freeW ? s.LeftMargin : s.LeftMargin + (freeW - w) / 2; break;
    case ppx_Right: x = GetPaperWidth() - s.RightMargin - w; break;
    case ppx_Auto: x = s.LeftMargin + ds.X; break;
    default: break;
  }
  switch (pic.PosYMode) {
    case ppy_Top: y = s.TopMargin; break;
    case ppy_Center: y = h < freeH ? s.TopMargin + (freeH - h) / 2 : s.TopMargin; break;
    case ppy_Bottom: y = GetPaperHeight() - s.BotMargin - h; break;
    case ppy_Auto: y = y0 + line.Rec.PosFromTop; break;
    default: break;
  }
  pic.OXLen = w;
  pic.OYLen = h;
  pic.SetX(x);
  pic.SetY(y);
  pic.Draw(*Trans);
}

// ---- positions ----
double TDocuObj::CodeXPos(const TLineObj& line, int32_t index) {
  const TSettingsRec kept = DocSettings;
  double x = 0;
  int32_t tabNr = 0;
  for (int32_t i = 0; i <= index && i < line.GetCodeCount(); ++i) {
    const TObjBase* c = line.CodeAt(i);
    if (dynamic_cast<const TCodeLongIntObj*>(c)) continue;
    if (ApplyFontCode(c)) continue;
    if (IsPlainText(c)) {
      if (i < index) x += TextWidth(GetCodeText(c));
    } else if (IsSingle(c, csk_TAB)) {
      double pos = 0;
      uint8_t align = tab_None;
      if (!CurTab || !CurTab->GetTab(static_cast<uint16_t>(tabNr++), pos, align)) continue;
      double upto = 0;
      double w = 0;
      if (align == tab_Right || align == tab_Center || align == tab_Decimal)
        w = DecimalWidths(line, i + 1, index, DecimalSeparator(), align == tab_Decimal, upto);
      switch (align) {
        case tab_Left: x = pos; break;
        case tab_Right: x = pos - w; break;
        case tab_Center: x = pos - w / 2; break;
        case tab_Decimal: x = pos - upto; break;
        default: break;
      }
    } else if (IsSingle(c, csk_CR)) {
      x = 0;
    }
  }
  ApplySettings(kept);
  return x;
}

double TDocuObj::DecimalWidths(const TLineObj& line, int32_t from, int32_t to, char separator, bool decimalMode,
                               double& upto) {
  const TSettingsRec kept = DocSettings;
  double total = 0;
  upto = 0;
  for (int32_t i = from; i <= to && i < line.GetCodeCount(); ++i) {
    const TObjBase* c = line.CodeAt(i);
    if (IsSingle(c, csk_TAB)) break;
    if (IsPlainText(c)) {
      const std::string& s = GetCodeText(c);
      if (s.empty()) continue;
      const double w = TextWidth(s);
      if (decimalMode) {
        const size_t p = s.rfind(separator);
        upto = p == std::string::npos ? total + w : total + TextWidth(s.substr(0, p));
      }
      total += w;
    } else if (i < to) {
      ApplyFontCode(c);
    }
  }
  ApplySettings(kept);
  if (!decimalMode) upto = total;
  return total;
}

// ---- debug dump ----
void TDocuObj::WriteDebug(std::ostream& f) {
  auto line = [&](const std::string& s) { ObjWriteLine(f, s); };
  line("");
  line("DOCUMENT");
  line("--------");
  line("");
  line("ANALYSE-section");
  line("---------------");
  TAnalyseObj analyse;
  if (Pages) analyse.CountDocument(*Pages);
  analyse.WriteToText(f, 3);
  line("GENEREL INFO-section");
  line("--------------------");
  line("   " + std::string("  FILENAME        =") + DocFileName);
  line("   " + std::string("  PRINTHEIGHT     =") + FormatAmount(10, 3, false, PrintHeight));
  line("   " + std::string("  ODOUBLECELLLINES=") + std::to_string(ODoubleCellLines));
  line("   " + std::string("  ONROFLINETO     =") + std::to_string(ONrOfLineTo));
  DumpSettings(f, DocSettings, 3);
  line("CODE - section");
  line("----------------");
  const std::pair<const char*, const TSingDocuObj*> defs[] = {{"<*** FORMHEADER ***>", FormHeader.get()},
                                                               {"<*** NORMHEADER ***>", NormHeader.get()},
                                                               {"<*** FORMFOOTER ***>", FormFooter.get()},
                                                               {"<*** NORMFOOTER ***>", NormFooter.get()}};
  for (const auto& [title, def] : defs) {
    line(title);
    if (def) def->DumpToText(f, 3);
  }
  for (int32_t k = 0; k < GetPageCount(); ++k) {
    line("");
    line("PAGE " + std::to_string(k) + " - section");
    line("-------------------");
    GetPage(k)->DumpToText(f, 3);
  }
  line("BLOCKSTRUCT - section");
  line("---------------------");
  if (Blocks) Blocks->WriteToText(f, 1);
}

void TDocuObj::DebugDump(const std::string& fileName) {
  std::ofstream f(fileName, std::ios::binary | std::ios::trunc);
  if (!f) throw EPrtError("Fejlfilen kan ikke oprettes: " + fileName);
  WriteDebug(f);
}
