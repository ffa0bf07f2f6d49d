// The shoelace terms of a block of vertices in double, the kernel of the areas' sum
// (core/mjerenje/mjerenje.cpp takes them while they are exact).
#include <immintrin.h>

#include <cmath>
#include <cstdint>

#include "core/brzina/ciljevi.h"
#include "core/brzina/jezgre.h"

namespace {

// The terms from vertex i on that the vectors left, one at a time.
[[gnu::always_inline]] inline void DodajOstatakBloka(const std::int32_t* x, const std::int32_t* y, int i, int m,
                                                     TClanoviPovrsine& c) {
  for (; i <= m; ++i) {
    const double clan = static_cast<double>(x[i - 1]) * y[i] - static_cast<double>(x[i]) * y[i - 1];
    c.zbir += clan;
    c.velicine += std::fabs(clan);
  }
}

// Four doubles as each width holds them, and what the body below does with them: the
// baseline's two vectors, AVX2's one.
struct TCetiriSse2 {
  __m128d d, g;
};

[[gnu::always_inline]] inline TCetiriSse2 UcitajCetiri(TCetiriSse2, const std::int32_t* p) {
  return {_mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))),
          _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 2)))};
}
[[gnu::always_inline]] inline TCetiriSse2 operator*(TCetiriSse2 a, TCetiriSse2 b) {
  return {_mm_mul_pd(a.d, b.d), _mm_mul_pd(a.g, b.g)};
}
[[gnu::always_inline]] inline TCetiriSse2 operator-(TCetiriSse2 a, TCetiriSse2 b) {
  return {_mm_sub_pd(a.d, b.d), _mm_sub_pd(a.g, b.g)};
}
[[gnu::always_inline]] inline TCetiriSse2 operator+(TCetiriSse2 a, TCetiriSse2 b) {
  return {_mm_add_pd(a.d, b.d), _mm_add_pd(a.g, b.g)};
}
[[gnu::always_inline]] inline TCetiriSse2 Velicine(TCetiriSse2 a) {
  const __m128d bezPredznaka = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFF'FFFF'FFFF'FFFF));
  return {_mm_and_pd(a.d, bezPredznaka), _mm_and_pd(a.g, bezPredznaka)};
}
[[gnu::always_inline]] inline double Zbir(TCetiriSse2 a) {
  const __m128d p = _mm_add_pd(a.d, a.g);
  return _mm_cvtsd_f64(p) + _mm_cvtsd_f64(_mm_unpackhi_pd(p, p));
}

struct TCetiriAvx2 {
  __m256d v;
};

[[gnu::target(PLAVORA_CILJ_AVX2)]] inline TCetiriAvx2 UcitajCetiri(TCetiriAvx2,
                                                                                       const std::int32_t* p) {
  return {_mm256_cvtepi32_pd(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)))};
}
[[gnu::target(PLAVORA_CILJ_AVX2)]] inline TCetiriAvx2 operator*(TCetiriAvx2 a, TCetiriAvx2 b) {
  return {_mm256_mul_pd(a.v, b.v)};
}
[[gnu::target(PLAVORA_CILJ_AVX2)]] inline TCetiriAvx2 operator-(TCetiriAvx2 a, TCetiriAvx2 b) {
  return {_mm256_sub_pd(a.v, b.v)};
}
[[gnu::target(PLAVORA_CILJ_AVX2)]] inline TCetiriAvx2 operator+(TCetiriAvx2 a, TCetiriAvx2 b) {
  return {_mm256_add_pd(a.v, b.v)};
}
[[gnu::target(PLAVORA_CILJ_AVX2)]] inline TCetiriAvx2 Velicine(TCetiriAvx2 a) {
  return {_mm256_and_pd(a.v, _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFF'FFFF'FFFF'FFFF)))};
}
[[gnu::target(PLAVORA_CILJ_AVX2)]] inline double Zbir(TCetiriAvx2 a) {
  const __m128d p = _mm_add_pd(_mm256_castpd256_pd128(a.v), _mm256_extractf128_pd(a.v, 1));
  return _mm_cvtsd_f64(p) + _mm_cvtsd_f64(_mm_unpackhi_pd(p, p));
}

// Four terms a vector, two sums of each kind, so that no addition waits for the one
// before it. Every sum is exact while the caller takes it (below), so that their order
// does not matter. Each width's build takes it whole, with the operations of its vectors
// (gnu::flatten), as the operations of AVX2 may not go into a body built for the baseline.
template <typename TCetiri>
TClanoviPovrsine ClanoviPovrsineTijelo(const std::int32_t* x, const std::int32_t* y,
                                                                     int m) {
  const TCetiri nula{};
  TCetiri zbir[2] = {}, velicine[2] = {};
  int i = 1;
  for (; i + 7 <= m; i += 8) {
    for (int k = 0; k < 2; ++k) {
      const int j = i + 4 * k;  // the terms of vertices j .. j + 3
      const TCetiri c = UcitajCetiri(nula, x + j - 1) * UcitajCetiri(nula, y + j) -
                        UcitajCetiri(nula, x + j) * UcitajCetiri(nula, y + j - 1);
      zbir[k] = zbir[k] + c;
      velicine[k] = velicine[k] + Velicine(c);
    }
  }
  TClanoviPovrsine c{Zbir(zbir[0] + zbir[1]), Zbir(velicine[0] + velicine[1])};
  DodajOstatakBloka(x, y, i, m, c);
  return c;
}

}  // namespace

[[gnu::flatten]] TClanoviPovrsine sse2::ClanoviPovrsine(const std::int32_t* x, const std::int32_t* y, int m) {
  return ClanoviPovrsineTijelo<TCetiriSse2>(x, y, m);
}

[[gnu::target(PLAVORA_CILJ_AVX2), gnu::flatten]] TClanoviPovrsine avx2::ClanoviPovrsine(const std::int32_t* x,
                                                                                        const std::int32_t* y,
                                                                                        int m) {
  return ClanoviPovrsineTijelo<TCetiriAvx2>(x, y, m);
}
