#include "core/duzina.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/real48.h"

// Why a double square root decides the term. Let the sum Z lie in [2^e, 2^(e+1)) on the
// grid of its 40 bits, spacing h = 2^(e-39), and let t = sqrt(d) be the exact length of
// a segment. The long way (TZbirReal48::Dodaj) takes s = t rounded to 64 bits, then
// Z + s rounded to 64 bits, then that rounded to 40 bits with ties away from zero.
// Let s' be sqrt(dx*dx + dy*dy) formed in double and w the multiple of h nearest s'.
// Suppose s' lies more than h/2^10 from every midpoint (m + 1/2)h and Z + w < 2^(e+1).
// - dx and dy are exact in double; the two squares, their sum and the root are each
//   rounded once, so |s' - t| < 2^-51 t.
// - w <= 2^e - h, so s' < 2^e - h/2 and t < 2^e: |s' - t| < 2^-12 h, no midpoint lies
//   between s' and t, and t lies more than 2^-11 h from every midpoint.
// - t < 2^e puts s within 2^-26 h of t (within 2^-25 h where d needs 65 bits and the
//   long way rounds it too); Z + s stays below 2^(e+1), where 64 bits are spaced
//   2^-24 h, so the long way's second rounding lands within 2^-22 h of Z + t.
// - The midpoints of Z's grid are Z plus those of t's: the value rounded to 40 bits lies
//   on the same side of every one as Z + t and on none, and becomes Z + w exactly.
// The same holds term after term while the partial sums stay in the binade, and sums
// of multiples of h there are exact, so a block of terms is added in one step.

namespace {

// Terms rounded together before the sum takes them: enough that the sum's test is
// rare, few enough that a block ending in a new binade wastes little.
constexpr int DuziBloka = 32;

// Adding and taking away 2^52 rounds a double below 2^51 to an integer, ties to even.
constexpr double Zaokruzivac = 0x1p52;
// Within this of a half step the double cannot decide the term (see above).
constexpr double GranicaSredine = 0.5 - 0x1p-10;
// What a term the double cannot decide becomes: no sum takes NaN.
constexpr double Neodluceno = std::numeric_limits<double>::quiet_NaN();

long double DuzinaDuzi(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
double KoraciDuzi(double dx, double dy, double skala);
double ZaokruziBlok(const std::int32_t* x, const std::int32_t* y, int m, double skala, double* koraci);
int DodajNaMrezi(TZbirReal48& zbir, const std::int32_t* x, const std::int32_t* y, int m);

// Length of one segment the long way: the squares and their sum are exact for every
// edge shorter than 2^31 units; one rounding in the square root.
long double DuzinaDuzi(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const long double dx = static_cast<long double>(x2) - static_cast<long double>(x1);
  const long double dy = static_cast<long double>(y2) - static_cast<long double>(y1);
  return std::sqrt(dx * dx + dy * dy);
}

// The segment's length in steps of the grid (skala = 1 / step, a power of two), rounded
// to the nearest step, or Neodluceno. A length of 2^51 steps or more comes out wrong
// here, but far beyond what a binade takes.
double KoraciDuzi(double dx, double dy, double skala) {
  const double q = std::sqrt(dx * dx + dy * dy) * skala;
  const double r = (q + Zaokruzivac) - Zaokruzivac;
  return std::fabs(q - r) < GranicaSredine ? r : Neodluceno;
}

// KoraciDuzi of the segments from vertex i to i + 1, i < m, into koraci[i], two at a
// time; returns their sum, exact while it stays below 2^53.
double ZaokruziBlok(const std::int32_t* x, const std::int32_t* y, int m, double skala, double* koraci) {
  const __m128d s = _mm_set1_pd(skala);
  const __m128d zaokruzivac = _mm_set1_pd(Zaokruzivac);
  const __m128d granica = _mm_set1_pd(GranicaSredine);
  const __m128d neodluceno = _mm_set1_pd(Neodluceno);
  const __m128d bezPredznaka = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFF'FFFF'FFFF'FFFF));
  auto ucitaj = [](const std::int32_t* p) {
    return _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
  };
  __m128d zbir = _mm_setzero_pd();
  int i = 0;
  for (; i + 2 <= m; i += 2) {
    const __m128d dx = _mm_sub_pd(ucitaj(x + i + 1), ucitaj(x + i));
    const __m128d dy = _mm_sub_pd(ucitaj(y + i + 1), ucitaj(y + i));
    const __m128d q = _mm_mul_pd(_mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy))), s);
    const __m128d r = _mm_sub_pd(_mm_add_pd(q, zaokruzivac), zaokruzivac);
    const __m128d odluceno = _mm_cmplt_pd(_mm_and_pd(_mm_sub_pd(q, r), bezPredznaka), granica);
    const __m128d k = _mm_or_pd(_mm_and_pd(odluceno, r), _mm_andnot_pd(odluceno, neodluceno));
    _mm_storeu_pd(koraci + i, k);
    zbir = _mm_add_pd(zbir, k);
  }
  double ukupno = _mm_cvtsd_f64(zbir) + _mm_cvtsd_f64(_mm_unpackhi_pd(zbir, zbir));
  for (; i < m; ++i) {
    koraci[i] = KoraciDuzi(static_cast<double>(x[i + 1]) - x[i], static_cast<double>(y[i + 1]) - y[i], skala);
    ukupno += koraci[i];
  }
  return ukupno;
}

// Adds as many of the next m segments as the sum takes on the grid of its binade, all m
// at once when it can; returns how many.
int DodajNaMrezi(TZbirReal48& zbir, const std::int32_t* x, const std::int32_t* y, int m) {
  double koraci[DuziBloka];
  if (zbir.DodajKorake(ZaokruziBlok(x, y, m, 1.0 / zbir.KorakMreze(), koraci))) return m;
  int i = 0;
  while (i < m && zbir.DodajKorake(koraci[i])) ++i;
  return i;
}

}  // namespace

long double SaberiDuzinu(const std::int32_t* x, const std::int32_t* y, int n) {
  TZbirReal48 zbir;
  int j = 0;  // segments 0..j-1 are in the sum; segment j joins vertices j and j + 1
  while (j < n - 1) {
    const int m = std::min(DuziBloka, n - 1 - j);
    const int uzeto = zbir.KorakMreze() > 0 ? DodajNaMrezi(zbir, x + j, y + j, m) : 0;
    j += uzeto;
    if (uzeto < m) {  // the first, a new binade's, an undecided one: the long way
      zbir.Dodaj(DuzinaDuzi(x[j], y[j], x[j + 1], y[j + 1]));
      ++j;
    }
  }
  return zbir.Vrijednost();
}
