// The securities' recomputation and summaries.
#include "accounts/core/summaries/sumvpapir.h"

#include <utility>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/vpapir.h"

namespace {

using LD = long double;

// The record from its entered amounts: the year's holding, the average cost of what is held
// and the gain on what was sold.
void BeregnIndtastet(TVPapirObj& v) {
  const double h2 = v.GetBeloeb1(2), t1 = v.GetBeloeb6(1);
  const double h1 = h2 + t1 - v.GetBeloeb8(1);
  v.SetBeloeb1(1, h1);
  double a1 = 0;
  if (t1 + h2 != 0 && h1 > 0) a1 = static_cast<double>((LD(v.GetBeloeb7(1)) + v.GetBeloeb4(2)) * h1 / (LD(t1) + h2));
  v.SetBeloeb4(1, a1);
  double r1 = 0;
  if (v.GetBeloeb8(1) > 0) r1 = static_cast<double>(LD(v.GetBeloeb9(1)) - v.GetBeloeb4(2) - v.GetBeloeb7(1) + a1);
  v.SetBeloeb5(1, r1);
}

// Price and market value by the input principle. Bonds carry an index factor and a combined
// price; the other kinds only the year-end price, per 100 nominal or per unit.
void BeregnKurs(TVPapirObj& v, TVPapirArt art) {
  const double b = KursBasis(art), h1 = v.GetBeloeb1(1);
  const bool obligation = art == TVPapirArt::Obligation;
  if (v.InputPrincip == 1) {
    if (obligation) {
      v.SetKurs(3, static_cast<double>(LD(v.GetKurs(2)) * v.GetKurs(1) / 100));
      v.SetBeloeb3(1, static_cast<double>(LD(v.GetKurs(3)) * h1 / 100));
    } else {
      v.SetBeloeb3(1, static_cast<double>(LD(v.GetKurs(1)) * h1 / b));
    }
  } else if (v.InputPrincip == 2) {
    const int kurser = obligation ? 3 : 1;
    if (h1 != 0) {
      v.SetKurs(kurser, static_cast<double>(LD(v.GetBeloeb3(1)) / h1 * b));
      for (int k = 1; k < kurser; ++k) v.SetKurs(k, 100);
    } else {
      for (int k = 1; k <= kurser; ++k) v.SetKurs(k, 100);
      v.SetBeloeb3(1, 0);
    }
  }
}

// Last year's adjustments are the stored ones, split; this year's are computed for the person.
std::pair<double, double> Kursreguleringer(const TVPapirObj& v, TVPapirArt art, uint8_t p, int year) {
  if (year == 2)
    return {FordelBeloeb(p, v.GetBeloeb10(2), v.AndelPerson1), FordelBeloeb(p, v.GetBeloeb11(2), v.AndelPerson1)};
  return {KursreguleringVPapir(v, art, p, year, true), KursreguleringVPapir(v, art, p, year, false)};
}

// The sale proceeds less the purchases, before the kind's income is added.
double Handelsbevaegelse(const TVPapirObj& v, uint8_t p, int year) {
  return FordelBeloeb(p, v.GetBeloeb9(year), v.AndelPerson1) - FordelBeloeb(p, v.GetBeloeb7(year), v.AndelPerson1);
}

// The bond row; mortgage deeds have no accrued interest.
void BeregnRenteRaekke(TSumObligationObj& sum, int32_t nr, const TVPapirObj& v, TVPapirArt art, int year, double renter,
                       double handelsrenter, double kursavance) {
  for (uint8_t p = 0; p <= 2; ++p) {
    auto w = [&](double x) { return FordelBeloeb(p, x, v.AndelPerson1); };
    sum.SetSelvangivelseRenter(p, nr, w(renter) + w(handelsrenter));
    sum.SetSelvangivelseKursavance(p, nr, w(kursavance));
    const auto [afgang, ultimo] = Kursreguleringer(v, art, p, year);
    sum.SetKursreguleringAfgang(p, nr, afgang);
    sum.SetKursreguleringUltimo(p, nr, ultimo);
    sum.SetLikvidBevaegelse(p, nr, Handelsbevaegelse(v, p, year) + w(renter) + w(handelsrenter));
  }
}

// The standard summation with this year's market values in front of the kind's row.
template <class Rec, class L, class F>
void BeregnVPapirer(TPRKundeSession& s, TVPapirArt art, L* nu, L* ex, bool both, F raekke) {
  BeregnStandard<Rec>(VPapirListe(s, art), nu, ex, both, [&raekke](L& sum, int32_t nr, const Rec& r, int year) {
    if (year == 1)
      for (uint8_t p = 0; p <= 2; ++p)
        SetSumSaldo(sum, p, nr, FordelBeloeb(p, r.GetBeloeb3(2), r.AndelPerson1),
                    FordelBeloeb(p, r.GetBeloeb3(1), r.AndelPerson1));
    raekke(sum, nr, r, year);
  });
}

// The kind's own entries to its trades and its two price adjustments.
struct TArtRutiner {
  void (*Handler)(TPRKundeSession&, int32_t);
  double (*Afgang)(const TPRKundeSession&, int32_t, uint8_t, int);
  double (*Ultimo)(const TPRKundeSession&, int32_t, uint8_t, int);
};

TArtRutiner RutinerAf(TVPapirArt art) {
  switch (art) {
    case TVPapirArt::Aktie: return {BeregnAktieHandler, KursreguleringAfgangAktie, KursreguleringUltimoAktie};
    case TVPapirArt::Obligation:
      return {BeregnObligationHandler, KursreguleringAfgangObligation, KursreguleringUltimoObligation};
    case TVPapirArt::Pantebrev:
      return {BeregnPantebrevHandler, KursreguleringAfgangPantebrev, KursreguleringUltimoPantebrev};
    case TVPapirArt::Investering: break;
  }
  return {BeregnInvesteringHandler, KursreguleringAfgangInvestering, KursreguleringUltimoInvestering};
}

// Record Nr, or null past either end of the list.
const TVPapirObj* Post(const TPRKundeSession& s, TVPapirArt art, int32_t nr) {
  const TObjList& l = VPapirListe(s, art);
  if (nr < 0 || nr >= l.GetCount()) return nullptr;
  return &SumPost<TVPapirObj>(l, nr);
}

}  // namespace

void OpdaterVPapirer(TPRKundeSession& s, TVPapirArt art) {
  const TObjList& l = VPapirListe(s, art);
  for (int32_t r = 1; r <= SumAntal(l); ++r) {
    TVPapirObj& v = SumPost<TVPapirObj>(l, r);
    if (art == TVPapirArt::Aktie) {
      auto& a = SumPost<TAktieObj>(l, r);
      for (int y = 1; y <= 2; ++y) {
        a.SetAktieBeloeb3(y, 0);
        a.SetAktieBeloeb4(y, 0);
      }
    }
    if (art != TVPapirArt::Pantebrev && s.ZediHarVaerdipapirModul && v.FraVaerdipapirmodul != 0) continue;
    const TArtRutiner rutiner = RutinerAf(art);
    if (v.HarHandler != 0) rutiner.Handler(s, r);
    else BeregnIndtastet(v);
    if (v.GetBeloeb1(2) == 0) v.SetBeloeb3(2, 0);  // no opening holding, no opening value
    if (art == TVPapirArt::Obligation && v.PapirType == 1) SumPost<TObligationObj>(l, r).SetObliBeloeb3(1, 0);
    BeregnKurs(v, art);
    v.SetBeloeb10(1, rutiner.Afgang(s, r, 0, 1));
    v.SetBeloeb11(1, rutiner.Ultimo(s, r, 0, 1));
  }
}

void OpdaterObligationer(TPRKundeSession& s) { OpdaterVPapirer(s, TVPapirArt::Obligation); }
void OpdaterPantebreve(TPRKundeSession& s) { OpdaterVPapirer(s, TVPapirArt::Pantebrev); }
void OpdaterAktier(TPRKundeSession& s) { OpdaterVPapirer(s, TVPapirArt::Aktie); }
void OpdaterInvesteringer(TPRKundeSession& s) { OpdaterVPapirer(s, TVPapirArt::Investering); }

double KursreguleringVPapir(const TVPapirObj& v, TVPapirArt art, uint8_t person, int year, bool afgang) {
  auto w = [&](double x) { return FordelBeloeb(person, x, v.AndelPerson1); };
  auto d = [&](double x) { return FordelBeloebDecimaler(person, 2, x, v.AndelPerson1); };
  const double h2 = v.GetBeloeb1(2), t = v.GetBeloeb6(year);
  if (art == TVPapirArt::Obligation && d(h2 * 100) + d(t * 100) == 0) return 0;
  const double n0 = d(h2), nt = d(t);
  if (n0 + nt == 0) return 0;
  const LD snit = (LD(w(v.GetBeloeb7(year))) + w(v.GetBeloeb3(2))) / (LD(nt) + n0);
  if (afgang) return static_cast<double>(w(v.GetBeloeb9(year)) - snit * d(v.GetBeloeb8(year)));
  return static_cast<double>(w(v.GetBeloeb3(1)) - snit * d(v.GetBeloeb1(1)));
}

#define KV_KURSREGULERING(Kind)                                                                  \
  double KursreguleringAfgang##Kind(const TPRKundeSession& s, int32_t nr, uint8_t person, int year) { \
    return KursreguleringVPapir(VPapirPost(s, TVPapirArt::Kind, nr), TVPapirArt::Kind, person, year, true); \
  }                                                                                              \
  double KursreguleringUltimo##Kind(const TPRKundeSession& s, int32_t nr, uint8_t person, int year) { \
    return KursreguleringVPapir(VPapirPost(s, TVPapirArt::Kind, nr), TVPapirArt::Kind, person, year, false); \
  }
KV_KURSREGULERING(Obligation)
KV_KURSREGULERING(Pantebrev)
KV_KURSREGULERING(Aktie)
KV_KURSREGULERING(Investering)
#undef KV_KURSREGULERING

void BeregnObligationRaekke(TSumObligationObj& sum, int32_t nr, const TObligationObj& o, int year) {
  BeregnRenteRaekke(sum, nr, o, TVPapirArt::Obligation, year, o.GetObliBeloeb1(year), o.GetObliBeloeb2(year),
                    o.GetObliBeloeb3(year));
}

void BeregnPantebrevRaekke(TSumPantebrevObj& sum, int32_t nr, const TPanteBrevObj& p, int year) {
  BeregnRenteRaekke(sum, nr, p, TVPapirArt::Pantebrev, year, p.GetPantBeloeb1(year), 0, p.GetPantBeloeb2(year));
}

void BeregnAktieRaekke(TSumAktieObj& sum, int32_t nr, const TAktieObj& a, int year) {
  using R = TSumAktieObj;
  for (uint8_t p = 0; p <= 2; ++p) {
    auto w = [&](double x) { return FordelBeloeb(p, x, a.AndelPerson1); };
    auto set = [&](void (R::*kolonne)(uint8_t, int32_t, double), double x) { (sum.*kolonne)(p, nr, x); };
    const double u1 = w(a.GetAktieBeloeb5(year)), u2 = w(a.GetAktieBeloeb6(year));
    const double kursavance = w(a.GetAktieBeloeb1(year)) - w(a.GetAktieBeloeb2(year));
    set(&R::SetSelvangivelseDanskUdbytte, u1);
    switch (a.PapirType) {
      case 1: set(&R::SetUdbytteNoteretDanskDepot, u1); break;
      case 2: set(&R::SetUdbytteUnoteretEjIndberettet, u1); break;
      case 3: set(&R::SetUdbytteNoteretEjDanskDepot, u1); break;
      case 4: set(&R::SetUdbytteUnoteretIndberettet, u1); break;
      default: break;
    }
    set(&R::SetSelvangivelseAktieindkomst, kursavance + u2);
    const bool noteret = a.PapirType == 1 || a.PapirType == 3;
    set(noteret ? &R::SetAktieindkomstNoteret : &R::SetAktieindkomstUnoteret, kursavance + u2);
    set(&R::SetKursavance, kursavance);
    const auto [afgang, ultimo] = Kursreguleringer(a, TVPapirArt::Aktie, p, year);
    set(&R::SetKursreguleringAfgang, afgang);
    set(&R::SetKursreguleringUltimo, ultimo);
    set(&R::SetLikvidBevaegelse, Handelsbevaegelse(a, p, year) + u1 + u2);
    if (a.VurdPrincip == 1) {
      set(&R::SetKursavanceKapitalregulering, kursavance);
      set(&R::SetKursreguleringAfgangKapitalregulering, afgang);
      set(&R::SetKursreguleringUltimoKapitalregulering, ultimo);
    } else if (a.VurdPrincip == 2) {
      set(&R::SetKursavanceIndkomst, kursavance);
      set(&R::SetKursreguleringAfgangIndkomst, afgang);
      set(&R::SetKursreguleringUltimoIndkomst, ultimo);
    }
  }
}

void BeregnInvesteringRaekke(TSumInvesteringObj& sum, int32_t nr, const TInvesteringObj& i, int year) {
  using R = TSumInvesteringObj;
  for (uint8_t p = 0; p <= 2; ++p) {
    auto w = [&](double x) { return FordelBeloeb(p, x, i.AndelPerson1); };
    auto set = [&](void (R::*kolonne)(uint8_t, int32_t, double), double x) { (sum.*kolonne)(p, nr, x); };
    set(&R::SetSelvangivelseAktieindkomst, w(i.GetInvBeloeb1(year)) - w(i.GetInvBeloeb2(year)));
    set(&R::SetSelvangivelseKapitalIndk, w(i.GetInvBeloeb3(year)) - w(i.GetInvBeloeb4(year)));
    const double i5 = w(i.GetInvBeloeb5(year)), i6 = w(i.GetInvBeloeb6(year)), i7 = w(i.GetInvBeloeb7(year));
    const double i8 = w(i.GetInvBeloeb8(year)), i9 = w(i.GetInvBeloeb9(year)), i10 = w(i.GetInvBeloeb10(year));
    set(&R::SetUdlodningAktieMedZedi, i5);
    set(&R::SetUdlodningAktieUdenZedi, i8);
    set(i.PapirType == 1 ? &R::SetUdlodningAktieMedZediIndberettet : &R::SetUdlodningAktieMedZediEjIndberettet, i5);
    set(&R::SetUdlodningKapitalMedZedi, i6);
    set(&R::SetUdlodningSkattefriMedZedi, i7);
    set(&R::SetUdlodningKapitalUdenZedi, i9);
    switch (i.TypeAktObl) {
      case 1: set(&R::SetUdlodningKapitalUdenZediAktiebaseret, i9); break;
      case 2: set(&R::SetUdlodningKapitalUdenZediObligationsbaseret, i9); break;
      case 3: set(&R::SetUdlodningKapitalUdenZediAndet, i9); break;
      default: break;
    }
    set(&R::SetUdlodningSkattefriUdenZedi, i10);
    const auto [afgang, ultimo] = Kursreguleringer(i, TVPapirArt::Investering, p, year);
    set(&R::SetKursreguleringAfgang, afgang);
    set(&R::SetKursreguleringUltimo, ultimo);
    set(&R::SetLikvidBevaegelse, Handelsbevaegelse(i, p, year) + i5 + i8 + i6 + i7 + i9 + i10);
  }
}

void BeregnObligationer(TPRKundeSession& s, bool both) {
  BeregnVPapirer<TObligationObj>(s, TVPapirArt::Obligation, s.SumObligationer.get(), s.SumObligationerSidsteAar.get(),
                                 both, BeregnObligationRaekke);
}

void BeregnPantebreve(TPRKundeSession& s, bool both) {
  BeregnVPapirer<TPanteBrevObj>(s, TVPapirArt::Pantebrev, s.SumPantebreve.get(), s.SumPantebreveSidsteAar.get(), both,
                                BeregnPantebrevRaekke);
}

void BeregnAktier(TPRKundeSession& s, bool both) {
  BeregnVPapirer<TAktieObj>(s, TVPapirArt::Aktie, s.SumAktier.get(), s.SumAktierSidsteAar.get(), both,
                            BeregnAktieRaekke);
}

void BeregnInvesteringer(TPRKundeSession& s, bool both) {
  BeregnVPapirer<TInvesteringObj>(s, TVPapirArt::Investering, s.SumInvesteringer.get(),
                                  s.SumInvesteringerSidsteAar.get(), both, BeregnInvesteringRaekke);
}

bool IsFoertVedHandlerVPapir(const TPRKundeSession& s, TVPapirArt art, int32_t nr) {
  const TVPapirObj* v = Post(s, art, nr);
  return v && v->HarHandler != 0;
}

bool IsKursvaerdiIndtastetVPapir(const TPRKundeSession& s, TVPapirArt art, int32_t nr) {
  const TVPapirObj* v = Post(s, art, nr);
  return v && v->InputPrincip == 2;
}

bool IsUdenPrimoVPapir(const TPRKundeSession& s, TVPapirArt art, int32_t nr) {
  const TVPapirObj* v = Post(s, art, nr);
  return v && v->GetBeloeb1(2) == 0;
}

#define KV_VPAPIR_TJEK(Kind)                                                                                      \
  bool IsFoertVedHandler##Kind(const TPRKundeSession& s, int32_t nr) {                                           \
    return IsFoertVedHandlerVPapir(s, TVPapirArt::Kind, nr);                                                      \
  }                                                                                                               \
  bool IsKursvaerdiIndtastet##Kind(const TPRKundeSession& s, int32_t nr) {                                       \
    return IsKursvaerdiIndtastetVPapir(s, TVPapirArt::Kind, nr);                                                  \
  }                                                                                                               \
  bool IsUdenPrimo##Kind(const TPRKundeSession& s, int32_t nr) { return IsUdenPrimoVPapir(s, TVPapirArt::Kind, nr); }
KV_VPAPIR_TJEK(Obligation)
KV_VPAPIR_TJEK(Pantebrev)
KV_VPAPIR_TJEK(Aktie)
KV_VPAPIR_TJEK(Investering)
#undef KV_VPAPIR_TJEK

bool IsSkattefriObligation(const TPRKundeSession& s, int32_t nr) {
  const TVPapirObj* v = Post(s, TVPapirArt::Obligation, nr);
  return v && v->PapirType == 1;
}
