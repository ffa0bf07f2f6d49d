#include "core/aritmetika.h"

#include <cstring>

#include "core/tekstovi.h"

// Aligned to a cache line, so that its speed does not depend on what is linked before
// it: begun 48 bytes into a line, its rounding step (the control word loaded, the store
// of the integer and its load) ran about ten times slower, and the window's fit and
// draw, which rounds 36,000 table entries each time, took 18 ms instead of 10.
[[gnu::aligned(64)]] std::int32_t Zaokruzi(long double v) {
  if (std::isnan(v)) BaciGresku(TVrstaGreske::PokretniZarez, tekst::NeispravnaOperacija);
  if (!(std::fabs(v) < 0x1p62L)) BaciGreskuOpsega();  // far outside, infinities too
  const std::int64_t r = ZaokruziIspod62(v);
  if (r < -2147483648LL || r > 2147483647LL) BaciGreskuOpsega();
  return static_cast<std::int32_t>(r);
}

std::int64_t ZaokruziIspod62(long double v) {
  // Below 2^62 adding 1.5 * 2^63 leaves a spacing of 1, so the addition rounds to the
  // integer the rounding mode gives, and the sum's 64-bit significand is 1.5 * 2^63
  // plus that integer: it is read from there. std::nearbyint would give the same, but
  // saves and restores the floating-point environment around it each time, and a
  // conversion to an integer switches the rounding mode twice.
  constexpr long double Zaokruzivac = 0x1.8p63L;
  const long double zbir = v + Zaokruzivac;
  std::uint64_t znacajni = 0;
  std::memcpy(&znacajni, &zbir, sizeof znacajni);
  return static_cast<std::int64_t>(znacajni - 0xC000000000000000u);
}
