// The tax payment accounts' opening balances, balances and total rows.
#include "accounts/core/summaries/sumzedi.h"

#include <memory>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/zedibetaling.h"
#include "accounts/core/summaries/sumperson.h"
#include "base/exception.h"

namespace {

template <class T>
T& Konto(const std::unique_ptr<T>& konto) {
  KV_REQUIRE(konto != nullptr, "the person has no tax payment record");
  return *konto;
}

TZediAmbiObj& ZediAmbi(const TPRKundeSession& s, uint8_t p) { return Konto(SumPerson(s, p).AmbiTidligereAar); }
TZediObj& Zedi(const TPRKundeSession& s, uint8_t p) { return Konto(SumPerson(s, p).ZediTidligereAar); }
TBZediAmbiObj& BZediAmbi(const TPRKundeSession& s, uint8_t p) { return Konto(SumPerson(s, p).AmbiBIndk); }
TBZediObj& BZedi(const TPRKundeSession& s, uint8_t p) { return Konto(SumPerson(s, p).BZedi); }

void KontrollerAar(int year) {
  if (year < 1 || year > 2) ThrowRangeError("year index ", year);
}

// The regulations and payments of an earlier years' account (pairs 1 to 5, 7 and 8).
double Ultimo(const TZediAmbiObj& r, int y) {
  return r.GetBeloeb1(y) + r.GetBeloeb2(y) - r.GetBeloeb3(y) + r.GetBeloeb4(y) - r.GetBeloeb5(y) + r.GetBeloeb7(y) -
         r.GetBeloeb8(y);
}

double Ultimo(const TBZediAmbiObj& r, int y) { return r.GetBeloeb(y, 0) + r.GetBeloeb(y, 4) - r.GetBeloeb(y, 1); }

TZediSaldo Saldo(double primo, double ultimo) { return {primo, ultimo - primo, ultimo}; }

// This year's opening carried from last year's closing (Rest: the residual tax included), then a
// payable opening clears the receivable regulations and a receivable one the payable.
void OpdaterTidligereAar(TZediAmbiObj& r, double rest) {
  if (r.Overfoert != 0) r.SetBeloeb1(1, Ultimo(r, 2) + rest + r.GetBeloeb6(2));
  const double primo = r.GetBeloeb1(1);
  if (primo < 0) {
    r.SetBeloeb2(1, 0);
    r.SetBeloeb7(1, 0);
  } else if (primo > 0) {
    r.SetBeloeb3(1, 0);
    r.SetBeloeb8(1, 0);
  }
}

void OpdaterBPrimo(TBZediAmbiObj& r) {
  if (r.Overfoert != 0) r.SetBeloeb(1, 0, Ultimo(r, 2));
}

void IAlt(T4KolonneObj* linje, const TZediSaldo& saldo) {
  KV_REQUIRE(linje != nullptr, "the summary is not created");
  linje->SetTekst("I alt");
  linje->Beloeb1 = saldo.Primo;
  linje->Beloeb2 = saldo.Regulering;
  linje->Beloeb3 = saldo.Ultimo;
}

}  // namespace

void OpdaterZediPrimo(TPRKundeSession& s, uint8_t person) {
  TZediObj& r = Zedi(s, person);
  OpdaterTidligereAar(r, r.GetBeloeb9(2));
}

void OpdaterZediAmbiPrimo(TPRKundeSession& s, uint8_t person) { OpdaterTidligereAar(ZediAmbi(s, person), 0); }

void OpdaterBZediPrimo(TPRKundeSession& s, uint8_t person) { OpdaterBPrimo(BZedi(s, person)); }

void OpdaterBZediAmbiPrimo(TPRKundeSession& s, uint8_t person) {
  TBZediAmbiObj& r = BZediAmbi(s, person);
  for (int y = 1; y <= 2; ++y) {
    r.SetBeloeb(y, 3, 0);
    r.SetBeloeb(y, 2, r.GetBeloeb(y, 1));
  }
  OpdaterBPrimo(r);
}

TZediSaldo BeregnZediSaldo(const TPRKundeSession& s, uint8_t person, int year) {
  KontrollerAar(year);
  const TZediObj& r = Zedi(s, person);
  return Saldo(r.GetBeloeb1(year), Ultimo(r, year) + r.GetBeloeb9(year));
}

TZediSaldo BeregnZediAmbiSaldo(const TPRKundeSession& s, uint8_t person, int year) {
  KontrollerAar(year);
  const TZediAmbiObj& r = ZediAmbi(s, person);
  return Saldo(r.GetBeloeb1(year), Ultimo(r, year));
}

TZediSaldo BeregnBZediSaldo(const TPRKundeSession& s, uint8_t person, int year) {
  KontrollerAar(year);
  const TBZediObj& r = BZedi(s, person);
  return Saldo(r.GetBeloeb(year, 0), Ultimo(r, year));
}

TZediSaldo BeregnBZediAmbiSaldo(const TPRKundeSession& s, uint8_t person, int year) {
  KontrollerAar(year);
  const TBZediAmbiObj& r = BZediAmbi(s, person);
  return Saldo(r.GetBeloeb(year, 0), Ultimo(r, year));
}

void ZediIAlt(TPRKundeSession& s, uint8_t person) { IAlt(s.SumZedi.get(), BeregnZediSaldo(s, person, 1)); }
void ZediAmbiIAlt(TPRKundeSession& s, uint8_t person) { IAlt(s.SumZediAmbi.get(), BeregnZediAmbiSaldo(s, person, 1)); }
void BZediIAlt(TPRKundeSession& s, uint8_t person) { IAlt(s.SumBZedi.get(), BeregnBZediSaldo(s, person, 1)); }
void BZediAmbiIAlt(TPRKundeSession& s, uint8_t person) { IAlt(s.SumBZediAmbi.get(), BeregnBZediAmbiSaldo(s, person, 1)); }

bool ZediPrimoOverfoert(const TPRKundeSession& s, uint8_t person) { return Zedi(s, person).Overfoert != 0; }
bool ZediAmbiPrimoOverfoert(const TPRKundeSession& s, uint8_t person) { return ZediAmbi(s, person).Overfoert != 0; }
bool BZediPrimoOverfoert(const TPRKundeSession& s, uint8_t person) { return BZedi(s, person).Overfoert != 0; }
bool BZediAmbiPrimoOverfoert(const TPRKundeSession& s, uint8_t person) { return BZediAmbi(s, person).Overfoert != 0; }

namespace {

// Pair 1, the opening balance, of the year.
double Primo(const TZediAmbiObj& r, int year) {
  KontrollerAar(year);
  return r.GetBeloeb1(year);
}

}  // namespace

bool ZediPrimoNegativ(const TPRKundeSession& s, uint8_t person, int year) { return Primo(Zedi(s, person), year) < 0; }
bool ZediPrimoPositiv(const TPRKundeSession& s, uint8_t person, int year) { return Primo(Zedi(s, person), year) > 0; }
bool ZediAmbiPrimoNegativ(const TPRKundeSession& s, uint8_t person, int year) {
  return Primo(ZediAmbi(s, person), year) < 0;
}
bool ZediAmbiPrimoPositiv(const TPRKundeSession& s, uint8_t person, int year) {
  return Primo(ZediAmbi(s, person), year) > 0;
}
