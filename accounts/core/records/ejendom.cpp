// Property and letting records.
#include "accounts/core/records/ejendom.h"

#include "accounts/core/prkonst.h"

// ---- TUdlejIndtaegtObj ----
TUdlejIndtaegtObj::TUdlejIndtaegtObj(TStrmDskObj& s) : TBasisObj(s) {
  Tekst.Read(s);
  Beloeb.Read(s);
  DelAar.Read(s);
}

void TUdlejIndtaegtObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  Beloeb.Write(s);
  DelAar.Write(s);
}

void TUdlejIndtaegtObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TUdlejIndtaegtObj>(dest);
  d.Tekst.CopyFrom(Tekst);
  d.Beloeb = Beloeb;
  d.DelAar.CopyFrom(DelAar);
}

std::unique_ptr<TObjBase> TUdlejIndtaegtObj::CreateCopy() const { return NewCopyOf(*this); }

bool TUdlejIndtaegtObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TUdlejIndtaegtObj&>(*obj);
  return Compared(Tekst.Same(o.Tekst) && Beloeb.SameBytes(o.Beloeb)) && DelAar.Same(o.DelAar);
}

bool TUdlejIndtaegtObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Tekst.IsEmpty() && Beloeb.IsZero() && DelAar.IsDefault();
}

// ---- TUdlejUdgiftObj ----
TUdlejUdgiftObj::TUdlejUdgiftObj(TStrmDskObj& s) : TUdlejIndtaegtObj(s) { EjFradrag = ReadValue<uint8_t>(s); }

void TUdlejUdgiftObj::Save(TStrmDskObj& s) const {
  TUdlejIndtaegtObj::Save(s);
  WriteValue(s, EjFradrag);
}

void TUdlejUdgiftObj::CopyTo(TObjBase& dest) const {
  TUdlejIndtaegtObj::CopyTo(dest);
  CastDest<TUdlejUdgiftObj>(dest).EjFradrag = EjFradrag;
}

std::unique_ptr<TObjBase> TUdlejUdgiftObj::CreateCopy() const { return NewCopyOf(*this); }

bool TUdlejUdgiftObj::IsEqual(const TObjBase* obj) const {
  if (!TUdlejIndtaegtObj::IsEqual(obj)) return false;
  return Compared(EjFradrag == static_cast<const TUdlejUdgiftObj&>(*obj).EjFradrag);
}

bool TUdlejUdgiftObj::IsEmpty() const { return TUdlejIndtaegtObj::IsEmpty() && EjFradrag == 0; }

// ---- TUdlejObj ----
TUdlejObj::TUdlejObj() : Indtaegter(std::make_unique<TObjList>()), Udgifter(std::make_unique<TObjList>()) {}

TUdlejObj::TUdlejObj(TStrmDskObj& s) : TBasisObj(s) {
  Indtaegter = s.ReadNextIDAs<TObjList>(105);
  Udgifter = s.ReadNextIDAs<TObjList>(105);
  Beloeb1.Read(s);
  Beloeb2.Read(s);
  Valg[0] = ReadValue<uint8_t>(s);
  Valg[1] = BlokFoer120() ? 1 : ReadValue<uint8_t>(s);
  SumIndtaegter.Read(s);
  SumUdgifter.Read(s);
  SumEjFradrag.Read(s);
}

size_t TUdlejObj::ValgIndeks(int year) {
  if (year < 1 || year > 2) throw ERangeError("Årsindeks uden for området: " + std::to_string(year));
  return static_cast<size_t>(year - 1);
}

void TUdlejObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Indtaegter->Save(s);
  Udgifter->Save(s);
  Beloeb1.Write(s);
  Beloeb2.Write(s);
  WriteValue(s, Valg);
  SumIndtaegter.Write(s);
  SumUdgifter.Write(s);
  SumEjFradrag.Write(s);
}

void TUdlejObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TUdlejObj>(dest);
  if (&d == this) return;
  CopyPart(Indtaegter, d.Indtaegter);
  CopyPart(Udgifter, d.Udgifter);
  d.Beloeb1 = Beloeb1;
  d.Beloeb2 = Beloeb2;
  d.Valg = Valg;
  d.SumIndtaegter = SumIndtaegter;
  d.SumUdgifter = SumUdgifter;
  d.SumEjFradrag = SumEjFradrag;
}

std::unique_ptr<TObjBase> TUdlejObj::CreateCopy() const { return NewCopyOf(*this); }

bool TUdlejObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TUdlejObj&>(*obj);
  return Indtaegter->IsEqual(o.Indtaegter.get()) && Udgifter->IsEqual(o.Udgifter.get()) &&
         Compared(Beloeb1.SameBytes(o.Beloeb1) && Beloeb2.SameBytes(o.Beloeb2) && Valg == o.Valg &&
                  SumIndtaegter.SameBytes(o.SumIndtaegter) && SumUdgifter.SameBytes(o.SumUdgifter) &&
                  SumEjFradrag.SameBytes(o.SumEjFradrag));
}

bool TUdlejObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && IngenLinjer(*Indtaegter) && IngenLinjer(*Udgifter) && Beloeb1.IsZero() &&
         Beloeb2.IsZero() && SumIndtaegter.IsZero() && SumUdgifter.IsZero() && SumEjFradrag.IsZero();
}

// ---- TEgenlejObj ----
TEgenlejObj::TEgenlejObj(TStrmDskObj& s) : TBasisObj(s) {
  ParA.Read(s);
  ParB.Read(s);
  Kode = ReadValue<uint8_t>(s);
}

void TEgenlejObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  ParA.Write(s);
  ParB.Write(s);
  WriteValue(s, Kode);
}

void TEgenlejObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TEgenlejObj>(dest);
  d.ParA = ParA;
  d.ParB = ParB;
  d.Kode = Kode;
}

std::unique_ptr<TObjBase> TEgenlejObj::CreateCopy() const { return NewCopyOf(*this); }

bool TEgenlejObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TEgenlejObj&>(*obj);
  return Compared(ParA.SameBytes(o.ParA) && ParB.SameBytes(o.ParB) && Kode == o.Kode);
}

bool TEgenlejObj::IsEmpty() const { return TBasisObj::IsEmpty() && ParA.IsZero() && ParB.IsZero(); }

// ---- TEjendomObj ----
TEjendomObj::TEjendomObj()
    : AndelPerson1(PRStandarder().StdAndel),
      VurdPrincip(PRStandarder().EjdVurd),
      AnskSalg(std::make_unique<TAnskSalgObj>()),
      Udlejning(std::make_unique<TUdlejObj>()) {}

TEjendomObj::TEjendomObj(TStrmDskObj& s) : TBasisObj(s) {
  const uint16_t version = BlokVersion();
  Tekst.Read(s);
  AndelPerson1 = ReadValue<uint8_t>(s);
  Type = ReadValue<uint8_t>(s);
  VurdPrincip = ReadValue<uint8_t>(s);
  ReadTripel(s, Ejendomsvaerdi);
  if (version < 140) {
    char tidligere[16];
    s.Read(tidligere, sizeof tidligere);
  }
  if (version >= 145) FradragKapitalIndk.Read(s);
  Udlejes = ReadValue<uint8_t>(s);
  EjdNr.Read(s);
  if (version < 140) s.ReadNextIDAs<TEgenlejObj>(cIdEgenlej);  // dropped
  AnskSalg = s.ReadNextIDAs<TAnskSalgObj>(cIdAnskSalg);
  Udlejning = s.ReadNextIDAs<TUdlejObj>(cIdUdlej);
  DelAar.Read(s);
}

void TEjendomObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  WriteValue(s, AndelPerson1);
  WriteValue(s, Type);
  WriteValue(s, VurdPrincip);
  Ejendomsvaerdi.Write(s);
  FradragKapitalIndk.Write(s);
  WriteValue(s, Udlejes);
  EjdNr.Write(s);
  AnskSalg->Save(s);
  Udlejning->Save(s);
  DelAar.Write(s);
}

void TEjendomObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TEjendomObj>(dest);
  if (&d == this) return;
  d.Tekst.CopyFrom(Tekst);
  d.AndelPerson1 = AndelPerson1;
  d.Type = Type;
  d.VurdPrincip = VurdPrincip;
  d.Ejendomsvaerdi = Ejendomsvaerdi;
  d.FradragKapitalIndk = FradragKapitalIndk;
  d.Udlejes = Udlejes;
  d.EjdNr.CopyFrom(EjdNr);
  CopyPart(AnskSalg, d.AnskSalg);
  CopyPart(Udlejning, d.Udlejning);
  d.DelAar.CopyFrom(DelAar);
}

std::unique_ptr<TObjBase> TEjendomObj::CreateCopy() const { return NewCopyOf(*this); }

bool TEjendomObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TEjendomObj&>(*obj);
  return Compared(Tekst.Same(o.Tekst) && AndelPerson1 == o.AndelPerson1 && Type == o.Type &&
                  VurdPrincip == o.VurdPrincip && Ejendomsvaerdi.SameBytes(o.Ejendomsvaerdi) &&
                  FradragKapitalIndk.SameBytes(o.FradragKapitalIndk) && Udlejes == o.Udlejes &&
                  EjdNr.Same(o.EjdNr)) &&
         AnskSalg->IsEqual(o.AnskSalg.get()) && Udlejning->IsEqual(o.Udlejning.get()) && DelAar.Same(o.DelAar);
}

bool TEjendomObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Tekst.IsEmpty() && VurdPrincip == PRStandarder().EjdVurd &&
         Ejendomsvaerdi.IsZero() && FradragKapitalIndk.IsZero() && Udlejes == 0 && EjdNr.IsEmpty() &&
         AnskSalg->IsEmpty() && Udlejning->IsEmpty() && DelAar.IsDefault();
}
