// The header and footer editor: edits on the selection of a tab, the copy of the first page,
// print codes and the text limit, the frame and code dialogs, and saving on OK.
#include <gtest/gtest.h>

#include <QGroupBox>

#include <filesystem>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>

#include "base/prompt.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/printer/prthefodlg.h"
#include "kit/windows/ctqbtn.h"
#include "print/prthefo.h"
#include "print/prthefoedit.h"

namespace {

class HeFoEditor : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    Old = SetPrompt(Scripted);
    Header.FileName = Dir.File("HeadDK09.dat");
    Header.InitDanishHeader();
    Header.InitZediCodeList();
    Footer.FileName = Dir.File("FootDK09.dat");
    Footer.InitDanishFooter();
  }
  void TearDown() override { SetPrompt(Old); }
  // Runs Act once the modal window of type T is up (it must close it).
  template <class T>
  void WhenModal(std::function<void(T&)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
      if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->IsModal()) {
        timer->stop();
        timer->deleteLater();
        act(*w);
      }
    });
    timer->start();
  }
  TTempDir Dir{"kvhefo"};
  TPrintHeaderDlg Header;
  TPrintFooterDlg Footer;
  std::shared_ptr<TScriptedPrompt> Scripted = std::make_shared<TScriptedPrompt>();
  std::shared_ptr<IPrompt> Old;
};

// The line boxes and the copy button stand beside the grid, not over its last column.
TEST_F(HeFoEditor, TheLineBoxesStandBesideTheGrid) {
  for (const bool fod : {false, true}) {
    SCOPED_TRACE(fod ? "footer" : "header");
    TfHeaderFooterDlg dlg(fod ? static_cast<TPrintDlg&>(Footer) : static_cast<TPrintDlg&>(Header));
    dlg.EnsureCreated();
    dlg.show();
    QApplication::processEvents();
    for (int side = 0; side < 2; ++side) {
      dlg.OnbPages->setCurrentIndex(side);
      QApplication::processEvents();
      QTableWidget* g = dlg.Tab[side].SgPrtCells;
      const int gridRight = g->geometry().right();
      for (QGroupBox* b : dlg.Tab[side].SgPrtCells->parentWidget()->findChildren<QGroupBox*>())
        if (b->title() == "Vis linie") {
          EXPECT_GT(b->geometry().left(), gridRight) << side;
          EXPECT_LE(b->geometry().right(), b->parentWidget()->width()) << side;
        }
    }
  }
}

TEST_F(HeFoEditor, ShadeOnTheSecondTabsSelection) {
  TfHeaderFooterDlg dlg(Header);
  dlg.EnsureCreated();
  dlg.show();
  SaveScreenshot(&dlg, "hefo_toptekster");
  const int foer = Header.PrtCellsPageOne.GetCell(0)->ShadesPct;
  dlg.OnbPages->setCurrentIndex(1);
  QTableWidget* g = dlg.Tab[1].SgPrtCells;
  g->setCurrentCell(0, 0);
  g->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 2), true);
  ASSERT_TRUE(dlg.Editor.MultiSelect());
  dlg.Tab[1].OpfShades->setValue(30);
  for (int i = 0; i < 9; ++i) {
    const TPrtCell& c = *Header.PrtCellsRemainPages.GetCell(i);
    EXPECT_EQ(c.ShadesPct, i < 6 ? 30 : 0) << "cell " << i + 1;
    if (i < 6) {
      EXPECT_EQ(c.Shades, GreyShadeColor(30));
    }
    EXPECT_EQ(Header.PrtCellsPageOne.GetCell(i)->ShadesPct, foer) << "the first tab stays";
  }
  SaveScreenshot(&dlg, "hefo_skygge");

  // Moving to a cell shows it and changes nothing.
  g->setCurrentCell(2, 2);
  g->setRangeSelected(QTableWidgetSelectionRange(0, 0, 2, 2), false);
  g->setRangeSelected(QTableWidgetSelectionRange(2, 2, 2, 2), true);
  EXPECT_EQ(dlg.Tab[1].OpfShades->value(), 0);
  EXPECT_EQ(Header.PrtCellsRemainPages.GetCell(0)->ShadesPct, 30);
}

TEST_F(HeFoEditor, CopyFirstPageMakesIndependentCells) {
  TfHeaderFooterDlg dlg(Header);
  dlg.EnsureCreated();
  dlg.show();
  Header.IncludeLinePageOne = {true, false, true};
  Scripted->Answers.push_back(TModalResult::mrYes);
  dlg.BtnCopy->click();
  ASSERT_EQ(Scripted->Questions.size(), 1u);
  EXPECT_EQ(Scripted->Questions[0], "Ønsker du at kopiere \"" + Header.Text_PageOne + "\" til \"" +
                                        Header.Text_RemainingPage + "\" ?");
  EXPECT_EQ(Header.IncludeLineRemainPages, (std::array<bool, 3>{true, false, true}));
  EXPECT_TRUE(dlg.Tab[1].CbLine[0]->isChecked());
  const std::string forside5 = Header.PrtCellsPageOne.GetCell(4)->Text;
  dlg.OnbPages->setCurrentIndex(1);
  dlg.Tab[1].SgPrtCells->setCurrentCell(1, 1);
  QTest::keyClicks(dlg.Tab[1].OpfText, "X");
  EXPECT_EQ(Header.PrtCellsRemainPages.GetCell(4)->Text, forside5 + "X");
  EXPECT_EQ(Header.PrtCellsPageOne.GetCell(4)->Text, forside5);

  Scripted->Answers.push_back(TModalResult::mrNo);
  dlg.BtnCopy->click();
  EXPECT_EQ(Header.PrtCellsRemainPages.GetCell(4)->Text, forside5 + "X") << "No copies nothing";
}

TEST_F(HeFoEditor, PrintCodeAppendedAndTheLimit) {
  TfHeaderFooterDlg dlg(Header);
  dlg.EnsureCreated();
  dlg.show();
  dlg.Tab[0].SgPrtCells->setCurrentCell(0, 0);
  dlg.Tab[0].OpfText->clear();
  QTest::keyClicks(dlg.Tab[0].OpfText, "Udskrevet ");
  WhenModal<TfPrintCodes>([](TfPrintCodes& c) {
    SaveScreenshot(&c, "hefo_koder");
    const auto hits = c.LbPrtCodes->findItems("Dato", Qt::MatchExactly);
    ASSERT_EQ(hits.size(), 1);
    c.LbPrtCodes->setCurrentItem(hits[0]);
    c.BtnOk->click();
  });
  dlg.BtnCodesClick();
  EXPECT_EQ(Header.PrtCellsPageOne.GetCell(0)->Text, "Udskrevet %Dato%");
  EXPECT_EQ(dlg.Tab[0].OpfText->text().toStdString(), "Udskrevet %Dato%");

  // A code that would pass 255 bytes is not cut in half: the text stays, the user is told.
  THeaderFooterEditor e(Header);
  e.MoveTo(2, 1);
  const std::string lang(250, 'a');
  e.SetText(lang);
  std::string felt = lang;
  EXPECT_FALSE(e.AppendCode("Dato", felt));
  EXPECT_EQ(Header.PrtCellsPageOne.GetCell(1)->Text, lang);
  EXPECT_TRUE(e.AppendCode("Sd", felt = "x"));
  // A text over the limit is cut on a character boundary: 'æ' is one byte in Windows-1252.
  e.SetText(std::string(300, 'a') + "æ");
  EXPECT_EQ(Header.PrtCellsPageOne.GetCell(1)->Text, std::string(255, 'a'));
  e.SetText(std::string(254, 'a') + "æø");
  EXPECT_EQ(Header.PrtCellsPageOne.GetCell(1)->Text, std::string(254, 'a') + "æ");
}

TEST_F(HeFoEditor, FrameDialog) {
  TfFrame frame;
  frame.EnsureCreated();
  frame.show();
  frame.Cb[fl_Top]->setChecked(true);
  QApplication::processEvents();
  const QImage paa = frame.PbEks->grab().toImage();
  EXPECT_EQ(paa.pixelColor(paa.width() / 2, 0), QColor(Qt::black));
  SaveScreenshot(&frame, "hefo_ramme");
  frame.Cb[fl_Top]->setChecked(false);
  const QImage af = frame.PbEks->grab().toImage();
  EXPECT_NE(af.pixelColor(af.width() / 2, 0), QColor(Qt::black));

  TfHeaderFooterDlg dlg(Header);
  dlg.EnsureCreated();
  dlg.show();
  dlg.Tab[0].SgPrtCells->setCurrentCell(0, 0);
  dlg.Tab[0].SgPrtCells->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 1), true);
  WhenModal<TfFrame>([](TfFrame& f) {
    f.Cb[fl_Left]->setChecked(true);
    f.Opf[fl_Left]->setValue(3);
    f.BtnOk->click();
  });
  dlg.BtnFrameClick();
  for (int i : {0, 1}) {
    EXPECT_TRUE(Header.PrtCellsPageOne.GetCell(i)->FrameArr[fl_Left].Show) << i;
    EXPECT_EQ(Header.PrtCellsPageOne.GetCell(i)->FrameArr[fl_Left].LineWidth, 3);
  }
  EXPECT_FALSE(Header.PrtCellsPageOne.GetCell(2)->FrameArr[fl_Left].Show);
}

TEST_F(HeFoEditor, FooterHasNoMarginBoxAndIsShorter) {
  TfHeaderFooterDlg top(Header), bund(Footer);
  top.EnsureCreated();
  bund.EnsureCreated();
  top.show();
  bund.show();
  SaveScreenshot(&bund, "hefo_bundtekster");
  EXPECT_TRUE(top.cbHeaderMargin->isVisible());
  EXPECT_FALSE(bund.cbHeaderMargin->isVisible());
  EXPECT_LT(bund.Height(), top.Height());
}

TEST_F(HeFoEditor, OkSavesAFileThatReadsBackEqual) {
  WhenModal<TfHeaderFooterDlg>([](TfHeaderFooterDlg& d) {
    d.Tab[0].SgPrtCells->setCurrentCell(0, 1);
    d.Tab[0].OpfText->setText("");
    QTest::keyClicks(d.Tab[0].OpfText, "Revisor");
    d.Tab[0].CbWrap->setChecked(false);
    d.Tab[0].CbAdjustment->setCurrentIndex(2);
    d.cbHeaderMargin->setChecked(true);
    d.Tab[0].CbLine[2]->setChecked(false);
    d.BtnOk->click();
  });
  ASSERT_TRUE(Header.Execute(ShowHeaderFooterEditor));
  const std::string gemt = Header.SaveToBytes();
  TPrintHeaderDlg igen;
  igen.FileName = Header.FileName;
  igen.LoadFromFile();
  EXPECT_EQ(igen.SaveToBytes(), gemt);
  EXPECT_EQ(igen.PrtCellsPageOne.GetCell(1)->Text, "Revisor");
  EXPECT_EQ(igen.PrtCellsPageOne.GetCell(1)->Adjustment, 2);
  EXPECT_FALSE(igen.PrtCellsPageOne.GetCell(1)->Wrap);
  EXPECT_TRUE(igen.Margin);
  EXPECT_FALSE(igen.IncludeLinePageOne[2]);

  WhenModal<TfHeaderFooterDlg>([](TfHeaderFooterDlg& d) { d.BtnCancel->click(); });
  EXPECT_FALSE(Header.Execute(ShowHeaderFooterEditor));
}

// The accounts' header: no default file; the editor opens on the other pages' tab.
TEST_F(HeFoEditor, AccountsHeaderOnTheOtherPagesTabCancelledWritesNothing) {
  TPrintHeaderDlg pr;
  pr.FileName = Dir.File("HeadPR09.dat");
  WhenModal<TfHeaderFooterDlg>([](TfHeaderFooterDlg& d) {
    EXPECT_EQ(d.OnbPages->currentIndex(), 1);
    EXPECT_EQ(d.OnbPages->tabText(d.OnbPages->currentIndex()).toStdString(), "Rest. sider - toptekster");
    EXPECT_EQ(d.Tab[1].OpfText->text().toStdString(), "");
    SaveScreenshot(&d, "hefo_pr09_rest_sider");
    d.BtnCancel->click();
  });
  EXPECT_FALSE(pr.ExecuteOnPage(1, ShowHeaderFooterEditor));
  EXPECT_FALSE(std::filesystem::exists(pr.FileName));

  WhenModal<TfHeaderFooterDlg>([](TfHeaderFooterDlg& d) {
    EXPECT_EQ(d.OnbPages->currentIndex(), 0) << "Execute opens on the first page";
    d.BtnCancel->click();
  });
  EXPECT_FALSE(pr.Execute(ShowHeaderFooterEditor));
  EXPECT_FALSE(std::filesystem::exists(pr.FileName));
}

}  // namespace
