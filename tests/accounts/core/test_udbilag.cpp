// The voucher list's collection: the line of each account kind and sub-record, the order by
// voucher, the duplicates, the note text and the private consumption of the previous years.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/anpart.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/core/records/tilafgang.h"
#include "accounts/core/records/virktal.h"
#include "accounts/core/records/vpapir.h"
#include "accounts/core/records/vpapirtilafg.h"
#include "accounts/core/records/zedibetaling.h"
#include "accounts/core/statements/udbilag.h"
#include "base/numdate.h"
#include "posttestutil.h"

namespace {

// A line as "voucher|person|done|text|amount 1|amount 2|amount 3".
std::string BilagLinje(const TBilagLineObj& l) {
  return l.Bilag + "|" + l.Person + "|" + l.GetFaerdigText() + "|" + l.Tekst + "|" + l.GetBeloebText(1) + "|" +
         l.GetBeloebText(2) + "|" + l.GetBeloebText(3);
}

class BilagListe : public ::testing::Test {
protected:
  void SetUp() override { S.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>(); }
  TRKundeObj& K() { return S.Kunde(); }
  TPersonObj& P(int p) { return K().GetPerson(p); }

  // The finished list without its heading marker.
  std::vector<std::string> Linjer(bool duplicatesOnly = false) {
    TTempLineList lines = BuildBilagLines(S, duplicatesOnly);
    TBilagLineList list = ConvertToBilagList(lines);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(list.empty());
    const auto* head = dynamic_cast<const UdBilag::TOverskriftObj*>(list.front().get());
    EXPECT_TRUE(head && head->Kind == 0 && head->Text.empty()) << "the heading marker comes first";
    std::vector<std::string> out;
    for (size_t i = 1; i < list.size(); ++i) out.push_back(BilagLinje(dynamic_cast<const TBilagLineObj&>(*list[i])));
    return out;
  }
  TLonIndkObj& Loen(uint16_t bilag, const std::string& tekst, int p = 1) {
    TLonIndkObj& r = NyPost<TLonIndkObj>(P(p).LonIndkomster);
    r.Bilag = bilag;
    r.SetTekst(tekst);
    return r;
  }
  TKontantObj& Kontant(uint16_t bilag, const std::string& tekst) {
    TKontantObj& r = NyPost<TKontantObj>(K().Kontanter);
    r.Bilag = bilag;
    r.SetTekst(tekst);
    return r;
  }

  TPRKundeSession S;
};

TEST_F(BilagListe, EachKindGivesItsTitleVoucherPersonTextAndAmounts) {
  TLonIndkObj& loen = Loen(1, "Løn A");
  loen.SetIndkomst(1, 1000);
  loen.SetIndkomst(2, 900);
  loen.Markeret = 1;

  P(2).ForskudtIndk->Bilag = 2;
  P(2).ForskudtIndk->Loenindkomst = 500;

  // B-tax: the closing balance (opening 1000 + assessed 500) and the opening.
  P(1).BZedi->Bilag = 3;
  P(1).BZedi->SetBeloeb(1, 0, 1000);
  P(1).BZedi->SetBeloeb(1, 4, 500);

  TEjendomObj& ejd = NyPost<TEjendomObj>(K().Ejendomme);
  ejd.Bilag = 4;
  ejd.SetTekst("Villa");
  ejd.SetEjendomsvaerdi(1, 2000000);
  ejd.SetEjendomsvaerdi(2, 1900000);
  ejd.SetEjendomsvaerdi(3, 1800000);
  ejd.AnskSalg->Bilag = 4;
  ejd.AnskSalg->SetAnskaffelsessum(1, 1500000);
  TTilAfgObj& tilbyg = NyPost<TTilAfgObj>(ejd.AnskSalg->TilAfgLinjer);
  tilbyg.Bilag = 4;
  tilbyg.SetTekst("Tilbygning");
  tilbyg.SetTilAfgang(1, 250000);
  TUdlejIndtaegtObj& leje = NyPost<TUdlejIndtaegtObj>(ejd.Udlejning->Indtaegter);
  leje.Bilag = 5;
  leje.SetTekst("Husleje");
  leje.SetBeloeb(1, 60000);
  TUdlejUdgiftObj& vedl = NyPost<TUdlejUdgiftObj>(ejd.Udlejning->Udgifter);
  vedl.Bilag = 6;
  vedl.SetTekst("Vedligehold");
  vedl.SetBeloeb(2, 7000);

  TBankMlmObj& bank = NyPost<TBankMlmObj>(K().BankKonti);
  bank.Bilag = 7;
  bank.SetTekst("Lønkonto");
  bank.SetSaldo(3, 12);
  bank.Renter->Bilag = 8;
  bank.Renter->SetTekst("Renter 2009");
  bank.Renter->SetRenteindtaegt(1, 150);
  bank.Renter->SetRenteudgift(1, 40);

  TObligationObj& obl = NyPost<TObligationObj>(K().Obligationer);
  obl.Bilag = 9;
  obl.SetTekst("4% Realkredit");
  obl.SetBeloeb3(1, 300);
  TVObligationTilAfgObj& handel = NyPost<TVObligationTilAfgObj>(obl.Handler);
  handel.Bilag = 10;
  handel.SetTekst("Køb");
  handel.Dato = DMYToStDate(3, 4, 2009);
  handel.Kursvaerdi = 98765.4;

  // Reserves: the person follows person 1's share.
  for (const auto& [bilag, andel] : {std::pair{11, 100}, {12, 0}, {13, 50}}) {
    auto* h = new THenlaeggelseObj;
    h->Bilag = static_cast<uint16_t>(bilag);
    h->AndelPerson1 = static_cast<uint8_t>(andel);
    h->SetTekst("Henlæg " + std::to_string(andel));
    h->SetTal(3, 0, 1);
    K().Henlaeggelser->Add(h);
  }
  // Business figures from item 0: no placeholder there.
  auto* virk = new TVirkTalObj;
  virk->Bilag = 14;
  virk->SetTekst("Tømrer");
  virk->SetTal(1, 0, 4321);
  K().VirksomhedsTal->Add(virk);

  // Empty records and the placeholders give nothing.
  NyPost<TKontantObj>(K().Kontanter);
  NyPost<TLonIndkObj>(P(2).LonIndkomster);
  TLonIndkObj& pladsholderMedBilag = dynamic_cast<TLonIndkObj&>(*P(1).LonIndkomster->GetItem(0));
  pladsholderMedBilag.Bilag = 99;

  EXPECT_EQ(Linjer(), (std::vector<std::string>{
                          "1|1|X|Personlig Indkomst - Løn A|1.000|900|0",
                          "2|2||Bagudforskudt indkomstår - |0|500|0",
                          "3|1||B-skat - |1.500|1.000|0",
                          "4|||Ejendom - Villa|2.000.000|1.900.000|1.800.000",
                          "4|||Ejendom anskaffelse/salg - Villa|1.500.000|0|0",
                          "4|||Ejendom til/afgang Villa - Tilbygning|250.000|0|0",
                          "5|||Ejendom udlejning Villa Indtægt - Husleje|60.000|0|0",
                          "6|||Ejendom udlejning Villa Udgift - Vedligehold|0|7.000|0",
                          "7|||Bankmellemværende - Lønkonto|0|0|12",
                          "8|||Bankmellemværende renter Lønkonto Renteindtægt - Renter 2009|150|0|0",
                          "8|||Bankmellemværende renter Lønkonto Renteudgift - Renter 2009|40|0|0",
                          "9|||Obligationer - 4% Realkredit|300|0|0",
                          "10|||Obligationer handler - 4% Realkredit, Køb, 03/04/2009|98.765|0|0",
                          "11|1||Henlæggelser og udskudt skat - Henlæg 100|0|0|1",
                          "12|2||Henlæggelser og udskudt skat - Henlæg 0|0|0|1",
                          "13|||Henlæggelser og udskudt skat - Henlæg 50|0|0|1",
                          "14|||Virksomhed - Tømrer|4.321|0|0",
                      }));
}

// The sub-records of a mortgage and an asset follow their parent; the interest expense of a
// mortgage keeps two years.
TEST_F(BilagListe, MortgageAndAssetSubRecordsFollowTheirParent) {
  TPrioritetObj& pri = NyPost<TPrioritetObj>(K().Prioriteter);
  pri.SetTekst("Nykredit");
  pri.SetRenteudgift(1, 30000);
  pri.Optag->SetBeloeb(1, 0, 500000);
  pri.KursData->SetKursvaerdi(3, 7);
  TAktivObj& bil = NyPost<TAktivObj>(K().Aktiver);
  bil.SetTekst("Bil");
  bil.SetBeloeb1(1, 90000);
  NyPost<TTilAfgObj>(bil.DriftLinjer).SetTilAfgang(1, 1200);
  NyPost<TTilAfgObj>(bil.KapitalLinjer).SetTilAfgang(2, 300);
  EXPECT_EQ(Linjer(), (std::vector<std::string>{
                          "0|||Aktiver, driftsudgifter Bil - |1.200|0|0",
                          "0|||Aktiver, kapitalbevægelser Bil - |0|300|0",
                          "0|||Aktiver, privat og blandet benyttelse - Bil|90.000|0|0",
                          "0|||Prioritetsgæld - Nykredit|30.000|0|0",
                          "0|||Prioritetsgæld kursværdi - Nykredit|0|0|7",
                          "0|||Prioritetsgæld låneoptagelse - Nykredit|500.000|0|0",
                      }));
}

TEST_F(BilagListe, VouchersSortByValueAndEqualKeysKeepTheirOrder) {
  for (uint16_t b : {10000, 7, 1234, 42, 2000}) Kontant(b, "K" + std::to_string(b));
  Kontant(0, "Uden bilag b");
  Kontant(0, "Uden bilag a");
  EXPECT_EQ(Linjer(), (std::vector<std::string>{
                          "0|||Kontant beholdning - Uden bilag b|0|0|0",
                          "0|||Kontant beholdning - Uden bilag a|0|0|0",
                          "7|||Kontant beholdning - K7|0|0|0",
                          "42|||Kontant beholdning - K42|0|0|0",
                          "1234|||Kontant beholdning - K1234|0|0|0",
                          "2000|||Kontant beholdning - K2000|0|0|0",
                          "10000|||Kontant beholdning - K10000|0|0|0",
                      }));
}

// Within one voucher the titles sort case-blind with æ, ø and å after z; a property's text is
// part of its additions' title.
TEST_F(BilagListe, TitlesOfOneVoucherSortTheDanishWay) {
  for (const char* navn : {"Åhus", "Zhus", "bhus", "Ahus", "Øhus"}) {
    TEjendomObj& e = NyPost<TEjendomObj>(K().Ejendomme);
    e.Bilag = 1;
    e.SetTekst(navn);
    NyPost<TTilAfgObj>(e.AnskSalg->TilAfgLinjer).Bilag = 2;
  }
  std::vector<std::string> titles;
  for (const std::string& l : Linjer())
    if (l.rfind("2|", 0) == 0) {
      const size_t from = l.find("Ejendom til/afgang ") + 19;
      titles.push_back(l.substr(from, l.find(" - ") - from));
    }
  EXPECT_EQ(titles, (std::vector<std::string>{"Ahus", "bhus", "Zhus", "Øhus", "Åhus"}));
}

TEST_F(BilagListe, DuplicatesKeepTheVouchersOnTwoLinesOrMore) {
  Kontant(7, "ene");
  Loen(42, "løn");
  Kontant(42, "kontant");
  Kontant(3, "tre a");
  Kontant(3, "tre b");
  Kontant(3, "tre c");
  Kontant(8, "otte");
  EXPECT_EQ(Linjer(true), (std::vector<std::string>{
                              "3|||Kontant beholdning - tre a|0|0|0",
                              "3|||Kontant beholdning - tre b|0|0|0",
                              "3|||Kontant beholdning - tre c|0|0|0",
                              "42|||Kontant beholdning - kontant|0|0|0",
                              "42|1||Personlig Indkomst - løn|0|0|0",
                          }));
  EXPECT_EQ(Linjer(false).size(), 7u);
}

TEST_F(BilagListe, WithoutVouchersAllStandUnder0AndAllAreDuplicates) {
  Kontant(0, "a").SetBeloeb(1, 1);
  Loen(0, "b").SetIndkomst(1, 1);
  EXPECT_EQ(Linjer(true).size(), 2u);
  TTempLineList none;
  RemoveSingleVouchers(none);
  EXPECT_TRUE(none.empty());
}

TEST_F(BilagListe, NoRecordsGiveNoVoucherLine) {
  TTempLineList lines = BuildBilagLines(S, false);
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(HasBilagLines(ConvertToBilagList(lines)));
}

TEST_F(BilagListe, TheNoteJoinsItsLinesThatHoldMoreThanBlanks) {
  const struct {
    const char* Name;
    std::vector<std::string> Lines;
    std::string Expected;
  } cases[] = {
      {"NoLines", {}, ""},
      {"FirstEmptySecondAbc", {"", "abc"}, "Note:  abc"},
      {"BlankLinesAfterTheFirstGo", {" x ", "   ", "y", ""}, "Note:  x  y"},
      {"AnOnlyBlankFirstLineStays", {"  "}, "Note:   "},
      {"LongLinesStayWhole", {std::string(400, 'n')}, "Note: " + std::string(400, 'n')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TKontantObj r;
    for (const std::string& l : c.Lines) r.Noter->Add(l);
    EXPECT_EQ(GetNoteText(r), c.Expected);
  }
}

// A record with only a note is listed with it; long texts are kept whole.
TEST_F(BilagListe, NotesAndLongTextsReachTheLine) {
  TKontantObj& r = Kontant(0, std::string(300, 't'));
  r.Noter->Add(std::string(400, 'n'));
  TTempLineList lines = BuildBilagLines(S, false);
  TBilagLineList list = ConvertToBilagList(lines);
  ASSERT_EQ(list.size(), 2u);
  const auto& l = dynamic_cast<const TBilagLineObj&>(*list[1]);
  EXPECT_EQ(l.Note, "Note: " + std::string(400, 'n'));
  EXPECT_EQ(l.Tekst, "Kontant beholdning - " + std::string(300, 't'));
}

TEST_F(BilagListe, AmountsShowWithSeparatorsAndNoDecimals) {
  const struct {
    double Value;
    const char* Expected;
  } cases[] = {{0, "0"}, {-0.4, "0"}, {999.5, "1.000"}, {-1234567.4, "-1.234.567"}, {12, "12"}};
  for (const auto& c : cases) EXPECT_EQ(FormatBilagBeloeb(c.Value), c.Expected) << c.Value;
}

TEST_F(BilagListe, PrivateConsumptionAddsBothPersonsItems41To45) {
  TExAarTalObj& ex = K().GetExAarTal();
  for (int n = 1; n <= 5; ++n) {
    ex.SetTal(1, 40 + n, 1000.0 * n);
    ex.SetTal(2, 40 + n, 1);
  }
  ex.SetTal(1, 40, 77);
  TPrivatforbrug v;
  GetPrivatforbrug(K(), v);
  EXPECT_EQ(v, (TPrivatforbrug{"1.001", "2.001", "3.001", "4.001", "5.001"}));
}

}  // namespace
