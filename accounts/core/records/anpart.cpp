// Partnership share and asset records.
#include "accounts/core/records/anpart.h"

#include "accounts/core/prkonst.h"

namespace {

std::unique_ptr<TObjList> LaesLinjer(TStrmDskObj& s) { return s.ReadNextIDAs<TObjList>(105); }

}  // namespace

// ---- TAnpartObj ----
TAnpartObj::TAnpartObj()
    : AndelPerson1(PRStandarder().StdAndel),
      InputPrincip(PRStandarder().AnpInput),
      Bevaegelser(std::make_unique<TObjList>()) {}

TAnpartObj::TAnpartObj(TStrmDskObj& s) : TBasisObj(s) {
  Tekst.Read(s);
  AndelPerson1 = ReadValue<uint8_t>(s);
  Type = ReadValue<uint8_t>(s);
  InputPrincip = ReadValue<uint8_t>(s);
  SENr = ReadValue<int32_t>(s);
  AnpartNr.Read(s);
  for (auto& p : Par) p.Read(s);
  Bevaegelser = LaesLinjer(s);
  BevaegelserIBrug = ReadValue<uint8_t>(s);
  DelAar.Read(s);
}

void TAnpartObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  WriteValue(s, AndelPerson1);
  WriteValue(s, Type);
  WriteValue(s, InputPrincip);
  WriteValue(s, SENr);
  AnpartNr.Write(s);
  for (const auto& p : Par) p.Write(s);
  Bevaegelser->Save(s);
  WriteValue(s, BevaegelserIBrug);
  DelAar.Write(s);
}

void TAnpartObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TAnpartObj>(dest);
  if (&d == this) return;
  d.Tekst.CopyFrom(Tekst);
  d.AndelPerson1 = AndelPerson1;
  d.Type = Type;
  d.InputPrincip = InputPrincip;
  d.SENr = SENr;
  d.AnpartNr.CopyFrom(AnpartNr);
  d.Par = Par;
  CopyPart(Bevaegelser, d.Bevaegelser);
  d.BevaegelserIBrug = BevaegelserIBrug;
  d.DelAar.CopyFrom(DelAar);
}

std::unique_ptr<TObjBase> TAnpartObj::CreateCopy() const { return NewCopyOf(*this); }

bool TAnpartObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TAnpartObj&>(*obj);
  return Compared(Tekst.Same(o.Tekst) && AndelPerson1 == o.AndelPerson1 && Type == o.Type &&
                  InputPrincip == o.InputPrincip && SENr == o.SENr && AnpartNr.Same(o.AnpartNr) && SamePairs(Par, o.Par)) &&
         Bevaegelser->IsEqual(o.Bevaegelser.get()) && Compared(BevaegelserIBrug == o.BevaegelserIBrug) &&
         DelAar.Same(o.DelAar);
}

bool TAnpartObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Tekst.IsEmpty() && SENr == 0 && AnpartNr.IsEmpty() && ZeroPairs(Par) &&
         IngenLinjer(*Bevaegelser) && BevaegelserIBrug == 0 && DelAar.IsDefault();
}

// ---- TAktivObj ----
TAktivObj::TAktivObj()
    : AndelPerson1(PRStandarder().StdAndel),
      TilAfgLinjer(std::make_unique<TObjList>()),
      KapitalLinjer(std::make_unique<TObjList>()),
      DriftLinjer(std::make_unique<TObjList>()) {}

TAktivObj::TAktivObj(TStrmDskObj& s) : TBasisObj(s) {
  const uint16_t version = BlokVersion();
  Tekst.Read(s);
  AndelPerson1 = ReadValue<uint8_t>(s);
  RegNr.Read(s);
  for (auto& p : Par) p.Read(s);
  KapitalIBrug = ReadValue<uint8_t>(s);
  TilAfgIBrug = ReadValue<uint8_t>(s);
  DriftIBrug = ReadValue<uint8_t>(s);
  // The lists come in another order than their flags.
  TilAfgLinjer = LaesLinjer(s);
  KapitalLinjer = LaesLinjer(s);
  DriftLinjer = LaesLinjer(s);
  if (version > 155) Solgt[0] = ReadValue<uint8_t>(s);
  if (version > 165) Solgt[1] = ReadValue<uint8_t>(s);
  DelAar.Read(s);
}

size_t TAktivObj::SolgtIndeks(int year) {
  if (year < 1 || year > 2) throw ERangeError("Årsindeks uden for området: " + std::to_string(year));
  return static_cast<size_t>(year - 1);
}

uint8_t TAktivObj::GetSolgt(int year) const { return Solgt[SolgtIndeks(year)]; }
void TAktivObj::SetSolgt(int year, uint8_t v) { Solgt[SolgtIndeks(year)] = v; }

void TAktivObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  WriteValue(s, AndelPerson1);
  RegNr.Write(s);
  for (const auto& p : Par) p.Write(s);
  WriteValue(s, KapitalIBrug);
  WriteValue(s, TilAfgIBrug);
  WriteValue(s, DriftIBrug);
  TilAfgLinjer->Save(s);
  KapitalLinjer->Save(s);
  DriftLinjer->Save(s);
  WriteValue(s, Solgt);
  DelAar.Write(s);
}

void TAktivObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TAktivObj>(dest);
  if (&d == this) return;
  d.Tekst.CopyFrom(Tekst);
  d.AndelPerson1 = AndelPerson1;
  d.RegNr.CopyFrom(RegNr);
  d.Par = Par;
  d.KapitalIBrug = KapitalIBrug;
  d.TilAfgIBrug = TilAfgIBrug;
  d.DriftIBrug = DriftIBrug;
  CopyPart(TilAfgLinjer, d.TilAfgLinjer);
  CopyPart(KapitalLinjer, d.KapitalLinjer);
  CopyPart(DriftLinjer, d.DriftLinjer);
  d.Solgt = Solgt;
  d.DelAar.CopyFrom(DelAar);
}

std::unique_ptr<TObjBase> TAktivObj::CreateCopy() const { return NewCopyOf(*this); }

bool TAktivObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TAktivObj&>(*obj);
  return Compared(Tekst.Same(o.Tekst) && AndelPerson1 == o.AndelPerson1 && RegNr.Same(o.RegNr) && SamePairs(Par, o.Par) &&
                  KapitalIBrug == o.KapitalIBrug && TilAfgIBrug == o.TilAfgIBrug && DriftIBrug == o.DriftIBrug) &&
         TilAfgLinjer->IsEqual(o.TilAfgLinjer.get()) && KapitalLinjer->IsEqual(o.KapitalLinjer.get()) &&
         DriftLinjer->IsEqual(o.DriftLinjer.get()) && Compared(Solgt == o.Solgt) && DelAar.Same(o.DelAar);
}

bool TAktivObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Tekst.IsEmpty() && RegNr.IsEmpty() && ZeroPairs(Par) && KapitalIBrug == 0 &&
         TilAfgIBrug == 0 && DriftIBrug == 0 && Solgt[0] == 0 && Solgt[1] == 0 && IngenLinjer(*TilAfgLinjer) &&
         IngenLinjer(*KapitalLinjer) && IngenLinjer(*DriftLinjer) && DelAar.IsDefault();
}
