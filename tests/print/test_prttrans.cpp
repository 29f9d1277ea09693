// Device mapping on the fixed-metric A4 device: conversions, preview page layout, zoom and two
// pages, hit tests, and measuring on the printer.
#include <gtest/gtest.h>

#include "print/prtfixed.h"
#include "print/prttrans.h"

namespace {

// A preview widget of 800 x 600 pixels and the fixed A4 printer.
struct MappingFixture : ::testing::Test {
  TFixedMetricPrinter Printer;
  TRecordingCanvas Screen{FixedScreenCaps(1920, 1080)};
  TPrtEngineState State;
  MappingFixture() { Screen.ClipRect = {0, 0, 800, 600}; }
};

TEST_F(MappingFixture, LengthsOnPrinterAndPreview) {
  TTransObj preview(Printer, &Screen, State);
  TTransObj printer(Printer, nullptr, State);
  ASSERT_EQ(printer.GetDeviceKind(), dk_Printer);
  ASSERT_EQ(preview.GetDeviceKind(), dk_Preview);
  struct Case {
    double Cm;
    int32_t Printer;
    int32_t Preview;
  };
  for (const Case& c : {Case{2.54, 600, 254}, Case{0, 0, 0}, Case{21.0, 4960, 2100}, Case{-1.0, -236, 0}}) {
    SCOPED_TRACE(c.Cm);
    EXPECT_EQ(printer.SizeXToDevice(c.Cm), c.Printer);
    EXPECT_EQ(preview.SizeXToDevice(c.Cm), c.Preview);
  }
  EXPECT_EQ(printer.SizeYToDevice(29.7), 7015);
  // On the preview a negative position stands on the page's left edge.
  EXPECT_EQ(preview.XToDevice(-1.0), preview.PageRect[0].Left);
  EXPECT_EQ(printer.XToDevice(-1.0), -236);
  EXPECT_EQ(preview.YToDevice(1.0), preview.PageRect[0].Top + 100);
  EXPECT_DOUBLE_EQ(printer.XFromDevice(600), 600 * 21.0 / 4960);
  EXPECT_DOUBLE_EQ(preview.XFromDevice(254), 2.54);
  EXPECT_DOUBLE_EQ(preview.XFromPrinter(4960), 21.0);
}

TEST_F(MappingFixture, FontHeightForPoints) {
  TTransObj preview(Printer, &Screen, State);
  TTransObj printer(Printer, nullptr, State);
  EXPECT_EQ(printer.PointsToFontHeight(10), -83);
  EXPECT_EQ(preview.PointsToFontHeight(10), -35);
  EXPECT_EQ(printer.PointsToFontHeight(12), -100);
}

TEST_F(MappingFixture, OnePageAndTwoPagesInThePreview) {
  TTransObj t(Printer, &Screen, State);
  EXPECT_EQ(t.PageRect[0], (TPageRect{583, 148, 2100, 2970}));
  EXPECT_EQ(t.WindowExtX, 3267);
  EXPECT_EQ(t.WindowExtY, 3267);
  t.SetTwoPages(true);
  EXPECT_EQ(t.PageRect[0], (TPageRect{105, 825, 2100, 2970}));
  EXPECT_EQ(t.PageRect[1], (TPageRect{2415, 825, 2100, 2970}));
  EXPECT_EQ(t.WindowExtX, 4620);
  t.SetCurrentPage(1);
  EXPECT_EQ(t.XToDevice(0), 2415);
  TTransObj printer(Printer, nullptr, State);
  EXPECT_EQ(printer.PageRect[0], (TPageRect{0, 0, 2100, 2970}));
}

TEST_F(MappingFixture, ZoomAndTwoPageSwitches) {
  TTransObj t(Printer, &Screen, State);
  t.SetZoom(3);
  EXPECT_EQ(t.GetZoom(), 3);
  EXPECT_EQ(t.PageRect[0], (TPageRect{0, 0, 2100, 2970}));
  EXPECT_EQ(t.WindowExtX, 2100);
  t.SetTwoPages(true);
  EXPECT_EQ(t.GetZoom(), 1);
  t.SetZoom(2);  // not in the two-page view
  EXPECT_EQ(t.GetZoom(), 1);
  t.SetCurrentPage(1);
  t.SetCurrentPage(1);
  EXPECT_EQ(t.GetCurrentPage(), 1);
  t.SetTwoPages(false);
  EXPECT_EQ(t.GetCurrentPage(), 0);
  t.SetCurrentPage(1);
  EXPECT_EQ(t.GetCurrentPage(), 0);
  // The printer object has no preview to zoom.
  TTransObj printer(Printer, nullptr, State);
  printer.SetZoom(3);
  printer.SetTwoPages(true);
  EXPECT_EQ(printer.GetZoom(), 1);
  EXPECT_FALSE(printer.GetTwoPages());
}

TEST_F(MappingFixture, PrepareCanvasSetsTheMapping) {
  TTransObj t(Printer, &Screen, State);
  t.SetViewport(10, 20, 400, 300);
  Screen.Clear();
  t.PrepareCanvas();
  EXPECT_EQ(Screen.Text(), "MapMode anisotropic\nWindowExt 3267,3267\nViewportOrg 20,10\nViewportExt 400,300\n");
  EXPECT_TRUE(Screen.TextAlignBaseline);
  EXPECT_TRUE(Screen.TransparentText);
  EXPECT_EQ(Screen.Brush.Style, bs_Clear);
  State.DocRecording = true;
  Screen.Clear();
  t.PrepareCanvas();
  EXPECT_EQ(Screen.Calls.at(0), "MapMode isotropic");
  t.SetZoom(2);
  EXPECT_EQ(Screen.MapMode, TMapMode::Anisotropic);
}

TEST_F(MappingFixture, PreviewAreaIsTheWidgetsSize) {
  TTransObj t(Printer, &Screen, State);
  EXPECT_EQ(t.PreviewArea.WidthPix, 800);
  EXPECT_EQ(t.PreviewArea.HeightPix, 600);
  EXPECT_NEAR(t.PreviewArea.WidthCm, 800.0 / 1920 * (1920 * 254 / 960) / 10, 1e-9);
  int32_t w = 0, h = 0;
  ASSERT_TRUE(t.GetPagePixelSize(w, h));
  EXPECT_EQ(w, static_cast<int32_t>(21.0 / t.PreviewArea.WidthCm * 800));
  t.SetZoom(3);
  int32_t w3 = 0, h3 = 0;
  t.GetPagePixelSize(w3, h3);
  EXPECT_EQ(w3, 2 * w);
  TTransObj printer(Printer, nullptr, State);
  EXPECT_FALSE(printer.GetPagePixelSize(w, h));
}

TEST_F(MappingFixture, HitTestFindsPageAndPercent) {
  TTransObj t(Printer, &Screen, State);
  t.SetViewport(0, 0, 3267, 3267);  // one logical unit per pixel
  uint8_t page = 9;
  int32_t xp = -1, yp = -1;
  ASSERT_TRUE(t.HitTestPage(583 + 1050, 148 + 297, page, xp, yp));
  EXPECT_EQ(page, 0);
  EXPECT_EQ(xp, 50);
  EXPECT_EQ(yp, 10);
  EXPECT_FALSE(t.HitTestPage(10, 10, page, xp, yp));
  t.SetTwoPages(true);
  t.SetViewport(0, 0, 4620, 4620);
  ASSERT_TRUE(t.HitTestPage(2415, 825, page, xp, yp));
  EXPECT_EQ(page, 1);
  EXPECT_EQ(xp, 0);
}

TEST_F(MappingFixture, DivisionsBySizeZeroGiveNoHitOrZero) {
  TTransObj t(Printer, &Screen, State);
  uint8_t page = 0;
  int32_t xp = 0, yp = 0;
  EXPECT_FALSE(t.HitTestPage(100, 100, page, xp, yp));  // viewport never set
  EXPECT_FALSE(TTransObj::PointToPercent(0, 0, 0, 10, xp, yp));
  EXPECT_TRUE(TTransObj::PointToPercent(5, 9, 10, 10, xp, yp));
  EXPECT_EQ(xp, 50);
  EXPECT_EQ(yp, 90);
  EXPECT_FALSE(TTransObj::PointToPercent(10, 0, 10, 10, xp, yp));
  t.SetZoom(2);
  Screen.ClipRect = {0, 0, 0, 0};
  EXPECT_FALSE(t.HitTestPage(0, 0, page, xp, yp));
  Screen.ClipRect = {0, 0, 200, 100};
  ASSERT_TRUE(t.HitTestPage(50, 50, page, xp, yp));
  EXPECT_EQ(xp, 25);
  EXPECT_EQ(yp, 50);

  // A printer whose capabilities cannot be read: every printer length is 0.
  TFixedMetricPrinter dead;
  dead.Unreachable = true;
  TTransObj d(dead, nullptr, State);
  EXPECT_EQ(d.SizeXToDevice(5.0), 0);
  EXPECT_EQ(d.SizeYToDevice(5.0), 0);
  EXPECT_EQ(d.XFromDevice(100), 0.0);
  EXPECT_EQ(d.YFromDevice(100), 0.0);
  EXPECT_EQ(d.PointsToFontHeight(10), 0);
  // A preview canvas that reports no size.
  TRecordingCanvas blank{TDevCapsRec{}};
  TTransObj b(Printer, &blank, State);
  EXPECT_EQ(b.PreviewArea.WidthCm, 0.0);
  int32_t w = -1, h = -1;
  EXPECT_TRUE(b.GetPagePixelSize(w, h));
  EXPECT_EQ(w, 0);
}

TEST_F(MappingFixture, ErasePageFillsTheCurrentPageWhite) {
  TTransObj t(Printer, &Screen, State);
  Screen.Clear();
  t.ErasePage();
  EXPECT_EQ(Screen.Text(), "Fill 583,148,2682,3117 brush FFFFFF\n");
  EXPECT_EQ(Screen.Brush.Style, bs_Clear);  // the canvas's brush is put back
}

TEST_F(MappingFixture, ShadowDCMeasuresOnThePrinter) {
  TTransObj t(Printer, &Screen, State);
  TShadowDC& dc = *t.ShadowDC;
  TPrtFont f;
  f.Name = "Times New Roman";
  f.SetSize(10);
  dc.SetFont(f);
  dc.SetFontPoints(12);
  EXPECT_EQ(dc.Font.Height, -100);
  EXPECT_EQ(dc.TextWidth("abcd"), 4 * 50);
  EXPECT_EQ(dc.TextWidth(""), 0);
  EXPECT_DOUBLE_EQ(t.XFromPrinter(dc.TextWidth("abcd")), 200 * 21.0 / 4960);
  EXPECT_EQ(Printer.Info.Font.Name, "Arial");  // the context's own font is put back
  TPrtTextMetrics tm;
  Screen.Font.Height = -35;
  ASSERT_TRUE(dc.GetTextMetrics(tm));
  EXPECT_EQ(tm.Ascent, 28);
  EXPECT_EQ(tm.Descent, 7);
}

}  // namespace
