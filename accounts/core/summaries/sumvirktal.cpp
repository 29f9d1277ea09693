// The business figures' update, summary and cell locks.
#include "accounts/core/summaries/sumvirktal.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/virktal.h"
#include "accounts/core/summaries/virkdata.h"

namespace {

enum : int { cFormue = 0, cSkatResultat, cPrivat, cHaevning, cIndskud, cBevaegelse, cDriftResultat };

const TObjList& VirkListe(const TPRKundeSession& s) { return SumListe(s.Kunde().VirksomhedsTal); }

// The result that explains the wealth under the year's valuation principle; -1 for none.
int ResultatKolonne(const TVirkTalObj& r) {
  switch (r.GetValg(1)) {
    case 1: return cSkatResultat;
    case 2: return cDriftResultat;
    default: return -1;
  }
}

const TVirkRecord* LinketVirk(const TPRKundeSession& s, int32_t i) {
  if (!IsVirkTalFraVirk(s, i)) return nullptr;
  return FindVirk(s, SumPost<TVirkTalObj>(VirkListe(s), i).VirkNr);
}

}  // namespace

void OpdaterVirkTal(TPRKundeSession& s) {
  const TObjList& l = VirkListe(s);
  for (int32_t i = 0; i < l.GetCount(); ++i) {
    TVirkTalObj& r = SumPost<TVirkTalObj>(l, i);
    const int res = ResultatKolonne(r);
    if (res < 0) continue;
    const double resultat = r.GetTal(1, res), primo = r.GetTal(2, cFormue);
    const double netto = r.GetTal(1, cIndskud) - r.GetTal(1, cHaevning) - r.GetTal(1, cPrivat);
    if (r.InputPrincip == 1) r.SetTal(1, cFormue, resultat + primo + netto + r.GetTal(1, cBevaegelse));
    else if (r.InputPrincip == 2) r.SetTal(1, cBevaegelse, r.GetTal(1, cFormue) - primo - resultat - netto);
  }
}

void BeregnVirkTalRaekke(const TPRKundeSession& s, TSumVirkTalObj& sum, int32_t row, int year) {
  const TVirkTalObj& r = KraevSumPost<TVirkTalObj>(VirkListe(s), row - 1);
  for (uint8_t p = 0; p <= 2; ++p) {
    auto split = [&](int kind) { return FordelBeloeb(p, r.GetTal(year, kind), r.AndelPerson1); };
    sum.SetFormuebevaegelse(p, row, split(cBevaegelse));
    sum.SetHaevningNetto(p, row, split(cHaevning) - split(cIndskud));
    sum.SetPrivateAndele(p, row, split(cPrivat));
    if (r.GetValg(year) == 2) {
      sum.SetSkattemaessigtResultat(p, row, split(cSkatResultat));
      sum.SetDriftsoekonomiskResultat(p, row, split(cDriftResultat));
    }
  }
}

void SummerVirkTal(TSumVirkTalObj& sum, int32_t count) { sum.Summer(count); }

void BeregnVirkTal(TPRKundeSession& s, bool both) {
  // The records keep two years only: last year's summary gets no wealth.
  const TObjList& l = VirkListe(s);
  BeregnFraFoerste(s.SumVirkTal.get(), s.SumVirkTalEx.get(), both, l.GetCount(),
                   [&](TSumVirkTalObj& sum, int32_t row, int year) {
                     const TVirkTalObj& r = SumPost<TVirkTalObj>(l, row - 1);
                     if (year == 1)
                       for (uint8_t p = 0; p <= 2; ++p)
                         SetSumSaldo(sum, p, row, FordelBeloeb(p, r.GetTal(2, cFormue), r.AndelPerson1),
                                     FordelBeloeb(p, r.GetTal(1, cFormue), r.AndelPerson1));
                     BeregnVirkTalRaekke(s, sum, row, year);
                   },
                   SummerVirkTal);
}

bool IsVirkTalFraVirk(const TPRKundeSession& s, int32_t i) {
  const auto* r = FindSumPost<TVirkTalObj>(VirkListe(s), i);
  return s.ZediHarVirkModul && r && r->VirkNr != 0;
}

bool IsVirkTalRegnskabFraVirk(const TPRKundeSession& s, int32_t i) {
  const TVirkRecord* v = LinketVirk(s, i);
  return v && v->HovedtalKilde == 2;
}

bool IsVirkTalUltimoBeregnet(const TPRKundeSession& s, int32_t i) {
  const auto* r = FindSumPost<TVirkTalObj>(VirkListe(s), i);
  return IsVirkTalRegnskabFraVirk(s, i) || (r && r->InputPrincip == 1);
}

bool IsVirkTalBevaegelseBeregnet(const TPRKundeSession& s, int32_t i) {
  const auto* r = FindSumPost<TVirkTalObj>(VirkListe(s), i);
  return IsVirkTalRegnskabFraVirk(s, i) || (r && r->InputPrincip == 2);
}

bool IsVirkTalPrivatFraVirk(const TPRKundeSession& s, int32_t i) {
  const TVirkRecord* v = LinketVirk(s, i);
  return v && VirkPrivatFraVirk(s, *v);
}
