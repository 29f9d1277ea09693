// The part-year record that several records embed, and the records of a person's wage and other
// personal income: wage lines, seafarers' income lines, staff benefits, anniversary and
// severance lines, and the shifted income year.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "accounts/core/records/basisobj.h"

// The part-year setting of one amount.
class TDelAarObj : public TBasisObj {
public:
  TDelAarObj() = default;
  explicit TDelAarObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TDelAarObj"; }
  uint16_t GetClassId() const override { return cIdDelAar; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // The prefix empty, principle and method 1 and every number 0.
  virtual bool IsDefault() const;

  uint8_t InputPrincip = 1;  // 1 part-year, 2 whole-year, 3 one-off amount
  uint8_t OmregnMetode = 1;  // 1 standard, 2 by days, 3 by months
  double AntalDage = 0;
  double AntalMdr = 0;
  TBeloebPar Reservepar1;
  TBeloebPar Reservepar2;
};

// The part-year settings of a record's two years, index 1 and 2; stored from block version 160.
class TDelAarPar {
public:
  TDelAarObj& operator[](int year);
  const TDelAarObj& operator[](int year) const;
  // Two complete part-year records when the block version is above 155, else new ones.
  void Read(TStrmDskObj& s);
  void Write(TStrmDskObj& s) const;
  bool Same(const TDelAarPar& o) const;
  void CopyFrom(const TDelAarPar& o);
  bool IsDefault() const;

private:
  std::array<std::unique_ptr<TDelAarObj>, 2> Par{std::make_unique<TDelAarObj>(),
                                                 std::make_unique<TDelAarObj>()};
};

// One wage or personal-income line.
class TLonIndkObj : public TBasisObj {
public:
  TLonIndkObj() = default;
  explicit TLonIndkObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TLonIndkObj"; }
  uint16_t GetClassId() const override { return cIdLonIndk; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // SkNr and the information-sheet fields do not count.
  bool IsEmpty() const override;

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }
  double GetIndkomst(int year) const { return Indkomst.Get(year); }
  void SetIndkomst(int year, double v) { Indkomst.Set(year, v); }
  double GetAMBidrag(int year) const { return AMBidrag.Get(year); }
  void SetAMBidrag(int year, double v) { AMBidrag.Set(year, v); }
  double GetSPBidrag(int year) const { return SPBidrag.Get(year); }
  void SetSPBidrag(int year, double v) { SPBidrag.Set(year, v); }
  double GetAZedi(int year) const { return AZedi.Get(year); }
  void SetAZedi(int year, double v) { AZedi.Set(year, v); }

  uint16_t SkNr = 0;
  int32_t SENr = 0;
  uint16_t OplSeddelNr = 0;  // the information sheet the line came from; 0 typed in
  uint8_t OplSeddelFelt = 0;
  TDelAarPar DelAar;

private:
  TTekstFelt Tekst;
  TBeloebPar Indkomst, AMBidrag, SPBidrag, AZedi;
};

// A seafarer's income line.
class TSoIndkObj : public TLonIndkObj {
public:
  TSoIndkObj() = default;
  explicit TSoIndkObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSoIndkObj"; }
  uint16_t GetClassId() const override { return cIdSoIndk; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const override;

  double GetFradragsIndkomst(int year) const { return FradragsIndkomst.Get(year); }
  void SetFradragsIndkomst(int year, double v) { FradragsIndkomst.Set(year, v); }

  double AntalDage = 0;

private:
  TBeloebPar FradragsIndkomst;
};

// A staff-benefit line.
class TPersGoderObj : public TBasisObj {
public:
  TPersGoderObj() = default;
  explicit TPersGoderObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TPersGoderObj"; }
  uint16_t GetClassId() const override { return cIdPersGoder; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const override;

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }
  double GetIndkomst(int year) const { return Indkomst.Get(year); }
  void SetIndkomst(int year, double v) { Indkomst.Set(year, v); }

  int32_t SENr = 0;
  uint16_t OplSeddelNr = 0;
  uint8_t OplSeddelFelt = 0;

private:
  TTekstFelt Tekst;
  TBeloebPar Indkomst;
};

// An anniversary bonus, severance pay or pension buy-out line.
class TJubiIndkObj : public TBasisObj {
public:
  TJubiIndkObj() = default;
  explicit TJubiIndkObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TJubiIndkObj"; }
  uint16_t GetClassId() const override { return cIdJubiIndk; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // The sheet fields and the two type bytes do not count.
  bool IsEmpty() const override;

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }
  double GetIndkomst(int year) const { return Indkomst.Get(year); }
  void SetIndkomst(int year, double v) { Indkomst.Set(year, v); }
  double GetHerafPension(int year) const { return HerafPension.Get(year); }
  void SetHerafPension(int year, double v) { HerafPension.Set(year, v); }
  double GetHerafTingsgaver(int year) const { return HerafTingsgaver.Get(year); }
  void SetHerafTingsgaver(int year, double v) { HerafTingsgaver.Set(year, v); }

  int32_t SENr = 0;
  uint16_t OplSeddelNr = 0;
  uint8_t OplSeddelFelt = 0;
  uint8_t GamleRegler = 0;  // non-zero: taxed under the former rules
  uint8_t Type = 2;         // 1 former rules, 2 new rules, 3 researcher scheme

private:
  TTekstFelt Tekst;
  TBeloebPar Indkomst, HerafPension, HerafTingsgaver;
};

// The part of each kind of income that belongs to last income year (the shifted income year).
class TForskudtIndkObj : public TBasisObj {
public:
  TForskudtIndkObj() = default;
  explicit TForskudtIndkObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TForskudtIndkObj"; }
  uint16_t GetClassId() const override { return cIdForskudtIndk; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const override;

  double Loenindkomst = 0;
  double AMBidrag = 0;
  double SPBidrag = 0;
  double JubiNyeRegler = 0;
  int32_t SENr = 0;
  double JubiGamleRegler = 0;
  double Forskerloen = 0;
  double ForskerJubi = 0;
};
