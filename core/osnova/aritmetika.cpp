#include "core/osnova/aritmetika.h"

#include "core/osnova/tekstovi.h"

// Aligned to a cache line, so that its speed does not depend on what is linked before
// it: begun 48 bytes into a line, its form that switched the rounding mode ran about ten
// times slower, and the window's fit and draw, which rounds 36,000 table entries each
// time, took 18 ms instead of 10.
[[gnu::aligned(64)]] std::int32_t Zaokruzi(long double v) {
  if (std::isnan(v)) BaciGresku(TVrstaGreske::PokretniZarez, tekst::NeispravnaOperacija);
  if (!(std::fabs(v) < 0x1p62L)) BaciGreskuOpsega();  // far outside, infinities too
  const std::int64_t r = ZaokruziIspod62(v);
  if (r < -2147483648LL || r > 2147483647LL) BaciGreskuOpsega();
  return static_cast<std::int32_t>(r);
}
