// The trades of a securities record: one purchase or sale with its date, number, price and
// market value. The four kinds differ only in class id, kind code and input default.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "accounts/core/records/basisobj.h"

class TVPapirTilAfgObj : public TBasisObj {
public:
  // Dated 31 December of the income year, with the module's input principle for trades.
  TVPapirTilAfgObj();
  // Every kind has the same layout in every block version.
  explicit TVPapirTilAfgObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TVPapirTilAfgObj"; }
  uint16_t GetClassId() const override { return cIdVPapirTilAfg; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  // PapirArt is not compared.
  bool IsEqual(const TObjBase* obj) const override;
  // Dato, InputPrincip and PapirArt do not count.
  bool IsEmpty() const override;

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }

  int32_t Dato;
  uint8_t InputPrincip;  // 1 the market value is computed, 2 it is entered
  double Antal = 0;      // positive a purchase, negative a sale
  double Kurs = 100;
  double Kursvaerdi = 0;
  double Reserve1 = 0;
  double Reserve2 = 0;
  double Reserve3 = 0;
  uint8_t PapirArt = 0;  // 1 shares, 2 bonds, 3 mortgage deeds, 4 investment certificates

protected:
  TVPapirTilAfgObj(uint8_t inputPrincip, uint8_t papirArt);

private:
  TTekstFelt Tekst;
};

class TVAktieTilAfgObj : public TVPapirTilAfgObj {
public:
  TVAktieTilAfgObj();
  explicit TVAktieTilAfgObj(TStrmDskObj& s) : TVPapirTilAfgObj(s) {}
  const char* ClassName() const override { return "TVAktieTilAfgObj"; }
  uint16_t GetClassId() const override { return cIdVAktieTilAfg; }
  std::unique_ptr<TObjBase> CreateCopy() const override { return NewCopyOf(*this); }
};

class TVObligationTilAfgObj : public TVPapirTilAfgObj {
public:
  TVObligationTilAfgObj();
  explicit TVObligationTilAfgObj(TStrmDskObj& s) : TVPapirTilAfgObj(s) {}
  const char* ClassName() const override { return "TVObligationTilAfgObj"; }
  uint16_t GetClassId() const override { return cIdVObligationTilAfg; }
  std::unique_ptr<TObjBase> CreateCopy() const override { return NewCopyOf(*this); }
};

class TVPantebrevTilAfgObj : public TVPapirTilAfgObj {
public:
  TVPantebrevTilAfgObj();
  explicit TVPantebrevTilAfgObj(TStrmDskObj& s) : TVPapirTilAfgObj(s) {}
  const char* ClassName() const override { return "TVPantebrevTilAfgObj"; }
  uint16_t GetClassId() const override { return cIdVPantebrevTilAfg; }
  std::unique_ptr<TObjBase> CreateCopy() const override { return NewCopyOf(*this); }
};

class TVInvesteringTilAfgObj : public TVPapirTilAfgObj {
public:
  TVInvesteringTilAfgObj();
  explicit TVInvesteringTilAfgObj(TStrmDskObj& s) : TVPapirTilAfgObj(s) {}
  const char* ClassName() const override { return "TVInvesteringTilAfgObj"; }
  uint16_t GetClassId() const override { return cIdVInvesteringTilAfg; }
  std::unique_ptr<TObjBase> CreateCopy() const override { return NewCopyOf(*this); }
};
