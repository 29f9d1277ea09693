// The customer's field list, and the copy of its values to and from the fixed places of Kunde.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "base/objlist.h"
#include "data/feltart.h"
#include "data/kunderec.h"
#include "data/privdata.h"
#include "data/sfeltobj.h"

inline constexpr uint16_t cIdInd = 9070;

// The copy meets a field of another kind than the map gives (a damaged or foreign file).
class EFeltTypeError : public Exception {
public:
  using Exception::Exception;
};

// Fields that field lists of layout version 100 lack (a 2008 file's lists of version 101 lack the
// same).
inline constexpr TFeltDef kNyeFelter100[] = {
    {"0334", TFeltArt::Belob}, {"4334", TFeltArt::Belob}, {"5334", TFeltArt::Belob}, {"0335", TFeltArt::Belob},
    {"0336", TFeltArt::Belob}, {"4336", TFeltArt::Belob}, {"5336", TFeltArt::Belob}, {"0337", TFeltArt::Belob},
    {"0338", TFeltArt::Belob}, {"4338", TFeltArt::Belob}, {"5338", TFeltArt::Belob}, {"0339", TFeltArt::Belob},
    {"4339", TFeltArt::Belob}, {"5339", TFeltArt::Belob}, {"0727", TFeltArt::Toggle}, {"1334", TFeltArt::Belob},
    {"1335", TFeltArt::Belob}, {"1336", TFeltArt::Belob}, {"9334", TFeltArt::Belob}, {"9336", TFeltArt::Belob},
    {"8334", TFeltArt::Belob}, {"8336", TFeltArt::Belob}, {"7336", TFeltArt::Belob}, {"6357", TFeltArt::Belob},
    {"7357", TFeltArt::Belob}, {"8357", TFeltArt::Belob}, {"6358", TFeltArt::Belob}, {"7358", TFeltArt::Belob},
    {"8358", TFeltArt::Belob}, {"1135", TFeltArt::Belob}, {"1136", TFeltArt::Belob}, {"1137", TFeltArt::Belob}};

// An item of a field list as a field; nullptr for none or an item of another class.
TSFeltObj* FeltAfKlasse(TObjBase* item);
inline TSFeltObj* FeltAf(TObjBase* item) {
  // Most fields are amounts: told by their type information alone.
  if (item && &typeid(*item) == &typeid(TSDoubFeltObj)) return static_cast<TSDoubFeltObj*>(item);
  return FeltAfKlasse(item);
}

class TSIndObj : public TPrvdBaseObj {
public:
  // The standard field list of a new customer.
  TSIndObj();
  // Reads the list and brings a list of an older layout up to date (by LastBlockVersion).
  explicit TSIndObj(TStrmDskObj& s);
  ~TSIndObj() override;
  const char* ClassName() const override { return "TSIndObj"; }
  uint16_t GetClassId() const override { return cIdInd; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;

  void ClearAllLines();
  void InitPersonValues(int person, int kolonne);
  // RecInd to the field objects and back; in both directions harUdland sets the components
  // marker behind field 2088 person 1 column 1 in the record.
  void RecordToFelter(TIndRec& rec, bool harUdland);
  void FelterToRecord(TIndRec& rec, bool harUdland);

  int Count() const { return Felter->GetCount(); }
  TSFeltObj* GetFelt(int index) const { return FeltAf(Felter->GetItem(index)); }

  std::unique_ptr<TObjList> Felter;
  std::unique_ptr<TSFrivilligeIndbetalingerAfRestskatObj> Frivillige;

private:
  TSFeltObj& FindOrAppend(const char* nr, TFeltArt art);
  template <bool ToRecord>
  void Copy(TIndRec& rec, bool harUdland);
};

// A new field object of a kind, with its reset values and the number.
std::unique_ptr<TSFeltObj> NewFeltObj(TFeltArt art, const std::string& nr);

// A field list's record (id 105, which every stream reads as a plain list) into a new list: each
// field class made by its own load constructor once the stream has made the first of it for its
// id, any other record by the stream's class table.
std::unique_ptr<TObjList> ReadFeltListe(TStrmDskObj& s);

// A list of fields into B, the record its Save writes: the fields of the list's own classes
// gathered with the rest, without a record of their own each.
void SaveFeltListeInto(TStrmSaveBytes& b, const TObjList& felter);

// The first field with exactly this number; nullptr when none.
TSFeltObj* FindFeltObj(const TSIndObj& liste, const std::string& nr);
bool FeltExists(const TSIndObj& liste, const std::string& nr);
bool IsBelobFelt(const TSIndObj& liste, const std::string& nr);
