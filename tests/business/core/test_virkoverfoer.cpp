// Last year's businesses carried over: what a failed transfer leaves behind, and the program's
// own loaders around last year's read.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "business/core/virkoverfoer.h"
#include "common/tempenv.h"
#include "data/prvdstrm.h"
#include "data/virkkunde.h"
#include "virktestutil.h"

namespace {

struct VirkOverfoer : ::testing::Test {
  VirkOverfoer() {
    F.Virk().VirkNavnZedi.Set("Butik");
    F.Virk(2, 0).VirkNavnZedi.Set("Lager");
    F.S.Person(1).VSOOplysninger.Set(vsoIndskudskontoPrimo, 123);
  }
  // Last year's file with a business block of N businesses, in last year's layout.
  std::string SidsteAar(int n) {
    const std::string fil = Dir.File("sidsteaar.8D1");
    TPrvdLoaderSwap loaders;
    (new TVObjLoad(cVirkRec2008Size))->Register();
    TPrvdVirkKundeObj blok;
    blok.Kunde->Rec.Person[0].DispositionGodkendt = 1;
    for (int i = 0; i < n; ++i) {
      TVirkRecord2008 r{};
      r.DriftPerson = 1;
      r.VirkNavnZedi.Set("Sidste");
      auto v = std::make_unique<TVVirkObj>(cVirkRec2008Size);
      v->SetRecord(r);
      blok.AddVirk(std::move(v));
    }
    EXPECT_TRUE(SaveVirkKundeToFile(fil, blok));
    return fil;
  }

  TTempDir Dir;
  TOrdningFixture F{1, cOrdningVSO};
  std::vector<std::string> Log;
  TVirkOverfoerLog Logger = [this](const std::string& l) { Log.push_back(l); };
};

}  // namespace

// A failed transfer used to leave the business data cleared, and the next save wrote the empty
// block over the customer's businesses.
TEST_F(VirkOverfoer, FailedTransferLeavesTheBusinessDataByteIdentical) {
  struct TCase {
    const char* Name;
    int Kind;
    int LastYearBusinesses;  // -1: no file at all
    const char* LogLine;
  };
  const TCase cases[] = {
      {"mode 1, no file", 1, -1, "NEW VIRK DATA - Fil fundet, med returneret nil"},
      {"mode 2, no file", 2, -1, "NEW ALLE VIRK DATA - Fil fundet, med returneret nil"},
      {"mode 2, no business", 2, 0, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Log.clear();
    F.Prompt->Messages.clear();
    const std::string fil = c.LastYearBusinesses < 0 ? Dir.File("mangler.8D1") : SidsteAar(c.LastYearBusinesses);
    const TVirkData foer = F.S.Data();
    EXPECT_FALSE(RunVirkTransfer(F.S, c.Kind, fil, Logger));
    EXPECT_TRUE(F.S.Data() == foer);
    if (c.LogLine) {
      EXPECT_EQ(Log, std::vector<std::string>{c.LogLine});
      EXPECT_EQ(F.Prompt->Messages, std::vector<std::string>{"Virksomhedsdata fra sidste år blev ikke fundet."});
    } else {
      EXPECT_TRUE(Log.empty());
    }
  }
}

TEST_F(VirkOverfoer, ThisYearsFileIsNotLastYearsAndTheProgramsLoadersStay) {
  TPrvdLoaderScope program;
  (new TVObjLoad())->Register();
  // A block in this year's layout.
  const std::string iAar = Dir.File("iaar.9D1");
  TPrvdVirkKundeObj blok;
  F.S.StoreToBlock(blok);
  ASSERT_TRUE(SaveVirkKundeToFile(iAar, blok));
  EXPECT_FALSE(HasLastYearVirkData(iAar));
  EXPECT_TRUE(HasLastYearVirkData(SidsteAar(1)));
  // The program's list is in force again: this year's file reads with this year's records.
  ASSERT_EQ(PrvdLoaders()->GetCount(), 1);
  const auto igen = LoadVirkKundeFromFile(iAar);
  ASSERT_NE(igen, nullptr);
  EXPECT_EQ(igen->GetVirk(0)->RecSize(), cVirkRecSize);
}

TEST_F(VirkOverfoer, SuccessReplacesTheBusinessesAndResetsThePersons) {
  ASSERT_TRUE(RunVirkTransfer(F.S, 1, SidsteAar(2), Logger));
  ASSERT_EQ(F.S.Data().AntalVirk, 2);
  EXPECT_EQ(F.S.Virk(2).VirkNavnZedi.Get(), "Sidste");
  EXPECT_EQ(F.S.Person(1).HarVirksomhed, 1);
  // Person 2 runs no business this year: nothing of last year's is left on him.
  EXPECT_EQ(F.S.Person(2).HarVirksomhed, 0);
  EXPECT_EQ(F.S.Person(2).DispositionGodkendt, 1);
  EXPECT_EQ(GetAarMappe("/data", 2008), "/data/2008");
  EXPECT_EQ(GetAarMappe("/data/", 2008), "/data/2008");
}
