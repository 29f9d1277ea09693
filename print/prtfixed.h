// A device with fixed metrics, so that line breaks and page counts come out the same on every
// machine, and a canvas that writes every drawing call as a line of text.
#pragma once

#include <string>
#include <vector>

#include "print/prtcanvas.h"

// A4 at 600 dpi: 210 x 297 mm, 4960 x 7015 pixels.
TDevCapsRec FixedA4Caps();
// A screen of the given pixel size at 96 dpi, with a physical size to match.
TDevCapsRec FixedScreenCaps(int32_t widthPix, int32_t heightPix);

// Every character is half the font's character height wide; the ascent is four fifths of the
// character height, the descent the rest. Draws nothing.
class TFixedMetricCanvas : public TPrtCanvas {
public:
  explicit TFixedMetricCanvas(TDevCapsRec caps = FixedA4Caps());
  TDevCapsRec GetDeviceCaps() const override { return Caps; }
  TPrtRect GetClipRect() const override { return ClipRect; }
  TPrtSize TextExtent(const std::string& text) override;
  bool GetTextMetrics(TPrtTextMetrics& tm) override;
  void FillRect(const TPrtRect&) override {}
  void Rectangle(int32_t, int32_t, int32_t, int32_t) override {}
  void TextOut(int32_t, int32_t, const std::string&, const TPrtRect*) override {}
  void DrawPicture(const std::string&, int32_t, int32_t) override {}
  void StretchPicture(const std::string&, const TPrtRect&) override {}
  // Every file that exists is a 100 x 50 pixel picture.
  bool PictureSize(const std::string& fileName, int32_t& width, int32_t& height) override;

  TDevCapsRec Caps;
  TPrtRect ClipRect;

protected:
  void DrawLine(TPrtPoint, TPrtPoint) override {}
  int32_t CharHeight() const;
};

// Measures as the fixed-metric canvas and keeps one text line per drawing and mapping call.
class TRecordingCanvas : public TFixedMetricCanvas {
public:
  using TFixedMetricCanvas::TFixedMetricCanvas;
  void FillRect(const TPrtRect& r) override;
  void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  void TextOut(int32_t x, int32_t y, const std::string& text, const TPrtRect* clip) override;
  void DrawPicture(const std::string& fileName, int32_t x, int32_t y) override;
  void StretchPicture(const std::string& fileName, const TPrtRect& r) override;
  void SetMapMode(TMapMode mode) override;
  void SetWindowExt(int32_t cx, int32_t cy) override;
  void SetViewportOrg(int32_t x, int32_t y) override;
  void SetViewportExt(int32_t cx, int32_t cy) override;

  // The calls so far, one per line, each ending in "\n".
  std::string Text() const;
  void Clear() { Calls.clear(); }
  std::vector<std::string> Calls;

protected:
  void DrawLine(TPrtPoint from, TPrtPoint to) override;
};

// A printer of A4 pages at 600 dpi whose page canvas records.
class TFixedMetricPrinter : public TPrtPrinter {
public:
  TPrtCanvas& GetCanvas() override { return Canvas; }
  TPrtCanvas& GetInfoContext() override;
  // Each call is logged, and also marked among the canvas calls.
  void BeginDoc() override;
  void EndDoc() override;
  void NewPage() override;
  void AbortDoc() override;
  void BeginMeasure() override;
  void EndMeasure() override;
  bool Printing() const override { return InJob || Measuring; }
  void SetOrientation(uint8_t orientation) override { Orientation = orientation; }

  TRecordingCanvas Canvas{FixedA4Caps()};
  std::vector<std::string> Log;
  bool InJob = false;
  bool Measuring = false;
  uint8_t Orientation = 1;
  TFixedMetricCanvas Info{FixedA4Caps()};
  // A printer that cannot be reached: reading its capabilities raises.
  bool Unreachable = false;
};
