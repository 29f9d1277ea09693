// The comparison figures.
#include "accounts/core/records/exaartal.h"

#include <algorithm>
#include <cstring>

#include "base/exception.h"

TExAarTalObj::TExAarTalObj() : Reserve(cExAarTalReserve, 0) {}

TExAarTalObj::TExAarTalObj(TStrmDskObj& s) : TObjStrmBase(s), Reserve(cExAarTalReserve, 0) {
  const uint16_t version = BlokVersion();
  if (version != 100 && version != 110 && version != 115) FraSidsteAar = ReadValue<uint8_t>(s);
  for (double& v : Tal) v = ReadValue<double>(s);
  s.Read(Reserve.data(), cExAarTalReserve);
}

void TExAarTalObj::Save(TStrmDskObj& s) const {
  TObjStrmBase::Save(s);
  WriteValue(s, FraSidsteAar);
  for (double v : Tal) WriteValue(s, v);
  s.Write(Reserve.data(), cExAarTalReserve);
}

void TExAarTalObj::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TExAarTalObj>(dest);
  d.FraSidsteAar = FraSidsteAar;
  d.Tal = Tal;
}

std::unique_ptr<TObjBase> TExAarTalObj::CreateCopy() const {
  auto c = std::make_unique<TExAarTalObj>();
  CopyTo(*c);
  return c;
}

bool TExAarTalObj::IsEqual(const TObjBase* obj) const {
  if (!TObjStrmBase::IsEqual(obj)) return false;
  const auto& o = static_cast<const TExAarTalObj&>(*obj);
  const bool same = FraSidsteAar == o.FraSidsteAar && std::memcmp(Tal.data(), o.Tal.data(), sizeof Tal) == 0;
  if (!same) NotEqualHook();
  return same;
}

bool TExAarTalObj::IsEmpty() const {
  return FraSidsteAar == 0 && std::all_of(Tal.begin(), Tal.end(), [](double v) { return v == 0.0; });
}

size_t TExAarTalObj::Index(int person, int item) const {
  if (item < 0 || item >= cExAarTalAntal) throw Exception(std::string(ClassName()) + ": Index out of Bounds");
  if (person < 1 || person > 2) throw ERangeError("Personnummer uden for området: " + std::to_string(person));
  return static_cast<size_t>(item * 2 + person - 1);
}

double TExAarTalObj::GetTal(int person, int item) const { return Tal[Index(person, item)]; }

void TExAarTalObj::SetTal(int person, int item, double value) { Tal[Index(person, item)] = value; }
