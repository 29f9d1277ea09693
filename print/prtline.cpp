// Lines, pages and positioned objects.
#include "print/prtline.h"

#include <cstring>
#include <filesystem>
#include <typeinfo>

#include "base/fileutil.h"
#include "base/strmdsk.h"
#include "base/tpstring.h"
#include "print/prtsettings.h"
#include "print/prttrans.h"

namespace {

void DumpLine(std::ostream& f, uint8_t indent, const std::string& text) { ObjWriteLine(f, Spaces(indent) + text); }

void DumpValue(std::ostream& f, uint8_t indent, const char* label, const std::string& value) {
  DumpLine(f, indent, PlaceAtColumn(label, value, 20));
}

bool NotEqual(const TObjBase& self) {
  self.NotEqualHook();
  return false;
}

// The pen and its position, and the brush, put back when the drawing is done.
class TPenKeeper {
public:
  explicit TPenKeeper(TPrtCanvas& c) : C(c), Pen(c.Pen), Pos(c.PenPos), Brush(c.Brush) {}
  ~TPenKeeper() {
    C.Pen = Pen;
    C.PenPos = Pos;
    C.Brush = Brush;
  }

private:
  TPrtCanvas& C;
  TPrtPen Pen;
  TPrtPoint Pos;
  TPrtBrush Brush;
};

bool FileExists(const std::string& name) {
  std::error_code ec;
  return !name.empty() && std::filesystem::is_regular_file(name, ec);
}

}  // namespace

// ---- TLineObj ----
TLineObj::TLineObj() : CodeList(std::make_unique<TObjList>()), SpecObjList(std::make_unique<TObjList>()) {}

std::string TLineObj::AsText() const {
  std::string s = "<LINE:";
  for (int32_t i = 0; i < CodeList->GetCount(); ++i) s += CodeList->GetItem(i)->AsText();
  return s + ">";
}

std::unique_ptr<TObjBase> TLineObj::CreateCopy() const {
  auto c = std::make_unique<TLineObj>();
  c->Rec = Rec;
  for (int32_t i = 0; i < CodeList->GetCount(); ++i) c->CodeList->Add(CodeList->GetItem(i)->CreateCopy());
  c->HasTheObj = HasTheObj;
  if (TheObj) {
    std::unique_ptr<TObjBase> copy = TheObj->CreateCopy();
    c->TheObj.reset(dynamic_cast<TObjStrmBase*>(copy.release()));
  }
  for (int32_t i = 0; i < SpecObjList->GetCount(); ++i) c->SpecObjList->Add(SpecObjList->GetItem(i)->CreateCopy());
  return c;
}

void TLineObj::ResetObj() {
  TCodeBaseObj::ResetObj();
  CodeList->ResetObj();
  if (TheObj) TheObj->ResetObj();
  SpecObjList->ResetObj();
}

bool TLineObj::ContainsText(const std::string& text, bool caseSensitive) const {
  return CodeList->ContainsText(text, caseSensitive);
}

bool TLineObj::IsEqual(const TObjBase* obj) const {
  if (!TCodeBaseObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TLineObj&>(*obj);
  if (std::memcmp(&Rec, &o.Rec, sizeof Rec) != 0) return NotEqual(*this);
  if (!CodeList->IsEqual(o.CodeList.get())) return NotEqual(*this);
  if (HasTheObj != o.HasTheObj) return NotEqual(*this);
  if (TheObj || o.TheObj) {
    if (!TheObj || !TheObj->IsEqual(o.TheObj.get())) return NotEqual(*this);
  }
  if (!SpecObjList->IsEqual(o.SpecObjList.get())) return NotEqual(*this);
  return true;
}

void TLineObj::Save(TStrmDskObj& stream) const {
  TCodeBaseObj::Save(stream);
  stream.Write(&Rec, sizeof Rec);
  CodeList->Save(stream);
  WriteBoolean(stream, HasTheObj);
  if (HasTheObj && TheObj) TheObj->Save(stream);
  SpecObjList->Save(stream);
}

TObjBase* TLineObj::CodeAt(int32_t index) const {
  return index >= 0 && index < CodeList->GetCount() ? CodeList->GetItem(index) : nullptr;
}

void TLineObj::SetCode(int32_t index, TObjBase* code) {
  if (index >= 0 && index < CodeList->GetCount()) CodeList->SetItem(index, code);
}

void TLineObj::CheckRoom() const { CheckWordCount(static_cast<int64_t>(CodeList->GetCount()) + 1, "koder i en linje"); }

uint16_t TLineObj::AddCode(TObjBase* code) {
  std::unique_ptr<TObjBase> owned(code);
  CheckRoom();
  return static_cast<uint16_t>(CodeList->Add(owned.release()));
}

bool TLineObj::InsertCode(int32_t index, TObjBase* code, bool before) {
  std::unique_ptr<TObjBase> owned(code);
  CheckRoom();
  if (index >= 0 && index < CodeList->GetCount())
    CodeList->Insert(before ? index : index + 1, owned.release());
  else
    CodeList->Add(owned.release());
  return false;
}

bool TLineObj::DeleteCode(int32_t index, bool freeIt) {
  if (index < 0 || index >= CodeList->GetCount()) return true;
  TObjBase* code = CodeList->GetItem(index);
  CodeList->Delete(index);
  if (freeIt) {
    try {
      delete code;
    } catch (...) {
    }
  }
  return false;
}

bool TLineObj::InsertCodesOf(const TObjList& list, int32_t index, bool before) {
  if (index < 0 || index >= CodeList->GetCount()) {
    // Appended in their order.
    for (int32_t i = 0; i < list.GetCount(); ++i) AddCode(list.GetItem(i)->CreateCopy());
    return true;
  }
  for (int32_t i = list.GetCount() - 1; i >= 0; --i) InsertCode(index, list.GetItem(i)->CreateCopy().release(), before);
  return true;
}

bool TLineObj::InsertCodesOfLine(const TLineObj& line, int32_t index, bool before) {
  return InsertCodesOf(*line.CodeList, index, before);
}

int32_t TLineObj::AppendCodesOfLine(const TLineObj& line) {
  int32_t last = 0;
  for (int32_t i = 0; i < line.CodeList->GetCount(); ++i) last = AddCode(line.CodeList->GetItem(i)->CreateCopy());
  return last;
}

void TLineObj::ClearCodes(bool freeThem) { CodeList->Clear(freeThem); }

TObjBase* TLineObj::GetPosCode(uint16_t index) const {
  if (index >= SpecObjList->GetCount()) return nullptr;
  return dynamic_cast<TCodeBaseObj*>(SpecObjList->GetItem(index));
}

int32_t TLineObj::IndexOfLineMetrics() const {
  for (int32_t i = 0; i < SpecObjList->GetCount(); ++i)
    {
      const auto* item = SpecObjList->GetItem(i);
      if (typeid(*item) == typeid(TCodeWrap0Obj)) return i;
    }
  return -1;
}

int32_t TLineObj::IndexOfSettingsLead() const {
  for (int32_t i = 0; i < SpecObjList->GetCount(); ++i)
    {
      const auto* item = SpecObjList->GetItem(i);
      if (typeid(*item) == typeid(TSettingsLeadObj)) return i;
    }
  return -1;
}

void TLineObj::DumpToText(std::ostream& f, uint8_t indent) const {
  DumpLine(f, indent, "****TLineObj****" + HexPtr(this));
  DumpValue(f, indent, "System=", "   " + std::to_string(Rec.System));
  DumpValue(f, indent, "PosFromTop=", DumpNum(Rec.PosFromTop));
  DumpValue(f, indent, "Height_Line=", DumpNum(Rec.Height_Line));
  DumpValue(f, indent, "MaxDescent=", DumpNum(Rec.MaxDescent));
  DumpValue(f, indent, "LineSpace=", DumpNum(Rec.LineSpace));
  const std::pair<const char*, bool> flags[] = {{"HasLineSpaceCode=", Rec.HasLineSpaceCode},
                                                {"HasTabCode=", Rec.HasTabCode},
                                                {"HasTableCode=", Rec.HasTableCode},
                                                {"IsTableOn=", Rec.IsTableOn}};
  for (const auto& [label, on] : flags) DumpLine(f, indent, std::string(label) + "= " + BoolToText(on));
  DumpValue(f, indent, "LineTop=", DumpNum(Rec.LineTop));
  if (HasTheObj && TheObj) {
    DumpLine(f, indent, "THEOBJ:");
    TheObj->WriteToText(f, static_cast<uint8_t>(indent + 3));
  }
  DumpLine(f, indent, "SPECOBJLIST:");
  SpecObjList->WriteToText(f, static_cast<uint8_t>(indent + 3));
  DumpLine(f, indent, "CODELIST:");
  for (int32_t i = 0; i < CodeList->GetCount(); ++i)
    CodeList->GetItem(i)->WriteToText(f, static_cast<uint8_t>(indent + 10));
}

// ---- TPageObj ----
TPageObj::TPageObj() : Lines(std::make_unique<TObjList>()) { Lines->Add(std::make_unique<TLineObj>()); }

void TPageObj::ResetObj() {
  TCodeBaseObj::ResetObj();
  Lines->ResetObj();
}

bool TPageObj::IsEqual(const TObjBase* obj) const {
  if (!TCodeBaseObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TPageObj&>(*obj);
  if (std::memcmp(&Height_Page, &o.Height_Page, sizeof Height_Page) != 0) return NotEqual(*this);
  if (!Lines->IsEqual(o.Lines.get())) return NotEqual(*this);
  return true;
}

void TPageObj::Save(TStrmDskObj& stream) const {
  TCodeBaseObj::Save(stream);
  WriteValue(stream, Height_Page);
  Lines->Save(stream);
}

TLineObj* TPageObj::LineAt(int32_t index) const {
  return index >= 0 && index < Lines->GetCount() ? static_cast<TLineObj*>(Lines->GetItem(index)) : nullptr;
}

TLineObj* TPageObj::GetLastLine() const { return LineAt(Lines->GetCount() - 1); }

void TPageObj::SetLine(int32_t index, TLineObj* line) {
  if (index >= 0 && index < Lines->GetCount()) Lines->SetItem(index, line);
}

uint16_t TPageObj::AddLine() { return AddLineObj(new TLineObj); }

uint16_t TPageObj::AddLineObj(TLineObj* line) {
  std::unique_ptr<TLineObj> owned(line);
  CheckWordCount(static_cast<int64_t>(Lines->GetCount()) + 1, "linjer på en side");
  return static_cast<uint16_t>(Lines->Add(owned.release()));
}

bool TPageObj::DeleteLine(int32_t index, bool freeIt) {
  if (index < 0 || index >= Lines->GetCount()) return true;
  TObjBase* line = Lines->GetItem(index);
  Lines->Delete(index);
  if (freeIt) delete line;
  return false;
}

std::unique_ptr<TPageObj> TPageObj::Clone() const {
  auto c = std::make_unique<TPageObj>();
  c->Lines->Clear(true);
  c->Height_Page = Height_Page;
  for (int32_t i = 0; i < Lines->GetCount(); ++i) c->Lines->Add(Lines->GetItem(i)->CreateCopy());
  return c;
}

void TPageObj::DumpToText(std::ostream& f, uint8_t indent) const {
  DumpLine(f, indent, "****TPageObj****" + HexPtr(this));
  DumpValue(f, indent, "Height_Page=", DumpNum(Height_Page));
  for (int32_t i = 0; i < Lines->GetCount(); ++i) {
    DumpLine(f, indent, "");
    DumpLine(f, indent, "LINE " + std::to_string(i) + " - section");
    DumpLine(f, indent, "-------------------");
    LineAt(i)->DumpToText(f, static_cast<uint8_t>(indent + 5));
  }
}

// ---- TCellLineObj ----
std::unique_ptr<TObjBase> TCellLineObj::CreateCopy() const {
  auto c = std::make_unique<TCellLineObj>();
  c->FirstColl = FirstColl;
  c->NrOfColls = NrOfColls;
  std::memcpy(c->CellLineArr, CellLineArr, sizeof CellLineArr);
  return c;
}

void TCellLineObj::WriteToText(std::ostream& f, uint8_t indent) const {
  static const char* const Names[] = {"None", "Sing", "Dobb"};
  auto name = [](uint8_t v) { return v < 3 ? std::string(Names[v]) : std::string(); };
  DumpLine(f, indent, "<TCellLineObj>");
  DumpLine(f, indent, "   FirstColl=" + std::to_string(FirstColl));
  DumpLine(f, indent, "   NrOfColls=" + std::to_string(NrOfColls));
  DumpLine(f, indent, "   CellLineArr[Top]=" + name(CellLineArr[0]));
  DumpLine(f, indent, "   CellLineArr[Center]=" + name(CellLineArr[1]));
  DumpLine(f, indent, "   CellLineArr[Bot]=" + name(CellLineArr[2]));
}

bool TCellLineObj::IsEqual(const TObjBase* obj) const {
  if (!TCodeBaseObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TCellLineObj&>(*obj);
  if (o.FirstColl != FirstColl || o.NrOfColls != NrOfColls || std::memcmp(o.CellLineArr, CellLineArr, 3) != 0)
    return NotEqual(*this);
  return true;
}

void TCellLineObj::Save(TStrmDskObj& stream) const {
  TCodeBaseObj::Save(stream);
  WriteValue(stream, FirstColl);
  WriteValue(stream, NrOfColls);
  stream.Write(CellLineArr, 3);
}

// ---- TPosCodeObj ----
TPosCodeObj::TPosCodeObj(TStrmDskObj& stream) : TCodeBaseObj(stream) {
  CoorX = ReadValue<double>(stream);
  CoorY = ReadValue<double>(stream);
}

std::unique_ptr<TObjBase> TPosCodeObj::CreateCopy() const {
  auto c = std::make_unique<TPosCodeObj>();
  AssignPos(*c);
  return c;
}

void TPosCodeObj::WriteToText(std::ostream& f, uint8_t indent) const {
  DumpLine(f, indent, TCodeBaseObj::AsText());
  DumpLine(f, indent, "   CoorX=" + DumpNum(CoorX));
  DumpLine(f, indent, "   CoorY=" + DumpNum(CoorY));
}

bool TPosCodeObj::IsEqual(const TObjBase* obj) const {
  if (!TCodeBaseObj::IsEqual(obj)) return false;
  if (!PosEqual(static_cast<const TPosCodeObj&>(*obj))) return NotEqual(*this);
  return true;
}

void TPosCodeObj::Save(TStrmDskObj& stream) const {
  TCodeBaseObj::Save(stream);
  WriteValue(stream, CoorX);
  WriteValue(stream, CoorY);
}

// ---- TStregObj ----
std::unique_ptr<TObjBase> TStregObj::CreateCopy() const {
  auto c = std::make_unique<TStregObj>();
  AssignPos(*c);
  c->StregType = StregType;
  c->Len = Len;
  c->PenStyle = PenStyle;
  c->Color = Color;
  c->Width = Width;
  c->StregMode = StregMode;
  return c;
}

void TStregObj::WriteToText(std::ostream& f, uint8_t indent) const {
  const auto in = static_cast<uint8_t>(indent + 3);
  DumpLine(f, indent, "<StregObj>");
  TPosCodeObj::WriteToText(f, in);
  DumpLine(f, in, std::string("StregType=") + (StregType == st_Horz ? "HorzStreg" : StregType == st_Vert ? "VertStreg" : ""));
  DumpLine(f, in, "Len=" + DumpNum(Len));
  DumpLine(f, in, "PenStyle=" + std::to_string(PenStyle));
  DumpLine(f, in, "Color=" + std::to_string(Color));
  DumpLine(f, in, "Width=" + std::to_string(Width));
  DumpLine(f, in, "StregMode=" + std::to_string(StregMode));
}

bool TStregObj::IsEqual(const TObjBase* obj) const {
  if (!TPosCodeObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TStregObj&>(*obj);
  if (o.StregType != StregType || o.Len != Len || o.PenStyle != PenStyle || o.Color != Color ||
      o.Width != Width || o.StregMode != StregMode)
    return NotEqual(*this);
  return true;
}

void TStregObj::Save(TStrmDskObj& stream) const {
  TPosCodeObj::Save(stream);
  WriteValue(stream, StregType);
  WriteValue(stream, Len);
  WriteValue(stream, PenStyle);
  WriteValue(stream, Color);
  WriteValue(stream, Width);
  WriteValue(stream, StregMode);
}

void TStregObj::Draw(const TTransObj& trans) const {
  TPrtCanvas* c = trans.GetCanvas();
  if (!c) return;
  TPenKeeper keep(*c);
  const int32_t x = trans.XToDevice(CoorX), y = trans.YToDevice(CoorY);
  c->Pen = {PenStyle, Color, Width};
  if (StregType == st_Horz) {
    c->MoveTo(x, y);
    c->LineTo(x + trans.SizeXToDevice(Len) - 1, y);
  } else if (StregType == st_Vert) {
    c->MoveTo(x, y);
    c->LineTo(x, y + trans.SizeYToDevice(Len) - 1);
  }
}

// ---- TBoxObj ----
TBoxObj::TBoxObj() : ObjList(std::make_unique<TObjList>()) {}

std::unique_ptr<TObjBase> TBoxObj::CreateCopy() const {
  auto c = std::make_unique<TBoxObj>();
  AssignPos(*c);
  std::unique_ptr<TObjBase> list = ObjList->CreateCopy();
  c->ObjList.reset(static_cast<TObjList*>(list.release()));
  c->XLen = XLen;
  c->YLen = YLen;
  c->PenStyle = PenStyle;
  c->Color = Color;
  c->Width = Width;
  c->FillBrush = FillBrush;
  return c;
}

void TBoxObj::WriteToText(std::ostream& f, uint8_t indent) const {
  const auto in = static_cast<uint8_t>(indent + 3);
  DumpLine(f, indent, "<BoxObj>");
  TPosCodeObj::WriteToText(f, in);
  DumpLine(f, in, "XLen=" + DumpNum(XLen));
  DumpLine(f, in, "YLen=" + DumpNum(YLen));
  DumpLine(f, in, "PenStyle=" + std::to_string(PenStyle));
  DumpLine(f, in, "Color=" + std::to_string(Color));
  DumpLine(f, in, "Width=" + std::to_string(Width));
}

bool TBoxObj::IsEqual(const TObjBase* obj) const {
  if (!TPosCodeObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TBoxObj&>(*obj);
  if (!ObjList->IsEqual(o.ObjList.get()) || o.XLen != XLen || o.YLen != YLen || o.PenStyle != PenStyle ||
      o.Color != Color || o.Width != Width || o.FillBrush != FillBrush)
    return NotEqual(*this);
  return true;
}

void TBoxObj::Save(TStrmDskObj& stream) const {
  TPosCodeObj::Save(stream);
  WriteValue(stream, XLen);
  WriteValue(stream, YLen);
  WriteValue(stream, PenStyle);
  WriteValue(stream, Color);
  WriteValue(stream, Width);
  ObjList->Save(stream);
}

void TBoxObj::Draw(const TTransObj& trans) const {
  TPrtCanvas* c = trans.GetCanvas();
  if (!c) return;
  TPenKeeper keep(*c);
  const int32_t x = trans.XToDevice(CoorX), y = trans.YToDevice(CoorY);
  const int32_t w = trans.SizeXToDevice(XLen), h = trans.SizeYToDevice(YLen);
  if (FillBrush) {
    c->Brush = *FillBrush;
    c->FillRect({x, y, x + w - 1, y + h - 1});
  }
  c->Pen = {PenStyle, Color, Width};
  c->Rectangle(x, y, x + w - 1, y + h - 1);
}

// ---- TPicObj ----
TPicObj::TPicObj(std::string fileName, TPrtCanvas* loader) : FileName(std::move(fileName)) {
  if (loader) ReadPictureSize(*loader);
}

std::unique_ptr<TObjBase> TPicObj::CreateCopy() const {
  auto c = std::make_unique<TPicObj>(FileName);
  AssignPos(*c);
  c->OXLen = OXLen;
  c->OYLen = OYLen;
  c->OXFilePix = OXFilePix;
  c->OYFilePix = OYFilePix;
  c->PosXMode = PosXMode;
  c->PosYMode = PosYMode;
  c->SizeXMode = SizeXMode;
  c->SizeYMode = SizeYMode;
  return c;
}

void TPicObj::WriteToText(std::ostream& f, uint8_t indent) const {
  static const char* const XNames[] = {"ppxmt_Man", "ppxmt_Left", "ppxmt_Center", "ppxmt_Right", "ppxmt_Auto"};
  static const char* const YNames[] = {"ppymt_Man", "ppymt_Top", "ppymt_Center", "ppymt_Bottom", "ppymt_Auto"};
  static const char* const SNames[] = {"psmt_Man", "psmt_Fit", "psmt_File"};
  auto name = [](const char* const* names, size_t n, uint8_t v) {
    return v < n ? std::string(names[v]) : std::to_string(v);
  };
  const auto in = static_cast<uint8_t>(indent + 3);
  TPosCodeObj::WriteToText(f, indent);
  DumpLine(f, in, "FileName  =" + FileName);
  DumpLine(f, in, "OXLen     =" + DumpNum(OXLen));
  DumpLine(f, in, "OYLen     =" + DumpNum(OYLen));
  DumpLine(f, in, "OXFilePix =" + std::to_string(OXFilePix));
  DumpLine(f, in, "OYFilePix =" + std::to_string(OYFilePix));
  DumpLine(f, in, "PosXMode  =" + name(XNames, 5, PosXMode));
  DumpLine(f, in, "PosYMode  =" + name(YNames, 5, PosYMode));
  DumpLine(f, in, "SizeXMode =" + name(SNames, 3, SizeXMode));
  DumpLine(f, in, "SizeYMode =" + name(SNames, 3, SizeYMode));
}

bool TPicObj::IsEqual(const TObjBase* obj) const {
  if (!TPosCodeObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TPicObj&>(*obj);
  if (o.OXLen != OXLen || o.FileName != FileName || o.OYLen != OYLen || o.OXFilePix != OXFilePix ||
      o.OYFilePix != OYFilePix || o.PosXMode != PosXMode || o.PosYMode != PosYMode ||
      o.SizeXMode != SizeXMode || o.SizeYMode != SizeYMode)
    return NotEqual(*this);
  return true;
}

void TPicObj::Save(TStrmDskObj& stream) const {
  TPosCodeObj::Save(stream);
  WriteValue(stream, uint32_t{0});
  WriteValue(stream, OXLen);
  WriteValue(stream, OYLen);
  WriteValue(stream, OXFilePix);
  WriteValue(stream, OYFilePix);
  WriteValue(stream, PosXMode);
  WriteValue(stream, PosYMode);
  WriteValue(stream, SizeXMode);
  WriteValue(stream, SizeYMode);
}

void TPicObj::Draw(const TTransObj& trans) const {
  TPrtCanvas* c = trans.GetCanvas();
  if (!c || !FileExists(FileName)) return;
  const int32_t x = trans.XToDevice(CoorX), y = trans.YToDevice(CoorY);
  if (OXLen > 0 && OYLen > 0)
    c->StretchPicture(FileName, {x, y, x + trans.SizeXToDevice(OXLen) - 1, y + trans.SizeYToDevice(OYLen) - 1});
  else
    c->DrawPicture(FileName, x, y);
}

void TPicObj::DrawInRect(const TTransObj& trans, const TPrtRect& r) const {
  TPrtCanvas* c = trans.GetCanvas();
  if (c && FileExists(FileName)) c->StretchPicture(FileName, r);
}

bool TPicObj::ReadPictureSize(TPrtCanvas& loader) {
  if (!FileExists(FileName)) return false;
  int32_t w = -1, h = -1;
  try {
    if (!loader.PictureSize(FileName, w, h)) return false;
  } catch (const Exception&) {
    return false;
  }
  OXFilePix = w;
  OYFilePix = h;
  return true;
}

// ---- TFontExtObj ----
TFontExtObj::TFontExtObj(const std::string& text)
    : Text(std::make_unique<TObjString>(text)), Font(std::make_unique<TObjFont>()) {}

std::unique_ptr<TObjBase> TFontExtObj::CreateCopy() const {
  auto c = std::make_unique<TFontExtObj>(Text->GetValue());
  AssignPos(*c);
  c->Angle = Angle;
  c->Font->Font = Font->Font;
  return c;
}

void TFontExtObj::WriteToText(std::ostream& f, uint8_t indent) const {
  const auto in = static_cast<uint8_t>(indent + 3);
  TPosCodeObj::WriteToText(f, indent);
  DumpLine(f, indent, "STR:");
  Text->WriteToText(f, in);
  DumpLine(f, in, "Angle     =" + std::to_string(Angle));
  DumpLine(f, indent, "FONT:");
  Font->WriteToText(f, in);
}

bool TFontExtObj::IsEqual(const TObjBase* obj) const {
  if (!TPosCodeObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TFontExtObj&>(*obj);
  if (!Text->IsEqual(o.Text.get()) || o.Angle != Angle || !(o.Font->Font == Font->Font)) return NotEqual(*this);
  return true;
}

void TFontExtObj::Save(TStrmDskObj& stream) const {
  TPosCodeObj::Save(stream);
  Text->Save(stream);
  WriteValue(stream, Angle);
  Font->Save(stream);
}

TPrtFont TFontExtObj::CreateRotatedFont() const {
  const TFontDesc& d = Font->Font;
  TPrtFont r;
  r.Name = d.Name;
  r.Height = d.GetHeight();
  r.Style = d.Style;
  r.Color = d.Color;
  r.Pitch = d.Pitch;
  r.Escapement = Angle;
  return r;
}

void TFontExtObj::Draw(const TTransObj& trans) {
  TPrtCanvas* c = trans.GetCanvas();
  if (!c) return;
  const TFontDesc saved = Font->Font;
  const TPrtFont canvasFont = c->Font;
  const TPrtPoint pos = c->PenPos;
  const int32_t size = Font->Font.GetSize();
  Font->Font.SetHeight(trans.PointsToFontHeight(size < 0 ? -size : size));
  c->Font = CreateRotatedFont();
  c->TextOut(trans.XToDevice(CoorX), trans.YToDevice(CoorY), Text->GetValue());
  c->PenPos = pos;
  c->Font = canvasFont;
  Font->Font = saved;
}
