#include "core/mjerenje/duzina.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

namespace {

long double DuzinaDuzi(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
using TZaokruziBlok = double (*)(const std::int32_t*, const std::int32_t*, int, double, double*);
int DodajNaMrezi(TZbirReal48& zbir, TZaokruziBlok zaokruzi, const std::int32_t* x, const std::int32_t* y,
                 int m);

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

}  // namespace

long double SaberiDuzinu(const std::int32_t* x, const std::int32_t* y, int n, TVektori vektori) {
  const TZaokruziBlok zaokruzi = Jezgre(vektori).zaokruziDuzi;
  TZbirReal48 zbir;
  int j = 0;  // segments 0..j-1 are in the sum; segment j joins vertices j and j + 1
  while (j < n - 1) {
    if (zbir.KorakMreze() > 0) j += DodajNaMrezi(zbir, zaokruzi, x + j, y + j, n - 1 - j);
    if (j < n - 1) {  // the first, a new binade's, an undecided one: the long way
      zbir.Dodaj(DuzinaDuzi(x[j], y[j], x[j + 1], y[j + 1]));
      ++j;
    }
  }
  return zbir.Vrijednost();
}
