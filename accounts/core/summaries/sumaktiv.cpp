// The asset summaries, update, detail-form routines and tests.
#include "accounts/core/summaries/sumaktiv.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/anpart.h"
#include "accounts/core/summaries/sumlikvidmidl.h"

namespace {

// One of the three amounts an asset may itemise in a detail list.
struct TDetalje {
  std::unique_ptr<TObjList> TAktivObj::*Linjer;
  uint8_t TAktivObj::*Specificeret;
  double (TAktivObj::*Get)(int) const;
  void (TAktivObj::*Set)(int, double);
  std::unique_ptr<TSumTilAfgObj> TPRKundeSession::*Sum;
};

const TDetalje TilAfgang{&TAktivObj::TilAfgLinjer, &TAktivObj::TilAfgIBrug, &TAktivObj::GetBeloeb3,
                         &TAktivObj::SetBeloeb3, &TPRKundeSession::AktivTilAfgSum};
const TDetalje Kapital{&TAktivObj::KapitalLinjer, &TAktivObj::KapitalIBrug, &TAktivObj::GetBeloeb4,
                       &TAktivObj::SetBeloeb4, &TPRKundeSession::AktivKapitalSum};
const TDetalje Drift{&TAktivObj::DriftLinjer, &TAktivObj::DriftIBrug, &TAktivObj::GetBeloeb5,
                     &TAktivObj::SetBeloeb5, &TPRKundeSession::AktivDriftSum};

const TObjList& Aktiver(const TPRKundeSession& s) { return SumListe(s.Kunde().Aktiver); }
// The placeholder is no asset.
TAktivObj* Aktiv(const TPRKundeSession& s, int32_t nr) { return FindSumPost<TAktivObj>(Aktiver(s), nr, 1); }
TAktivObj& KraevAktiv(const TPRKundeSession& s, int32_t nr) { return KraevSumPost<TAktivObj>(Aktiver(s), nr, 1); }

const TObjList& Linjer(const TAktivObj& a, const TDetalje& d) {
  KV_REQUIRE(a.*d.Linjer != nullptr, "the asset has no detail list");
  return *(a.*d.Linjer);
}

bool Solgt(const TAktivObj& a, int year) { return a.GetBeloeb9(year) > 0 || a.GetSolgt(year) != 0; }

void SumLinjer(TAktivObj& a, const TDetalje& d) {
  for (int y = 1; y <= 2; ++y) (a.*d.Set)(y, SumTilAfgLinjer(Linjer(a, d), y));
}

void Fyld(TPRKundeSession& s, int32_t nr, const TDetalje& d) {
  const TAktivObj& a = KraevAktiv(s, nr);
  FyldTilAfgSum((s.*d.Sum).get(), nr, (a.*d.Get)(1), (a.*d.Get)(2));
}

void Prefill(TPRKundeSession& s, int32_t nr, const TDetalje& d) {
  TAktivObj* a = Aktiv(s, nr);
  if (a) OverfoerPrimoLinje(*(a->*d.Linjer), a->Overfoert != 0, (a->*d.Get)(2));
}

bool Specificeret(const TPRKundeSession& s, int32_t nr, const TDetalje& d) {
  const TAktivObj* a = Aktiv(s, nr);
  return a && a->*d.Specificeret != 0;
}

// The derived pairs, once the itemised amounts are summed.
void OpdaterAktiv(TAktivObj& a) {
  for (int y = 1; y <= 2; ++y) {
    if (Solgt(a, y)) {
      a.SetBeloeb2(y, 0);
      a.SetBeloeb4(y, 0);
    } else {
      a.SetBeloeb10(y, 0);
      a.SetBeloeb11(y, 0);
    }
    a.SetBeloeb8(y, a.GetBeloeb5(y) + a.GetBeloeb2(y) - a.GetBeloeb6(y) - a.GetBeloeb7(y));
  }
  if (Solgt(a, 1)) {
    a.SetBeloeb1(1, 0);
    a.SetBeloeb11(1, a.GetBeloeb9(1) - (a.GetBeloeb3(1) + a.GetBeloeb1(2)) - a.GetBeloeb10(1));
  } else {
    a.SetBeloeb1(1, a.GetBeloeb3(1) + a.GetBeloeb1(2) + a.GetBeloeb4(1) - a.GetBeloeb2(1));
  }
}

}  // namespace

void OpdaterAktiver(TPRKundeSession& s) {
  const TObjList& l = Aktiver(s);
  for (int32_t i = 1; i <= SumAntal(l); ++i) {
    if (IsAktivTilAfgangSpecificeret(s, i)) SumAktivTilAfgang(s, i);
    if (IsAktivKapitalbevaegelserSpecificeret(s, i)) SumAktivKapitalbevaegelser(s, i);
    if (IsAktivDriftsudgifterSpecificeret(s, i)) SumAktivDriftsudgifter(s, i);
    OpdaterAktiv(SumPost<TAktivObj>(l, i));
  }
}

void BeregnAktivRaekke(TSumAktivObj& sum, int32_t nr, const TAktivObj& a, int y) {
  for (uint8_t p = 0; p <= 2; ++p) {
    auto split = [&](double v) { return FordelBeloeb(p, v, a.AndelPerson1); };
    sum.SetKapitalbevaegelser(p, nr, split(a.GetBeloeb4(y)));
    const double avance = split(a.GetBeloeb10(y));
    sum.SetSelvangivelseAvanceTab(p, nr, avance);
    if (avance >= 0) sum.SetSkattepligtigAvance(p, nr, avance);
    else sum.SetFradragsberettigetTab(p, nr, avance);
    sum.SetAvanceTabVedSalg(p, nr, split(a.GetBeloeb11(y)) + avance);
    double forbrug = split(a.GetBeloeb9(y)) - split(a.GetBeloeb3(y));
    if (a.GetBeloeb7(y) != 0) {
      sum.SetPrivatAndel(p, nr, split(a.GetBeloeb8(y)));
      forbrug = split(a.GetBeloeb2(y)) + forbrug - split(a.GetBeloeb8(y));
    } else {
      sum.SetAfskrivninger(p, nr, split(a.GetBeloeb2(y)));
    }
    sum.SetBeregnetForbrug(p, nr, forbrug);
  }
}

void BeregnAktiver(TPRKundeSession& s, bool both) {
  BeregnStandard<TAktivObj>(Aktiver(s), s.SumAktiver.get(), s.SumAktiverSidsteAar.get(), both,
                            [](TSumAktivObj& sum, int32_t nr, const TAktivObj& a, int y) {
                              // The record keeps no value of the year before last.
                              if (y == 1)
                                for (uint8_t p = 0; p <= 2; ++p)
                                  SetSumSaldo(sum, p, nr, FordelBeloeb(p, a.GetBeloeb1(2), a.AndelPerson1),
                                              FordelBeloeb(p, a.GetBeloeb1(1), a.AndelPerson1));
                              BeregnAktivRaekke(sum, nr, a, y);
                            });
}

void SumAktivTilAfgang(TPRKundeSession& s, int32_t nr) { SumLinjer(KraevAktiv(s, nr), TilAfgang); }
void SumAktivKapitalbevaegelser(TPRKundeSession& s, int32_t nr) { SumLinjer(KraevAktiv(s, nr), Kapital); }
void SumAktivDriftsudgifter(TPRKundeSession& s, int32_t nr) { SumLinjer(KraevAktiv(s, nr), Drift); }

void FillAktivTilAfgangSum(TPRKundeSession& s, int32_t nr) { Fyld(s, nr, TilAfgang); }
void FillAktivKapitalbevaegelserSum(TPRKundeSession& s, int32_t nr) { Fyld(s, nr, Kapital); }
void FillAktivDriftsudgifterSum(TPRKundeSession& s, int32_t nr) { Fyld(s, nr, Drift); }

void PrefillAktivTilAfgang(TPRKundeSession& s, int32_t nr) { Prefill(s, nr, TilAfgang); }
void PrefillAktivKapitalbevaegelser(TPRKundeSession& s, int32_t nr) { Prefill(s, nr, Kapital); }
void PrefillAktivDriftsudgifter(TPRKundeSession& s, int32_t nr) { Prefill(s, nr, Drift); }

bool IsAktivTilAfgangSpecificeret(const TPRKundeSession& s, int32_t nr) { return Specificeret(s, nr, TilAfgang); }
bool IsAktivKapitalbevaegelserSpecificeret(const TPRKundeSession& s, int32_t nr) {
  return Specificeret(s, nr, Kapital);
}
bool IsAktivDriftsudgifterSpecificeret(const TPRKundeSession& s, int32_t nr) { return Specificeret(s, nr, Drift); }

bool IsAktivSolgt(const TPRKundeSession& s, int32_t nr, int year) {
  const TAktivObj* a = Aktiv(s, nr);
  return a && Solgt(*a, year);
}
