// The test print's eight flags of a person: by form kind, the undivided estate's carrying
// person, properties abroad, the computation's amounts and the stored foreign-income record.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "data/ejendomrec.h"
#include "data/sspcobj.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/trials/testberegning.h"

namespace {

struct TFlagCase {
  const char* Navn;
  uint8_t Art;
  uint8_t Mode;
  bool Full;
  int Person;
  int Boer;           // 0 no estate; 1 undivided, person 1 carries; 2 divided, person 1 survives
  int Udland;         // 0 none; 1 section 5 switched on; 2 with an amount; 3 section 1 only
  bool EjendomUdland;
  bool Beregnet;      // sum 131 of the person
  const char* Ventet; // the flags set, "" none
};

class TestPrintFlags : public ::testing::TestWithParam<TFlagCase> {
protected:
  TestPrintFlags() {
    std::memset(StamData.get(), 0, sizeof *StamData);
    std::memset(&BerParam, 0, sizeof BerParam);
  }
  std::unique_ptr<TKundeRec> Kunde = std::make_unique<TKundeRec>();
  std::unique_ptr<TSum1Rec> Sum1 = std::make_unique<TSum1Rec>();
  std::unique_ptr<TStamdataRec> StamData = std::make_unique<TStamdataRec>();
  TBerParamRec BerParam;
  TPrvdZediKundeObj Zedi;
};

std::string Sat(const TTestPrintFlags& f) {
  std::string s;
  for (int n = 1; n <= 8; ++n)
    if (f[static_cast<std::size_t>(n - 1)]) s += std::to_string(n);
  return s;
}

}  // namespace

TEST_P(TestPrintFlags, FlagsOfOnePerson) {
  const TFlagCase& c = GetParam();
  if (c.Boer != 0) {
    BerParam.Doedsfald = 1;
    (c.Boer == 1 ? BerParam.UskiftetBo : BerParam.SkiftetBo) = 1;
    BerParam.EfterlevendePerson = 1;
  }
  if (c.Udland != 0) {
    auto rec = std::make_unique<TUdlandKompRec>();
    InitVirkBeregningRecord(*rec);
    const int sektion = c.Udland == 3 ? 1 : 5;
    rec->SetSektionFlag(sektion, c.Person, 1);
    if (c.Udland == 2) rec->Land(5).SetBel(68, c.Person, 1, 1000);
    StoreVirkBeregningRecord(*rec, Zedi, *Kunde);
  }
  if (c.EjendomUdland) {
    auto linje = new TSSpcEjdObj();
    TEjendomRec e = EjendomFraLinje(*linje);
    e.Art = 2;
    e.Andel[c.Person - 1] = 100;
    EjendomTilLinje(e, *linje);
    Zedi.Ejendomme->Add(linje);
  }
  if (c.Beregnet) Sum1->Sum(131).SetBel(c.Person, 1, 5000);
  const TDataKilde k{*Kunde, *Sum1, BerParam, *StamData, &Zedi, [](int) { return 0.0; }};
  const bool carry = c.Boer == 1 && c.Person == BerParam.EfterlevendePerson;
  TTestPrintFlags f;
  f.fill(true);
  SetTestPrintFlags(c.Mode, f, c.Person, carry, c.Full, c.Art, k);
  EXPECT_EQ(Sat(f), c.Ventet);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TestPrintFlags,
    ::testing::Values(
        TFlagCase{"Return", 3, 1, true, 1, 0, 0, false, false, "2"},
        TFlagCase{"ReturnOfTheCarryingPerson", 3, 1, true, 1, 1, 0, false, false, "25"},
        TFlagCase{"ReturnOfTheOtherPersonWhileCarried", 3, 1, true, 2, 1, 0, false, false, ""},
        TFlagCase{"KindFour", 4, 1, true, 1, 0, 0, false, false, "1"},
        TFlagCase{"KindFourInModeTwo", 4, 2, true, 1, 0, 0, false, false, "12"},
        TFlagCase{"LimitedLiability", 5, 1, true, 2, 0, 0, false, false, "3"},
        TFlagCase{"DividedEstateSurvivor", 6, 1, true, 1, 2, 0, false, false, "4"},
        TFlagCase{"DividedEstateOtherPerson", 6, 1, true, 2, 2, 0, false, false, ""},
        TFlagCase{"PropertyAbroad", 3, 1, true, 1, 0, 0, true, false, "26"},
        TFlagCase{"ComputedAmounts", 5, 1, true, 1, 0, 0, false, true, "38"},
        TFlagCase{"ForeignSection", 3, 1, true, 2, 0, 1, false, false, "26"},
        TFlagCase{"ForeignSectionWithAmount", 3, 1, true, 2, 0, 2, false, false, "267"},
        TFlagCase{"ForeignSectionOneNeverCounts", 3, 1, true, 1, 0, 3, false, false, "2"},
        TFlagCase{"CarryWithoutFullGivesForeignOnly", 3, 1, false, 1, 1, 2, true, true, "67"},
        TFlagCase{"NeitherCarryNorFull", 3, 1, false, 2, 0, 2, true, true, ""},
        TFlagCase{"PreliminaryTaxGetsNone", 2, 1, true, 1, 0, 2, true, true, ""},
        TFlagCase{"NoFormStillTellsForeignData", 0, 1, true, 1, 0, 1, false, false, "6"}),
    [](const auto& info) { return std::string(info.param.Navn); });
