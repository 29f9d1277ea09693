// The securities of the accounts, one record per holding: bonds, shares, mortgage deeds and
// investment certificates on a common base, each with its trades and part-year settings.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "accounts/core/records/basisobj.h"
#include "accounts/core/records/indkomst.h"

// Pairs 3 to 11 of the common part: Kursvaerdi, Anskaffelsessum, RealiseretGevinst,
// TilgangAntal, TilgangKoebspris, AfgangAntal, AfgangSalgspris, KursregAfgang, KursregUltimo.
class TVPapirObj : public TBasisObj {
public:
  TVPapirObj();
  explicit TVPapirObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TVPapirObj"; }
  uint16_t GetClassId() const override { return cIdVPapir; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // The share, the kinds, the principles and Kurs at exactly 100 do not count.
  bool IsEmpty() const override;

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }
  std::string GetTekst2() const { return KontoNr.Get(); }
  void SetTekst2(const std::string& s) { KontoNr.Set(s); }
  std::string GetTekst3() const { return FondsKode.Get(); }
  void SetTekst3(const std::string& s) { FondsKode.Set(s); }
  double GetBeloeb1(int year) const { return Beholdning.Get(year); }
  void SetBeloeb1(int year, double v) { Beholdning.Set(year, v); }
  // 1 closing price, 2 index factor, 3 total price.
  double GetKurs(int i) const { return Kurs.Get(i); }
  void SetKurs(int i, double v) { Kurs.Set(i, v); }
  double GetBeloeb3(int year) const { return Par[0].Get(year); }
  void SetBeloeb3(int year, double v) { Par[0].Set(year, v); }
  double GetBeloeb4(int year) const { return Par[1].Get(year); }
  void SetBeloeb4(int year, double v) { Par[1].Set(year, v); }
  double GetBeloeb5(int year) const { return Par[2].Get(year); }
  void SetBeloeb5(int year, double v) { Par[2].Set(year, v); }
  double GetBeloeb6(int year) const { return Par[3].Get(year); }
  void SetBeloeb6(int year, double v) { Par[3].Set(year, v); }
  double GetBeloeb7(int year) const { return Par[4].Get(year); }
  void SetBeloeb7(int year, double v) { Par[4].Set(year, v); }
  double GetBeloeb8(int year) const { return Par[5].Get(year); }
  void SetBeloeb8(int year, double v) { Par[5].Set(year, v); }
  double GetBeloeb9(int year) const { return Par[6].Get(year); }
  void SetBeloeb9(int year, double v) { Par[6].Set(year, v); }
  double GetBeloeb10(int year) const { return Par[7].Get(year); }
  void SetBeloeb10(int year, double v) { Par[7].Set(year, v); }
  double GetBeloeb11(int year) const { return Par[8].Get(year); }
  void SetBeloeb11(int year, double v) { Par[8].Set(year, v); }

  uint8_t AndelPerson1;
  uint8_t PapirType = 1;
  uint8_t TypeAktObl = 1;  // certificates: 1 share-based, 2 bond-based, 3 other
  uint8_t InputPrincip;    // 1 the market value is computed, 2 it is entered
  uint8_t VurdPrincip = 1;
  int32_t SENr = 0;
  std::unique_ptr<TObjList> Handler;  // the trades; item 0 stands for the heading row
  uint8_t HarHandler = 0;             // 1: additions and disposals come from the trades
  uint8_t FraVaerdipapirmodul = 0;    // 1: placed from the securities program's hand-over

protected:
  explicit TVPapirObj(uint8_t inputPrincip);

private:
  TTekstFelt Tekst;
  TTekstFelt KontoNr;
  TTekstFelt FondsKode;
  TBeloebPar Beholdning;
  TBeloebTripel Kurs;
  std::array<TBeloebPar, 9> Par;
};

// Pairs Renteindtaegt, Handelsrenter, ZediKursavance.
class TObligationObj : public TVPapirObj {
public:
  TObligationObj();
  explicit TObligationObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TObligationObj"; }
  uint16_t GetClassId() const override { return cIdObligation; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const override;

  double GetObliBeloeb1(int year) const { return ObliPar[0].Get(year); }
  void SetObliBeloeb1(int year, double v) { ObliPar[0].Set(year, v); }
  double GetObliBeloeb2(int year) const { return ObliPar[1].Get(year); }
  void SetObliBeloeb2(int year, double v) { ObliPar[1].Set(year, v); }
  double GetObliBeloeb3(int year) const { return ObliPar[2].Get(year); }
  void SetObliBeloeb3(int year, double v) { ObliPar[2].Set(year, v); }

  TDelAarPar DelAarA, DelAarB, DelAarC;

private:
  std::array<TBeloebPar, 3> ObliPar;
};

// Pairs ZediKursavanceAktieindk, FradragTabAktieindk, AktieBeloeb3, AktieBeloeb4,
// UdbytteMedZedi, UdbytteUdenZedi, AktieBeloeb7.
class TAktieObj : public TVPapirObj {
public:
  // Valued by the module's placing of shares.
  TAktieObj();
  // Blocks before 180 hold no valuation principle: the module's placing of shares is taken.
  explicit TAktieObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TAktieObj"; }
  uint16_t GetClassId() const override { return cIdAktie; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const override;

  double GetAktieBeloeb1(int year) const { return AktiePar[0].Get(year); }
  void SetAktieBeloeb1(int year, double v) { AktiePar[0].Set(year, v); }
  double GetAktieBeloeb2(int year) const { return AktiePar[1].Get(year); }
  void SetAktieBeloeb2(int year, double v) { AktiePar[1].Set(year, v); }
  double GetAktieBeloeb3(int year) const { return AktiePar[2].Get(year); }
  void SetAktieBeloeb3(int year, double v) { AktiePar[2].Set(year, v); }
  double GetAktieBeloeb4(int year) const { return AktiePar[3].Get(year); }
  void SetAktieBeloeb4(int year, double v) { AktiePar[3].Set(year, v); }
  double GetAktieBeloeb5(int year) const { return AktiePar[4].Get(year); }
  void SetAktieBeloeb5(int year, double v) { AktiePar[4].Set(year, v); }
  double GetAktieBeloeb6(int year) const { return AktiePar[5].Get(year); }
  void SetAktieBeloeb6(int year, double v) { AktiePar[5].Set(year, v); }
  double GetAktieBeloeb7(int year) const { return AktiePar[6].Get(year); }
  void SetAktieBeloeb7(int year, double v) { AktiePar[6].Set(year, v); }

  TDelAarPar DelAarA, DelAarB;

private:
  std::array<TBeloebPar, 7> AktiePar;
};

// Pairs Renteindtaegt, ZediKursavance.
class TPanteBrevObj : public TVPapirObj {
public:
  TPanteBrevObj();
  explicit TPanteBrevObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TPanteBrevObj"; }
  uint16_t GetClassId() const override { return cIdPanteBrev; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const override;

  double GetPantBeloeb1(int year) const { return PantPar[0].Get(year); }
  void SetPantBeloeb1(int year, double v) { PantPar[0].Set(year, v); }
  double GetPantBeloeb2(int year) const { return PantPar[1].Get(year); }
  void SetPantBeloeb2(int year, double v) { PantPar[1].Set(year, v); }
  // Kind 0 DelAarA, 1 DelAarB of the year; nullptr for another kind.
  TDelAarObj* GetDelAar(int year, int kind);

  TDelAarPar DelAarA, DelAarB;

private:
  std::array<TBeloebPar, 2> PantPar;
};

// Pairs 1 ZediKursavanceAktieindk, 2 FradragTabAktieindk, 3 ZediKursavanceKapitalindk,
// 4 FradragTabKapitalindk, 5 UdlodningAktieMedZedi, 6 UdlodningKapitalMedZedi,
// 7 UdlodningSkattefriMedZedi, 8 UdlodningAktieUdenZedi, 9 UdlodningKapitalUdenZedi,
// 10 UdlodningSkattefriUdenZedi, 11 to 13 InvBeloeb11 to InvBeloeb13.
class TInvesteringObj : public TVPapirObj {
public:
  TInvesteringObj();
  // Pairs 9 and 10 from 135, 11 to 13 from 140, 8 from 190; it is stored after 13.
  explicit TInvesteringObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TInvesteringObj"; }
  uint16_t GetClassId() const override { return cIdInvestering; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const override;

  double GetInvBeloeb1(int year) const { return InvPar[0].Get(year); }
  void SetInvBeloeb1(int year, double v) { InvPar[0].Set(year, v); }
  double GetInvBeloeb2(int year) const { return InvPar[1].Get(year); }
  void SetInvBeloeb2(int year, double v) { InvPar[1].Set(year, v); }
  double GetInvBeloeb3(int year) const { return InvPar[2].Get(year); }
  void SetInvBeloeb3(int year, double v) { InvPar[2].Set(year, v); }
  double GetInvBeloeb4(int year) const { return InvPar[3].Get(year); }
  void SetInvBeloeb4(int year, double v) { InvPar[3].Set(year, v); }
  double GetInvBeloeb5(int year) const { return InvPar[4].Get(year); }
  void SetInvBeloeb5(int year, double v) { InvPar[4].Set(year, v); }
  double GetInvBeloeb6(int year) const { return InvPar[5].Get(year); }
  void SetInvBeloeb6(int year, double v) { InvPar[5].Set(year, v); }
  double GetInvBeloeb7(int year) const { return InvPar[6].Get(year); }
  void SetInvBeloeb7(int year, double v) { InvPar[6].Set(year, v); }
  double GetInvBeloeb8(int year) const { return InvPar[7].Get(year); }
  void SetInvBeloeb8(int year, double v) { InvPar[7].Set(year, v); }
  double GetInvBeloeb9(int year) const { return InvPar[8].Get(year); }
  void SetInvBeloeb9(int year, double v) { InvPar[8].Set(year, v); }
  double GetInvBeloeb10(int year) const { return InvPar[9].Get(year); }
  void SetInvBeloeb10(int year, double v) { InvPar[9].Set(year, v); }
  double GetInvBeloeb11(int year) const { return InvPar[10].Get(year); }
  void SetInvBeloeb11(int year, double v) { InvPar[10].Set(year, v); }
  double GetInvBeloeb12(int year) const { return InvPar[11].Get(year); }
  void SetInvBeloeb12(int year, double v) { InvPar[11].Set(year, v); }
  double GetInvBeloeb13(int year) const { return InvPar[12].Get(year); }
  void SetInvBeloeb13(int year, double v) { InvPar[12].Set(year, v); }

  TDelAarPar DelAarA, DelAarB, DelAarC;

private:
  std::array<TBeloebPar, 13> InvPar;
};
