// The print document's layout: closing lines and rows, page breaks, blocks kept together,
// finishing the document, measuring parts, and the wrapping of table rows.
#include <typeinfo>

#include "print/prtdocu.h"

namespace {

template <class T>
std::unique_ptr<T> CopyOf(const T& obj) {
  return std::unique_ptr<T>(static_cast<T*>(obj.CreateCopy().release()));
}

double Bottom(const TLineObj& l) { return l.Rec.PosFromTop - l.Rec.LineTop + l.Rec.Height_Line; }

TCodeWrap0Obj* MetricsOf(const TLineObj& l) {
  const int32_t i = l.IndexOfLineMetrics();
  return i < 0 ? nullptr : static_cast<TCodeWrap0Obj*>(l.GetSpecObjList().GetItem(i));
}

bool IsPlainText(const TObjBase* c) { return c && typeid(*c) == typeid(TCodeStrObj); }

bool HasKind(const TLineObj& l, uint8_t kind) {
  for (int32_t i = 0; i < l.GetCodeCount(); ++i) {
    const auto* s = dynamic_cast<const TCodeSingObj*>(l.CodeAt(i));
    if (s && s->Kind == kind) return true;
  }
  return false;
}

bool HoldsText(const TLineObj& l) {
  for (int32_t i = 0; i < l.GetCodeCount(); ++i)
    if (IsPlainText(l.CodeAt(i)) && !GetCodeText(l.CodeAt(i)).empty()) return true;
  return false;
}

// A text or long-text code whose text is not only blanks.
bool HoldsNonBlankText(const TLineObj& l) {
  for (int32_t i = 0; i < l.GetCodeCount(); ++i) {
    const TObjBase* c = l.CodeAt(i);
    const std::type_info& t = typeid(*c);
    if ((t == typeid(TCodeStrObj) || t == typeid(TCodeTxtObj)) &&
        GetCodeText(c).find_first_not_of(' ') != std::string::npos)
      return true;
  }
  return false;
}

// Moves every code of From to the end of To.
void MoveCodes(TLineObj& from, TLineObj& to) {
  TObjList& list = from.GetCodeList();
  for (int32_t i = 0; i < list.GetCount(); ++i) to.AddCode(list.GetItem(i));
  list.RemoveAll();
}

}  // namespace

bool TDocuObj::ApplyFontCode(const TObjBase* code) {
  bool font = true;
  if (const auto* b = dynamic_cast<const TCodeBooleanObj*>(code)) {
    switch (b->Kind) {
      case cbk_BOLD: DocSettings.FontBold = b->Value; break;
      case cbk_ITALIC: DocSettings.FontItalic = b->Value; break;
      case cbk_UNDERLINE: DocSettings.FontUnderline = b->Value; break;
      case cbk_STRIKEOUT: DocSettings.FontStrikeOut = b->Value; break;
      case cbk_PORTRAIT: DocSettings.PrintOrient = b->Value ? poPortrait : poLandscape; break;
      default: return false;
    }
  } else if (const auto* n = dynamic_cast<const TCodeIntegerObj*>(code); n && n->Kind == cik_FONTSIZE) {
    DocSettings.FontSize = n->Value;
  } else if (const auto* c = dynamic_cast<const TCodeLongIntObj*>(code); c && c->Kind == clk_FONTCOLOR) {
    DocSettings.FontColor = c->Value;
  } else if (const auto* t = dynamic_cast<const TCodeTxtObj*>(code); t && t->TxtKind == ctk_FONTNAME) {
    DocSettings.FontName = t->GetText();
  } else {
    font = false;
  }
  if (font) SetCanvasFont();
  return font;
}

void TDocuObj::RepointTables(const TLineObj& from, const TLineObj& to) {
  for (int32_t i = 0; i < from.GetCodeCount(); ++i) {
    const TObjBase* c = from.CodeAt(i);
    auto* t = dynamic_cast<TTableObj*>(to.CodeAt(i));
    if (!t) continue;
    if (c == CurTable) CurTable = t;
    if (c == DivTable) DivTable = t;
  }
}

double TDocuObj::HeaderHeight() const { return CurHeader ? CurHeader->Page->Height_Page : 0; }
double TDocuObj::FooterHeight() const { return CurFooter ? CurFooter->Page->Height_Page : 0; }

void TDocuObj::GiveSnapshot(TLineObj& line) {
  if (line.IndexOfSettingsLead() >= 0) return;
  auto s = std::make_unique<TSettingsLeadObj>();
  s->Settings = DocSettings;
  line.GetSpecObjList().Add(std::move(s));
}

// ---- heights ----
// A line without a font of its own is measured, also by the page-break test, with the current
// font's height: measured as 0 it would be placed below the body, over the footer.
double TDocuObj::PlainLineHeight(const TLineObj* line, double& a, double& d) {
  if (line) {
    if (const TCodeWrap0Obj* m = MetricsOf(*line)) {
      a = m->MaxAscent;
      d = m->MaxDescent;
      return m->LineHeihgt;
    }
  }
  a = LineMetrics.Ascent;
  d = LineMetrics.Descent;
  double h = (a + d) * (1 + ExtLead);
  if (IsNearZero(h) || IsNearZero(a + d)) {
    CurrentFontMetrics(a, d);
    h = (a + d) * (1 + ExtLead);
  }
  return h;
}

bool TDocuObj::RowHeight(const TLineObj* line, double& height, double& base, double& a, double& d) {
  if (line) {
    if (const TCodeWrap0Obj* m = MetricsOf(*line)) {
      height = m->LineHeihgt;
      base = m->BaseLinePos;
      a = m->MaxAscent;
      d = m->MaxDescent;
      return !IsNearZero(height);
    }
  }
  TTableObj* table = CurTable ? CurTable : DivTable;
  if (!table) {
    height = PlainLineHeight(line, a, d);
    base = (a + d) * ExtLead + a;
    return !IsNearZero(height);
  }
  a = LineMetrics.Ascent;
  d = LineMetrics.Descent;
  RowMetrics(*table, true, height, base, d, a);
  if (IsNearZero(height) || IsNearZero(a + d)) {
    CurrentFontMetrics(a, d);
    RowMetrics(*table, true, height, base, d, a);
  }
  return !IsNearZero(height);
}

// ---- closing lines ----
void TDocuObj::FinalPlainMetrics(TLineObj& line) {
  double a = 0, d = 0;
  const double h = PlainLineHeight(&line, a, d);
  if (!IsNearZero(h)) {
    line.Rec.PosFromTop = a + ((a + d) * ExtLead + PosY);
    line.Rec.Height_Line = h;
    line.Rec.MaxDescent = d;
    line.Rec.LineTop = line.Rec.PosFromTop - PosY;
  }
  LastBaseline = line.Rec.PosFromTop;
  LastDescent = line.Rec.MaxDescent;
  PosY = Bottom(line);
}

void TDocuObj::FinalRowMetrics(TLineObj& line) {
  double h = 0, base = 0, a = 0, d = 0;
  if (RowHeight(&line, h, base, a, d)) {
    const int32_t n = CurPart->GetLineCount();
    if (n > 1) {
      const int32_t idx = CurPart->GetLineList().IndexOf(&line);
      const TLineObj* before = idx > 0 ? CurPart->LineAt(idx - 1) : nullptr;
      if (before && PosY > Bottom(*before) + 0.000001) PosY = Bottom(*before);
    }
    line.Rec.PosFromTop = PosY + base;
    line.Rec.Height_Line = h;
    line.Rec.MaxDescent = d;
    line.Rec.LineTop = line.Rec.PosFromTop - PosY;
  }
  LastBaseline = line.Rec.PosFromTop;
  LastDescent = line.Rec.MaxDescent;
  PosY = Bottom(line);
}

void TDocuObj::OpenNextLine(bool tableRow, bool hadOpenLine) {
  if (hadOpenLine || !CurLine) {
    LineIndex = CurPart->AddLine();
    CurLine = CurPart->GetLine(LineIndex);
  }
  TLineObj& l = *CurLine;
  double a = 0, d = 0;
  CurrentFontMetrics(a, d);
  TTableObj* table = CurTable ? CurTable : DivTable;
  if (tableRow && table) {
    l.Rec.IsTableOn = true;
    double h = 0, base = 0;
    RowMetrics(*table, true, h, base, d, a);
    l.Rec.Height_Line = h;
    l.Rec.PosFromTop = PosY + base;
    l.Rec.LineTop = base;
  } else {
    if (tableRow) l.Rec.IsTableOn = true;
    l.Rec.PosFromTop = a + ((a + d) * ExtLead + PosY);
    l.Rec.LineTop = l.Rec.PosFromTop - PosY;
    l.Rec.Height_Line = (a + d) * (1 + ExtLead);
  }
  LineMetrics = {};
  l.Rec.LineSpace = DocSettings.LineSpace;
  CodeIndex = 0;
  GiveSnapshot(l);
}

void TDocuObj::CloseLine(bool tableRow, bool hadOpenLine) {
  if (tableRow) LayOutRow();
  DivTable = CurTable;
  TLineObj* line = CurLine ? CurLine : CurPart->GetLastLine();
  if (!line) {
    OpenNextLine(tableRow, true);
    return;
  }
  if (tableRow)
    FinalRowMetrics(*line);
  else
    FinalPlainMetrics(*line);
  OpenNextLine(tableRow, hadOpenLine);
}

void TDocuObj::LayOutRow() {
  if (!CurLine) return;
  if (const TCodeWrap0Obj* m = MetricsOf(*CurLine)) {
    LineMetrics = {m->MaxAscent, m->MaxDescent};
    return;
  }
  bool changed = false;
  std::unique_ptr<TLineObj> row = TDivCalcObj().WrapRow(*this, *CurLine, changed, DivTable);
  if (!row) return;
  if (CurPart->GetLastLine() != CurLine) return;
  TLineObj* old = CurLine;
  RepointTables(*old, *row);
  CurLine = row.release();
  CurPart->SetLine(CurPart->GetLineCount() - 1, CurLine);
  delete old;
  if (changed) return;
  TTableObj* table = DivTable ? DivTable : CurTable;
  if (!table) return;
  double a = LineMetrics.Ascent, d = LineMetrics.Descent;
  if (IsNearZero(a + d)) CurrentFontMetrics(a, d);
  double base = 0, h = 0;
  WrappedRowMetrics(*table, true, *CurLine, base, h, d, a);
  auto m = std::make_unique<TCodeWrap0Obj>();
  m->LineHeihgt = static_cast<float>(h);
  m->BaseLinePos = static_cast<float>(base);
  m->MaxDescent = static_cast<float>(d);
  m->MaxAscent = static_cast<float>(a);
  CurLine->GetSpecObjList().Add(std::move(m));
}

void TDocuObj::NewLine() {
  if (PartType != 0) {
    SettingsOf(PartType) = DocSettings;
    PartType = 0;
  }
  if (CurPart->GetLineCount() == 1) GiveSnapshot(*CurPart->GetLine(0));
  const bool hadOpen = CurLine != nullptr;
  const bool rows = TableOn || TableState == ts_HeadDef;
  if (BuildMode == bm_Body && TableState == ts_HeadDef) {
    CloseLine(true, hadOpen);
  } else if (BuildMode == bm_Body) {
    // The row is laid out first, so that the test sees the height of its wrapped cells.
    double h = 0, a = 0, d = 0, base = 0;
    if (TableOn) {
      LayOutRow();
      RowHeight(CurLine, h, base, a, d);
    } else {
      h = PlainLineHeight(CurLine, a, d);
    }
    if (!NoPageBreak && CurLine && HeaderHeight() + PosY + h + FooterHeight() > PrintHeight) {
      if (TableOn)
        FinalRowMetrics(*CurLine);
      else
        FinalPlainMetrics(*CurLine);
      NewPage(false);
    } else {
      CloseLine(TableOn, hadOpen);
    }
  } else {
    CloseLine(rows, hadOpen);
  }
  MetricsMode = 1;
}

// ---- pages ----
void TDocuObj::PutTableHead(TPageObj& body) {
  body.GetLineList().Clear(true);
  double y = PosY;
  const TPageObj& head = *TblHead->Page;
  for (int32_t i = 0; i < head.GetLineCount(); ++i) {
    const TLineObj& src = *head.LineAt(i);
    if (i == head.GetLineCount() - 1 && src.GetCodeCount() == 0) break;
    std::unique_ptr<TLineObj> l(static_cast<TLineObj*>(src.CreateCopy().release()));
    for (int32_t c = 0; c < l->GetCodeCount(); ++c) {
      auto* t = dynamic_cast<TCodeTxtObj*>(l->CodeAt(c));
      if (!t || typeid(*t) != typeid(TCodeTxtObj) || t->TxtKind != ctk_TBLUSERCODE1) continue;
      std::string s = t->GetText();
      GetTableCode1(1, s);
      l->SetCode(c, new TCodeStrObj(0, s));
      delete t;
    }
    l->Rec.IsTableOn = true;
    l->Rec.PosFromTop = y + l->Rec.LineTop;
    y += l->Rec.Height_Line;
    body.AddLineObj(l.release());
  }
  PosY = y;
}

// The line becomes the open one, or is followed by a new open line when it holds text.
void TDocuObj::AppendEmptied(TPageObj& body, std::unique_ptr<TLineObj> line) {
  const bool text = HoldsText(*line);
  TLineObj* e = line.release();
  body.AddLineObj(e);
  CurLine = e;
  if (text) {
    body.AddLine();
    CurLine = body.GetLastLine();
  }
}

void TDocuObj::NewPage(bool noTableHead) {
  // 1. What goes along to the new page.
  std::unique_ptr<TCodeTabObj> keptTab = CurTab ? CopyOf(*CurTab) : nullptr;
  TTableObj* keptTable = CurTable ? NewTable(CurTable) : nullptr;
  if (DivTable && DivTable == CurTable) DivTable = NewTable(CurTable);
  std::unique_ptr<TLineObj> emptied;
  std::unique_ptr<TLineObj> carried;
  if (CurPart->GetLineCount() > 0) {
    emptied.reset(CurPart->GetLastLine());
    CurPart->GetLineList().Delete(CurPart->GetLineCount() - 1);
    carried = std::make_unique<TLineObj>();
    carried->Rec = emptied->Rec;
    MoveCodes(*emptied, *carried);
  } else {
    emptied = std::make_unique<TLineObj>();
  }
  CurLine = nullptr;

  // 2. The old page's footer, then its horizontal parts.
  SetMode(bm_Footer);
  CurDocuPage->Footer = SelectFooter(FirstPage && FormFooterFirst());
  if (State.HorzSplitOn) TDivCalcObj().SplitHorizontalPages(*this);
  CurLine = nullptr;
  const uint16_t oldPage = PageIndex;
  TDocuPageObj& old = *CurDocuPage;

  // 3. The new page.
  auto page = std::make_unique<TDocuPageObj>(State.CurrentProgPrint);
  page->Header->Table->SetTrans(Trans);
  page->Footer->Table->SetTrans(Trans);
  page->Header->Settings = old.Header->Settings;
  page->Footer->Settings = old.Footer->Settings;
  page->Settings = old.Settings;
  if (keptTab) page->Tab = CopyOf(*keptTab);
  TDocuPageObj* p = page.get();
  Pages->Add(std::move(page));
  LineIndex = CodeIndex = 0;
  CurPart = p->Page.get();
  CurDocuPage = p;
  CurHeader = p->Header.get();
  CurFooter = p->Footer.get();
  CurFooter->Page->Height_Page = NormFooter->Page->Height_Page;

  // 4. Its header.
  SetMode(bm_Header);
  p->Header = SelectHeader(false);
  CurHeader = p->Header.get();

  // 5. Its body.
  PageIndex = CheckWordCount(static_cast<int64_t>(oldPage) + 1, "sider");
  LineIndex = CodeIndex = 0;
  SetMode(bm_Body);
  TPageObj& body = *p->Page;
  CurPart = &body;
  if (TableOn && !noTableHead) PutTableHead(body);
  CurLine = emptied.get();
  const TSettingsRec settings = DocSettings;
  SetSettings(settings);
  CurLine = nullptr;
  if (carried && carried->GetCodeCount() == 0 && body.GetLineCount() > 0) carried.reset();
  if (carried) {
    emptied->Rec.LineTop = carried->Rec.LineTop;
    emptied->Rec.Height_Line = carried->Rec.Height_Line;
    emptied->Rec.PosFromTop = PosY + emptied->Rec.LineTop;
    PosY += emptied->Rec.Height_Line;
    MoveCodes(*carried, *emptied);
    carried.reset();
    if (TableOn) {
      if (DivTable) emptied->InsertCode(0, DivTable->CreateCopy().release(), true);
      if (keptTable) CurTable = keptTable;
    }
    AppendEmptied(body, std::move(emptied));
  } else {
    TLineObj* last = body.GetLastLine();
    bool onlyHead = body.GetLineCount() > 0;
    for (int32_t i = 0; i < body.GetLineCount(); ++i)
      if (!HasKind(*body.LineAt(i), csk_TBLHEAD)) onlyHead = false;
    if (!last || onlyHead) {
      AppendEmptied(body, std::move(emptied));
    } else {
      MoveCodes(*emptied, *last);
      emptied.reset();
      CurLine = last;
    }
  }
  CodeIndex = 0;
  if (TableOn) CurLine->Rec.IsTableOn = true;
  LineIndex = static_cast<uint16_t>(body.GetLineCount() - 1);
  CurLine->Rec.LineSpace = DocSettings.LineSpace;
  body.Height_Page = PrintHeight - NormHeader->Page->Height_Page - NormFooter->Page->Height_Page;

  // 6.
  FirstPage = false;
}

// ---- blocks ----
void TDocuObj::BeginBlock(const std::string& name, uint8_t blockType) {
  TBlockObj* b = Blocks->StartBlock(name, blockType, ExtLead, DocSettings);
  b->TableCopy = CurTable ? CopyOf(*CurTable) : std::make_unique<TTableObj>();
  b->TableCopy->SetTrans(Trans);
  b->TableCopy->Docu = this;
  b->BlockPage = std::make_unique<TPageObj>();
  b->BlockPage->GetLineList().Clear(true);

  const int32_t count = CurPart->GetLineCount();
  if (count >= 2) {
    const TLineObj& prev = *CurPart->LineAt(count - 2);
    b->LastBaseline = prev.Rec.PosFromTop;
    b->LastDescent = prev.Rec.MaxDescent;
    b->PosY = Bottom(prev);
  }
  TLineObj* open = CurLine;
  const int32_t at = open ? CurPart->GetLineList().IndexOf(open) : -1;
  if (at >= 0)
    CurPart->GetLineList().Delete(at);
  else
    open = new TLineObj;
  b->BlockPage->AddLineObj(open);
  b->AfterParLinNr = LineIndex == 0 ? -1 : LineIndex - 1;
  const int32_t anchor = LineIndex == 0 ? 0 : LineIndex - 1;
  b->PageIndex = PageIndex;
  b->LineIndex = static_cast<uint16_t>(anchor);
  b->CodeIndex = CodeIndex;
  b->AnchorPart = CurPart;
  b->AnchorLine = CurPart->LineAt(anchor);

  PageIndex = LineIndex = CodeIndex = 0;
  CurPart = b->BlockPage.get();
  CurLine = open;
  LastBaseline = LastDescent = PosY = 0;
  double a = 0, d = 0;
  CurrentFontMetrics(a, d);
  LineMetrics = {a, d};
  SetMode(bm_Block);
}

void TDocuObj::JoinPreviousLine(TPageObj& page) {
  const int32_t n = page.GetLineCount();
  TLineObj& before = *page.LineAt(n - 2);
  TLineObj& last = *page.LineAt(n - 1);
  before.AddCode(new TCodeSingObj(csk_CR));
  MoveCodes(last, before);
  page.DeleteLine(n - 1, true);
}

void TDocuObj::EndBlock(uint8_t action) {
  TBlockObj* b = Blocks->Current;
  if (b == Blocks->Root.get()) return;  // nothing open
  // A head definition begun in this block ends with it: what it put aside lives in the block.
  if (TableState == ts_HeadDef && HeadDefBlock == b) EndTableHeadDef();
  // 1. Tidy the block's open line.
  if (TPageObj* page = b->BlockPage.get(); page && page->GetLineCount() > 0) {
    TLineObj* last = page->GetLastLine();
    bool onlyTables = last->GetCodeCount() > 0;
    for (int32_t i = 0; i < last->GetCodeCount(); ++i)
      if (!dynamic_cast<TTableObj*>(last->CodeAt(i))) onlyTables = false;
    if (last->GetCodeCount() == 0) {
      page->DeleteLine(page->GetLineCount() - 1, true);
    } else if (onlyTables) {
      if (page->GetLineCount() >= 2) {
        JoinPreviousLine(*page);
      } else {
        bool outside = false;
        int32_t li = -1, ci = -1;
        if (TLineObj* target = b->PrevLine(last, outside, li, ci)) {
          MoveCodes(*last, *target);
          page->DeleteLine(0, true);
        }
      }
    }
  }
  // 2. Back to where the block began.
  PageIndex = b->PageIndex;
  LineIndex = b->LineIndex;
  CodeIndex = b->CodeIndex;
  CurLine = b->AnchorLine;
  CurPart = b->AnchorPart;
  LastBaseline = b->LastBaseline;
  LastDescent = b->LastDescent;
  PosY = b->PosY;
  // 3.
  const bool outermost = Blocks->EndBlock(action, DocSettings, ExtLead);
  // 4. The whole tree is placed.
  if (outermost) {
    Blocks->Measure(DocSettings);
    if (CurLine) {
      LastDescent = CurLine->Rec.MaxDescent;
      PosY = Bottom(*CurLine);
      LastBaseline = CurLine->Rec.PosFromTop;
    }
    PlaceBlock(*Blocks->Root);
    // The block's table copies go with the tree.
    std::vector<const TTableObj*> copies;
    auto collect = [&](auto& self, const TBlockObj& blk) -> void {
      if (blk.TableCopy) copies.push_back(blk.TableCopy.get());
      for (const auto& c : blk.Children) self(self, *c);
    };
    collect(collect, *Blocks->Root);
    for (const TTableObj* t : copies) {
      if (DivTable == t) DivTable = NewTable(t);
      if (CurTable == t) CurTable = NewTable(t);
    }
    Blocks->Root->Clear();
    BuildMode = bm_Body;
    if (CurLine) {
      LastBaseline -= CurLine->Rec.Height_Line;
      PosY -= CurLine->Rec.Height_Line;
    } else {
      LastBaseline = PosY = 0;
    }
  }
  NewLine();
}

void TDocuObj::PlaceBlock(TBlockObj& b) {
  TTableObj* keptTable = CurTable;
  if (b.TableCopy) CurTable = b.TableCopy.get();
  std::unique_ptr<TTblHeadObj> keptHead;
  const bool swapHead = b.KeptTblHead != nullptr;
  if (swapHead) {
    keptHead = std::move(TblHead);
    TblHead = CopyOf(*b.KeptTblHead);
  }
  if (!b.IsDropped()) {
    if (b.BlockType == bt_PageProtect &&
        HeaderHeight() + PosY + b.HeightPage + b.HeightTree + FooterHeight() > PrintHeight) {
      bool text = false;
      for (int32_t i = 0; i < CurPart->GetLineCount(); ++i) {
        const TLineObj& l = *CurPart->LineAt(i);
        const bool holdsText = State.BlankTextOn ? HoldsNonBlankText(l) : !TDivCalcObj().NoTextCodes(l, 1);
        if (holdsText && !HasKind(l, csk_TBLHEAD)) text = true;
      }
      if (text) {
        // An empty open line goes before the break, so the new page carries nothing.
        DivTable = CurTable;
        LineIndex = CurPart->AddLine();
        CurLine = CurPart->GetLine(LineIndex);
        const bool nested = b.ParentBlock && b.ParentBlock->ParentBlock;
        NewPage((State.FormPrintoutOn && swapHead) || (State.NestedBlockBreakOn && nested));
      }
    }
    std::vector<TLineObj*> lines;
    if (b.BlockPage) {
      for (int32_t i = 0; i < b.BlockPage->GetLineCount(); ++i) lines.push_back(b.BlockPage->LineAt(i));
      b.BlockPage->GetLineList().RemoveAll();
    }
    const int32_t n = static_cast<int32_t>(lines.size());
    std::vector<bool> placed(b.Children.size(), false);
    auto childrenAt = [&](int32_t anchor) {
      for (size_t c = 0; c < b.Children.size(); ++c) {
        if (placed[c] || b.Children[c]->AfterParLinNr != anchor) continue;
        placed[c] = true;
        PlaceBlock(*b.Children[c]);
      }
    };
    if (n > 0) {
      childrenAt(-1);
      for (int32_t k = 0; k < n; ++k) {
        PlaceLine(b, lines[static_cast<size_t>(k)]);
        lines[static_cast<size_t>(k)] = nullptr;
        childrenAt(k);
      }
    }
    for (size_t c = 0; c < b.Children.size(); ++c)
      if (!placed[c]) PlaceBlock(*b.Children[c]);
  }
  CurTable = keptTable;
  if (swapHead) TblHead = std::move(keptHead);
}

void TDocuObj::SetLinePosition(TLineObj& l) {
  if (l.Rec.Height_Line < 0.001) return;
  if (const TCodeWrap0Obj* m = MetricsOf(l)) {
    l.Rec.LineTop = m->BaseLinePos;
    l.Rec.PosFromTop = PosY + l.Rec.LineTop;
  } else {
    l.Rec.PosFromTop = PosY + l.Rec.Height_Line - l.Rec.MaxDescent;
    l.Rec.LineTop = l.Rec.PosFromTop - PosY;
  }
}

void TDocuObj::InsertFontCodes(TLineObj& l) {
  const int32_t s = l.IndexOfSettingsLead();
  if (s < 0) return;
  auto codes = static_cast<const TSettingsObj*>(l.GetSpecObjList().GetItem(s))->FontCodes();
  l.InsertCodesOf(*codes, 0, true);
}

void TDocuObj::PlaceLine(TBlockObj&, TLineObj* line) {
  std::unique_ptr<TLineObj> l(line);
  for (int32_t i = 0; i < l->GetCodeCount(); ++i)
    if (auto* t = dynamic_cast<TTableObj*>(l->CodeAt(i))) CurTable = t;
  // Every line is tested, also in blocks nested in a protected one: a block taller than the
  // body is broken where its lines overflow, and nothing reaches below the body.
  const bool overflow = HeaderHeight() + PosY + l->Rec.Height_Line + FooterHeight() > PrintHeight;
  if (!overflow) {
    SetLinePosition(*l);
    TLineObj* raw = l.release();
    LineIndex = CurPart->AddLineObj(raw);
    InsertFontCodes(*raw);
    CurLine = raw;
  } else {
    DivTable = CurTable;
    SetLinePosition(*l);
    NewPage(false);
    TLineObj* open = CurPart->GetLastLine();
    TLineObj* raw = l.release();
    if (open && open->GetCodeCount() == 0) {
      CurPart->SetLine(CurPart->GetLineCount() - 1, raw);
      delete open;
      LineIndex = static_cast<uint16_t>(CurPart->GetLineCount() - 1);
    } else {
      LineIndex = CurPart->AddLineObj(raw);
    }
    SetLinePosition(*raw);
    InsertFontCodes(*raw);
    CurLine = raw;
  }
  LastBaseline = CurLine->Rec.PosFromTop;
  LastDescent = CurLine->Rec.MaxDescent;
  PosY = Bottom(*CurLine);
}

// ---- measuring ----
double TDocuObj::MeasureLine(const TLineObj& line, TLineMetricsRec start) {
  const TSettingsRec kept = DocSettings;
  double a = start.Ascent, d = start.Descent;
  for (int32_t i = 0; i < line.GetCodeCount(); ++i) {
    const TObjBase* c = line.CodeAt(i);
    const auto* b = dynamic_cast<const TCodeBooleanObj*>(c);
    if (b && (b->Kind == cbk_PORTRAIT || b->Kind > cbk_STRIKEOUT || b->Kind == cbk_NONE)) continue;
    if (dynamic_cast<const TCodeLongIntObj*>(c)) continue;
    if (!ApplyFontCode(c)) continue;
    double ca = 0, cd = 0;
    if (CurrentFontMetrics(ca, cd)) {
      if (ca > a) a = ca;
      if (cd > d) d = cd;
    }
  }
  DocSettings = kept;
  SetCanvasFont();
  return (a + d) * (1 + ExtLead);
}

double TDocuObj::MeasurePage(const TPageObj& page, TLineMetricsRec) {
  const TLineMetricsRec kept = LineMetrics;
  double h = 0;
  for (int32_t i = 0; i < page.GetLineCount(); ++i) {
    TLineMetricsRec m;
    CurrentFontMetrics(m.Ascent, m.Descent);
    h += MeasureLine(*page.LineAt(i), m);
  }
  LineMetrics = kept;
  return h;
}

// ---- finishing ----
void TDocuObj::FinishDocument() {
  if (Recording) {
    // What is still open is closed, so nothing points into pages freed below.
    if (TableState == ts_HeadDef) EndTableHeadDef();
    while (Blocks->Current != Blocks->Root.get()) EndBlock(bac_None);
    SetMode(bm_Footer);
    CurDocuPage->Footer = SelectFooter(FirstPage || !FormFooterFirst());
    CurFooter = CurDocuPage->Footer.get();
    if (State.HorzSplitOn) TDivCalcObj().SplitHorizontalPages(*this);
    const int32_t count = Pages->GetCount();
    int32_t drop = TDivCalcObj().TrailingEmptyPages(*Pages);
    // A document of empty pages keeps its first page, as a one-page document does.
    if (drop >= count) drop = count - 1;
    CurLine = nullptr;
    CurPart = nullptr;
    for (int32_t i = 0; i < drop; ++i) {
      delete Pages->GetItem(Pages->GetCount() - 1);
      Pages->Delete(Pages->GetCount() - 1);
    }
    // Nothing points into the freed pages: the current page is the last one kept.
    CurDocuPage = GetPage(Pages->GetCount() - 1);
    CurHeader = CurDocuPage->Header.get();
    CurFooter = CurDocuPage->Footer.get();
    CurPart = CurDocuPage->Page.get();
    CurLine = CurPart->GetLastLine();
    PageIndex = static_cast<uint16_t>(Pages->GetCount() - 1);
    LineIndex = CurPart->GetLineCount() > 0 ? static_cast<uint16_t>(CurPart->GetLineCount() - 1) : 0;
    CodeIndex = 0;
    FillUserCodes2();
    TDivCalcObj().JoinTexts(*Pages);
    SetRecording(false);
  }
  CurTable = nullptr;
  DivTable = nullptr;
  if (Trans && Trans->GetDeviceKind() != dk_Printer) Trans->PrepareCanvas();
}

void TDocuObj::FillUserCodes2() {
  const auto n = static_cast<uint16_t>(Pages->GetCount());
  for (uint16_t i = 1; i <= n; ++i) {
    TDocuPageObj& p = *GetPage(i - 1);
    FillUserCodes2Part(*p.Header->Page, i == 1 ? 0 : 1, i, n);
    FillUserCodes2Part(*p.Page, 4, i, n);
    FillUserCodes2Part(*p.Footer->Page, i == n ? 3 : 2, i, n);
  }
}

void TDocuObj::FillUserCodes2Part(TPageObj& page, uint8_t mode, uint16_t pageNr, uint16_t total) {
  for (int32_t l = 0; l < page.GetLineCount(); ++l) {
    TLineObj& line = *page.LineAt(l);
    for (int32_t i = 0; i < line.GetCodeCount(); ++i) {
      auto* t = dynamic_cast<TCodeTxtObj*>(line.CodeAt(i));
      if (!t || typeid(*t) != typeid(TCodeTxtObj) || (t->TxtKind != ctk_USERCODE2 && t->TxtKind != ctk_TBLUSERCODE2))
        continue;
      std::string s = t->GetText();
      GetUserCode2(mode, pageNr, total, s);
      if (s.find('#') == std::string::npos) {
        line.SetCode(i, new TCodeStrObj(0, s));
        delete t;
        continue;
      }
      // The escapes are built in a line of their own and take the placeholder's place.
      TLineObj temp;
      TLineObj* keptLine = CurLine;
      const uint16_t keptIndex = CodeIndex;
      const TSettingsRec keptSettings = DocSettings;
      const bool keptForce = ForceSet;
      CurLine = &temp;
      ForceSet = true;
      AddText(s);
      ForceSet = keptForce;
      CurLine = keptLine;
      CodeIndex = keptIndex;
      DocSettings = keptSettings;
      SetCanvasFont();
      line.DeleteCode(i, true);
      TObjList& codes = temp.GetCodeList();
      const int32_t k = codes.GetCount();
      for (int32_t j = 0; j < k; ++j) line.GetCodeList().Insert(i + j, codes.GetItem(j));
      codes.RemoveAll();
      i += k - 1;
    }
  }
}

// ---- wrapping a table row ----
namespace {

struct TWrapRecObj {
  int32_t CellIndex = -1;
  int32_t CodeIndex = -1;
  std::vector<TWrapLine> Lines;
  double Descent = 0;
  double Ascent = 0;
  bool Asterisks = false;
  bool FillOn = false;
};

}  // namespace

std::unique_ptr<TLineObj> TDivCalcObj::WrapRow(TDocuObj& docu, const TLineObj& line, bool& changed,
                                               TTableObj* table) const {
  TTableObj* keptTable = docu.CurTable;
  if (table) docu.SetCurrentTable(table);
  TTableObj* t = docu.CurTable;
  const TSettingsRec keptSettings = docu.DocSettings;
  changed = false;
  std::vector<TWrapRecObj> recs;
  int32_t cell = -1;
  bool wrapAllowed = true;
  for (int32_t i = 0; i < line.GetCodeCount(); ++i) {
    const TObjBase* c = line.CodeAt(i);
    if (docu.ApplyFontCode(c)) continue;
    if (const auto* s = dynamic_cast<const TCodeSingObj*>(c)) {
      if (s->Kind == csk_CELLNOWRAP) wrapAllowed = false;
    } else if (const auto* n = dynamic_cast<const TCodeIntegerObj*>(c)) {
      if (n->Kind == cik_BEGINCELL) {
        if (cell < 0 && t && n->Value >= 0 && n->Value < t->GetCellCount())
          cell = n->Value;
        else
          cell = -1;
      } else if (n->Kind == cik_ENDCELL) {
        cell = -1;
        wrapAllowed = true;
      }
    } else if (IsPlainText(c) && cell >= 0 && t) {
      const TCellObj& ce = *static_cast<const TCellObj*>(t->Cells->GetItem(cell));
      const double avail = static_cast<double>(ce.Rec.Width) - ce.Rec.LMargin - ce.Rec.RMargin;
      bool right = ce.Rec.CellTyp == RightCell || ce.Rec.CellTyp == DecimCell;
      const std::string& text = GetCodeText(c);
      const char wc = docu.State.WrapChar;
      std::vector<std::string> pieces;
      if (text.find(wc) != std::string::npos) {
        size_t from = 0;
        for (size_t p; (p = text.find(wc, from)) != std::string::npos; from = p + 1) pieces.push_back(text.substr(from, p - from));
        pieces.push_back(text.substr(from));
      } else {
        pieces.push_back(text);
      }
      TWrapRecObj rec;
      for (const std::string& piece : pieces) {
        const bool tested = right && !piece.empty() && wrapAllowed;
        std::vector<TWrapLine> l = WrapText(docu, piece, !wrapAllowed, avail, right);
        if (tested && right) rec.Asterisks = true;
        rec.Lines.insert(rec.Lines.end(), l.begin(), l.end());
      }
      if (rec.Asterisks) changed = true;
      rec.CellIndex = cell;
      rec.CodeIndex = i;
      TLineMetricsRec m;
      docu.GetLineMetrics(false, m);
      rec.Ascent = m.Ascent;
      rec.Descent = m.Descent;
      rec.FillOn = ce.Rec.FillOn;
      recs.push_back(std::move(rec));
    } else if (auto* tab = dynamic_cast<TTableObj*>(const_cast<TObjBase*>(c))) {
      docu.SetCurrentTable(tab);
      t = tab;
    }
  }
  size_t most = 0;
  for (const TWrapRecObj& r : recs) most = std::max(most, r.Lines.size());
  std::unique_ptr<TLineObj> result;
  if (most > 1 || changed) {
    result.reset(static_cast<TLineObj*>(line.CreateCopy().release()));
    for (const TWrapRecObj& r : recs) {
      TObjBase* code = result->CodeAt(r.CodeIndex);
      if (!IsPlainText(code) || r.Lines.empty()) continue;
      if (r.Lines.size() == 1) {
        if (r.Asterisks || r.FillOn) static_cast<TCodeStrObj*>(code)->SetText(r.Lines[0].Text);
        continue;
      }
      if (most <= 1) continue;
      std::string joined;
      for (size_t k = 0; k < r.Lines.size(); ++k) joined += (k ? std::string(1, docu.State.WrapChar) : "") + r.Lines[k].Text;
      auto w = std::make_unique<TCodeWrapObj>(joined, docu.State.WrapChar);
      w->Ascent = static_cast<float>(r.Ascent);
      w->Descent = static_cast<float>(r.Descent);
      for (size_t k = 0; k < r.Lines.size(); ++k) w->SetPartWidth(static_cast<int32_t>(k), r.Lines[k].Width);
      result->SetCode(r.CodeIndex, w.release());
      delete code;
    }
    if (most > 1) changed = false;
  }
  docu.ApplySettings(keptSettings);
  docu.SetCurrentTable(keptTable);
  return result;
}
