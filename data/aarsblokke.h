// The blocks of an earlier year's (2008 or 2007) customer file, as the year's reader creates
// them. Classes whose stored layout equals 2009's are the 2009 classes; the others are their own
// types per year here, so that nothing of an earlier year can be put into 2009 data by mistake.
// They are only read: nothing here writes a file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/objlist.h"
#include "base/objvalue.h"
#include "base/strmdsk.h"
#include "data/aarsfeltmap.h"
#include "data/aarsmodel.h"
#include "data/doedsbo.h"
#include "data/prvdstrm.h"
#include "data/sbemobj.h"
#include "data/sspcobj.h"
#include "data/stamdata.h"
#include "data/virkregnskopl.h"

namespace glaar {

// The stream of one block read from Year's file: the library's and the container's classes, then
// the reader's loaders. Version is the header's version of the block being read; the blocks that
// read themselves by version take it from here.
class TAarStrmObj : public TStrmDskObj {
public:
  TAarStrmObj(int year, const TPrvdLoadListObj& loaders) : Year(year), Loaders(loaders) {}
  std::unique_ptr<TObjStrmBase> CreateObjById(uint16_t id) override;

  const int Year;
  uint16_t Version = 100;

private:
  const TPrvdLoadListObj& Loaders;
};

// The header version of the block a load constructor reads; a stream of no earlier year's
// reader is a programming error.
uint16_t BlokVersion(TStrmDskObj& s);

template <int Aar>
class TSSpcEjdObj : public ::TSSpcObj {
public:
  explicit TSSpcEjdObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSSpcEjdObj"; }
  uint16_t GetClassId() const override { return cIdSpcEjd; }

  std::array<uint8_t, cGlEjendomRecSize> Record{};
};

template <int Aar>
class TSUdlandObj : public TPrvdBaseObj {
public:
  explicit TSUdlandObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSUdlandObj"; }
  uint16_t GetClassId() const override { return cIdUdland; }

  std::vector<uint8_t> Record;  // cGlUdlandRecSize bytes
  std::array<std::unique_ptr<TSSpcFelt0Obj>, cUdlandGrupper * cUdlandIndeks * cUdlandLister> Lines;
};

// The field list alone (2009 adds the voluntary payments), brought up to date by the year's
// upgrades of its version.
template <int Aar>
class TSIndObj : public TPrvdBaseObj {
public:
  explicit TSIndObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSIndObj"; }
  uint16_t GetClassId() const override { return 9070; }

  std::unique_ptr<TObjList> Felter;
};

template <int Aar>
class TSKundeObj : public TPrvdBaseObj {
public:
  explicit TSKundeObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSKundeObj"; }
  uint16_t GetClassId() const override { return 9110; }

  std::unique_ptr<TObjShortString> Kommentar;  // the customer's id text
  std::unique_ptr<TSIndObj<Aar>> IndObj;
  std::unique_ptr<TSBemObj> BemObj;
  std::unique_ptr<TSReprObj> ReprObj;
  uint16_t Version = 0;
  bool HeaderFlag1 = false;
  bool AfhVirksomhedsmodul = false;
  bool HeaderFlag3 = false;
  double HeaderValue = 0;
};

template <int Aar>
class TPrvdZediKundeObj : public TPrvdDataBlockObj {
public:
  explicit TPrvdZediKundeObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TPrvdZediKundeObj"; }
  uint16_t GetClassId() const override { return 9120; }

  TObjList& GetVirkRegnskOplList() const { return *VirkRegnskOplListe; }
  int EjendomCount() const { return Ejendomme->GetCount(); }
  // The property at Index (from 0); a range error outside the list.
  const TSSpcEjdObj<Aar>& GetEjendom(int index) const;
  // The business-accounts line at Index (from 0); a range error outside the list.
  const TSSpcVirkRegnskOplObj& GetVirkRegnskOpl(int index) const;

  std::unique_ptr<TSKundeObj<Aar>> KundeObj;
  bool UdlandActive = false;
  std::unique_ptr<TSUdlandObj<Aar>> UdlandObj;
  std::unique_ptr<TObjList> Ejendomme;  // of TSSpcEjdObj<Aar>
  bool AfhRegnskabsmodul = false;
  bool AfhVaerdipapirmodul = false;
  std::unique_ptr<TObjList> VirkRegnskOplListe;  // of TSSpcVirkRegnskOplObj
};

// The loss blocks "UNDERSKUD", losses carried to the next year (Next) or brought from the
// previous one: the data-block part and the loss record, kept as bytes.
template <int Aar, bool Next>
class TPrvdUnderskudObj : public TPrvdDataBlockObj {
public:
  static constexpr std::size_t cRecSize = Next ? cGlUnderskudNextSize : TAarsData<Aar>::cUnderskudPrevSize;
  static constexpr uint16_t cId = Next ? TAarsData<Aar>::cIdUnderskudNext : TAarsData<Aar>::cIdUnderskudPrev;

  explicit TPrvdUnderskudObj(TStrmDskObj& s);
  const char* ClassName() const override { return Next ? "TPrvdUnderskudObjNext" : "TPrvdUnderskudObjPrev"; }
  uint16_t GetClassId() const override { return cId; }

  std::array<uint8_t, cRecSize> Record{};
};

// The estate block of 2007: 59 amounts, stored in another order than 2009's 71. (A 2008 estate
// block is 2009's.)
template <int Aar>
class TPrvdDoedsboObj;

template <>
class TPrvdDoedsboObj<2007> : public TPrvdDataBlockObj {
public:
  static constexpr int cAntal = 59;
  explicit TPrvdDoedsboObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TPrvdDoedsboObj"; }
  uint16_t GetClassId() const override { return cIdDoedsbo; }

  // Slot 1..59; a range error outside.
  TSDoubObj& Slot(int slot) const;

  std::array<std::unique_ptr<TSDoubObj>, cAntal> Slots;
  uint16_t Value16 = 0;
};

// Re-creates Year's field objects and tax blocks (class ids 9010-9150) from a stream.
template <int Aar>
class TSObjLoad : public TPrvdObjLoad {
public:
  const char* ClassName() const override { return "TSObjLoad"; }
  std::unique_ptr<TObjStrmBase> CreateObj(uint16_t classId, TStrmDskObj& stream) override;
};

// The reading of Year's file, one block per open: the year's loader list (its own, made and freed
// with the reader) and the version of the last accepted header.
template <int Aar>
class TAarLaeser {
public:
  // Registers the year's field-object loader.
  TAarLaeser();
  TAarLaeser(const TAarLaeser&) = delete;
  TAarLaeser& operator=(const TAarLaeser&) = delete;

  TPrvdLoadListObj& Loaders() { return LoadList; }

  // The block of that name, or nullptr when the header refuses its version or the file has no
  // such block. The file is opened for reading only and closed again whatever happens; a damaged
  // file raises, also one whose header is no customer file's or whose block does not end where
  // its records end (ESDDamagedFile naming the file).
  std::unique_ptr<TObjStrmBase> LoadBlock(const std::string& fileName, const std::string& blockName);
  // "SKATKUNDE"; nullptr when missing or refused.
  std::unique_ptr<TPrvdZediKundeObj<Aar>> LoadZediKundeFromFile(const std::string& fileName);
  // "STAMDATA" in memory order (the stored order exchanged); nullptr when missing or refused.
  std::unique_ptr<TPrvdStamdataObj> LoadStamdataSwapped(const std::string& fileName);
  // "DØDSBO" of a 2008 file (read as 2009's block).
  std::unique_ptr<::TPrvdDoedsboObj> LoadDoedsboFromFile(const std::string& fileName)
    requires(Aar == 2008);

  uint16_t LastHeaderVersion = 100;

private:
  TPrvdLoadListObj LoadList;
};

// The year's per-person tax record, filled from the tax customer's field objects.
template <int Aar>
struct TKundeRec {
  std::array<uint8_t, TAarsData<Aar>::cKundeRecSize> Bytes{};
  uint8_t* FeltOmraade() { return Bytes.data() + cFeltOmraadeOfs; }
  const uint8_t* FeltOmraade() const { return Bytes.data() + cFeltOmraadeOfs; }
};

// Copies the id text (cut to 33 characters) and every field of the year's map into Rec; fields
// the list lacks are added with zero values. HarUdland puts the foreign-income marker behind
// field 2088.
template <int Aar>
void CopyFelterToRecord(TSKundeObj<Aar>& kunde, TKundeRec<Aar>& rec, bool harUdland);

}  // namespace glaar
