// The mortgage note.
#include "accounts/core/statements/prioritetsnote.h"

#include <string>
#include <vector>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/prhoved.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/summaries/sumprioritet.h"

namespace {

enum : uint8_t { ltPrioHeader = 15, ltPrioLine = 16, ltPrioTotal = 17 };

const TSpecTableDef cPrioTable{ltPrioHeader, ltPrioLine, ltPrioTotal, 0, "PrioHeader1", "PrioLine", "PrioTotal", "",
                               {7, 10.0, 2.5, 0.6, 0.6, 2, 2, false, false, false}, false};

const TPrioritetObj* Prioritet(const TPRKundeSession& s, int32_t n) {
  return FindSumPost<TPrioritetObj>(SumListe(s.Kunde().Prioriteter), n, 1);
}

// The market-value part, when the debt figures come from it.
const TKursObj* KursIBrug(const TPrioritetObj& pr) { return pr.KursIBrug != 0 ? pr.KursData.get() : nullptr; }

}  // namespace

TPrioSpecObj::TPrioSpecObj(TPRKundeSession& s, bool twoColumns, TPRPrintContext* context)
    : TRecordSpecObj(s, 2, twoColumns, context, cPrioTable) {}

bool TPrioSpecObj::Fill(TBaseNodeObj&) { return BuildMortgageSpec(*this); }

bool MortgageSpecLineWanted(const TPRKundeSession& s, uint8_t p, int32_t n, bool noZero) {
  const TPrioritetObj* pr = Prioritet(s, n);
  if (!pr || pr->IsEmpty()) return false;
  if (noZero) {
    const TSumPrioritetObj& sum = *s.SumPrioriteter;
    const TKursObj* k = pr->KursData.get();
    const double amounts[] = {k ? k->GetRestgaeld(2) : 0.0, k ? k->GetRestgaeld(1) : 0.0, k ? k->GetKursvaerdi(1) : 0.0,
                              pr->GetRestgaeld(2), pr->GetRestgaeld(1), sum.GetSelvangivelseRenteudgift(p, n),
                              sum.GetSelvangivelseRenteindtaegt(p, n), sum.GetSelvangivelseKurstabsfradrag(p, n)};
    bool something = false;
    for (double a : amounts) something = something || a != 0;
    if (!something) return false;
  }
  return PersonHasShare(p, pr->AndelPerson1);
}

bool BuildMortgageSpec(TPrioSpecObj& spec) {
  TPRKundeSession& s = spec.S;
  const uint8_t p = spec.Person;
  const bool noZero = PRBoolSetting(spec.GetContext(), "NoZero", true);
  TSumSlotGuard<TSumPrioritetObj> sum(s.SumPrioriteter);
  BeregnPrioriteter(s, false);
  const int32_t count = SumListe(s.Kunde().Prioriteter).GetCount();
  bool any = false;
  for (int32_t n = 1; n < count && !any; ++n) any = MortgageSpecLineWanted(s, p, n, noZero);
  if (!any) return false;

  auto* liabilities = dynamic_cast<TForPassivNodeObj*>(spec.Root->ForOpg->FindForOpgNode(1));
  if (!liabilities) throw EInvalidCast();
  auto* debt = dynamic_cast<TForGaldNodeObj*>(liabilities->FindLeaf(1));
  if (!debt) throw EInvalidCast();
  TBaseNodeObj& node = *debt->FindLeaf(0);
  spec.AddTableHeading(node.GetText(0),
                       {"Nominel_primo", "Nominel_ultimo", "Kurs-_værdi", "Rente-_udgift", "Kurstabs-_fradrag"});
  std::vector<double> totals(5, 0.0);
  for (int32_t n = 1; n < count; ++n) {
    if (!MortgageSpecLineWanted(s, p, n, noZero)) continue;
    const TPrioritetObj& pr = *Prioritet(s, n);
    const auto share = [&](double v) { return FordelBeloeb(p, v, pr.AndelPerson1); };
    const TKursObj* k = KursIBrug(pr);
    const std::vector<double> amounts{share(k ? k->GetRestgaeld(2) : pr.GetRestgaeld(2)),
                                      share(k ? k->GetRestgaeld(1) : pr.GetRestgaeld(1)),
                                      k ? share(k->GetKursvaerdi(1)) : 0.0,
                                      sum->GetSelvangivelseRenteudgift(p, n) - sum->GetSelvangivelseRenteindtaegt(p, n),
                                      sum->GetSelvangivelseKurstabsfradrag(p, n)};
    spec.AddAmountLine(ltPrioLine, pr.GetTekst(), amounts);
    AddToTotals(totals, amounts);
  }
  spec.AddTableTotal(ltPrioTotal, node.GetText(1), totals);
  return spec.GetSectionCount() > 0;
}
