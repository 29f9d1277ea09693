// The movement line (a text and an amount by year) that specifies an amount of another record line
// by line, and a property's acquisition-and-sale record with its addition and disposal lines.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "accounts/core/records/basisobj.h"
#include "accounts/core/records/indkomst.h"

class TTilAfgObj : public TBasisObj {
public:
  TTilAfgObj() = default;
  explicit TTilAfgObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TTilAfgObj"; }
  uint16_t GetClassId() const override { return cIdTilAfg; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const override;

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }
  // A positive amount adds, a negative one disposes.
  double GetTilAfgang(int year) const { return TilAfgang.Get(year); }
  void SetTilAfgang(int year, double v) { TilAfgang.Set(year, v); }

private:
  TTekstFelt Tekst;
  TBeloebPar TilAfgang;
};

// The summation fills TilAfgang from the lines when they specify it, and the closing acquisition
// sum and BeregnetAvance from the sale.
class TAnskSalgObj : public TBasisObj {
public:
  TAnskSalgObj();
  explicit TAnskSalgObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TAnskSalgObj"; }
  uint16_t GetClassId() const override { return cIdAnskSalg; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  // IBrug does not count.
  bool IsEmpty() const override;

  // 1 closing (computed), 2 opening, 3 last year's opening.
  double GetAnskaffelsessum(int year) const { return Anskaffelsessum.Get(year); }
  void SetAnskaffelsessum(int year, double v) { Anskaffelsessum.Set(year, v); }
  double GetTilAfgang(int year) const { return TilAfgang.Get(year); }
  void SetTilAfgang(int year, double v) { TilAfgang.Set(year, v); }
  double GetSalgssum(int year) const { return Salgssum.Get(year); }
  void SetSalgssum(int year, double v) { Salgssum.Set(year, v); }
  double GetAvance(int year) const { return Avance.Get(year); }
  void SetAvance(int year, double v) { Avance.Set(year, v); }

  uint8_t TilAfgSpecificeret = 0;  // 1: the additions come from the lines
  uint8_t IBrug = 0;               // 1: takes part in the computation
  std::unique_ptr<TObjList> TilAfgLinjer;  // TTilAfgObj; item 0 stands for the heading row
  double BeregnetAvance = 0;               // the gain of a total disposal this year
  TDelAarPar DelAar;

private:
  TBeloebTripel Anskaffelsessum;
  TBeloebPar TilAfgang;
  TBeloebPar Salgssum;
  TBeloebPar Avance;
};
