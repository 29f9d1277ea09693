// Business figures and reserve records.
#include "accounts/core/records/virktal.h"

#include "accounts/core/prkonst.h"

uint8_t ZediPlaceringVedLaesning(uint8_t vurdPrincipZedi) {
  if (BlokVersion() <= 200 && vurdPrincipZedi == 2 && PRStandarder().PlacUdsZedi == 2) return 3;
  return vurdPrincipZedi;
}

// ---- TVirkTalObj ----
TVirkTalObj::TVirkTalObj()
    : AndelPerson1(PRStandarder().StdAndel),
      InputPrincip(PRStandarder().VirkInput),
      VurdPrincip{PRStandarder().VirkKorrektionVurd, PRStandarder().VirkKorrektionVurd} {}

TVirkTalObj::TVirkTalObj(TStrmDskObj& s) : TBasisObj(s) {
  const uint16_t version = BlokVersion();
  Tekst.Read(s);
  AndelPerson1 = ReadValue<uint8_t>(s);
  InputPrincip = ReadValue<uint8_t>(s);
  VurdPrincip.fill(PRStandarder().VirkKorrektionVurd);
  if (version >= 175) VurdPrincip[0] = ReadValue<uint8_t>(s);
  if (version >= 195) VurdPrincip[1] = ReadValue<uint8_t>(s);
  Reservebyte = version >= 180 ? ReadValue<uint8_t>(s) : 1;
  SENr = ReadValue<int32_t>(s);
  for (auto& t : Tal) t.Read(s);
  s.Read(Reserve.data(), cVirkTalReserve);
  VirkNr = ReadValue<uint16_t>(s);
}

size_t TVirkTalObj::ValgIndeks(int year) {
  if (year < 1 || year > 2) throw ERangeError("Årsindeks uden for området: " + std::to_string(year));
  return static_cast<size_t>(year - 1);
}

uint8_t TVirkTalObj::GetValg(int year) const { return VurdPrincip[ValgIndeks(year)]; }
void TVirkTalObj::SetValg(int year, uint8_t v) { VurdPrincip[ValgIndeks(year)] = v; }

void TVirkTalObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  WriteValue(s, AndelPerson1);
  WriteValue(s, InputPrincip);
  WriteValue(s, VurdPrincip);
  WriteValue(s, Reservebyte);
  WriteValue(s, SENr);
  for (const auto& t : Tal) t.Write(s);
  s.Write(Reserve.data(), cVirkTalReserve);
  WriteValue(s, VirkNr);
}

void TVirkTalObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TVirkTalObj>(dest);
  d.Tekst.CopyFrom(Tekst);
  d.AndelPerson1 = AndelPerson1;
  d.InputPrincip = InputPrincip;
  d.VurdPrincip = VurdPrincip;
  d.Reservebyte = Reservebyte;
  d.SENr = SENr;
  d.Tal = Tal;
  d.VirkNr = VirkNr;
}

std::unique_ptr<TObjBase> TVirkTalObj::CreateCopy() const { return NewCopyOf(*this); }

bool TVirkTalObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TVirkTalObj&>(*obj);
  bool same = Tekst.Same(o.Tekst) && AndelPerson1 == o.AndelPerson1 && InputPrincip == o.InputPrincip &&
              VurdPrincip == o.VurdPrincip && Reservebyte == o.Reservebyte && SENr == o.SENr &&
              SamePairs(Tal, o.Tal) && VirkNr == o.VirkNr;
  return Compared(same);
}

bool TVirkTalObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Tekst.IsEmpty() && SENr == 0 && ZeroPairs(Tal) && VirkNr == 0;
}

// ---- THenlaeggelseObj ----
THenlaeggelseObj::THenlaeggelseObj()
    : AndelPerson1(PRStandarder().StdAndel),
      InputPrincipHenl(PRStandarder().HenlagInput),
      InputPrincipZedi(PRStandarder().UdsZediInput),
      VurdPrincipHenl(PRStandarder().HenlagVurd),
      VurdPrincipZedi(PRStandarder().UdsZediVurd) {
  Tal[2].Set(1, PRStandarder().UdsZediPctNuAar);
  Tal[2].Set(2, PRStandarder().UdsZediPctExAar);
}

THenlaeggelseObj::THenlaeggelseObj(TStrmDskObj& s) : TBasisObj(s) {
  VirkNr = ReadValue<uint16_t>(s);
  Tekst.Read(s);
  AndelPerson1 = ReadValue<uint8_t>(s);
  InputPrincipHenl = ReadValue<uint8_t>(s);
  InputPrincipZedi = ReadValue<uint8_t>(s);
  VurdPrincipHenl = ReadValue<uint8_t>(s);
  VurdPrincipZedi = ReadValue<uint8_t>(s);
  for (auto& t : Tal) ReadTripel(s, t);
  VurdPrincipZedi = ZediPlaceringVedLaesning(VurdPrincipZedi);
}

void THenlaeggelseObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  WriteValue(s, VirkNr);
  Tekst.Write(s);
  WriteValue(s, AndelPerson1);
  WriteValue(s, InputPrincipHenl);
  WriteValue(s, InputPrincipZedi);
  WriteValue(s, VurdPrincipHenl);
  WriteValue(s, VurdPrincipZedi);
  for (const auto& t : Tal) t.Write(s);
}

void THenlaeggelseObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<THenlaeggelseObj>(dest);
  d.VirkNr = VirkNr;
  d.Tekst.CopyFrom(Tekst);
  d.AndelPerson1 = AndelPerson1;
  d.InputPrincipHenl = InputPrincipHenl;
  d.InputPrincipZedi = InputPrincipZedi;
  d.VurdPrincipHenl = VurdPrincipHenl;
  d.VurdPrincipZedi = VurdPrincipZedi;
  d.Tal = Tal;
}

std::unique_ptr<TObjBase> THenlaeggelseObj::CreateCopy() const { return NewCopyOf(*this); }

bool THenlaeggelseObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const THenlaeggelseObj&>(*obj);
  bool same = VirkNr == o.VirkNr && Tekst.Same(o.Tekst) && AndelPerson1 == o.AndelPerson1 &&
              InputPrincipHenl == o.InputPrincipHenl && InputPrincipZedi == o.InputPrincipZedi &&
              VurdPrincipHenl == o.VurdPrincipHenl && VurdPrincipZedi == o.VurdPrincipZedi && SamePairs(Tal, o.Tal);
  return Compared(same);
}

bool THenlaeggelseObj::IsEmpty() const {
  if (!TBasisObj::IsEmpty() || VirkNr != 0 || !Tekst.IsEmpty()) return false;
  for (int k : {0, 1, 3, 4})
    if (!Tal[static_cast<size_t>(k)].IsZero()) return false;
  return Tal[2].Get(1) == PRStandarder().UdsZediPctNuAar && Tal[2].Get(2) == PRStandarder().UdsZediPctExAar &&
         Tal[2].Get(3) == 0;
}
