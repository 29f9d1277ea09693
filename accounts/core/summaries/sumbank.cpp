// The bank summaries and checks.
#include "accounts/core/summaries/sumbank.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/bank.h"
#include "base/prompt.h"

namespace {

const TObjList& Konti(const TPRKundeSession& s) { return SumListe(s.Kunde().BankKonti); }

// Record Nr, or null when Nr is not a position of the list.
TBankMlmObj* Konto(const TPRKundeSession& s, int32_t nr) { return FindSumPost<TBankMlmObj>(Konti(s), nr); }

TBankRntObj& Renter(const TBankMlmObj& b) {
  KV_REQUIRE(b.Renter != nullptr, "the bank account has no interest record");
  return *b.Renter;
}

}  // namespace

void BeregnBankMlmRaekke(TSumBankMlmObj& sum, int32_t nr, const TBankMlmObj& b, int year) {
  for (uint8_t p = 0; p <= 2; ++p) {
    auto split = [&](double v) { return FordelBeloeb(p, v, b.AndelPerson1); };
    const double primo = split(b.GetSaldo(year + 1));
    const double ultimo = split(b.GetSaldo(year));
    sum.SetFormuePrimo(p, nr, primo);
    sum.SetFormueUltimo(p, nr, ultimo);
    sum.SetFormueRegulering(p, nr, ultimo - primo);
    double ind = 0, udg = 0;
    if (b.RenterSpecificeret != 0) {
      ind = split(Renter(b).GetRenteindtaegt(year));
      udg = split(Renter(b).GetRenteudgift(year));
    } else if (b.GetNettorente(year) > 0) {
      ind = split(b.GetNettorente(year));
    } else {
      udg = 0.0 - split(b.GetNettorente(year));  // a net interest of 0 gives +0
    }
    sum.SetSelvangivelseRenteindtaegt(p, nr, ind);
    sum.SetSelvangivelseRenteudgift(p, nr, udg);
  }
}

void BeregnBankMlm(TPRKundeSession& s, bool both) {
  BeregnStandard<TBankMlmObj>(Konti(s), s.SumBankMlm.get(), s.SumBankMlmEx.get(), both, BeregnBankMlmRaekke);
}

void BeregnBankRnt(TPRKundeSession& s) {
  KV_REQUIRE(s.SumBankRnt != nullptr, "the summary is not created");
  TSumBankRntObj& sum = *s.SumBankRnt;
  sum.Clear();
  const TObjList& l = Konti(s);
  for (int32_t i = 1; i <= SumAntal(l); ++i) {
    const TBankMlmObj& b = SumPost<TBankMlmObj>(l, i);
    sum.SetNettorenteDetteAar(0, i, b.GetNettorente(1));
    sum.SetNettorenteSidsteAar(0, i, b.GetNettorente(2));
    sum.SetNettorenteDetteAar(0, 0, sum.GetNettorenteDetteAar(0, 0) + b.GetNettorente(1));
    sum.SetNettorenteSidsteAar(0, 0, sum.GetNettorenteSidsteAar(0, 0) + b.GetNettorente(2));
  }
}

void KopierSidsteAarsNettorente(TPRKundeSession& s, int32_t nr) {
  TBankMlmObj* b = Konto(s, nr);
  if (!b || b->RenterSpecificeret != 0 || b->Overfoert == 0) return;
  const double netto = b->GetNettorente(2);
  if (netto >= 0) Renter(*b).SetRenteindtaegt(2, netto);
  else Renter(*b).SetRenteudgift(2, -netto);
}

void BeregnNettorente(TPRKundeSession& s, int32_t nr) {
  TBankMlmObj* b = Konto(s, nr);
  if (!b) return;
  TBankRntObj& r = Renter(*b);
  if (ErStudielaan(s, nr)) {
    r.SetRenteindtaegt(1, 0);
    r.SetRenteindtaegt(2, 0);
  }
  for (int y = 1; y <= 2; ++y) b->SetNettorente(y, r.GetRenteindtaegt(y) - r.GetRenteudgift(y));
}

void BeregnAlleNettorenter(TPRKundeSession& s) {
  for (int32_t i = 1; i <= SumAntal(Konti(s)); ++i)
    if (ErRenteSpecificeret(s, i)) BeregnNettorente(s, i);
}

bool ErRenteSpecificeret(const TPRKundeSession& s, int32_t nr) {
  const TBankMlmObj* b = Konto(s, nr);
  return b && b->RenterSpecificeret != 0;
}

bool ErStudielaan(const TPRKundeSession& s, int32_t nr) {
  const TBankMlmObj* b = Konto(s, nr);
  return b && b->Type == 2;
}

bool KontrollerStudielaanRente(const TPRKundeSession& s, int32_t nr, bool vis) {
  if (!ErStudielaan(s, nr)) return true;
  const TBankMlmObj& b = *Konto(s, nr);
  bool ok = true;
  for (int y = 1; y <= 2; ++y) {
    if (b.GetNettorente(y) <= 0) continue;
    ok = false;
    // The underscore stands in the text as it is.
    if (vis) ShowInfo("For Studielån fra SUstyrelsen_skal renteudgiften angives negativt");
  }
  return ok;
}

bool CanDeleteBankMlm(const TPRKundeSession& s, int32_t nr) {
  return KanSletteSumPost<TBankMlmObj>(Konti(s), nr, &TBankMlmObj::GetSaldo);
}
