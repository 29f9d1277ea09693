// Recaptured depreciation and pension savings.
#include "accounts/core/records/pensafskr.h"

// ---- TAfskrivningObj ----
TAfskrivningObj::TAfskrivningObj(TStrmDskObj& s) : TBasisObj(s) {
  Tekst.Read(s);
  Indkomst.Read(s);
  SENr = ReadValue<int32_t>(s);
}

void TAfskrivningObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  Indkomst.Write(s);
  WriteValue(s, SENr);
}

void TAfskrivningObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TAfskrivningObj>(dest);
  d.Tekst.CopyFrom(Tekst);
  d.Indkomst = Indkomst;
  d.SENr = SENr;
}

std::unique_ptr<TObjBase> TAfskrivningObj::CreateCopy() const { return NewCopyOf(*this); }

bool TAfskrivningObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TAfskrivningObj&>(*obj);
  return Compared(Tekst.Same(o.Tekst) && Indkomst.SameBytes(o.Indkomst) && SENr == o.SENr);
}

bool TAfskrivningObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Tekst.IsEmpty() && Indkomst.IsZero() && SENr == 0;
}

// ---- TPensOpsparObj ----
TPensOpsparObj::TPensOpsparObj(TStrmDskObj& s) : TBasisObj(s) {
  Tekst.Read(s);
  Beloeb1.Read(s);
  Beloeb2.Read(s);
  Nummer = ReadValue<int32_t>(s);
  Tekst2.Read(s);
}

void TPensOpsparObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  Beloeb1.Write(s);
  Beloeb2.Write(s);
  WriteValue(s, Nummer);
  Tekst2.Write(s);
}

void TPensOpsparObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TPensOpsparObj>(dest);
  d.Tekst.CopyFrom(Tekst);
  d.Beloeb1 = Beloeb1;
  d.Beloeb2 = Beloeb2;
  d.Nummer = Nummer;
  d.Tekst2.CopyFrom(Tekst2);
}

std::unique_ptr<TObjBase> TPensOpsparObj::CreateCopy() const { return NewCopyOf(*this); }

bool TPensOpsparObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TPensOpsparObj&>(*obj);
  return Compared(Tekst.Same(o.Tekst) && Beloeb1.SameBytes(o.Beloeb1) &&
                  Beloeb2.SameBytes(o.Beloeb2) && Nummer == o.Nummer && Tekst2.Same(o.Tekst2));
}

bool TPensOpsparObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Tekst.IsEmpty() && Beloeb1.IsZero() && Beloeb2.IsZero() &&
         Nummer == 0 && Tekst2.IsEmpty();
}
