// Settings records, their objects and embedded pages.
#include "print/prtsettings.h"

#include <cstring>

#include "base/fileutil.h"
#include "base/objlist.h"
#include "base/strmdsk.h"
#include "base/tpstring.h"
#include "print/prtline.h"

bool TSettingsRec::operator==(const TSettingsRec& o) const {
  return std::memcmp(static_cast<const TSettingsBlock*>(this), static_cast<const TSettingsBlock*>(&o),
                     sizeof(TSettingsBlock)) == 0 &&
         FontName == o.FontName;
}

void TSettingsRec::Save(TStrmDskObj& stream) const {
  TSettingsBlock b = *this;
  b.FontNameRef = 0;
  stream.Write(&b, sizeof b);
}

void InitSettings(TSettingsRec& rec, const TProgPrint0* currentProgPrint) {
  TSettingsBlock& b = rec;
  std::memset(&b, 0, sizeof b);
  rec.LineSpace = 1.0;
  rec.FontSize = 12;
  rec.PrintOrient = poLandscape;
  rec.FontName = "Times New Roman";
  if (currentProgPrint) {
    rec.LeftMargin = currentProgPrint->GetLeftMargin();
    rec.RightMargin = currentProgPrint->GetRightMargin();
    rec.PrintOrient = currentProgPrint->GetPrintOrient();
  }
}

void DumpSettings(std::ostream& f, const TSettingsRec& rec, int indent) {
  auto row = [&](const char* label, const std::string& value) {
    ObjWriteLine(f, Spaces(indent) + PlaceAtColumn(PlaceAtColumn("", label, 3), value, 20));
  };
  auto num = [](double v) { return TrimBlanks(DumpNum(v, 10)); };
  row("LINESPACE", num(rec.LineSpace));
  row("OLMARGIN", num(rec.LeftMargin));
  row("ORMARGIN", num(rec.RightMargin));
  row("OTMARGIN", num(rec.TopMargin));
  row("OBMARGIN", num(rec.BotMargin));
  row("FONTNAME", rec.FontName);
  row("FONTSIZE", std::to_string(rec.FontSize));
  row("BOLD", BoolToText(rec.FontBold));
  row("ITALIC", BoolToText(rec.FontItalic));
  row("UNDERLINE", BoolToText(rec.FontUnderline));
  row("STRIKEOUT", BoolToText(rec.FontStrikeOut));
  row("FONTCOLOR", std::to_string(rec.FontColor));
  row("ORIENT", rec.PrintOrient != 0 ? "LandScape" : "Portrait");
}

// ---- TSettingsObj ----
TSettingsObj::TSettingsObj(const TProgPrint0* currentProgPrint) { InitSettings(Settings, currentProgPrint); }

std::unique_ptr<TObjBase> TSettingsObj::CreateCopy() const {
  auto c = std::make_unique<TSettingsObj>();
  c->Settings = Settings;
  return c;
}

std::unique_ptr<TObjBase> TSettingsLeadObj::CreateCopy() const {
  auto c = std::make_unique<TSettingsLeadObj>();
  c->Settings = Settings;
  return c;
}

void TSettingsObj::WriteToText(std::ostream& f, uint8_t indent) const {
  ObjWriteLine(f, Spaces(indent) + "****" + ClassName() + "****");
  DumpSettings(f, Settings, indent + 5);
}

void TSettingsObj::Save(TStrmDskObj& stream) const {
  TCodeBaseObj::Save(stream);
  Settings.Save(stream);
}

std::unique_ptr<TObjList> TSettingsObj::FontCodes() const {
  auto l = std::make_unique<TObjList>();
  l->Add(std::make_unique<TCodeTxtObj>(ctk_FONTNAME, Settings.FontName));
  l->Add(std::make_unique<TCodeIntegerObj>(cik_FONTSIZE, Settings.FontSize));
  l->Add(std::make_unique<TCodeBooleanObj>(cbk_BOLD, Settings.FontBold));
  l->Add(std::make_unique<TCodeBooleanObj>(cbk_ITALIC, Settings.FontItalic));
  l->Add(std::make_unique<TCodeBooleanObj>(cbk_UNDERLINE, Settings.FontUnderline));
  l->Add(std::make_unique<TCodeBooleanObj>(cbk_STRIKEOUT, Settings.FontStrikeOut));
  l->Add(std::make_unique<TCodeLongIntObj>(clk_FONTCOLOR, Settings.FontColor));
  return l;
}

// ---- TEmbedPageObj ----
TEmbedPageObj::TEmbedPageObj() : Page(std::make_unique<TPageObj>()) {}
TEmbedPageObj::~TEmbedPageObj() = default;

template <class T>
std::unique_ptr<TObjBase> TEmbedPageObj::CopyAs() const {
  auto c = std::make_unique<T>();
  c->Page = Page->Clone();
  return c;
}

std::unique_ptr<TObjBase> TEmbedPageObj::CreateCopy() const { return CopyAs<TEmbedPageObj>(); }
std::unique_ptr<TObjBase> TTblHeadObj::CreateCopy() const { return CopyAs<TTblHeadObj>(); }
std::unique_ptr<TObjBase> TTblFootObj::CreateCopy() const { return CopyAs<TTblFootObj>(); }

void TEmbedPageObj::DumpEmbedded(std::ostream& f, uint8_t indent) const {
  ObjWriteLine(f, Spaces(indent) + "****TEmbedPageObj****" + HexPtr(this));
  Page->DumpToText(f, static_cast<uint8_t>(indent + 5));
}

void TEmbedPageObj::WriteToText(std::ostream& f, uint8_t indent) const { DumpEmbedded(f, indent); }

void TTblHeadObj::WriteToText(std::ostream& f, uint8_t indent) const {
  ObjWriteLine(f, Spaces(indent) + "****TTblHeadObj****" + HexPtr(this));
  DumpEmbedded(f, static_cast<uint8_t>(indent + 5));
}

void TTblFootObj::WriteToText(std::ostream& f, uint8_t indent) const {
  ObjWriteLine(f, Spaces(indent) + "****TTblFootObj****" + HexPtr(this));
  DumpEmbedded(f, static_cast<uint8_t>(indent + 5));
}

void TEmbedPageObj::Save(TStrmDskObj& stream) const {
  TCodeBaseObj::Save(stream);
  Page->Save(stream);
}
