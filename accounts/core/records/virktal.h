// The figures of the customer's businesses and of the reserves kept outside them, with their
// deferred tax. Both belong to the customer as a whole; AndelPerson1 splits them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "accounts/core/records/basisobj.h"

inline constexpr int cVirkTalReserve = 688;

// One business: kinds 0 net worth at the end of the year, 1 taxable result, 2 private shares,
// 3 cash withdrawals, 4 contributions, 5 capital movements, 6 operating result, 7 a figure no form
// shows.
class TVirkTalObj : public TBasisObj {
public:
  // A new business takes the module's share, input principle and valuation principle.
  TVirkTalObj();
  // Blocks up to 174 hold no valuation principles, up to 194 this year's only (the others take
  // the module's principle when read); up to 179 no reserve byte.
  explicit TVirkTalObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TVirkTalObj"; }
  uint16_t GetClassId() const override { return cIdVirkTal; }
  void Save(TStrmDskObj& s) const override;
  // Reserve stays Dest's own; a copy starts it at zero.
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  // Reserve is not compared.
  bool IsEqual(const TObjBase* obj) const override;
  // The share, the principles and the reserves do not count.
  bool IsEmpty() const override;

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }
  // The valuation principle of year 1 or 2: 1 the taxable result, 2 the operating result.
  uint8_t GetValg(int year) const;
  void SetValg(int year, uint8_t v);
  // A kind outside 0 to 7 raises Exception "TVirkTalObj: Index out of Bounds".
  double GetTal(int year, int kind) const { return Tal[ArtIndeks(*this, kind, 7)].Get(year); }
  void SetTal(int year, int kind, double v) { Tal[ArtIndeks(*this, kind, 7)].Set(year, v); }

  uint8_t AndelPerson1;
  uint8_t InputPrincip;  // 1 the net worth is computed, 2 it is entered
  uint8_t Reservebyte = 1;
  int32_t SENr = 0;
  std::array<uint8_t, cVirkTalReserve> Reserve{};  // read and written back unchanged
  uint16_t VirkNr = 0;  // the tied business of the business block; 0 none

private:
  static size_t ValgIndeks(int year);
  TTekstFelt Tekst;
  std::array<uint8_t, 2> VurdPrincip;
  std::array<TBeloebPar, 8> Tal;
};

// One reserve: kinds 0 the reserve at the end of the year, 1 its movements, 2 the deferred-tax
// percentage, 3 the on-account tax set off, 4 the deferred tax at the end of the year.
class THenlaeggelseObj : public TBasisObj {
public:
  // A new reserve takes the module's share, principles and deferred-tax percentages.
  THenlaeggelseObj();
  // Blocks up to 155 hold two years of each kind; up to 200 a deferred tax placed in the capital
  // regulation moves to the personal taxes when the module places it there.
  explicit THenlaeggelseObj(TStrmDskObj& s);
  const char* ClassName() const override { return "THenlaeggelseObj"; }
  uint16_t GetClassId() const override { return cIdHenlaeggelse; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // Kind 2 counts unless it holds the module's percentages now; the share and the principles do
  // not count.
  bool IsEmpty() const override;

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }
  // A kind outside 0 to 4 raises Exception "THenlaeggelseObj: Index out of Bounds".
  double GetTal(int year, int kind) const { return Tal[ArtIndeks(*this, kind, 4)].Get(year); }
  void SetTal(int year, int kind, double v) { Tal[ArtIndeks(*this, kind, 4)].Set(year, v); }

  uint16_t VirkNr = 0;
  uint8_t AndelPerson1;
  uint8_t InputPrincipHenl;  // 1 the closing reserve is computed, 2 entered
  uint8_t InputPrincipZedi;  // the same for the deferred tax
  uint8_t VurdPrincipHenl;   // 1 left out, 2 included
  uint8_t VurdPrincipZedi;   // 1 left out, 2 capital regulation, 3 personal taxes, 4 and 5 the same rounded

private:
  TTekstFelt Tekst;
  std::array<TBeloebTripel, 5> Tal;
};

// Up to block version 200 a deferred tax of 2 (capital regulation) became 3 (personal taxes) when
// the module placed deferred tax among the personal taxes.
uint8_t ZediPlaceringVedLaesning(uint8_t vurdPrincipZedi);
