// The parts of the canvas every back end shares.
#include "print/prtcanvas.h"

#include <cmath>

namespace {
// a × b / c rounded half away from zero; 0 when c is 0.
int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return 0;
  return static_cast<int32_t>(std::llround(static_cast<long double>(a) * b / c));
}
}  // namespace

int32_t TPrtFont::GetSize() const { return -MulDiv(Height, 72, PixelsPerInch); }
void TPrtFont::SetSize(int32_t points) { Height = -MulDiv(points, PixelsPerInch, 72); }

void TPrtCanvas::LineTo(int32_t x, int32_t y) {
  DrawLine(PenPos, {x, y});
  PenPos = {x, y};
}
