// The earlier years' blocks: their load constructors, the year's loader and the block reader.
#include "data/aarsblokke.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "base/exception.h"
#include "data/privdata.h"
#include "data/sindobj.h"
#include "data/sobjload.h"
#include "data/zedikunde.h"

namespace glaar {

namespace {

constexpr uint16_t cIdObjList = 105;

// The fields a field list of a version lacks, added with zero values on reading.
struct TOpgradering {
  uint16_t Version;
  std::span<const TFeltDef> Felter;
};

constexpr TFeltDef kOpg08v100[] = {{"0355", TFeltArt::Belob}, {"0356", TFeltArt::Belob}, {"0352", TFeltArt::Belob},
                                   {"0331", TFeltArt::Belob}, {"0232", TFeltArt::Belob}, {"1023", TFeltArt::Belob},
                                   {"0475", TFeltArt::Belob}};
// 2008: only the list of the block's own version.
constexpr TOpgradering kOpgraderinger2008[] = {{100, kOpg08v100}, {101, kNyeFelter100}};

constexpr TFeltDef kOpg07v100[] = {{"1117", TFeltArt::Belob}, {"1118", TFeltArt::Belob}};
constexpr TFeltDef kOpg07v101[] = {{"9143", TFeltArt::Belob}, {"9160", TFeltArt::Belob}, {"9144", TFeltArt::Belob},
                                   {"9161", TFeltArt::Belob}};
constexpr TFeltDef kOpg07v102[] = {{"1119", TFeltArt::Belob}};
constexpr TFeltDef kOpg07v103[] = {{"0828", TFeltArt::Belob}};
constexpr TFeltDef kOpg07v104[] = {{"0849", TFeltArt::Belob}, {"1849", TFeltArt::Belob}, {"2849", TFeltArt::Belob},
                                   {"3849", TFeltArt::Belob}, {"0895", TFeltArt::Belob}};
constexpr TFeltDef kOpg07v105a[] = {{"0825", TFeltArt::Belob}, {"0931", TFeltArt::Belob}, {"0945", TFeltArt::Belob},
                                    {"1006", TFeltArt::Belob}, {"1007", TFeltArt::Belob}, {"2903", TFeltArt::Toggle}};
constexpr TFeltDef kOpg07v105b[] = {{"1017", TFeltArt::Belob}, {"1018", TFeltArt::Belob}, {"0331", TFeltArt::Belob},
                                    {"0232", TFeltArt::Belob}, {"1023", TFeltArt::Belob}, {"0475", TFeltArt::Belob}};
// 2007: every step from the block's version on, in order.
constexpr TOpgradering kOpgraderinger2007[] = {{100, kOpg07v100}, {101, kOpg07v101}, {102, kOpg07v102},
                                               {103, kOpg07v103}, {104, kOpg07v104}, {105, kOpg07v105a},
                                               {105, kOpg07v105b}};

// Property-record bytes that never come from a file: (offset, length).
constexpr std::pair<std::size_t, std::size_t> kEjendomNulstil[] = {{909, 2}, {1249, 2}, {236, 1}, {334, 1}, {339, 8}};
// 2007 properties of blocks before version 106 hold no valid values here.
constexpr std::size_t cEjd07GammelOfs = 793, cEjd07GammelLen = 908 - 793 + 1;
constexpr uint16_t cEjd07GammelFoer = 106;

// Shared with 2009: the ids whose classes read as they do there.
constexpr uint16_t kFaellesIds[] = {9010, 9020, 9030, 9040, 9049, 9050, 9060, 9061,
                                    9062, 9063, 9064, 9065, 9080, 9090};

template <class T>
std::unique_ptr<T> As(std::unique_ptr<TObjStrmBase> obj, const std::string& blockName) {
  if (!obj) return nullptr;
  auto* typed = dynamic_cast<T*>(obj.get());
  if (!typed) throw ESDIdWrong("LoadBlock: ID wrong:" + blockName, static_cast<int32_t>(obj->GetClassId()));
  obj.release();
  return std::unique_ptr<T>(typed);
}

}  // namespace

// ---- the stream ----
std::unique_ptr<TObjStrmBase> TAarStrmObj::CreateObjById(uint16_t id) {
  if (auto obj = TStrmDskObj::CreateObjById(id)) return obj;
  if (id == 8030) return std::make_unique<TPrvdStamdataObj>(*this, Year);
  if (id == 8100 && Year == 2007) return nullptr;
  if (auto obj = CreateContainerObj(id, *this)) return obj;
  for (int32_t i = 0; i < Loaders.GetCount(); ++i)
    if (auto obj = Loaders.GetLoader(i)->CreateObj(id, *this)) return obj;
  return nullptr;
}

uint16_t BlokVersion(TStrmDskObj& s) {
  auto* aar = dynamic_cast<TAarStrmObj*>(&s);
  KV_REQUIRE(aar, "an earlier year's block is read through its year's reader");
  return aar->Version;
}

// ---- TSSpcEjdObj ----
template <int Aar>
TSSpcEjdObj<Aar>::TSSpcEjdObj(TStrmDskObj& s) : ::TSSpcObj(s) {
  s.Read(Record.data(), static_cast<int32_t>(Record.size()));
  if (Aar == 2007 && BlokVersion(s) < cEjd07GammelFoer)
    std::fill_n(Record.begin() + cEjd07GammelOfs, cEjd07GammelLen, uint8_t{0});
  for (const auto& [ofs, len] : kEjendomNulstil) std::fill_n(Record.begin() + ofs, len, uint8_t{0});
}

// ---- TSUdlandObj ----
template <int Aar>
TSUdlandObj<Aar>::TSUdlandObj(TStrmDskObj& s) : TPrvdBaseObj(s), Record(cGlUdlandRecSize, 0) {
  s.Read(Record.data(), static_cast<int32_t>(Record.size()));
  for (auto& l : Lines) l = s.ReadNextIDAs<TSSpcFelt0Obj>(cIdSpcFelt0);
}

// ---- TSIndObj ----
template <int Aar>
TSIndObj<Aar>::TSIndObj(TStrmDskObj& s) : TPrvdBaseObj(s) {
  const uint16_t version = BlokVersion(s);
  Felter = s.ReadNextIDAs<TObjList>(cIdObjList);
  std::span<const TOpgradering> trin = Aar == 2008 ? std::span<const TOpgradering>(kOpgraderinger2008)
                                                   : std::span<const TOpgradering>(kOpgraderinger2007);
  for (const TOpgradering& t : trin) {
    const bool gaelder = Aar == 2008 ? t.Version == version : t.Version >= version;
    if (!gaelder) continue;
    for (const TFeltDef& d : t.Felter) Felter->Add(NewFeltObj(d.Art, d.Nr).release());
  }
}

// ---- TSKundeObj ----
template <int Aar>
TSKundeObj<Aar>::TSKundeObj(TStrmDskObj& s) : TPrvdBaseObj(s) {
  ReadKundeMembers(*this, s);
}

// ---- TPrvdZediKundeObj ----
template <int Aar>
TPrvdZediKundeObj<Aar>::TPrvdZediKundeObj(TStrmDskObj& s) : TPrvdDataBlockObj(s) {
  KundeObj = s.ReadNextIDAs<TSKundeObj<Aar>>(cIdKunde);
  UdlandActive = ReadValue<uint8_t>(s) != 0;
  if (UdlandActive) UdlandObj = s.ReadNextIDAs<TSUdlandObj<Aar>>(cIdUdland);
  try {
    Ejendomme = s.ReadNextIDAs<TObjList>(cIdObjList);
  } catch (const std::exception&) {
    throw EEjendomLoadError("Ejendomme kunne ikke indlæses");
  }
  for (int i = 0; i < Ejendomme->GetCount(); ++i)
    if (!dynamic_cast<TSSpcEjdObj<Aar>*>(Ejendomme->GetItem(i)))
      throw EEjendomLoadError("Ejendomme kunne ikke indlæses");
  AfhRegnskabsmodul = ReadValue<uint8_t>(s) != 0;
  AfhVaerdipapirmodul = ReadValue<uint8_t>(s) != 0;
  auto nyListe = [&] {
    VirkRegnskOplListe = std::make_unique<TObjList>();
    VirkRegnskOplListe->Add(TSSpcVirkRegnskOplObj::NewEarlierYear().release());
  };
  try {
    VirkRegnskOplListe = s.ReadNextIDAs<TObjList>(cIdObjList);
  } catch (const ESDIdWrong&) {
    nyListe();
    return;
  } catch (const ESDReadError&) {
    // A record that ends right after the module links: the same older layout.
    if (s.BytesLeft() != 0) throw;
    nyListe();
    return;
  }
  for (int i = 0; i < VirkRegnskOplListe->GetCount(); ++i)
    if (!dynamic_cast<TSSpcVirkRegnskOplObj*>(VirkRegnskOplListe->GetItem(i)))
      throw ESDIdWrong("TPrvdZediKundeObj: VirkRegnskOplListe holds another class", cIdSpcVirkRegnskOpl);
}

template <int Aar>
const TSSpcEjdObj<Aar>& TPrvdZediKundeObj<Aar>::GetEjendom(int index) const {
  if (index < 0 || index >= Ejendomme->GetCount()) throw ERangeError("GetEjendom: " + std::to_string(index));
  return static_cast<const TSSpcEjdObj<Aar>&>(*Ejendomme->GetItem(index));
}

template <int Aar>
const TSSpcVirkRegnskOplObj& TPrvdZediKundeObj<Aar>::GetVirkRegnskOpl(int index) const {
  if (index < 0 || index >= VirkRegnskOplListe->GetCount())
    throw ERangeError("GetVirkRegnskOpl: " + std::to_string(index));
  return static_cast<const TSSpcVirkRegnskOplObj&>(*VirkRegnskOplListe->GetItem(index));
}

// ---- the loss blocks ----
template <int Aar, bool Next>
TPrvdUnderskudObj<Aar, Next>::TPrvdUnderskudObj(TStrmDskObj& s) : TPrvdDataBlockObj(s) {
  s.Read(Record.data(), static_cast<int32_t>(Record.size()));
}

// ---- the 2007 estate ----
TPrvdDoedsboObj<2007>::TPrvdDoedsboObj(TStrmDskObj& s) : TPrvdDataBlockObj(s) {
  auto read = [&](int from, int to) {
    for (int i = from; i <= to; ++i) Slots[i - 1] = s.ReadNextIDAs<TSDoubObj>(cIdDoub);
  };
  read(1, 43);
  read(49, 59);
  read(45, 48);
  Value16 = ReadValue<uint16_t>(s);
  if (BlokVersion(s) > 100) {
    read(44, 44);
  } else {
    Slots[43] = std::make_unique<TSDoubObj>();
    Slots[43]->InitValues();
  }
}

TSDoubObj& TPrvdDoedsboObj<2007>::Slot(int slot) const {
  if (slot < 1 || slot > cAntal) throw ERangeError("TPrvdDoedsboObj.Slot: " + std::to_string(slot));
  return *Slots[slot - 1];
}

// ---- the loader ----
template <int Aar>
std::unique_ptr<TObjStrmBase> TSObjLoad<Aar>::CreateObj(uint16_t id, TStrmDskObj& s) {
  if (auto obj = TPrvdObjLoad::CreateObj(id, s)) return obj;
  switch (id) {
    case cIdSpcEjd: return std::make_unique<TSSpcEjdObj<Aar>>(s);
    case cIdSpcVirkRegnskOpl: return std::make_unique<TSSpcVirkRegnskOplObj>(s, false);
    case cIdInd: return std::make_unique<TSIndObj<Aar>>(s);
    case cIdUdland: return std::make_unique<TSUdlandObj<Aar>>(s);
    case cIdKunde: return std::make_unique<TSKundeObj<Aar>>(s);
    case cIdZediKunde: return std::make_unique<TPrvdZediKundeObj<Aar>>(s);
    case TAarsData<Aar>::cIdUnderskudNext: return std::make_unique<TPrvdUnderskudObj<Aar, true>>(s);
    case TAarsData<Aar>::cIdUnderskudPrev: return std::make_unique<TPrvdUnderskudObj<Aar, false>>(s);
    case cIdDoedsbo:
      if constexpr (Aar == 2008) return std::make_unique<::TPrvdDoedsboObj>(s, BlokVersion(s));
      else return std::make_unique<TPrvdDoedsboObj<2007>>(s);
    default: break;
  }
  if (std::find(std::begin(kFaellesIds), std::end(kFaellesIds), id) != std::end(kFaellesIds)) return CreateSObj(id, s);
  return nullptr;
}

// ---- the reader ----
template <int Aar>
TAarLaeser<Aar>::TAarLaeser() {
  LoadList.Add(new TSObjLoad<Aar>());
}

template <int Aar>
std::unique_ptr<TObjStrmBase> TAarLaeser<Aar>::LoadBlock(const std::string& fileName, const std::string& blockName) {
  TAarStrmObj s(Aar, LoadList);
  s.BufSize = 4096;
  s.RefuseDamage = true;
  s.BookMarkCheck = CheckKundeFilBlokke;
  s.OpenReadOnly(fileName);
  TStreamCloser closer(s);
  std::string header;
  try {
    header = s.ReadHeaderStr();
  } catch (const ESDInvalidHeader&) {
    throw NoReadableHeaderDamage(fileName);
  }
  if (!CheckBlockHeader(header, blockName, Aar, LastHeaderVersion, fileName)) return nullptr;
  s.Version = LastHeaderVersion;
  if (s.GetBookMarks().IndexOfName(blockName) < 0) return nullptr;
  std::unique_ptr<TObjStrmBase> obj = s.ReadBookMark(blockName);
  if (!obj) throw ESDReadError("LoadBlock: block could not be read: " + blockName, 0);
  CheckBlockEnd(s, fileName, blockName);
  return obj;
}

template <int Aar>
std::unique_ptr<TPrvdZediKundeObj<Aar>> TAarLaeser<Aar>::LoadZediKundeFromFile(const std::string& fileName) {
  return As<TPrvdZediKundeObj<Aar>>(LoadBlock(fileName, cZediKundeBlokNavn), cZediKundeBlokNavn);
}

template <int Aar>
std::unique_ptr<TPrvdStamdataObj> TAarLaeser<Aar>::LoadStamdataSwapped(const std::string& fileName) {
  auto block = As<TPrvdStamdataObj>(LoadBlock(fileName, "STAMDATA"), "STAMDATA");
  if (block) ExchangeStamdataStoredOrder(block->Rec);
  return block;
}

template <int Aar>
std::unique_ptr<::TPrvdDoedsboObj> TAarLaeser<Aar>::LoadDoedsboFromFile(const std::string& fileName)
  requires(Aar == 2008)
{
  return As<::TPrvdDoedsboObj>(LoadBlock(fileName, cDoedsboBlokNavn), cDoedsboBlokNavn);
}

// ---- the record ----
template <int Aar>
void CopyFelterToRecord(TSKundeObj<Aar>& kunde, TKundeRec<Aar>& rec, bool harUdland) {
  const std::string& id = kunde.Kommentar->GetBytes();
  const std::size_t n = std::min(id.size(), cIdTekstMax);
  rec.Bytes[cIdTekstOfs] = static_cast<uint8_t>(n);
  std::memcpy(rec.Bytes.data() + cIdTekstOfs + 1, id.data(), n);
  TransferIndFelter(*kunde.IndObj->Felter, rec.FeltOmraade(), Aar, harUdland);
}

template class TSSpcEjdObj<2008>;
template class TSSpcEjdObj<2007>;
template class TSUdlandObj<2008>;
template class TSUdlandObj<2007>;
template class TSIndObj<2008>;
template class TSIndObj<2007>;
template class TSKundeObj<2008>;
template class TSKundeObj<2007>;
template class TPrvdZediKundeObj<2008>;
template class TPrvdZediKundeObj<2007>;
template class TPrvdUnderskudObj<2008, true>;
template class TPrvdUnderskudObj<2008, false>;
template class TPrvdUnderskudObj<2007, true>;
template class TPrvdUnderskudObj<2007, false>;
template class TSObjLoad<2008>;
template class TSObjLoad<2007>;
template class TAarLaeser<2008>;
template class TAarLaeser<2007>;
template void CopyFelterToRecord(TSKundeObj<2008>&, TKundeRec<2008>&, bool);
template void CopyFelterToRecord(TSKundeObj<2007>&, TKundeRec<2007>&, bool);

}  // namespace glaar
