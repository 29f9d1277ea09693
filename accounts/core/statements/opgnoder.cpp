// The numbered items of the three statements and their default trees.
#include "accounts/core/statements/opgnoder.h"

#include "accounts/core/statements/opgoerelsestekster.h"
#include "accounts/core/statements/prhoved.h"
#include "accounts/core/statements/prprintkontekst.h"
#include "base/strmdsk.h"

// ---- TNrNodeObj ----

TNrNodeObj::TNrNodeObj(TStrmDskObj& stream) : TBaseNodeObj(stream), Nr(ReadValue<uint8_t>(stream)) {}

void TNrNodeObj::Save(TStrmDskObj& stream) const {
  TBaseNodeObj::Save(stream);
  WriteValue(stream, Nr);
}

void TNrNodeObj::CopyTo(TObjBase& dest) const {
  TBaseNodeObj::CopyTo(dest);
  CastDest<TNrNodeObj>(dest).Nr = Nr;
}

bool TNrNodeObj::IsEqual(const TObjBase* obj) const {
  return TBaseNodeObj::IsEqual(obj) && static_cast<const TNrNodeObj&>(*obj).Nr == Nr;
}

// ---- TStatementObj ----

std::string TStatementObj::GetDefaultText(int32_t index) {
  const int32_t cell = index == 0 ? 1 : index;
  if (cell < 0 || cell > 255) return "";
  return DefaultHeadingText(Context(), HeadingKind, static_cast<uint8_t>(cell), Person);
}

// ---- the families' texts and load constructors ----

#define KV_PR_TEXT(Name, Expr)                                                    \
  Name::Name(TStrmDskObj& stream) : TNrNodeObj(stream) {}                         \
  std::string Name::GetDefaultText([[maybe_unused]] int32_t index) { return Expr; }

KV_PR_TEXT(TIndOpgNodeObj, GetIndOpgTekst(Nr))
KV_PR_TEXT(TIndPerLeafObj, GetIndPerTekst(Nr))
KV_PR_TEXT(TIndPerFraLeafObj, GetIndPerFraTekst(Nr))
KV_PR_TEXT(TIndKaILeafObj, GetIndKaITekst(Nr))
KV_PR_TEXT(TIndKaIEjdLeafObj, GetIndKaIEjdTekst(Nr))
KV_PR_TEXT(TIndKaIRenteILeafObj, GetIndKaIRenteITekst(Nr))
KV_PR_TEXT(TIndKaIRenteULeafObj, GetIndKaIRenteUTekst(Nr))
KV_PR_TEXT(TIndKaIAnpLeafObj, GetIndKaIAnpTekst(Nr))
KV_PR_TEXT(TIndAktLeafObj, GetIndAktTekst(Nr))
KV_PR_TEXT(TForOpgNodeObj, GetForOpgTekst(Nr, index == 1))
KV_PR_TEXT(TForAktivLeafObj, GetForAktivTekst(Nr))
KV_PR_TEXT(TForPassivLeafObj, GetForPassivTekst(Nr, index == 1))
KV_PR_TEXT(TForEgenkapLeafObj, GetForEgenkapTekst(Nr, index == 1))
KV_PR_TEXT(TForGaldLeafObj, GetForGaldTekst(Nr))
KV_PR_TEXT(TKapForNodeObj, GetKapForTekst(Nr))
KV_PR_TEXT(TKapIndLeafObj, GetKapIndTekst(Nr))
KV_PR_TEXT(TKapIndForbrugLeafObj, GetKapIndForbrugTekst(Nr))
#undef KV_PR_TEXT

std::string TForHensatLeafObj::GetDefaultText(int32_t index) { return GetForHensatTekst(Nr, index == 1); }

TKapIndZediLeafObj::TKapIndZediLeafObj(TStrmDskObj& stream) : TNrNodeObj(stream) {}
std::string TKapIndZediLeafObj::GetDefaultText(int32_t) {
  const TPRPrintContext* context = Context();
  return context && context->Session ? GetKapIndZediTekst(*context->Session, Nr) : "";
}

namespace {

// An item that a newer version dropped is marked; the items after it move down one.
void DropItem(TNrNodeObj& item, uint8_t dropped) {
  if (item.Nr == dropped) item.Obsolete = true;
  else if (item.Nr > dropped) --item.Nr;
}

}  // namespace

// Versions before 130 had a fifth personal-income item, which later became part of another.
TIndPerIndLeafObj::TIndPerIndLeafObj(TStrmDskObj& stream) : TNrNodeObj(stream) {
  if (PrintDefVersionOf(stream) < 130) DropItem(*this, 4);
}
std::string TIndPerIndLeafObj::GetDefaultText(int32_t) { return GetIndPerIndTekst(Nr); }

TIndLigLeafObj::TIndLigLeafObj(TStrmDskObj& stream) : TNrNodeObj(stream) {
  if (PrintDefVersionOf(stream) < 145) DropItem(*this, 8);
}
std::string TIndLigLeafObj::GetDefaultText(int32_t) { return GetIndLigTekst(Nr); }

// Up to version 135 the closing equity was a line of its own; it is a group now.
TKapForLeafObj::TKapForLeafObj(TStrmDskObj& stream) : TKapForNodeObj(stream) {
  if (PrintDefVersionOf(stream) <= 135 && Nr == 4) {
    SetKind(lkGroup);
    OnlySumLimit = 0;
  }
}

// Up to version 120 the reserves were a line of their own: they become a section with one
// hidden group that keeps the specification rule.
TForHensatNodeObj::TForHensatNodeObj(TStrmDskObj& stream) : TForPassivLeafObj(stream) {
  if (PrintDefVersionOf(stream) <= 120) {
    Nr = 2;
    Kind = lkSection;
    Expanded = true;
    auto group = std::make_unique<TForHensatLeafObj>();
    group->SetKind(lkGroup);
    group->SpecLimit = SpecLimit;
    group->PrintMode = -1;
    AddChild(std::move(group));
    return;
  }
  Nr = ReadValue<uint8_t>(stream);
}

void TForHensatNodeObj::Save(TStrmDskObj& stream) const {
  TForPassivLeafObj::Save(stream);
  WriteValue(stream, Nr);
}

TForGaldNodeObj::TForGaldNodeObj(TStrmDskObj& stream) : TForPassivLeafObj(stream) { Nr = ReadValue<uint8_t>(stream); }

void TForGaldNodeObj::Save(TStrmDskObj& stream) const {
  TForPassivLeafObj::Save(stream);
  WriteValue(stream, Nr);
}

// ---- by id ----

namespace {

template <class T>
std::unique_ptr<TObjStrmBase> Load(TStrmDskObj& s) {
  return std::make_unique<T>(s);
}

using TLoader = std::unique_ptr<TObjStrmBase> (*)(TStrmDskObj&);

struct TIdLoader {
  uint16_t Id;
  TLoader Loader;
};

const TIdLoader cLoaders[] = {
    {12045, Load<TIndOpgObj>},           {12046, Load<TIndOpgNodeObj>},       {12048, Load<TIndOpgLeafObj>},
    {12050, Load<TIndPerNodeObj>},       {12051, Load<TIndPerLeafObj>},       {12080, Load<TIndPerIndNodeObj>},
    {12081, Load<TIndPerIndLeafObj>},    {12085, Load<TIndPerFraNodeObj>},    {12086, Load<TIndPerFraLeafObj>},
    {12060, Load<TIndKaINodeObj>},       {12061, Load<TIndKaILeafObj>},       {12065, Load<TIndKaIEjdNodeObj>},
    {12066, Load<TIndKaIEjdLeafObj>},    {12068, Load<TIndKaIRenteINodeObj>}, {12069, Load<TIndKaIRenteILeafObj>},
    {12070, Load<TIndKaIRenteUNodeObj>}, {12071, Load<TIndKaIRenteULeafObj>}, {12072, Load<TIndKaIAnpNodeObj>},
    {12073, Load<TIndKaIAnpLeafObj>},    {12055, Load<TIndLigNodeObj>},       {12056, Load<TIndLigLeafObj>},
    {12090, Load<TIndVirNodeObj>},       {12095, Load<TIndAktNodeObj>},       {12096, Load<TIndAktLeafObj>},
    {12100, Load<TForOpgObj>},           {12101, Load<TForOpgNodeObj>},       {12105, Load<TForLeafObj>},
    {12110, Load<TForAktivNodeObj>},     {12115, Load<TForAktivLeafObj>},     {12120, Load<TForPassivNodeObj>},
    {12125, Load<TForPassivLeafObj>},    {12160, Load<TForEgenkapNodeObj>},   {12165, Load<TForEgenkapLeafObj>},
    {12170, Load<TForHensatNodeObj>},    {12175, Load<TForHensatLeafObj>},    {12150, Load<TForGaldNodeObj>},
    {12155, Load<TForGaldLeafObj>},      {12200, Load<TKapForObj>},           {12210, Load<TKapForNodeObj>},
    {12211, Load<TKapForLeafObj>},       {12215, Load<TKapIndNodeObj>},       {12220, Load<TKapIndLeafObj>},
    {12225, Load<TKapIndZediNodeObj>},   {12226, Load<TKapIndZediLeafObj>},   {12230, Load<TKapIndForbrugNodeObj>},
    {12231, Load<TKapIndForbrugLeafObj>},
};

template <class T>
void AddGroups(TBaseNodeObj& node, std::initializer_list<uint8_t> numbers) {
  for (uint8_t nr : numbers) node.AddChild(NewGroup<T>(nr));
}

template <class T>
T& Add(TBaseNodeObj& node, std::unique_ptr<T> child) {
  T& c = *child;
  node.AddChild(std::move(child));
  return c;
}

template <class T>
std::unique_ptr<T> Statement() {
  auto s = std::make_unique<T>();
  s->Kind = lkStatement;
  s->LineDef->SetNames({"OVERSKRIFTTYPE1"});
  return s;
}

}  // namespace

std::unique_ptr<TObjStrmBase> CreateOpgNodeById(uint16_t id, TStrmDskObj& stream) {
  for (const TIdLoader& l : cLoaders)
    if (l.Id == id) return l.Loader(stream);
  return nullptr;
}

std::unique_ptr<TIndOpgObj> DefaultIndOpg() {
  auto s = Statement<TIndOpgObj>();
  auto& per = Add(*s, std::make_unique<TIndPerNodeObj>());
  AddGroups<TIndPerIndLeafObj>(Add(per, std::make_unique<TIndPerIndNodeObj>()), {0, 1, 2, 3, 4, 5});
  AddGroups<TIndPerFraLeafObj>(Add(per, std::make_unique<TIndPerFraNodeObj>()), {0, 1, 2, 3, 4});
  auto& kai = Add(*s, std::make_unique<TIndKaINodeObj>());
  AddGroups<TIndKaIEjdLeafObj>(Add(kai, std::make_unique<TIndKaIEjdNodeObj>()), {0, 1});
  AddGroups<TIndKaILeafObj>(kai, {0, 2, 4, 7, 6, 9});
  AddGroups<TIndKaIAnpLeafObj>(Add(kai, std::make_unique<TIndKaIAnpNodeObj>()), {0, 1});
  AddGroups<TIndKaIRenteILeafObj>(Add(kai, std::make_unique<TIndKaIRenteINodeObj>()), {0, 1, 2, 3});
  AddGroups<TIndKaIRenteULeafObj>(Add(kai, std::make_unique<TIndKaIRenteUNodeObj>()), {0, 1, 2, 3, 4, 5});
  AddGroups<TIndLigLeafObj>(Add(*s, std::make_unique<TIndLigNodeObj>()), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  s->AddChild(std::make_unique<TIndOpgLeafObj>(3));
  Add(*s, std::make_unique<TIndVirNodeObj>()).SetKind(lkGroup);
  AddGroups<TIndAktLeafObj>(Add(*s, std::make_unique<TIndAktNodeObj>()), {0, 1, 2});
  s->AddChild(std::make_unique<TIndOpgLeafObj>(6));
  return s;
}

std::unique_ptr<TForOpgObj> DefaultForOpg() {
  auto s = Statement<TForOpgObj>();
  AddGroups<TForAktivLeafObj>(Add(*s, std::make_unique<TForAktivNodeObj>()), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  auto& passiv = Add(*s, std::make_unique<TForPassivNodeObj>());
  AddGroups<TForEgenkapLeafObj>(Add(passiv, std::make_unique<TForEgenkapNodeObj>()), {0, 1});
  AddGroups<TForHensatLeafObj>(Add(passiv, std::make_unique<TForHensatNodeObj>()), {0});
  AddGroups<TForGaldLeafObj>(Add(passiv, std::make_unique<TForGaldNodeObj>()), {4, 0, 5, 1, 2, 3});
  return s;
}

std::unique_ptr<TKapForObj> DefaultKapFor() {
  auto s = Statement<TKapForObj>();
  s->AddChild(NewGroup<TKapForLeafObj>(0));
  s->AddChild(NewGroup<TKapForLeafObj>(1));
  s->AddChild(std::make_unique<TKapForLeafObj>(2));
  auto& ind = Add(*s, std::make_unique<TKapIndNodeObj>());
  ind.AddChild(NewGroup<TKapIndLeafObj>(0));
  AddGroups<TKapIndZediLeafObj>(Add(ind, std::make_unique<TKapIndZediNodeObj>()), {0, 1});
  ind.AddChild(std::make_unique<TKapIndLeafObj>(2));
  AddGroups<TKapIndForbrugLeafObj>(Add(ind, std::make_unique<TKapIndForbrugNodeObj>()), {0, 1});
  s->AddChild(NewGroup<TKapForLeafObj>(4));
  return s;
}
