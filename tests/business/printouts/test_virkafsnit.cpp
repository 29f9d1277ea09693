// The ready-made income and business-tax sections: their line types around the totals, the
// rate-split groups and the amounts printed with the opposite sign.
#include <gtest/gtest.h>

#include <sstream>

#include "business/printouts/virkafsnit.h"
#include "virkprinttestutil.h"

namespace {

std::string AfsnitLinjer(const TLinPrintLinjer& lines) {
  std::ostringstream os;
  for (const LinPrintType& l : lines) os << int(l.Type) << "|" << l.Tekst << "|" << l.Beloeb[0] << "\n";
  return os.str();
}

class VirkAfsnit : public ::testing::Test, public TVirkPrintFixture {
protected:
  void SetUp() override {
    Virk();
    UpdateVirkPersoner(S);
    S.Person(1).Ordning = cOrdningVSO;
  }
  TVirkPersonRec& P1() { return S.Person(1); }
};

TEST_F(VirkAfsnit, PersonalIncomeWithSpouseAndInterestCorrection) {
  TVirkPersonRec& p = P1();
  p.ResterendeOverskud = 300000;
  p.HaevetOpsparetOverskudInkl.Set(1, 20000);  // 38 %
  p.HaevetOpsparetOverskudInkl.Set(6, 5000);   // 25 %
  p.HaevetOpsparetOverskudInkl.Set(cBeloeb7Sum, 25000);
  p.HaevetVedrAfstaaet.Set(0, 0.3);  // rounds to 0: the group is left out even without suppression
  p.HaevetVedrAfstaaet.Set(cBeloeb7Sum, 0.3);
  p.PersonligIndkomstFoerRentekorrektion = 325000;
  p.IndkomstMedarbejdendeAegtefaelle = 40000;
  p.Rentekorrektion = 1000;
  p.PersonligIndkomstVirksomhed = 366000;
  TVirkPrintSettings off;
  off.NoZero = false;
  TVirkPrintData d{S, off};
  TLinPrintLinjer lines;
  AddPersonalIncomeSection(d, 1, lines);
  EXPECT_EQ(AfsnitLinjer(lines),
            "1|PERSONLIG INDKOMST FRA VIRKSOMHED FØR AM-BIDRAG MV.|0\n"
            "3|Hævet af årets overskud|300000\n"
            "3|Hævet opsparet overskud inkl. 38% virksomhedsskat|20000\n"
            "4|Hævet opsparet overskud inkl. 25% virksomhedsskat|5000\n"
            "5|Personlig indkomst fra virksomhed før AM-bidrag mv.|325000\n"
            "3|Indkomst som medarbejdende ægtefælle før AM-bidrag mv.|40000\n"
            "4|Rentekorrektion|1000\n"
            "6|Personlig indkomst fra virksomhed i alt før AM-bidrag mv.|366000\n");
  P1() = TVirkPersonRec{};
  P1().Ordning = cOrdningVSO;
  TVirkPrintData on{S, {}};
  EXPECT_FALSE(HasPersonalIncomeSection(on, 1));
  AddPersonalIncomeSection(on, 1, lines);
  EXPECT_TRUE(lines.empty());
}

TEST_F(VirkAfsnit, CapitalTaxableAndBusinessTax) {
  TVirkPersonRec& p = P1();
  p.Ordning = cOrdningKAO;
  p.KapitalafkastPI = 12000;
  p.KapRenteudgifter = 3000;
  p.KapitalindkomstVirksomhed = 9000;
  p.PersonligIndkomstVirksomhed = 100000;
  p.SkattepligtigIndkomstVirksomhed = 109000;
  p.KonjZediHenlaeggelse = 2500;
  p.KonjZediIndtaegtsfoert.Set(2, 700);  // 30 %
  p.KonjZediIndtaegtsfoert.Set(cBeloeb5Sum, 700);
  p.VirksomhedsskatIAlt = 3200;
  TVirkPrintData d{S, {}};
  TLinPrintLinjer lines;
  AddCapitalIncomeSection(d, 1, lines);
  EXPECT_EQ(AfsnitLinjer(lines),
            "1|KAPITALINDKOMST FRA VIRKSOMHED|0\n3|Kapitalafkast|12000\n4|Renteudgifter|-3000\n"
            "6|Kapitalindkomst fra virksomhed i alt|9000\n");
  AddTaxableIncomeSection(d, 1, lines);
  EXPECT_EQ(AfsnitLinjer(lines),
            "1|SKATTEPLIGTIG INDKOMST FRA VIRKSOMHED FØR AM-BIDRAG MV.|0\n3|Personlig indkomst|100000\n"
            "4|Kapitalindkomst|9000\n6|Skattepligtig indkomst fra virksomhed i alt|109000\n");
  AddBusinessTaxSection(d, 1, lines);
  EXPECT_EQ(AfsnitLinjer(lines),
            "1|VIRKSOMHEDSSKAT|0\n3|Konjunkturudligningsskat af årets henlæggelse|2500\n"
            "4|Konjunkturudligningsskat af indtægtsført henlæggelse (30%)|700\n6|Virksomhedsskat i alt|3200\n");
  AddDeductionSection(d, 1, lines);
  EXPECT_TRUE(lines.empty()) << "no fee";
  AddSpouseTransferLines(d, 1, lines);
  EXPECT_TRUE(lines.empty());
  p.OverfoertMedarbejdendeAegtefaelle = 50000;
  AddSpouseTransferLines(d, 1, lines);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].Tekst, "Overskud før renter og efter henlæggelse");
}

}  // namespace
