// Income-equalisation accounts, and the correction record that only old blocks hold (kept intact;
// nothing creates one or reads its fields).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "accounts/core/records/basisobj.h"

// Kinds 0 the deposit balance at the end of the year, 1 the year's deposit, 2 the year's
// withdrawal, 3 the deferred-tax rate in percent, 4 the on-account tax set off, 5 the deferred tax
// at the end of the year.
class TIndkomstUdligningObj : public TBasisObj {
public:
  // A new account takes the module's share, codes and deferred-tax rates.
  TIndkomstUdligningObj();
  // Up to block version 200 a deferred tax of 2 moves to 3 as for a reserve.
  explicit TIndkomstUdligningObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TIndkomstUdligningObj"; }
  uint16_t GetClassId() const override { return cIdIndkomstUdligning; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // Kind 3 counts unless it holds the module's rates now; the five codes do not count.
  bool IsEmpty() const override;

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }
  std::string GetKontoNr() const { return KontoNr.Get(); }
  void SetKontoNr(const std::string& s) { KontoNr.Set(s); }
  // A kind outside 0 to 5 raises Exception "TIndkomstUdligningObj: Index out of Bounds".
  double GetTal(int year, int kind) const { return Tal[ArtIndeks(*this, kind, 5)].Get(year); }
  void SetTal(int year, int kind, double v) { Tal[ArtIndeks(*this, kind, 5)].Set(year, v); }

  uint16_t UdlNr = 0;  // stored; nothing sets or reads it
  uint8_t AndelPerson1;
  uint8_t UdlType;          // 1 fee earners, 2 business owners
  uint8_t ZediType;         // the on-account rate: 1 30 %, 2 28 %, 3 25 %
  uint8_t VurdPrincipHenl;  // 1 left out, 2 included
  uint8_t VurdPrincipZedi;  // as a reserve's
  int32_t SENr = 0;

private:
  TTekstFelt Tekst;
  TTekstFelt KontoNr;
  std::array<TBeloebTripel, 6> Tal;
};

class TKorrektionObj : public TBasisObj {
public:
  TKorrektionObj() = default;
  explicit TKorrektionObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TKorrektionObj"; }
  uint16_t GetClassId() const override { return cIdKorrektion; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // The prefix empty, no text, the flag 0 and the four amounts 0; KorrType does not count.
  // (Its empty test is the prefix's alone.)
  virtual bool IsDefault() const;

  TTekstFelt Tekst;
  uint8_t KorrType = 1;
  uint8_t KorrFlag = 0;
  TBeloebPar KorrBeloeb1;
  TBeloebPar KorrBeloeb2;
};
