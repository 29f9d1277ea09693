// The summaries' person split and shared row classes.
#include "accounts/core/summaries/sumbase.h"

#include <typeinfo>

#include "base/numdate.h"

namespace {

template <class R>
double Fordel(uint8_t person, double amount, double share, R rund) {
  // In the original's extended precision, so that a half krone rounds as it did.
  const auto andel = [&] { return rund(static_cast<double>(static_cast<long double>(amount) * share / 100)); };
  switch (person) {
    case 0: return rund(amount);
    case 1: return andel();
    case 2: return rund(amount) - andel() + 0.0;  // never -0
    default: return 0;
  }
}

}  // namespace

double FordelBeloeb(uint8_t person, double amount, double share) {
  return Fordel(person, amount, share, [](double x) { return RoundByRule(rrHalfAwayFromZero, x); });
}

double FordelBeloebDecimaler(uint8_t person, uint8_t decimals, double amount, double share) {
  return Fordel(person, amount, share, [decimals](double x) { return RoundDecimals(decimals, x); });
}

double SkattepligtigDel(int year) {
  static constexpr std::array<double, 2> del = {0.9, 0.9};
  if (year < 1 || year > 2) ThrowRangeError("year index ", year);
  return del[static_cast<size_t>(year - 1)];
}

void TSumRaekkeObj::CopyTo(TObjBase& dest) const {
  if (typeid(dest) != typeid(*this)) throw EInvalidCast();
  auto& d = static_cast<TSumRaekkeObj&>(dest);
  d.Tekst = Tekst;
  d.Beloeb = Beloeb;
}

void T3KolonneObj::CopyTo(TObjBase& dest) const {
  auto* d = dynamic_cast<T3KolonneObj*>(&dest);
  if (!d) throw EInvalidCast();
  d->Tekst = Tekst;
  d->Beloeb1 = Beloeb1;
  d->Beloeb2 = Beloeb2;
}

std::unique_ptr<TObjBase> T3KolonneObj::CreateCopy() const {
  auto c = std::make_unique<T3KolonneObj>();
  CopyTo(*c);
  return c;
}

void T4KolonneObj::CopyTo(TObjBase& dest) const {
  auto* d = dynamic_cast<T4KolonneObj*>(&dest);
  if (!d) throw EInvalidCast();
  T3KolonneObj::CopyTo(dest);
  d->Beloeb3 = Beloeb3;
}

std::unique_ptr<TObjBase> T4KolonneObj::CreateCopy() const {
  auto c = std::make_unique<T4KolonneObj>();
  CopyTo(*c);
  return c;
}
