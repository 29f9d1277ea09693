// The items of a print definition.
#include "accounts/core/statements/leafobj.h"

#include <cstring>

#include "accounts/core/prkonst.h"
#include "accounts/core/statements/prhoved.h"
#include "accounts/core/statements/prprintkontekst.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/statements/specifikation.h"
#include "base/numdate.h"
#include "base/strmdsk.h"
#include "base/tpstring.h"
#include "print/hiprntnt.h"
#include "print/prtparse.h"

namespace {

// A list record whose items must all be of class T.
template <class T>
std::unique_ptr<TObjList> ReadListOf(TStrmDskObj& s, const char* what) {
  std::unique_ptr<TObjList> list = s.ReadNextIDAs<TObjList>(105);
  for (int32_t i = 0; i < list->GetCount(); ++i)
    if (!dynamic_cast<T*>(list->GetItem(i))) throw ESDIdWrong(std::string(what) + ": wrong item class", 105);
  return list;
}

template <class T>
std::unique_ptr<T> CopyOf(const T& obj) {
  return std::unique_ptr<T>(static_cast<T*>(obj.CreateCopy().release()));
}

// The 1-based set of version 100 and 110 files: 1 after the heading, 2 after the sum, 3 both.
uint8_t BlankLinesOfOldCode(int32_t code) {
  switch (code) {
    case 1: return blAfterHeading;
    case 2: return blAfterSum;
    case 3: return blAfterHeading | blAfterSum;
    default: return 0;
  }
}

}  // namespace

// ---- TLineDefObj ----

TLineDefObj::TLineDefObj() : Names(std::make_unique<TObjStringList>()) {}

TLineDefObj::TLineDefObj(TStrmDskObj& stream)
    : TObjStrmBase(stream), Names(stream.ReadNextIDAs<TObjStringList>(111)) {}

void TLineDefObj::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  Names->Save(stream);
}

void TLineDefObj::CopyTo(TObjBase& dest) const {
  auto& d = CastDest<TLineDefObj>(dest);
  if (&d == this) return;
  d.Names = CopyOf(*Names);
}

std::unique_ptr<TObjBase> TLineDefObj::CreateCopy() const {
  auto c = std::make_unique<TLineDefObj>();
  CopyTo(*c);
  return c;
}

bool TLineDefObj::IsEqual(const TObjBase* obj) const {
  if (!TObjStrmBase::IsEqual(obj)) return false;
  const auto& o = static_cast<const TLineDefObj&>(*obj);
  if (o.Names->GetCount() != Names->GetCount()) return false;
  for (int32_t i = 0; i < Names->GetCount(); ++i)
    if (o.Names->GetString(i) != Names->GetString(i)) return false;
  return true;
}

int32_t TLineDefObj::RequestSectionDefs(THiPrintNT& hiPrint, bool exYear, TPRSectionStore* store) const {
  for (int32_t i = 0; i < Names->GetCount(); ++i)
    if (!store || !store->UseSectionDef(Names->GetString(i), hiPrint, exYear)) return i + 1;
  return 0;
}

std::string TLineDefObj::GetSectionName(int32_t index, bool exYear) const {
  const std::string suffix = exYear ? "_YES" : "_NO";
  if (index == -1) return "BLANKLINIE" + suffix;
  return Names->GetString(index) + suffix;
}

void TLineDefObj::SetNames(std::initializer_list<const char*> names) {
  Names->Clear(true);
  for (const char* n : names) Names->Add(n);
}

// ---- TLeafObj ----

TLeafObj::TLeafObj() : Texts(std::make_unique<TObjList>()), LineDef(std::make_unique<TLineDefObj>()) {
  LineDef->SetNames({"NORMTYPE", "BUNDTYPE"});
}

TLeafObj::TLeafObj(TStrmDskObj& stream) : TObjStrmBase(stream) {
  const uint16_t version = PrintDefVersionOf(stream);
  Kind = ReadValue<uint8_t>(stream);
  TextKind = ReadValue<int32_t>(stream);
  Texts = ReadListOf<TObjString>(stream, "TLeafObj.Texts");
  LineDef = stream.ReadNextIDAs<TLineDefObj>(cIdLineDefObj);
  SpecLimit = ReadValue<int32_t>(stream);
  PrintMode = ReadValue<int32_t>(stream);
  if (version == 100 || version == 110) BlankLines = BlankLinesOfOldCode(ReadValue<int32_t>(stream));
  else BlankLines = ReadValue<uint8_t>(stream);
  YearIndent = ReadValue<int32_t>(stream);
  SumPlace = ReadValue<int32_t>(stream);
  Expanded = ReadBoolean(stream);
}

TLeafObj::~TLeafObj() = default;

void TLeafObj::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  WriteValue(stream, Kind);
  WriteValue(stream, TextKind);
  Texts->Save(stream);
  LineDef->Save(stream);
  WriteValue(stream, SpecLimit);
  WriteValue(stream, PrintMode);
  WriteValue(stream, BlankLines);
  WriteValue(stream, YearIndent);
  WriteValue(stream, SumPlace);
  WriteBoolean(stream, Expanded);
}

void TLeafObj::CopyTo(TObjBase& dest) const {
  auto& d = CastDest<TLeafObj>(dest);
  if (&d == this) return;
  d.Kind = Kind;
  d.Values[0] = Values[0];
  d.Values[1] = Values[1];
  d.TextKind = TextKind;
  d.Texts = CopyOf(*Texts);
  d.LineDef = CopyOf(*LineDef);
  d.SpecLimit = SpecLimit;
  d.PrintMode = PrintMode;
  d.BlankLines = BlankLines;
  d.YearIndent = YearIndent;
  d.SumPlace = SumPlace;
  d.Expanded = Expanded;
}

std::unique_ptr<TObjBase> TLeafObj::CreateCopy() const {
  auto c = std::make_unique<TLeafObj>();
  CopyTo(*c);
  return c;
}

bool TLeafObj::IsEqual(const TObjBase* obj) const {
  if (!TObjStrmBase::IsEqual(obj)) return false;
  const auto& o = static_cast<const TLeafObj&>(*obj);
  // Expanded is left out: opening and closing outline entries is no change.
  return o.Kind == Kind && std::memcmp(o.Values, Values, sizeof Values) == 0 && o.TextKind == TextKind &&
         Texts->IsEqual(o.Texts.get()) && LineDef->IsEqual(o.LineDef.get()) && o.SpecLimit == SpecLimit &&
         o.PrintMode == PrintMode && o.BlankLines == BlankLines && o.YearIndent == YearIndent &&
         o.SumPlace == SumPlace;
}

void TLeafObj::SetRoot(TRootNodeObj* root) { Root = root; }
void TLeafObj::SetParent(TBaseNodeObj* parent) { Parent = parent; }

void TLeafObj::BuildOutline(TPROutline& outline, int32_t) { outline.AddEntry(Parent, "", this); }

void TLeafObj::ApplyExpanded(TPROutline& outline) {
  if (!outline.HasEntry(this)) return;
  Expanded ? outline.Expand(this) : outline.Collapse(this);
}

bool TLeafObj::WillPrint() {
  THiPrintNT scratch;
  TNoteListObj notes;
  notes.Context = Context();
  return Print(scratch, &notes, false);
}

void TLeafObj::AddToSpec(TBaseSpecObj& spec) {
  if (!spec.IsStdSpec()) return;
  if (PRBoolSetting(Context(), "NoZero", true) && Values[0] == 0 && (!spec.ExYear || Values[1] == 0)) return;
  spec.AddAmountLine(3, GetText(0), Values[0], Values[1]);
}

std::string TLeafObj::GetText(int32_t index) {
  const std::string own = index >= 0 && index < Texts->GetCount() ? ExpandCodes(GetTextAt(index)) : "";
  const auto parentText = [&] { return Parent ? Parent->GetDefaultText(index) : std::string(); };
  switch (TextKind) {
    case 0: return own;
    case 1: {
      std::string text = parentText();
      if (Texts->GetCount() > 0 && !TrimBlanks(ExpandCodes(GetTextAt(0))).empty()) text += ", " + own;
      return text;
    }
    case 2: return parentText();
    case 3: return TrimBlanks(own).empty() ? parentText() : own;
    default: return "";
  }
}

double TLeafObj::GetValue(int32_t column) const {
  if (column != 1 && column != 2) throw ERangeError("TLeafObj.GetValue: column " + std::to_string(column));
  return Values[column - 1];
}

void TLeafObj::SetValue(int32_t column, double amount) {
  if (column != 1 && column != 2) throw ERangeError("TLeafObj.SetValue: column " + std::to_string(column));
  // + 0.0 turns a rounded -0 into 0, which the raw comparison of amounts tells apart.
  Values[column - 1] = RoundByRule(1, amount) + 0.0;
}

void TLeafObj::PadTexts(int32_t index) {
  if (index < 0) throw ERangeError("TLeafObj: text index " + std::to_string(index));
  while (Texts->GetCount() <= index) Texts->Add(std::make_unique<TObjString>());
}

std::string TLeafObj::GetTextAt(int32_t index) {
  PadTexts(index);
  return static_cast<TObjString*>(Texts->GetItem(index))->GetValue();
}

void TLeafObj::SetTextAt(int32_t index, const std::string& text) {
  PadTexts(index);
  static_cast<TObjString*>(Texts->GetItem(index))->SetValue(text);
}

int32_t TLeafObj::AddText(const std::string& text) { return Texts->Add(std::make_unique<TObjString>(text)); }

std::string TLeafObj::ExpandCodes(const std::string& text) const {
  std::string result = text;
  if (Root && Root->KodeParser) Root->KodeParser->ReplaceAll(result);
  return result;
}

void TLeafObj::SetKind(uint8_t kind) {
  Kind = kind;
  if (kind == lkGroup) {
    SumPlace = 1;
    PrintMode = 1;
  }
}

TPRPrintContext* TLeafObj::Context() const { return Root ? Root->Context : nullptr; }

// ---- TBaseNodeObj ----

TBaseNodeObj::TBaseNodeObj()
    : Children(std::make_unique<TObjList>()),
      WordList(std::make_unique<TObjWordList>()),
      LineTemplate(std::make_unique<TLeafObj>()) {
  Kind = lkSection;
  LineDef->SetNames({"OVERSKRIFTTYPE2", "SUMTYPE"});
}

TBaseNodeObj::TBaseNodeObj(TStrmDskObj& stream) : TLeafObj(stream) {
  Children = ReadListOf<TLeafObj>(stream, "TBaseNodeObj.Children");
  // Items that a newer version dropped go now that every child is read.
  for (int32_t i = Children->GetCount() - 1; i >= 0; --i)
    if (static_cast<TLeafObj*>(Children->GetItem(i))->Obsolete) {
      delete Children->GetItem(i);
      Children->Delete(i);
    }
  WordList = stream.ReadNextIDAs<TObjWordList>(106);
  OwnTexts = ReadBoolean(stream);
  NoHeading = ReadValue<int32_t>(stream);
  LineTemplate = stream.ReadNextIDAs<TLeafObj>(cIdLeafObj);
  OnlySumLimit = ReadValue<int32_t>(stream);
}

void TBaseNodeObj::Save(TStrmDskObj& stream) const {
  TLeafObj::Save(stream);
  Children->Save(stream);
  WordList->Save(stream);
  WriteBoolean(stream, OwnTexts);
  WriteValue(stream, NoHeading);
  LineTemplate->Save(stream);
  WriteValue(stream, OnlySumLimit);
}

void TBaseNodeObj::CopyTo(TObjBase& dest) const {
  TLeafObj::CopyTo(dest);
  auto& d = CastDest<TBaseNodeObj>(dest);
  if (&d == this) return;
  d.Children = CopyOf(*Children);
  d.WordList = CopyOf(*WordList);
  d.OwnTexts = OwnTexts;
  d.NoHeading = NoHeading;
  d.LineTemplate = CopyOf(*LineTemplate);
  d.OnlySumLimit = OnlySumLimit;
}

std::unique_ptr<TObjBase> TBaseNodeObj::CreateCopy() const {
  auto c = std::make_unique<TBaseNodeObj>();
  CopyTo(*c);
  return c;
}

bool TBaseNodeObj::IsEqual(const TObjBase* obj) const {
  if (!TLeafObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TBaseNodeObj&>(*obj);
  return Children->IsEqual(o.Children.get()) && WordList->IsEqual(o.WordList.get()) && o.OwnTexts == OwnTexts &&
         o.NoHeading == NoHeading && LineTemplate->IsEqual(o.LineTemplate.get()) && o.OnlySumLimit == OnlySumLimit;
}

void TBaseNodeObj::SetRoot(TRootNodeObj* root) {
  TLeafObj::SetRoot(root);
  for (int32_t i = 0; i < ChildCount(); ++i) GetChild(i)->SetRoot(root);
}

void TBaseNodeObj::SetParent(TBaseNodeObj* parent) {
  TLeafObj::SetParent(parent);
  for (int32_t i = 0; i < ChildCount(); ++i) GetChild(i)->SetParent(this);
}

void TBaseNodeObj::BuildOutline(TPROutline& outline, int32_t level) {
  outline.AddEntry(Parent, GetDefaultText(0), this);
  for (int32_t i = 0; i < ChildCount(); ++i) GetChild(i)->BuildOutline(outline, level + 1);
}

void TBaseNodeObj::ApplyExpanded(TPROutline& outline) {
  TLeafObj::ApplyExpanded(outline);
  if (!Expanded) return;
  for (int32_t i = 0; i < ChildCount(); ++i) GetChild(i)->ApplyExpanded(outline);
}

void TBaseNodeObj::AddToSpec(TBaseSpecObj& spec) {
  if (!spec.IsStdSpec()) return;
  THiPrintNT& doc = *spec.Document;
  doc.SpecNrTekst = std::to_string(spec.Variant);
  doc.SpecTekst = GetText(0);
  doc.DetteAarTekst = IndkomstAar;
  doc.SidsteAarTekst = SidsteIndkomstAar;
  if (Root) {
    TBaseNodeObj* heading = spec.IsWealthStdSpec() ? static_cast<TBaseNodeObj*>(Root->SpecObj3.get())
                                                   : static_cast<TBaseNodeObj*>(Root->SpecObj2.get());
    if (heading) heading->Print(doc, nullptr, true);
  }
  const std::vector<std::string> yearLine{doc.DetteAarTekst, doc.SidsteAarTekst};
  const std::vector<std::string> titleLine{doc.SpecNrTekst, doc.SpecTekst};
  if (IsSpecFlytOverskrift(Context())) {
    spec.AddTextLine(2, yearLine);
    spec.AddTextLine(0, titleLine);
  } else {
    spec.AddTextLine(0, titleLine);
    spec.AddTextLine(2, yearLine);
  }
  for (int32_t i = 0; i < ChildCount(); ++i) GetChild(i)->AddToSpec(spec);
  const TPRPrintContext* context = Context();
  if (context && context->Zazizezoz) spec.AddAmountLine(1, "", Values[0], Values[1]);
  spec.AddAmountLine(4, GetText(1), Values[0], Values[1]);
}

std::string TBaseNodeObj::GetText(int32_t index) {
  if (!OwnTexts) return GetDefaultText(index);
  return index >= 0 && index < TextCount() ? ExpandCodes(GetTextAt(index)) : "";
}

std::string TBaseNodeObj::GetDefaultText(int32_t) { return ClassName(); }

void TBaseNodeObj::ClearValues() {
  SetValue(1, 0);
  SetValue(2, 0);
  if (Kind == lkGroup) {
    Children->Clear(true);
    return;
  }
  for (int32_t i = 0; i < ChildCount(); ++i)
    if (auto* node = dynamic_cast<TBaseNodeObj*>(GetChild(i))) node->ClearValues();
}

void TBaseNodeObj::CalcSum() {
  Values[0] = Values[1] = 0;
  for (int32_t column = 0; column < 2; ++column)
    for (int32_t i = 0; i < ChildCount(); ++i) Values[column] += GetChild(i)->Values[column];
}

int32_t TBaseNodeObj::AddLine(const std::string& text, double thisYear, double lastYear) {
  std::unique_ptr<TLeafObj> line = CopyOf(*LineTemplate);
  line->AddText(text);
  line->SetValue(1, thisYear);
  line->SetValue(2, lastYear);
  return Children->Add(std::move(line));
}

TLeafObj* TBaseNodeObj::GetChild(int32_t index) const { return static_cast<TLeafObj*>(Children->GetItem(index)); }

TLeafObj* TBaseNodeObj::LastPrintedChild() const {
  for (int32_t i = ChildCount() - 1; i >= 0; --i)
    if (GetChild(i)->WillPrint()) return GetChild(i);
  return nullptr;
}

TLeafObj* TBaseNodeObj::AddChild(std::unique_ptr<TLeafObj> child) {
  TLeafObj* p = child.get();
  Children->Add(std::move(child));
  return p;
}

TLeafObj* TBaseNodeObj::InsertChild(int32_t index, std::unique_ptr<TLeafObj> child) {
  TLeafObj* p = child.release();
  Children->Insert(index, p);
  return p;
}

// ---- TPersonNodeObj ----

TPersonNodeObj::TPersonNodeObj(TStrmDskObj& stream) : TBaseNodeObj(stream), Person(ReadValue<int32_t>(stream)) {}

void TPersonNodeObj::Save(TStrmDskObj& stream) const {
  TBaseNodeObj::Save(stream);
  WriteValue(stream, Person);
}

void TPersonNodeObj::CopyTo(TObjBase& dest) const {
  TBaseNodeObj::CopyTo(dest);
  CastDest<TPersonNodeObj>(dest).Person = Person;
}

bool TPersonNodeObj::IsEqual(const TObjBase* obj) const {
  return TBaseNodeObj::IsEqual(obj) && static_cast<const TPersonNodeObj&>(*obj).Person == Person;
}

// ---- TNoteListObj ----

TNoteListObj::TNoteListObj() : Specs(std::make_unique<TObjStringList>()) {}

TNoteListObj::~TNoteListObj() { Clear(); }

void TNoteListObj::Clear() { Specs->Clear(true); }

TBaseSpecObj* TNoteListObj::GetSpec(int32_t index) const {
  return static_cast<TBaseSpecObj*>(Specs->GetObject(static_cast<int16_t>(index)));
}

void TNoteListObj::CopyTo(TObjBase& dest) const {
  auto& d = CastDest<TNoteListObj>(dest);
  if (&d == this) return;
  d.Clear();
  for (int32_t i = 0; i < Count(); ++i) {
    std::unique_ptr<TObjBase> copy = GetSpec(i)->CreateCopy();
    d.Specs->AddObject(Specs->GetString(i), copy.release());
  }
  d.DefaultPerson = DefaultPerson;
  d.Person = Person;
}

std::unique_ptr<TObjBase> TNoteListObj::CreateCopy() const {
  auto c = std::make_unique<TNoteListObj>();
  c->Context = Context;
  CopyTo(*c);
  return c;
}

bool TNoteListObj::IsEqual(const TObjBase* obj) const {
  if (!TObjBase::IsEqual(obj)) return false;
  const auto& o = static_cast<const TNoteListObj&>(*obj);
  if (o.Count() != Count() || o.DefaultPerson != DefaultPerson || o.Person != Person) return false;
  for (int32_t i = 0; i < Count(); ++i)
    if (o.Specs->GetString(i) != Specs->GetString(i) || !GetSpec(i)->IsEqual(o.GetSpec(i))) return false;
  return true;
}

int32_t TNoteListObj::FindSpec(const std::string& key) const {
  if (!Context || !Context->SpecFactory) return -2;
  const uint8_t kind = Context->SpecFactory->SpecTypeOfText(key);
  if (kind == 0) return -2;
  for (int32_t i = 0; i < Count(); ++i) {
    const TBaseSpecObj* spec = GetSpec(i);
    if (spec->FontKind != kind) continue;
    if (spec->KeptPerPerson() && spec->Person != Person) continue;
    return i + 1;
  }
  return -1;
}

int32_t TNoteListObj::AddSpec(const std::string& key, TBaseNodeObj& node, bool exYear) {
  if (!Context || !Context->SpecFactory) return -1;
  std::unique_ptr<TBaseSpecObj> spec = Context->SpecFactory->CreateSpecObj(key, exYear);
  spec->Root = node.Root;
  spec->Person = spec->KeptPerPerson() ? Person : DefaultPerson;
  TBaseSpecObj* added = spec.get();
  const int32_t index = Specs->AddObject(key, spec.release());
  added->Variant = static_cast<uint16_t>(index + 1);
  bool content = false;
  try {
    content = added->Fill(node);
  } catch (...) {
    Specs->Delete(index);
    delete added;
    throw;
  }
  if (content) return index + 1;
  Specs->Delete(index);
  delete added;
  return -1;
}

void TNoteListObj::PrintSpecs(THiPrintNT& hiPrint) const {
  for (int32_t i = 0; i < Count(); ++i) {
    hiPrint.StartBlockProtect();
    hiPrint.AddBlankSectionTo(ot_Both, sk_Body, 0.1);
    GetSpec(i)->CopyToDocument(hiPrint);
    hiPrint.StopBlockProtect();
    hiPrint.AddBlankSectionTo(ot_Both, sk_Body, i + 1 < Count() ? 0.9 : 0.1);
  }
}
