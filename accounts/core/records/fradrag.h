// A person's deduction lines, in personal income and in taxable income (one class for both lists).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "accounts/core/records/basisobj.h"
#include "accounts/core/records/indkomst.h"

class TFradrObj : public TBasisObj {
public:
  TFradrObj() = default;
  explicit TFradrObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TFradrObj"; }
  uint16_t GetClassId() const override { return cIdFradr; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // SkNr and KapRegPriv do not count.
  bool IsEmpty() const override;

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }
  double GetFradrag(int year) const { return Fradrag.Get(year); }
  void SetFradrag(int year, double v) { Fradrag.Set(year, v); }
  std::string GetKontoNr() const { return KontoNr.Get(); }
  void SetKontoNr(const std::string& s) { KontoNr.Set(s); }

  uint16_t SkNr = 0;
  int32_t SENr = 0;
  uint8_t KapRegPriv = 0;  // 1: enters the capital regulation, 0: the private items
  TDelAarPar DelAar;

private:
  TTekstFelt Tekst;
  TBeloebPar Fradrag;
  TTekstFelt KontoNr;
};
