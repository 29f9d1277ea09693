// The mortgage summaries, update, tests and guards.
#include "accounts/core/summaries/sumprioritet.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/prioritet.h"
#include "base/numdate.h"

namespace {

enum : uint8_t { Realkredit = 1 };
enum : int { Nominel = 0, Provenu = 1 };               // the raising part's kinds
enum : int { IndfriRestgaeld = 0, IndfriKurs = 1 };  // the redemption part's kinds

const TObjList& Prioriteter(const TPRKundeSession& s) { return SumListe(s.Kunde().Prioriteter); }
TPrioritetObj* Prioritet(const TPRKundeSession& s, int32_t nr) { return FindSumPost<TPrioritetObj>(Prioriteter(s), nr); }

template <class T>
T& Del(const std::unique_ptr<T>& del) {
  KV_REQUIRE(del != nullptr, "the mortgage lacks one of its parts");
  return *del;
}

// Kinds 0 and 1 of a raising or redemption part: any of a year above 0.
template <class T>
bool HarBeloeb(const T& del, int year) {
  return del.GetBeloeb(year, 0) > 0 || del.GetBeloeb(year, 1) > 0;
}

// Last year wins: its amounts clear this year's.
template <class T>
bool IDetteAar(T& del) {
  if (HarBeloeb(del, 2)) {
    del.SetBeloeb(1, 0, 0);
    del.SetBeloeb(1, 1, 0);
  }
  return HarBeloeb(del, 1);
}

void KursvaerdiAar(TPrioritetObj& pr, TKursObj& k, int y) {
  if (k.InputPrincip == 1) {
    k.SetKursvaerdi(y, k.GetKurs(y) / 100 * k.GetRestgaeld(y));
  } else if (k.InputPrincip == 2) {
    k.SetKurs(y, k.GetRestgaeld(y) > 0 ? k.GetKursvaerdi(y) / k.GetRestgaeld(y) * 100 : 100);
  }
  if (k.VurdPrincip == 1) pr.SetRestgaeld(y, k.GetRestgaeld(y));
  else if (k.VurdPrincip == 2) pr.SetRestgaeld(y, k.GetKursvaerdi(y));
}

void PrioritetRaekke(TSumPrioritetObj& sum, int32_t nr, const TPrioritetObj& pr, int y) {
  const TPriOptagObj& o = Del(pr.Optag);
  const TPriIndfriObj& i = Del(pr.Indfri);
  const TKursObj& k = Del(pr.KursData);
  const TPriKreditObj& kr = Del(pr.Kredit);
  for (uint8_t p = 0; p <= 2; ++p) {
    auto split = [&](double v) { return FordelBeloeb(p, v, pr.AndelPerson1); };
    if (pr.GetRenteudgift(y) >= 0) sum.SetSelvangivelseRenteudgift(p, nr, split(pr.GetRenteudgift(y)));
    else sum.SetSelvangivelseRenteindtaegt(p, nr, 0.0 - split(pr.GetRenteudgift(y)));
    sum.SetAndenKapitalIndk(p, nr, split(pr.GetAndenKapitalIndk(y)));
    if (pr.Type == Realkredit) {
      sum.SetSelvangivelseKurstabsfradrag(p, nr, split(kr.GetKurstabsfradrag(y)));
      sum.SetSelvangivelseUdlodning(p, nr, split(kr.GetReservefondSkattepligtig(y)));
      sum.SetReservefondEjSkattepligtig(p, nr, split(kr.GetReservefondEjSkattepligtig(y)));
    }
    const double primo = 0.0 - split(pr.GetRestgaeld(y + 1));
    const double ultimo = 0.0 - split(pr.GetRestgaeld(y));
    sum.SetFormuePrimo(p, nr, primo);
    sum.SetFormueUltimo(p, nr, ultimo);
    sum.SetFormueRegulering(p, nr, ultimo - primo);
    const double nominel = split(o.GetBeloeb(y, Nominel));
    const double optagelse = split(o.GetBeloeb(y, Provenu)) - nominel;
    const double indfrielse = split(i.GetBeloeb(y, IndfriRestgaeld)) - split(i.GetBeloeb(y, IndfriKurs));
    sum.SetKursreguleringOptagelse(p, nr, optagelse);
    sum.SetKursreguleringIndfrielse(p, nr, indfrielse);
    // The repayment of the year.
    const double afdrag = pr.KursIBrug != 0 ? nominel + split(k.GetRestgaeld(y + 1)) - split(k.GetRestgaeld(y))
                                            : split(pr.GetRestgaeld(y + 1)) - split(pr.GetRestgaeld(y)) + nominel;
    sum.SetLikvidBevaegelse(p, nr,
                            optagelse + nominel - afdrag - split(pr.GetRenteudgift(y)) +
                                split(kr.GetReservefondSkattepligtig(y)) + split(kr.GetReservefondEjSkattepligtig(y)) +
                                indfrielse);
    if (k.VurdPrincip == 2)
      sum.SetFormuereguleringKurs(p, nr,
                                  split(k.GetKursvaerdi(y + 1)) - split(k.GetKursvaerdi(y)) + split(k.GetRestgaeld(y)) -
                                      split(k.GetRestgaeld(y + 1)));
  }
}

// Row Nr of the raising or redemption summary from Diff, the proceeds less what was owed.
void KursgevinstTab(TSumPriOptIndObj& sum, int32_t nr, double diff) {
  sum.SetKursgevinst(0, nr, MaxDouble(diff, 0));
  sum.SetKurstab(0, nr, RoundByRule(rrHalfAwayFromZero, 0.0 - MinDouble(diff, 0)));
}

// Clears Sum and fills it, person 0 and this year, row by row through Raekke, then row 0.
template <class L, class F>
void BeregnLille(const TPRKundeSession& s, L* sum, F raekke) {
  KV_REQUIRE(sum != nullptr, "the summary is not created");
  sum->Clear();
  const TObjList& l = Prioriteter(s);
  const int32_t n = SumAntal(l);
  for (int32_t i = 1; i <= n; ++i) raekke(*sum, i, SumPost<TPrioritetObj>(l, i));
  if (n > 0) sum->Summer(n);
}

}  // namespace

bool ErLaanOptagetDetteAar(TPRKundeSession& s, int32_t nr) {
  TPrioritetObj* pr = Prioritet(s, nr);
  return pr && IDetteAar(Del(pr->Optag));
}

bool ErLaanIndfrietDetteAar(TPRKundeSession& s, int32_t nr) {
  TPrioritetObj* pr = Prioritet(s, nr);
  return pr && IDetteAar(Del(pr->Indfri));
}

bool ErLaanOptagetSidsteAar(const TPRKundeSession& s, int32_t nr) {
  const TPrioritetObj* pr = Prioritet(s, nr);
  return pr && HarBeloeb(Del(pr->Optag), 2);
}

bool ErLaanIndfrietSidsteAar(const TPRKundeSession& s, int32_t nr) {
  const TPrioritetObj* pr = Prioritet(s, nr);
  return pr && HarBeloeb(Del(pr->Indfri), 2);
}

bool HarKursSpec(const TPRKundeSession& s, int32_t nr) {
  const TPrioritetObj* pr = Prioritet(s, nr);
  return pr && pr->KursIBrug != 0;
}

bool ErIkkeRealkredit(const TPRKundeSession& s, int32_t nr) {
  const TPrioritetObj* pr = Prioritet(s, nr);
  return pr && pr->Type != Realkredit;
}

bool KursvaerdiIndtastes(const TPRKundeSession& s, int32_t nr) {
  const TPrioritetObj* pr = Prioritet(s, nr);
  return pr && Del(pr->KursData).InputPrincip == 2;
}

bool IngenRealkredit(const TPRKundeSession& s) {
  const TObjList& l = Prioriteter(s);
  for (int32_t i = 1; i <= SumAntal(l); ++i)
    if (SumPost<TPrioritetObj>(l, i).Type == Realkredit) return false;
  return true;
}

void BeregnKursvaerdi(TPRKundeSession& s, int32_t nr) {
  TPrioritetObj* pr = &KraevSumPost<TPrioritetObj>(Prioriteter(s), nr);
  TKursObj& k = Del(pr->KursData);
  if (ErLaanOptagetDetteAar(s, nr)) {
    k.SetRestgaeld(2, 0);
    k.SetKursvaerdi(2, 0);
  }
  if (ErLaanIndfrietDetteAar(s, nr)) {
    k.SetRestgaeld(1, 0);
    k.SetKursvaerdi(1, 0);
  }
  for (int y = 1; y <= 2; ++y) KursvaerdiAar(*pr, k, y);
}

void OpdaterPrioriteter(TPRKundeSession& s) {
  const TObjList& l = Prioriteter(s);
  for (int32_t i = 1; i <= SumAntal(l); ++i) {
    TPrioritetObj& pr = SumPost<TPrioritetObj>(l, i);
    if (pr.KursIBrug != 0) BeregnKursvaerdi(s, i);
    if (ErLaanOptagetDetteAar(s, i)) pr.SetRestgaeld(2, 0);
    if (ErLaanIndfrietDetteAar(s, i)) pr.SetRestgaeld(1, 0);
    if (pr.Type != Realkredit) {
      Del(pr.Kredit).ClearBeloeb();
      pr.KreditIBrug = 0;
    }
  }
}

void BeregnPrioriteter(TPRKundeSession& s, bool both) {
  BeregnStandard<TPrioritetObj>(Prioriteter(s), s.SumPrioriteter.get(), s.SumPrioriteterSidsteAar.get(), both,
                                PrioritetRaekke);
}

void BeregnPriKurs(TPRKundeSession& s) {
  BeregnLille(s, s.SumPriKurs.get(), [](TSumPriKursObj& sum, int32_t i, const TPrioritetObj& pr) {
    sum.SetUltimoFormuevaerdi(0, i, pr.GetRestgaeld(1));
    sum.SetPrimoFormuevaerdi(0, i, pr.GetRestgaeld(2));
  });
}

void BeregnPriKredit(TPRKundeSession& s) {
  BeregnLille(s, s.SumPriKredit.get(), [](TSumPriKreditObj& sum, int32_t i, const TPrioritetObj& pr) {
    if (pr.Type != Realkredit) return;
    const TPriKreditObj& k = Del(pr.Kredit);
    sum.SetSelvangivelseKurstabsfradrag(0, i, k.GetKurstabsfradrag(1));
    sum.SetSelvangivelseReservefond(0, i, k.GetReservefondSkattepligtig(1));
    sum.SetReservefondEjSkattepligtig(0, i, k.GetReservefondEjSkattepligtig(1));
  });
}

void BeregnPriOptag(TPRKundeSession& s) {
  BeregnLille(s, s.SumPriOptag.get(), [](TSumPriOptIndObj& sum, int32_t i, const TPrioritetObj& pr) {
    const TPriOptagObj& o = Del(pr.Optag);
    KursgevinstTab(sum, i, o.GetBeloeb(1, Provenu) - o.GetBeloeb(1, Nominel));
  });
}

void BeregnPriIndfri(TPRKundeSession& s) {
  BeregnLille(s, s.SumPriIndfri.get(), [](TSumPriOptIndObj& sum, int32_t i, const TPrioritetObj& pr) {
    const TPriIndfriObj& o = Del(pr.Indfri);
    KursgevinstTab(sum, i, o.GetBeloeb(1, IndfriRestgaeld) - o.GetBeloeb(1, IndfriKurs));
  });
}

void InitKursFraPrioritet(TPRKundeSession& s, int32_t nr) {
  TPrioritetObj* pr = Prioritet(s, nr);
  if (!pr || pr->KursIBrug != 0 || pr->Overfoert == 0 || pr->GetRestgaeld(2) == 0) return;
  TKursObj& k = Del(pr->KursData);
  k.SetRestgaeld(2, pr->GetRestgaeld(2));
  k.SetKurs(2, 100);
  k.SetKursvaerdi(2, pr->GetRestgaeld(2));
  k.SetRestgaeld(3, pr->GetRestgaeld(3));
  k.SetKursvaerdi(3, pr->GetRestgaeld(3));
}

bool KanNulstilleKurs(const TPRKundeSession& s, int32_t nr) {
  return KanAendreSumPost<TPrioritetObj>(
      Prioriteter(s), nr,
      [](const TPrioritetObj& pr) {
        const TKursObj& k = Del(pr.KursData);
        return k.GetRestgaeld(3) != 0 || k.GetKursvaerdi(3) != 0;
      },
      ShowCannotResetLineMsg);
}

bool KanSlettePrioritet(const TPRKundeSession& s, int32_t nr) {
  return KanAendreSumPost<TPrioritetObj>(
      Prioriteter(s), nr,
      [](const TPrioritetObj& pr) {
        const TKursObj& k = Del(pr.KursData);
        return pr.GetRestgaeld(3) != 0 || k.GetRestgaeld(3) != 0 || k.GetKursvaerdi(3) != 0;
      },
      ShowCannotDeleteLineMsg);
}
