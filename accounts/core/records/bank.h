// Bank accounts with their interest records, and the other capital lines: cash and private
// consumption, untaxed income, other receivables and other debt.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "accounts/core/records/basisobj.h"
#include "accounts/core/records/indkomst.h"

// The interest of one bank account.
class TBankRntObj : public TBasisObj {
public:
  TBankRntObj() = default;
  explicit TBankRntObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TBankRntObj"; }
  uint16_t GetClassId() const override { return cIdBankRnt; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const override;

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }
  double GetRenteindtaegt(int year) const { return Renteindtaegt.Get(year); }
  void SetRenteindtaegt(int year, double v) { Renteindtaegt.Set(year, v); }
  double GetRenteudgift(int year) const { return Renteudgift.Get(year); }
  void SetRenteudgift(int year, double v) { Renteudgift.Set(year, v); }

  // Kept, copied and compared; no entry edits them.
  TDelAarPar DelAarA;
  TDelAarPar DelAarB;

private:
  TTekstFelt Tekst;
  TBeloebPar Renteindtaegt;
  TBeloebPar Renteudgift;
};

// One bank account or bank-like balance.
class TBankMlmObj : public TBasisObj {
public:
  TBankMlmObj();
  explicit TBankMlmObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TBankMlmObj"; }
  uint16_t GetClassId() const override { return cIdBankMlm; }
  void Save(TStrmDskObj& s) const override;
  // The part-year records are left out of the copy, the comparison and the empty test.
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // AndelPerson1 and Type do not count.
  bool IsEmpty() const override;

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }
  std::string GetKontoNr() const { return KontoNr.Get(); }
  void SetKontoNr(const std::string& s) { KontoNr.Set(s); }
  // 1 closing, 2 opening, 3 last year's opening.
  double GetSaldo(int year) const { return Saldo.Get(year); }
  void SetSaldo(int year, double v) { Saldo.Set(year, v); }
  double GetNettorente(int year) const { return Nettorente.Get(year); }
  void SetNettorente(int year, double v) { Nettorente.Set(year, v); }
  // The file has no place for them: every load gives default ones.
  TDelAarObj& GetDelAar(int year) { return DelAar[year]; }

  uint8_t AndelPerson1;
  uint8_t Type = 1;  // 1 bank accounts, 2 student loan, 3 deeds in deposit, 4 deeds not in deposit and other debt
  uint8_t RenterSpecificeret = 0;  // 1: the net interest comes from Renter
  int32_t SENr = 0;
  std::unique_ptr<TBankRntObj> Renter;

private:
  TTekstFelt Tekst;
  TBeloebTripel Saldo;
  TBeloebPar Nettorente;
  TTekstFelt KontoNr;
  TDelAarPar DelAar;
};

// A cash holding, or a larger item of private consumption; the base of the two lines below.
class TKontantObj : public TBasisObj {
public:
  TKontantObj();
  explicit TKontantObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TKontantObj"; }
  uint16_t GetClassId() const override { return cIdKontant; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // AndelPerson1 does not count.
  bool IsEmpty() const override;

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }
  double GetBeloeb(int year) const { return Beloeb.Get(year); }
  void SetBeloeb(int year, double v) { Beloeb.Set(year, v); }

  uint8_t AndelPerson1;

private:
  TTekstFelt Tekst;
  TBeloebTripel Beloeb;
};

// A line of untaxed income.
class TUbeskattetObj : public TKontantObj {
public:
  TUbeskattetObj();
  // A block before version 175 has no placing: the module's placing now.
  explicit TUbeskattetObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TUbeskattetObj"; }
  uint16_t GetClassId() const override { return cIdUbeskattet; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // VurdPrincip does not count.
  bool IsEmpty() const override;

  double GetAfgift(int year) const { return Afgift.Get(year); }
  void SetAfgift(int year, double v) { Afgift.Set(year, v); }

  int32_t SENr = 0;
  uint16_t OplSeddelNr = 0;
  uint8_t OplSeddelFelt = 0;
  uint8_t VurdPrincip;  // 1 capital regulation, 2 income

private:
  TBeloebPar Afgift;
};

// An other receivable or an other debt.
class TDivKapObj : public TKontantObj {
public:
  TDivKapObj();
  // A block before version 150 has neither principle nor settlement mark: the module's principle
  // now, and an ordinary line.
  explicit TDivKapObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TDivKapObj"; }
  uint16_t GetClassId() const override { return cIdDivKap; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // VurdPrincip does not count; a settlement line never is empty.
  bool IsEmpty() const override;

  // A receivable's capital income, a debt's interest expense.
  double GetKapitalIndk(int year) const { return KapitalIndk.Get(year); }
  void SetKapitalIndk(int year, double v) { KapitalIndk.Set(year, v); }
  std::string GetKontoNr() const { return KontoNr.Get(); }
  void SetKontoNr(const std::string& s) { KontoNr.Set(s); }

  int32_t SENr = 0;
  uint8_t VurdPrincip;        // a receivable: 1 left out, 2 included
  uint8_t Mellemregning = 0;  // 0 an ordinary line; 1 or 2 the settlement line of person 1 or 2
  TDelAarPar DelAar;

private:
  TBeloebPar KapitalIndk;
  TTekstFelt KontoNr;
};
