// The person part of the accounts.
#include "accounts/core/records/person.h"

void CopyTekstListe(const std::unique_ptr<TObjStringList>& from, std::unique_ptr<TObjStringList>& to) {
  if (from == to) return;
  std::unique_ptr<TObjStringList> copy(static_cast<TObjStringList*>(from->CreateCopy().release()));
  if (to) to->Clear(true);
  to = std::move(copy);
}

TPersonObj::TPersonObj()
    : LonIndkomster(std::make_unique<TObjList>()),
      SoIndkomster(std::make_unique<TObjList>()),
      PersGoder(std::make_unique<TObjList>()),
      JubiIndkomster(std::make_unique<TObjList>()),
      ForskudtIndk(std::make_unique<TForskudtIndkObj>()),
      LignFradrag(std::make_unique<TObjList>()),
      PersFradrag(std::make_unique<TObjList>()),
      Afskrivninger(std::make_unique<TObjList>()),
      AmbiTidligereAar(std::make_unique<TZediAmbiObj>()),
      ZediTidligereAar(std::make_unique<TZediObj>()),
      AmbiBIndk(std::make_unique<TBZediAmbiObj>()),
      BZedi(std::make_unique<TBZediObj>()) {}

TPersonObj::TPersonObj(TStrmDskObj& s) : TPrvdBaseObj(s) {
  LonIndkomster = s.ReadNextIDAs<TObjList>(105);
  SoIndkomster = s.ReadNextIDAs<TObjList>(105);
  PersGoder = s.ReadNextIDAs<TObjList>(105);
  JubiIndkomster = s.ReadNextIDAs<TObjList>(105);
  ForskudtIndk = s.ReadNextIDAs<TForskudtIndkObj>(cIdForskudtIndk);
  LignFradrag = s.ReadNextIDAs<TObjList>(105);
  PersFradrag = s.ReadNextIDAs<TObjList>(105);
  if (BlokVersion() < 155) s.ReadNextIDAs<TObjList>(105);  // an earlier layout's list
  Afskrivninger = s.ReadNextIDAs<TObjList>(105);
  AmbiTidligereAar = s.ReadNextIDAs<TZediAmbiObj>(cIdZediAmbi);
  ZediTidligereAar = s.ReadNextIDAs<TZediObj>(cIdZedi);
  // The contribution record comes before the tax record, against their ids.
  AmbiBIndk = s.ReadNextIDAs<TBZediAmbiObj>(cIdBZediAmbi);
  BZedi = s.ReadNextIDAs<TBZediObj>(cIdBZedi);
}

void TPersonObj::Save(TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  LonIndkomster->Save(s);
  SoIndkomster->Save(s);
  PersGoder->Save(s);
  JubiIndkomster->Save(s);
  ForskudtIndk->Save(s);
  LignFradrag->Save(s);
  PersFradrag->Save(s);
  Afskrivninger->Save(s);
  AmbiTidligereAar->Save(s);
  ZediTidligereAar->Save(s);
  AmbiBIndk->Save(s);
  BZedi->Save(s);
}

void TPersonObj::CopyTo(TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = CastDest<TPersonObj>(dest);
  if (&d == this) return;
  CopyPart(LonIndkomster, d.LonIndkomster);
  CopyPart(SoIndkomster, d.SoIndkomster);
  CopyPart(PersGoder, d.PersGoder);
  CopyPart(JubiIndkomster, d.JubiIndkomster);
  CopyPart(ForskudtIndk, d.ForskudtIndk);
  CopyPart(LignFradrag, d.LignFradrag);
  CopyPart(PersFradrag, d.PersFradrag);
  CopyPart(Afskrivninger, d.Afskrivninger);
  CopyPart(AmbiTidligereAar, d.AmbiTidligereAar);
  CopyPart(ZediTidligereAar, d.ZediTidligereAar);
  CopyPart(AmbiBIndk, d.AmbiBIndk);
  CopyPart(BZedi, d.BZedi);
}

std::unique_ptr<TObjBase> TPersonObj::CreateCopy() const { return NewCopyOf(*this); }

bool TPersonObj::IsEqual(const TObjBase* obj) const {
  if (!TPrvdBaseObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TPersonObj&>(*obj);
  return LonIndkomster->IsEqual(o.LonIndkomster.get()) && SoIndkomster->IsEqual(o.SoIndkomster.get()) &&
         PersGoder->IsEqual(o.PersGoder.get()) && JubiIndkomster->IsEqual(o.JubiIndkomster.get()) &&
         ForskudtIndk->IsEqual(o.ForskudtIndk.get()) && LignFradrag->IsEqual(o.LignFradrag.get()) &&
         PersFradrag->IsEqual(o.PersFradrag.get()) && Afskrivninger->IsEqual(o.Afskrivninger.get()) &&
         AmbiTidligereAar->IsEqual(o.AmbiTidligereAar.get()) &&
         ZediTidligereAar->IsEqual(o.ZediTidligereAar.get()) && AmbiBIndk->IsEqual(o.AmbiBIndk.get()) &&
         BZedi->IsEqual(o.BZedi.get());
}
