// The accounts of one person: income, deductions, depreciation and the four tax-payment records.
// The customer's accounts hold three; parts 1 and 2 are the persons of a couple.
#pragma once

#include <cstdint>
#include <memory>

#include "accounts/core/records/basisobj.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/zedibetaling.h"

inline constexpr uint16_t cIdPerson = 11090;

class TPersonObj : public TPrvdBaseObj {
public:
  TPersonObj();
  // A block before version 155 holds one more list after the deduction lists; it is dropped.
  explicit TPersonObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TPersonObj"; }
  uint16_t GetClassId() const override { return cIdPerson; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;

  // The lists are the rows of an entry table: item 0 stands for the heading row.
  std::unique_ptr<TObjList> LonIndkomster;   // TLonIndkObj
  std::unique_ptr<TObjList> SoIndkomster;    // TSoIndkObj
  std::unique_ptr<TObjList> PersGoder;       // TPersGoderObj
  std::unique_ptr<TObjList> JubiIndkomster;  // TJubiIndkObj
  std::unique_ptr<TForskudtIndkObj> ForskudtIndk;
  std::unique_ptr<TObjList> LignFradrag;    // TFradrObj
  std::unique_ptr<TObjList> PersFradrag;    // TFradrObj
  std::unique_ptr<TObjList> Afskrivninger;  // TAfskrivningObj
  std::unique_ptr<TZediAmbiObj> AmbiTidligereAar;
  std::unique_ptr<TZediObj> ZediTidligereAar;
  std::unique_ptr<TBZediAmbiObj> AmbiBIndk;
  std::unique_ptr<TBZediObj> BZedi;
};

// A text list frees the objects attached to its lines with it.
void CopyTekstListe(const std::unique_ptr<TObjStringList>& from, std::unique_ptr<TObjStringList>& to);
