// Device mapping: conversions, preview page layout and the printer measuring context.
#include "print/prttrans.h"

#include <algorithm>
#include <cmath>

namespace {

// Halves to even, evaluated in long double as the layout was.
int32_t RoundL(long double v) { return static_cast<int32_t>(std::nearbyintl(v)); }
int32_t TruncL(long double v) { return static_cast<int32_t>(std::truncl(v)); }

TPrtSize ClipSize(const TPrtCanvas& c) {
  const TPrtRect r = c.GetClipRect();
  return {r.Right - r.Left, r.Bottom - r.Top};
}

}  // namespace

// ---- TShadowDC ----
TShadowDC::TShadowDC(TTransObj& trans) : DC(nullptr), Trans(trans) {
  DC = trans.GetDeviceKind() == dk_Printer ? &trans.Printer.GetCanvas() : nullptr;
  if (!DC) {
    try {
      DC = &trans.Printer.GetInfoContext();
    } catch (const Exception&) {
      DC = nullptr;  // measures nothing: every width is 0
    }
  }
}

void TShadowDC::SetFont(const TPrtFont& font) {
  Font.Name = font.Name;
  Font.SetSize(font.GetSize());
  Font.Style = font.Style;
  Font.Color = font.Color;
}

void TShadowDC::SetFontPoints(int32_t points) {
  Font.Height = -TruncL(static_cast<long double>(Trans.PrinterCaps[dc_LOGPIXELSY]) * points / 72);
}

int32_t TShadowDC::TextWidth(const std::string& text) {
  if (text.empty() || !DC) return 0;
  const TPrtFont old = DC->Font;
  DC->Font = Font;
  const int32_t w = DC->TextExtent(text).Cx;
  DC->Font = old;
  return w;
}

int32_t TShadowDC::TextWidthOnDC(TPrtCanvas& dc, const std::string& text) {
  return text.empty() ? 0 : dc.TextExtent(text).Cx;
}

bool TShadowDC::GetTextMetrics(TPrtTextMetrics& tm) {
  TPrtCanvas* c = Trans.GetDeviceKind() == dk_Printer ? &Trans.Printer.GetCanvas() : Trans.GetCanvas();
  return c && c->GetTextMetrics(tm);
}

// ---- TTransObj ----
TTransObj::TTransObj(TPrtPrinter& printer, TPrtCanvas* canvas, const TPrtEngineState& state)
    : Canvas(canvas), Printer(printer), State(state) {
  try {
    ReadDeviceCaps(Printer.GetInfoContext(), PrinterCaps);
  } catch (const Exception&) {
    PrinterCaps = {};
  }
  if (Canvas) ReadDeviceCaps(*Canvas, CanvasCaps);
  DeviceKind = Canvas ? dk_Preview : dk_Printer;
  CreateShadowDC();
  ShadowDC->Font.PixelsPerInch = PrinterCaps[dc_LOGPIXELSX] > 0 ? PrinterCaps[dc_LOGPIXELSX] : 96;
  Recalc();
}

void TTransObj::CreateShadowDC() {
  FreeShadowDC();
  ShadowDC = std::make_unique<TShadowDC>(*this);
}

TPrtCanvas* TTransObj::GetCanvas() const {
  if (DeviceKind == dk_Preview) return Canvas;
  if (DeviceKind == dk_Printer) return &Printer.GetCanvas();
  return nullptr;
}

void TTransObj::Recalc() {
  if (DeviceKind == dk_Preview && Canvas) {
    const TPrtSize s = ClipSize(*Canvas);
    PreviewArea.WidthPix = s.Cx;
    PreviewArea.HeightPix = s.Cy;
    const int32_t hr = CanvasCaps[dc_HORZRES], vr = CanvasCaps[dc_VERTRES];
    PreviewArea.WidthCm = hr == 0 ? 0 : static_cast<double>(s.Cx) / hr * CanvasCaps[dc_HORZSIZE] / 10;
    PreviewArea.HeightCm = vr == 0 ? 0 : static_cast<double>(s.Cy) / vr * CanvasCaps[dc_VERTSIZE] / 10;
  }
  PaperInfo.HorzRes = PrinterCaps[dc_HORZRES];
  PaperInfo.VertRes = PrinterCaps[dc_VERTRES];
  PaperInfo.WidthCm = PrinterCaps[dc_HORZSIZE] / 10.0;
  PaperInfo.HeightCm = PrinterCaps[dc_VERTSIZE] / 10.0;
  CalcExtents();
  PrepareCanvas();
}

void TTransObj::CalcExtents() {
  const int32_t wx = PrinterCaps[dc_HORZSIZE] * 10;
  const int32_t wy = PrinterCaps[dc_VERTSIZE] * 10;
  PageRect[0] = PageRect[1] = {};
  if (DeviceKind == dk_Printer) {
    PageRect[0] = {0, 0, wx, wy};
    WindowExtX = wx;
    WindowExtY = wy;
  } else if (TwoPages) {
    const int32_t s = std::max(TruncL(2.0L * wx * 1.1L), TruncL(wy * 1.1L));
    const int32_t gap = (s - 2 * wx) / 4;
    PageRect[0] = {gap, (s - wy) / 2, wx, wy};
    PageRect[1] = {3 * gap + wx, (s - wy) / 2, wx, wy};
    WindowExtX = WindowExtY = s;
  } else if (Zoom <= 1) {
    const int32_t s = std::max(TruncL(wx * 1.1L), TruncL(wy * 1.1L));
    PageRect[0] = {(s - wx) / 2, (s - wy) / 2, wx, wy};
    WindowExtX = WindowExtY = s;
  } else {
    PageRect[0] = {0, 0, wx, wy};
    WindowExtX = wx;
    WindowExtY = wy;
  }
  PreviewPointFactor = 254.0 / 72.0;
}

void TTransObj::PrepareCanvas() {
  TPrtCanvas* c = GetCanvas();
  if (!c) return;
  if (DeviceKind == dk_Preview) {
    c->SetMapMode(Zoom <= 1 && State.DocRecording ? TMapMode::Isotropic : TMapMode::Anisotropic);
    c->SetWindowExt(WindowExtX, WindowExtY);
    c->SetViewportOrg(ViewportLeft, ViewportTop);
    c->SetViewportExt(ViewportWidth, ViewportHeight);
  }
  c->TextAlignBaseline = true;
  c->Brush.Style = bs_Clear;
  c->TransparentText = true;
}

void TTransObj::SetViewport(int32_t top, int32_t left, int32_t width, int32_t height) {
  ViewportTop = top;
  ViewportLeft = left;
  ViewportWidth = width;
  ViewportHeight = height;
}

void TTransObj::SetZoom(int32_t n) {
  if (!Canvas || TwoPages || n == Zoom) return;
  Zoom = n;
  Recalc();
}

void TTransObj::SetTwoPages(bool on) {
  if (!Canvas || on == TwoPages) return;
  TwoPages = on;
  Zoom = 1;
  CurrentPage = 0;
  Recalc();
}

void TTransObj::SetCurrentPage(uint8_t n) { CurrentPage = (n <= 1 && TwoPages) ? n : 0; }

void TTransObj::ErasePage() {
  if (DeviceKind != dk_Preview || !Canvas) return;
  const TPageRect& p = PageRect[CurrentPage];
  const TPrtBrush old = Canvas->Brush;
  Canvas->Brush = {bs_Solid, clWhite};
  Canvas->FillRect({p.Left, p.Top, p.Left + p.Width - 1, p.Top + p.Height - 1});
  Canvas->Brush = old;
}

int32_t TTransObj::SizeXToDevice(double x) const {
  if (DeviceKind == dk_Preview) return x < 0 ? 0 : TruncL(static_cast<long double>(x) * 100);
  if (PaperInfo.WidthCm == 0) return 0;
  return RoundL(static_cast<long double>(x) * PaperInfo.HorzRes / PaperInfo.WidthCm);
}

int32_t TTransObj::SizeYToDevice(double y) const {
  if (DeviceKind == dk_Preview) return y < 0 ? 0 : TruncL(static_cast<long double>(y) * 100);
  if (PaperInfo.HeightCm == 0) return 0;
  return RoundL(static_cast<long double>(y) * PaperInfo.VertRes / PaperInfo.HeightCm);
}

int32_t TTransObj::XToDevice(double x) const {
  return SizeXToDevice(x) + (DeviceKind == dk_Preview ? PageRect[CurrentPage].Left : 0);
}

int32_t TTransObj::YToDevice(double y) const {
  return SizeYToDevice(y) + (DeviceKind == dk_Preview ? PageRect[CurrentPage].Top : 0);
}

double TTransObj::XFromDevice(int32_t n) const {
  if (DeviceKind == dk_Preview) return n / 100.0;
  return XFromPrinter(n);
}

double TTransObj::YFromDevice(int32_t n) const {
  if (DeviceKind == dk_Preview) return n / 100.0;
  if (PaperInfo.VertRes == 0) return 0;
  return static_cast<double>(static_cast<long double>(n) * PaperInfo.HeightCm / PaperInfo.VertRes);
}

double TTransObj::XFromPrinter(int32_t n) const {
  if (PaperInfo.HorzRes == 0) return 0;
  return static_cast<double>(static_cast<long double>(n) * PaperInfo.WidthCm / PaperInfo.HorzRes);
}

int32_t TTransObj::PointsToFontHeight(int32_t points) const {
  if (DeviceKind == dk_Preview) return -RoundL(static_cast<long double>(points) * PreviewPointFactor);
  return -TruncL(static_cast<long double>(PrinterCaps[dc_LOGPIXELSY]) * (static_cast<long double>(points) / 72));
}

bool TTransObj::GetPagePixelSize(int32_t& width, int32_t& height) const {
  if (DeviceKind == dk_Printer || !Canvas) return false;
  width = PreviewArea.WidthCm == 0
              ? 0 : TruncL(PaperInfo.WidthCm / static_cast<long double>(PreviewArea.WidthCm) * PreviewArea.WidthPix);
  height = PreviewArea.HeightCm == 0
               ? 0 : TruncL(PaperInfo.HeightCm / static_cast<long double>(PreviewArea.HeightCm) * PreviewArea.HeightPix);
  if (Zoom >= 2) {
    width *= Zoom - 1;
    height *= Zoom - 1;
  }
  return true;
}

bool TTransObj::HitTestPage(int32_t x, int32_t y, uint8_t& page, int32_t& xPercent, int32_t& yPercent) const {
  if (Zoom == 1) {
    if (ViewportWidth == 0 || ViewportHeight == 0) return false;
    const int32_t lx = TruncL(static_cast<long double>(x - ViewportLeft) * WindowExtX / ViewportWidth);
    const int32_t ly = TruncL(static_cast<long double>(y - ViewportTop) * WindowExtY / ViewportHeight);
    for (uint8_t p = 0; p < (TwoPages ? 2 : 1); ++p) {
      const TPageRect& r = PageRect[p];
      if (r.Width <= 0 || r.Height <= 0) continue;
      if (lx >= r.Left && lx <= r.Left + r.Width - 1 && ly >= r.Top && ly <= r.Top + r.Height - 1) {
        page = p;
        xPercent = TruncL(static_cast<long double>(lx - r.Left) * 100 / r.Width);
        yPercent = TruncL(static_cast<long double>(ly - r.Top) * 100 / r.Height);
        return true;
      }
    }
    return false;
  }
  if (!Canvas) return false;
  const TPrtRect c = Canvas->GetClipRect();
  const TPrtSize s = ClipSize(*Canvas);
  if (s.Cx <= 0 || s.Cy <= 0 || x < c.Left || x >= c.Right || y < c.Top || y >= c.Bottom) return false;
  page = 0;
  xPercent = TruncL(static_cast<long double>(x) * 100 / s.Cx);
  yPercent = TruncL(static_cast<long double>(y) * 100 / s.Cy);
  return true;
}

bool TTransObj::PointToPercent(int32_t x, int32_t y, int32_t width, int32_t height, int32_t& xPercent,
                               int32_t& yPercent) {
  if (width <= 0 || height <= 0 || x < 0 || x > width - 1 || y < 0 || y > height - 1) return false;
  xPercent = TruncL(static_cast<long double>(x) * 100 / width);
  yPercent = TruncL(static_cast<long double>(y) * 100 / height);
  return true;
}
