// The note of cars and other assets.
#include "accounts/core/statements/bilnote.h"

#include <string>
#include <vector>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/anpart.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/summaries/sumaktiv.h"

namespace {

enum : uint8_t { ltBilHeader = 21, ltBilLine = 22, ltBilTotal = 23 };

const TSpecTableDef cBilTable{ltBilHeader, ltBilLine, ltBilTotal, 0, "BilHeader1", "BilLine", "BilTotal", "",
                              {8, 10.0, 2.2, 0.6, 0.6, 2, 2, true, true, false}, false};

const TAktivObj* Aktiv(const TPRKundeSession& s, int32_t i) {
  return FindSumPost<TAktivObj>(SumListe(s.Kunde().Aktiver), i, 1);
}

TBaseNodeObj& CarNode(TRootNodeObj& root) {
  auto* assets = dynamic_cast<TForAktivNodeObj*>(root.ForOpg->FindForOpgNode(0));
  if (!assets) throw EInvalidCast();
  return *assets->FindLeaf(1);
}

}  // namespace

TBilSpecObj::TBilSpecObj(TPRKundeSession& s, bool twoColumns, TPRPrintContext* context)
    : TRecordSpecObj(s, 4, twoColumns, context, cBilTable) {}

bool TBilSpecObj::Fill(TBaseNodeObj&) { return BuildCarSpec(*this); }

bool HasCarSpecLines(const TPRKundeSession& s, uint8_t person) {
  const int32_t n = SumAntal(SumListe(s.Kunde().Aktiver));
  for (int32_t i = 1; i <= n; ++i) {
    const TAktivObj* a = Aktiv(s, i);
    if (a && !a->IsEmpty() && PersonHasShare(person, a->AndelPerson1)) return true;
  }
  return false;
}

bool BuildCarSpec(TBilSpecObj& spec) {
  TPRKundeSession& s = spec.S;
  const uint8_t p = spec.Person;
  // "NoZero" does not apply: an asset of nothing but zeros still has its line.
  TSumSlotGuard<TSumAktivObj> sum(s.SumAktiver);
  BeregnAktiver(s, false);
  if (!HasCarSpecLines(s, p)) return false;

  spec.AddTableHeading(CarNode(*spec.Root).GetText(0),
                       {"Primo", "Til- og_afgang", "Avance/_tab", "Afskrivning", "Kapital-_bevægelser", "Ultimo"});
  std::vector<double> totals(6, 0.0);
  const int32_t n = SumAntal(SumListe(s.Kunde().Aktiver));
  for (int32_t i = 1; i <= n; ++i) {
    const TAktivObj* a = Aktiv(s, i);
    if (!a || a->IsEmpty() || !PersonHasShare(p, a->AndelPerson1)) continue;
    const auto share = [&](double v) { return FordelBeloeb(p, v, a->AndelPerson1); };
    const std::vector<double> amounts{sum->GetFormuePrimo(p, i),
                                      share(a->GetBeloeb3(1)) - share(a->GetBeloeb9(1)),
                                      share(a->GetBeloeb10(1)) + share(a->GetBeloeb11(1)),
                                      -share(a->GetBeloeb2(1)),
                                      share(a->GetBeloeb4(1)),
                                      sum->GetFormueUltimo(p, i)};
    spec.AddAmountLine(ltBilLine, a->GetTekst(), amounts);
    AddToTotals(totals, amounts);
  }
  spec.AddTableTotal(ltBilTotal, CarNode(*spec.Root).GetText(1), totals);
  return spec.GetSectionCount() > 0;
}
