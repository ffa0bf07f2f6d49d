/*
 * Widens a bounding box by arrays of vertices. One shared loop is compiled separately for each
 * instruction set, and the member function calls the variant that Jezgre gives for `vektori`.
 */
#include "core/okvir.h"

#include "core/ciljevi.h"
#include "core/jezgre.h"

namespace {

// The bounds are kept in locals so that the loop runs in registers, as vectors.
[[gnu::always_inline]] inline TOkvir ProsiriTijelo(const TOkvir& o, const std::int32_t* x, const std::int32_t* y,
                                                   std::size_t n) {
  std::int32_t x0 = o.minX, y0 = o.minY, x1 = o.maxX, y1 = o.maxY;
  // With n = 0 the box comes back unchanged; an empty box takes all its bounds from the first
  // vertex.
  for (std::size_t j = 0; j < n; ++j) {
    x0 = std::min(x0, x[j]);
    y0 = std::min(y0, y[j]);
    x1 = std::max(x1, x[j]);
    y1 = std::max(y1, y[j]);
  }
  return TOkvir{x0, y0, x1, y1};
}

}  // namespace

TOkvir sse2::ProsiriOkvir(const TOkvir& o, const std::int32_t* x, const std::int32_t* y, std::size_t n) {
  return ProsiriTijelo(o, x, y, n);
}

// The loop gets this target's instructions only because its body is inlined here, so the processor
// must have them.
[[gnu::target(PLAVORA_CILJ_AVX2)]] TOkvir avx2::ProsiriOkvir(const TOkvir& o, const std::int32_t* x,
                                                             const std::int32_t* y, std::size_t n) {
  return ProsiriTijelo(o, x, y, n);
}

void TOkvir::Prosiri(const std::int32_t* x, const std::int32_t* y, std::size_t n, TVektori vektori) {
  *this = Jezgre(vektori).prosiriOkvir(*this, x, y, n);
}
