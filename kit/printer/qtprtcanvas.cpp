// The QPainter canvas: fonts, measuring, drawing and the mapping of logical units.
#include "kit/printer/qtprtcanvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "print/prtglo.h"

namespace {

// The toolkit's colours are 0x00BBGGRR; system colours (high bit set) print black.
QColor ToQColor(int32_t c) {
  if (c < 0) return Qt::black;
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

Qt::PenStyle ToPenStyle(uint8_t s) {
  switch (s) {
    case ps_Dash: return Qt::DashLine;
    case ps_Dot: return Qt::DotLine;
    case ps_DashDot: return Qt::DashDotLine;
    case ps_DashDotDot: return Qt::DashDotDotLine;
    case ps_Clear: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

int32_t Round(qreal v) { return static_cast<int32_t>(std::lround(v)); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

QString PrintFontFamily(const std::string& name) {
  static const std::pair<const char*, const char*> map[] = {
      {"Times New Roman", "Liberation Serif"}, {"Times", "Liberation Serif"},
      {"Arial", "Liberation Sans"},            {"Helvetica", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"},    {"Courier New", "Liberation Mono"},
      {"Courier", "Liberation Mono"}};
  for (const auto& [from, to] : map)
    if (QString::compare(Q(name), from, Qt::CaseInsensitive) == 0) return to;
  return Q(name);
}

void TQtPrtCanvas::Bind(QPaintDevice* device, QPainter* painter) {
  FDevice = device;
  FPainter = painter;
  ApplyMapping();
}

TDevCapsRec TQtPrtCanvas::GetDeviceCaps() const {
  TDevCapsRec c;
  if (!FDevice) return c;
  c[dc_TECHNOLOGY] = Technology;
  c[dc_HORZSIZE] = FDevice->widthMM();
  c[dc_VERTSIZE] = FDevice->heightMM();
  c[dc_HORZRES] = FDevice->width();
  c[dc_VERTRES] = FDevice->height();
  c[dc_LOGPIXELSX] = FDevice->logicalDpiX();
  c[dc_LOGPIXELSY] = FDevice->logicalDpiY();
  c[dc_BITSPIXEL] = FDevice->depth();
  c[dc_PLANES] = 1;
  c[dc_NUMCOLORS] = -1;
  c[dc_ASPECTX] = c[dc_ASPECTY] = 36;
  c[dc_ASPECTXY] = 51;
  return c;
}

TPrtRect TQtPrtCanvas::GetClipRect() const {
  if (!FDevice) return {};
  return {0, 0, FDevice->width(), FDevice->height()};
}

QFont TQtPrtCanvas::CurrentQFont() const {
  QFont f(PrintFontFamily(Font.Name));
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  const qreal height = std::max(1, std::abs(Font.Height));
  if (MapMode == TMapMode::Text && FDevice && FDevice->logicalDpiY() > 0)
    f.setPointSizeF(height * 72.0 / FDevice->logicalDpiY());
  else
    f.setPixelSize(static_cast<int>(height));
  f.setBold(Font.Style & TPrtFont::fsBold);
  f.setItalic(Font.Style & TPrtFont::fsItalic);
  f.setUnderline(Font.Style & TPrtFont::fsUnderline);
  f.setStrikeOut(Font.Style & TPrtFont::fsStrikeOut);
  return f;
}

TPrtSize TQtPrtCanvas::TextExtent(const std::string& text) {
  if (!FDevice) return {};
  const QFontMetricsF fm(CurrentQFont(), FDevice);
  return {Round(fm.horizontalAdvance(Q(text))), Round(fm.height())};
}

bool TQtPrtCanvas::GetTextMetrics(TPrtTextMetrics& tm) {
  if (!FDevice) return false;
  const QFontMetricsF fm(CurrentQFont(), FDevice);
  tm.Ascent = Round(fm.ascent());
  tm.Descent = Round(fm.descent());
  tm.Height = tm.Ascent + tm.Descent;
  tm.InternalLeading = std::max(0, tm.Height - std::abs(Font.Height));
  tm.ExternalLeading = std::max(0, Round(fm.leading()));
  tm.AveCharWidth = Round(fm.averageCharWidth());
  tm.MaxCharWidth = Round(fm.maxWidth());
  return true;
}

bool TQtPrtCanvas::BeginDrawing() {
  if (OnChanging) OnChanging();
  return FPainter != nullptr && FPainter->isActive();
}

void TQtPrtCanvas::FillRect(const TPrtRect& r) {
  if (!BeginDrawing() || Brush.Style == bs_Clear) return;
  FPainter->fillRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), ToQColor(Brush.Color));
}

void TQtPrtCanvas::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (!BeginDrawing()) return;
  FPainter->save();
  FPainter->setPen(Pen.Style == ps_Clear ? QPen(Qt::NoPen) : QPen(ToQColor(Pen.Color), std::max(1, Pen.Width),
                                                                   ToPenStyle(Pen.Style)));
  FPainter->setBrush(Brush.Style == bs_Clear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(Brush.Color)));
  FPainter->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
  FPainter->restore();
}

void TQtPrtCanvas::TextOut(int32_t x, int32_t y, const std::string& text, const TPrtRect* clip) {
  if (!BeginDrawing()) return;
  FPainter->save();
  const QFont f = CurrentQFont();
  FPainter->setFont(f);
  FPainter->setPen(ToQColor(Font.Color));
  if (clip) FPainter->setClipRect(QRect(clip->Left, clip->Top, clip->Right - clip->Left, clip->Bottom - clip->Top));
  const QFontMetricsF fm(f, FDevice);
  const QString s = Q(text);
  if (!TransparentText && Brush.Style != bs_Clear)
    FPainter->fillRect(QRectF(x, TextAlignBaseline ? y - fm.ascent() : y, fm.horizontalAdvance(s), fm.height()),
                       ToQColor(Brush.Color));
  FPainter->translate(x, y);
  if (Font.Escapement != 0) FPainter->rotate(-Font.Escapement / 10.0);
  FPainter->drawText(QPointF(0, TextAlignBaseline ? 0 : fm.ascent()), s);
  FPainter->restore();
}

namespace {

QImage LoadPicture(const std::string& fileName) {
  QImage img;
  if (!std::filesystem::exists(fileName)) return img;
  if (!img.load(Q(fileName))) throw EPrtError("Billedet kan ikke indlæses: " + fileName);
  return img;
}

}  // namespace

void TQtPrtCanvas::DrawPicture(const std::string& fileName, int32_t x, int32_t y) {
  const QImage img = LoadPicture(fileName);
  if (!BeginDrawing() || img.isNull()) return;
  FPainter->drawImage(QPoint(x, y), img);
}

void TQtPrtCanvas::StretchPicture(const std::string& fileName, const TPrtRect& r) {
  const QImage img = LoadPicture(fileName);
  if (!BeginDrawing() || img.isNull()) return;
  FPainter->drawImage(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), img);
}

bool TQtPrtCanvas::PictureSize(const std::string& fileName, int32_t& width, int32_t& height) {
  const QSize s = QImageReader(Q(fileName)).size();
  if (!s.isValid()) return false;
  width = s.width();
  height = s.height();
  return true;
}

void TQtPrtCanvas::DrawLine(TPrtPoint from, TPrtPoint to) {
  if (!BeginDrawing() || Pen.Style == ps_Clear) return;
  FPainter->save();
  FPainter->setPen(QPen(ToQColor(Pen.Color), std::max(1, Pen.Width), ToPenStyle(Pen.Style), Qt::FlatCap));
  FPainter->drawLine(QPoint(from.X, from.Y), QPoint(to.X, to.Y));
  FPainter->restore();
}

void TQtPrtCanvas::SetMapMode(TMapMode mode) {
  TPrtCanvas::SetMapMode(mode);
  ApplyMapping();
}

void TQtPrtCanvas::SetWindowExt(int32_t cx, int32_t cy) {
  TPrtCanvas::SetWindowExt(cx, cy);
  ApplyMapping();
}

void TQtPrtCanvas::SetViewportOrg(int32_t x, int32_t y) {
  TPrtCanvas::SetViewportOrg(x, y);
  ApplyMapping();
}

void TQtPrtCanvas::SetViewportExt(int32_t cx, int32_t cy) {
  TPrtCanvas::SetViewportExt(cx, cy);
  ApplyMapping();
}

void TQtPrtCanvas::ApplyMapping() {
  if (!FPainter || !FPainter->isActive()) return;
  if (MapMode == TMapMode::Text || WindowExt.X == 0 || WindowExt.Y == 0) {
    FPainter->setViewTransformEnabled(false);
    return;
  }
  int32_t vx = ViewportExt.X, vy = ViewportExt.Y;
  if (MapMode == TMapMode::Isotropic) {
    // One scale for both axes: the smaller one.
    const double sx = static_cast<double>(vx) / WindowExt.X, sy = static_cast<double>(vy) / WindowExt.Y;
    const double s = std::min(std::abs(sx), std::abs(sy));
    vx = static_cast<int32_t>(std::lround((sx < 0 ? -s : s) * WindowExt.X));
    vy = static_cast<int32_t>(std::lround((sy < 0 ? -s : s) * WindowExt.Y));
  }
  FPainter->setWindow(0, 0, WindowExt.X, WindowExt.Y);
  FPainter->setViewport(ViewportOrg.X, ViewportOrg.Y, vx, vy);
  FPainter->setViewTransformEnabled(true);
}
