// The business data tool: what its scheme computations write and print.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/tempenv.h"
#include "tools/kvvirk/kvvirkrun.h"

namespace {

struct TUdfald {
  int Kode;
  std::string Out, Err;
};

TUdfald Kald(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int kode = RunKvvirk(args, out, err);
  return {kode, out.str(), err.str()};
}

// One VSO business with a result before interest of 400 000, made by the tool itself.
class KvvirkTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(Kald({Fil, "--new", "--virk", "1:VirkNavnZedi=Butik", "--virk", "1:ResultatFoerRenter=400000",
                    "--virk", "1:AntalMaaneder=12", "--person", "1:Ordning=1"})
                  .Kode,
              0);
  }
  TSettingsSandbox Box;
  const std::string Fil = Box.Dir.File("1234567.9D1");
};

TEST_F(KvvirkTest, SchemeComputationsLeaveTheFileAsItWas) {
  const std::string foer = ReadFileBytes(Fil);
  const TUdfald u = Kald({Fil, "--person", "1:OensketPersonligIndkomst=100000", "vso", "--print",
                          "Person1.IndkomstVirksomhedsbeskatning", "--print", "Konvergeret/1"});
  EXPECT_EQ(u.Kode, 0) << u.Err;
  EXPECT_EQ(u.Out, "Konvergeret/1=1\nPerson1.IndkomstVirksomhedsbeskatning=300000\n");
  EXPECT_EQ(ReadFileBytes(Fil), foer);
}

}  // namespace
