// Bank, cash and other capital records.
#include "accounts/core/records/bank.h"

#include "accounts/core/prkonst.h"

// ---- TBankRntObj ----
TBankRntObj::TBankRntObj(TStrmDskObj& s) : TBasisObj(s) {
  Tekst.Read(s);
  Renteindtaegt.Read(s);
  Renteudgift.Read(s);
  DelAarA.Read(s);
  DelAarB.Read(s);
}

void TBankRntObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  Renteindtaegt.Write(s);
  Renteudgift.Write(s);
  DelAarA.Write(s);
  DelAarB.Write(s);
}

void TBankRntObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TBankRntObj>(dest);
  d.Tekst.CopyFrom(Tekst);
  d.Renteindtaegt = Renteindtaegt;
  d.Renteudgift = Renteudgift;
  d.DelAarA.CopyFrom(DelAarA);
  d.DelAarB.CopyFrom(DelAarB);
}

std::unique_ptr<TObjBase> TBankRntObj::CreateCopy() const { return NewCopyOf(*this); }

bool TBankRntObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TBankRntObj&>(*obj);
  return Compared(Tekst.Same(o.Tekst) && Renteindtaegt.SameBytes(o.Renteindtaegt) &&
                  Renteudgift.SameBytes(o.Renteudgift)) &&
         DelAarA.Same(o.DelAarA) && DelAarB.Same(o.DelAarB);
}

bool TBankRntObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Tekst.IsEmpty() && Renteindtaegt.IsZero() && Renteudgift.IsZero() &&
         DelAarA.IsDefault() && DelAarB.IsDefault();
}

// ---- TBankMlmObj ----
TBankMlmObj::TBankMlmObj() : AndelPerson1(PRStandarder().StdAndel), Renter(std::make_unique<TBankRntObj>()) {}

TBankMlmObj::TBankMlmObj(TStrmDskObj& s) : TBasisObj(s) {
  Tekst.Read(s);
  AndelPerson1 = ReadValue<uint8_t>(s);
  Type = ReadValue<uint8_t>(s);
  ReadTripel(s, Saldo);
  Nettorente.Read(s);
  RenterSpecificeret = ReadValue<uint8_t>(s);
  SENr = ReadValue<int32_t>(s);
  KontoNr.Read(s);
  Renter = s.ReadNextIDAs<TBankRntObj>(cIdBankRnt);
}

void TBankMlmObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  WriteValue(s, AndelPerson1);
  WriteValue(s, Type);
  Saldo.Write(s);
  Nettorente.Write(s);
  WriteValue(s, RenterSpecificeret);
  WriteValue(s, SENr);
  KontoNr.Write(s);
  Renter->Save(s);
}

void TBankMlmObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TBankMlmObj>(dest);
  if (&d == this) return;
  d.Tekst.CopyFrom(Tekst);
  d.AndelPerson1 = AndelPerson1;
  d.Type = Type;
  d.Saldo = Saldo;
  d.Nettorente = Nettorente;
  d.RenterSpecificeret = RenterSpecificeret;
  d.SENr = SENr;
  d.KontoNr.CopyFrom(KontoNr);
  CopyPart(Renter, d.Renter);
}

std::unique_ptr<TObjBase> TBankMlmObj::CreateCopy() const { return NewCopyOf(*this); }

bool TBankMlmObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TBankMlmObj&>(*obj);
  return Compared(Tekst.Same(o.Tekst) && AndelPerson1 == o.AndelPerson1 && Type == o.Type &&
                  Saldo.SameBytes(o.Saldo) && Nettorente.SameBytes(o.Nettorente) &&
                  RenterSpecificeret == o.RenterSpecificeret && SENr == o.SENr && KontoNr.Same(o.KontoNr)) &&
         Renter->IsEqual(o.Renter.get());
}

bool TBankMlmObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Tekst.IsEmpty() && Saldo.IsZero() && Nettorente.IsZero() &&
         RenterSpecificeret == 0 && SENr == 0 && KontoNr.IsEmpty() && Renter->IsEmpty();
}

// ---- TKontantObj ----
TKontantObj::TKontantObj() : AndelPerson1(PRStandarder().StdAndel) {}

TKontantObj::TKontantObj(TStrmDskObj& s) : TBasisObj(s) {
  Tekst.Read(s);
  AndelPerson1 = ReadValue<uint8_t>(s);
  ReadTripel(s, Beloeb);
}

void TKontantObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  WriteValue(s, AndelPerson1);
  Beloeb.Write(s);
}

void TKontantObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TKontantObj>(dest);
  d.Tekst.CopyFrom(Tekst);
  d.AndelPerson1 = AndelPerson1;
  d.Beloeb = Beloeb;
}

std::unique_ptr<TObjBase> TKontantObj::CreateCopy() const { return NewCopyOf(*this); }

bool TKontantObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TKontantObj&>(*obj);
  return Compared(Tekst.Same(o.Tekst) && AndelPerson1 == o.AndelPerson1 && Beloeb.SameBytes(o.Beloeb));
}

bool TKontantObj::IsEmpty() const { return TBasisObj::IsEmpty() && Tekst.IsEmpty() && Beloeb.IsZero(); }

// ---- TUbeskattetObj ----
TUbeskattetObj::TUbeskattetObj() : VurdPrincip(PRStandarder().PlacUbeskatIndk) {}

TUbeskattetObj::TUbeskattetObj(TStrmDskObj& s) : TKontantObj(s) {
  Afgift.Read(s);
  SENr = ReadValue<int32_t>(s);
  OplSeddelNr = ReadValue<uint16_t>(s);
  OplSeddelFelt = ReadValue<uint8_t>(s);
  VurdPrincip = BlokVersion() >= 175 ? ReadValue<uint8_t>(s) : PRStandarder().PlacUbeskatIndk;
}

void TUbeskattetObj::Save(TStrmDskObj& s) const {
  TKontantObj::Save(s);
  Afgift.Write(s);
  WriteValue(s, SENr);
  WriteValue(s, OplSeddelNr);
  WriteValue(s, OplSeddelFelt);
  WriteValue(s, VurdPrincip);
}

void TUbeskattetObj::CopyTo(TObjBase& dest) const {
  TKontantObj::CopyTo(dest);
  auto& d = CastDest<TUbeskattetObj>(dest);
  d.Afgift = Afgift;
  d.SENr = SENr;
  d.OplSeddelNr = OplSeddelNr;
  d.OplSeddelFelt = OplSeddelFelt;
  d.VurdPrincip = VurdPrincip;
}

std::unique_ptr<TObjBase> TUbeskattetObj::CreateCopy() const { return NewCopyOf(*this); }

bool TUbeskattetObj::IsEqual(const TObjBase* obj) const {
  if (!TKontantObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TUbeskattetObj&>(*obj);
  return Compared(Afgift.SameBytes(o.Afgift) && SENr == o.SENr && OplSeddelNr == o.OplSeddelNr &&
                  OplSeddelFelt == o.OplSeddelFelt && VurdPrincip == o.VurdPrincip);
}

bool TUbeskattetObj::IsEmpty() const {
  return TKontantObj::IsEmpty() && Afgift.IsZero() && SENr == 0 && OplSeddelNr == 0 && OplSeddelFelt == 0;
}

// ---- TDivKapObj ----
TDivKapObj::TDivKapObj() : VurdPrincip(PRStandarder().DivKapStd) {}

TDivKapObj::TDivKapObj(TStrmDskObj& s) : TKontantObj(s) {
  KapitalIndk.Read(s);
  SENr = ReadValue<int32_t>(s);
  KontoNr.Read(s);
  if (BlokVersion() >= 150) {
    VurdPrincip = ReadValue<uint8_t>(s);
    Mellemregning = ReadValue<uint8_t>(s);
  } else {
    VurdPrincip = PRStandarder().DivKapStd;
  }
  DelAar.Read(s);
}

void TDivKapObj::Save(TStrmDskObj& s) const {
  TKontantObj::Save(s);
  KapitalIndk.Write(s);
  WriteValue(s, SENr);
  KontoNr.Write(s);
  WriteValue(s, VurdPrincip);
  WriteValue(s, Mellemregning);
  DelAar.Write(s);
}

void TDivKapObj::CopyTo(TObjBase& dest) const {
  TKontantObj::CopyTo(dest);
  auto& d = CastDest<TDivKapObj>(dest);
  d.KapitalIndk = KapitalIndk;
  d.SENr = SENr;
  d.KontoNr.CopyFrom(KontoNr);
  d.VurdPrincip = VurdPrincip;
  d.Mellemregning = Mellemregning;
  d.DelAar.CopyFrom(DelAar);
}

std::unique_ptr<TObjBase> TDivKapObj::CreateCopy() const { return NewCopyOf(*this); }

bool TDivKapObj::IsEqual(const TObjBase* obj) const {
  if (!TKontantObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TDivKapObj&>(*obj);
  return Compared(KapitalIndk.SameBytes(o.KapitalIndk) && SENr == o.SENr && KontoNr.Same(o.KontoNr) &&
                  VurdPrincip == o.VurdPrincip && Mellemregning == o.Mellemregning) &&
         DelAar.Same(o.DelAar);
}

bool TDivKapObj::IsEmpty() const {
  return TKontantObj::IsEmpty() && KapitalIndk.IsZero() && SENr == 0 && KontoNr.IsEmpty() && Mellemregning == 0 &&
         DelAar.IsDefault();
}
