// The property summaries, update, letting cap and checks.
#include "accounts/core/summaries/sumejendom.h"

#include <optional>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/ejendom.h"
#include "base/numdate.h"
#include "base/prompt.h"

namespace {

// The standard deduction of a summer house's letting never exceeds this.
constexpr double SommerhusBundfradragGraense = 7000;
// Of what the letting income leaves after the standard deduction, this part may be deducted more.
constexpr double SommerhusRestfradragAndel = 0.4;

enum : uint8_t { Villa = 1, Ejerlejlighed = 2, Sommerhus = 3, Grund = 4 };
enum : uint8_t { Ejendomsvurdering = 1, Anskaffelsessum = 2 };

const TObjList& Ejendomme(const TPRKundeSession& s) { return SumListe(s.Kunde().Ejendomme); }
TEjendomObj* Ejendom(const TPRKundeSession& s, int32_t nr) { return FindSumPost<TEjendomObj>(Ejendomme(s), nr); }
TEjendomObj& KraevEjendom(const TPRKundeSession& s, int32_t nr) { return KraevSumPost<TEjendomObj>(Ejendomme(s), nr); }

TAnskSalgObj& AnskSalg(const TEjendomObj& e) {
  KV_REQUIRE(e.AnskSalg != nullptr, "the property has no acquisition record");
  return *e.AnskSalg;
}

TUdlejObj& Udlejning(const TEjendomObj& e) {
  KV_REQUIRE(e.Udlejning != nullptr, "the property has no letting record");
  return *e.Udlejning;
}

double SumIndtaegter(const TObjList& linjer, int year) {
  double sum = 0;
  for (int32_t i = 1; i < linjer.GetCount(); ++i) sum += SumPost<TUdlejIndtaegtObj>(linjer, i).GetBeloeb(year);
  return sum;
}

// The expense lines marked not deductible, or the others.
double SumUdgifter(const TObjList& linjer, int year, bool ejFradrag) {
  double sum = 0;
  for (int32_t i = 1; i < linjer.GetCount(); ++i) {
    const auto& l = SumPost<TUdlejUdgiftObj>(linjer, i);
    if ((l.EjFradrag != 0) == ejFradrag) sum += l.GetBeloeb(year);
  }
  return sum;
}

void OpdaterUdlej(TUdlejObj& u) {
  for (int y = 1; y <= 2; ++y) {
    u.SetSumIndtaegter(y, SumIndtaegter(*u.Indtaegter, y));
    u.SetSumUdgifter(y, SumUdgifter(*u.Udgifter, y, false));
    u.SetSumEjFradrag(y, SumUdgifter(*u.Udgifter, y, true));
  }
}

void OpdaterEjendom(TEjendomObj& e) {
  TAnskSalgObj& a = AnskSalg(e);
  if (a.IBrug != 0) {
    if (a.TilAfgSpecificeret != 0)
      for (int y = 1; y <= 2; ++y) a.SetTilAfgang(y, SumTilAfgLinjer(*a.TilAfgLinjer, y));
    if (a.GetSalgssum(1) > 0) {
      e.SetEjendomsvaerdi(1, 0);
      a.SetAnskaffelsessum(1, 0);
      a.BeregnetAvance = a.GetSalgssum(1) - (a.GetTilAfgang(1) + a.GetAnskaffelsessum(2));
    } else {
      a.SetAnskaffelsessum(1, a.GetAnskaffelsessum(2) + a.GetTilAfgang(1));
      a.BeregnetAvance = 0;
    }
  }
  if (e.Udlejes != 0) OpdaterUdlej(Udlejning(e));
}

// The letting of one property and year into row Nr of person 0; unsplit.
void UdlejRaekke(TSumUdlejObj& sum, int32_t nr, const TEjendomObj& e, int y) {
  const TUdlejObj& u = Udlejning(e);
  const double indtaegter = u.GetSumIndtaegter(y);
  const double udgifter = u.GetSumUdgifter(y) + u.GetSumEjFradrag(y);
  const double resultat = indtaegter - udgifter;
  sum.SetIndtaegter(0, nr, indtaegter);
  sum.SetUdgifter(0, nr, udgifter);
  sum.SetResultat(0, nr, resultat);
  sum.SetUnderskud(0, nr, 0.0 - MinDouble(resultat, 0));
  double fradrag;
  // This year's method decides last year's too.
  if (u.GetValg(1) == 1) {
    fradrag = u.GetBeloeb1(y) + (e.Type == Sommerhus ? u.GetBeloeb2(y) : 0);
    sum.SetBundfradrag(0, nr, fradrag);
  } else {
    fradrag = u.GetSumUdgifter(y);
  }
  sum.SetSelvangivelseFradrag(0, nr, fradrag);
  sum.SetSelvangivelseOverskud(0, nr, MaxDouble(indtaegter - fradrag, 0));
}

// The letting's three columns of row Nr, split, from the letting summary's person 0.
void UdlejTilEjendom(TSumEjendomObj& sum, int32_t nr, const TSumUdlejObj& udlej, double andel) {
  for (uint8_t p = 0; p <= 2; ++p) {
    sum.SetSelvangivelseUdlejning(p, nr, FordelBeloeb(p, udlej.GetSelvangivelseOverskud(0, nr), andel));
    sum.SetBundfradrag(p, nr, FordelBeloeb(p, udlej.GetBundfradrag(0, nr), andel));
    sum.SetUnderskud(p, nr, FordelBeloeb(p, udlej.GetUnderskud(0, nr), andel));
  }
}

void EjendomRaekke(TSumEjendomObj& sum, int32_t nr, const TEjendomObj& e, int y) {
  const TAnskSalgObj& a = AnskSalg(e);
  for (uint8_t p = 0; p <= 2; ++p) {
    auto split = [&](double v) { return FordelBeloeb(p, v, e.AndelPerson1); };
    sum.SetSelvangivelseUdlejning(p, nr, sum.GetSelvangivelseUdlejning(p, nr) - split(e.GetFradragKapitalIndk(y)));
    double primo = 0, ultimo = 0;
    // A sold property valued at its acquisition sum ends with the acquisition amounts.
    if (a.GetSalgssum(y) > 0 || e.VurdPrincip == Ejendomsvurdering) {
      primo = split(e.GetEjendomsvaerdi(y + 1));
      ultimo = split(e.GetEjendomsvaerdi(y));
    }
    if (e.VurdPrincip == Anskaffelsessum) {
      primo = split(a.GetAnskaffelsessum(y + 1));
      ultimo = split(a.GetAnskaffelsessum(y));
    }
    sum.SetFormuePrimo(p, nr, primo);
    sum.SetFormueUltimo(p, nr, ultimo);
    sum.SetFormueRegulering(p, nr, ultimo - primo);
    sum.SetSelvangivelseEjendomSalg(p, nr, split(a.GetAvance(y)));
    sum.SetLikvidBevaegelse(p, nr, split(a.GetSalgssum(y)) - split(a.GetTilAfgang(y)));
    double kapital = ultimo - primo + split(a.GetSalgssum(y));
    if (a.IBrug != 0 && a.TilAfgSpecificeret == 0) kapital -= split(a.GetTilAfgang(y));
    sum.SetKapitalRegulering(p, nr, kapital);
  }
}

void Graense(double& fradrag, double graense, const char* tekst, bool vis) {
  if (fradrag <= graense) return;
  fradrag = graense;
  if (vis) ShowInfo(tekst + FormatAmount(15, 0, true, graense));
}

}  // namespace

void OpdaterEjendomme(TPRKundeSession& s) {
  const TObjList& l = Ejendomme(s);
  for (int32_t i = 1; i <= SumAntal(l); ++i) OpdaterEjendom(SumPost<TEjendomObj>(l, i));
}

void OpdaterUdlejSummer(TPRKundeSession& s, int32_t nr) { OpdaterUdlej(Udlejning(KraevEjendom(s, nr))); }

void BeregnUdlej(TPRKundeSession& s, int32_t nr, bool both) {
  KV_REQUIRE(s.SumUdlejning != nullptr && (!both || s.SumUdlejningSidsteAar != nullptr),
             "the summary is not created");
  const TEjendomObj& e = KraevEjendom(s, nr);
  TSumUdlejObj& nu = *s.SumUdlejning;
  UdlejRaekke(nu, nr, e, 1);
  if (both) UdlejRaekke(*s.SumUdlejningSidsteAar, nr, e, 2);
  for (uint8_t p = 1; p <= 2; ++p) {
    auto split = [&](double v) { return FordelBeloeb(p, v, e.AndelPerson1); };
    nu.SetResultat(p, nr, split(nu.GetResultat(0, nr)));
    nu.SetIndtaegter(p, nr, split(nu.GetIndtaegter(0, nr)));
    nu.SetUdgifter(p, nr, split(nu.GetUdgifter(0, nr)));
    nu.SetSelvangivelseFradrag(p, nr, split(nu.GetSelvangivelseFradrag(0, nr)));
    nu.SetSelvangivelseOverskud(p, nr, split(nu.GetSelvangivelseOverskud(0, nr)));
    if (both) {
      TSumUdlejObj& ex = *s.SumUdlejningSidsteAar;
      ex.SetResultat(p, nr, split(ex.GetResultat(0, nr)));
    }
  }
}

void BeregnEjendomme(TPRKundeSession& s, bool both) {
  KV_REQUIRE(s.SumEjendomme != nullptr && (!both || s.SumEjendommeSidsteAar != nullptr),
             "the summary is not created");
  TSumEjendomObj& nu = *s.SumEjendomme;
  nu.Clear();
  if (both) s.SumEjendommeSidsteAar->Clear();
  const TObjList& l = Ejendomme(s);
  const int32_t n = SumAntal(l);
  for (int32_t i = 1; i <= n; ++i) {
    const TEjendomObj& e = SumPost<TEjendomObj>(l, i);
    if (e.Udlejes != 0) {
      TSumSlotGuard<TSumUdlejObj> udlej(s.SumUdlejning);
      std::optional<TSumSlotGuard<TSumUdlejObj>> udlejEx;
      if (both) udlejEx.emplace(s.SumUdlejningSidsteAar);
      BeregnUdlej(s, i, both);
      UdlejTilEjendom(nu, i, *udlej, e.AndelPerson1);
      if (both) UdlejTilEjendom(*s.SumEjendommeSidsteAar, i, **udlejEx, e.AndelPerson1);
    }
    EjendomRaekke(nu, i, e, 1);
    if (both) EjendomRaekke(*s.SumEjendommeSidsteAar, i, e, 2);
  }
  if (n <= 0) return;
  nu.Summer(n);
  if (both) s.SumEjendommeSidsteAar->Summer(n);
}

void BeregnAnskSalg(TPRKundeSession& s) {
  KV_REQUIRE(s.SumAnskSalg != nullptr, "the summary is not created");
  TSumAnskSalgObj& sum = *s.SumAnskSalg;
  sum.Clear();
  const TObjList& l = Ejendomme(s);
  for (int32_t i = 1; i <= SumAntal(l); ++i) {
    const TEjendomObj& e = SumPost<TEjendomObj>(l, i);
    const TAnskSalgObj& a = AnskSalg(e);
    if (a.GetSalgssum(1) > 0) sum.SetAvanceTab(0, i, a.BeregnetAvance);
    sum.SetFormuePrimo(0, i, a.GetAnskaffelsessum(2));
    sum.SetFormueUltimo(0, i, a.GetAnskaffelsessum(1));
    sum.SetFormueRegulering(0, i, sum.GetFormueUltimo(0, i) - sum.GetFormuePrimo(0, i));
    sum.SetAvanceTab(0, 0, sum.GetAvanceTab(0, 0) + sum.GetAvanceTab(0, i));
    sum.SetFormuePrimo(0, 0, sum.GetFormuePrimo(0, 0) + sum.GetFormuePrimo(0, i));
    sum.SetFormueUltimo(0, 0, sum.GetFormueUltimo(0, 0) + sum.GetFormueUltimo(0, i));
    sum.SetFormueRegulering(0, 0, sum.GetFormueRegulering(0, 0) + sum.GetFormueRegulering(0, i));
    for (uint8_t p = 1; p <= 2; ++p) {
      auto split = [&](double v) { return FordelBeloeb(p, v, e.AndelPerson1); };
      sum.SetFormuePrimo(p, i, split(sum.GetFormuePrimo(0, i)));
      sum.SetFormueUltimo(p, i, split(sum.GetFormueUltimo(0, i)));
      sum.SetFormueRegulering(p, i, split(sum.GetFormueRegulering(0, i)));
    }
  }
}

void BeregnTilAfg(TPRKundeSession& s, int32_t nr) {
  const TAnskSalgObj& a = AnskSalg(KraevEjendom(s, nr));
  FyldTilAfgSum(s.SumEjdTilAfg.get(), nr, a.GetTilAfgang(1), a.GetTilAfgang(2));
}

void InitTilAfgFraPrimo(TPRKundeSession& s, int32_t nr) {
  TEjendomObj* e = Ejendom(s, nr);
  if (!e) return;
  TAnskSalgObj& a = AnskSalg(*e);
  OverfoerPrimoLinje(*a.TilAfgLinjer, a.Overfoert != 0, a.GetTilAfgang(2));
}

void KontrolBundfradrag(TPRKundeSession& s, int32_t nr, bool showMessages) {
  const TEjendomObj& e = KraevEjendom(s, nr);
  TUdlejObj& u = Udlejning(e);
  if (e.Type != Sommerhus) {
    u.SetBeloeb2(1, 0);
    u.SetBeloeb2(2, 0);
  }
  if (e.Type == Grund) {
    u.SetValg(1, 0);
    u.SetBeloeb1(1, 0);
    u.SetBeloeb1(2, 0);
  }
  const double indtaegt = u.GetSumIndtaegter(1);
  double bund = u.GetBeloeb1(1);
  if (e.Type == Villa || e.Type == Ejerlejlighed) {
    Graense(bund, indtaegt, "Bundfradraget kan ikke overstige kr. ", showMessages);
    u.SetBeloeb1(1, bund);
  } else if (e.Type == Sommerhus) {
    Graense(bund, MinDouble(SommerhusBundfradragGraense, indtaegt), "Bundfradraget kan ikke overstige kr. ",
            showMessages);
    u.SetBeloeb1(1, bund);
    double rest = u.GetBeloeb2(1);
    Graense(rest, (indtaegt - bund) * SommerhusRestfradragAndel, "Restfradraget kan ikke overstige kr. ",
            showMessages);
    u.SetBeloeb2(1, rest);
  }
}

bool ErEjendomSolgt(const TPRKundeSession& s, int32_t nr) {
  const TEjendomObj* e = Ejendom(s, nr);
  return e && AnskSalg(*e).IBrug != 0 && AnskSalg(*e).GetSalgssum(1) > 0;
}

bool RestfradragIkkeTilladt(const TPRKundeSession& s, int32_t nr) {
  const TEjendomObj* e = Ejendom(s, nr);
  return e && e->Type != Sommerhus;
}

bool BundfradragIkkeTilladt(const TPRKundeSession& s, int32_t nr) {
  const TEjendomObj* e = Ejendom(s, nr);
  return e && e->Type == Grund;
}

bool HarEjendomme(const TPRKundeSession& s) {
  const TObjList& l = Ejendomme(s);
  for (int32_t i = 0; i < l.GetCount(); ++i)
    if (!SumPost<TEjendomObj>(l, i).IsEmpty()) return true;
  return false;
}

bool KanNulstilleAnskSalg(const TPRKundeSession& s, int32_t nr) {
  return KanAendreSumPost<TEjendomObj>(
      Ejendomme(s), nr, [](const TEjendomObj& e) { return AnskSalg(e).GetAnskaffelsessum(3) != 0; },
      ShowCannotResetLineMsg);
}

bool KanSletteEjendom(const TPRKundeSession& s, int32_t nr) {
  return KanAendreSumPost<TEjendomObj>(
      Ejendomme(s), nr,
      [](const TEjendomObj& e) { return e.GetEjendomsvaerdi(3) != 0 || AnskSalg(e).GetAnskaffelsessum(3) != 0; },
      ShowCannotDeleteLineMsg);
}
