// The accounts module's computation request as the tax module answers it: the write-back into the
// open customer's file, then the request handler's reload, computation and result block.
#include <gtest/gtest.h>

#include <cstring>

#include "accounts/core/indkomst.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/skoverfoer.h"
#include "accounts/core/zedioverfoer.h"
#include "data/privdata.h"
#include "data/skprobj.h"
#include "shellfixture.h"
#include "taxcalc/skprfyld.h"
#include "taxcalc/zediberegning.h"
#include "taxmodule/skprsvar.h"

namespace {

class PrBeregning : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    RegisterSkPrBlok();
    MakeForm();
    Form->Beregningsdriver = [this](bool showRemark) { return Form->Beregning.RunZediBeregning(showRemark); };
    Path = MakeKunde("10003.9D1", 0, 2);
  }
  std::string Path;
  TPRStandarderScope Standarder;
};

TEST_F(PrBeregning, TheHandlerComputesFromTheAccountsAndStoresTheComputationsBlock) {
  // The accounts of the open customer: one wage on SK 202 with its A-tax.
  TPRKundeSession pr;
  pr.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
  pr.StamData = Form->Session.StamData().Rec;
  pr.KundeFil = Path;
  TObjList& loen = *pr.Kunde().GetPerson(1).LonIndkomster;
  loen.Add(new TLonIndkObj);
  auto* r = new TLonIndkObj;
  r->SkNr = 202;
  r->SetIndkomst(1, 300000);
  r->SetAZedi(1, 90000);
  loen.Add(r);
  TSkOverfoerRec rec{};
  TBegrAktieGevinst gevinst{};
  BeregnSkOverfoerRec(pr, rec, gevinst);
  ASSERT_TRUE(OverfoerTilBeregning(pr, rec, Path, gevinst));

  ASSERT_EQ(Form->BeregnForModul(), 356u);
  // The handler reloaded the file before it computed.
  EXPECT_EQ(Form->Session.Kunde().RecInd.Belob("1201").GetBel(1, 1), 300000);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Belob("1131").GetBel(1, 2), 90000);
  auto blok = LoadBlockAs<TPrvdSkPrObj>(Path, cSkPrBlokNavn);
  ASSERT_TRUE(blok);
  TSkPrRecord fil;
  blok->SkPr().GetRecord(fil);
  const std::unique_ptr<TZediBeregning> b = Form->Beregning.SidsteBeregning();
  TSkPrRecord beregnet;
  InitSkPrRecord(beregnet);
  FillSkPrRecord(beregnet, *b, b->BResult);
  EXPECT_EQ(std::memcmp(&fil.Person[0], &beregnet.Person[0], sizeof(TSkPrPerson)), 0);
  EXPECT_EQ(GetSkPrTal(fil, 1, spAMBidragIAlt), 24000);
}

}  // namespace
