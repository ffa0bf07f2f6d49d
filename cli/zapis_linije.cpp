/*
 * Turns each number into text before the stream sees it, so the stream's locale, precision and
 * base flags cannot change the digits.
 */
#include "cli/zapis_linije.h"

#include <charconv>
#include <ostream>

#include "core/izlaz/format.h"

void IspisiMjeru(std::ostream& izlaz, long double mjera) {
  const TNajkraciZapis z = NajkraciZapis(static_cast<double>(mjera));
  izlaz << z.Tekst();
}

void IspisiCijeli(std::ostream& izlaz, std::int64_t broj) {
  char tekst[24];  // "-9223372036854775808" is 20
  const char* kraj = std::to_chars(tekst, tekst + sizeof tekst, broj).ptr;
  izlaz.write(tekst, kraj - tekst);
}
