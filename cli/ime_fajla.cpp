/*
 * Turns a name made of arbitrary bytes into printable text, one UTF-8 character at a time. Both
 * forms ask DuzinaUtf8Znaka for the length at the current byte, and a length of 0 sends that
 * single byte through KodBajta.
 */
#include "cli/ime_fajla.h"

#include <array>
#include <ostream>

#include "core/izlaz/utf8.h"

namespace {

// \xHH of a byte that starts no well-formed UTF-8 character.
std::array<char, 4> KodBajta(char bajt) {
  constexpr char Heksa[] = "0123456789abcdef";
  // Unsigned, so that the shift gives an index of 0..15 also for bytes past 0x7F: 0xE9 gives 14
  // and 9, written \xe9.
  const auto b = static_cast<unsigned char>(bajt);
  return {'\\', 'x', Heksa[b >> 4], Heksa[b & 0xF]};
}

// What stands for a character that would break the table's row or its escapes.
std::string_view ZamjenaURedu(char c) {
  switch (c) {
    case '\t': return "\\t";
    case '\r': return "\\r";
    case '\n': return "\\n";
    case '\\': return "\\\\";
    default: return {};
  }
}

}  // namespace

void IspisiImeURedu(std::ostream& izlaz, std::string_view ime) {
  for (std::size_t i = 0; i < ime.size();) {
    const std::size_t duzina = DuzinaUtf8Znaka(ime, i);
    if (duzina == 0) {
      const std::array<char, 4> kod = KodBajta(ime[i]);
      izlaz.write(kod.data(), kod.size());
      ++i;
      continue;
    }
    // The first byte is enough to judge by: in a longer character it is at least 0x80 and matches
    // none of the cases.
    const std::string_view zamjena = ZamjenaURedu(ime[i]);
    izlaz << (zamjena.empty() ? ime.substr(i, duzina) : zamjena);
    i += duzina;
  }
}

std::string ImeUUtf8(std::string_view ime) {
  std::string rezultat;
  rezultat.reserve(ime.size());
  for (std::size_t i = 0; i < ime.size();) {
    const std::size_t duzina = DuzinaUtf8Znaka(ime, i);
    if (duzina == 0) {
      const std::array<char, 4> kod = KodBajta(ime[i]);
      rezultat.append(kod.data(), kod.size());
      ++i;
    } else {
      rezultat += ime.substr(i, duzina);
      i += duzina;
    }
  }
  return rezultat;
}
