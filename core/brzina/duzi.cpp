// Segment lengths rounded to whole steps of a sum's grid, a block at a time: the kernel
// of the lengths' sum (core/mjerenje/duzina.cpp says why a double decides each term, and when
// it cannot).
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/brzina/ciljevi.h"
#include "core/brzina/jezgre.h"
#include "core/brzina/podesavanja.h"

namespace {

// Adding and taking away 2^52 rounds a double below 2^51 to an integer, ties to even.
constexpr double Zaokruzivac = 0x1p52;
// Within this of a half step the double cannot decide the term (see core/mjerenje/duzina.cpp).
constexpr double GranicaSredine = 0.5 - 0x1p-10;
// What a term the double cannot decide becomes: no sum takes NaN.
constexpr double Neodluceno = std::numeric_limits<double>::quiet_NaN();

// The segment's length in steps of the grid (skala = 1 / step, a power of two), rounded
// to the nearest step, or Neodluceno. A length of 2^51 steps or more comes out wrong
// here, but far beyond what a binade takes.
double KoraciDuzi(double dx, double dy, double skala) {
  const double q = std::sqrt(dx * dx + dy * dy) * skala;
  const double r = (q + Zaokruzivac) - Zaokruzivac;
  return std::fabs(q - r) < GranicaSredine ? r : Neodluceno;
}

// KoraciDuzi of the segments from vertex i to i + 1, i < m, into koraci[i]; returns
// their sum, exact while it stays below 2^53, so that the order of the additions does
// not matter and both loops run as vectors of any width.
[[gnu::always_inline]] inline double ZaokruziBlokTijelo(const std::int32_t* x, const std::int32_t* y, int m,
                                                       double skala, double* koraci) {
  for (int i = 0; i < m; ++i)
    koraci[i] = KoraciDuzi(static_cast<double>(x[i + 1]) - x[i], static_cast<double>(y[i + 1]) - y[i], skala);
  std::fill(koraci + m, koraci + DuziBloka, 0.0);
  double zbir[4] = {};
  for (int i = 0; i < DuziBloka; i += 4)
    for (int l = 0; l < 4; ++l) zbir[l] += koraci[i + l];
  return (zbir[0] + zbir[1]) + (zbir[2] + zbir[3]);
}

}  // namespace

double sse2::ZaokruziDuzi(const std::int32_t* x, const std::int32_t* y, int m, double skala, double* koraci) {
  return ZaokruziBlokTijelo(x, y, m, skala, koraci);
}

[[gnu::target(PLAVORA_CILJ_AVX2)]] double avx2::ZaokruziDuzi(const std::int32_t* x, const std::int32_t* y, int m,
                                                             double skala, double* koraci) {
  return ZaokruziBlokTijelo(x, y, m, skala, koraci);
}

