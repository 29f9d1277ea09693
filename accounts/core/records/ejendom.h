// A property of the customer with its acquisition-and-sale record and its letting record, the
// letting's income and expense lines, and the own-letting record that only old files carry.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "accounts/core/records/basisobj.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/tilafgang.h"

// One letting income line.
class TUdlejIndtaegtObj : public TBasisObj {
public:
  TUdlejIndtaegtObj() = default;
  explicit TUdlejIndtaegtObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TUdlejIndtaegtObj"; }
  uint16_t GetClassId() const override { return cIdUdlejIndtaegt; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const override;

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }
  double GetBeloeb(int year) const { return Beloeb.Get(year); }
  void SetBeloeb(int year, double v) { Beloeb.Set(year, v); }

  TDelAarPar DelAar;

private:
  TTekstFelt Tekst;
  TBeloebPar Beloeb;
};

// One letting expense line.
class TUdlejUdgiftObj : public TUdlejIndtaegtObj {
public:
  TUdlejUdgiftObj() = default;
  explicit TUdlejUdgiftObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TUdlejUdgiftObj"; }
  uint16_t GetClassId() const override { return cIdUdlejUdgift; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const override;

  uint8_t EjFradrag = 0;  // 1: not deductible
};

// The letting of one property. The summation fills the three sums from the lines.
class TUdlejObj : public TBasisObj {
public:
  TUdlejObj();
  explicit TUdlejObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TUdlejObj"; }
  uint16_t GetClassId() const override { return cIdUdlej; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // Valg does not count.
  bool IsEmpty() const override;

  double GetBeloeb1(int year) const { return Beloeb1.Get(year); }
  void SetBeloeb1(int year, double v) { Beloeb1.Set(year, v); }
  double GetBeloeb2(int year) const { return Beloeb2.Get(year); }
  void SetBeloeb2(int year, double v) { Beloeb2.Set(year, v); }
  double GetSumIndtaegter(int year) const { return SumIndtaegter.Get(year); }
  void SetSumIndtaegter(int year, double v) { SumIndtaegter.Set(year, v); }
  double GetSumUdgifter(int year) const { return SumUdgifter.Get(year); }
  void SetSumUdgifter(int year, double v) { SumUdgifter.Set(year, v); }
  double GetSumEjFradrag(int year) const { return SumEjFradrag.Get(year); }
  void SetSumEjFradrag(int year, double v) { SumEjFradrag.Set(year, v); }
  // 1 standard deduction, 0 actual expenses; by year 1 or 2.
  uint8_t GetValg(int year) const { return Valg[ValgIndeks(year)]; }
  void SetValg(int year, uint8_t v) { Valg[ValgIndeks(year)] = v; }

  // Item 0 of each stands for the heading row.
  std::unique_ptr<TObjList> Indtaegter;  // TUdlejIndtaegtObj
  std::unique_ptr<TObjList> Udgifter;    // TUdlejUdgiftObj

private:
  static size_t ValgIndeks(int year);
  TBeloebPar Beloeb1;  // standard deduction
  TBeloebPar Beloeb2;  // remaining deduction
  std::array<uint8_t, 2> Valg{1, 1};
  TBeloebPar SumIndtaegter;
  TBeloebPar SumUdgifter;  // the deductible expense lines
  TBeloebPar SumEjFradrag;
};

// A former part of the property record: read from old files and dropped.
class TEgenlejObj : public TBasisObj {
public:
  TEgenlejObj() = default;
  explicit TEgenlejObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TEgenlejObj"; }
  uint16_t GetClassId() const override { return cIdEgenlej; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const override;

  TBeloebPar ParA;
  TBeloebPar ParB;
  uint8_t Kode = 0;
};

class TEjendomObj : public TBasisObj {
public:
  // A new property takes the module's share of person 1 and valuation principle.
  TEjendomObj();
  explicit TEjendomObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TEjendomObj"; }
  uint16_t GetClassId() const override { return cIdEjendom; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // VurdPrincip counts unless it is the module's valuation principle now; AndelPerson1 and Type
  // do not count.
  bool IsEmpty() const override;

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }
  std::string GetEjdNr() const { return EjdNr.Get(); }
  void SetEjdNr(const std::string& s) { EjdNr.Set(s); }
  // 1 closing, 2 opening, 3 last year's opening.
  double GetEjendomsvaerdi(int year) const { return Ejendomsvaerdi.Get(year); }
  void SetEjendomsvaerdi(int year, double v) { Ejendomsvaerdi.Set(year, v); }
  double GetFradragKapitalIndk(int year) const { return FradragKapitalIndk.Get(year); }
  void SetFradragKapitalIndk(int year, double v) { FradragKapitalIndk.Set(year, v); }

  uint8_t AndelPerson1;
  uint8_t Type = 1;  // 1 house, 2 flat, 3 summer house, 4 plot
  uint8_t VurdPrincip;  // 1 public valuation, 2 acquisition sum
  uint8_t Udlejes = 0;  // 1: the letting record is in use
  std::unique_ptr<TAnskSalgObj> AnskSalg;
  std::unique_ptr<TUdlejObj> Udlejning;
  TDelAarPar DelAar;

private:
  TTekstFelt Tekst;
  TBeloebTripel Ejendomsvaerdi;
  TBeloebPar FradragKapitalIndk;
  TTekstFelt EjdNr;
};
