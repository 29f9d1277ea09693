// The old store of named texts: a record-stream file of its own whose one object holds a list of
// names, each carrying its text. The accounts module kept its standard texts there (names
// "Standardtekst - " and the text's name).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/objlist.h"
#include "base/strmdsk.h"

inline constexpr uint16_t cIdTekster = 11098;
// The header user string a store is written with.
inline constexpr const char* cTeksterHeader = "2.02";

class TTeksterObj : public TObjStrmBase {
public:
  TTeksterObj();
  explicit TTeksterObj(TStrmDskObj& s);
  ~TTeksterObj() override;
  const char* ClassName() const override { return "TTeksterObj"; }
  uint16_t GetClassId() const override { return cIdTekster; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;

  // Names, each with its text attached as a TObjString; owns the attached objects.
  std::unique_ptr<TObjStringList> Tekster;
};

// The store's file stream: the base library's ids and the texts object.
class TTeksterObjLoad : public TStrmDskObj {
public:
  std::unique_ptr<TObjStrmBase> CreateObjById(uint16_t id) override;
};

// Reads the store's texts object into Obj. Errors of opening the file or reading its header pass
// to the caller (a header that is not a stream's reads as empty); a texts object that cannot be
// read gives false with Obj empty.
bool LoadTeksterFromFile(const std::string& fileName, std::unique_ptr<TTeksterObj>& obj);
// Writes a new store holding Obj. Errors of creating the file or writing its header pass to the
// caller; a failure after that shows "Fejl under skrivning af tekster til disk !" and gives false,
// the old store left whole.
bool SaveTeksterToFile(const std::string& fileName, const TTeksterObj& obj);
