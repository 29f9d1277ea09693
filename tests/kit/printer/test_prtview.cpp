// The print preview window on a document of five pages: paging, the one- and two-page views,
// zooming, scrolling by keyboard and the print button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

#include "base/prompt.h"
#include "common/pageshape.h"
#include "common/qtapp.h"
#include "kit/windows/ctqbtn.h"
#include <QToolButton>
#include "kit/printer/prtview.h"
#include "print/prtfixed.h"
#include "print/prtprog.h"
#include <QPrinter>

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

TEST_F(PreviewTest, TheZoomOptionOpensTheWindowZoomedInOneStep) {
  for (const bool on : {false, true}) {
    Prog.PreviewZoom = on;
    Run([&](TViewForm& f) {
      QApplication::processEvents();
      EXPECT_EQ(View.GetZoom(), on ? 2 : 1) << on;
      EXPECT_EQ(f.Zoomed, on);
      EXPECT_EQ(f.ZoomOutBtn->isEnabled(), on);
      EXPECT_EQ(f.TwoPagesBtn->isEnabled(), !on);
      if (on) SaveScreenshot(&f, "preview_opened_zoomed");
    });
  }
}

// A printer of two queues that the print dialog can change, orientation included.
class TDialogPrinter : public TFixedMetricPrinter, public ITQPrinter {
public:
  std::vector<std::string> Printers() const override { return {"Kontor", "Kælder"}; }
  int PrinterIndex() const override { return Index; }
  void SetPrinterIndex(int i) override { Index = i; }
  int Copies() const override { return CopyCount; }
  void SetCopies(int c) override { CopyCount = c; }
  void GetDeviceSettings(QPrinter& p) const override {
    p.setPrinterName(QString::fromStdString(Printers()[static_cast<size_t>(Index)]));
    p.setPageOrientation(Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  }
  void SetDeviceSettings(const QPrinter& p) override {
    Landscape = p.pageLayout().orientation() == QPageLayout::Landscape;
  }
  int Index = 0, CopyCount = 1;
  bool Landscape = false;
};

// "Udskriv" of a preview that does not return to its caller: the print dialog with the pages,
// and the warnings when the printer or the orientation was changed in it.
TEST(PreviewPrintTest, ThePrintDialogAndItsWarnings) {
  EnsureQtApp();
  struct Case {
    const char* Name;
    bool Confirm;        // the print dialog
    int ChosenPrinter;   // in it
    bool Landscape;      // chosen in it
    TModalResult Answer; // to the warning, when one comes
    const char* Warning; // its start, or empty
    int Printed;         // pages printed
  };
  const Case cases[] = {
      {"pages 2 to 3, twice", true, 0, false, TModalResult::mrNone, "", 4},
      {"dialog cancelled", false, 0, false, TModalResult::mrNone, "", 0},
      {"another printer, cancel", true, 1, false, TModalResult::mrCancel,
       "Den aktive printer kan ikke ændres medens udskriften ses.\nDen aktive printer er: \n      Kontor", 0},
      {"another printer, print all the same", true, 1, false, TModalResult::mrOk, "Den aktive printer", 4},
      {"landscape, cancel", true, 0, true, TModalResult::mrCancel,
       "Side orientering kan ikke ændres medens udskriften ses.\nDen nuværende orientering er: STÅENDE", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TDialogPrinter printer;
    TProgPrint prog{printer};
    TViewPrint view;
    prog.SetViewer(&view);
    prog.OnCreatePrint = [&](TObjBase*) {
      for (int i = 1; i <= 4; ++i) {
        prog.AddText("Side " + std::to_string(i));
        prog.NewLine();
        if (i < 4) prog.NewPage();
      }
    };
    auto prompt = std::make_shared<TScriptedPrompt>();
    if (c.Answer != TModalResult::mrNone) prompt->Answers.push_back(c.Answer);
    TPromptOverride scope(prompt);
    QTimer::singleShot(0, [&] {
      TViewForm& f = *CurrentViewer()->GetForm();
      QApplication::processEvents();
      f.PaintBox1->repaint();
      printer.Log.clear();
      f.RunPrintDialog = [&](QPrinter& r, std::string& name) {
        EXPECT_EQ(r.printRange(), QPrinter::AllPages) << "all pages preset";
        name = printer.Printers()[static_cast<size_t>(c.ChosenPrinter)];
        r.setPageOrientation(c.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        r.setPrintRange(QPrinter::PageRange);
        r.setFromTo(2, 3);
        r.setCopyCount(2);
        r.setCollateCopies(true);
        return c.Confirm;
      };
      f.PrintBtnClick();
      EXPECT_TRUE(f.TQClose1->isEnabled());
      EXPECT_EQ(f.Panel1->text().toStdString(), "Side 1 / 4");
      f.Close();
    });
    EXPECT_EQ(view.ShowModalPreview(false), 1);
    const long pages = std::count(printer.Log.begin(), printer.Log.end(), "NewPage") +
                       std::count(printer.Log.begin(), printer.Log.end(), "BeginDoc");
    EXPECT_EQ(pages, c.Printed);
    if (*c.Warning) {
      ASSERT_EQ(prompt->Questions.size(), 1u);
      EXPECT_EQ(prompt->Questions[0].rfind(c.Warning, 0), 0u) << prompt->Questions[0];
    } else {
      EXPECT_TRUE(prompt->Questions.empty());
    }
    EXPECT_EQ(printer.Index, 0) << "the previewed printer stays";
    EXPECT_FALSE(printer.Landscape) << "the previewed orientation stays";
    EXPECT_EQ(printer.CopyCount, c.Confirm ? 2 : 1) << "the dialog's copies, the job of one copy";
  }
}

}  // namespace
