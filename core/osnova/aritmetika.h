// Checked 1-based arrays, range-checked stores and rounding of the working floating type.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/osnova/greske.h"

// All real arithmetic runs in the 80-bit extended format; halfway cases of the
// measurements come out right only with its 64-bit significand.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 extended format with a 64-bit significand");

// Fixed-capacity array indexed 1..N; an index outside raises "Range check error".
template <typename T, int N>
class TNiz {
 public:
  T& operator[](int i) {
    if (i < 1 || i > N) BaciGreskuOpsega();
    return elementi_[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    if (i < 1 || i > N) BaciGreskuOpsega();
    return elementi_[static_cast<std::size_t>(i - 1)];
  }

  // Unchecked 0-based view for loops whose bounds are already proven to lie in 1..N.
  T* Podaci() { return elementi_.data(); }
  const T* Podaci() const { return elementi_.data(); }

 private:
  std::array<T, N> elementi_;
};

// A wider value stored into a 16-bit field: outside -32768..32767 is "Range check error".
inline std::int16_t SuziNa16(std::int64_t v) {
  if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
    BaciGreskuOpsega();
  return static_cast<std::int16_t>(v);
}

// The same test for the fields that are held in 32 bits.
inline std::int32_t SuziNa32(std::int64_t v) {
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    BaciGreskuOpsega();
  return static_cast<std::int32_t>(v);
}


// The same for |v| < 2^62, unchecked, as a 64-bit value. Below 2^62 adding 1.5 * 2^63
// leaves a spacing of 1, so the addition rounds to the integer the rounding mode gives,
// and the sum's 64-bit significand is 1.5 * 2^63 plus that integer: it is read from
// there. std::nearbyint would give the same, but saves and restores the floating-point
// environment around it each time, and a conversion to an integer switches the
// rounding mode twice.
inline std::int64_t ZaokruziIspod62(long double v) {
  constexpr long double Zaokruzivac = 0x1.8p63L;
  const long double zbir = v + Zaokruzivac;
  std::uint64_t znacajni = 0;
  std::memcpy(&znacajni, &zbir, sizeof znacajni);
  return static_cast<std::int64_t>(znacajni - 0xC000000000000000u);
}

// A value Zaokruzi cannot take: "Invalid floating point operation" for NaN, "Range
// check error" for the rest.
[[noreturn]] void BaciGreskuZaokruzivanja(long double v);

// Round: the nearest integer, an exact half to the even one, as a 32-bit value.
// Relies on the default rounding mode (to nearest, ties to even), which nothing changes.
// Inline: the mean line rounds some sixty times a line.
inline std::int32_t Zaokruzi(long double v) {
  if (!(std::fabs(v) < 0x1p62L)) BaciGreskuZaokruzivanja(v);  // NaN, far outside, infinities
  const std::int64_t r = ZaokruziIspod62(v);
  if (r < -2147483648LL || r > 2147483647LL) BaciGreskuOpsega();
  return static_cast<std::int32_t>(r);
}
