/*
 * Throws for a value that cannot be rounded; infinities count as out of range.
 */
#include "core/osnova/aritmetika.h"

#include "core/osnova/tekstovi.h"

void BaciGreskuZaokruzivanja(long double v) {
  if (std::isnan(v)) BaciGresku(TVrstaGreske::PokretniZarez, tekst::NeispravnaOperacija);
  BaciGreskuOpsega();
}
