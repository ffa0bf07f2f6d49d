// The bounding box of vertices, widened by more of them: every reader and the
// measurements keep one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

struct TOkvir {
  // Empty until the first vertex widens it.
  std::int32_t minX = std::numeric_limits<std::int32_t>::max();
  std::int32_t minY = std::numeric_limits<std::int32_t>::max();
  std::int32_t maxX = std::numeric_limits<std::int32_t>::min();
  std::int32_t maxY = std::numeric_limits<std::int32_t>::min();

  bool Prazan() const { return minX > maxX; }

  void Prosiri(std::int32_t x, std::int32_t y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }

  void Prosiri(const TOkvir& o) {
    minX = std::min(minX, o.minX);
    minY = std::min(minY, o.minY);
    maxX = std::max(maxX, o.maxX);
    maxY = std::max(maxY, o.maxY);
  }

  // By the vertices (x[0], y[0]) .. (x[n-1], y[n-1]). The bounds are kept in locals so
  // that the loop runs in registers, as vectors.
  void Prosiri(const std::int32_t* x, const std::int32_t* y, std::size_t n) {
    std::int32_t x0 = minX, y0 = minY, x1 = maxX, y1 = maxY;
    for (std::size_t j = 0; j < n; ++j) {
      x0 = std::min(x0, x[j]);
      y0 = std::min(y0, y[j]);
      x1 = std::max(x1, x[j]);
      y1 = std::max(y1, y[j]);
    }
    *this = TOkvir{x0, y0, x1, y1};
  }
};
