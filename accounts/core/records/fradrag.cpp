// Deduction lines.
#include "accounts/core/records/fradrag.h"

TFradrObj::TFradrObj(TStrmDskObj& s) : TBasisObj(s) {
  Tekst.Read(s);
  SkNr = ReadValue<uint16_t>(s);
  Fradrag.Read(s);
  SENr = ReadValue<int32_t>(s);
  KontoNr.Read(s);
  if (BlokVersion() >= 150) KapRegPriv = ReadValue<uint8_t>(s);
  DelAar.Read(s);
}

void TFradrObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  WriteValue(s, SkNr);
  Fradrag.Write(s);
  WriteValue(s, SENr);
  KontoNr.Write(s);
  WriteValue(s, KapRegPriv);
  DelAar.Write(s);
}

void TFradrObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TFradrObj>(dest);
  d.Tekst.CopyFrom(Tekst);
  d.SkNr = SkNr;
  d.Fradrag = Fradrag;
  d.SENr = SENr;
  d.KontoNr.CopyFrom(KontoNr);
  d.KapRegPriv = KapRegPriv;
  d.DelAar.CopyFrom(DelAar);
}

std::unique_ptr<TObjBase> TFradrObj::CreateCopy() const { return NewCopyOf(*this); }

bool TFradrObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TFradrObj&>(*obj);
  return Compared(Tekst.Same(o.Tekst) && SkNr == o.SkNr && Fradrag.SameBytes(o.Fradrag) &&
                  SENr == o.SENr && KontoNr.Same(o.KontoNr) && KapRegPriv == o.KapRegPriv &&
                  DelAar.Same(o.DelAar));
}

bool TFradrObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Tekst.IsEmpty() && KontoNr.IsEmpty() && Fradrag.IsZero() &&
         SENr == 0 && DelAar.IsDefault();
}
