// The shape of the pages in a picture of a print preview: each page is a white area, the pages
// lie side by side on a darker ground.
#pragma once

#include <QImage>
#include <algorithm>
#include <vector>

// The height/width ratio of each of at most Pages white areas, from the left.
inline std::vector<double> PageRatios(const QImage& img, int pages) {
  std::vector<double> ratios;
  int x = 0;
  for (int p = 0; p < pages; ++p) {
    int left = -1, right = -1, top = img.height(), bottom = -1;
    for (; x < img.width(); ++x) {
      bool white = false;
      for (int y = 0; y < img.height(); ++y)
        if (img.pixel(x, y) == qRgb(255, 255, 255)) {
          white = true;
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      if (white && left < 0) left = x;
      if (!white && left >= 0) break;
      if (white) right = x;
    }
    if (left < 0) break;
    ratios.push_back(double(bottom - top + 1) / (right - left + 1));
  }
  return ratios;
}
