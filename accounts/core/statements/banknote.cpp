// The bank note.
#include "accounts/core/statements/banknote.h"

#include <string>
#include <vector>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/prhoved.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/summaries/sumbank.h"

namespace {

enum : uint8_t { ltBankHeader = 12, ltBankLine = 13, ltBankTotal = 14, ltBankMellemsum = 30 };

const TSpecTableDef cBankTable{ltBankHeader, ltBankLine, ltBankTotal, ltBankMellemsum,
                               "BankHeader1", "BankLine", "BankTotal", "BankMellemsum",
                               {7, 10.0, 2.5, 0.6, 0.5, 2, 3, true, true, false}, true};

constexpr const char* cBankmellemvaerende = "Bankmellemværende";

// Balance at the start, at the end, interest income and expense of a row for the person.
std::vector<double> RowAmounts(const TSumBankMlmObj& sum, uint8_t person, int32_t row) {
  return {sum.GetFormuePrimo(person, row), sum.GetFormueUltimo(person, row),
          sum.GetSelvangivelseRenteindtaegt(person, row), sum.GetSelvangivelseRenteudgift(person, row)};
}

bool AllZero(const std::vector<double>& amounts) {
  for (double a : amounts)
    if (a != 0) return false;
  return true;
}

const TBankMlmObj* Konto(const TPRKundeSession& s, int32_t i) {
  return FindSumPost<TBankMlmObj>(SumListe(s.Kunde().BankKonti), i, 1);
}

// The balance sheet's bank deposit line and bank debt line.
TBaseNodeObj& DepositNode(TRootNodeObj& root) {
  auto* assets = dynamic_cast<TForAktivNodeObj*>(root.ForOpg->FindForOpgNode(0));
  if (!assets) throw EInvalidCast();
  return *assets->FindLeaf(10);
}

TBaseNodeObj& DebtNode(TRootNodeObj& root) {
  auto* liabilities = dynamic_cast<TForPassivNodeObj*>(root.ForOpg->FindForOpgNode(1));
  if (!liabilities) throw EInvalidCast();
  auto* debt = dynamic_cast<TForGaldNodeObj*>(liabilities->FindLeaf(1));
  if (!debt) throw EInvalidCast();
  return *debt->FindLeaf(2);
}

}  // namespace

TBankSpecObj::TBankSpecObj(TPRKundeSession& s, bool twoColumns, TPRPrintContext* context)
    : TRecordSpecObj(s, 1, twoColumns, context, cBankTable) {}

bool TBankSpecObj::Fill(TBaseNodeObj&) { return BuildBankSpec(*this); }

bool ErBankIndestaaende(uint8_t person, int32_t row, const TSumBankMlmObj& summary) {
  const double u = summary.GetFormueUltimo(person, row);
  const double p = summary.GetFormuePrimo(person, row);
  if (u != 0 || p != 0) return u > 0 || (u == 0 && p > 0);
  const double i = summary.GetSelvangivelseRenteindtaegt(person, row);
  const double e = summary.GetSelvangivelseRenteudgift(person, row);
  if (i - e != 0) return i - e > 0;
  return i > 0;
}

bool HarBankLinier(const TPRKundeSession& s, uint8_t person, bool noZero) {
  const TSumBankMlmObj& sum = *s.SumBankMlm;
  const int32_t n = SumAntal(SumListe(s.Kunde().BankKonti));
  for (int32_t i = 1; i <= n; ++i) {
    const TBankMlmObj* b = Konto(s, i);
    if (!b || b->IsEmpty() || !PersonHasShare(person, b->AndelPerson1)) continue;
    if (!noZero || !AllZero(RowAmounts(sum, person, i))) return true;
  }
  return false;
}

bool BuildBankSpec(TBankSpecObj& spec) {
  TPRKundeSession& s = spec.S;
  const uint8_t person = spec.Person;
  const TPRPrintContext* context = spec.GetContext();
  const bool noZero = PRBoolSetting(context, "NoZero", true);
  TSumSlotGuard<TSumBankMlmObj> sum(s.SumBankMlm);
  BeregnBankMlm(s, false);
  if (HarBankLinier(s, person, noZero)) {
    const int32_t n = SumAntal(SumListe(s.Kunde().BankKonti));
    bool deposits = false, debts = false;
    for (int32_t i = 1; i <= n; ++i) {
      const TBankMlmObj* b = Konto(s, i);
      if (!b || !PersonHasShare(person, b->AndelPerson1)) continue;
      (ErBankIndestaaende(person, i, *sum) ? deposits : debts) = true;
    }
    TRootNodeObj& root = *spec.Root;
    std::string heading = cBankmellemvaerende;
    if (!(deposits && debts)) heading = (deposits ? DepositNode(root) : DebtNode(root)).GetText(0);
    spec.AddTextLine(0, {std::to_string(spec.Variant), heading});
    bool separator = false;
    const auto group = [&](bool deposit, const char* start, const char* end, TBaseNodeObj& node) {
      if (separator) {
        spec.AddTextLine(0, {" ", " "});
        separator = false;
      }
      spec.AddTextLine(ltBankHeader, {"Kontonr", start, end, "Renteindtægt", "Renteudgift"});
      std::vector<double> totals(4, 0.0);
      for (int32_t i = 1; i <= n; ++i) {
        const TBankMlmObj* b = Konto(s, i);
        if (!b || !PersonHasShare(person, b->AndelPerson1) || ErBankIndestaaende(person, i, *sum) != deposit)
          continue;
        const std::vector<double> amounts = RowAmounts(*sum, person, i);
        if (noZero && AllZero(amounts)) continue;
        spec.AddAmountLine(ltBankLine, b->GetTekst(), amounts, {b->GetKontoNr()});
        AddToTotals(totals, amounts);
      }
      spec.AddTableTotal(deposits && debts ? ltBankMellemsum : ltBankTotal, node.GetText(1), totals, {""});
      separator = true;
    };
    if (deposits) group(true, "Indestående primo", "Indestående ultimo", DepositNode(root));
    if (debts) group(false, "Gæld primo", "Gæld ultimo", DebtNode(root));
    if (deposits && debts) {
      if (separator) spec.AddTextLine(0, {" ", " "});
      spec.AddAmountLine(ltBankTotal, cBankmellemvaerende, RowAmounts(*sum, person, 0), {""});
    }
  }
  return spec.GetSectionCount() > 0;
}
