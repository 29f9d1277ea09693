// Securities records.
#include "accounts/core/records/vpapir.h"

#include "accounts/core/prkonst.h"

// ---- TVPapirObj ----
TVPapirObj::TVPapirObj() : TVPapirObj(PRStandarder().VPapirStdInput) {}

TVPapirObj::TVPapirObj(uint8_t inputPrincip)
    : AndelPerson1(PRStandarder().StdAndel), InputPrincip(inputPrincip), Handler(std::make_unique<TObjList>()) {
  for (int i = 1; i <= 3; ++i) Kurs.Set(i, PRStandarder().StdKurs);
}

TVPapirObj::TVPapirObj(TStrmDskObj& s) : TBasisObj(s) {
  const uint16_t version = BlokVersion();
  Tekst.Read(s);
  AndelPerson1 = ReadValue<uint8_t>(s);
  PapirType = ReadValue<uint8_t>(s);
  InputPrincip = ReadValue<uint8_t>(s);
  SENr = ReadValue<int32_t>(s);
  KontoNr.Read(s);
  FondsKode.Read(s);
  Beholdning.Read(s);
  Kurs.Read(s);
  for (auto& p : Par) p.Read(s);
  Handler = s.ReadNextIDAs<TObjList>(105);
  HarHandler = ReadValue<uint8_t>(s);
  if (!BlokFoer120() && version != 120) FraVaerdipapirmodul = ReadValue<uint8_t>(s);
  if (version >= 180) {
    TypeAktObl = ReadValue<uint8_t>(s);
    VurdPrincip = ReadValue<uint8_t>(s);
  }
}

void TVPapirObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  WriteValue(s, AndelPerson1);
  WriteValue(s, PapirType);
  WriteValue(s, InputPrincip);
  WriteValue(s, SENr);
  KontoNr.Write(s);
  FondsKode.Write(s);
  Beholdning.Write(s);
  Kurs.Write(s);
  for (const auto& p : Par) p.Write(s);
  Handler->Save(s);
  WriteValue(s, HarHandler);
  WriteValue(s, FraVaerdipapirmodul);
  WriteValue(s, TypeAktObl);
  WriteValue(s, VurdPrincip);
}

void TVPapirObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TVPapirObj>(dest);
  if (&d == this) return;
  d.Tekst.CopyFrom(Tekst);
  d.AndelPerson1 = AndelPerson1;
  d.PapirType = PapirType;
  d.TypeAktObl = TypeAktObl;
  d.InputPrincip = InputPrincip;
  d.VurdPrincip = VurdPrincip;
  d.SENr = SENr;
  d.KontoNr.CopyFrom(KontoNr);
  d.FondsKode.CopyFrom(FondsKode);
  d.Beholdning = Beholdning;
  d.Kurs = Kurs;
  d.Par = Par;
  CopyPart(Handler, d.Handler);
  d.HarHandler = HarHandler;
  d.FraVaerdipapirmodul = FraVaerdipapirmodul;
}

std::unique_ptr<TObjBase> TVPapirObj::CreateCopy() const { return NewCopyOf(*this); }

bool TVPapirObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TVPapirObj&>(*obj);
  return Compared(Tekst.Same(o.Tekst) && AndelPerson1 == o.AndelPerson1 && PapirType == o.PapirType &&
                  TypeAktObl == o.TypeAktObl && InputPrincip == o.InputPrincip && VurdPrincip == o.VurdPrincip &&
                  SENr == o.SENr && KontoNr.Same(o.KontoNr) && FondsKode.Same(o.FondsKode) &&
                  Beholdning.SameBytes(o.Beholdning) && Kurs.SameBytes(o.Kurs) && SamePairs(Par, o.Par)) &&
         Handler->IsEqual(o.Handler.get()) &&
         Compared(HarHandler == o.HarHandler && FraVaerdipapirmodul == o.FraVaerdipapirmodul);
}

bool TVPapirObj::IsEmpty() const {
  for (int i = 1; i <= 3; ++i)
    if (Kurs.Get(i) != 100) return false;
  return TBasisObj::IsEmpty() && Tekst.IsEmpty() && SENr == 0 && KontoNr.IsEmpty() && FondsKode.IsEmpty() &&
         Beholdning.IsZero() && ZeroPairs(Par) && IngenLinjer(*Handler) && HarHandler == 0 && FraVaerdipapirmodul == 0;
}

// ---- TObligationObj ----
TObligationObj::TObligationObj() : TVPapirObj(PRStandarder().OblInput) {}

TObligationObj::TObligationObj(TStrmDskObj& s) : TVPapirObj(s) {
  for (auto& p : ObliPar) p.Read(s);
  DelAarA.Read(s);
  DelAarB.Read(s);
  DelAarC.Read(s);
}

void TObligationObj::Save(TStrmDskObj& s) const {
  TVPapirObj::Save(s);
  for (const auto& p : ObliPar) p.Write(s);
  DelAarA.Write(s);
  DelAarB.Write(s);
  DelAarC.Write(s);
}

void TObligationObj::CopyTo(TObjBase& dest) const {
  TVPapirObj::CopyTo(dest);
  auto& d = CastDest<TObligationObj>(dest);
  if (&d == this) return;
  d.ObliPar = ObliPar;
  d.DelAarA.CopyFrom(DelAarA);
  d.DelAarB.CopyFrom(DelAarB);
  d.DelAarC.CopyFrom(DelAarC);
}

std::unique_ptr<TObjBase> TObligationObj::CreateCopy() const { return NewCopyOf(*this); }

bool TObligationObj::IsEqual(const TObjBase* obj) const {
  if (!TVPapirObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TObligationObj&>(*obj);
  return Compared(SamePairs(ObliPar, o.ObliPar)) && DelAarA.Same(o.DelAarA) && DelAarB.Same(o.DelAarB) &&
         DelAarC.Same(o.DelAarC);
}

bool TObligationObj::IsEmpty() const {
  return TVPapirObj::IsEmpty() && ZeroPairs(ObliPar) && DelAarA.IsDefault() && DelAarB.IsDefault() &&
         DelAarC.IsDefault();
}

// ---- TAktieObj ----
TAktieObj::TAktieObj() : TVPapirObj(PRStandarder().AktInput) { VurdPrincip = PRStandarder().PlacAktier; }

TAktieObj::TAktieObj(TStrmDskObj& s) : TVPapirObj(s) {
  const uint16_t version = BlokVersion();
  if (version < 180) VurdPrincip = PRStandarder().PlacAktier;
  for (size_t i = 0; i < 6; ++i) AktiePar[i].Read(s);
  if (version > 135) AktiePar[6].Read(s);
  DelAarA.Read(s);
  DelAarB.Read(s);
}

void TAktieObj::Save(TStrmDskObj& s) const {
  TVPapirObj::Save(s);
  for (const auto& p : AktiePar) p.Write(s);
  DelAarA.Write(s);
  DelAarB.Write(s);
}

void TAktieObj::CopyTo(TObjBase& dest) const {
  TVPapirObj::CopyTo(dest);
  auto& d = CastDest<TAktieObj>(dest);
  if (&d == this) return;
  d.AktiePar = AktiePar;
  d.DelAarA.CopyFrom(DelAarA);
  d.DelAarB.CopyFrom(DelAarB);
}

std::unique_ptr<TObjBase> TAktieObj::CreateCopy() const { return NewCopyOf(*this); }

bool TAktieObj::IsEqual(const TObjBase* obj) const {
  if (!TVPapirObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TAktieObj&>(*obj);
  return Compared(SamePairs(AktiePar, o.AktiePar)) && DelAarA.Same(o.DelAarA) && DelAarB.Same(o.DelAarB);
}

bool TAktieObj::IsEmpty() const {
  return TVPapirObj::IsEmpty() && ZeroPairs(AktiePar) && DelAarA.IsDefault() && DelAarB.IsDefault();
}

// ---- TPanteBrevObj ----
TPanteBrevObj::TPanteBrevObj() : TVPapirObj(PRStandarder().PanInput) {}

TPanteBrevObj::TPanteBrevObj(TStrmDskObj& s) : TVPapirObj(s) {
  for (auto& p : PantPar) p.Read(s);
  DelAarA.Read(s);
  DelAarB.Read(s);
}

void TPanteBrevObj::Save(TStrmDskObj& s) const {
  TVPapirObj::Save(s);
  for (const auto& p : PantPar) p.Write(s);
  DelAarA.Write(s);
  DelAarB.Write(s);
}

void TPanteBrevObj::CopyTo(TObjBase& dest) const {
  TVPapirObj::CopyTo(dest);
  auto& d = CastDest<TPanteBrevObj>(dest);
  if (&d == this) return;
  d.PantPar = PantPar;
  d.DelAarA.CopyFrom(DelAarA);
  d.DelAarB.CopyFrom(DelAarB);
}

std::unique_ptr<TObjBase> TPanteBrevObj::CreateCopy() const { return NewCopyOf(*this); }

bool TPanteBrevObj::IsEqual(const TObjBase* obj) const {
  if (!TVPapirObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TPanteBrevObj&>(*obj);
  return Compared(SamePairs(PantPar, o.PantPar)) && DelAarA.Same(o.DelAarA) && DelAarB.Same(o.DelAarB);
}

bool TPanteBrevObj::IsEmpty() const {
  return TVPapirObj::IsEmpty() && ZeroPairs(PantPar) && DelAarA.IsDefault() && DelAarB.IsDefault();
}

TDelAarObj* TPanteBrevObj::GetDelAar(int year, int kind) {
  if (kind == 0) return &DelAarA[year];
  if (kind == 1) return &DelAarB[year];
  return nullptr;
}

// ---- TInvesteringObj ----
TInvesteringObj::TInvesteringObj() : TVPapirObj(PRStandarder().InvInput) {}

TInvesteringObj::TInvesteringObj(TStrmDskObj& s) : TVPapirObj(s) {
  const uint16_t version = BlokVersion();
  for (size_t i = 0; i < 7; ++i) InvPar[i].Read(s);
  if (version > 130) InvPar[8].Read(s), InvPar[9].Read(s);
  if (version > 135)
    for (size_t i = 10; i < 13; ++i) InvPar[i].Read(s);
  if (version >= 190) InvPar[7].Read(s);
  DelAarA.Read(s);
  DelAarB.Read(s);
  DelAarC.Read(s);
}

void TInvesteringObj::Save(TStrmDskObj& s) const {
  TVPapirObj::Save(s);
  for (size_t i : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 7}) InvPar[i].Write(s);
  DelAarA.Write(s);
  DelAarB.Write(s);
  DelAarC.Write(s);
}

void TInvesteringObj::CopyTo(TObjBase& dest) const {
  TVPapirObj::CopyTo(dest);
  auto& d = CastDest<TInvesteringObj>(dest);
  if (&d == this) return;
  d.InvPar = InvPar;
  d.DelAarA.CopyFrom(DelAarA);
  d.DelAarB.CopyFrom(DelAarB);
  d.DelAarC.CopyFrom(DelAarC);
}

std::unique_ptr<TObjBase> TInvesteringObj::CreateCopy() const { return NewCopyOf(*this); }

bool TInvesteringObj::IsEqual(const TObjBase* obj) const {
  if (!TVPapirObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TInvesteringObj&>(*obj);
  return Compared(SamePairs(InvPar, o.InvPar)) && DelAarA.Same(o.DelAarA) && DelAarB.Same(o.DelAarB) &&
         DelAarC.Same(o.DelAarC);
}

bool TInvesteringObj::IsEmpty() const {
  return TVPapirObj::IsEmpty() && ZeroPairs(InvPar) && DelAarA.IsDefault() && DelAarB.IsDefault() &&
         DelAarC.IsDefault();
}
