// The property note.
#include "accounts/core/statements/ejendomsnote.h"

#include <string>
#include <vector>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/tilafgang.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/summaries/sumejendom.h"

namespace {

enum : uint8_t { ltEjdHeader = 27, ltEjdLine = 28, ltEjdTotal = 29 };

const TSpecTableDef cEjdTable{ltEjdHeader, ltEjdLine, ltEjdTotal, 0, "EjdHeader1", "EjdLine", "EjdTotal", "",
                              cEjdTableLayout, false};

bool Qualifies(const TEjendomObj* e, uint8_t person) {
  return e && !e->IsEmpty() && PersonHasShare(person, e->AndelPerson1);
}

}  // namespace

TEjdSpecObj::TEjdSpecObj(TPRKundeSession& s, bool twoColumns, TPRPrintContext* context)
    : TRecordSpecObj(s, 11, twoColumns, context, cEjdTable) {}

bool TEjdSpecObj::Fill(TBaseNodeObj&) { return BuildPropertySpec(*this); }

bool BuildPropertySpec(TEjdSpecObj& spec) {
  TPRKundeSession& s = spec.S;
  const uint8_t p = spec.Person;
  TSumSlotGuard<TSumAnskSalgObj> sum(s.SumAnskSalg);
  BeregnAnskSalg(s);
  const TObjList& list = SumListe(s.Kunde().Ejendomme);
  const int32_t n = SumAntal(list);
  bool any = false;
  for (int32_t i = 1; i <= n && !any; ++i) any = Qualifies(FindSumPost<TEjendomObj>(list, i, 1), p);
  if (!any) return false;

  auto* assets = dynamic_cast<TForAktivNodeObj*>(spec.Root->ForOpg->FindForOpgNode(0));
  if (!assets) throw EInvalidCast();
  TBaseNodeObj& node = *assets->FindLeaf(0);
  spec.AddTableHeading(node.GetText(0), {"Ejd.værdi_primo", "Ejd.værdi_ultimo", "Anskaf.sum_primo", "Til- og_afgang",
                                         "Salgssum", "Anskaf.sum_ultimo"});
  std::vector<double> totals(6, 0.0);
  for (int32_t i = 1; i <= n; ++i) {
    const TEjendomObj* e = FindSumPost<TEjendomObj>(list, i, 1);
    if (!Qualifies(e, p)) continue;
    const auto share = [&](double v) { return FordelBeloeb(p, v, e->AndelPerson1); };
    const double salgssum = e->AnskSalg ? e->AnskSalg->GetSalgssum(1) : 0.0;
    const std::vector<double> amounts{share(e->GetEjendomsvaerdi(2)), share(e->GetEjendomsvaerdi(1)),
                                      sum->GetFormuePrimo(p, i),      sum->GetFormueRegulering(p, i),
                                      share(salgssum),                sum->GetFormueUltimo(p, i)};
    spec.AddAmountLine(ltEjdLine, e->GetTekst(), amounts);
    AddToTotals(totals, amounts);
  }
  spec.AddTableTotal(ltEjdTotal, node.GetText(1), totals);
  return spec.GetSectionCount() > 0;
}
