// The print engine's canvas on a QPainter: one canvas for the printer, the PDF writer and the
// preview. Text is measured on the paint device it is bound to; without a painter the canvas
// only measures and drawing goes nowhere.
#pragma once

#include <QFont>
#include <functional>
#include <string>

#include "print/prtcanvas.h"

class QPainter;
class QPaintDevice;

// The metric-compatible free font of a font the printouts name ("Times New Roman" is set in
// Liberation Serif); other names pass unchanged.
QString PrintFontFamily(const std::string& name);

class TQtPrtCanvas : public TPrtCanvas {
public:
  TQtPrtCanvas() = default;
  // Device: what text is measured on; Painter: where it is drawn (may be none).
  void Bind(QPaintDevice* device, QPainter* painter);
  QPaintDevice* Device() const { return FDevice; }
  QPainter* Painter() const { return FPainter; }
  // Called before every drawing call; it may refuse by raising.
  std::function<void()> OnChanging;
  // Technology value of the capabilities: 1 a screen, 2 a printer.
  int32_t Technology = 2;

  TDevCapsRec GetDeviceCaps() const override;
  TPrtRect GetClipRect() const override;
  TPrtSize TextExtent(const std::string& text) override;
  bool GetTextMetrics(TPrtTextMetrics& tm) override;
  void FillRect(const TPrtRect& r) override;
  void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  void TextOut(int32_t x, int32_t y, const std::string& text, const TPrtRect* clip = nullptr) override;
  void DrawPicture(const std::string& fileName, int32_t x, int32_t y) override;
  void StretchPicture(const std::string& fileName, const TPrtRect& r) override;
  bool PictureSize(const std::string& fileName, int32_t& width, int32_t& height) override;
  void SetMapMode(TMapMode mode) override;
  void SetWindowExt(int32_t cx, int32_t cy) override;
  void SetViewportOrg(int32_t x, int32_t y) override;
  void SetViewportExt(int32_t cx, int32_t cy) override;

  // The font in force as Qt draws it on the bound device.
  QFont CurrentQFont() const;

protected:
  void DrawLine(TPrtPoint from, TPrtPoint to) override;

private:
  // True when there is a painter to draw with, after the changing check.
  bool BeginDrawing();
  void ApplyMapping();
  QPaintDevice* FDevice = nullptr;
  QPainter* FPainter = nullptr;
};
