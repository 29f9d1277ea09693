// A mortgage debt with its four side records: new loans, redemptions, the price record and the
// mortgage-credit amounts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "accounts/core/records/basisobj.h"
#include "accounts/core/records/indkomst.h"

// Three year pairs by kind 0 to 2; what the kinds mean is the record's. Self is the record class.
template <class Self>
class TPriArtObj : public TBasisObj {
public:
  TPriArtObj() = default;
  // The earliest layouts kept this year's amount of each kind only.
  explicit TPriArtObj(TStrmDskObj& s) : TBasisObj(s) {
    const int aar = BlokFoer120() ? 1 : 2;
    for (auto& k : Kinds) k.Read(s, aar);
  }
  void Save(TStrmDskObj& s) const override {
    TBasisObj::Save(s);
    for (const auto& k : Kinds) k.Write(s);
  }
  void CopyTo(TObjBase& dest) const override {
    TBasisObj::CopyTo(dest);
    CastDest<Self>(dest).Kinds = Kinds;
  }
  std::unique_ptr<TObjBase> CreateCopy() const override { return NewCopyOf(static_cast<const Self&>(*this)); }
  bool IsEqual(const TObjBase* obj) const override {
    if (!TBasisObj::IsEqual(obj)) return false;
    return Compared(SamePairs(Kinds, static_cast<const TPriArtObj&>(*obj).Kinds));
  }
  // Last year's amounts do not count.
  bool IsEmpty() const override {
    if (!TBasisObj::IsEmpty()) return false;
    for (const auto& k : Kinds)
      if (k.Get(1) != 0) return false;
    return true;
  }

  // A kind outside 0 to 2 raises Exception "<class name>: Index out of Bounds".
  double GetBeloeb(int year, int kind) const { return Kinds[KindIndex(kind)].Get(year); }
  void SetBeloeb(int year, int kind, double v) { Kinds[KindIndex(kind)].Set(year, v); }

private:
  size_t KindIndex(int kind) const { return ArtIndeks(*this, kind, 2); }
  std::array<TBeloebPar, 3> Kinds;
};

// New loans: kind 0 the nominal amount, 1 the proceeds, 2 a third amount no form shows.
class TPriOptagObj : public TPriArtObj<TPriOptagObj> {
public:
  using TPriArtObj::TPriArtObj;
  const char* ClassName() const override { return "TPriOptagObj"; }
  uint16_t GetClassId() const override { return cIdPriOptag; }
};

// Redemptions: kind 0 the remaining debt, 1 the amount paid, 2 a third amount no form shows.
class TPriIndfriObj : public TPriArtObj<TPriIndfriObj> {
public:
  using TPriArtObj::TPriArtObj;
  const char* ClassName() const override { return "TPriIndfriObj"; }
  uint16_t GetClassId() const override { return cIdPriIndfri; }
};

// The remaining debt, the price and the market value at the end and the start of the year.
class TKursObj : public TBasisObj {
public:
  TKursObj();
  explicit TKursObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TKursObj"; }
  uint16_t GetClassId() const override { return cIdKurs; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // Empty with both prices at 100; the principles do not count.
  bool IsEmpty() const override;

  double GetRestgaeld(int year) const { return Restgaeld.Get(year); }
  void SetRestgaeld(int year, double v) { Restgaeld.Set(year, v); }
  double GetKurs(int year) const { return Kurs.Get(year); }
  void SetKurs(int year, double v) { Kurs.Set(year, v); }
  double GetKursvaerdi(int year) const { return Kursvaerdi.Get(year); }
  void SetKursvaerdi(int year, double v) { Kursvaerdi.Set(year, v); }

  uint8_t InputPrincip;  // 1 the market value is computed, 2 it is entered
  uint8_t VurdPrincip;   // the mortgage's debt: 1 the remaining debt, 2 the market value

private:
  TBeloebTripel Restgaeld;
  TBeloebPar Kurs;
  TBeloebTripel Kursvaerdi;
};

// The capital-loss deduction and the reserve-fund amounts of a mortgage-credit loan.
class TPriKreditObj : public TBasisObj {
public:
  TPriKreditObj() = default;
  explicit TPriKreditObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TPriKreditObj"; }
  uint16_t GetClassId() const override { return cIdPriKredit; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const override;

  double GetKurstabsfradrag(int year) const { return Kurstabsfradrag.Get(year); }
  void SetKurstabsfradrag(int year, double v) { Kurstabsfradrag.Set(year, v); }
  double GetReservefondSkattepligtig(int year) const { return ReservefondSkattepligtig.Get(year); }
  void SetReservefondSkattepligtig(int year, double v) { ReservefondSkattepligtig.Set(year, v); }
  double GetReservefondEjSkattepligtig(int year) const { return ReservefondEjSkattepligtig.Get(year); }
  void SetReservefondEjSkattepligtig(int year, double v) { ReservefondEjSkattepligtig.Set(year, v); }
  // The six amounts to 0; the part-year records stay.
  void ClearBeloeb();

  TDelAarPar DelAar;

private:
  TBeloebPar Kurstabsfradrag;
  TBeloebPar ReservefondSkattepligtig;
  TBeloebPar ReservefondEjSkattepligtig;
};

class TPrioritetObj : public TBasisObj {
public:
  TPrioritetObj();
  explicit TPrioritetObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TPrioritetObj"; }
  uint16_t GetClassId() const override { return cIdPrioritet; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // AndelPerson1 and Type do not count.
  bool IsEmpty() const override;

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }
  std::string GetKontoNr() const { return KontoNr.Get(); }
  void SetKontoNr(const std::string& s) { KontoNr.Set(s); }
  // 1 closing, 2 opening, 3 the year before.
  double GetRestgaeld(int year) const { return Restgaeld.Get(year); }
  void SetRestgaeld(int year, double v) { Restgaeld.Set(year, v); }
  double GetRenteudgift(int year) const { return Renteudgift.Get(year); }
  void SetRenteudgift(int year, double v) { Renteudgift.Set(year, v); }
  double GetAndenKapitalIndk(int year) const { return AndenKapitalIndk.Get(year); }
  void SetAndenKapitalIndk(int year, double v) { AndenKapitalIndk.Set(year, v); }

  uint8_t AndelPerson1;
  uint8_t Type = 1;  // 1 mortgage credit, 2 deeds in deposit, 3 deeds not in deposit
  int32_t SENr = 0;
  // Each side record's flag: 1 while it is in use.
  uint8_t OptagIBrug = 0;
  std::unique_ptr<TPriOptagObj> Optag;
  uint8_t IndfriIBrug = 0;
  std::unique_ptr<TPriIndfriObj> Indfri;
  uint8_t KursIBrug = 0;  // 1: the debt figures come from KursData
  std::unique_ptr<TKursObj> KursData;
  uint8_t KreditIBrug = 0;
  std::unique_ptr<TPriKreditObj> Kredit;
  TDelAarPar DelAar;

private:
  TTekstFelt Tekst;
  TBeloebTripel Restgaeld;
  TBeloebPar Renteudgift;
  TBeloebPar AndenKapitalIndk;
  TTekstFelt KontoNr;
};
