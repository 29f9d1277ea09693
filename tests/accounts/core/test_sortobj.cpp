// The entry lists' sort keys: text without leading blanks, numbers padded on the left and amounts
// keyed so that they sort by value, the note flag, and trades of one date kept in their order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "accounts/core/records/bank.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/fradrag.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/pensafskr.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/records/tilafgang.h"
#include "accounts/core/records/vpapirtilafg.h"
#include "base/exception.h"
#include "base/tpstring.h"

namespace {

TEST(SortKeys, RulesPadNumbersOnTheLeft) {
  struct TCase {
    std::string Got, Want;
  };
  const TCase cases[] = {
      {SortKeyText("  \t a b "), "a b "},
      {SortKeyText(""), ""},
      {SortKeyNumber(7, 3), "  7"},
      {SortKeyNumber(12345, 3), "12345"},
      {SortKeyFlag(1), "1"},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.Got, c.Want);
}

// Amount keys order as the amounts do: negative before positive, øre between whole kroner,
// 10 after 1,5 and -100 before -20 (a text that is only padded orders them otherwise).
TEST(SortKeys, AmountKeysOrderAsTheAmounts) {
  const double stigende[] = {-1e12, -500, -100, -20, -1.5, -0.01, 0, 0.01, 1.5, 10, 200, 1000, 1234567890, 1e12};
  for (std::size_t i = 0; i + 1 < std::size(stigende); ++i) {
    SCOPED_TRACE(std::to_string(stigende[i]) + " < " + std::to_string(stigende[i + 1]));
    EXPECT_LT(CompareTextDa(SortKeyAmount(stigende[i]), SortKeyAmount(stigende[i + 1])), 0);
  }
  EXPECT_EQ(SortKeyAmount(-0.0), SortKeyAmount(0));
}

// Cash lines (placeholder first) with the texts and opening amounts given.
void KontantListe(TObjList& l, const std::vector<std::pair<std::string, double>>& rows) {
  l.Add(std::make_unique<TKontantObj>());
  for (const auto& [tekst, primo] : rows) {
    auto k = std::make_unique<TKontantObj>();
    k->SetTekst(tekst);
    k->SetBeloeb(2, primo);
    l.Add(std::move(k));
  }
}

std::vector<std::string> Texts(const TObjList& l) {
  std::vector<std::string> t;
  for (int i = 1; i < l.GetCount(); ++i) t.push_back(static_cast<const TKontantObj*>(l.GetItem(i))->GetTekst());
  return t;
}

TEST(SortKeys, CashLinesSortByValueTextAndNote) {
  TObjList l;
  KontantListe(l, {{"b", 100}, {"A", 20}, {" a", 3}});
  SortEntryList(l, TKontantSortObj(3), true, [] { return std::make_unique<TKontantObj>(); });
  EXPECT_EQ(Texts(l), (std::vector<std::string>{" a", "A", "b"}));  // 3, 20, 100
  EXPECT_EQ(l.GetCount(), 4);  // a new placeholder in front
  SortEntryList(l, TKontantSortObj(3), false, [] { return std::make_unique<TKontantObj>(); });
  EXPECT_EQ(Texts(l), (std::vector<std::string>{"b", "A", " a"}));
  // Leading blanks and case do not count: the two a-lines first, then b.
  SortEntryList(l, TKontantSortObj(0), true, [] { return std::make_unique<TKontantObj>(); });
  EXPECT_EQ(Texts(l).back(), "b");
  // Rows without a note before those with one.
  static_cast<TKontantObj*>(l.GetItem(1))->HarNote = 1;
  SortEntryList(l, TKontantSortObj(5), true, [] { return std::make_unique<TKontantObj>(); });
  EXPECT_EQ(static_cast<TKontantObj*>(l.GetItem(3))->HarNote, 1);
}

// Through the list, as the cash form sorts: ascending and then descending by the opening amount.
TEST(SortKeys, CashLinesWithNegativeAndDecimalAmountsSortByValue) {
  TObjList l;
  KontantListe(l, {{"a", 1000}, {"b", -500}, {"c", 1.5}, {"d", 200}, {"e", 10}, {"f", -20}, {"g", -100}});
  SortEntryList(l, TKontantSortObj(3), true, [] { return std::make_unique<TKontantObj>(); });
  EXPECT_EQ(Texts(l), (std::vector<std::string>{"b", "g", "f", "c", "e", "d", "a"}));
  SortEntryList(l, TKontantSortObj(3), false, [] { return std::make_unique<TKontantObj>(); });
  EXPECT_EQ(Texts(l), (std::vector<std::string>{"a", "d", "e", "c", "f", "g", "b"}));
}

TEST(SortKeys, EveryClassKnowsItsColumns) {
  TDivKapObj d;
  d.SetTekst(" Lån");
  d.AndelPerson1 = 50;
  d.SetBeloeb(1, 20);
  d.SetKapitalIndk(2, 7);
  d.SENr = 1234;
  d.VurdPrincip = 2;
  d.Bilag = 9;
  TUbeskattetObj u;
  u.SetAfgift(2, 300);
  u.VurdPrincip = 1;
  TTilAfgObj t;
  t.SetTilAfgang(2, -50);
  struct TCase {
    std::string Got, Want;
  };
  const TCase cases[] = {
      {TDivGaeldSortObj(0).GetSortKey(&d), "Lån"},
      {TDivGaeldSortObj(1).GetSortKey(&d), " 50"},
      {TDivGaeldSortObj(2).GetSortKey(&d), SortKeyAmount(20)},
      {TDivGaeldSortObj(5).GetSortKey(&d), SortKeyAmount(7)},
      {TDivGaeldSortObj(6).GetSortKey(&d), "    1234"},
      {TDivGaeldSortObj(8).GetSortKey(&d), "  9"},
      {TTilgodeSortObj(2).GetSortKey(&d), "2"},
      {TTilgodeSortObj(3).GetSortKey(&d), SortKeyAmount(20)},
      {TTilgodeSortObj(7).GetSortKey(&d), "  9"},
      {TUbeskattetSortObj(2).GetSortKey(&u), "1"},
      {TUbeskattetSortObj(6).GetSortKey(&u), SortKeyAmount(300)},
      {TTilAfgSortObj(2).GetSortKey(&t), SortKeyAmount(-50)},
      {TForbrugSortObj(4).GetSortKey(&d), "  9"},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.Got, c.Want);
}

TEST(SortKeys, WageLinesSortByIncomeValue) {
  TObjList l;
  l.Add(std::make_unique<TLonIndkObj>());
  for (double income : {100.0, 20.0, 3.0}) {
    auto w = std::make_unique<TLonIndkObj>();
    w->SetIndkomst(1, income);
    l.Add(std::move(w));
  }
  auto incomes = [&l] {
    std::vector<double> v;
    for (int i = 1; i < l.GetCount(); ++i) v.push_back(static_cast<const TLonIndkObj*>(l.GetItem(i))->GetIndkomst(1));
    return v;
  };
  SortEntryList(l, TLonSortObj(2), true, [] { return std::make_unique<TLonIndkObj>(); });
  EXPECT_EQ(incomes(), (std::vector<double>{3, 20, 100}));
  SortEntryList(l, TLonSortObj(2), false, [] { return std::make_unique<TLonIndkObj>(); });
  EXPECT_EQ(incomes(), (std::vector<double>{100, 20, 3}));
}

TEST(SortKeys, TheIncomeDeductionPropertyAndBankColumns) {
  TLonIndkObj w;
  w.SkNr = 202;
  w.SetSPBidrag(2, 8);
  w.SENr = 12345678;
  TSoIndkObj so;
  so.AntalDage = 120;
  so.SetAZedi(2, 4);
  TJubiIndkObj j;
  j.SetHerafTingsgaver(2, 6);
  TFradrObj f;
  f.SkNr = 417;
  f.KapRegPriv = 1;
  f.SetKontoNr("  K1");
  f.Bilag = 3;
  TEjendomObj e;
  e.SetEjendomsvaerdi(2, 900000);
  e.Udlejes = 1;
  TUdlejUdgiftObj u;
  u.EjFradrag = 1;
  u.SetBeloeb(2, 15);
  TAfskrivningObj a;
  a.SetIndkomst(2, 11);
  a.SENr = 5;
  TBankMlmObj b;
  b.SetNettorente(2, -12);
  b.Type = 3;
  struct TCase {
    std::string Got, Want;
  };
  const TCase cases[] = {
      {TLonSortObj(1).GetSortKey(&w), " 202"},
      {TLonSortObj(9).GetSortKey(&w), SortKeyAmount(8)},
      {TLonSortObj(10).GetSortKey(&w), "12345678"},
      {TSoSortObj(2).GetSortKey(&so), SortKeyAmount(120)},
      {TSoSortObj(9).GetSortKey(&so), SortKeyAmount(4)},
      {TJubiIndkSortObj(7).GetSortKey(&j), SortKeyAmount(6)},
      {TJubiIndkSortObj(1).GetSortKey(&j), "2"},
      {TFradrSortObj(5).GetSortKey(&f), "K1"},
      {TFradrSortObj(6).GetSortKey(&f), "  3"},
      {TLignFradrSortObj(4).GetSortKey(&f), "1"},
      {TLignFradrSortObj(6).GetSortKey(&f), "K1"},
      {TLignFradrSortObj(7).GetSortKey(&f), "  3"},
      {TLignFradrSortObj(8).GetSortKey(&f), "0"},
      {TEjdSortObj(5).GetSortKey(&e), SortKeyAmount(900000)},
      {TEjdSortObj(8).GetSortKey(&e), "1"},
      {TUdlejUdgiftSortObj(2).GetSortKey(&u), SortKeyAmount(15)},
      {TUdlejUdgiftSortObj(3).GetSortKey(&u), "1"},
      {TAfskrivningSortObj(2).GetSortKey(&a), SortKeyAmount(11)},
      {TBankMlmSortObj(2).GetSortKey(&b), "3"},
      {TBankMlmSortObj(7).GetSortKey(&b), SortKeyAmount(-12)},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.Got, c.Want);
}

// The mortgage details sort the mortgages by the detail's value, the text from the mortgage.
TEST(SortKeys, TheMortgageDetailColumns) {
  TPrioritetObj p;
  p.SetTekst(" Lån");
  p.Optag->SetBeloeb(2, 0, 5);
  p.Optag->SetBeloeb(1, 1, 6);
  p.Optag->Bilag = 4;
  p.Indfri->SetBeloeb(1, 0, 7);
  p.Indfri->SetBeloeb(2, 1, 8);
  p.Indfri->HarNote = 1;
  p.KursData->InputPrincip = 2;
  p.KursData->SetKurs(2, 98.5);
  p.KursData->SetKursvaerdi(1, 9);
  p.Kredit->SetReservefondEjSkattepligtig(1, 10);
  p.Kredit->SetKurstabsfradrag(2, 11);
  p.Kredit->Bilag = 12;
  struct TCase {
    std::string Got, Want;
  };
  const TCase cases[] = {
      {TPriOptagSortObj(0).GetSortKey(&p), "Lån"},
      {TPriOptagSortObj(1).GetSortKey(&p), SortKeyAmount(0)},
      {TPriOptagSortObj(2).GetSortKey(&p), SortKeyAmount(5)},
      {TPriOptagSortObj(3).GetSortKey(&p), SortKeyAmount(6)},
      {TPriOptagSortObj(5).GetSortKey(&p), "  4"},
      {TPriIndfriSortObj(1).GetSortKey(&p), SortKeyAmount(7)},
      {TPriIndfriSortObj(4).GetSortKey(&p), SortKeyAmount(8)},
      {TPriIndfriSortObj(6).GetSortKey(&p), "1"},
      {TPriKursSortObj(0).GetSortKey(&p), "Lån"},
      {TPriKursSortObj(1).GetSortKey(&p), "2"},
      {TPriKursSortObj(5).GetSortKey(&p), SortKeyAmount(9)},
      {TPriKursSortObj(7).GetSortKey(&p), SortKeyAmount(98.5)},
      {TPriKreditSortObj(3).GetSortKey(&p), SortKeyAmount(10)},
      {TPriKreditSortObj(4).GetSortKey(&p), SortKeyAmount(11)},
      {TPriKreditSortObj(7).GetSortKey(&p), " 12"},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.Got, c.Want);
}

TEST(SortKeys, TradesOfOneDateKeepTheirOrder) {
  TObjList trades;
  trades.Add(std::make_unique<TVAktieTilAfgObj>());  // the placeholder
  const int32_t dates[] = {40000, 39900, 40000, 39900};
  for (int i = 0; i < 4; ++i) {
    auto t = std::make_unique<TVAktieTilAfgObj>();
    t->Dato = dates[i];
    t->SetTekst(std::to_string(i));
    trades.Add(std::move(t));
  }
  SortEntryList(trades, TVPapirTilAfgSortObj(1, trades), true, [] { return std::make_unique<TVAktieTilAfgObj>(); });
  std::vector<std::string> order;
  for (int i = 1; i < trades.GetCount(); ++i)
    order.push_back(static_cast<const TVPapirTilAfgObj*>(trades.GetItem(i))->GetTekst());
  EXPECT_EQ(order, (std::vector<std::string>{"1", "3", "0", "2"}));
}

TEST(SortKeys, ARecordOfAnotherClassLeavesTheListAsItWas) {
  TObjList l;
  KontantListe(l, {{"b", 1}, {"a", 2}});
  l.Add(std::make_unique<TTilAfgObj>());
  EXPECT_THROW(SortEntryList(l, TKontantSortObj(0), true, [] { return std::make_unique<TKontantObj>(); }),
               Exception);
  EXPECT_EQ(l.GetCount(), 4);
  EXPECT_EQ(static_cast<const TKontantObj*>(l.GetItem(1))->GetTekst(), "b");
}

}  // namespace
