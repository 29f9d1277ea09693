// Block tree, code statistics and the layout's emptiness tests.
#include "print/prtblock.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "base/tpstring.h"

// ---- TBlockObj ----
TBlockObj::TBlockObj(const std::string& name, TTransObj* trans)
    : BlockId(std::make_unique<TObjString>(name)), Trans(trans) {
  InitSettings(StartSettings);
  InitSettings(EndSettings);
}

TBlockObj::~TBlockObj() = default;

TBlockObj* TBlockObj::GetChild(int32_t index) const {
  return index >= 0 && index < ChildCount() ? Children[static_cast<size_t>(index)].get() : nullptr;
}

void TBlockObj::SetTrans(TTransObj* trans) {
  Trans = trans;
  if (TableCopy) TableCopy->SetTrans(trans);
  for (auto& c : Children) c->SetTrans(trans);
}

void TBlockObj::SetAction(uint8_t action) {
  BlockAction = action;
  for (auto& c : Children) c->SetAction(action);
}

void TBlockObj::CalcHeight() {
  HeightPage = 0;
  for (int32_t i = 0; i < OwnLineCount(); ++i) HeightPage += OwnLine(i)->Rec.Height_Line;
  HeightTree = 0;
  for (auto& c : Children) {
    c->CalcHeight();
    HeightTree += c->HeightPage + c->HeightTree;
  }
}

int32_t TBlockObj::FindLastLine(int32_t fromChild, TLineObj*& line) const {
  line = nullptr;
  if (fromChild > ChildCount() - 1) fromChild = ChildCount() - 1;
  for (int32_t i = fromChild; i >= 0; --i) {
    const TBlockObj& c = *Children[static_cast<size_t>(i)];
    if (c.IsDropped()) continue;
    int32_t ci = -1, li = -1;
    if (TLineObj* l = c.LastLine(ci, li)) {
      line = l;
      return i;
    }
  }
  return -1;
}

TLineObj* TBlockObj::LastLine(int32_t& childIndex, int32_t& lineIndex) const {
  if (IsDropped() || (OwnLineCount() == 0 && Children.empty())) return nullptr;
  const int32_t last = OwnLineCount() - 1;
  TLineObj* nested = nullptr;
  const int32_t c = FindLastLine(ChildCount() - 1, nested);
  if (c >= 0 && Children[static_cast<size_t>(c)]->AfterParLinNr >= last) {
    childIndex = c;
    return nested;
  }
  if (last >= 0) {
    lineIndex = last;
    return OwnLine(last);
  }
  return nullptr;
}

TLineObj* TBlockObj::ParentLine(int32_t index) const {
  if (!ParentBlock) return nullptr;
  if (ParentBlock->BlockPage) return ParentBlock->OwnLine(index);
  return AnchorPart ? AnchorPart->LineAt(index) : nullptr;
}

TLineObj* TBlockObj::LineBeforeBlock(bool& fromOutside, int32_t& lineIndex, int32_t& childIndex) const {
  if (!ParentBlock) return nullptr;
  // Only earlier siblings at the same place of the parent stand right before this block.
  TLineObj* found = nullptr;
  for (int32_t i = ParentListNr - 1; i >= 0 && !found; --i) {
    const TBlockObj& sibling = *ParentBlock->Children[static_cast<size_t>(i)];
    if (sibling.AfterParLinNr != AfterParLinNr) break;
    if (sibling.IsDropped()) continue;
    int32_t ci = -1, li = -1;
    found = sibling.LastLine(ci, li);
  }
  if (!found && AfterParLinNr >= 0) found = ParentLine(AfterParLinNr);
  if (!found) return ParentBlock->LineBeforeBlock(fromOutside, lineIndex, childIndex);
  fromOutside = true;
  return found;
}

TLineObj* TBlockObj::PrevLine(const TLineObj* line, bool& fromOutside, int32_t& lineIndex,
                              int32_t& childIndex) const {
  fromOutside = false;
  if (line) {
    int32_t a = -1;
    for (int32_t i = 0; i < OwnLineCount(); ++i)
      if (OwnLine(i) == line) a = i;
    if (a < 0) return nullptr;
    const int32_t anchor = a - 1;  // nested blocks standing right before own line a
    for (int32_t i = ChildCount() - 1; i >= 0; --i) {
      if (Children[static_cast<size_t>(i)]->AfterParLinNr != anchor) continue;
      TLineObj* found = nullptr;
      const int32_t c = FindLastLine(i, found);
      if (found) {
        childIndex = c;
        return found;
      }
      break;
    }
    if (a > 0) {
      lineIndex = a - 1;
      return OwnLine(a - 1);
    }
  }
  return LineBeforeBlock(fromOutside, lineIndex, childIndex);
}

bool TBlockObj::HasProtectedAncestor() const {
  for (const TBlockObj* p = ParentBlock; p; p = p->ParentBlock)
    if (p->BlockType == bt_PageProtect) return true;
  return false;
}

void TBlockObj::Clear() {
  Children.clear();
  if (BlockPage) BlockPage->GetLineList().RemoveAll();
}

void TBlockObj::WriteToText(std::ostream& f, uint8_t indent) const {
  static const char* const Types[] = {"bt_None", "bt_PageProtect", "bt_Other"};
  static const char* const Actions[] = {"bac_None", "bac_PageProtect", "bac_WrBlock", "bac_DropBlock"};
  auto line = [&](const std::string& s) { ObjWriteLine(f, Spaces(indent) + s); };
  ObjWriteLine(f, "");
  line("****TBlock****" + HexPtr(this));
  line("BlockId=" + GetName());
  line(PlaceAtColumn("HeightPage=", DumpNum(HeightPage), 20));
  line(PlaceAtColumn("HeightTree=", DumpNum(HeightTree), 20));
  line("AfterParLinNr=" + std::to_string(AfterParLinNr));
  line("ParentBlock=" + HexPtr(ParentBlock));
  line("ParentListNr=" + std::to_string(ParentListNr));
  line(std::string("BlockType=") + (BlockType < 3 ? Types[BlockType] : std::to_string(BlockType).c_str()));
  line(std::string("BlockAction=") + (BlockAction < 4 ? Actions[BlockAction] : std::to_string(BlockAction).c_str()));
  line("BlockPage=" + HexPtr(BlockPage.get()));
  if (BlockPage) {
    line(PlaceAtColumn("NrOfLines=", DumpNum(BlockPage->GetLineCount()), 20));
    for (int32_t i = 0; i < OwnLineCount(); ++i) line("  " + std::to_string(i + 1) + "  " + OwnLine(i)->AsText());
  }
  for (const auto& c : Children) c->WriteToText(f, static_cast<uint8_t>(indent + 5));
}

// ---- TBlockStruct ----
TBlockStruct::TBlockStruct(TTransObj* trans) : Root(std::make_unique<TBlockObj>("ROOT", trans)), Current(Root.get()), Trans(trans) {}

void TBlockStruct::SetTrans(TTransObj* trans) {
  Trans = trans;
  Root->SetTrans(trans);
}

TBlockObj* TBlockStruct::StartBlock(const std::string& name, uint8_t blockType, double extLead,
                                    const TSettingsRec& settings) {
  auto b = std::make_unique<TBlockObj>(name, Trans);
  b->BlockType = blockType;
  b->StartExtLead = extLead;
  b->StartSettings = settings;
  b->ParentBlock = Current;
  b->ParentListNr = Current->ChildCount();
  Current->Children.push_back(std::move(b));
  Current = Current->Children.back().get();
  return Current;
}

bool TBlockStruct::EndBlock(uint8_t action, const TSettingsRec& settings, double extLead) {
  if (Current == Root.get()) return true;
  if (action == bac_DropBlock)
    Current->SetAction(bac_DropBlock);
  else
    Current->BlockAction = action;
  Current->EndSettings = settings;
  Current->EndExtLead = extLead;
  Current = Current->ParentBlock;
  return Current == Root.get();
}

void TBlockStruct::Measure(const TSettingsRec&) { Root->CalcHeight(); }

void TBlockStruct::WriteToText(std::ostream& f, uint8_t indent) const {
  ObjWriteLine(f, Spaces(indent) + "****TBlockStruct****" + HexPtr(this));
  Root->WriteToText(f, static_cast<uint8_t>(indent + 3));
}

// ---- TAnalyseObj ----
namespace {

// Counter layout: 13 single kinds, 5 integer, 2 long, 13 double, 8 x (on, off) Boolean, 10 classes.
constexpr int SingBase = 0, IntegerBase = 13, LongBase = 18, DoubleBase = 20, BooleanBase = 33, ClassBase = 49;

const char* const CounterNames[] = {
    "SRT", "HRT", "SPG", "HPG", "TAB", "BLOCK", "TMP", "CR", "TBLON", "TBLHEAD", "", "", "",
    "", "FONTSIZE", "BEGINCELL", "ENDCELL", "SUMCOLINT",
    "", "FONTCOLOR",
    "LINESPACE", "LMARGIN", "RMARGIN", "TMARGIN", "BMARGIN", "HORZPOS", "VERTPOS", "HORZPOSREL",
    "VERTPOSREL", "EXTLEAD", "", "", "DOUBLE",
    " on", " off", "BOLD on", "BOLD off", "ITALIC on", "ITALIC off", "UNDERLINE on", "UNDERLINE off",
    "STRIKEOUT on", "STRIKEOUT off", "PORTRAIT on", "PORTRAIT off", "TABLEON on", "TABLEON off",
    "TBLLINESON on", "TBLLINESON off",
    "StrObj", "TxtObj", "WrapObj", "CellLineObj", "PosCodeObj", "StregObj", "BoxObj", "PicObj", "TableObj",
    "FontExtObj"};
static_assert(std::size(CounterNames) == TAnalyseObj::CounterCount);

}  // namespace

void TAnalyseObj::Count(const TObjBase* code) {
  if (!code) return;
  const std::type_info& t = typeid(*code);
  auto kinded = [&](int base, uint8_t kind, int n) {
    if (kind < n) ++Counters[static_cast<size_t>(base + kind)];
  };
  if (t == typeid(TCodeSingObj)) return kinded(SingBase, static_cast<const TCodeSingObj*>(code)->Kind, 13);
  if (t == typeid(TCodeIntegerObj)) return kinded(IntegerBase, static_cast<const TCodeIntegerObj*>(code)->Kind, 5);
  if (t == typeid(TCodeLongIntObj)) return kinded(LongBase, static_cast<const TCodeLongIntObj*>(code)->Kind, 2);
  if (t == typeid(TCodeDoubleObj)) return kinded(DoubleBase, static_cast<const TCodeDoubleObj*>(code)->Kind, 13);
  if (t == typeid(TCodeBooleanObj)) {
    const auto* b = static_cast<const TCodeBooleanObj*>(code);
    if (b->Kind < 8) ++Counters[static_cast<size_t>(BooleanBase + 2 * b->Kind + (b->Value ? 0 : 1))];
    return;
  }
  const std::type_info* classes[] = {&typeid(TCodeStrObj), &typeid(TCodeTxtObj), &typeid(TCodeWrapObj),
                                     &typeid(TCellLineObj), &typeid(TPosCodeObj), &typeid(TStregObj),
                                     &typeid(TBoxObj), &typeid(TPicObj), &typeid(TTableObj), &typeid(TFontExtObj)};
  for (size_t i = 0; i < std::size(classes); ++i)
    if (t == *classes[i]) ++Counters[ClassBase + i];
}

void TAnalyseObj::CountDocument(const TObjList& pages) {
  auto countPart = [&](const TPageObj& part) {
    for (int32_t l = 0; l < part.GetLineCount(); ++l) {
      const TLineObj& line = *part.LineAt(l);
      for (int32_t c = 0; c < line.GetCodeCount(); ++c) Count(line.CodeAt(c));
    }
  };
  for (int32_t i = 0; i < pages.GetCount(); ++i) {
    const auto& p = static_cast<const TDocuPageObj&>(*pages.GetItem(i));
    countPart(*p.Header->Page);
    countPart(*p.Page);
    countPart(*p.Footer->Page);
  }
}

void TAnalyseObj::WriteToText(std::ostream& f, uint8_t indent) const {
  ObjWriteLine(f, Spaces(indent) + "****ANALYSE****" + HexPtr(this));
  for (int i = 0; i < CounterCount; ++i)
    ObjWriteLine(f, Spaces(indent + 3) + LeftPadCh(std::to_string(Counters[static_cast<size_t>(i)]), ' ', 7) +
                        " : <" + CounterNames[i] + ">");
}

// ---- TDivCalcObj ----
bool TDivCalcObj::NoTextCodes(const TLineObj& line, uint8_t mode) const {
  if (mode != 1) return false;
  for (int32_t i = 0; i < line.GetCodeCount(); ++i) {
    const TObjBase* code = line.CodeAt(i);
    const std::type_info& t = typeid(*code);
    if (t == typeid(TCodeStrObj) || t == typeid(TCodeTxtObj)) return false;
  }
  return true;
}

bool TDivCalcObj::LineIsEmpty(const TLineObj& line) const {
  for (int32_t i = 0; i < line.GetCodeCount(); ++i) {
    const TObjBase* c = line.CodeAt(i);
    const std::type_info& t = typeid(*c);
    if (t == typeid(TTblHeadObj)) return true;
    if (t == typeid(TCodeSingObj) && static_cast<const TCodeSingObj*>(c)->Kind == csk_TBLHEAD) return true;
    if (t == typeid(TCodeStrObj) || t == typeid(TCodeWrapObj) || t == typeid(TPicObj)) return false;
  }
  return true;
}

bool TDivCalcObj::PageIsEmpty(const TPageObj& page) const {
  for (int32_t i = 0; i < page.GetLineCount(); ++i)
    if (!LineIsEmpty(*page.LineAt(i))) return false;
  return true;
}

uint16_t TDivCalcObj::TrailingEmptyPages(const TObjList& pages) const {
  if (pages.GetCount() < 2) return 0;
  int32_t n = 0;
  for (int32_t i = pages.GetCount() - 1; i >= 0; --i) {
    if (!PageIsEmpty(*static_cast<const TDocuPageObj&>(*pages.GetItem(i)).Page)) break;
    ++n;
  }
  return static_cast<uint16_t>(n);
}

void TDivCalcObj::JoinTexts(TObjList& pages) const {
  auto joinPart = [](TPageObj& part) {
    for (int32_t l = 0; l < part.GetLineCount(); ++l) {
      TLineObj& line = *part.LineAt(l);
      for (int32_t i = 0; i + 1 < line.GetCodeCount();) {
        TObjBase* a = line.CodeAt(i);
        TObjBase* b = line.CodeAt(i + 1);
        if (typeid(*a) == typeid(TCodeStrObj) && typeid(*b) == typeid(TCodeStrObj)) {
          auto* s = static_cast<TCodeStrObj*>(a);
          s->SetText(s->GetText() + GetCodeText(b));
          line.DeleteCode(i + 1, true);
        } else {
          ++i;
        }
      }
    }
  };
  for (int32_t i = 0; i < pages.GetCount(); ++i) {
    auto& p = static_cast<TDocuPageObj&>(*pages.GetItem(i));
    joinPart(*p.Header->Page);
    joinPart(*p.Page);
    joinPart(*p.Footer->Page);
  }
}

// ---- wrapping ----
namespace {

size_t CharLen(const std::string& s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  return std::min(n, s.size() - i);
}

// The longest front of Text, whole characters, that fits; at least one character.
size_t FittingFront(TTextMeasure& m, const std::string& text, double avail) {
  size_t end = 0;
  while (end < text.size()) {
    const size_t next = end + CharLen(text, end);
    if (m.TextWidth(text.substr(0, next)) > avail) break;
    end = next;
  }
  return end == 0 && !text.empty() ? CharLen(text, 0) : end;
}

// One line from the front of R (blanks at both ends trimmed first).
std::string PlainStep(TTextMeasure& m, std::string& r, double avail) {
  r = TrimBlanks(r);
  if (m.TextWidth(r) <= avail) {
    std::string line = r;
    r.clear();
    return line;
  }
  std::string cand = TrimTrail(r);
  while (m.TextWidth(cand) > avail && cand.find(' ') != std::string::npos)
    cand = TrimTrail(cand.substr(0, cand.rfind(' ')));
  if (m.TextWidth(cand) > avail) cand = r.substr(0, FittingFront(m, r, avail));
  r = TrimBlanks(r.substr(cand.size()));
  return cand;
}

// Hyphenation marks are optional breaks inside words: the line is the longest front, broken at
// a blank or at a mark (then ending in "-"), that fits; R keeps its marks.
std::string HyphenStep(TTextMeasure& m, std::string& r, double avail, const std::string& mark,
                       const std::string& hyphen) {
  r = TrimBlanks(r);
  const std::string whole = ReplaceAllStr(mark, "", r);
  if (m.TextWidth(whole) <= avail) {
    r.clear();
    return whole;
  }
  std::string best;
  size_t bestRest = std::string::npos;
  for (size_t i = 0; i < r.size();) {
    if (r.compare(i, mark.size(), mark) == 0 || r[i] == ' ') {
      const bool atMark = r[i] != ' ';
      const std::string line = TrimTrail(ReplaceAllStr(mark, "", r.substr(0, i))) + (atMark ? hyphen : "");
      if (!TrimBlanks(line).empty() && m.TextWidth(line) <= avail) {
        best = line;
        bestRest = atMark ? i + mark.size() : i;
      }
      i += atMark ? mark.size() : 1;
    } else {
      i += CharLen(r, i);
    }
  }
  if (bestRest == std::string::npos) {
    // No break fits: as many characters as fit, the marks in them dropped.
    size_t end = 0, taken = 0;
    std::string line;
    while (end < r.size()) {
      if (r.compare(end, mark.size(), mark) == 0) {
        end += mark.size();
        continue;
      }
      const size_t n = CharLen(r, end);
      if (taken > 0 && m.TextWidth(line + r.substr(end, n)) > avail) break;
      line += r.substr(end, n);
      end += n;
      ++taken;
    }
    best = line;
    bestRest = end;
  }
  r = TrimBlanks(r.substr(bestRest));
  return best;
}

}  // namespace

std::vector<TWrapLine> TDivCalcObj::WrapText(TTextMeasure& docu, const std::string& text, bool noWrap, double avail,
                                             bool& rightAligned) const {
  auto lineOf = [&](const std::string& t) { return TWrapLine{t, static_cast<float>(docu.TextWidth(t))}; };
  if (text.empty() || noWrap) return {lineOf(text)};
  if (rightAligned) {
    rightAligned = false;
    if (docu.IsStringANumber(text)) {
      if (docu.TextWidth(text) <= avail) return {lineOf(text)};
      const double star = docu.TextWidth(std::string(50, '*')) / 50;
      if (star <= 0) return {lineOf(text)};  // nothing to measure asterisks by: the number stays
      // As many as the room between the margins holds whole: one more would run into a margin.
      const long double fit = static_cast<long double>(avail) / star;
      const int32_t n = fit > 0 ? static_cast<int32_t>(std::min<long double>(fit, 10000)) : 0;
      rightAligned = true;
      return {lineOf(std::string(static_cast<size_t>(n), '*'))};
    }
  }
  const std::string mark = "//", hyphen = "-";
  const bool hyphenate = text.find(mark) != std::string::npos;
  std::vector<TWrapLine> lines;
  std::string rest = text;
  while (!rest.empty()) {
    const size_t before = rest.size();
    const std::string line = hyphenate ? HyphenStep(docu, rest, avail, mark, hyphen) : PlainStep(docu, rest, avail);
    lines.push_back(lineOf(line));
    if (rest.size() >= before) break;
  }
  if (lines.empty()) lines.push_back(lineOf(""));
  return lines;
}
