// The accounts module's about box and the program placements.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "base/regini.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/dialogs/uabout.h"
#include "kit/dialogs/uprogplac.h"
#include "kit/widgets/desktoplink.h"
#include "platform/fileversion.h"

// The test program's own version, as the about box reads it.
KV_FILE_VERSION(2, 0, 3, 17);

namespace {

class AboutTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    OldTitle = ApplicationTitle();
    SetApplicationTitle("KV:Zazi 2009 Regnskabsmodul");
    OldOpener = SetLinkOpener([this](const std::string& url) {
      Opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    SetLinkOpener(OldOpener);
    SetApplicationTitle(OldTitle);
  }
  TSettingsSandbox Sandbox;
  std::string OldTitle;
  TLinkOpener OldOpener;
  std::vector<std::string> Opened;
};

TEST_F(AboutTest, AccountsLayout) {
  TfAbout d(nullptr, TAboutLayout::Regnskabsmodul);
  EXPECT_EQ(d.Caption(), "Om KV:Zazi 2009 Regnskabsmodul");
  EXPECT_EQ(d.ProductName->text(), "version 2.03 build 17");
  EXPECT_EQ(d.labModul->text(), "Regnskabsmodul");
  EXPECT_EQ(d.labSupport->text(), "Support:");
  EXPECT_EQ(d.labEmail->text(), "Email");
  // No contacts in this build's settings: the labels stay empty.
  EXPECT_TRUE(d.lblTlf->text().isEmpty());
  EXPECT_TRUE(d.lblMail->text().isEmpty());
  d.SetVersionText("2.03");
  EXPECT_EQ(d.labZedi->text(), "Skattemodul version 2.03");
  d.SetVersionText("2.03 build 1234");
  EXPECT_EQ(d.labZedi->text(), "Skattemodul version 2.03 build");
  d.SetVersionText("2.03");
  d.SetKontakt({"www.example.dk", "support@example.dk", "70 20 00 00"});
  EXPECT_EQ(d.lblTlf->text(), "Tlf. 70 20 00 00");
  d.show();
  SaveScreenshot(&d, "about-regnskab");
  d.btnOK->click();
  EXPECT_EQ(d.btnOK->text(), "Ok");
  EXPECT_EQ(d.ModalResult(), TModalResult::mrCancel);
}

TEST_F(AboutTest, LabelsOpenOnlyMailAndHttpsLinks) {
  struct Case {
    TAboutKontakt Kontakt;
    std::vector<std::string> Opened;  // by a click on the mail label, then on the web label
  };
  const Case cases[] = {
      {{"www.example.dk", "support@example.dk", ""}, {"mailto:support@example.dk", "https://www.example.dk"}},
      {{"https://www.example.dk/kv", "", ""}, {"https://www.example.dk/kv"}},
      {{"http://www.example.dk", "a@b.dk", ""}, {"mailto:a@b.dk"}},
  };
  for (TAboutLayout layout : {TAboutLayout::Regnskabsmodul, TAboutLayout::Skattemodul})
    for (const Case& c : cases) {
      SCOPED_TRACE(c.Kontakt.Hjemmeside);
      TfAbout d(nullptr, layout);
      d.SetKontakt(c.Kontakt);
      d.show();
      Opened.clear();
      for (QLabel* l : {d.lblMail, d.lblWeb}) QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(3, l->height() / 2));
      EXPECT_EQ(Opened, c.Opened);
    }
}

TEST_F(AboutTest, ProgramPlacementsShowTheHeadingsAlone) {
  TfProgPlac d;
  EXPECT_EQ(d.Caption(), "Programplaceringer");
  ASSERT_EQ(d.Grid->columnCount(), 3);
  EXPECT_EQ(d.Grid->horizontalHeaderItem(1)->text(), "Programplacering");
  EXPECT_EQ(d.Grid->horizontalHeaderItem(2)->text(), "Version");
  EXPECT_EQ(d.Grid->rowCount(), 0);
  EXPECT_EQ(d.btnOK->text(), "OK");
  d.show();
  SaveScreenshot(&d, "progplac");
  d.btnOK->click();
  EXPECT_EQ(d.ModalResult(), TModalResult::mrOk);
}

}  // namespace
