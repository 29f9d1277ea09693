// Field objects: a tax-return field's number and its values for person 1 and person 2, and the
// value objects (an amount with its specification lines) that the amount kinds hold.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "base/fixedpool.h"
#include "base/objlist.h"
#include "base/objvalue.h"
#include "data/privdata.h"
#include "data/feltcelle.h"
#include "data/sspcobj.h"

inline constexpr uint16_t cIdSpcFelt0 = 9049;
inline constexpr uint16_t cIdSpcFelt = 9050;
inline constexpr uint16_t cIdFelt = 9010;
inline constexpr uint16_t cIdDoubFelt = 9060;
inline constexpr uint16_t cIdBoolFelt = 9061;
inline constexpr uint16_t cIdToggFelt = 9062;
inline constexpr uint16_t cIdDateFelt = 9063;
inline constexpr uint16_t cIdByteFelt = 9064;
inline constexpr uint16_t cIdDoub = 9065;
inline constexpr uint16_t cIdStrengFelt = 9066;
inline constexpr uint16_t cIdFrivillige = 9067;
inline constexpr uint16_t cIngenDato = 65535;

// Copies fra into the place til: into the object already there when both are exactly of class
// T (whose copy is a T), so that copying a customer again allocates nothing; else a new copy.
template <class T, class P>
void CopyIntoPlace(const T& fra, std::unique_ptr<P>& til) {
  if (til && typeid(fra) == typeid(T) && typeid(*til) == typeid(T))
    fra.CopyTo(*til);
  else
    til.reset(static_cast<P*>(fra.CreateCopy().release()));
}

// A list of specification lines.
class TSSpcFelt0Obj : public TPrvdBaseObj {
public:
  TSSpcFelt0Obj() = default;
  explicit TSSpcFelt0Obj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSSpcFelt0Obj"; }
  uint16_t GetClassId() const override { return cIdSpcFelt0; }
  // Saved by SaveInto, which a field holding the value calls with the bytes it gathers.
  void Save(TStrmDskObj& s) const final;
  virtual void SaveInto(TStrmSaveBytes& b) const;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;

  uint16_t Count() const { return static_cast<uint16_t>(Lines.GetCount()); }
  // The line at index (from 0); nullptr past the end or for an item that is not a line.
  TSSpcObj* GetLine(int index) const;
  int AddLine(std::unique_ptr<TSSpcObj> line);
  void DeleteLine(int index, bool free);
  void Clear() { Lines.Clear(true); }
  void ResetLines() { Lines.Clear(true); }

  // Held in place: most values have no lines, and an empty list allocates nothing.
  TObjList Lines;
};

// An amount and the lines that make it up. Final: a field frees its four values without a call
// through the class table.
class TSSpcFeltObj final : public TSSpcFelt0Obj {
public:
  TSSpcFeltObj() = default;
  explicit TSSpcFeltObj(TStrmDskObj& s);
  // Four to every amount field of a list: from a pool of their own.
  static void* operator new(std::size_t size) { return PoolNew<TSSpcFeltObj>(size); }
  static void operator delete(void* p, std::size_t size) noexcept { PoolDelete<TSSpcFeltObj>(p, size); }
  const char* ClassName() const override { return "TSSpcFeltObj"; }
  uint16_t GetClassId() const override { return cIdSpcFelt; }
  void SaveInto(TStrmSaveBytes& b) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;

  void ResetValue() {
    ResetLines();
    Amount = 0;
  }

  double Amount = 0;
};

class TSFeltObj : public TPrvdBaseObj {
public:
  TSFeltObj() = default;
  explicit TSFeltObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSFeltObj"; }
  uint16_t GetClassId() const override { return cIdFelt; }
  // Every field is saved by SaveInto: a list of fields gathers all their records in one piece.
  void Save(TStrmDskObj& s) const final;
  virtual void SaveInto(TStrmSaveBytes& b) const;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;

  virtual void ClearLines() {}
  virtual void InitValues() {}
  // The base changes nothing but still refuses a person or column outside 1..2.
  virtual void InitValue(int person, int kolonne) { CheckPersonKolonne(person, kolonne); }

  std::string GetFeltNr() const { return FeltNr.GetValue(); }
  void SetFeltNr(const std::string& nr) { FeltNr.SetValue(nr); }

  // Held in place: every field has its number.
  TObjShortString FeltNr;
};

class TSDoubFeltObj : public TSFeltObj {
public:
  TSDoubFeltObj();
  explicit TSDoubFeltObj(TStrmDskObj& s);
  // Most fields of a list: from a pool of their own.
  static void* operator new(std::size_t size) { return PoolNew<TSDoubFeltObj>(size); }
  static void operator delete(void* p, std::size_t size) noexcept { PoolDelete<TSDoubFeltObj>(p, size); }
  const char* ClassName() const override { return "TSDoubFeltObj"; }
  uint16_t GetClassId() const override { return cIdDoubFelt; }
  void SaveInto(TStrmSaveBytes& b) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;
  void ClearLines() override;
  void InitValues() override;
  void InitValue(int person, int kolonne) override;

  TSSpcFeltObj& GetValue(int person, int kolonne) const {
    CheckPersonKolonne(person, kolonne);
    return *Values[person - 1][kolonne - 1];
  }
  // Puts value in the place and hands the one that stood there back to the caller.
  std::unique_ptr<TSSpcFeltObj> SetValue(int person, int kolonne, std::unique_ptr<TSSpcFeltObj> value);

  // The field whose whole record (from its class id on) stands in the Count bytes at P, when it
  // is one of this class with four values without lines, as nearly every field is: made from
  // there and its Length bytes skipped. nullptr, and nothing read, for any other; the caller
  // reads it record by record. For a reader that has seen the stream make this class for the id,
  // and got P and Count from BufferedRecordBytes with the three levels below the field.
  static TSDoubFeltObj* LoadBuffered(TStrmDskObj& s, const uint8_t* p, int32_t count, int32_t& length);

  std::unique_ptr<TSSpcFeltObj> Values[2][2];

private:
  struct TFraBuffer {};
  TSDoubFeltObj(TFraBuffer, const uint8_t* nr, std::size_t len, const uint8_t* values);
};

class TSDoubObj : public TSFeltObj {
public:
  TSDoubObj();
  explicit TSDoubObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSDoubObj"; }
  uint16_t GetClassId() const override { return cIdDoub; }
  void SaveInto(TStrmSaveBytes& b) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;
  void ClearLines() override;
  void InitValues() override;

  TSSpcFeltObj& GetValue(int person) const;

  std::unique_ptr<TSSpcFeltObj> Values[2];
};

class TSFrivilligeIndbetalingerAfRestskatObj : public TSDoubObj {
public:
  TSFrivilligeIndbetalingerAfRestskatObj();
  explicit TSFrivilligeIndbetalingerAfRestskatObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSFrivilligeIndbetalingerAfRestskatObj"; }
  uint16_t GetClassId() const override { return cIdFrivillige; }
  void SaveInto(TStrmSaveBytes& b) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;
  void ClearLines() override;
  void InitValues() override;

  void ClearPerson(int person);
  TSSpcFelt0Obj& GetIndbetalinger(int person) const;

  double RenteSats = 0;
  std::unique_ptr<TSSpcFelt0Obj> Indbetalinger[2];
};

// The three kinds that hold one byte per person.
class TSByteValFeltObj : public TSFeltObj {
public:
  TSByteValFeltObj() = default;
  explicit TSByteValFeltObj(TStrmDskObj& s);
  // Some fifty to a list, of three classes of one size: from a pool of their own.
  static void* operator new(std::size_t size) { return PoolNew<TSByteValFeltObj>(size); }
  static void operator delete(void* p, std::size_t size) noexcept { PoolDelete<TSByteValFeltObj>(p, size); }
  void SaveInto(TStrmSaveBytes& b) const override;
  void CopyTo(TObjBase& dest) const override;
  void InitValues() override { Value = {0, 0}; }
  void InitValue(int person, int kolonne) override;

  // The length of a field's whole record of one of the three kinds (from its class id on) when
  // it stands in the Count bytes at P, else 0; and the number and values into this field from
  // there. For a reader that has seen the stream make the class for the id.
  static int32_t BufferedLength(const uint8_t* p, int32_t count) {
    if (count < 5 || (p[2] | p[3] << 8) != 107 || count < 5 + p[4] + 2) return 0;
    return 5 + p[4] + 2;
  }
  void TakeBuffered(const uint8_t* p) {
    FeltNr.LoadBytes(reinterpret_cast<const char*>(p + 5), p[4]);
    Value = {p[5 + p[4]], p[5 + p[4] + 1]};
  }

  // The stored byte, as it stands in the file.
  uint8_t GetRaw(int person) const;
  void SetRaw(int person, uint8_t v);

  std::array<uint8_t, 2> Value{};
};

class TSBoolFeltObj : public TSByteValFeltObj {
public:
  TSBoolFeltObj() = default;
  explicit TSBoolFeltObj(TStrmDskObj& s) : TSByteValFeltObj(s) {}
  const char* ClassName() const override { return "TSBoolFeltObj"; }
  uint16_t GetClassId() const override { return cIdBoolFelt; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;
  bool GetValue(int person) const { return GetRaw(person) != 0; }
  void SetValue(int person, bool v) { SetRaw(person, v ? 1 : 0); }
};

class TSToggFeltObj : public TSByteValFeltObj {
public:
  TSToggFeltObj() = default;
  explicit TSToggFeltObj(TStrmDskObj& s) : TSByteValFeltObj(s) {}
  const char* ClassName() const override { return "TSToggFeltObj"; }
  uint16_t GetClassId() const override { return cIdToggFelt; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;
  uint8_t GetValue(int person) const { return GetRaw(person); }
  void SetValue(int person, uint8_t v) { SetRaw(person, v); }
};

class TSByteFeltObj : public TSByteValFeltObj {
public:
  TSByteFeltObj() = default;
  explicit TSByteFeltObj(TStrmDskObj& s) : TSByteValFeltObj(s) {}
  const char* ClassName() const override { return "TSByteFeltObj"; }
  uint16_t GetClassId() const override { return cIdByteFelt; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;
  uint8_t GetValue(int person) const { return GetRaw(person); }
  void SetValue(int person, uint8_t v) { SetRaw(person, v); }
};

class TSDateFeltObj : public TSFeltObj {
public:
  TSDateFeltObj() = default;
  explicit TSDateFeltObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSDateFeltObj"; }
  uint16_t GetClassId() const override { return cIdDateFelt; }
  void SaveInto(TStrmSaveBytes& b) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;
  void InitValues() override { Value = {cIngenDato, cIngenDato}; }
  void InitValue(int person, int kolonne) override;

  uint16_t GetValue(int person) const;
  void SetValue(int person, uint16_t v);

  std::array<uint16_t, 2> Value{cIngenDato, cIngenDato};
};

class TSStrengFeltObj : public TSFeltObj {
public:
  TSStrengFeltObj() = default;
  explicit TSStrengFeltObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSStrengFeltObj"; }
  uint16_t GetClassId() const override { return cIdStrengFelt; }
  void SaveInto(TStrmSaveBytes& b) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;
  void InitValues() override { Bytes = {}; }
  void InitValue(int person, int kolonne) override;

  // UTF-8 in and out; cut to 255 Windows-1252 bytes.
  std::string GetValue(int person) const;
  void SetValue(int person, const std::string& v);
  // The Windows-1252 bytes as stored.
  const std::string& GetBytes(int person) const;
  void SetBytes(int person, std::string bytes);

  std::array<std::string, 2> Bytes;
};

// Throws a range error unless person is 1 or 2.
void CheckPerson(int person);

// Frees the fields of a list and empties it, as Clear(true) does. An amount field whose number
// and values hold nothing beyond their own blocks, as nearly every one, gives its five blocks
// back to their pools without a destructor's call per object.
void FreeFelter(TObjList& felter);
