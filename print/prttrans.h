// The one place where document geometry (centimetres) meets a device: the preview canvas in
// tenths of a millimetre or the printer in its pixels; page layout of the preview with zoom
// and two pages; and the printer context text is measured on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/objbase.h"
#include "print/prtcanvas.h"
#include "print/prtglo.h"

enum : uint8_t { dk_Preview = 0, dk_Printer = 1 };

struct TPreviewArea {
  int32_t WidthPix = 0;
  int32_t HeightPix = 0;
  double WidthCm = 0;
  double HeightCm = 0;
};

struct TPaperInfo {
  int32_t HorzRes = 0;
  int32_t VertRes = 0;
  double WidthCm = 0;
  double HeightCm = 0;
};

struct TPageRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const TPageRect&) const = default;
};

class TTransObj;

// Measures text on the printer, also while the document is shown in the preview, so line
// breaks do not depend on the screen.
class TShadowDC : public TObjBase {
public:
  explicit TShadowDC(TTransObj& trans);
  const char* ClassName() const override { return "TShadowDC"; }
  void SetFont(const TPrtFont& font);
  void SetFontPoints(int32_t points);
  // Printer pixels.
  int32_t TextWidth(const std::string& text);
  static int32_t TextWidthOnDC(TPrtCanvas& dc, const std::string& text);
  bool GetTextMetrics(TPrtTextMetrics& tm);

  TPrtFont Font;
  TPrtCanvas* DC;
  TTransObj& Trans;
};

class TTransObj : public TObjBase {
public:
  // Without a canvas the object serves the printer only.
  TTransObj(TPrtPrinter& printer, TPrtCanvas* canvas, const TPrtEngineState& state);
  const char* ClassName() const override { return "TTransObj"; }

  void CreateShadowDC();
  void FreeShadowDC() { ShadowDC.reset(); }
  void Recalc();
  void Refresh() { Recalc(); }
  void PrepareCanvas();
  TPrtCanvas* GetCanvas() const;
  uint8_t GetDeviceKind() const { return DeviceKind; }
  // Only stores the kind; the caller then refreshes.
  void SetDeviceKind(uint8_t kind) { DeviceKind = kind; }
  void SetViewport(int32_t top, int32_t left, int32_t width, int32_t height);
  int32_t GetZoom() const { return Zoom; }
  void SetZoom(int32_t n);
  bool GetTwoPages() const { return TwoPages; }
  void SetTwoPages(bool on);
  uint8_t GetCurrentPage() const { return CurrentPage; }
  void SetCurrentPage(uint8_t n);
  void ErasePage();

  int32_t XToDevice(double x) const;
  int32_t YToDevice(double y) const;
  int32_t SizeXToDevice(double x) const;
  int32_t SizeYToDevice(double y) const;
  double XFromDevice(int32_t n) const;
  double YFromDevice(int32_t n) const;
  double XFromPrinter(int32_t n) const;
  // Negative: a character height.
  int32_t PointsToFontHeight(int32_t points) const;
  TPaperInfo GetPageInfo() const { return PaperInfo; }
  bool GetPagePixelSize(int32_t& width, int32_t& height) const;
  // A preview pixel to a page and a position on it in percent; no hit where a size is 0.
  bool HitTestPage(int32_t x, int32_t y, uint8_t& page, int32_t& xPercent, int32_t& yPercent) const;
  static bool PointToPercent(int32_t x, int32_t y, int32_t width, int32_t height, int32_t& xPercent,
                             int32_t& yPercent);

  TPrtCanvas* Canvas;
  TPrtPrinter& Printer;
  const TPrtEngineState& State;
  TDevCapsRec CanvasCaps;
  TDevCapsRec PrinterCaps;
  uint8_t DeviceKind;
  TPreviewArea PreviewArea;
  TPaperInfo PaperInfo;
  double PreviewPointFactor = 254.0 / 72.0;
  int32_t WindowExtX = 0;
  int32_t WindowExtY = 0;
  int32_t Zoom = 1;
  bool TwoPages = false;
  TPageRect PageRect[2];
  uint8_t CurrentPage = 0;
  int32_t ViewportTop = 0;
  int32_t ViewportLeft = 0;
  int32_t ViewportWidth = 0;
  int32_t ViewportHeight = 0;
  std::unique_ptr<TShadowDC> ShadowDC;

private:
  void CalcExtents();
};
