// Mortgage records.
#include "accounts/core/records/prioritet.h"

#include "accounts/core/prkonst.h"

// ---- TKursObj ----
TKursObj::TKursObj() : InputPrincip(PRStandarder().PrioKursInput), VurdPrincip(PRStandarder().PrioVurd) {
  Kurs.Set(1, 100);
  Kurs.Set(2, 100);
}

TKursObj::TKursObj(TStrmDskObj& s) : TBasisObj(s) {
  InputPrincip = ReadValue<uint8_t>(s);
  VurdPrincip = ReadValue<uint8_t>(s);
  ReadTripel(s, Restgaeld);
  Kurs.Read(s);
  ReadTripel(s, Kursvaerdi);
}

void TKursObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  WriteValue(s, InputPrincip);
  WriteValue(s, VurdPrincip);
  Restgaeld.Write(s);
  Kurs.Write(s);
  Kursvaerdi.Write(s);
}

void TKursObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TKursObj>(dest);
  d.InputPrincip = InputPrincip;
  d.VurdPrincip = VurdPrincip;
  d.Restgaeld = Restgaeld;
  d.Kurs = Kurs;
  d.Kursvaerdi = Kursvaerdi;
}

std::unique_ptr<TObjBase> TKursObj::CreateCopy() const { return NewCopyOf(*this); }

bool TKursObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TKursObj&>(*obj);
  return Compared(InputPrincip == o.InputPrincip && VurdPrincip == o.VurdPrincip &&
                  Restgaeld.SameBytes(o.Restgaeld) && Kurs.SameBytes(o.Kurs) && Kursvaerdi.SameBytes(o.Kursvaerdi));
}

bool TKursObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Restgaeld.IsZero() && Kurs.Get(1) == 100 && Kurs.Get(2) == 100 &&
         Kursvaerdi.IsZero();
}

// ---- TPriKreditObj ----
TPriKreditObj::TPriKreditObj(TStrmDskObj& s) : TBasisObj(s) {
  Kurstabsfradrag.Read(s);
  ReservefondSkattepligtig.Read(s);
  ReservefondEjSkattepligtig.Read(s);
  DelAar.Read(s);
}

void TPriKreditObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Kurstabsfradrag.Write(s);
  ReservefondSkattepligtig.Write(s);
  ReservefondEjSkattepligtig.Write(s);
  DelAar.Write(s);
}

void TPriKreditObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TPriKreditObj>(dest);
  d.Kurstabsfradrag = Kurstabsfradrag;
  d.ReservefondSkattepligtig = ReservefondSkattepligtig;
  d.ReservefondEjSkattepligtig = ReservefondEjSkattepligtig;
  d.DelAar.CopyFrom(DelAar);
}

std::unique_ptr<TObjBase> TPriKreditObj::CreateCopy() const { return NewCopyOf(*this); }

bool TPriKreditObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TPriKreditObj&>(*obj);
  return Compared(Kurstabsfradrag.SameBytes(o.Kurstabsfradrag) &&
                  ReservefondSkattepligtig.SameBytes(o.ReservefondSkattepligtig) &&
                  ReservefondEjSkattepligtig.SameBytes(o.ReservefondEjSkattepligtig)) &&
         DelAar.Same(o.DelAar);
}

bool TPriKreditObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Kurstabsfradrag.IsZero() && ReservefondSkattepligtig.IsZero() &&
         ReservefondEjSkattepligtig.IsZero() && DelAar.IsDefault();
}

void TPriKreditObj::ClearBeloeb() {
  Kurstabsfradrag = {};
  ReservefondSkattepligtig = {};
  ReservefondEjSkattepligtig = {};
}

// ---- TPrioritetObj ----
TPrioritetObj::TPrioritetObj()
    : AndelPerson1(PRStandarder().StdAndel),
      Optag(std::make_unique<TPriOptagObj>()),
      Indfri(std::make_unique<TPriIndfriObj>()),
      KursData(std::make_unique<TKursObj>()),
      Kredit(std::make_unique<TPriKreditObj>()) {}

TPrioritetObj::TPrioritetObj(TStrmDskObj& s) : TBasisObj(s) {
  Tekst.Read(s);
  AndelPerson1 = ReadValue<uint8_t>(s);
  Type = ReadValue<uint8_t>(s);
  ReadTripel(s, Restgaeld);
  Renteudgift.Read(s);
  if (BlokVersion() >= 210) AndenKapitalIndk.Read(s);
  SENr = ReadValue<int32_t>(s);
  KontoNr.Read(s);
  OptagIBrug = ReadValue<uint8_t>(s);
  Optag = s.ReadNextIDAs<TPriOptagObj>(cIdPriOptag);
  IndfriIBrug = ReadValue<uint8_t>(s);
  Indfri = s.ReadNextIDAs<TPriIndfriObj>(cIdPriIndfri);
  KursIBrug = ReadValue<uint8_t>(s);
  KursData = s.ReadNextIDAs<TKursObj>(cIdKurs);
  KreditIBrug = ReadValue<uint8_t>(s);
  Kredit = s.ReadNextIDAs<TPriKreditObj>(cIdPriKredit);
  DelAar.Read(s);
}

void TPrioritetObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  Tekst.Write(s);
  WriteValue(s, AndelPerson1);
  WriteValue(s, Type);
  Restgaeld.Write(s);
  Renteudgift.Write(s);
  AndenKapitalIndk.Write(s);
  WriteValue(s, SENr);
  KontoNr.Write(s);
  WriteValue(s, OptagIBrug);
  Optag->Save(s);
  WriteValue(s, IndfriIBrug);
  Indfri->Save(s);
  WriteValue(s, KursIBrug);
  KursData->Save(s);
  WriteValue(s, KreditIBrug);
  Kredit->Save(s);
  DelAar.Write(s);
}

void TPrioritetObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  auto& d = CastDest<TPrioritetObj>(dest);
  if (&d == this) return;
  d.Tekst.CopyFrom(Tekst);
  d.AndelPerson1 = AndelPerson1;
  d.Type = Type;
  d.Restgaeld = Restgaeld;
  d.Renteudgift = Renteudgift;
  d.AndenKapitalIndk = AndenKapitalIndk;
  d.SENr = SENr;
  d.KontoNr.CopyFrom(KontoNr);
  d.OptagIBrug = OptagIBrug;
  CopyPart(Optag, d.Optag);
  d.IndfriIBrug = IndfriIBrug;
  CopyPart(Indfri, d.Indfri);
  d.KursIBrug = KursIBrug;
  CopyPart(KursData, d.KursData);
  d.KreditIBrug = KreditIBrug;
  CopyPart(Kredit, d.Kredit);
  d.DelAar.CopyFrom(DelAar);
}

std::unique_ptr<TObjBase> TPrioritetObj::CreateCopy() const { return NewCopyOf(*this); }

bool TPrioritetObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TPrioritetObj&>(*obj);
  return Compared(Tekst.Same(o.Tekst) && AndelPerson1 == o.AndelPerson1 && Type == o.Type &&
                  Restgaeld.SameBytes(o.Restgaeld) && Renteudgift.SameBytes(o.Renteudgift) &&
                  AndenKapitalIndk.SameBytes(o.AndenKapitalIndk) && SENr == o.SENr && KontoNr.Same(o.KontoNr)) &&
         Compared(OptagIBrug == o.OptagIBrug) && Optag->IsEqual(o.Optag.get()) &&
         Compared(IndfriIBrug == o.IndfriIBrug) && Indfri->IsEqual(o.Indfri.get()) &&
         Compared(KursIBrug == o.KursIBrug) && KursData->IsEqual(o.KursData.get()) &&
         Compared(KreditIBrug == o.KreditIBrug) && Kredit->IsEqual(o.Kredit.get()) && DelAar.Same(o.DelAar);
}

bool TPrioritetObj::IsEmpty() const {
  return TBasisObj::IsEmpty() && Tekst.IsEmpty() && Restgaeld.IsZero() && Renteudgift.IsZero() &&
         AndenKapitalIndk.IsZero() && SENr == 0 && KontoNr.IsEmpty() && OptagIBrug == 0 && Optag->IsEmpty() &&
         IndfriIBrug == 0 && Indfri->IsEmpty() && KursIBrug == 0 && KursData->IsEmpty() && KreditIBrug == 0 &&
         Kredit->IsEmpty() && DelAar.IsDefault();
}
