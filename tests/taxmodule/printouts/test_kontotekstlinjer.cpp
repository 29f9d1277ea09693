// The estate printouts' account text lines: days and months at an amount, and the settlement
// limits put into a text.
#include <gtest/gtest.h>

#include <string>

#include "base/numdate.h"
#include "data/ktotxtny.h"
#include "taxmodule/printouts/kontotekstlinjer.h"

namespace {

const std::string cKto = std::string(KV_TEXTS) + "/KVSKAT09.KTO";

TEST(KontoTekstLinjer, DaysMonthsAndRates) {
  EXPECT_EQ(DaysText(0, 360), "");
  EXPECT_EQ(DaysText(45, 360), " (45 dage / 360 dage)");
  std::string line;
  KontoTekstDays(cKto, 25914, 45, line, 12500);
  EXPECT_EQ(line, GetKontoTekst(cKto, 25914) + "  (45 dage / 360 dage) * 12.500");
  KontoTekstMonths(cKto, 25914, line, 0, 1900);
  EXPECT_EQ(line, GetKontoTekst(cKto, 25914));
  KontoTekstMonths(cKto, 25914, line, 4, 1900);
  EXPECT_EQ(line, GetKontoTekst(cKto, 25914) + " 4 mdr. á kr. 1.900");
  struct {
    int32_t Nr;
    uint16_t Dato;
    const char* Sats;
  } const cases[] = {{25914, EncodeDateNum(1, 6, 2009), "2.800"},
                     {25913, EncodeDateNum(14, 3, 2006), "22.400"},
                     {25913, EncodeDateNum(15, 3, 2006), "32.700"},
                     {25917, EncodeDateNum(1, 1, 2000), "22.400"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Nr);
    KontoTekstRate(cKto, c.Nr, line, c.Dato);
    EXPECT_NE(line.find(std::string("kr. ") + c.Sats), std::string::npos) << line;
    EXPECT_EQ(line.find("xx"), std::string::npos);
  }
  EXPECT_THROW(KontoTekstRate("/no/such/file.kto", 25914, line, 0), excpKontotekstError);
}

}  // namespace
