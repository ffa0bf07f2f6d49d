#include "core/mjerenje/duzina.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <emmintrin.h>

#include "core/brzina/jezgre.h"
#include "core/brzina/podesavanja.h"
#include "core/osnova/real48.h"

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
//
// A short line takes its terms one at a time, each added in double: x = Z + s' rounded
// to 53 bits, within 2^-13 H of Z + s' where H is the 40-bit spacing of x's binade,
// and Z + t within 2^-11 H + 2^-13 H of x, as is the long way's value before its last
// rounding (within 2^-22 H of Z + t). Where x lies farther than 2^-9 H from every
// midpoint of its binade's grid, both lie on its side of each midpoint and round to
// x's nearest grid point: near a power of two that point is the power itself, which
// the grid below and the one above share, so it holds whatever binade Z + t lies in.

namespace {

long double DuzinaDuzi(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
using TZaokruziBlok = double (*)(const std::int32_t*, const std::int32_t*, int, double, double*);
int DodajNaMrezi(TZbirReal48& zbir, TZaokruziBlok zaokruzi, const std::int32_t* x, const std::int32_t* y,
                 int m);
double SaberiKratkuDuzinu(const std::int32_t* x, const std::int32_t* y, int n);

// Length of one segment the long way: the squares and their sum are exact for every
// edge shorter than 2^31 units; one rounding in the square root.
long double DuzinaDuzi(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const long double dx = static_cast<long double>(x2) - static_cast<long double>(x1);
  const long double dy = static_cast<long double>(y2) - static_cast<long double>(y1);
  return std::sqrt(dx * dx + dy * dy);
}

// Adds the segments 0..broj-1, a block at a time, on the grid of the sum's binade until
// one the grid cannot take; returns how many it added. The sum and its room are
// counted in steps, whole numbers in double, so that the loop waits for no
// extended-format operation.
int DodajNaMrezi(TZbirReal48& zbir, TZaokruziBlok zaokruzi, const std::int32_t* x, const std::int32_t* y,
                 int broj) {
  const double skala = 1.0 / zbir.KorakMreze();
  double prostor = zbir.KoracaDoVrha();
  double dodano = 0.0;
  double koraci[DuziBloka];
  int j = 0;
  while (j < broj) {
    const int m = std::min(DuziBloka, broj - j);
    const double blok = zaokruzi(x + j, y + j, m, skala, koraci);
    if (!(blok < prostor)) {  // NaN or too many: term by term up to the one it cannot take
      for (int i = 0; i < m && koraci[i] < prostor; ++i, ++j) {
        prostor -= koraci[i];
        dodano += koraci[i];
      }
      break;
    }
    prostor -= blok;
    dodano += blok;
    j += m;
  }
  zbir.DodajKorake(dodano);
  return j;
}

// The sum of a short line term by term in double (above): a double holds every Real48
// value, and its 13 bits below the 40 kept say how near x lies to a midpoint. Each
// term waits only for the addition and the rounding of the one before it, which stay
// in the vector register (a move to the integer registers and back would double the
// wait); the test of the 13 bits does not hold the next term up.
double SaberiKratkuDuzinu(const std::int32_t* x, const std::int32_t* y, int n) {
  constexpr std::uint64_t Ispod40 = (std::uint64_t{1} << 13) - 1;  // a double's bits below Real48's 40
  constexpr std::uint64_t Sredina = (Ispod40 + 1) / 2;
  constexpr std::uint64_t Sumnja = Sredina >> 8;  // 2^-9 H
  const __m128i sredina = _mm_set1_epi64x(static_cast<long long>(Sredina));
  const __m128i bezIspod40 = _mm_set1_epi64x(static_cast<long long>(~Ispod40));
  double zbir = 0.0;
  for (int j = 0; j + 1 < n; ++j) {
    const double dx = static_cast<double>(x[j + 1]) - x[j];
    const double dy = static_cast<double>(y[j + 1]) - y[j];
    const __m128i bitovi = _mm_castpd_si128(_mm_set_sd(zbir + std::sqrt(dx * dx + dy * dy)));
    const auto ispod40 = static_cast<std::uint64_t>(_mm_cvtsi128_si64(bitovi)) & Ispod40;
    if (ispod40 - (Sredina - Sumnja) <= 2 * Sumnja) [[unlikely]]
      zbir = static_cast<double>(ZaokruziNaReal48(zbir + DuzinaDuzi(x[j], y[j], x[j + 1], y[j + 1])));
    else  // halfway cases lie among the doubtful ones: away from zero or to even alike
      zbir = _mm_cvtsd_f64(_mm_castsi128_pd(_mm_and_si128(_mm_add_epi64(bitovi, sredina), bezIspod40)));
  }
  return zbir;
}

}  // namespace

double SaberiDuzinu(const std::int32_t* x, const std::int32_t* y, int n, TVektori vektori) {
  if (n <= TjemenaKratkeDuzine) return SaberiKratkuDuzinu(x, y, n);
  TZbirReal48 zbir;
  DodajDuzine(zbir, x, y, n, vektori);
  return static_cast<double>(zbir.Vrijednost());
}

void DodajDuzine(TZbirReal48& zbir, const std::int32_t* x, const std::int32_t* y, int n, TVektori vektori) {
  const TZaokruziBlok zaokruzi = Jezgre(vektori).zaokruziDuzi;
  int j = 0;  // segments 0..j-1 are in the sum; segment j joins vertices j and j + 1
  while (j < n - 1) {
    if (zbir.KorakMreze() > 0) j += DodajNaMrezi(zbir, zaokruzi, x + j, y + j, n - 1 - j);
    if (j < n - 1) {  // the first, a new binade's, an undecided one: the long way
      zbir.Dodaj(DuzinaDuzi(x[j], y[j], x[j + 1], y[j + 1]));
      ++j;
    }
  }
}
