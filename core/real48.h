// Real48: the 6-byte real in which every stored real number of the program is kept.
#pragma once

#include <array>
#include <cstdint>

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

// UcitajReal48(SpremiReal48(v)) without the byte layout, for running sums that are
// written back after every term.
long double ZaokruziNaReal48(long double v);
