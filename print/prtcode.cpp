// Print codes: texts, copies, comparisons and records.
#include "print/prtcode.h"

#include <algorithm>

#include "base/cp1252.h"
#include "base/numdate.h"
#include "base/strmdsk.h"
#include "base/tpstring.h"

namespace {

const char* const SingNames[] = {"SRT", "HRT", "SPG", "HPG", "TAB", "BLOCK", "TMP",
                                 "CR", "TBLON", "TBLHEAD", "SUMCOL", "HORZCOPYON", "CELLNOWRAP"};
const char* const IntegerNames[] = {"INTEGER_NONE:", "FONTSIZE:", "BEGINCELL:", "ENDCELL:", "SUMCOLINT:"};
const char* const LongNames[] = {"LONGINT_NONE:", "FONTCOLOR:"};
const char* const DoubleNames[] = {"LINESPACE:", "LMARGIN:", "RMARGIN:", "TMARGIN:", "BMARGIN:",
                                   "HORZPOS:", "VERTPOS:", "HORZPOSREL:", "VERTPOSREL:",
                                   "EXTLEAD:", "LINDENT:", "RINDENT:", "DOUBLE:"};
const char* const BooleanNames[] = {"BOOLEAN_NONE:", "BOLD:", "ITALIC:", "UNDERLINE:", "STRIKEOUT:",
                                    "PORTRAIT:", "TABLEON:", "TBLLINESON:"};
const char* const TxtNames[] = {"TXT_NONE:", "FONTNAME:", "USERCODE1:", "USERCODE2:",
                                "TBLUSERCODE1:", "TBLUSERCODE2:"};

template <size_t N>
std::string KindName(const char* const (&names)[N], uint8_t kind, const char* other) {
  return kind < N ? names[kind] : other;
}

// Compares the classes and, when they agree, the fields; a difference calls the hook.
template <class T, class F>
bool EqualFields(const T& self, const TObjBase* obj, F fieldsEqual) {
  if (!self.TCodeBaseObj::IsEqual(obj)) return false;
  if (!fieldsEqual(static_cast<const T&>(*obj))) {
    self.NotEqualHook();
    return false;
  }
  return true;
}

}  // namespace

std::string CutChars(const std::string& text, size_t count) { return Cp1252Truncate(text, count); }
std::string DumpNum(double value, uint8_t width) { return FormatAmount(width, 3, false, value); }

const std::string& GetCodeText(const TObjBase* code) {
  return static_cast<const TCodeStrObj*>(code)->GetText();
}

// ---- TCodeSingObj ----
std::string TCodeSingObj::AsText() const { return "<" + KindName(SingNames, Kind, "Unknown") + ">"; }
std::unique_ptr<TObjBase> TCodeSingObj::CreateCopy() const { return std::make_unique<TCodeSingObj>(Kind); }
bool TCodeSingObj::IsEqual(const TObjBase* obj) const {
  return EqualFields(*this, obj, [&](const TCodeSingObj& o) { return o.Kind == Kind; });
}
void TCodeSingObj::Save(TStrmDskObj& stream) const {
  TCodeBaseObj::Save(stream);
  WriteValue(stream, Kind);
}

// ---- TCodeIntegerObj ----
std::string TCodeIntegerObj::AsText() const {
  return "<" + CutChars(KindName(IntegerNames, Kind, "IntegerObj:") + std::to_string(Value), 32) + ">";
}
std::unique_ptr<TObjBase> TCodeIntegerObj::CreateCopy() const {
  return std::make_unique<TCodeIntegerObj>(Kind, Value);
}
bool TCodeIntegerObj::IsEqual(const TObjBase* obj) const {
  return EqualFields(*this, obj, [&](const TCodeIntegerObj& o) { return o.Kind == Kind && o.Value == Value; });
}
void TCodeIntegerObj::Save(TStrmDskObj& stream) const {
  TCodeBaseObj::Save(stream);
  WriteValue(stream, Kind);
  WriteValue(stream, Value);
}

// ---- TCodeLongIntObj ----
std::string TCodeLongIntObj::AsText() const {
  return "<" + CutChars(KindName(LongNames, Kind, "TCodeLongIntObj:") + std::to_string(Value), 32) + ">";
}
std::unique_ptr<TObjBase> TCodeLongIntObj::CreateCopy() const {
  return std::make_unique<TCodeLongIntObj>(Kind, Value);
}
bool TCodeLongIntObj::IsEqual(const TObjBase* obj) const {
  return EqualFields(*this, obj, [&](const TCodeLongIntObj& o) { return o.Kind == Kind && o.Value == Value; });
}
void TCodeLongIntObj::Save(TStrmDskObj& stream) const {
  TCodeBaseObj::Save(stream);
  WriteValue(stream, Kind);
  WriteValue(stream, Value);
}

// ---- TCodeDoubleObj ----
std::string TCodeDoubleObj::AsText() const {
  return "<" + CutChars(KindName(DoubleNames, Kind, "DoubleObj:") + DumpNum(Value, 10), 32) + ">";
}
std::unique_ptr<TObjBase> TCodeDoubleObj::CreateCopy() const {
  return std::make_unique<TCodeDoubleObj>(Kind, Value);
}
bool TCodeDoubleObj::IsEqual(const TObjBase* obj) const {
  return EqualFields(*this, obj, [&](const TCodeDoubleObj& o) { return o.Kind == Kind && o.Value == Value; });
}
void TCodeDoubleObj::Save(TStrmDskObj& stream) const {
  TCodeBaseObj::Save(stream);
  WriteValue(stream, Kind);
  WriteValue(stream, Value);
}

// ---- TCodeBooleanObj ----
std::string TCodeBooleanObj::AsText() const {
  return "<" + KindName(BooleanNames, Kind, "BooleanObj:") + (Value ? "true" : "false") + ">";
}
std::unique_ptr<TObjBase> TCodeBooleanObj::CreateCopy() const {
  return std::make_unique<TCodeBooleanObj>(Kind, Value);
}
bool TCodeBooleanObj::IsEqual(const TObjBase* obj) const {
  return EqualFields(*this, obj, [&](const TCodeBooleanObj& o) { return o.Kind == Kind && o.Value == Value; });
}
void TCodeBooleanObj::Save(TStrmDskObj& stream) const {
  TCodeBaseObj::Save(stream);
  WriteValue(stream, Kind);
  WriteBoolean(stream, Value);
}

// ---- TCodeStrObj ----
std::string TCodeStrObj::AsText() const { return "\"" + Text + "\""; }
std::unique_ptr<TObjBase> TCodeStrObj::CreateCopy() const { return std::make_unique<TCodeStrObj>(StrKind, Text); }
bool TCodeStrObj::IsEqual(const TObjBase* obj) const {
  return EqualFields(*this, obj, [&](const TCodeStrObj& o) { return StrEqual(o); });
}
bool TCodeStrObj::ContainsText(const std::string& text, bool caseSensitive) const {
  if (text.empty() || Text.empty()) return false;
  if (caseSensitive) return Text.find(text) != std::string::npos;
  return UpperStr(Text).find(UpperStr(text)) != std::string::npos;
}
void TCodeStrObj::Save(TStrmDskObj& stream) const { TCodeBaseObj::Save(stream); }

// ---- TCodeTxtObj ----
std::string TCodeTxtObj::AsText() const {
  return "<" + CutChars(KindName(TxtNames, TxtKind, "TCodeTxtObj:") + Text, 64) + ">";
}
std::unique_ptr<TObjBase> TCodeTxtObj::CreateCopy() const {
  auto c = std::make_unique<TCodeTxtObj>(TxtKind, Text);
  c->StrKind = StrKind;
  return c;
}
bool TCodeTxtObj::IsEqual(const TObjBase* obj) const {
  return EqualFields(*this, obj, [&](const TCodeTxtObj& o) { return StrEqual(o) && o.TxtKind == TxtKind; });
}
void TCodeTxtObj::Save(TStrmDskObj& stream) const {
  TCodeStrObj::Save(stream);
  WriteValue(stream, TxtKind);
}

// ---- TCodeWrapObj ----
TCodeWrapObj::TCodeWrapObj(std::string text, char wrapChar) : TCodeStrObj(0, std::move(text)), WrapChar(wrapChar) {
  CountParts();
}

void TCodeWrapObj::CountParts() {
  const auto n = 1 + std::count(Text.begin(), Text.end(), WrapChar);
  // The count is kept in a byte.
  if (n > 255) throw EPrtError("For mange linjer i en celle (højst 255): " + std::to_string(n));
  PartCount = static_cast<uint8_t>(n);
  PartWidths.assign(PartCount, 0.0f);
}

std::string TCodeWrapObj::GetPart(int32_t index) const {
  if (index < 0) return {};
  size_t start = 0;
  for (int32_t i = 0; i < index; ++i) {
    const size_t p = Text.find(WrapChar, start);
    if (p == std::string::npos) return {};
    start = p + 1;
  }
  const size_t end = Text.find(WrapChar, start);
  return Text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

float TCodeWrapObj::GetPartWidth(int32_t index) const {
  return index >= 0 && index < PartCount ? PartWidths[static_cast<size_t>(index)] : 0.0f;
}

void TCodeWrapObj::SetPartWidth(int32_t index, float width) {
  if (index >= 0 && index < PartCount) PartWidths[static_cast<size_t>(index)] = width;
}

std::string TCodeWrapObj::AsText() const { return "<WRAP:" + CutChars("\"" + Text + "\"", 64) + ">"; }

std::unique_ptr<TObjBase> TCodeWrapObj::CreateCopy() const {
  auto c = std::make_unique<TCodeWrapObj>(Text, WrapChar);
  c->StrKind = StrKind;
  c->Descent = Descent;
  c->Ascent = Ascent;
  c->PartCount = PartCount;
  c->PartWidths = PartWidths;
  return c;
}

bool TCodeWrapObj::IsEqual(const TObjBase* obj) const {
  return EqualFields(*this, obj, [&](const TCodeWrapObj& o) {
    return StrEqual(o) && o.WrapChar == WrapChar && o.PartCount == PartCount &&
           o.PartWidths == PartWidths && o.Descent == Descent && o.Ascent == Ascent;
  });
}

void TCodeWrapObj::Save(TStrmDskObj& stream) const {
  TCodeBaseObj::Save(stream);
  WriteValue(stream, WrapChar);
  WriteValue(stream, PartCount);
  for (float w : PartWidths) WriteValue(stream, w);
  WriteValue(stream, Descent);
  WriteValue(stream, Ascent);
}

// ---- TCodeWrap0Obj ----
std::string TCodeWrap0Obj::AsText() const {
  const std::string body = TCodeBaseObj::AsText() + ": " + DumpNum(LineHeihgt) + "," + DumpNum(BaseLinePos) +
                           "," + DumpNum(MaxDescent) + "," + DumpNum(MaxAscent);
  return "<WRAP0:" + CutChars(body, 64) + ">";
}

std::unique_ptr<TObjBase> TCodeWrap0Obj::CreateCopy() const {
  auto c = std::make_unique<TCodeWrap0Obj>();
  c->LineHeihgt = LineHeihgt;
  c->BaseLinePos = BaseLinePos;
  c->MaxDescent = MaxDescent;
  c->MaxAscent = MaxAscent;
  return c;
}

void TCodeWrap0Obj::WriteToText(std::ostream& textFile, uint8_t indent) const {
  const std::pair<const char*, float> rows[] = {{"LineHeihgt =", LineHeihgt},
                                                {"BaseLinePos=", BaseLinePos},
                                                {"MaxDescent =", MaxDescent},
                                                {"MaxAscent  =", MaxAscent}};
  for (const auto& [label, value] : rows) ObjWriteLine(textFile, Spaces(indent) + PlaceAtColumn(label, DumpNum(value), 20));
}

bool TCodeWrap0Obj::IsEqual(const TObjBase* obj) const {
  return EqualFields(*this, obj, [&](const TCodeWrap0Obj& o) {
    return o.LineHeihgt == LineHeihgt && o.BaseLinePos == BaseLinePos && o.MaxDescent == MaxDescent &&
           o.MaxAscent == MaxAscent;
  });
}

void TCodeWrap0Obj::Save(TStrmDskObj& stream) const {
  TCodeBaseObj::Save(stream);
  WriteValue(stream, LineHeihgt);
  WriteValue(stream, BaseLinePos);
  WriteValue(stream, MaxDescent);
  WriteValue(stream, MaxAscent);
}
