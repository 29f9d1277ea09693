// Field objects and value objects: load, save, copy, reset and dump.
#include "data/sfeltobj.h"
#include "data/sfeltsave.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>

#include "base/cp1252.h"
#include "base/fileutil.h"
#include "base/numdate.h"
#include "base/strmdsk.h"

void CheckPerson(int person) {
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
}

namespace {

// Exactly of class T, by the identity of the class's type information; a class that merely
// compares equal only takes the general copy.
template <class T, class U>
bool Praecis(const U& x) {
  return &typeid(x) == &typeid(T);
}

// The lines into the list already there, as its CopyTo does (for no lines: only the clearing).
void KopierLinjer(const TObjList& fra, TObjList& til) {
  if (fra.GetCount() != 0) fra.CopyTo(til);
  // Most values have no lines on either side: nothing to free then.
  else if (til.GetCount() != 0) til.Clear(true);
}

// An amount and its lines into the value already there, as CopyTo would copy them, without a
// cast per level (a trial copies some 2 000 values on every run).
void KopierVaerdi(const TSSpcFeltObj& fra, std::unique_ptr<TSSpcFeltObj>& til) {
  if (til && Praecis<TSSpcFeltObj>(fra) && Praecis<TSSpcFeltObj>(*til)) {
    KopierLinjer(fra.Lines, til->Lines);
    til->Amount = fra.Amount;
  } else {
    til.reset(static_cast<TSSpcFeltObj*>(fra.CreateCopy().release()));
  }
}

// The little-endian word at P, as a class id or count stands in a record.
uint16_t Ord(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// A value without lines, as nearly every value is: its class id, the empty list's id and count 0,
// and the amount.
constexpr int32_t cTomVaerdiLaengde = 2 + 2 + 2 + 8;

// The class id and the list's id before the count, as one word.
constexpr uint32_t cTomVaerdiIds = uint32_t{cIdSpcFelt} | uint32_t{105} << 16;

bool ErTomVaerdi(const uint8_t* p) {
  uint32_t ids = 0;
  uint16_t antal = 0;
  std::memcpy(&ids, p, sizeof ids);
  std::memcpy(&antal, p + 4, sizeof antal);
  return ((ids ^ cTomVaerdiIds) | antal) == 0;
}

// A list of lines into B as its Save writes it; most lists are empty.
void PutLinjer(TStrmSaveBytes& b, const TObjList& lines) {
  if (lines.GetCount() != 0) {
    lines.SaveInto(b);
    return;
  }
  b.PutId(lines, lines.GetClassId());
  b.Put(static_cast<int16_t>(0));
}

}  // namespace

// ---- TSSpcFelt0Obj ----
// Every stream reads id 105 as a plain list, so the record loads into the list held here.
TSSpcFelt0Obj::TSSpcFelt0Obj(TStrmDskObj& s) : TPrvdBaseObj(s) {
  // No lines, as mostly: the list's id and count 0 from the buffer.
  const uint8_t* p = nullptr;
  if (s.BufferedRecordBytes(p, 1) >= 4 && Ord(p) == 105 && Ord(p + 2) == 0) {
    s.SkipBufferedBytes(4);
    return;
  }
  s.ReadNextIDInPlace(105, [&] { Lines.LoadItems(s); });
}

void TSSpcFelt0Obj::Save(TStrmDskObj& s) const {
  TStrmSaveBytes b(s);
  SaveInto(b);
  b.Flush();
}

void TSSpcFelt0Obj::SaveInto(TStrmSaveBytes& b) const {
  b.PutId(*this, GetClassId());
  PutLinjer(b, Lines);
}

void TSSpcFelt0Obj::CopyTo(TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  KopierLinjer(Lines, CastDest<TSSpcFelt0Obj>(dest).Lines);
}

std::unique_ptr<TObjBase> TSSpcFelt0Obj::CreateCopy() const {
  auto c = std::make_unique<TSSpcFelt0Obj>();
  CopyTo(*c);
  return c;
}

void TSSpcFelt0Obj::WriteToText(std::ostream& f, uint8_t indent) const {
  TPrvdBaseObj::WriteToText(f, indent);
  Lines.WriteToText(f, indent);
}

TSSpcObj* TSSpcFelt0Obj::GetLine(int index) const {
  if (index < 0 || index >= Lines.GetCount()) return nullptr;
  return dynamic_cast<TSSpcObj*>(Lines.GetItem(index));
}

int TSSpcFelt0Obj::AddLine(std::unique_ptr<TSSpcObj> line) { return Lines.Add(line.release()); }

void TSSpcFelt0Obj::DeleteLine(int index, bool free) {
  if (index < 0 || index >= Lines.GetCount()) return;
  TObjBase* item = Lines.GetItem(index);
  Lines.Delete(index);
  if (free) delete item;
}

// ---- TSSpcFeltObj ----
TSSpcFeltObj::TSSpcFeltObj(TStrmDskObj& s) : TSSpcFelt0Obj(s) { Amount = ReadValue<double>(s); }

namespace {

// Most amounts have no lines: the record of one of the value class itself in one piece; false,
// and nothing put, for any other. Not for a traced save (the trace notes each id at its place).
inline bool PutTomVaerdi(TStrmSaveBytes& b, const TSSpcFeltObj& v) {
  if (v.Lines.GetCount() != 0 || !Praecis<TSSpcFeltObj>(v)) return false;
  TTomVaerdi r;
  r.Amount = v.Amount;
  b.Put(r);
  return true;
}

}  // namespace

void TSSpcFeltObj::SaveInto(TStrmSaveBytes& b) const {
  if (!b.Tracing() && PutTomVaerdi(b, *this)) return;
  TSSpcFelt0Obj::SaveInto(b);
  b.Put(Amount);
}

void TSSpcFeltObj::CopyTo(TObjBase& dest) const {
  TSSpcFelt0Obj::CopyTo(dest);
  CastDest<TSSpcFeltObj>(dest).Amount = Amount;
}

std::unique_ptr<TObjBase> TSSpcFeltObj::CreateCopy() const {
  auto c = std::make_unique<TSSpcFeltObj>();
  CopyTo(*c);
  return c;
}

void TSSpcFeltObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TSSpcFelt0Obj::WriteToText(f, indent);
  ObjWriteLine(f, SpcDumpLine(indent, "Value       =", SpcAmount(Amount)));
}

// ---- TSFeltObj ----
// Every stream reads id 107 as a plain short string, so the number loads into the one held here.
TSFeltObj::TSFeltObj(TStrmDskObj& s) : TPrvdBaseObj(s) {
  // The number's record whole in the buffer, as mostly: taken from there.
  const uint8_t* p = nullptr;
  const int32_t n = s.BufferedRecordBytes(p, 1);
  if (n >= 3 && Ord(p) == 107 && n >= 3 + p[2]) {
    FeltNr.LoadBytes(reinterpret_cast<const char*>(p + 3), p[2]);
    s.SkipBufferedBytes(3 + p[2]);
    return;
  }
  s.ReadNextIDInPlace(107, [&] { FeltNr.LoadBytes(s); });
}

void TSFeltObj::Save(TStrmDskObj& s) const {
  TStrmSaveBytes b(s);
  SaveInto(b);
  b.Flush();
}

void TSFeltObj::SaveInto(TStrmSaveBytes& b) const {
  b.PutId(*this, GetClassId());
  // The number as its own record (a short string), as FeltNr.Save writes it.
  b.PutId(FeltNr, FeltNr.GetClassId());
  b.PutShortBytes(FeltNr.GetBytes());
}

void TSFeltObj::CopyTo(TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  // A field of this very class is one without a cast.
  auto& d = &typeid(dest) == &typeid(*this) ? static_cast<TSFeltObj&>(dest) : CastDest<TSFeltObj>(dest);
  // A copy into the same field list finds the number there already.
  if (d.FeltNr.GetBytes() != FeltNr.GetBytes()) FeltNr.CopyTo(d.FeltNr);
}

std::unique_ptr<TObjBase> TSFeltObj::CreateCopy() const {
  auto c = std::make_unique<TSFeltObj>();
  CopyTo(*c);
  return c;
}

void TSFeltObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TPrvdBaseObj::WriteToText(f, indent);
  FeltNr.WriteToText(f, indent + 3);
}

// ---- TSDoubFeltObj ----
TSDoubFeltObj::TSDoubFeltObj() {
  for (auto& p : Values)
    for (auto& v : p) v = std::make_unique<TSSpcFeltObj>();
}

TSDoubFeltObj::TSDoubFeltObj(TStrmDskObj& s) : TSFeltObj(s) {
  // Four values without lines, as nearly every field has, taken from the buffer; any other the
  // records one by one.
  const uint8_t* b = nullptr;
  if (s.BufferedRecordBytes(b, 2) >= 4 * cTomVaerdiLaengde && ErTomVaerdi(b) && ErTomVaerdi(b + cTomVaerdiLaengde) &&
      ErTomVaerdi(b + 2 * cTomVaerdiLaengde) && ErTomVaerdi(b + 3 * cTomVaerdiLaengde)) {
    for (auto& p : Values)
      for (auto& v : p) {
        v = std::make_unique<TSSpcFeltObj>();
        std::memcpy(&v->Amount, b + 6, sizeof v->Amount);
        b += cTomVaerdiLaengde;
      }
    s.SkipBufferedBytes(4 * cTomVaerdiLaengde);
    return;
  }
  for (auto& p : Values)
    for (auto& v : p) v = s.ReadNextIDOf<TSSpcFeltObj>(cIdSpcFelt);
}

namespace {

// A value without lines from its record, checked by ErTomVaerdi.
std::unique_ptr<TSSpcFeltObj> TomVaerdi(const uint8_t* p) {
  auto v = std::make_unique<TSSpcFeltObj>();
  std::memcpy(&v->Amount, p + 6, sizeof v->Amount);
  return v;
}

}  // namespace

// The values made straight into their places: nothing stood there before.
TSDoubFeltObj::TSDoubFeltObj(TFraBuffer, const uint8_t* nr, std::size_t len, const uint8_t* values)
    : Values{{TomVaerdi(values), TomVaerdi(values + cTomVaerdiLaengde)},
             {TomVaerdi(values + 2 * cTomVaerdiLaengde), TomVaerdi(values + 3 * cTomVaerdiLaengde)}} {
  FeltNr.LoadBytes(reinterpret_cast<const char*>(nr), len);
}

TSDoubFeltObj* TSDoubFeltObj::LoadBuffered(TStrmDskObj& s, const uint8_t* p, int32_t count, int32_t& length) {
  // The class id, the number (its id and length byte, then its bytes) and four empty values.
  if (count < 5 || Ord(p) != cIdDoubFelt || Ord(p + 2) != 107) return nullptr;
  const uint8_t len = p[4];
  const int32_t hele = 5 + len + 4 * cTomVaerdiLaengde;
  if (count < hele) return nullptr;
  const uint8_t* v = p + 5 + len;
  // All four at once: nearly every field passes.
  if (!(ErTomVaerdi(v) & ErTomVaerdi(v + cTomVaerdiLaengde) & ErTomVaerdi(v + 2 * cTomVaerdiLaengde) &
        ErTomVaerdi(v + 3 * cTomVaerdiLaengde)))
    return nullptr;
  auto* f = new TSDoubFeltObj(TFraBuffer{}, p + 5, len, v);
  s.SkipBufferedBytes(hele);
  length = hele;
  return f;
}

namespace {

// The record value by value: a traced save, or a value with lines.
[[gnu::noinline]] void PutFeltVaerdier(const TSDoubFeltObj& f, TStrmSaveBytes& b) {
  f.TSFeltObj::SaveInto(b);
  // Some 2 300 values a save: the plain ones without a call.
  const bool traced = b.Tracing();
  for (auto& p : f.Values)
    for (auto& v : p)
      if (traced || !PutTomVaerdi(b, *v)) v->SaveInto(b);
}

}  // namespace

void TSDoubFeltObj::SaveInto(TStrmSaveBytes& b) const {
  if (!b.Tracing() && PutTomtFelt(b, *this)) return;
  PutFeltVaerdier(*this, b);
}

void TSDoubFeltObj::CopyTo(TObjBase& dest) const {
  TSFeltObj::CopyTo(dest);
  auto& d = Praecis<TSDoubFeltObj>(dest) ? static_cast<TSDoubFeltObj&>(dest) : CastDest<TSDoubFeltObj>(dest);
  for (int p = 0; p < 2; ++p)
    for (int k = 0; k < 2; ++k) KopierVaerdi(*Values[p][k], d.Values[p][k]);
}

std::unique_ptr<TObjBase> TSDoubFeltObj::CreateCopy() const {
  auto c = std::make_unique<TSDoubFeltObj>();
  CopyTo(*c);
  return c;
}

void TSDoubFeltObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TSFeltObj::WriteToText(f, indent);
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) {
      ObjWriteLine(f, SpcDumpLine(indent, "i,j=   ", std::to_string(p) + "," + std::to_string(k)));
      Values[p - 1][k - 1]->WriteToText(f, indent + 3);
    }
}

void TSDoubFeltObj::ClearLines() {
  for (auto& p : Values)
    for (auto& v : p) v->Clear();
}

void TSDoubFeltObj::InitValues() {
  for (auto& p : Values)
    for (auto& v : p) v->ResetValue();
}

void TSDoubFeltObj::InitValue(int person, int kolonne) {
  CheckPersonKolonne(person, kolonne);
  Values[person - 1][kolonne - 1]->ResetValue();
}

std::unique_ptr<TSSpcFeltObj> TSDoubFeltObj::SetValue(int person, int kolonne, std::unique_ptr<TSSpcFeltObj> value) {
  CheckPersonKolonne(person, kolonne);
  KV_REQUIRE(value != nullptr, "a value object is required");
  std::swap(Values[person - 1][kolonne - 1], value);
  return value;
}

namespace {

// Whether the string's bytes stand inside the string object itself, so that it owns no storage.
bool IHeltSelv(const std::string& s) {
  const std::less<const void*> foer;
  const void* d = s.data();
  return !foer(d, &s) && foer(d, &s + 1);
}

// An amount field of the class itself whose number and values own nothing beyond their own
// blocks: those blocks straight back to the pools, the objects' lives ended with the field's
// storage; their destructors would only have given the blocks back. False, and nothing freed,
// for any other.
bool FrigivBartFelt(TObjBase* o) {
  if (&typeid(*o) != &typeid(TSDoubFeltObj)) return false;
  auto* f = static_cast<TSDoubFeltObj*>(o);
  TSSpcFeltObj* const a = f->Values[0][0].get();
  TSSpcFeltObj* const b = f->Values[0][1].get();
  TSSpcFeltObj* const c = f->Values[1][0].get();
  TSSpcFeltObj* const d = f->Values[1][1].get();
  if (!a || !b || !c || !d) return false;
  // All four at once: nearly every field passes.
  if (!(a->Lines.HoldsNothing() & b->Lines.HoldsNothing() & c->Lines.HoldsNothing() & d->Lines.HoldsNothing()) ||
      !IHeltSelv(f->FeltNr.GetBytes()))
    return false;
  void* const v[4] = {a, b, c, d};
  TFixedPool<TSSpcFeltObj>::Free(v, 4);
  TFixedPool<TSDoubFeltObj>::Free(f);
  return true;
}

}  // namespace

void FreeFelter(TObjList& felter) { felter.ClearWith(FrigivBartFelt); }

// ---- TSDoubObj ----
TSDoubObj::TSDoubObj() {
  for (auto& v : Values) v = std::make_unique<TSSpcFeltObj>();
}

TSDoubObj::TSDoubObj(TStrmDskObj& s) : TSFeltObj(s) {
  for (auto& v : Values) v = s.ReadNextIDOf<TSSpcFeltObj>(cIdSpcFelt);
}

void TSDoubObj::SaveInto(TStrmSaveBytes& b) const {
  TSFeltObj::SaveInto(b);
  for (auto& v : Values) v->SaveInto(b);
}

void TSDoubObj::CopyTo(TObjBase& dest) const {
  TSFeltObj::CopyTo(dest);
  auto& d = CastDest<TSDoubObj>(dest);
  for (int p = 0; p < 2; ++p) KopierVaerdi(*Values[p], d.Values[p]);
}

std::unique_ptr<TObjBase> TSDoubObj::CreateCopy() const {
  auto c = std::make_unique<TSDoubObj>();
  CopyTo(*c);
  return c;
}

void TSDoubObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TSFeltObj::WriteToText(f, indent);
  for (int p = 1; p <= 2; ++p) {
    ObjWriteLine(f, SpcDumpLine(indent, "i=   ", std::to_string(p)));
    Values[p - 1]->WriteToText(f, indent + 3);
  }
}

void TSDoubObj::ClearLines() {
  for (auto& v : Values) v->Clear();
}

void TSDoubObj::InitValues() {
  for (auto& v : Values) v->ResetValue();
}

TSSpcFeltObj& TSDoubObj::GetValue(int person) const {
  CheckPerson(person);
  return *Values[person - 1];
}

// ---- TSFrivilligeIndbetalingerAfRestskatObj ----
TSFrivilligeIndbetalingerAfRestskatObj::TSFrivilligeIndbetalingerAfRestskatObj() {
  for (auto& l : Indbetalinger) l = std::make_unique<TSSpcFelt0Obj>();
}

TSFrivilligeIndbetalingerAfRestskatObj::TSFrivilligeIndbetalingerAfRestskatObj(TStrmDskObj& s) : TSDoubObj(s) {
  RenteSats = ReadValue<double>(s);
  for (auto& l : Indbetalinger) l = s.ReadNextIDOf<TSSpcFelt0Obj>(cIdSpcFelt0);
}

void TSFrivilligeIndbetalingerAfRestskatObj::SaveInto(TStrmSaveBytes& b) const {
  TSDoubObj::SaveInto(b);
  b.Put(RenteSats);
  for (auto& l : Indbetalinger) l->SaveInto(b);
}

void TSFrivilligeIndbetalingerAfRestskatObj::CopyTo(TObjBase& dest) const {
  TSDoubObj::CopyTo(dest);
  auto& d = CastDest<TSFrivilligeIndbetalingerAfRestskatObj>(dest);
  d.RenteSats = RenteSats;
  for (int p = 0; p < 2; ++p)
    CopyIntoPlace<TSSpcFelt0Obj>(*Indbetalinger[p], d.Indbetalinger[p]);
}

std::unique_ptr<TObjBase> TSFrivilligeIndbetalingerAfRestskatObj::CreateCopy() const {
  auto c = std::make_unique<TSFrivilligeIndbetalingerAfRestskatObj>();
  CopyTo(*c);
  return c;
}

void TSFrivilligeIndbetalingerAfRestskatObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TSDoubObj::WriteToText(f, indent);
  ObjWriteLine(f, SpcDumpLine(indent, "RenteSats= ", SpcAmount(RenteSats)));
  for (auto& l : Indbetalinger) l->WriteToText(f, indent + 3);
}

void TSFrivilligeIndbetalingerAfRestskatObj::ClearLines() {
  TSDoubObj::ClearLines();
  for (auto& l : Indbetalinger) l->Clear();
}

void TSFrivilligeIndbetalingerAfRestskatObj::InitValues() {
  TSDoubObj::InitValues();
  RenteSats = 0;
  for (auto& l : Indbetalinger) l->Clear();
}

void TSFrivilligeIndbetalingerAfRestskatObj::ClearPerson(int person) {
  CheckPerson(person);
  Indbetalinger[person - 1]->Clear();
  Values[person - 1]->ResetValue();
}

TSSpcFelt0Obj& TSFrivilligeIndbetalingerAfRestskatObj::GetIndbetalinger(int person) const {
  CheckPerson(person);
  return *Indbetalinger[person - 1];
}

// ---- one byte per person ----
TSByteValFeltObj::TSByteValFeltObj(TStrmDskObj& s) : TSFeltObj(s) {
  for (auto& v : Value) v = ReadValue<uint8_t>(s);
}

void TSByteValFeltObj::SaveInto(TStrmSaveBytes& b) const {
  TSFeltObj::SaveInto(b);
  for (auto v : Value) b.Put(v);
}

void TSByteValFeltObj::CopyTo(TObjBase& dest) const {
  TSFeltObj::CopyTo(dest);
  CastDest<TSByteValFeltObj>(dest).Value = Value;
}

void TSByteValFeltObj::InitValue(int person, int kolonne) {
  // One value per person, yet the column must be one of the two, as for an amount.
  CheckPersonKolonne(person, kolonne);
  Value[person - 1] = 0;
}

uint8_t TSByteValFeltObj::GetRaw(int person) const {
  CheckPerson(person);
  return Value[person - 1];
}

void TSByteValFeltObj::SetRaw(int person, uint8_t v) {
  CheckPerson(person);
  Value[person - 1] = v;
}

namespace {
template <class T>
std::unique_ptr<TObjBase> CopyOf(const T& self) {
  auto c = std::make_unique<T>();
  self.CopyTo(*c);
  return c;
}

void DumpValues(std::ostream& f, uint8_t indent, const std::string& v1, const std::string& v2) {
  ObjWriteLine(f, SpcDumpLine(indent, "Value(1)   =", v1));
  ObjWriteLine(f, SpcDumpLine(indent, "Value(2)   =", v2));
}
}  // namespace

std::unique_ptr<TObjBase> TSBoolFeltObj::CreateCopy() const { return CopyOf(*this); }
std::unique_ptr<TObjBase> TSToggFeltObj::CreateCopy() const { return CopyOf(*this); }
std::unique_ptr<TObjBase> TSByteFeltObj::CreateCopy() const { return CopyOf(*this); }

void TSBoolFeltObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TSFeltObj::WriteToText(f, indent);
  DumpValues(f, indent, BoolToText(GetValue(1)), BoolToText(GetValue(2)));
}

void TSToggFeltObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TSFeltObj::WriteToText(f, indent);
  DumpValues(f, indent, std::to_string(Value[0]), std::to_string(Value[1]));
}

void TSByteFeltObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TSFeltObj::WriteToText(f, indent);
  DumpValues(f, indent, std::to_string(Value[0]), std::to_string(Value[1]));
}

// ---- TSDateFeltObj ----
TSDateFeltObj::TSDateFeltObj(TStrmDskObj& s) : TSFeltObj(s) {
  for (auto& v : Value) v = ReadValue<uint16_t>(s);
}

void TSDateFeltObj::SaveInto(TStrmSaveBytes& b) const {
  TSFeltObj::SaveInto(b);
  for (auto v : Value) b.Put(v);
}

void TSDateFeltObj::CopyTo(TObjBase& dest) const {
  TSFeltObj::CopyTo(dest);
  CastDest<TSDateFeltObj>(dest).Value = Value;
}

std::unique_ptr<TObjBase> TSDateFeltObj::CreateCopy() const { return CopyOf(*this); }

void TSDateFeltObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TSFeltObj::WriteToText(f, indent);
  auto text = [](uint16_t d) { return d == cIngenDato ? std::string("**.**.****") : DateNumToStr(d, ".", true); };
  DumpValues(f, indent, text(Value[0]), text(Value[1]));
}

void TSDateFeltObj::InitValue(int person, int kolonne) {
  // One value per person, yet the column must be one of the two, as for an amount.
  CheckPersonKolonne(person, kolonne);
  Value[person - 1] = cIngenDato;
}

uint16_t TSDateFeltObj::GetValue(int person) const {
  CheckPerson(person);
  return Value[person - 1];
}

void TSDateFeltObj::SetValue(int person, uint16_t v) {
  CheckPerson(person);
  Value[person - 1] = v;
}

// ---- TSStrengFeltObj ----
TSStrengFeltObj::TSStrengFeltObj(TStrmDskObj& s) : TSFeltObj(s) {
  for (auto& b : Bytes) {
    char block[256];
    s.Read(block, sizeof block);
    const auto len = static_cast<unsigned char>(block[0]);
    b.assign(block + 1, len);
  }
}

void TSStrengFeltObj::SaveInto(TStrmSaveBytes& b) const {
  TSFeltObj::SaveInto(b);
  for (const auto& tekst : Bytes) {
    char block[256] = {};
    block[0] = static_cast<char>(tekst.size());
    tekst.copy(block + 1, 255);
    b.PutBytes(block, sizeof block);
  }
}

void TSStrengFeltObj::CopyTo(TObjBase& dest) const {
  TSFeltObj::CopyTo(dest);
  CastDest<TSStrengFeltObj>(dest).Bytes = Bytes;
}

std::unique_ptr<TObjBase> TSStrengFeltObj::CreateCopy() const { return CopyOf(*this); }

void TSStrengFeltObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TSFeltObj::WriteToText(f, indent);
  DumpValues(f, indent, GetValue(1), GetValue(2));
}

void TSStrengFeltObj::InitValue(int person, int kolonne) {
  // One value per person, yet the column must be one of the two, as for an amount.
  CheckPersonKolonne(person, kolonne);
  Bytes[person - 1].clear();
}

std::string TSStrengFeltObj::GetValue(int person) const { return Cp1252ToUtf8(GetBytes(person)); }

void TSStrengFeltObj::SetValue(int person, const std::string& v) {
  SetBytes(person, Utf8ToCp1252(Cp1252Truncate(v, 255)));
}

const std::string& TSStrengFeltObj::GetBytes(int person) const {
  CheckPerson(person);
  return Bytes[person - 1];
}

void TSStrengFeltObj::SetBytes(int person, std::string bytes) {
  CheckPerson(person);
  if (bytes.size() > 255) bytes.resize(255);
  Bytes[person - 1] = std::move(bytes);
}
