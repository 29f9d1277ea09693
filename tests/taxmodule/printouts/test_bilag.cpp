// The appendices on losses carried forward and on the artists' income equalisation.
#include <gtest/gtest.h>

#include <memory>

#include "data/kunderec.h"
#include "printtestutil.h"
#include "taxmodule/printouts/forms/printbilag.h"
#include "taxmodule/printouts/printvalg.h"

namespace {

class Bilag : public ::testing::Test, public TPrintFixture {
protected:
  Bilag() {
    SkrivFixtureTekster(Tekster, "04055", {9, 9, 100, 103, 892, 893, 1017, 1017, 9000, 9004});
    SkrivFixtureTekster(Tekster, "04067", {9, 9, 100, 100, 124, 124, 208, 208, 220, 220, 422, 424});
  }
  template <class T>
  std::string Udskriv(uint8_t person = 1, bool udeladNul = true) {
    auto p = Ny<T>();
    p->Person = person;
    p->UdeladNul = udeladNul;
    p->Kontrolsum = [](int kode, int32_t vaelger, int, int) { return kode == 20091 ? 9.0 : vaelger == -1 ? 1.0 : 0.0; };
    p->Print(0);
    EXPECT_EQ(p->HiPrint->BlockStarts, p->HiPrint->BlockStops);
    return HiPrintListing(*p->HiPrint);
  }
  void Felt(const char* nr, int person, double v) { S.Kunde().RecInd.Belob(nr).At(person, 1).Bel = v; }
  void Navn(const char* nr, int person, const char* navn) { S.Kunde().RecInd.Tekst(nr).Value[person - 1].Set(navn); }
};

bool Har(const std::string& l, const std::string& s) { return l.find(s) != std::string::npos; }

TEST_F(Bilag, AllZeroPrintsTheFrameOnly) {
  const std::string tab = Udskriv<TPrintTabUnder>();
  EXPECT_GOLDEN("tabunder_nul", tab);
  for (const char* afsnit : {"T101:", "T102:", "T103:"}) EXPECT_FALSE(Har(tab, afsnit)) << afsnit;
  EXPECT_TRUE(Har(tab, "Jens Ærø Hansen"));
  EXPECT_TRUE(Har(tab, "T9|1|9|009"));  // the control sums
  EXPECT_FALSE(Har(Udskriv<TPrintUdlignOrdn>(), "T124:"));
  // Zero lines printed: every section shows.
  const std::string alle = Udskriv<TPrintTabUnder>(1, false);
  for (const char* afsnit : {"T101:", "T102:", "T103:"}) EXPECT_TRUE(Har(alle, afsnit)) << afsnit;
}

TEST_F(Bilag, A892Or893LineShowsItsAmountOnlyWithItsFlagField) {
  Felt("0892", 1, 5000);
  Felt("0893", 1, 3000);
  Felt("2892", 1, 1);
  const std::string l = Udskriv<TPrintTabUnder>();
  EXPECT_GOLDEN("tabunder_flag", l);
  EXPECT_TRUE(Har(l, "T892|84|5.000|892"));
  EXPECT_TRUE(Har(l, "T893|85||893"));  // no flag: the line stays, its amount empty

  // The survivor of a joint case: the deceased spouse's flag counts too, and the amounts are
  // both persons'.
  S.BerParam().UskiftetBo = 1;
  S.BerParam().EfterlevendePerson = 1;
  S.BerParam().AfdoedPerson = 2;
  Felt("0893", 2, 1000);
  Felt("2893", 2, 1);
  const std::string f = Udskriv<TPrintTabUnder>();
  EXPECT_TRUE(Har(f, "T893|85|4.000|893"));
}

TEST_F(Bilag, NamedLossesAndTheLandAppendix) {
  Felt("9000", 1, 1000);
  Felt("9010", 1, 2000);
  Navn("9013", 1, "  Novo A/S ");
  Felt("1017", 1, 700);
  const std::string l = Udskriv<TPrintTabUnder>();
  EXPECT_TRUE(Har(l, "T9000 .......................T9004|90|1.000|   "));
  EXPECT_TRUE(Har(l, "T9000 Novo A/ST9004|90|2.000|   "));
  EXPECT_TRUE(Har(l, "T9000 .......................T9004|90|0|   "));
  EXPECT_TRUE(Har(l, "T1017|88|700|884"));
  EXPECT_LT(l.find("T103:"), l.find("T102:"));  // 101, 103, 102
}

TEST_F(Bilag, TheEqualisationLinesPrintFields1220And1208) {
  Felt("0220", 1, 999);
  Felt("0208", 1, 888);
  // Fields 0220 and 0208 are not printed, and the appendix is not listed for them.
  EXPECT_FALSE(HasUdligningsordning(S, 1));
  EXPECT_FALSE(Har(Udskriv<TPrintUdlignOrdn>(), "T124:"));

  Felt("1220", 1, 100);
  Felt("1208", 1, 200);
  Felt("0424", 1, 300);
  const std::string l = Udskriv<TPrintUdlignOrdn>();
  EXPECT_GOLDEN("udlignordn", l);
  EXPECT_TRUE(Har(l, "T220|157|100|220"));
  EXPECT_TRUE(Har(l, "T208|159|200|208"));
  EXPECT_TRUE(Har(l, "T424|156|300|424"));
  EXPECT_FALSE(Har(l, "999"));
}

}  // namespace
