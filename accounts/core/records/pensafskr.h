// Recaptured depreciation lines counted as personal income, and the pension-savings record that
// old streams may hold (loaded, saved, copied and compared; nothing else uses it).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "accounts/core/records/basisobj.h"

class TAfskrivningObj : public TBasisObj {
public:
  TAfskrivningObj() = default;
  explicit TAfskrivningObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TAfskrivningObj"; }
  uint16_t GetClassId() const override { return cIdAfskrivning; }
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

private:
  TTekstFelt Tekst;
  TBeloebPar Indkomst;
};

class TPensOpsparObj : public TBasisObj {
public:
  TPensOpsparObj() = default;
  explicit TPensOpsparObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TPensOpsparObj"; }
  uint16_t GetClassId() const override { return cIdPensOpspar; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const override;

  TTekstFelt Tekst;
  TBeloebPar Beloeb1;
  TBeloebPar Beloeb2;
  int32_t Nummer = 0;
  TTekstFelt Tekst2;
};
