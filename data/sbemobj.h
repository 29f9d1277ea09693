// Remark and employer lines, the representative, and the stored foreign-income components record.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/objvalue.h"
#include "data/privdata.h"
#include "data/sfeltobj.h"

inline constexpr uint16_t cIdBem = 9080;
inline constexpr uint16_t cIdRepr = 9090;
inline constexpr uint16_t cIdUdland = 9100;
inline constexpr std::size_t cUdlandRecSize = 64842;
inline constexpr int cUdlandGrupper = 18;
inline constexpr int cUdlandIndeks = 2;
inline constexpr int cUdlandLister = 5;

class TSBemObj : public TPrvdBaseObj {
public:
  TSBemObj();
  explicit TSBemObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSBemObj"; }
  uint16_t GetClassId() const override { return cIdBem; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;

  TObjShortString& GetBem(int person, int linje) const;
  TObjShortString& GetArbg(int person, int linje) const;
  void ClearPerson(int person);

  std::unique_ptr<TObjShortString> Bem[2][4];
  std::unique_ptr<TObjShortString> Arbg[2][4];
};

class TSReprObj : public TPrvdBaseObj {
public:
  TSReprObj();
  explicit TSReprObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSReprObj"; }
  uint16_t GetClassId() const override { return cIdRepr; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;
  void Clear();

  std::unique_ptr<TObjShortString> ReprName, ReprAdr1, ReprAdr2, ReprTlf;
};

class TSUdlandObj : public TPrvdBaseObj {
public:
  TSUdlandObj();
  explicit TSUdlandObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSUdlandObj"; }
  uint16_t GetClassId() const override { return cIdUdland; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;

  // The line list [group 1..18, index 1..2, list 1..5].
  TSSpcFelt0Obj& GetLines(int gruppe, int indeks, int liste) const;

  std::vector<uint8_t> Record;  // cUdlandRecSize bytes
  std::array<std::unique_ptr<TSSpcFelt0Obj>, cUdlandGrupper * cUdlandIndeks * cUdlandLister> Lines;
};
