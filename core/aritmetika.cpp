#include "core/aritmetika.h"

#include "core/tekstovi.h"

std::int32_t Zaokruzi(long double v) {
  if (std::isnan(v)) BaciGresku(TVrstaGreske::PokretniZarez, tekst::NeispravnaOperacija);
  const long double r = std::nearbyint(v);
  if (r < -2147483648.0L || r > 2147483647.0L) BaciGreskuOpsega();
  return static_cast<std::int32_t>(r);
}
