// The print document: life cycle, settings, the content of lines, placeholders and table heads.
#include "print/prtdocu.h"

#include <typeinfo>

#include "base/unaligned.h"

namespace {

constexpr double LineUnit = 0.42333333;  // one line of 1/6 inch in cm

template <class T>
std::unique_ptr<T> CopyOf(const T& obj) {
  return std::unique_ptr<T>(static_cast<T*>(obj.CreateCopy().release()));
}

uint8_t FontStyle(const TSettingsRec& s) {
  return static_cast<uint8_t>((s.FontBold ? TPrtFont::fsBold : 0) | (s.FontItalic ? TPrtFont::fsItalic : 0) |
                              (s.FontUnderline ? TPrtFont::fsUnderline : 0) |
                              (s.FontStrikeOut ? TPrtFont::fsStrikeOut : 0));
}

}  // namespace

TDocuObj::TDocuObj(TPrtEngineState& state) : State(state) { InitFields(true); }

TDocuObj::~TDocuObj() {
  if (NeedsClear) ClearDocument();
}

// ---- hooks ----
void TDocuObj::GetHeader(bool) {}
void TDocuObj::GetFooter(bool) {}
void TDocuObj::GetUserCode1(uint8_t, std::string&) {}
void TDocuObj::GetUserCode2(uint8_t, uint16_t, uint16_t, std::string&) {}
void TDocuObj::GetTableCode1(uint8_t, std::string&) {}
void TDocuObj::IsStringANumber(const std::string& s, bool& isNumber) { IsNumberText(s, isNumber); }

bool TDocuObj::IsStringANumber(const std::string& s) {
  bool isNumber = false;
  IsStringANumber(s, isNumber);
  return isNumber;
}

// ---- life cycle ----
void TDocuObj::InitFields(bool creating) {
  InitSettings(DocSettings, State.CurrentProgPrint);
  Pages = std::make_unique<TObjList>();
  auto page = std::make_unique<TDocuPageObj>(State.CurrentProgPrint);
  CurDocuPage = page.get();
  Pages->Add(std::move(page));
  CurPart = CurDocuPage->Page.get();
  CurLine = CurPart->GetLine(0);
  CurHeader = CurDocuPage->Header.get();
  CurFooter = CurDocuPage->Footer.get();
  DocFileName.clear();
  PageIndex = LineIndex = CodeIndex = 0;
  BuildMode = bm_None;
  SetMode(bm_None);
  TableState = SavedTableState = ts_NoTable;
  SavedState = {};
  Trans = nullptr;
  CurTab = nullptr;
  OwnTables.clear();
  RetiredPages.clear();
  SplitWarned = false;
  CurTable = DivTable = NewTable(nullptr);
  TblHead = std::make_unique<TTblHeadObj>();
  ExtLead = 0.8;
  CurrentCell = -1;
  SetRecording(false);
  LastBaseline = LastDescent = PosY = 0;
  LineMetrics = {};
  TableOn = false;
  PartType = 0;
  if (creating) {
    PrintRange = prAllPages;
    FromPage = ToPage = 0;
    Collate = false;
    Copies = 1;
  }
  FormHeader = std::make_unique<THeaderObj>(State.CurrentProgPrint);
  NormHeader = std::make_unique<THeaderObj>(State.CurrentProgPrint);
  NormFooter = std::make_unique<TFooterObj>(State.CurrentProgPrint);
  FormFooter = std::make_unique<TFooterObj>(State.CurrentProgPrint);
  Blocks = std::make_unique<TBlockStruct>(nullptr);
  HeadDefTable = nullptr;
  HeadDefHead.reset();
  HeadDefOwnTable.reset();
  HeadDefBlock = nullptr;
  NeedsClear = true;
  OTblHeadCount = 0;
  FirstStart = true;
  ForceSet = false;
  ODoubleCellLines = ONrOfLineTo = 0;
  MetricsMode = 0;
  NoPageBreak = false;
  FirstPage = true;
  LeftIndent = RightIndent = 0;
}

TTableObj* TDocuObj::NewTable(const TTableObj* from) {
  auto t = std::make_unique<TTableObj>();
  if (from) from->AssignTo(*t);
  t->SetTrans(Trans);
  t->Docu = this;
  OwnTables.push_back(std::move(t));
  return OwnTables.back().get();
}

void TDocuObj::SetRecording(bool on) {
  Recording = on;
  State.DocRecording = on;
}

void TDocuObj::SetMode(uint8_t mode) {
  if (mode == BuildMode) return;
  BuildMode = mode;
  LastBaseline = LastDescent = PosY = 0;
}

void TDocuObj::ClearDocument() {
  if (OTblHeadCount != 0) PrtWarning("DestroyProc: OTblHeadCount=" + std::to_string(OTblHeadCount));
  // Nothing may point into what is freed here.
  CurLine = nullptr;
  CurPart = nullptr;
  CurDocuPage = nullptr;
  CurHeader = nullptr;
  CurFooter = nullptr;
  CurTab = nullptr;
  CurTable = DivTable = HeadDefTable = nullptr;
  SavedState = {};
  Blocks.reset();
  Pages.reset();
  TblHead.reset();
  HeadDefHead.reset();
  HeadDefOwnTable.reset();
  FormHeader.reset();
  NormHeader.reset();
  NormFooter.reset();
  FormFooter.reset();
  OwnTables.clear();
  RetiredPages.clear();
  NeedsClear = false;
}

void TDocuObj::ResetDocument() {
  // The old pages go before the new lists are made, also after an exception left a build open.
  if (NeedsClear) {
    OTblHeadCount = 0;
    ClearDocument();
  }
  InitFields(false);
}

void TDocuObj::StartDocument(TTransObj* trans) {
  State.ClearTableDrawing();
  if (!FirstStart) ResetDocument();
  FirstStart = false;
  if (State.CurrentProgPrint) State.CurrentProgPrint->ApplyPageLayout(true, false);
  ODoubleCellLines = ONrOfLineTo = 0;
  SetRecording(true);
  Trans = trans;
  if (Trans && Trans->GetDeviceKind() != dk_Printer) Trans->PrepareCanvas();
  Blocks->SetTrans(Trans);
  for (auto& t : OwnTables) t->SetTrans(Trans);
  CurDocuPage->Header->Table->SetTrans(Trans);
  CurDocuPage->Footer->Table->SetTrans(Trans);
  CurTable->Docu = this;
  SetCanvasFont();
  LineMetrics = {};
  FirstPage = true;
  BuildHeadersAndFooters();
  PrintHeight = GetPaperHeight() - DocSettings.TopMargin - DocSettings.BotMargin;
  SetMode(bm_Header);
  CurDocuPage->Header = SelectHeader(true);
  CurHeader = CurDocuPage->Header.get();
  CurFooter = CurDocuPage->Footer.get();
  PageIndex = LineIndex = CodeIndex = 0;
  SetMode(bm_Body);
  CurPart = CurDocuPage->Page.get();
  CurPart->Height_Page = PrintHeight - FormHeader->Page->Height_Page - NormFooter->Page->Height_Page;
  CurFooter->Page->Height_Page = FormFooter->Page->Height_Page;
  CurLine = CurPart->GetLine(0);
  CurLine->Rec.PosFromTop = DocSettings.LineSpace * LineUnit;
  CurLine->Rec.LineSpace = DocSettings.LineSpace;
}

void TDocuObj::BuildHeadersAndFooters() {
  BuildPart(*FormHeader, true, true);
  BuildPart(*NormHeader, true, false);
  BuildPart(*FormFooter, false, true);
  BuildPart(*NormFooter, false, false);
  PartType = 5;
}

void TDocuObj::BuildPart(TSingDocuObj& def, bool isHeader, bool isForm) {
  def.Table->SetTrans(Trans);
  SetMode(isHeader ? bm_Header : bm_Footer);
  PageIndex = LineIndex = CodeIndex = 0;
  LastBaseline = LastDescent = PosY = 0;
  TTableObj* keptTable = CurTable;
  CurPart = def.Page.get();
  CurTable = NewTable(def.Table.get());
  CurLine = CurPart->GetLine(0);
  CurLine->Rec.PosFromTop = DocSettings.LineSpace * LineUnit;
  CurLine->Rec.LineSpace = DocSettings.LineSpace;
  PartType = isHeader ? (isForm ? 1 : 2) : (isForm ? 3 : 4);
  if (isHeader)
    GetHeader(isForm);
  else
    GetFooter(isForm);
  if (isHeader) {
    double h = 0;
    const int32_t n = CurPart->GetLineCount();
    TDivCalcObj calc;
    for (int32_t i = 0; i < n; ++i) {
      const TLineObj& l = *CurPart->LineAt(i);
      if (i == n - 1 && calc.NoTextCodes(l, 1)) break;
      h += l.Rec.Height_Line;
    }
    CurPart->Height_Page = h;
  } else {
    CurPart->Height_Page = MeasurePage(*CurPart, {});
  }
  CurTable = keptTable;
}

TSettingsRec& TDocuObj::SettingsOf(uint8_t partType) {
  switch (partType) {
    case 1: return FormHeader->Settings;
    case 2: return NormHeader->Settings;
    case 3: return FormFooter->Settings;
    case 4: return NormFooter->Settings;
    default: return CurDocuPage->Settings;
  }
}

// A fresh copy of a definition for one page, its immediate placeholders filled.
template <class T>
std::unique_ptr<T> TDocuObj::SelectPart(const T& def, uint8_t mode) {
  auto p = CopyOf(def);
  p->Table = CopyOf(*def.Table);
  p->Table->SetTrans(Trans);
  p->Page->Height_Page = def.Page->Height_Page;
  FillUserCodes1(*p->Page, mode);
  return p;
}

std::unique_ptr<THeaderObj> TDocuObj::SelectHeader(bool isFormHeader) {
  return SelectPart(isFormHeader ? *FormHeader : *NormHeader, isFormHeader ? 0 : 1);
}

std::unique_ptr<TFooterObj> TDocuObj::SelectFooter(bool isFormFooter) {
  return SelectPart(isFormFooter ? *FormFooter : *NormFooter, isFormFooter ? 3 : 2);
}

void TDocuObj::FillUserCodes1(TPageObj& page, uint8_t mode) {
  for (int32_t l = 0; l < page.GetLineCount(); ++l) {
    TLineObj& line = *page.LineAt(l);
    for (int32_t i = 0; i < line.GetCodeCount(); ++i) {
      auto* t = dynamic_cast<TCodeTxtObj*>(line.CodeAt(i));
      if (!t || typeid(*t) != typeid(TCodeTxtObj) || t->TxtKind != ctk_USERCODE1) continue;
      std::string s = t->GetText();
      GetUserCode1(mode, s);
      line.SetCode(i, new TCodeStrObj(0, s));
      delete t;
    }
  }
}

bool TDocuObj::FormFooterFirst() const {
  return State.CurrentProgPrint && State.CurrentProgPrint->GetFormFooterFirst();
}

// ---- settings ----
void TDocuObj::Record(std::unique_ptr<TObjBase> code) {
  if (!Recording || !CurLine) return;
  CodeIndex = CurLine->AddCode(std::move(code));
}

void TDocuObj::SetDoubleSetting(double TSettingsBlock::*field, uint8_t kind, double value) {
  if (SkipSetter(MemberByCopy(DocSettings, field), value)) return;
  Record(std::make_unique<TCodeDoubleObj>(kind, value));
  MemberPlace(DocSettings, field) = value;
}

void TDocuObj::SetLineSpace(double v) {
  if (SkipSetter(DocSettings.LineSpace, v)) return;
  Record(std::make_unique<TCodeDoubleObj>(cdk_LINESPACE, v));
  if (Recording && CurLine && CodeIndex == 0 && v != CurLine->Rec.LineSpace) {
    if (CurLine->Rec.LineSpace != 0) CurLine->Rec.PosFromTop *= v / CurLine->Rec.LineSpace;
    CurLine->Rec.LineSpace = v;
    CurLine->Rec.HasLineSpaceCode = true;
  }
  DocSettings.LineSpace = v;
}

void TDocuObj::SetLeftMargin(double v) { SetDoubleSetting(&TSettingsBlock::LeftMargin, cdk_LMARGIN, v); }
void TDocuObj::SetRightMargin(double v) { SetDoubleSetting(&TSettingsBlock::RightMargin, cdk_RMARGIN, v); }
void TDocuObj::SetTopMargin(double v) {
  SetDoubleSetting(&TSettingsBlock::TopMargin, cdk_TMARGIN, v);
  FollowVerticalMargins();
}
void TDocuObj::SetBotMargin(double v) {
  SetDoubleSetting(&TSettingsBlock::BotMargin, cdk_BMARGIN, v);
  FollowVerticalMargins();
}

// A printout that sets its page up after the document began (the business printouts' first
// section) gets a body that ends where its pages are drawn to end: without this the body kept
// the height of the margins at the start, and its last rows went past the paper.
void TDocuObj::FollowVerticalMargins() {
  if (!Recording || !CurDocuPage) return;
  const double height = GetPaperHeight() - DocSettings.TopMargin - DocSettings.BotMargin;
  if (height == PrintHeight) return;
  CurDocuPage->Page->Height_Page += height - PrintHeight;
  PrintHeight = height;
}

void TDocuObj::SetCanvasFont() {
  TPrtCanvas* c = Canvas();
  if (!c) return;
  c->Font.Name = DocSettings.FontName;
  c->Font.Height = Trans->PointsToFontHeight(DocSettings.FontSize);
  c->Font.Style = FontStyle(DocSettings);
  c->Font.Color = DocSettings.FontColor;
}

bool TDocuObj::CurrentFontMetrics(double& ascent, double& descent) {
  ascent = descent = 0;
  if (!Trans || !Trans->ShadowDC) return false;
  TPrtTextMetrics tm;
  if (!Trans->ShadowDC->GetTextMetrics(tm)) return false;
  ascent = Trans->YFromDevice(tm.Ascent);
  descent = Trans->YFromDevice(tm.Descent);
  return true;
}

void TDocuObj::UpdateFontMetrics() {
  double a = 0, d = 0;
  if (!CurrentFontMetrics(a, d)) return;
  if (MetricsMode == 1) {
    LineMetrics = {a, d};
  } else if (MetricsMode == 0 || MetricsMode == 2) {
    if (a > LineMetrics.Ascent) LineMetrics.Ascent = a;
    if (d > LineMetrics.Descent) LineMetrics.Descent = d;
  }
}

void TDocuObj::SetFontName(const std::string& name) {
  Record(std::make_unique<TCodeTxtObj>(ctk_FONTNAME, name));
  DocSettings.FontName = name;
  if (Canvas()) {
    SetCanvasFont();
    UpdateFontMetrics();
  }
}

void TDocuObj::SetFontSize(int32_t points) {
  Record(std::make_unique<TCodeIntegerObj>(cik_FONTSIZE, points));
  DocSettings.FontSize = points;
  if (Canvas()) {
    SetCanvasFont();
    UpdateFontMetrics();
  }
}

void TDocuObj::SetBoolSetting(bool TSettingsBlock::*field, uint8_t kind, bool on) {
  Record(std::make_unique<TCodeBooleanObj>(kind, on));
  DocSettings.*field = on;
  if (Canvas()) {
    SetCanvasFont();
    UpdateFontMetrics();
  }
}

void TDocuObj::SetFontBold(bool on) { SetBoolSetting(&TSettingsBlock::FontBold, cbk_BOLD, on); }
void TDocuObj::SetFontItalic(bool on) { SetBoolSetting(&TSettingsBlock::FontItalic, cbk_ITALIC, on); }
void TDocuObj::SetFontUnderline(bool on) { SetBoolSetting(&TSettingsBlock::FontUnderline, cbk_UNDERLINE, on); }
void TDocuObj::SetFontStrikeOut(bool on) { SetBoolSetting(&TSettingsBlock::FontStrikeOut, cbk_STRIKEOUT, on); }

void TDocuObj::SetFontColor(int32_t color) {
  Record(std::make_unique<TCodeLongIntObj>(clk_FONTCOLOR, color));
  DocSettings.FontColor = color;
}

void TDocuObj::SetPrintOrient(uint8_t orient) {
  if (DocSettings.PrintOrient == orient && !ForceSet) return;
  if (Trans) Trans->Printer.SetOrientation(orient);
  Record(std::make_unique<TCodeBooleanObj>(cbk_PORTRAIT, orient == poPortrait));
  DocSettings.PrintOrient = orient;
}

void TDocuObj::SetSettings(const TSettingsRec& rec) {
  SetLineSpace(rec.LineSpace);
  SetLeftMargin(rec.LeftMargin);
  SetRightMargin(rec.RightMargin);
  SetTopMargin(rec.TopMargin);
  SetBotMargin(rec.BotMargin);
  DocSettings.LeftIndent = rec.LeftIndent;
  DocSettings.RightIndent = rec.RightIndent;
  SetFontName(rec.FontName);
  SetFontSize(rec.FontSize);
  SetFontBold(rec.FontBold);
  SetFontItalic(rec.FontItalic);
  SetFontUnderline(rec.FontUnderline);
  SetFontStrikeOut(rec.FontStrikeOut);
  SetFontColor(rec.FontColor);
  if (!Trans || !Trans->Printer.Printing()) SetPrintOrient(rec.PrintOrient);
}

void TDocuObj::ApplySettings(const TSettingsRec& rec) {
  SetSettingsRec(rec);
  SetCanvasFont();
}

void TDocuObj::SaveState(TDocuState& s) const {
  s = {DocSettings, PageIndex, LineIndex, CodeIndex, BuildMode, CurrentCell, ExtLead,
       CurLine, CurPart, LastBaseline, LastDescent, PosY};
}

void TDocuObj::RestoreState(const TDocuState& s) {
  DocSettings = s.Settings;
  PageIndex = s.PageIndex;
  LineIndex = s.LineIndex;
  CodeIndex = s.CodeIndex;
  BuildMode = s.BuildMode;
  CurrentCell = s.CurrentCell;
  ExtLead = s.ExtLead;
  CurLine = s.CurLine;
  CurPart = s.CurPart;
  LastBaseline = s.LastBaseline;
  LastDescent = s.LastDescent;
  PosY = s.PosY;
  SetCanvasFont();
}

// ---- content ----
uint16_t TDocuObj::AddText(const std::string& text) {
  auto addStr = [&](const std::string& s) { Record(std::make_unique<TCodeStrObj>(0, s)); };
  size_t pos = 0;
  for (;;) {
    const size_t hash = text.find('#', pos);
    if (hash == std::string::npos || hash + 1 >= text.size()) {
      addStr(text.substr(pos));
      break;
    }
    addStr(text.substr(pos, hash - pos));
    const char c = text[hash + 1];
    pos = hash + 2;
    switch (c) {
      case '#': addStr("#"); break;
      case 'B': SetFontBold(true); break;
      case 'b': SetFontBold(false); break;
      case 'I': SetFontItalic(true); break;
      case 'i': SetFontItalic(false); break;
      case 'U': SetFontUnderline(true); break;
      case 'u': SetFontUnderline(false); break;
      case 'O': SetFontStrikeOut(true); break;
      case 'o': SetFontStrikeOut(false); break;
      case 'T': AddTabCode(); break;
      case '(':
      case '[': break;
      default: addStr(std::string("#") + c); break;
    }
  }
  MetricsMode = 2;
  return CodeIndex;
}

uint16_t TDocuObj::AddTabCode() {
  Record(std::make_unique<TCodeSingObj>(csk_TAB));
  return CodeIndex;
}

uint16_t TDocuObj::SetTabulator(TCodeTabObj* tab) {
  if (!tab) return CodeIndex;
  Record(tab->CreateCopy());
  CurTab = tab;
  if (CurLine) CurLine->Rec.HasTabCode = true;
  return CodeIndex;
}

uint16_t TDocuObj::SetTable(TTableObj* table) {
  if (!table) return CodeIndex;
  Record(table->CreateCopy());
  CurTable = table;
  if (CurLine) CurLine->Rec.HasTableCode = true;
  return CodeIndex;
}

void TDocuObj::SetTableOn(bool on) {
  if (TableOn == on && !ForceSet) return;
  // While a head is defined the state stays there; the new one holds after the definition.
  uint8_t& state = TableState == ts_HeadDef ? SavedTableState : TableState;
  if (Recording) {
    Record(std::make_unique<TCodeBooleanObj>(cbk_TABLEON, on));
    if (CurLine) CurLine->Rec.IsTableOn = on;
    state = on ? ts_TableOn : ts_NoTable;
    TableOn = on;
  } else {
    state = on ? ts_TableOn : ts_NoTable;
  }
}

uint16_t TDocuObj::BeginCell(int16_t col) {
  CurrentCell = col;
  Record(std::make_unique<TCodeIntegerObj>(cik_BEGINCELL, col));
  if (CurTable && col >= 0 && col < CurTable->GetCellCount() &&
      !static_cast<TCellObj*>(CurTable->Cells->GetItem(col))->Rec.CellWrapOn)
    Record(std::make_unique<TCodeSingObj>(csk_CELLNOWRAP));
  return CodeIndex;
}

uint16_t TDocuObj::AddCellText(int16_t col, const std::string& text) {
  // One cell whole: the cell begun and ended around the text, the current cell left as it was.
  const int16_t current = CurrentCell;
  BeginCell(col);
  CurrentCell = current;
  AddText(text);
  Record(std::make_unique<TCodeIntegerObj>(cik_ENDCELL, col));
  return CodeIndex;
}

uint16_t TDocuObj::EndCell() {
  Record(std::make_unique<TCodeIntegerObj>(cik_ENDCELL, CurrentCell));
  CurrentCell = -1;
  return CodeIndex;
}

uint16_t TDocuObj::AddUserCode(bool immediate, const std::string& codeStr) {
  Record(std::make_unique<TCodeTxtObj>(immediate ? ctk_USERCODE1 : ctk_USERCODE2, codeStr));
  return CodeIndex;
}

uint16_t TDocuObj::AddTableUserCode(bool immediate, const std::string& codeStr) {
  Record(std::make_unique<TCodeTxtObj>(immediate ? ctk_TBLUSERCODE1 : ctk_TBLUSERCODE2, codeStr));
  return CodeIndex;
}

// ---- table heads ----
void TDocuObj::BeginTableHeadDef() {
  if (OTblHeadCount != 0) PrtWarning("BeginTableHeadDef: OTblHeadCount=" + std::to_string(OTblHeadCount));
  OTblHeadCount = 1;
  if (TableState != ts_NoTable && TableState != ts_TableOn) return;
  HeadDefTable = CurTable;
  HeadDefOwnTable = std::make_unique<TTableObj>();
  HeadDefOwnTable->SetTrans(Trans);
  HeadDefOwnTable->Docu = this;
  CurTable = HeadDefOwnTable.get();
  SavedTableState = TableState;
  TableState = ts_HeadDef;
  HeadDefHead = std::move(TblHead);
  TblHead = std::make_unique<TTblHeadObj>();
  SaveState(SavedState);
  HeadDefBlock = Blocks->Current;
  PageIndex = LineIndex = CodeIndex = 0;
  CurPart = TblHead->Page.get();
  CurLine = CurPart->GetLine(0);
  LastBaseline = LastDescent = PosY = 0;
}

void TDocuObj::EndTableHeadDef() {
  if (OTblHeadCount != 1) PrtWarning("EndTableHeadDef: OTblHeadCount=" + std::to_string(OTblHeadCount));
  OTblHeadCount = 0;
  if (TableState != ts_HeadDef) return;
  // Blocks opened during the definition stand in the head's lines: they end with it.
  while (HeadDefBlock && Blocks->Current != HeadDefBlock && Blocks->Current != Blocks->Root.get()) EndBlock(bac_None);
  TPageObj& head = *TblHead->Page;
  if (Blocks->Current != Blocks->Root.get()) Blocks->Current->KeptTblHead = CopyOf(*TblHead);
  if (TLineObj* first = head.GetLine(0); first && first->GetCodeCount() > 0) {
    const int32_t s = first->IndexOfSettingsLead();
    if (s >= 0) {
      auto codes = static_cast<const TSettingsObj*>(first->GetSpecObjList().GetItem(s))->FontCodes();
      first->InsertCodesOf(*codes, 0, true);
    }
  }
  if (TLineObj* last = head.GetLastLine()) {
    if (last->GetCodeCount() > 0) {
      CurLine = last;
      LayOutRow();
      FinalRowMetrics(*head.GetLastLine());
    } else {
      head.DeleteLine(head.GetLineCount() - 1, true);
    }
  }
  head.Height_Page = MeasurePage(head, {});
  for (int32_t i = 0; i < head.GetLineCount(); ++i) head.LineAt(i)->InsertCode(0, new TCodeSingObj(csk_TBLHEAD), true);
  RestoreState(SavedState);
  SetSettings(SavedState.Settings);
  Record(TblHead->CreateCopy());
  HeadDefHead.reset();
  TableState = SavedTableState;
  SavedTableState = ts_NoTable;
  CurTable = HeadDefTable;
  HeadDefOwnTable.reset();
  HeadDefTable = nullptr;
  HeadDefBlock = nullptr;
  DivTable = CurTable;
}

// ---- queries ----
TDocuPageObj* TDocuObj::GetPage(int32_t index) const {
  if (!Pages || index < 0 || index >= Pages->GetCount()) return nullptr;
  return static_cast<TDocuPageObj*>(Pages->GetItem(index));
}

double TDocuObj::GetPaperWidth() const { return Trans ? Trans->GetPageInfo().WidthCm : 0; }
double TDocuObj::GetPaperHeight() const { return Trans ? Trans->GetPageInfo().HeightCm : 0; }

void TDocuObj::GetLineMetrics(bool zero, TLineMetricsRec& rec) {
  rec = {};
  if (!zero) CurrentFontMetrics(rec.Ascent, rec.Descent);
}

double TDocuObj::TextWidth(const std::string& text) {
  if (!Trans) return 0;
  if (Recording) {
    if (!Trans->ShadowDC) return 0;
    if (Trans->GetDeviceKind() == dk_Printer)
      return Trans->XFromPrinter(TShadowDC::TextWidthOnDC(Trans->Printer.GetCanvas(), text));
    if (TPrtCanvas* c = Canvas()) Trans->ShadowDC->SetFont(c->Font);
    Trans->ShadowDC->SetFontPoints(DocSettings.FontSize);
    return Trans->XFromPrinter(Trans->ShadowDC->TextWidth(text));
  }
  TPrtCanvas* c = Canvas();
  if (!c || text.empty()) return 0;
  return Trans->XFromDevice(c->TextExtent(text).Cx);
}
