#include "core/izlaz/regionalno.h"

#include <langinfo.h>
#include <locale.h>

char RegionalniDecimalniZnak() {
  // newlocale with "" follows the environment's precedence (LC_ALL, LC_NUMERIC, LANG).
  locale_t lokal = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (lokal == static_cast<locale_t>(0)) return '.';
  const char* znak = nl_langinfo_l(RADIXCHAR, lokal);
  // Only a one-byte separator can stand in the result texts.
  const char rezultat = (znak && znak[0] != '\0' && znak[1] == '\0') ? znak[0] : '.';
  freelocale(lokal);
  return rezultat;
}
