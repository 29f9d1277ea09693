// The fixed-metric device and the recording canvas.
#include "print/prtfixed.h"

#include <cstdio>
#include <filesystem>

#include "base/cp1252.h"
#include "print/prtglo.h"

namespace {

std::string Hex6(int32_t color) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(color));
  return buf;
}

std::string RectText(int32_t l, int32_t t, int32_t r, int32_t b) {
  return std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," + std::to_string(b);
}

std::string PenText(const TPrtPen& p) {
  return "pen " + std::to_string(p.Style) + "/" + std::to_string(p.Width) + "/" + Hex6(p.Color);
}

std::string BrushText(const TPrtBrush& b) {
  return b.Style == bs_Clear ? std::string("brush clear") : "brush " + Hex6(b.Color);
}

std::string FontText(const TPrtFont& f) {
  std::string s = "font " + f.Name + "/" + std::to_string(f.Height) + "/";
  s += (f.Style & TPrtFont::fsBold) ? "B" : "";
  s += (f.Style & TPrtFont::fsItalic) ? "I" : "";
  s += (f.Style & TPrtFont::fsUnderline) ? "U" : "";
  s += (f.Style & TPrtFont::fsStrikeOut) ? "S" : "";
  s += "/" + Hex6(f.Color);
  if (f.Escapement != 0) s += " angle " + std::to_string(f.Escapement);
  return s;
}

}  // namespace

TDevCapsRec FixedA4Caps() {
  TDevCapsRec c;
  c[dc_TECHNOLOGY] = 2;  // raster printer
  c[dc_HORZSIZE] = 210;
  c[dc_VERTSIZE] = 297;
  c[dc_HORZRES] = 4960;
  c[dc_VERTRES] = 7015;
  c[dc_LOGPIXELSX] = 600;
  c[dc_LOGPIXELSY] = 600;
  c[dc_BITSPIXEL] = 1;
  c[dc_PLANES] = 1;
  return c;
}

TDevCapsRec FixedScreenCaps(int32_t widthPix, int32_t heightPix) {
  TDevCapsRec c;
  c[dc_TECHNOLOGY] = 1;  // raster display
  c[dc_HORZRES] = widthPix;
  c[dc_VERTRES] = heightPix;
  c[dc_HORZSIZE] = widthPix * 254 / 960;  // mm at 96 pixels per inch
  c[dc_VERTSIZE] = heightPix * 254 / 960;
  c[dc_LOGPIXELSX] = 96;
  c[dc_LOGPIXELSY] = 96;
  c[dc_BITSPIXEL] = 24;
  c[dc_PLANES] = 1;
  return c;
}

TFixedMetricCanvas::TFixedMetricCanvas(TDevCapsRec caps) : Caps(caps) {
  ClipRect = {0, 0, Caps[dc_HORZRES], Caps[dc_VERTRES]};
  Font.PixelsPerInch = Caps[dc_LOGPIXELSY] > 0 ? Caps[dc_LOGPIXELSY] : 96;
}

int32_t TFixedMetricCanvas::CharHeight() const { return Font.Height < 0 ? -Font.Height : Font.Height; }

TPrtSize TFixedMetricCanvas::TextExtent(const std::string& text) {
  const int32_t h = CharHeight();
  return {static_cast<int32_t>(Cp1252Length(text)) * (h / 2), h};
}

bool TFixedMetricCanvas::GetTextMetrics(TPrtTextMetrics& tm) {
  const int32_t h = CharHeight();
  tm = {};
  tm.Height = h;
  tm.Ascent = h * 4 / 5;
  tm.Descent = h - tm.Ascent;
  tm.AveCharWidth = h / 2;
  tm.MaxCharWidth = h / 2;
  return true;
}

bool TFixedMetricCanvas::PictureSize(const std::string& fileName, int32_t& width, int32_t& height) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fileName, ec)) return false;
  width = 100;
  height = 50;
  return true;
}

void TRecordingCanvas::DrawLine(TPrtPoint from, TPrtPoint to) {
  Calls.push_back("Line " + RectText(from.X, from.Y, to.X, to.Y) + " " + PenText(Pen));
}

void TRecordingCanvas::FillRect(const TPrtRect& r) {
  Calls.push_back("Fill " + RectText(r.Left, r.Top, r.Right, r.Bottom) + " " + BrushText(Brush));
}

void TRecordingCanvas::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  Calls.push_back("Rect " + RectText(left, top, right, bottom) + " " + PenText(Pen) + " " + BrushText(Brush));
}

void TRecordingCanvas::TextOut(int32_t x, int32_t y, const std::string& text, const TPrtRect* clip) {
  std::string s = "Text " + std::to_string(x) + "," + std::to_string(y) + " \"" + text + "\" " + FontText(Font);
  if (clip) s += " clip " + RectText(clip->Left, clip->Top, clip->Right, clip->Bottom);
  Calls.push_back(s);
}

void TRecordingCanvas::DrawPicture(const std::string& fileName, int32_t x, int32_t y) {
  Calls.push_back("Picture " + fileName + " at " + std::to_string(x) + "," + std::to_string(y));
}

void TRecordingCanvas::StretchPicture(const std::string& fileName, const TPrtRect& r) {
  Calls.push_back("Picture " + fileName + " in " + RectText(r.Left, r.Top, r.Right, r.Bottom));
}

void TRecordingCanvas::SetMapMode(TMapMode mode) {
  TFixedMetricCanvas::SetMapMode(mode);
  static const char* const Names[] = {"text", "isotropic", "anisotropic"};
  Calls.push_back(std::string("MapMode ") + Names[static_cast<int>(mode)]);
}

void TRecordingCanvas::SetWindowExt(int32_t cx, int32_t cy) {
  TFixedMetricCanvas::SetWindowExt(cx, cy);
  Calls.push_back("WindowExt " + std::to_string(cx) + "," + std::to_string(cy));
}

void TRecordingCanvas::SetViewportOrg(int32_t x, int32_t y) {
  TFixedMetricCanvas::SetViewportOrg(x, y);
  Calls.push_back("ViewportOrg " + std::to_string(x) + "," + std::to_string(y));
}

void TRecordingCanvas::SetViewportExt(int32_t cx, int32_t cy) {
  TFixedMetricCanvas::SetViewportExt(cx, cy);
  Calls.push_back("ViewportExt " + std::to_string(cx) + "," + std::to_string(cy));
}

std::string TRecordingCanvas::Text() const {
  std::string s;
  for (const std::string& c : Calls) s += c + "\n";
  return s;
}

TPrtCanvas& TFixedMetricPrinter::GetInfoContext() {
  if (Unreachable) throw EPrtError("Printeren kan ikke nås");
  return Info;
}

void TFixedMetricPrinter::BeginDoc() {
  InJob = true;
  Log.push_back("BeginDoc");
  Canvas.Calls.push_back("BeginDoc");
}

void TFixedMetricPrinter::EndDoc() {
  InJob = false;
  Log.push_back("EndDoc");
  Canvas.Calls.push_back("EndDoc");
}

void TFixedMetricPrinter::NewPage() {
  Log.push_back("NewPage");
  Canvas.Calls.push_back("NewPage");
}

void TFixedMetricPrinter::AbortDoc() {
  InJob = false;
  Log.push_back("AbortDoc");
  Canvas.Calls.push_back("AbortDoc");
}

void TFixedMetricPrinter::BeginMeasure() {
  Measuring = true;
  Log.push_back("BeginMeasure");
}

void TFixedMetricPrinter::EndMeasure() {
  Measuring = false;
  Log.push_back("EndMeasure");
}
