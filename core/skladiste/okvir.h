// The bounding box of vertices, widened by more of them: every reader and the
// measurements keep one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/brzina/vektori.h"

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

  // By the vertices (x[0], y[0]) .. (x[n-1], y[n-1]). The readers and the measurements
  // pass every vertex through here: the baseline has no packed 32-bit minimum, which
  // takes three instructions there, one with AVX2.
  void Prosiri(const std::int32_t* x, const std::int32_t* y, std::size_t n, TVektori vektori = NajsiriVektori());
};
