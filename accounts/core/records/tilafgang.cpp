// Movement lines and the acquisition-and-sale record.
#include "accounts/core/records/tilafgang.h"

// ---- TTilAfgObj ----
TTilAfgObj::TTilAfgObj(TStrmDskObj& s) : TBasisObj(s) {
  Tekst.Read(s);
  TilAfgang.Read(s);
}

void TTilAfgObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  TilAfgang.Write(s);
}

void TTilAfgObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TTilAfgObj>(dest);
  d.Tekst.CopyFrom(Tekst);
  d.TilAfgang = TilAfgang;
}

std::unique_ptr<TObjBase> TTilAfgObj::CreateCopy() const { return NewCopyOf(*this); }

bool TTilAfgObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TTilAfgObj&>(*obj);
  return Compared(Tekst.Same(o.Tekst) && TilAfgang.SameBytes(o.TilAfgang));
}

bool TTilAfgObj::IsEmpty() const { return TBasisObj::IsEmpty() && Tekst.IsEmpty() && TilAfgang.IsZero(); }

// ---- TAnskSalgObj ----
TAnskSalgObj::TAnskSalgObj() : TilAfgLinjer(std::make_unique<TObjList>()) {}

TAnskSalgObj::TAnskSalgObj(TStrmDskObj& s) : TBasisObj(s) {
  ReadTripel(s, Anskaffelsessum);
  TilAfgang.Read(s);
  TilAfgSpecificeret = ReadValue<uint8_t>(s);
  // The earliest layouts kept this year's sale sum and gain only.
  const int aar = BlokFoer120() ? 1 : 2;
  Salgssum.Read(s, aar);
  Avance.Read(s, aar);
  IBrug = ReadValue<uint8_t>(s);
  TilAfgLinjer = s.ReadNextIDAs<TObjList>(105);
  BeregnetAvance = ReadValue<double>(s);
  DelAar.Read(s);
}

void TAnskSalgObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Anskaffelsessum.Write(s);
  TilAfgang.Write(s);
  WriteValue(s, TilAfgSpecificeret);
  Salgssum.Write(s);
  Avance.Write(s);
  WriteValue(s, IBrug);
  TilAfgLinjer->Save(s);
  WriteValue(s, BeregnetAvance);
  DelAar.Write(s);
}

void TAnskSalgObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TAnskSalgObj>(dest);
  if (&d == this) return;
  d.Anskaffelsessum = Anskaffelsessum;
  d.TilAfgang = TilAfgang;
  d.TilAfgSpecificeret = TilAfgSpecificeret;
  d.Salgssum = Salgssum;
  d.Avance = Avance;
  d.IBrug = IBrug;
  CopyPart(TilAfgLinjer, d.TilAfgLinjer);
  d.BeregnetAvance = BeregnetAvance;
  d.DelAar.CopyFrom(DelAar);
}

std::unique_ptr<TObjBase> TAnskSalgObj::CreateCopy() const { return NewCopyOf(*this); }

bool TAnskSalgObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TAnskSalgObj&>(*obj);
  if (!Compared(Anskaffelsessum.SameBytes(o.Anskaffelsessum) && TilAfgang.SameBytes(o.TilAfgang) &&
                TilAfgSpecificeret == o.TilAfgSpecificeret && Salgssum.SameBytes(o.Salgssum) &&
                Avance.SameBytes(o.Avance) && IBrug == o.IBrug))
    return false;
  return TilAfgLinjer->IsEqual(o.TilAfgLinjer.get()) && Compared(BeregnetAvance == o.BeregnetAvance) &&
         DelAar.Same(o.DelAar);
}

bool TAnskSalgObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Anskaffelsessum.IsZero() && TilAfgang.IsZero() && TilAfgSpecificeret == 0 &&
         Salgssum.IsZero() && Avance.IsZero() && IngenLinjer(*TilAfgLinjer) && BeregnetAvance == 0 &&
         DelAar.IsDefault();
}
