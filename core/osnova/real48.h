// Real48: the 6-byte real in which every stored real number of the program is kept.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/osnova/greske.h"

// Byte 0: exponent with bias 129 (0 means the value is 0); bytes 1..5: the 39-bit
// fraction, least significant byte first; bit 7 of byte 5: the sign.
struct Real48 {
  std::array<std::uint8_t, 6> Bajtovi{};

  friend bool operator==(const Real48&, const Real48&) = default;
};

// Exact: every Real48 value is a value of the extended format.
long double UcitajReal48(Real48 r);

// Rounds to 40 significant bits, halfway cases away from zero; magnitudes below
// 2^-128 become 0; from 2^127 on (and infinities, NaN) raises "Floating point overflow".
Real48 SpremiReal48(long double v);

// SpremiReal48 of a double, whose bits need no trip through memory: the measurements
// keep their sums in doubles, which hold every Real48 value.
inline Real48 SpremiReal48IzDouble(double v);

// UcitajReal48(SpremiReal48(v)) without the byte layout, for running sums that are
// written back after every term.
long double ZaokruziNaReal48(long double v);

inline Real48 SpremiReal48IzDouble(double v) {
  constexpr int PomakEksponenta = 1023 - 129;  // double bias minus Real48 bias
  constexpr std::uint64_t Ispod40 = (std::uint64_t{1} << 13) - 1;  // the bits below the 40 kept
  const std::uint64_t bitovi = std::bit_cast<std::uint64_t>(v);
  const std::uint64_t predznak = bitovi >> 63;
  const std::uint64_t velicina = bitovi & ~(std::uint64_t{1} << 63);
  const int eksponent = static_cast<int>(velicina >> 52);
  if (eksponent == 0x7FF) BaciPreljev();  // infinity or NaN
  // Below 2^-128 (subnormal doubles too) is 0, before any rounding up.
  Real48 r;
  if (eksponent - PomakEksponenta <= 0) return r;
  // Halfway away from zero; a carry out of the significand raises the exponent.
  const std::uint64_t zaokruzena = (velicina + (Ispod40 + 1) / 2) & ~Ispod40;
  const int e = static_cast<int>(zaokruzena >> 52) - PomakEksponenta;
  if (e >= 256) BaciPreljev();
  const std::uint64_t sve = static_cast<std::uint64_t>(e) | (((zaokruzena >> 13) & ((std::uint64_t{1} << 39) - 1)) << 8) |
                            (predznak << 47);
  for (std::size_t i = 0; i < r.Bajtovi.size(); ++i) r.Bajtovi[i] = static_cast<std::uint8_t>(sve >> (8 * i));
  return r;
}

// A running sum of non-negative terms (lengths) written back to Real48 after every
// term: after Dodaj(c) the sum is ZaokruziNaReal48(sum + c), bit for bit. While the
// sum stays in one binade, each term is rounded to the grid of that binade on its
// own, so the sum itself waits for one addition per term instead of a rounding; a
// new binade, a term of another sign and the limits go the long way.
class TZbirReal48 {
 public:
  void Dodaj(long double clan) {
    // The term as the addition to the sum rounds it (64-bit grid of the binade)...
    const long double u = (clan + b_.donja) - b_.donja;
    // ...then to the 40-bit grid, to nearest with ties to even, and ties moved up.
    const long double w0 = (u + b_.pomak) - b_.pomak;
    const long double w = u - w0 == b_.polaKoraka ? w0 + 2 * b_.polaKoraka : w0;
    // Exact: both are multiples of the grid and the sum stays in the binade.
    const long double novi = zbir_ + w;
    if (clan >= 0.0L && novi < b_.gornja) {
      zbir_ = novi;
    } else {
      zbir_ = ZaokruziNaReal48(zbir_ + clan);  // raises the overflow error
      b_ = BinadaZbira(zbir_);
    }
  }

  long double Vrijednost() const { return zbir_; }

  // The spacing of the 40-bit grid of the sum's binade, or 0 while the sum has none
  // (it is 0). A caller that rounds terms to this grid itself, as Dodaj would round
  // them, adds them as a count of steps while the sum stays in its binade:
  double KorakMreze() const { return 2 * b_.polaKoraka; }

  // The steps that still fit below the binade's top, an integer of at most 2^39: exact.
  double KoracaDoVrha() const { return static_cast<double>((b_.gornja - zbir_) / KorakMreze()); }

  // Adds `koraci` steps, a whole number below KoracaDoVrha(): exact.
  void DodajKorake(double koraci) { zbir_ += static_cast<long double>(koraci * KorakMreze()); }

 private:
  // The binade donja <= sum < gornja of a positive sum, half the spacing of its 40-bit
  // grid, and the constant whose addition rounds to that grid: powers of two, exact in
  // double, which the loops load cheaper than the extended format. A sum of 0 or less
  // has gornja = -infinity, so that every term goes the long way.
  struct TBinada {
    double donja, gornja, polaKoraka, pomak;
  };
  static constexpr TBinada BezBinade{0.0, -std::numeric_limits<double>::infinity(), 0.0, 0.0};

  // Of a sum rounded to Real48.
  static TBinada BinadaZbira(long double zbir);

  long double zbir_ = 0.0L;
  TBinada b_ = BezBinade;
};
