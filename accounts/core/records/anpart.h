// Shares in partnerships and assets in private or mixed use, with the movement lines that
// specify some of their amounts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "accounts/core/records/basisobj.h"
#include "accounts/core/records/indkomst.h"

// Pairs 1 the value at the end of the year, 2 losses carried forward, 3 the taxable result,
// 4 distributions, 5 contributions, 6 capital movements, 7 gain or loss on closing.
class TAnpartObj : public TBasisObj {
public:
  // A new share takes the module's share of person 1 and input principle.
  TAnpartObj();
  explicit TAnpartObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TAnpartObj"; }
  uint16_t GetClassId() const override { return cIdAnpart; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // AndelPerson1, Type and InputPrincip do not count.
  bool IsEmpty() const override;

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }
  std::string GetAnpartNr() const { return AnpartNr.Get(); }
  void SetAnpartNr(const std::string& s) { AnpartNr.Set(s); }
  double GetBeloeb1(int year) const { return Par[0].Get(year); }
  void SetBeloeb1(int year, double v) { Par[0].Set(year, v); }
  double GetBeloeb2(int year) const { return Par[1].Get(year); }
  void SetBeloeb2(int year, double v) { Par[1].Set(year, v); }
  double GetBeloeb3(int year) const { return Par[2].Get(year); }
  void SetBeloeb3(int year, double v) { Par[2].Set(year, v); }
  double GetBeloeb4(int year) const { return Par[3].Get(year); }
  void SetBeloeb4(int year, double v) { Par[3].Set(year, v); }
  double GetBeloeb5(int year) const { return Par[4].Get(year); }
  void SetBeloeb5(int year, double v) { Par[4].Set(year, v); }
  double GetBeloeb6(int year) const { return Par[5].Get(year); }
  void SetBeloeb6(int year, double v) { Par[5].Set(year, v); }
  double GetBeloeb7(int year) const { return Par[6].Get(year); }
  void SetBeloeb7(int year, double v) { Par[6].Set(year, v); }

  uint8_t AndelPerson1;
  uint8_t Type = 1;      // 1 shipping as a secondary occupation, 2 certain partnerships after 11 May 1989
  uint8_t InputPrincip;  // 1 the value is computed, 2 it is entered
  int32_t SENr = 0;
  std::unique_ptr<TObjList> Bevaegelser;  // TTilAfgObj; item 0 stands for the heading row
  uint8_t BevaegelserIBrug = 0;           // 1: pair 6 comes from the lines
  TDelAarPar DelAar;

private:
  TTekstFelt Tekst;
  TTekstFelt AnpartNr;
  std::array<TBeloebPar, 7> Par;
};

// Pairs 1 the value at the end of the year, 2 depreciation, 3 additions and disposals, 4 capital
// movements, 5 operating costs, 6 mileage allowance received, 7 and 8 the business and private
// shares of the operating costs, 9 the sale sum, 10 the taxable and 11 the tax-free gain.
class TAktivObj : public TBasisObj {
public:
  TAktivObj();
  // Blocks up to 155 hold no sale marks, up to 165 this year's only.
  explicit TAktivObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TAktivObj"; }
  uint16_t GetClassId() const override { return cIdAktiv; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // AndelPerson1 does not count.
  bool IsEmpty() const override;

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }
  std::string GetRegNr() const { return RegNr.Get(); }
  void SetRegNr(const std::string& s) { RegNr.Set(s); }
  double GetBeloeb1(int year) const { return Par[0].Get(year); }
  void SetBeloeb1(int year, double v) { Par[0].Set(year, v); }
  double GetBeloeb2(int year) const { return Par[1].Get(year); }
  void SetBeloeb2(int year, double v) { Par[1].Set(year, v); }
  double GetBeloeb3(int year) const { return Par[2].Get(year); }
  void SetBeloeb3(int year, double v) { Par[2].Set(year, v); }
  double GetBeloeb4(int year) const { return Par[3].Get(year); }
  void SetBeloeb4(int year, double v) { Par[3].Set(year, v); }
  double GetBeloeb5(int year) const { return Par[4].Get(year); }
  void SetBeloeb5(int year, double v) { Par[4].Set(year, v); }
  double GetBeloeb6(int year) const { return Par[5].Get(year); }
  void SetBeloeb6(int year, double v) { Par[5].Set(year, v); }
  double GetBeloeb7(int year) const { return Par[6].Get(year); }
  void SetBeloeb7(int year, double v) { Par[6].Set(year, v); }
  double GetBeloeb8(int year) const { return Par[7].Get(year); }
  void SetBeloeb8(int year, double v) { Par[7].Set(year, v); }
  double GetBeloeb9(int year) const { return Par[8].Get(year); }
  void SetBeloeb9(int year, double v) { Par[8].Set(year, v); }
  double GetBeloeb10(int year) const { return Par[9].Get(year); }
  void SetBeloeb10(int year, double v) { Par[9].Set(year, v); }
  double GetBeloeb11(int year) const { return Par[10].Get(year); }
  void SetBeloeb11(int year, double v) { Par[10].Set(year, v); }
  // 1: sold in year 1 or 2.
  uint8_t GetSolgt(int year) const;
  void SetSolgt(int year, uint8_t v);

  uint8_t AndelPerson1;
  // 1: the pair comes from its lines (pair 4, 3 and 5).
  uint8_t KapitalIBrug = 0;
  uint8_t TilAfgIBrug = 0;
  uint8_t DriftIBrug = 0;
  // TTilAfgObj; item 0 of each stands for the heading row.
  std::unique_ptr<TObjList> TilAfgLinjer;
  std::unique_ptr<TObjList> KapitalLinjer;
  std::unique_ptr<TObjList> DriftLinjer;
  TDelAarPar DelAar;

private:
  static size_t SolgtIndeks(int year);
  TTekstFelt Tekst;
  TTekstFelt RegNr;
  std::array<TBeloebPar, 11> Par;
  std::array<uint8_t, 2> Solgt{};
};
