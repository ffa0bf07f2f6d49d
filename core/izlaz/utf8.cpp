/*
 * Copies text in one pass, well-formed characters whole and other bytes as U+FFFD; UUtf8 steps by
 * the length DuzinaUtf8Znaka finds at each position.
 */
#include "core/izlaz/utf8.h"

namespace {

constexpr std::string_view ZamjenskiZnak = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

// None is a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF or a
// cut end.
std::size_t DuzinaUtf8Znaka(std::string_view tekst, std::size_t i) {
  const auto bajt = [&](std::size_t j) { return static_cast<unsigned char>(tekst[j]); };
  const unsigned char prvi = bajt(i);
  if (prvi < 0x80) return 1;
  std::size_t duzina = 0;
  // In three- and four-byte forms the second byte rules out overlongs, surrogates and values past
  // the limit: ED A0 fails because A0 exceeds 9F.
  unsigned char najmanjiDrugi = 0x80, najveciDrugi = 0xBF;
  if (prvi >= 0xC2 && prvi <= 0xDF) {
    duzina = 2;
  } else if (prvi >= 0xE0 && prvi <= 0xEF) {
    duzina = 3;
    if (prvi == 0xE0) najmanjiDrugi = 0xA0;
    if (prvi == 0xED) najveciDrugi = 0x9F;
  } else if (prvi >= 0xF0 && prvi <= 0xF4) {
    duzina = 4;
    if (prvi == 0xF0) najmanjiDrugi = 0x90;
    if (prvi == 0xF4) najveciDrugi = 0x8F;
  } else {
    return 0;
  }
  // Must come before the later bytes are read; i has to lie inside the text.
  if (tekst.size() - i < duzina) return 0;
  if (bajt(i + 1) < najmanjiDrugi || bajt(i + 1) > najveciDrugi) return 0;
  for (std::size_t j = i + 2; j < i + duzina; ++j)
    if (bajt(j) < 0x80 || bajt(j) > 0xBF) return 0;
  return duzina;
}

std::string UUtf8(std::string_view tekst) {
  std::string rezultat;
  rezultat.reserve(tekst.size());
  for (std::size_t i = 0; i < tekst.size();) {
    const std::size_t duzina = DuzinaUtf8Znaka(tekst, i);
    if (duzina == 0) {
      rezultat += ZamjenskiZnak;
      // One byte only: E2 82 41 gives two U+FFFD, then the A.
      ++i;
    } else {
      rezultat += tekst.substr(i, duzina);
      i += duzina;
    }
  }
  return rezultat;
}

