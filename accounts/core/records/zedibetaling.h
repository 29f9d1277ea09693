// A person's tax payments through the private accounts: labour-market contributions and taxes
// of earlier years, and contributions and preliminary tax on B income. One of each per person.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "accounts/core/records/basisobj.h"

// Contributions of earlier years: eight year pairs (opening balance, regulations, paid, repaid,
// last year's computed balance, regulations of personal taxes).
class TZediAmbiObj : public TBasisObj {
public:
  TZediAmbiObj() = default;
  explicit TZediAmbiObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TZediAmbiObj"; }
  uint16_t GetClassId() const override { return cIdZediAmbi; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const override;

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

protected:
  std::array<TBeloebPar, 8> Par;
};

// Taxes of earlier years: the eight pairs and the residual tax included (pair 9).
class TZediObj : public TZediAmbiObj {
public:
  TZediObj() = default;
  explicit TZediObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TZediObj"; }
  uint16_t GetClassId() const override { return cIdZedi; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const override;

  double GetBeloeb9(int year) const { return Beloeb9.Get(year); }
  void SetBeloeb9(int year, double v) { Beloeb9.Set(year, v); }

private:
  TBeloebPar Beloeb9;
};

// Contributions on B income: five year pairs by kind 0 (opening balance) to 4 (paid).
class TBZediAmbiObj : public TBasisObj {
public:
  TBZediAmbiObj() = default;
  explicit TBZediAmbiObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TBZediAmbiObj"; }
  uint16_t GetClassId() const override { return cIdBZediAmbi; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const override;

  // A kind outside 0 to 4 raises Exception "<class name>: Index out of Bounds".
  double GetBeloeb(int year, int kind) const;
  void SetBeloeb(int year, int kind, double v);

private:
  size_t KindIndex(int kind) const;
  std::array<TBeloebPar, 5> Kinds;
};

// Preliminary tax on B income: the five kinds, voluntary payments (pair 6) and repaid tax (pair 7).
class TBZediObj : public TBZediAmbiObj {
public:
  TBZediObj() = default;
  explicit TBZediObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TBZediObj"; }
  uint16_t GetClassId() const override { return cIdBZedi; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const override;

  double GetBeloeb6(int year) const { return Beloeb6.Get(year); }
  void SetBeloeb6(int year, double v) { Beloeb6.Set(year, v); }
  double GetBeloeb7(int year) const { return Beloeb7.Get(year); }
  void SetBeloeb7(int year, double v) { Beloeb7.Set(year, v); }

private:
  TBeloebPar Beloeb6, Beloeb7;
};
