// Page parts and document pages.
#include "print/prtdocpage.h"

#include "base/strmdsk.h"
#include "base/tpstring.h"

namespace {
template <class T>
std::unique_ptr<T> CopyOf(const T& obj) {
  return std::unique_ptr<T>(static_cast<T*>(obj.CreateCopy().release()));
}
}  // namespace

// ---- TSingDocuObj ----
TSingDocuObj::TSingDocuObj(const TProgPrint0* currentProgPrint)
    : Page(std::make_unique<TPageObj>()), Tab(std::make_unique<TCodeTabObj>()), Table(std::make_unique<TTableObj>()) {
  InitSettings(Settings, currentProgPrint);
}

TSingDocuObj::~TSingDocuObj() = default;

TSingDocuObj& TSingDocuObj::AssignTo(TSingDocuObj& dest) const {
  dest.Settings = Settings;
  dest.Page = Page->Clone();
  dest.Tab = Tab ? CopyOf(*Tab) : std::make_unique<TCodeTabObj>();
  return dest;
}

std::unique_ptr<TObjBase> TSingDocuObj::CreateCopy() const {
  std::unique_ptr<TSingDocuObj> c = NewOfClass();
  AssignTo(*c);
  return c;
}

void TSingDocuObj::SavePart(TStrmDskObj& stream) const {
  Settings.Save(stream);
  Page->Save(stream);
  if (Tab)
    Tab->Save(stream);
  else
    TCodeTabObj().Save(stream);
  Table->Save(stream);
}

void TSingDocuObj::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  SavePart(stream);
}

void TSingDocuObj::DumpPart(std::ostream& f, uint8_t indent) const {
  DumpSettings(f, Settings, indent);
  if (Tab) Tab->WriteToText(f, indent);
  Page->DumpToText(f, indent);
}

void TSingDocuObj::DumpToText(std::ostream& f, uint8_t indent) const {
  ObjWriteLine(f, Spaces(indent) + DumpTitle());
  DumpPart(f, static_cast<uint8_t>(indent + 5));
}

// ---- THorzPageObj ----
std::unique_ptr<TObjBase> THorzPageObj::CreateCopy() const {
  auto c = std::make_unique<THorzPageObj>();
  AssignTo(*c);
  return c;
}

void THorzPageObj::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  WriteValue(stream, Count);
  WriteValue(stream, HorzPageNr);
}

void THorzPageObj::DumpToText(std::ostream& f, uint8_t indent) const {
  ObjWriteLine(f, Spaces(indent) + AsText());
  ObjWriteLine(f, Spaces(indent + 5) + "Count      =" + std::to_string(Count));
  ObjWriteLine(f, Spaces(indent + 5) + "HorzPageNr =" + std::to_string(HorzPageNr));
}

// ---- TDocuPageObj ----
TDocuPageObj::TDocuPageObj(const TProgPrint0* currentProgPrint)
    : TSingDocuObj(currentProgPrint),
      Header(std::make_unique<THeaderObj>(currentProgPrint)),
      Footer(std::make_unique<TFooterObj>(currentProgPrint)),
      HorzPage(std::make_unique<THorzPageObj>()) {}

TDocuPageObj& TDocuPageObj::AssignTo(TDocuPageObj& dest) const {
  TSingDocuObj::AssignTo(dest);
  dest.Flag = Flag;
  dest.Header = CopyOf(*Header);
  dest.Footer = CopyOf(*Footer);
  dest.HorzPage = CopyOf(*HorzPage);
  return dest;
}

std::unique_ptr<TObjBase> TDocuPageObj::CreateCopy() const {
  auto c = std::make_unique<TDocuPageObj>();
  AssignTo(*c);
  return c;
}

void TDocuPageObj::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  SavePart(stream);
  WriteValue(stream, Flag);
  Header->Save(stream);
  Footer->Save(stream);
  HorzPage->Save(stream);
}

void TDocuPageObj::DumpToText(std::ostream& f, uint8_t indent) const {
  const auto in = static_cast<uint8_t>(indent + 5);
  Header->DumpToText(f, in);
  ObjWriteLine(f, Spaces(in) + "**** BEGIN BODY **** -----------------------");
  DumpPart(f, in);
  ObjWriteLine(f, Spaces(in) + "**** END BODY **** -------------------------");
  Footer->DumpToText(f, in);
  HorzPage->DumpToText(f, in);
}
