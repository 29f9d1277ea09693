// Trial computations over a saved customer of the program: the marginal curve and the net-salary
// search leave the customer file byte for byte and the result records as a plain computation
// leaves them.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shellfixture.h"
#include "taxcalc/driver/personresultat.h"
#include "taxcalc/trials/marginalkurve.h"
#include "taxcalc/trials/nettoloen.h"

namespace {

std::string Resultater(TKundeSession& s) {
  const TResultatRecords* r = s.ResultatRecords();
  return r ? std::string(reinterpret_cast<const char*>(r), sizeof *r) : std::string();
}

class TrialTest : public ShellTest {};

TEST_F(TrialTest, CurveAndNetSalaryLeaveTheCustomerFileAndResults) {
  MakeForm();
  Form->Beregningsdriver = [this](bool showRemark) { return Form->Beregning.RunZediBeregning(showRemark); };
  const std::string path = MakeKunde("90020.9D1", 400000);
  const std::string fil = FilBytes(path);
  ASSERT_FALSE(fil.empty());

  ASSERT_TRUE(Form->Beregning.RunZediBeregning(false));
  const std::string plain = Resultater(Form->Session);
  const double zedi = Form->Beregning.NyBeregning()->BResult[1].ZediIAlt;
  ASSERT_GT(zedi, 0);

  auto b = Form->Beregning.NyBeregning();
  TMarginalTabel t;
  ASSERT_TRUE(BeregnMarginalKurve(*b, 1, 1, 1, 0, 500000, t));
  for (int i = 2; i <= 20; ++i) {
    EXPECT_GT(t[i].Sats, 0) << t[i].Beloeb;
    EXPECT_LT(t[i].Sats, 100) << t[i].Beloeb;
  }
  EXPECT_GE(t[20].Sats, t[2].Sats) << "the rate rises with the income";

  TNettoloenValg v;
  v.OensketLoen[0] = 250000;
  NettoloenResultat res[2];
  TNettoloenUdfald udfald[2];
  ASSERT_TRUE(BeregnNettoloen(*b, v, res, udfald));
  EXPECT_EQ(udfald[0], TNettoloenUdfald::Fundet);
  EXPECT_NEAR(res[0].BruttoloenAM - res[0].ZediMedBidrag, 250000, 1.0);
  EXPECT_GT(res[0].BidragIAlt, 0);

  EXPECT_EQ(FilBytes(path), fil) << "no trial saved the customer";
  EXPECT_EQ(Resultater(Form->Session), plain) << "the stored results are the customer's own";
  EXPECT_EQ(Loen(1), 400000);
  ASSERT_TRUE(Form->Beregning.RunZediBeregning(false));
  EXPECT_EQ(Resultater(Form->Session), plain) << "a plain computation afterwards gives the same";
}

}  // namespace
