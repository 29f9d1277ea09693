// The rental note.
#include "accounts/core/statements/udlejningsnote.h"

#include <string>
#include <vector>

#include "accounts/core/statements/ejendomsnote.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/summaries/sumejendom.h"

namespace {

enum : uint8_t { ltEjdLejHeader = 24, ltEjdLejLine = 25, ltEjdLejTotal = 26 };

const TSpecTableDef cEjdLejTable{ltEjdLejHeader, ltEjdLejLine, ltEjdLejTotal, 0, "EjdLejHeader1", "EjdLejLine",
                                 "EjdLejTotal", "", cEjdTableLayout, false};

const TEjendomObj* Ejendom(const TPRKundeSession& s, int32_t n) {
  return FindSumPost<TEjendomObj>(SumListe(s.Kunde().Ejendomme), n, 1);
}

// The six columns of property N for the person; the summary row must be computed.
std::vector<double> RentalAmounts(const TSumUdlejObj& sum, const TEjendomObj& e, uint8_t p, int32_t n) {
  return {sum.GetIndtaegter(p, n),
          sum.GetUdgifter(p, n),
          sum.GetResultat(p, n),
          sum.GetSelvangivelseFradrag(p, n),
          sum.GetSelvangivelseOverskud(p, n),
          FordelBeloeb(p, e.GetFradragKapitalIndk(1), e.AndelPerson1)};
}

}  // namespace

TEjdLejSpecObj::TEjdLejSpecObj(TPRKundeSession& s, bool twoColumns, TPRPrintContext* context)
    : TRecordSpecObj(s, 10, twoColumns, context, cEjdLejTable) {}

bool TEjdLejSpecObj::Fill(TBaseNodeObj&) { return BuildRentalSpec(*this); }

bool RentalSpecLineWanted(TPRKundeSession& s, uint8_t p, int32_t n) {
  const TEjendomObj* e = Ejendom(s, n);
  if (!e || e->IsEmpty() || e->Udlejes != 1) return false;
  TSumSlotGuard<TSumUdlejObj> sum(s.SumUdlejning);
  BeregnUdlej(s, n, false);
  std::vector<double> amounts = RentalAmounts(*sum, *e, p, n);
  amounts.back() = e->GetFradragKapitalIndk(1);
  bool something = false;
  for (double a : amounts) something = something || a != 0;
  return something && PersonHasShare(p, e->AndelPerson1);
}

bool BuildRentalSpec(TEjdLejSpecObj& spec) {
  TPRKundeSession& s = spec.S;
  const uint8_t p = spec.Person;
  const int32_t count = SumListe(s.Kunde().Ejendomme).GetCount();
  bool any = false;
  for (int32_t n = 1; n < count && !any; ++n) any = RentalSpecLineWanted(s, p, n);
  if (!any) return false;

  auto* capital = dynamic_cast<TIndKaINodeObj*>(spec.Root->IndOpg->FindIndOpgNode(1));
  if (!capital) throw EInvalidCast();
  auto* property = dynamic_cast<TIndKaIEjdNodeObj*>(capital->FindLeaf(1));
  if (!property) throw EInvalidCast();
  TBaseNodeObj& node = *property->FindLeaf(1);
  spec.AddTableHeading(node.GetText(0), {"Indtægter", "Udgifter", "Resultat", "Fradrag_skattefrit",
                                         "Overskud_skattepl.", "Fradrag_kap.ind."});
  std::vector<double> totals(6, 0.0);
  for (int32_t n = 1; n < count; ++n) {
    if (!RentalSpecLineWanted(s, p, n)) continue;
    TSumSlotGuard<TSumUdlejObj> sum(s.SumUdlejning);
    BeregnUdlej(s, n, false);
    const TEjendomObj& e = *Ejendom(s, n);
    const std::vector<double> amounts = RentalAmounts(*sum, e, p, n);
    spec.AddAmountLine(ltEjdLejLine, e.GetTekst(), amounts);
    AddToTotals(totals, amounts);
  }
  spec.AddTableTotal(ltEjdLejTotal, node.GetText(1), totals);
  return spec.GetSectionCount() > 0;
}
