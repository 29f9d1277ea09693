#include <gtest/gtest.h>

#include <cstring>

#include "base/clock.h"
#include "base/numdate.h"
#include "base/regini.h"
#include "base/tpstring.h"
#include "data/nystamdata.h"
#include "common/tempenv.h"

namespace {

class NewStamdata : public ::testing::Test {
protected:
  void Put(const char* value, const std::string& text) {
    bool warned = false, ok = true;
    WriteStrSetting(true, 0, "", 1, "DefaultAdresse", value, true, "", "", "", text, warned, ok);
  }
  TStamdataRec Make(const std::string& year = "2009") {
    TStamdataRec r;
    std::memset(&r, 0xAB, sizeof r);  // everything from an earlier customer must go
    InitStamdataDefaults(r, 0, 1, year, 36.5, "ABC", "");
    return r;
  }
  TSettingsSandbox Box;
};

TEST_F(NewStamdata, MarriedCoupleLiableAllYearWithTheDefaultAddress) {
  const TStamdataRec r = Make();
  const uint16_t jan1 = EncodeDateNum(1, 1, 2009), dec31 = EncodeDateNum(31, 12, 2009);
  EXPECT_EQ(CprToStr(r.CprNr1), "1010700000");
  EXPECT_EQ(r.CprNr2, r.CprNr1);
  EXPECT_EQ(r.OprOpr.Get(), "ABC");
  EXPECT_EQ(r.RetOpr.Get(), "ABC");
  EXPECT_EQ(r.OprDato, TodayDateNum());
  EXPECT_EQ(r.CivilSt, 1);
  EXPECT_EQ(r.FSamlevAegte, 1);
  EXPECT_EQ(r.DodPerson, 1);
  EXPECT_EQ(r.DodSkifte, 1);
  EXPECT_EQ(r.DodSamliv, 1);
  EXPECT_EQ(r.SkiftetBoArt, 2);
  EXPECT_EQ(r.SammeAdresse, 1);
  EXPECT_EQ(r.RegnskPerFra, jan1);
  EXPECT_EQ(r.RegnskPerTil, dec31);
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p + 1);
    EXPECT_EQ(r.Medlem[p], 1);
    EXPECT_EQ(r.IndUdMeldtDato[p], jan1);
    EXPECT_EQ(r.SkplStart[p], jan1);
    EXPECT_EQ(r.SkplSlut[p], dec31);
    EXPECT_EQ(r.DoedDato[p], dec31);
    EXPECT_EQ(r.SkaeringsDato[p], dec31);
    EXPECT_EQ(r.BegrPct[p], 36.5);
    EXPECT_EQ(r.OpdaterSatser[p], 1);
    EXPECT_EQ(r.FEfterLevTilEP[p], 1);
    EXPECT_EQ(r.KommuneNr[p], 0);
    EXPECT_EQ(r.KommuneIndex[p], 57);
    EXPECT_EQ(r.GlKommuneNr[p], 999);
    EXPECT_EQ(r.Pgf48E[p], 0);
  }
  EXPECT_EQ(r.KommuneNrFindes, 1);
  EXPECT_EQ(r.PostNr[0], 8000);
  EXPECT_EQ(r.ByNavn[0].Get(), "Århus C");
  EXPECT_EQ(r.AutoKommune[0], 0);
  EXPECT_EQ(r.Navn1.Get(), "");
}

TEST_F(NewStamdata, SettingsGiveAddressAndMunicipalityToPerson1Only) {
  Put("Kommune", "101");
  Put("PostNr", "2100");
  Put("PostBy", "København Ø");
  bool warned = false, ok = true;
  WriteBoolSetting(true, 0, "", 1, "DefaultAdresse", "AutoSelect", true, "", "", "", true, warned, ok);
  const TStamdataRec r = Make();
  EXPECT_EQ(r.PostNr[0], 2100);
  EXPECT_EQ(r.ByNavn[0].Get(), "København Ø");
  EXPECT_EQ(r.AutoKommune[0], 1);
  EXPECT_EQ(r.PostNr[1], 0);
  EXPECT_EQ(r.ByNavn[1].Get(), "");
  EXPECT_EQ(r.AutoKommune[1], 0);
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(r.KommuneNr[p], 101);
    EXPECT_EQ(r.KommuneIndex[p], 125);
  }
}

TEST_F(NewStamdata, AMunicipalitySettingThatIsNoNumberFails) {
  Put("Kommune", "Aarhus");
  TStamdataRec r;
  EXPECT_THROW(InitStamdataDefaults(r, 0, 0, "2009", 0, "ABC", ""), EConvertError);
}

TEST_F(NewStamdata, Year2005TakesThePositionGiven) {
  TStamdataRec r;
  InitStamdataDefaults(r, 125, 0, "2005", 0, "ABC", "");
  EXPECT_EQ(r.KommuneIndex[0], 125);
  EXPECT_EQ(r.KommuneNr[1], 101);
  EXPECT_EQ(r.GlKommuneNr[0], 0);
  EXPECT_EQ(r.SkplSlut[0], EncodeDateNum(31, 12, 2005));
}

}  // namespace
