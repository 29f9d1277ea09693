// Filling in the tax-card entries from the year's own figures: the prorated income and
// withholding, the fields of the other person left alone, the year's rates back as they were,
// and the customer's own computation run last, also when a step fails.
#include "taxcalc/results/skattekortfelter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "base/numdate.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/results/skattekort.h"
#include "tests/taxcalc/enligkundetestutil.h"

namespace {

// Counts the tax cards and fails the one of call number FejlVed.
struct TTaelleKort : ISkattekort {
  int Kald = 0, FejlVed = 0;
  void BeregnSkattekort(TZediBeregning& b, TResultatPar& r) override {
    if (++Kald == FejlVed) throw Exception("kort fejlede");
    TSkattekort().BeregnSkattekort(b, r);
  }
};

class SkattekortFelter : public ::testing::Test {
public:
  void SetUp() override {
    SaetEnligKunde2009(S);
    // Born 1940: past pension age, so the supplementary rate of a card from 1 January does not
    // reach the person, and a salary of 120 000 stays below the middle-tax thresholds and the
    // allowance ceilings of either card.
    Stam().CprNr1 = StrToCpr("0101401234");
    Felter().Belob("1201").SetBel(1, 1, 120000);
    Beregning = std::make_unique<TKundeBeregning>(S);
    Kort = std::make_shared<TTaelleKort>();
    B = Beregning->NyBeregning();
    B->Trin.Skattekort = Kort;
    B->IngenKommuneOpslag = true;  // the average rates: 24.58 %
  }
  TStamdataRec& Stam() { return S.StamData().Rec; }
  TIndRec& Felter() { return S.Kunde().RecInd; }
  double Felt(const char* nr, int p, int c = 1) { return Felter().Belob(nr).GetBel(p, c); }

  TKundeSession S;
  std::unique_ptr<TKundeBeregning> Beregning;
  std::shared_ptr<TTaelleKort> Kort;
  std::unique_ptr<TZediBeregning> B;
};

TEST_F(SkattekortFelter, ProratedByTheDaysBeforeTheCard) {
  struct Case {
    const char* name;
    uint16_t dato;
    double felt0360, felt1131;
  };
  // The card from 1 January: 38 %, deduction 110 400 - 23 732 * 100 / 37.62 = 47 316.
  // Withheld before 1 July: (110 400 - 47 316) * 38 % * 181 / 365.
  const Case cases[] = {
      {"card from 1 January: nothing before it", EncodeDateNum(1, 1, 2009), 0, 0},
      {"card from 1 July: 181 of 365 days before it", EncodeDateNum(1, 7, 2009), 59507, 11887},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Felter().Dato("0366").Value[0] = c.dato;
    UdfyldSkattekortFelter(*B, 1);
    for (int col = 1; col <= 2; ++col) {
      EXPECT_DOUBLE_EQ(Felt("0360", 1, col), c.felt0360);
      EXPECT_DOUBLE_EQ(Felt("0353", 1, col), 0);
      EXPECT_DOUBLE_EQ(Felt("1131", 1, col), c.felt1131);
      EXPECT_DOUBLE_EQ(Felt("1134", 1, col), 0);
      EXPECT_DOUBLE_EQ(Felt("0341", 1, col), 0);
    }
    // The card's own date is kept, and the year's supplementary rate is the year's own again.
    EXPECT_EQ(Felter().Dato("0366").Value[0], c.dato);
    EXPECT_DOUBLE_EQ(S.Satser().AarsTillaeg[8], 0);
    EXPECT_DOUBLE_EQ(S.Satser().AarsTillaeg[1], 0.01);
    // Three computations: before, from 1 January, and last the customer's own on the new fields.
    EXPECT_EQ(Kort->Kald, 3);
    const PersonResultat efter = B->BResult[1];
    B->RunZediBeregning(false);
    EXPECT_EQ(std::memcmp(&efter, &B->BResult[1], sizeof efter), 0);
  }
}

TEST_F(SkattekortFelter, OnlyThePersonAskedForIsWritten) {
  Stam().CivilSt = 3;
  Stam().CprNr2 = StrToCpr("0101401234");
  Felter().Belob("1201").SetBel(2, 1, 120000);
  Felter().Dato("0366").Value[0] = Felter().Dato("0366").Value[1] = EncodeDateNum(1, 7, 2009);
  Felter().Belob("1131").SetBel(2, 1, 5000);
  Felter().Belob("0341").SetBel(2, 2, 77);
  UdfyldSkattekortFelter(*B, 1);
  EXPECT_DOUBLE_EQ(Felt("0360", 1), 59507);
  EXPECT_DOUBLE_EQ(Felt("0360", 2), 0);
  EXPECT_DOUBLE_EQ(Felt("1131", 2), 5000);
  EXPECT_DOUBLE_EQ(Felt("0341", 2, 2), 77);
  EXPECT_THROW(UdfyldSkattekortFelter(*B, 3), ERangeError);
}

TEST_F(SkattekortFelter, AFailingCardFromNewYearPutsEverythingBack) {
  const uint16_t dato = EncodeDateNum(1, 7, 2009);
  Felter().Dato("0366").Value[0] = dato;
  Felter().Belob("0360").SetBel(1, 1, 1234);
  Felter().Belob("1134").SetBel(1, 2, 56);
  Kort->FejlVed = 2;  // the card from 1 January
  EXPECT_THROW(UdfyldSkattekortFelter(*B, 1), Exception);
  EXPECT_DOUBLE_EQ(Felt("0360", 1), 1234);
  EXPECT_DOUBLE_EQ(Felt("1134", 1, 2), 56);
  EXPECT_EQ(Felter().Dato("0366").Value[0], dato);
  EXPECT_DOUBLE_EQ(S.Satser().AarsTillaeg[8], 0);
  EXPECT_EQ(Kort->Kald, 3);  // the customer's own computation still ran last
  EXPECT_DOUBLE_EQ(B->BResult[1].TraekPct, 38);
}

}  // namespace
