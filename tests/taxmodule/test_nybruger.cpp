// The entry windows as a new user meets them: closing the customer, the grids' first view and
// the share income's derived rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>

#include "indtastningfixture.h"
#include "platform/ui/entrytable.h"
#include "taxmodule/uaktind.h"
#include "taxmodule/ubetskat.h"
#include "taxmodule/upersind.h"

namespace {

class NybrugerTest : public IndtastningTest {
protected:
  static void Luk(QWidget& w) {
    w.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

// Closing the customer closes its entry windows through their close query; afterwards an entry
// window works on the empty unnamed customer and keeps what is typed until it is saved.
TEST_F(NybrugerTest, AfterClosingTheCustomerAnEntryWindowKeepsItsAmountsWithoutAWriteError) {
  const std::string path = MakeKunde(nullptr);
  // As the program starts with a customer on its command line.
  MakeForm();
  Form->OpenKunde(path, true);
  TfPersInd& f = Open<TfPersInd>(TVindueArt::PersInd);
  int page = 0;
  ASSERT_TRUE(Type(f, f.FindRowByField(7201, page), 3, "5.000"));
  Prompt->Answers = {TModalResult::mrNo};
  Form->miCloseFileClick();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Form->AabentVindue(TVindueArt::PersInd), nullptr) << "the entry window outlived its customer";
  EXPECT_EQ(Form->Caption(), "KV:Zazi 2009 Skattemodul    Fil: Ingen valgt");

  TfPersInd& g = Open<TfPersInd>(TVindueArt::PersInd);
  EXPECT_EQ(g.Grid().Number(g.FindRowByField(7201, page), 3), 0) << "the closed customer's amount is shown";
  ASSERT_TRUE(Type(g, g.FindRowByField(7201, page), 3, "7.000"));
  Prompt->Messages.clear();
  Luk(g);
  EXPECT_EQ(Form->AabentVindue(TVindueArt::PersInd), nullptr);
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{});
  EXPECT_EQ(Felt("1201", 1, 1), 7000);
  EXPECT_TRUE(Form->IsDataChanged());
}

// At their own size the entry grids open at the title row, the first heading in sight.
TEST_F(NybrugerTest, GridsOpenAtTheirTitleRow) {
  MakeKunde(Couple);
  for (TVindueArt art : {TVindueArt::PersInd, TVindueArt::BetZediInd}) {
    SCOPED_TRACE(static_cast<int>(art));
    auto& f = Open<TfTqZediInd>(art);
    QApplication::processEvents();
    TOvcTable& t = f.Table(f.FPage);
    EXPECT_EQ(t.verticalScrollBar()->value(), 0);
    EXPECT_EQ(t.rowViewportPosition(0), 0);
    SaveScreenshot(&f, art == TVindueArt::PersInd ? "persind_aabnet" : "betzedi_aabnet");
    Luk(f);
  }
}

}  // namespace
