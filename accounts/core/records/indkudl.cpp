// Income-equalisation and correction records.
#include "accounts/core/records/indkudl.h"

#include "accounts/core/prkonst.h"
#include "accounts/core/records/virktal.h"

// ---- TIndkomstUdligningObj ----
TIndkomstUdligningObj::TIndkomstUdligningObj()
    : AndelPerson1(PRStandarder().StdAndel),
      UdlType(PRStandarder().IndkUdlStd1),
      ZediType(PRStandarder().IndkUdlStd2),
      VurdPrincipHenl(PRStandarder().IndkUdlStd3),
      VurdPrincipZedi(PRStandarder().UdsZediVurd) {
  Tal[3].Set(1, PRStandarder().UdsZediPctNuAar);
  Tal[3].Set(2, PRStandarder().UdsZediPctExAar);
  Tal[3].Set(3, PRStandarder().NulBeloeb);
}

TIndkomstUdligningObj::TIndkomstUdligningObj(TStrmDskObj& s) : TBasisObj(s) {
  UdlNr = ReadValue<uint16_t>(s);
  Tekst.Read(s);
  AndelPerson1 = ReadValue<uint8_t>(s);
  UdlType = ReadValue<uint8_t>(s);
  ZediType = ReadValue<uint8_t>(s);
  VurdPrincipHenl = ReadValue<uint8_t>(s);
  VurdPrincipZedi = ReadValue<uint8_t>(s);
  SENr = ReadValue<int32_t>(s);
  KontoNr.Read(s);
  for (auto& t : Tal) t.Read(s);
  VurdPrincipZedi = ZediPlaceringVedLaesning(VurdPrincipZedi);
}

void TIndkomstUdligningObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  WriteValue(s, UdlNr);
  Tekst.Write(s);
  WriteValue(s, AndelPerson1);
  WriteValue(s, UdlType);
  WriteValue(s, ZediType);
  WriteValue(s, VurdPrincipHenl);
  WriteValue(s, VurdPrincipZedi);
  WriteValue(s, SENr);
  KontoNr.Write(s);
  for (const auto& t : Tal) t.Write(s);
}

void TIndkomstUdligningObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TIndkomstUdligningObj>(dest);
  d.UdlNr = UdlNr;
  d.Tekst.CopyFrom(Tekst);
  d.AndelPerson1 = AndelPerson1;
  d.UdlType = UdlType;
  d.ZediType = ZediType;
  d.VurdPrincipHenl = VurdPrincipHenl;
  d.VurdPrincipZedi = VurdPrincipZedi;
  d.SENr = SENr;
  d.KontoNr.CopyFrom(KontoNr);
  d.Tal = Tal;
}

std::unique_ptr<TObjBase> TIndkomstUdligningObj::CreateCopy() const { return NewCopyOf(*this); }

bool TIndkomstUdligningObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TIndkomstUdligningObj&>(*obj);
  bool same = UdlNr == o.UdlNr && Tekst.Same(o.Tekst) && AndelPerson1 == o.AndelPerson1 && UdlType == o.UdlType &&
              ZediType == o.ZediType && VurdPrincipHenl == o.VurdPrincipHenl &&
              VurdPrincipZedi == o.VurdPrincipZedi && SENr == o.SENr && KontoNr.Same(o.KontoNr) &&
              SamePairs(Tal, o.Tal);
  return Compared(same);
}

bool TIndkomstUdligningObj::IsEmpty() const {
  if (!TBasisObj::IsEmpty() || UdlNr != 0 || !Tekst.IsEmpty() || SENr != 0 || !KontoNr.IsEmpty()) return false;
  for (int k : {0, 1, 2, 4, 5})
    if (!Tal[static_cast<size_t>(k)].IsZero()) return false;
  const TPRStandarder& st = PRStandarder();
  return Tal[3].Get(1) == st.UdsZediPctNuAar && Tal[3].Get(2) == st.UdsZediPctExAar && Tal[3].Get(3) == st.NulBeloeb;
}

// ---- TKorrektionObj ----
TKorrektionObj::TKorrektionObj(TStrmDskObj& s) : TBasisObj(s) {
  Tekst.Read(s);
  KorrType = ReadValue<uint8_t>(s);
  KorrFlag = ReadValue<uint8_t>(s);
  KorrBeloeb1.Read(s);
  KorrBeloeb2.Read(s);
}

void TKorrektionObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  WriteValue(s, KorrType);
  WriteValue(s, KorrFlag);
  KorrBeloeb1.Write(s);
  KorrBeloeb2.Write(s);
}

void TKorrektionObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TKorrektionObj>(dest);
  d.Tekst.CopyFrom(Tekst);
  d.KorrType = KorrType;
  d.KorrFlag = KorrFlag;
  d.KorrBeloeb1 = KorrBeloeb1;
  d.KorrBeloeb2 = KorrBeloeb2;
}

std::unique_ptr<TObjBase> TKorrektionObj::CreateCopy() const { return NewCopyOf(*this); }

bool TKorrektionObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TKorrektionObj&>(*obj);
  return Compared(Tekst.Same(o.Tekst) && KorrType == o.KorrType && KorrFlag == o.KorrFlag &&
                  KorrBeloeb1.SameBytes(o.KorrBeloeb1) && KorrBeloeb2.SameBytes(o.KorrBeloeb2));
}

bool TKorrektionObj::IsDefault() const {
  return TBasisObj::IsEmpty() && Tekst.IsEmpty() && KorrFlag == 0 && KorrBeloeb1.IsZero() && KorrBeloeb2.IsZero();
}
