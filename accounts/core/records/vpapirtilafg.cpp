// Securities trade records.
#include "accounts/core/records/vpapirtilafg.h"

#include "accounts/core/prkonst.h"
#include "base/numdate.h"

namespace {

int32_t StdDato() { return DMYToStDate(31, 12, std::stoi(IndkomstAar)); }

}  // namespace

TVPapirTilAfgObj::TVPapirTilAfgObj() : TVPapirTilAfgObj(PRStandarder().PrioKursInput, 0) {}

TVPapirTilAfgObj::TVPapirTilAfgObj(uint8_t inputPrincip, uint8_t papirArt)
    : Dato(StdDato()), InputPrincip(inputPrincip), PapirArt(papirArt) {}

TVPapirTilAfgObj::TVPapirTilAfgObj(TStrmDskObj& s) : TBasisObj(s) {
  Tekst.Read(s);
  Dato = ReadValue<int32_t>(s);
  InputPrincip = ReadValue<uint8_t>(s);
  for (double* v : {&Antal, &Kurs, &Kursvaerdi, &Reserve1, &Reserve2, &Reserve3}) *v = ReadValue<double>(s);
  PapirArt = ReadValue<uint8_t>(s);
}

void TVPapirTilAfgObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  WriteValue(s, Dato);
  WriteValue(s, InputPrincip);
  for (double v : {Antal, Kurs, Kursvaerdi, Reserve1, Reserve2, Reserve3}) WriteValue(s, v);
  WriteValue(s, PapirArt);
}

void TVPapirTilAfgObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TVPapirTilAfgObj>(dest);
  if (&d == this) return;
  d.Tekst.CopyFrom(Tekst);
  d.Dato = Dato;
  d.InputPrincip = InputPrincip;
  d.Antal = Antal;
  d.Kurs = Kurs;
  d.Kursvaerdi = Kursvaerdi;
  d.Reserve1 = Reserve1;
  d.Reserve2 = Reserve2;
  d.Reserve3 = Reserve3;
  d.PapirArt = PapirArt;
}

std::unique_ptr<TObjBase> TVPapirTilAfgObj::CreateCopy() const { return NewCopyOf(*this); }

bool TVPapirTilAfgObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TVPapirTilAfgObj&>(*obj);
  const double a[] = {Antal, Kurs, Kursvaerdi, Reserve1, Reserve2, Reserve3};
  const double b[] = {o.Antal, o.Kurs, o.Kursvaerdi, o.Reserve1, o.Reserve2, o.Reserve3};
  return Compared(Tekst.Same(o.Tekst) && Dato == o.Dato && InputPrincip == o.InputPrincip &&
                  std::memcmp(a, b, sizeof a) == 0);
}

bool TVPapirTilAfgObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Tekst.IsEmpty() && Antal == 0 && Kurs == 100 && Kursvaerdi == 0 &&
         Reserve1 == 0 && Reserve2 == 0 && Reserve3 == 0;
}

TVAktieTilAfgObj::TVAktieTilAfgObj() : TVPapirTilAfgObj(PRStandarder().AktTilAfgInput, 1) {}
TVObligationTilAfgObj::TVObligationTilAfgObj() : TVPapirTilAfgObj(PRStandarder().OblTilAfgInput, 2) {}
TVPantebrevTilAfgObj::TVPantebrevTilAfgObj() : TVPapirTilAfgObj(PRStandarder().PanTilAfgInput, 3) {}
TVInvesteringTilAfgObj::TVInvesteringTilAfgObj() : TVPapirTilAfgObj(PRStandarder().InvTilAfgInput, 4) {}
