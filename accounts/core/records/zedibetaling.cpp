// Tax payment records.
#include "accounts/core/records/zedibetaling.h"

// ---- TZediAmbiObj ----
TZediAmbiObj::TZediAmbiObj(TStrmDskObj& s) : TBasisObj(s) {
  for (size_t i = 0; i < 5; ++i) Par[i].Read(s);
  uint16_t version = BlokVersion();
  if (BlokFoer120()) version = 120;
  else Par[5].Read(s);
  if (version >= 175) {
    Par[6].Read(s);
    Par[7].Read(s);
  }
}

void TZediAmbiObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  for (const TBeloebPar& p : Par) p.Write(s);
}

void TZediAmbiObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  CastDest<TZediAmbiObj>(dest).Par = Par;
}

std::unique_ptr<TObjBase> TZediAmbiObj::CreateCopy() const { return NewCopyOf(*this); }

bool TZediAmbiObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  return Compared(SamePairs(Par, static_cast<const TZediAmbiObj&>(*obj).Par));
}

bool TZediAmbiObj::IsEmpty() const { return TBasisObj::IsEmpty() && ZeroPairs(Par); }

// ---- TZediObj ----
TZediObj::TZediObj(TStrmDskObj& s) : TZediAmbiObj(s) { Beloeb9.Read(s); }

void TZediObj::Save(TStrmDskObj& s) const {
  TZediAmbiObj::Save(s);
  Beloeb9.Write(s);
}

void TZediObj::CopyTo(TObjBase& dest) const {
  TZediAmbiObj::CopyTo(dest);
  CastDest<TZediObj>(dest).Beloeb9 = Beloeb9;
}

std::unique_ptr<TObjBase> TZediObj::CreateCopy() const { return NewCopyOf(*this); }

bool TZediObj::IsEqual(const TObjBase* obj) const {
  if (!TZediAmbiObj::IsEqual(obj)) return false;
  return Compared(Beloeb9.SameBytes(static_cast<const TZediObj&>(*obj).Beloeb9));
}

bool TZediObj::IsEmpty() const { return TZediAmbiObj::IsEmpty() && Beloeb9.IsZero(); }

// ---- TBZediAmbiObj ----
TBZediAmbiObj::TBZediAmbiObj(TStrmDskObj& s) : TBasisObj(s) {
  Kinds[0].Read(s);
  Kinds[1].Read(s);
  if (!BlokFoer120()) {
    Kinds[2].Read(s);
    Kinds[3].Read(s);
  }
  Kinds[4].Read(s);
}

void TBZediAmbiObj::Save(TStrmDskObj& s) const {
  TBasisObj::Save(s);
  for (const TBeloebPar& p : Kinds) p.Write(s);
}

void TBZediAmbiObj::CopyTo(TObjBase& dest) const {
  TBasisObj::CopyTo(dest);
  CastDest<TBZediAmbiObj>(dest).Kinds = Kinds;
}

std::unique_ptr<TObjBase> TBZediAmbiObj::CreateCopy() const { return NewCopyOf(*this); }

bool TBZediAmbiObj::IsEqual(const TObjBase* obj) const {
  if (!TBasisObj::IsEqual(obj)) return false;
  return Compared(SamePairs(Kinds, static_cast<const TBZediAmbiObj&>(*obj).Kinds));
}

bool TBZediAmbiObj::IsEmpty() const { return TBasisObj::IsEmpty() && ZeroPairs(Kinds); }

size_t TBZediAmbiObj::KindIndex(int kind) const { return ArtIndeks(*this, kind, 4); }

double TBZediAmbiObj::GetBeloeb(int year, int kind) const { return Kinds[KindIndex(kind)].Get(year); }

void TBZediAmbiObj::SetBeloeb(int year, int kind, double v) { Kinds[KindIndex(kind)].Set(year, v); }

// ---- TBZediObj ----
TBZediObj::TBZediObj(TStrmDskObj& s) : TBZediAmbiObj(s) {
  Beloeb6.Read(s);
  Beloeb7.Read(s);
}

void TBZediObj::Save(TStrmDskObj& s) const {
  TBZediAmbiObj::Save(s);
  Beloeb6.Write(s);
  Beloeb7.Write(s);
}

void TBZediObj::CopyTo(TObjBase& dest) const {
  TBZediAmbiObj::CopyTo(dest);
  auto& d = CastDest<TBZediObj>(dest);
  d.Beloeb6 = Beloeb6;
  d.Beloeb7 = Beloeb7;
}

std::unique_ptr<TObjBase> TBZediObj::CreateCopy() const { return NewCopyOf(*this); }

bool TBZediObj::IsEqual(const TObjBase* obj) const {
  if (!TBZediAmbiObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TBZediObj&>(*obj);
  return Compared(Beloeb6.SameBytes(o.Beloeb6) && Beloeb7.SameBytes(o.Beloeb7));
}

bool TBZediObj::IsEmpty() const {
  return TBZediAmbiObj::IsEmpty() && Beloeb6.IsZero() && Beloeb7.IsZero();
}
