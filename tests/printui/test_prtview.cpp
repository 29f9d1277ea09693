// The print preview window on a document of five pages: paging, the one- and two-page views,
// zooming, scrolling by keyboard and the print button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

#include "common/pageshape.h"
#include "common/qtapp.h"
#include "kit/ctqbtn.h"
#include <QToolButton>
#include "print/prtfixed.h"
#include "print/prtprog.h"
#include "print/ui/prtview.h"

namespace {

class PreviewTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    Prog.SetViewer(&View);
    Prog.OnCreatePrint = [this](TObjBase*) {
      for (int i = 1; i <= Pages; ++i) {
        Prog.AddText("Prøveside " + std::to_string(i));
        Prog.NewLine();
        if (i < Pages) Prog.NewPage();
      }
    };
  }
  // Runs Steps in the open window, then closes it unless a step did; the preview's result.
  int Run(const std::function<void(TViewForm&)>& steps) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      TViewPrint* v = CurrentViewer();
      ASSERT_NE(v, nullptr);
      TViewForm& f = *v->GetForm();
      QApplication::processEvents();
      f.PaintBox1->repaint();
      f.PaintBox1->repaint();
      ran = true;
      steps(f);
      if (v->GetForm() && f.isVisible()) f.Close();
    });
    const int result = Prog.Preview();
    EXPECT_TRUE(ran);
    EXPECT_EQ(CurrentViewer(), nullptr);
    return result;
  }
  std::string Label(TViewForm& f) { return f.Panel1->text().toStdString(); }

  int Pages = 5;
  TFixedMetricPrinter Printer;
  TProgPrint Prog{Printer};
  TViewPrint View;
};

TEST_F(PreviewTest, PagingAndTheTwoPageView) {
  const int result = Run([&](TViewForm& f) {
    ASSERT_TRUE(f.Built);
    EXPECT_EQ(View.PageCount(), 5);
    EXPECT_EQ(Label(f), "Side 1 / 5");
    EXPECT_FALSE(f.PrevBtn->isEnabled());
    EXPECT_FALSE(f.ZoomOutBtn->isEnabled());
    SaveScreenshot(&f, "preview_one_page");
    for (int i = 0; i < 3; ++i) f.NextBtn->click();
    EXPECT_EQ(View.GetPage(), 3);
    EXPECT_EQ(Label(f), "Side 4 / 5");
    f.TwoPagesBtn->click();
    EXPECT_EQ(View.GetPage(), 2);
    EXPECT_EQ(Label(f), "Side 3+4 / 5");
    EXPECT_EQ(f.TwoPagesBtn->text().toStdString(), "1 side");
    EXPECT_TRUE(f.NextBtn->isEnabled());
    SaveScreenshot(&f, "preview_two_pages");
    f.NextBtn->click();
    EXPECT_EQ(View.GetPage(), 4);
    EXPECT_EQ(Label(f), "Side 5 / 5");
    EXPECT_FALSE(f.NextBtn->isEnabled());
    f.PrevBtn->click();
    EXPECT_EQ(View.GetPage(), 2);
    View.SetPage(9);
    EXPECT_EQ(View.GetPage(), 4);
    View.SetPage(-3);
    EXPECT_EQ(View.GetPage(), 0);
  });
  EXPECT_NE(result, 2);
}

TEST_F(PreviewTest, OnePageDisablesPagingAndTwoPages) {
  Pages = 1;
  Run([&](TViewForm& f) {
    EXPECT_EQ(Label(f), "Side 1 / 1");
    EXPECT_FALSE(f.PrevBtn->isEnabled());
    EXPECT_FALSE(f.NextBtn->isEnabled());
    EXPECT_FALSE(f.TwoPagesBtn->isEnabled());
  });
}

TEST_F(PreviewTest, EightZoomStepsAndScrollingByKeys) {
  Run([&](TViewForm& f) {
    for (int i = 0; i < 7; ++i) {
      EXPECT_TRUE(f.ZoomInBtn->isEnabled()) << i;
      f.ZoomInBtn->click();
    }
    EXPECT_EQ(View.GetZoom(), 8);
    EXPECT_FALSE(f.ZoomInBtn->isEnabled());
    EXPECT_TRUE(f.ZoomOutBtn->isEnabled());
    EXPECT_FALSE(f.TwoPagesBtn->isEnabled());
    f.ZoomInSpeedClick();
    EXPECT_EQ(View.GetZoom(), 8);
    QApplication::processEvents();
    EXPECT_GT(f.PaintBox1->height(), f.ScrollBox1->viewport()->height());
    QScrollBar* v = f.ScrollBox1->verticalScrollBar();
    ASSERT_GT(v->maximum(), 0);
    QTest::keyClick(&f, Qt::Key_Down);
    EXPECT_EQ(v->value(), f.ScrollBox1->viewport()->height() / 10);
    QTest::keyClick(&f, Qt::Key_PageDown);
    EXPECT_EQ(v->value(), f.ScrollBox1->viewport()->height() / 10 * 10);
    v->setValue(v->maximum());
    QTest::keyClick(&f, Qt::Key_Down);
    EXPECT_EQ(v->value(), v->maximum());
    QTest::keyClick(&f, Qt::Key_Up);
    EXPECT_EQ(v->value(), v->maximum() - f.ScrollBox1->viewport()->height() / 10);
    v->setValue(0);
    f.PaintBox1->repaint();
    SaveScreenshot(&f, "preview_zoomed");
    for (int i = 0; i < 7; ++i) f.ZoomOutBtn->click();
    EXPECT_EQ(View.GetZoom(), 1);
    EXPECT_FALSE(f.ZoomOutBtn->isEnabled());
    EXPECT_TRUE(f.ZoomInBtn->isEnabled());
    EXPECT_TRUE(f.TwoPagesBtn->isEnabled());
    EXPECT_FALSE(f.Zoomed);
    // A click on the page zooms in on it; a right click goes back.
    const QPoint centre = f.PaintBox1->rect().center();
    f.PaintBox1MouseDown(true, centre.x(), centre.y());
    EXPECT_EQ(View.GetZoom(), 2);
    EXPECT_NEAR(f.ZoomPointX, 50, 2);
    f.PaintBox1MouseDown(false, 10, 10);
    EXPECT_EQ(View.GetZoom(), 1);
  });
}

// The height/width ratio of each page in the paint box.
std::vector<double> PageRatios(TViewForm& f, int pages) {
  f.PaintBox1->repaint();
  return PageRatios(f.PaintBox1->grab().toImage(), pages);
}

TEST_F(PreviewTest, ThePageKeepsItsShapeAtEveryZoomStepAndInTheTwoPageView) {
  Run([&](TViewForm& f) {
    const TDevCapsRec caps = Printer.GetInfoContext().GetDeviceCaps();
    const double paper = double(caps[dc_VERTSIZE]) / caps[dc_HORZSIZE];
    // A wide window and a tall one.
    for (QSize size : {QSize(1260, 980), QSize(700, 1000)}) {
      f.resize(size);
      QApplication::processEvents();
      for (int step = 1; step <= 8; ++step) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()) + " zoom " +
                     std::to_string(step));
        const std::vector<double> r = PageRatios(f, 1);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_NEAR(r[0] / paper, 1.0, 0.01) << r[0];
        if (step == 1 && size.width() > size.height()) SaveScreenshot(&f, "preview_page_shape");
        if (step < 8) f.ZoomInBtn->click();
      }
      for (int i = 0; i < 7; ++i) f.ZoomOutBtn->click();
      f.TwoPagesBtn->click();
      {
        SCOPED_TRACE("two pages");
        const std::vector<double> r = PageRatios(f, 2);
        ASSERT_EQ(r.size(), 2u);
        for (double x : r) EXPECT_NEAR(x / paper, 1.0, 0.01) << x;
        if (size.width() > size.height()) SaveScreenshot(&f, "preview_two_pages_shape");
      }
      f.TwoPagesBtn->click();
    }
  });
}

TEST_F(PreviewTest, PrintClosesWithTwoAndLeavesPrintingToTheCaller) {
  const int result = Run([&](TViewForm& f) {
    Printer.Log.clear();
    f.PrintBtn->click();
    EXPECT_TRUE(Printer.Log.empty());
  });
  EXPECT_EQ(result, 2);
}

TEST_F(PreviewTest, TheTextDumpOnlyWithDebugOnAndForItsOwnerOnly) {
  const std::string file = std::string(::testing::TempDir()) + "kvpreview_dump.txt";
  std::remove(file.c_str());
  View.DebugFile = file;
  Run([&](TViewForm& f) {
    EXPECT_FALSE(f.TxtButton->isVisible());
    f.TxtButtonClick();
  });
  EXPECT_NE(access(file.c_str(), F_OK), 0);
  View.DebugOn = true;
  Run([&](TViewForm& f) {
    EXPECT_TRUE(f.TxtButton->isVisible());
    f.TxtButtonClick();
  });
  struct stat st{};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::remove(file.c_str());
}

}  // namespace
