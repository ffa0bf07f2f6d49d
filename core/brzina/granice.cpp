// The bounds of vertices, the kernel every reader and the measurements pass them
// through: the baseline has no packed 32-bit minimum, which takes three instructions
// there, one with AVX2.
#include <algorithm>

#include "core/brzina/ciljevi.h"
#include "core/brzina/jezgre.h"

namespace {

// The bounds are kept in locals so that the loop runs in registers, as vectors.
[[gnu::always_inline]] inline TGranice ProsiriTijelo(TGranice g, const std::int32_t* x, const std::int32_t* y,
                                                     std::size_t n) {
  std::int32_t x0 = g.minX, y0 = g.minY, x1 = g.maxX, y1 = g.maxY;
  for (std::size_t j = 0; j < n; ++j) {
    x0 = std::min(x0, x[j]);
    y0 = std::min(y0, y[j]);
    x1 = std::max(x1, x[j]);
    y1 = std::max(y1, y[j]);
  }
  return TGranice{x0, y0, x1, y1};
}

}  // namespace

TGranice sse2::ProsiriGranice(TGranice g, const std::int32_t* x, const std::int32_t* y, std::size_t n) {
  return ProsiriTijelo(g, x, y, n);
}

[[gnu::target(PLAVORA_CILJ_AVX2)]] TGranice avx2::ProsiriGranice(TGranice g, const std::int32_t* x,
                                                                 const std::int32_t* y, std::size_t n) {
  return ProsiriTijelo(g, x, y, n);
}

