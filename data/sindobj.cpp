// The field list: the standard list, the upgrade of older lists, starting values and the map copy.
#include "data/sindobj.h"

#include <cstring>
#include <iterator>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "base/numdate.h"
#include "base/strmdsk.h"
#include "data/feltkopi.h"
#include "data/feltmap.h"
#include "data/prvdhead.h"
#include "data/sfeltsave.h"

namespace {

// Fields that lists of layout version 101 lack (those of 100 are kNyeFelter100).
constexpr TFeltDef kNyeFelter101[] = {
    {"1019", TFeltArt::Belob}, {"0235", TFeltArt::Belob}, {"0426", TFeltArt::Belob}, {"0605", TFeltArt::Belob},
    {"9000", TFeltArt::Belob}, {"9001", TFeltArt::Belob}, {"9002", TFeltArt::Belob}, {"9003", TFeltArt::Tekst},
    {"9010", TFeltArt::Belob}, {"9011", TFeltArt::Belob}, {"9012", TFeltArt::Belob}, {"9013", TFeltArt::Tekst},
    {"9020", TFeltArt::Belob}, {"9021", TFeltArt::Belob}, {"9022", TFeltArt::Belob}, {"9023", TFeltArt::Tekst}};

constexpr uint16_t cFrivilligeFraVersion = 102;
constexpr int cIndkomstAar = 2009;

[[noreturn]] void AndenArt(const TSFeltObj& f) {
  throw EFeltTypeError("Felt " + f.GetFeltNr() + " er af en anden art (" + f.ClassName() + ") end feltkortet angiver");
}

template <class T>
inline T& As(TSFeltObj& f) {
  // Mostly the very class: no cast search for it.
  auto* p = typeid(f) == typeid(T) ? static_cast<T*>(&f) : dynamic_cast<T*>(&f);
  if (!p) AndenArt(f);
  return *p;
}

// The text places hold 23 characters; a longer text of the field object survives the round trip
// as long as the record still holds its first 23 characters unchanged.
void TekstTilFelt(const TShortStr<23>& plads, TSStrengFeltObj& f, int person) {
  const std::string& gammel = f.GetBytes(person);
  std::string_view ny = plads.Bytes();
  if (gammel.size() > plads.MaxLen && ny.size() == plads.MaxLen && gammel.compare(0, ny.size(), ny) == 0) return;
  f.SetBytes(person, std::string(ny));
}

// The field classes whose copy is of their own class and overwrites every value. Classes are
// told by the identity of their type information (a class that merely compares equal takes the
// general copy).
// (a table of the program's image: nothing to build at each call)
const std::type_info* const kFeltKlasser[] = {&typeid(TSDoubFeltObj), &typeid(TSDoubObj),    &typeid(TSBoolFeltObj),
                                              &typeid(TSToggFeltObj), &typeid(TSByteFeltObj), &typeid(TSDateFeltObj),
                                              &typeid(TSStrengFeltObj)};
bool ErFeltKlasse(const std::type_info& t) {
  for (const std::type_info* k : kFeltKlasser)
    if (&t == k) return true;
  return false;
}

// The field classes a list holds by the hundred, each with the class id of its records and its
// load constructor.
template <class T>
TObjBase* NyFraStroem(TStrmDskObj& s) {
  return new T(s);
}

// A byte-valued field whose whole record stands in the Count bytes at P, made from there and its
// Length bytes skipped; nullptr, and nothing read, when it does not stand whole there.
template <class T>
TObjBase* ByteFeltFraBuffer(TStrmDskObj& s, const uint8_t* p, int32_t count, int32_t& length) {
  length = TSByteValFeltObj::BufferedLength(p, count);
  if (length == 0) return nullptr;
  auto f = std::make_unique<T>();
  f->TakeBuffered(p);
  s.SkipBufferedBytes(length);
  return f.release();
}

struct TFeltLaeser {
  uint16_t Id;
  const std::type_info& Klasse;
  TObjBase* (*Ny)(TStrmDskObj&);
  // The field from the buffer's bytes, where its record stands whole there in the common layout;
  // nullptr when it does not (or for a class without one): then read record by record.
  TObjBase* (*FraBuffer)(TStrmDskObj&, const uint8_t*, int32_t, int32_t&);
};

const TFeltLaeser kFeltLaesere[] = {
    // The amount fields' are taken from the buffer before the table is searched.
    {cIdDoubFelt, typeid(TSDoubFeltObj), NyFraStroem<TSDoubFeltObj>, nullptr},
    {cIdBoolFelt, typeid(TSBoolFeltObj), NyFraStroem<TSBoolFeltObj>, ByteFeltFraBuffer<TSBoolFeltObj>},
    {cIdToggFelt, typeid(TSToggFeltObj), NyFraStroem<TSToggFeltObj>, ByteFeltFraBuffer<TSToggFeltObj>},
    {cIdByteFelt, typeid(TSByteFeltObj), NyFraStroem<TSByteFeltObj>, ByteFeltFraBuffer<TSByteFeltObj>},
    {cIdDateFelt, typeid(TSDateFeltObj), NyFraStroem<TSDateFeltObj>, nullptr},
    {cIdStrengFelt, typeid(TSStrengFeltObj), NyFraStroem<TSStrengFeltObj>, nullptr},
};
constexpr std::size_t cFeltLaesere = std::size(kFeltLaesere);

// The records of a field list, one by one. A stream makes one class for an id (a loader answers
// by the id alone), so once it has made a field class's object for a record of that class's id,
// the next records of the id are made by the class's load constructor without the search of the
// stream's class table: the same objects, checks and errors. Where the stream must see each
// record (a trace, the hook after each record), every record goes its own way.
class TFeltListeLaeser {
public:
  explicit TFeltListeLaeser(TStrmDskObj& s) : S(s) {}

  TObjBase* operator()() {
    // Most records are fields in the common layout (amounts with empty values), whole in the
    // buffer: made in one step. The buffer's bytes stay where they are while such fields are
    // taken from it one after another.
    if (N < 0) N = S.BufferedRecordBytes(P, 3);
    if (N >= 2) {
      const uint16_t id = static_cast<uint16_t>(P[0] | P[1] << 8);
      int32_t laengde = 0;
      TObjBase* f = nullptr;
      // The amount fields, nearly all, without the table (theirs is the first reader).
      if (id == cIdDoubFelt) {
        if (Kendt[0]) f = TSDoubFeltObj::LoadBuffered(S, P, N, laengde);
      } else {
        std::size_t k = 1;
        while (k < cFeltLaesere && kFeltLaesere[k].Id != id) ++k;
        if (k < cFeltLaesere && Kendt[k] && kFeltLaesere[k].FraBuffer) f = kFeltLaesere[k].FraBuffer(S, P, N, laengde);
      }
      if (f) {
        P += laengde;
        N -= laengde;
        return f;
      }
    }
    N = -1;
    const uint8_t* p = nullptr;
    if (S.BufferedRecordBytes(p, 1) < 2) return S.ReadNext().release();
    const uint16_t id = static_cast<uint16_t>(p[0] | p[1] << 8);
    std::size_t k = 0;
    while (k < cFeltLaesere && kFeltLaesere[k].Id != id) ++k;
    if (k == cFeltLaesere) return S.ReadNext().release();
    const TFeltLaeser& l = kFeltLaesere[k];
    if (Kendt[k]) {
      TObjBase* obj = nullptr;
      S.ReadBufferedIDInPlace(id, [&] { obj = l.Ny(S); });
      return obj;
    }
    TObjBase* obj = S.ReadNext().release();
    Kendt[k] = typeid(*obj) == l.Klasse;
    return obj;
  }

private:
  TStrmDskObj& S;
  bool Kendt[cFeltLaesere] = {};
  // The buffered bytes from the stream's position on, while only this reader takes them; -1 when
  // they must be asked for again.
  const uint8_t* P = nullptr;
  int32_t N = -1;
};

}  // namespace

std::unique_ptr<TObjList> ReadFeltListe(TStrmDskObj& s) {
  auto liste = std::make_unique<TObjList>();
  s.ReadNextIDInPlace(105, [&] { liste->LoadItemsWith(s, TFeltListeLaeser(s)); });
  return liste;
}

TSFeltObj* FeltAfKlasse(TObjBase* item) {
  // A list holds the field classes themselves: told by their type information, no cast search.
  if (!item) return nullptr;
  if (ErFeltKlasse(typeid(*item))) return static_cast<TSFeltObj*>(item);
  return dynamic_cast<TSFeltObj*>(item);
}

std::unique_ptr<TSFeltObj> NewFeltObj(TFeltArt art, const std::string& nr) {
  std::unique_ptr<TSFeltObj> f;
  switch (art) {
    case TFeltArt::Belob: f = std::make_unique<TSDoubFeltObj>(); break;
    case TFeltArt::Flag: f = std::make_unique<TSBoolFeltObj>(); break;
    case TFeltArt::Toggle: f = std::make_unique<TSToggFeltObj>(); break;
    case TFeltArt::Byte: f = std::make_unique<TSByteFeltObj>(); break;
    case TFeltArt::Dato: f = std::make_unique<TSDateFeltObj>(); break;
    case TFeltArt::Tekst: f = std::make_unique<TSStrengFeltObj>(); break;
    case TFeltArt::Reserve: throw ERangeError("no field kind for a reserved place");
  }
  f->SetFeltNr(nr);
  return f;
}

TSIndObj::TSIndObj()
    : Felter(std::make_unique<TObjList>()), Frivillige(std::make_unique<TSFrivilligeIndbetalingerAfRestskatObj>()) {
  Felter->SetCapacity(static_cast<int32_t>(cStandardFeltAntal));
  for (const auto& d : kStandardFelter) Felter->Add(NewFeltObj(d.Art, d.Nr).release());
}

TSIndObj::TSIndObj(TStrmDskObj& s) : TPrvdBaseObj(s) {
  const uint16_t version = GetLastBlockVersion();
  Felter = ReadFeltListe(s);
  if (version < cFrivilligeFraVersion)
    Frivillige = std::make_unique<TSFrivilligeIndbetalingerAfRestskatObj>();
  else
    Frivillige = s.ReadNextIDAs<TSFrivilligeIndbetalingerAfRestskatObj>(cIdFrivillige);
  if (version == 100)
    for (const auto& d : kNyeFelter100) Felter->Add(NewFeltObj(d.Art, d.Nr).release());
  if (version == 100 || version == 101)
    for (const auto& d : kNyeFelter101) Felter->Add(NewFeltObj(d.Art, d.Nr).release());
}

// Some 500 fields, nearly all amounts: freed without a destructor's call each.
TSIndObj::~TSIndObj() {
  if (Felter && &typeid(*Felter) == &typeid(TObjList)) FreeFelter(*Felter);
}

void SaveFeltListeInto(TStrmSaveBytes& b, const TObjList& felter) {
  const auto felt = [](TStrmSaveBytes& into, const TObjBase& item) {
    // An amount field, as most are, by its own class's routine without the class table.
    const std::type_info& t = typeid(item);
    if (&t == &typeid(TSDoubFeltObj)) {
      const auto& d = static_cast<const TSDoubFeltObj&>(item);
      if (into.Tracing() || !PutTomtFelt(into, d)) d.TSDoubFeltObj::SaveInto(into);
      return true;
    }
    if (ErFeltKlasse(t)) {
      static_cast<const TSFeltObj&>(item).SaveInto(into);
      return true;
    }
    // (an item without a record: the list's own error)
    const TObjStrmBase* s = item.AsStrmBase();
    const TSFeltObj* f = s ? dynamic_cast<const TSFeltObj*>(s) : nullptr;
    if (f) f->SaveInto(into);
    return f != nullptr;
  };
  if (&typeid(felter) == &typeid(TObjList)) felter.SaveItemsInto(b, felt);
  else b.SaveObj(felter);
}

void TSIndObj::Save(TStrmDskObj& s) const {
  // The fields' records gathered into one piece: some 600 fields of five records each.
  TStrmSaveBytes b(s);
  b.PutId(*this, GetClassId());
  SaveFeltListeInto(b, *Felter);
  Frivillige->SaveInto(b);
  b.Flush();
}

namespace {

// Whether til holds fields of the same classes in the same order as fra, so that each can be
// copied into its counterpart (a trial copies the customer on every run).
bool SammeFelter(const TObjList& fra, const TObjList* til) {
  if (!til || &typeid(fra) != &typeid(TObjList) || &typeid(*til) != &typeid(TObjList)) return false;
  if (fra.GetCount() != til->GetCount()) return false;
  for (int32_t i = 0; i < fra.GetCount(); ++i) {
    const TObjBase* a = fra.GetItem(i);
    const TObjBase* b = til->GetItem(i);
    if (!a || !b || &typeid(*a) != &typeid(*b) || !ErFeltKlasse(typeid(*a))) return false;
  }
  return true;
}

}  // namespace

bool KopierFelterPaaPlads(const TObjList& fra, TObjList* til) {
  if (!SammeFelter(fra, til)) return false;
  for (int32_t i = 0; i < fra.GetCount(); ++i) fra.GetItem(i)->CopyTo(*til->GetItem(i));
  return true;
}

void TSIndObj::CopyTo(TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = CastDest<TSIndObj>(dest);
  if (!KopierFelterPaaPlads(*Felter, d.Felter.get()))
    d.Felter.reset(static_cast<TObjList*>(Felter->CreateCopy().release()));
  CopyIntoPlace<TSFrivilligeIndbetalingerAfRestskatObj>(*Frivillige, d.Frivillige);
}

std::unique_ptr<TObjBase> TSIndObj::CreateCopy() const {
  auto c = std::make_unique<TSIndObj>();
  CopyTo(*c);
  return c;
}

void TSIndObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TPrvdBaseObj::WriteToText(f, indent);
  Felter->WriteToText(f, indent);
}

void TSIndObj::ClearAllLines() {
  for (int i = 0; i < Count(); ++i)
    if (TSFeltObj* f = GetFelt(i)) f->ClearLines();
}

void TSIndObj::InitPersonValues(int person, int kolonne) {
  CheckPersonKolonne(person, kolonne);
  const uint16_t aarStart = EncodeDateNum(1, 1, cIndkomstAar);
  const uint16_t aarSlut = EncodeDateNum(31, 12, cIndkomstAar);
  for (int i = 0; i < Count(); ++i) {
    // Most fields are amounts: no cast is needed for them, and the number is read only for the
    // toggles and dates.
    TObjBase* item = Felter->GetItem(i);
    if (item && &typeid(*item) == &typeid(TSDoubFeltObj)) {
      static_cast<TSDoubFeltObj*>(item)->InitValue(person, kolonne);
      continue;
    }
    TSFeltObj* f = GetFelt(i);
    if (!f) continue;
    // The list's own classes told by their type information, any other by a cast.
    const std::type_info& k = typeid(*f);
    const bool egen = ErFeltKlasse(k);
    auto* t = egen ? (&k == &typeid(TSToggFeltObj) ? static_cast<TSToggFeltObj*>(f) : nullptr)
                   : dynamic_cast<TSToggFeltObj*>(f);
    auto* d = egen ? (&k == &typeid(TSDateFeltObj) ? static_cast<TSDateFeltObj*>(f) : nullptr)
                   : dynamic_cast<TSDateFeltObj*>(f);
    const std::string nr = t || d ? f->GetFeltNr() : std::string();
    if (t && nr == "0184")
      t->SetValue(person, 3);
    else if (t && nr == "2902")
      t->SetValue(person, 1);
    else if (d && (nr == "0366" || nr == "2910"))
      d->SetValue(person, aarStart);
    else if (d && nr == "2911")
      d->SetValue(person, aarSlut);
    else
      f->InitValue(person, kolonne);
  }
  if (kolonne == 1) Frivillige->ClearPerson(person);
}

TSFeltObj& TSIndObj::FindOrAppend(const char* nr, TFeltArt art) {
  if (TSFeltObj* f = FindFeltObj(*this, nr)) return *f;
  auto f = NewFeltObj(art, nr);
  TSFeltObj& ref = *f;
  Felter->Add(f.release());
  return ref;
}

namespace {

// The copy order with each field's place, looked up once per process.
struct TKopiFelt {
  const char* Nr;
  TFeltSted Sted;
  bool Er2088;  // the field behind whose first cell the components marker stands
};

const std::vector<TKopiFelt>& KopiFelter() {
  static const std::vector<TKopiFelt> felter = [] {
    std::vector<TKopiFelt> v;
    v.reserve(cKopiOrdenAntal);
    for (const char* nr : kKopiOrden) v.push_back({nr, *FindFeltSted(nr), std::string_view(nr) == "2088"});
    return v;
  }();
  return felter;
}

// The place in the copy order of each number (its first), by the number's bytes as a field
// object holds them, built once per process: a flat table for the numbers FeltNrIndeks takes
// (all of the copy order's), a map for any other.
struct TKopiPladser {
  TFeltNrTabel Tabel{};
  std::unordered_map<std::string, std::size_t> Andre;

  // The place of a number, or -1.
  long Find(const std::string& bytes) const {
    if (const int k = FeltNrIndeks(bytes); k >= 0) return Tabel[static_cast<std::size_t>(k)] - 1;
    if (Andre.empty()) return -1;
    const auto it = Andre.find(bytes);
    return it == Andre.end() ? -1 : static_cast<long>(it->second);
  }
};

const TKopiPladser& KopiPladser() {
  static const TKopiPladser pladser = [] {
    TKopiPladser p;
    const std::vector<TKopiFelt>& felter = KopiFelter();
    p.Tabel = ByggFeltNrTabel(felter);
    for (std::size_t i = 0; i < felter.size(); ++i)
      if (FeltNrIndeks(felter[i].Nr) < 0) p.Andre.emplace(Utf8ToCp1252(felter[i].Nr), i);
    return p;
  }();
  return pladser;
}

// A field's number of four bytes as one word; 0 for a number of another length or of four zero
// bytes, which the word cannot tell apart.
inline uint32_t NrOrd(const std::string& nr) {
  uint32_t w = 0;
  if (nr.size() == 4) std::memcpy(&w, nr.data(), 4);
  return w;
}

// Which field of a list each place of the copy order takes depends on the list's numbers alone,
// and nearly every list has the numbers of the one before (those of the standard list): the
// numbers of the last list and the index of each place's field are kept (per thread), and a list
// with the same numbers finds its fields by one comparison per field.
struct TKopiSkridt {
  int32_t Indeks;  // the field's index in the list, or -1
  uint32_t Ofs;
  TFeltArt Art;
  bool Er2088;
  uint16_t Plads;  // in the copy order
};
struct TKopiHukommelse {
  std::vector<uint32_t> Numre;     // each field's number as a word, in the list's order
  std::vector<int32_t> Indeks;     // per place of the copy order: its field's index in the list, or -1
  std::vector<TKopiSkridt> Skridt;  // the copy order with those indexes
  bool Gyldig = false;             // whether a list with the numbers Numre may take them
};

}  // namespace

template <bool ToRecord>
void TSIndObj::Copy(TIndRec& rec, bool harUdland) {
  // Each place of the copy order takes the first field of its number (as FindFeltObj finds it);
  // a number the list lacks is searched for and appended as before.
  const std::vector<TKopiFelt>& felter = KopiFelter();
  thread_local TKopiHukommelse husket;
  const int antal = Count();
  bool somSidst = husket.Gyldig && husket.Numre.size() == static_cast<std::size_t>(antal);
  if (somSidst) {
    TObjBase* const* items = Felter->ItemData();
    const uint32_t* numre = husket.Numre.data();
    for (int i = 0; i < antal; ++i) {
      const TSFeltObj* f = FeltAf(items[i]);
      if (!f || numre[i] != NrOrd(f->FeltNr.GetBytes())) {
        somSidst = false;
        break;
      }
    }
  }
  if (!somSidst) {
    // One pass over the list gives each place its field, in place of a search per field.
    const TKopiPladser& pladser = KopiPladser();
    husket.Gyldig = false;
    husket.Indeks.assign(felter.size(), -1);
    husket.Numre.assign(static_cast<std::size_t>(antal), 0);
    bool gyldig = true;
    for (int i = 0; i < antal; ++i) {
      const TSFeltObj* f = GetFelt(i);
      if (!f) {
        // (any other item, or a number the word cannot hold: the search each time)
        gyldig = false;
        continue;
      }
      const std::string& nr = f->FeltNr.GetBytes();
      const uint32_t ord = NrOrd(nr);
      if (ord == 0) gyldig = false;
      husket.Numre[static_cast<std::size_t>(i)] = ord;
      if (const long j = pladser.Find(nr); j >= 0 && husket.Indeks[static_cast<std::size_t>(j)] < 0)
        husket.Indeks[static_cast<std::size_t>(j)] = i;
    }
    husket.Skridt.clear();
    for (std::size_t j = 0; j < felter.size(); ++j)
      husket.Skridt.push_back({husket.Indeks[j], felter[j].Sted.Ofs, felter[j].Sted.Art, felter[j].Er2088,
                               static_cast<uint16_t>(j)});
    husket.Gyldig = gyldig;
  }
  // (an append below leaves the list longer: the next copy searches again)
  TObjBase* const* items = Felter->ItemData();
  const std::type_info* const belobKlasse = &typeid(TSDoubFeltObj);
  for (const TKopiSkridt& skridt : husket.Skridt) {
    if (harUdland && skridt.Er2088) rec.Belob(skridt.Ofs).At(1, 1).Mark = 1;
    TObjBase* item = skridt.Indeks >= 0 ? items[skridt.Indeks] : nullptr;
    // An amount field of its own class, as most are: its four cells straight.
    if (skridt.Art == TFeltArt::Belob && item && &typeid(*item) == belobKlasse) {
      auto& df = *static_cast<TSDoubFeltObj*>(item);
      TFeltCelle& c = rec.Belob(skridt.Ofs);
      if (ToRecord) {
        c.Celle[0].Bel = df.Values[0][0]->Amount;
        c.Celle[1].Bel = df.Values[0][1]->Amount;
        c.Celle[2].Bel = df.Values[1][0]->Amount;
        c.Celle[3].Bel = df.Values[1][1]->Amount;
      } else {
        df.Values[0][0]->Amount = c.Celle[0].Bel;
        df.Values[0][1]->Amount = c.Celle[1].Bel;
        df.Values[1][0]->Amount = c.Celle[2].Bel;
        df.Values[1][1]->Amount = c.Celle[3].Bel;
      }
      continue;
    }
    const TKopiFelt& k = felter[skridt.Plads];
    const TFeltSted& sted = k.Sted;
    TSFeltObj& f = item ? *FeltAf(item) : FindOrAppend(k.Nr, sted.Art);
    // (an append moves the items)
    items = Felter->ItemData();
    switch (sted.Art) {
      case TFeltArt::Belob: {
        auto& df = As<TSDoubFeltObj>(f);
        TFeltCelle& c = rec.Belob(sted.Ofs);
        // The cells in the order of the field's values: person 1 columns 1 and 2, then person 2.
        for (int i = 0; i < 4; ++i) {
          TSSpcFeltObj& v = *df.Values[i / 2][i % 2];
          if (ToRecord)
            c.Celle[i].Bel = v.Amount;
          else
            v.Amount = c.Celle[i].Bel;
        }
        break;
      }
      case TFeltArt::Flag:
      case TFeltArt::Toggle:
      case TFeltArt::Byte: {
        TSByteValFeltObj* bf = nullptr;
        if (sted.Art == TFeltArt::Flag) bf = &As<TSBoolFeltObj>(f);
        else if (sted.Art == TFeltArt::Toggle) bf = &As<TSToggFeltObj>(f);
        else bf = &As<TSByteFeltObj>(f);
        TBytePlads& b = rec.Bytes(sted.Ofs);
        for (int p = 1; p <= 2; ++p) {
          if (ToRecord) b.Value[p - 1] = bf->GetRaw(p);
          else bf->SetRaw(p, b.Value[p - 1]);
        }
        break;
      }
      case TFeltArt::Dato: {
        auto& d = As<TSDateFeltObj>(f);
        TDatoPlads& dp = rec.Dato(sted.Ofs);
        for (int p = 1; p <= 2; ++p) {
          if (ToRecord) dp.Value[p - 1] = d.GetValue(p);
          else d.SetValue(p, dp.Value[p - 1]);
        }
        break;
      }
      case TFeltArt::Tekst: {
        auto& t = As<TSStrengFeltObj>(f);
        TTekstPlads& tp = rec.Tekst(sted.Ofs);
        for (int p = 1; p <= 2; ++p) {
          if (ToRecord) tp.Value[p - 1].SetBytes(t.GetBytes(p));
          else TekstTilFelt(tp.Value[p - 1], t, p);
        }
        break;
      }
      case TFeltArt::Reserve: break;
    }
  }
}

void TSIndObj::RecordToFelter(TIndRec& rec, bool harUdland) { Copy<false>(rec, harUdland); }

void TSIndObj::FelterToRecord(TIndRec& rec, bool harUdland) { Copy<true>(rec, harUdland); }

TSFeltObj* FindFeltObj(const TSIndObj& liste, const std::string& nr) {
  const std::string bytes = Utf8ToCp1252(nr);
  for (int i = 0; i < liste.Count(); ++i) {
    TSFeltObj* f = liste.GetFelt(i);
    if (f && f->FeltNr.GetBytes() == bytes) return f;
  }
  return nullptr;
}

bool FeltExists(const TSIndObj& liste, const std::string& nr) { return FindFeltObj(liste, nr) != nullptr; }

bool IsBelobFelt(const TSIndObj& liste, const std::string& nr) {
  return dynamic_cast<TSDoubFeltObj*>(FindFeltObj(liste, nr)) != nullptr;
}
