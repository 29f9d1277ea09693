// The part-year record and the income records.
#include "accounts/core/records/indkomst.h"

// ---- TDelAarObj ----
TDelAarObj::TDelAarObj(TStrmDskObj& s) : TBasisObj(s) {
  InputPrincip = ReadValue<uint8_t>(s);
  OmregnMetode = ReadValue<uint8_t>(s);
  AntalDage = ReadValue<double>(s);
  AntalMdr = ReadValue<double>(s);
  Reservepar1.Read(s);
  Reservepar2.Read(s);
}

void TDelAarObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  WriteValue(s, InputPrincip);
  WriteValue(s, OmregnMetode);
  WriteValue(s, AntalDage);
  WriteValue(s, AntalMdr);
  Reservepar1.Write(s);
  Reservepar2.Write(s);
}

void TDelAarObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TDelAarObj>(dest);
  d.InputPrincip = InputPrincip;
  d.OmregnMetode = OmregnMetode;
  d.AntalDage = AntalDage;
  d.AntalMdr = AntalMdr;
  d.Reservepar1 = Reservepar1;
  d.Reservepar2 = Reservepar2;
}

std::unique_ptr<TObjBase> TDelAarObj::CreateCopy() const { return NewCopyOf(*this); }

bool TDelAarObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TDelAarObj&>(*obj);
  return Compared(InputPrincip == o.InputPrincip && OmregnMetode == o.OmregnMetode &&
                  AntalDage == o.AntalDage && AntalMdr == o.AntalMdr &&
                  Reservepar1.SameBytes(o.Reservepar1) && Reservepar2.SameBytes(o.Reservepar2));
}

bool TDelAarObj::IsDefault() const {
  return TBasisObj::IsEmpty() && InputPrincip == 1 && OmregnMetode == 1 && AntalDage == 0 &&
         AntalMdr == 0 && Reservepar1.IsZero() && Reservepar2.IsZero();
}

// ---- TDelAarPar ----
TDelAarObj& TDelAarPar::operator[](int year) {
  if (year < 1 || year > 2) throw ERangeError("Årsindeks uden for området: " + std::to_string(year));
  return *Par[static_cast<size_t>(year - 1)];
}

const TDelAarObj& TDelAarPar::operator[](int year) const {
  return (*const_cast<TDelAarPar*>(this))[year];
}

void TDelAarPar::Read(TStrmDskObj& s) {
  if (BlokVersion() <= 155) {
    Par = {std::make_unique<TDelAarObj>(), std::make_unique<TDelAarObj>()};
    return;
  }
  auto first = s.ReadNextIDAs<TDelAarObj>(cIdDelAar);
  auto second = s.ReadNextIDAs<TDelAarObj>(cIdDelAar);
  Par = {std::move(first), std::move(second)};
}

void TDelAarPar::Write(TStrmDskObj& s) const {
  for (const auto& p : Par) p->Save(s);
}

bool TDelAarPar::Same(const TDelAarPar& o) const {
  return Par[0]->IsEqual(o.Par[0].get()) && Par[1]->IsEqual(o.Par[1].get());
}

void TDelAarPar::CopyFrom(const TDelAarPar& o) {
  for (size_t i = 0; i < Par.size(); ++i) o.Par[i]->CopyTo(*Par[i]);
}

bool TDelAarPar::IsDefault() const { return Par[0]->IsDefault() && Par[1]->IsDefault(); }

// ---- TLonIndkObj ----
TLonIndkObj::TLonIndkObj(TStrmDskObj& s) : TBasisObj(s) {
  Tekst.Read(s);
  SkNr = ReadValue<uint16_t>(s);
  Indkomst.Read(s);
  AMBidrag.Read(s);
  if (BlokVersion() != 100) SPBidrag.Read(s);
  AZedi.Read(s);
  SENr = ReadValue<int32_t>(s);
  OplSeddelNr = ReadValue<uint16_t>(s);
  OplSeddelFelt = ReadValue<uint8_t>(s);
  DelAar.Read(s);
}

void TLonIndkObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  WriteValue(s, SkNr);
  Indkomst.Write(s);
  AMBidrag.Write(s);
  SPBidrag.Write(s);
  AZedi.Write(s);
  WriteValue(s, SENr);
  WriteValue(s, OplSeddelNr);
  WriteValue(s, OplSeddelFelt);
  DelAar.Write(s);
}

void TLonIndkObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TLonIndkObj>(dest);
  d.Tekst.CopyFrom(Tekst);
  d.SkNr = SkNr;
  d.Indkomst = Indkomst;
  d.AMBidrag = AMBidrag;
  d.SPBidrag = SPBidrag;
  d.AZedi = AZedi;
  d.SENr = SENr;
  d.OplSeddelNr = OplSeddelNr;
  d.OplSeddelFelt = OplSeddelFelt;
  d.DelAar.CopyFrom(DelAar);
}

std::unique_ptr<TObjBase> TLonIndkObj::CreateCopy() const { return NewCopyOf(*this); }

bool TLonIndkObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TLonIndkObj&>(*obj);
  return Compared(Tekst.Same(o.Tekst) && SkNr == o.SkNr && Indkomst.SameBytes(o.Indkomst) &&
                  AMBidrag.SameBytes(o.AMBidrag) && SPBidrag.SameBytes(o.SPBidrag) &&
                  AZedi.SameBytes(o.AZedi) && SENr == o.SENr && OplSeddelNr == o.OplSeddelNr &&
                  OplSeddelFelt == o.OplSeddelFelt && DelAar.Same(o.DelAar));
}

bool TLonIndkObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Tekst.IsEmpty() && Indkomst.IsZero() && AMBidrag.IsZero() &&
         SPBidrag.IsZero() && AZedi.IsZero() && SENr == 0 && DelAar.IsDefault();
}

// ---- TSoIndkObj ----
TSoIndkObj::TSoIndkObj(TStrmDskObj& s) : TLonIndkObj(s) {
  AntalDage = ReadValue<double>(s);
  if (BlokVersion() >= 150) FradragsIndkomst.Read(s);
}

void TSoIndkObj::Save(TStrmDskObj& s) const {
  TLonIndkObj::Save(s);
  WriteValue(s, AntalDage);
  FradragsIndkomst.Write(s);
}

void TSoIndkObj::CopyTo(TObjBase& dest) const {
  TLonIndkObj::CopyTo(dest);
  auto& d = CastDest<TSoIndkObj>(dest);
  d.AntalDage = AntalDage;
  d.FradragsIndkomst = FradragsIndkomst;
}

std::unique_ptr<TObjBase> TSoIndkObj::CreateCopy() const { return NewCopyOf(*this); }

bool TSoIndkObj::IsEqual(const TObjBase* obj) const {
  if (!TLonIndkObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TSoIndkObj&>(*obj);
  return Compared(AntalDage == o.AntalDage && FradragsIndkomst.SameBytes(o.FradragsIndkomst));
}

bool TSoIndkObj::IsEmpty() const {
  return TLonIndkObj::IsEmpty() && AntalDage == 0 && FradragsIndkomst.IsZero();
}

// ---- TPersGoderObj ----
TPersGoderObj::TPersGoderObj(TStrmDskObj& s) : TBasisObj(s) {
  Tekst.Read(s);
  Indkomst.Read(s);
  SENr = ReadValue<int32_t>(s);
  OplSeddelNr = ReadValue<uint16_t>(s);
  OplSeddelFelt = ReadValue<uint8_t>(s);
}

void TPersGoderObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  Indkomst.Write(s);
  WriteValue(s, SENr);
  WriteValue(s, OplSeddelNr);
  WriteValue(s, OplSeddelFelt);
}

void TPersGoderObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TPersGoderObj>(dest);
  d.Tekst.CopyFrom(Tekst);
  d.Indkomst = Indkomst;
  d.SENr = SENr;
  d.OplSeddelNr = OplSeddelNr;
  d.OplSeddelFelt = OplSeddelFelt;
}

std::unique_ptr<TObjBase> TPersGoderObj::CreateCopy() const { return NewCopyOf(*this); }

bool TPersGoderObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TPersGoderObj&>(*obj);
  return Compared(Tekst.Same(o.Tekst) && Indkomst.SameBytes(o.Indkomst) && SENr == o.SENr &&
                  OplSeddelNr == o.OplSeddelNr && OplSeddelFelt == o.OplSeddelFelt);
}

bool TPersGoderObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Tekst.IsEmpty() && Indkomst.IsZero() && SENr == 0;
}

// ---- TJubiIndkObj ----
TJubiIndkObj::TJubiIndkObj(TStrmDskObj& s) : TBasisObj(s) {
  Tekst.Read(s);
  Indkomst.Read(s);
  HerafPension.Read(s);
  HerafTingsgaver.Read(s);
  SENr = ReadValue<int32_t>(s);
  OplSeddelNr = ReadValue<uint16_t>(s);
  OplSeddelFelt = ReadValue<uint8_t>(s);
  if (BlokVersion() > 125) GamleRegler = ReadValue<uint8_t>(s);
  if (BlokVersion() >= 210) Type = ReadValue<uint8_t>(s);
}

void TJubiIndkObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  Indkomst.Write(s);
  HerafPension.Write(s);
  HerafTingsgaver.Write(s);
  WriteValue(s, SENr);
  WriteValue(s, OplSeddelNr);
  WriteValue(s, OplSeddelFelt);
  WriteValue(s, GamleRegler);
  WriteValue(s, Type);
}

void TJubiIndkObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TJubiIndkObj>(dest);
  d.Tekst.CopyFrom(Tekst);
  d.Indkomst = Indkomst;
  d.HerafPension = HerafPension;
  d.HerafTingsgaver = HerafTingsgaver;
  d.SENr = SENr;
  d.OplSeddelNr = OplSeddelNr;
  d.OplSeddelFelt = OplSeddelFelt;
  d.GamleRegler = GamleRegler;
  d.Type = Type;
}

std::unique_ptr<TObjBase> TJubiIndkObj::CreateCopy() const { return NewCopyOf(*this); }

bool TJubiIndkObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TJubiIndkObj&>(*obj);
  return Compared(Tekst.Same(o.Tekst) && Indkomst.SameBytes(o.Indkomst) &&
                  HerafPension.SameBytes(o.HerafPension) &&
                  HerafTingsgaver.SameBytes(o.HerafTingsgaver) && SENr == o.SENr &&
                  OplSeddelNr == o.OplSeddelNr && OplSeddelFelt == o.OplSeddelFelt &&
                  GamleRegler == o.GamleRegler && Type == o.Type);
}

bool TJubiIndkObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Tekst.IsEmpty() && Indkomst.IsZero() && HerafPension.IsZero() &&
         HerafTingsgaver.IsZero() && SENr == 0;
}

// ---- TForskudtIndkObj ----
TForskudtIndkObj::TForskudtIndkObj(TStrmDskObj& s) : TBasisObj(s) {
  const uint16_t version = BlokVersion();
  Loenindkomst = ReadValue<double>(s);
  AMBidrag = ReadValue<double>(s);
  if (version == 100 || version == 110 || version == 115) (void)ReadValue<double>(s);  // former first half
  SPBidrag = ReadValue<double>(s);
  JubiNyeRegler = ReadValue<double>(s);
  SENr = ReadValue<int32_t>(s);
  if (version > 125) JubiGamleRegler = ReadValue<double>(s);
  if (version >= 210) {
    Forskerloen = ReadValue<double>(s);
    ForskerJubi = ReadValue<double>(s);
  }
}

void TForskudtIndkObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  WriteValue(s, Loenindkomst);
  WriteValue(s, AMBidrag);
  WriteValue(s, SPBidrag);
  WriteValue(s, JubiNyeRegler);
  WriteValue(s, SENr);
  WriteValue(s, JubiGamleRegler);
  WriteValue(s, Forskerloen);
  WriteValue(s, ForskerJubi);
}

void TForskudtIndkObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TForskudtIndkObj>(dest);
  d.Loenindkomst = Loenindkomst;
  d.AMBidrag = AMBidrag;
  d.SPBidrag = SPBidrag;
  d.JubiNyeRegler = JubiNyeRegler;
  d.SENr = SENr;
  d.JubiGamleRegler = JubiGamleRegler;
  d.Forskerloen = Forskerloen;
  d.ForskerJubi = ForskerJubi;
}

std::unique_ptr<TObjBase> TForskudtIndkObj::CreateCopy() const { return NewCopyOf(*this); }

bool TForskudtIndkObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TForskudtIndkObj&>(*obj);
  return Compared(Loenindkomst == o.Loenindkomst && AMBidrag == o.AMBidrag &&
                  SPBidrag == o.SPBidrag && JubiNyeRegler == o.JubiNyeRegler && SENr == o.SENr &&
                  JubiGamleRegler == o.JubiGamleRegler && Forskerloen == o.Forskerloen &&
                  ForskerJubi == o.ForskerJubi);
}

bool TForskudtIndkObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Loenindkomst == 0 && AMBidrag == 0 && SPBidrag == 0 &&
         JubiNyeRegler == 0 && SENr == 0 && JubiGamleRegler == 0 && Forskerloen == 0 &&
         ForskerJubi == 0;
}
