// Decimal digits taken eight at a time, for the readers' paths of short numbers.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// The decimal digits that open the eight bytes at p (all eight are loaded, whatever
// stands after the text, so the caller must keep them readable): how many there are,
// 0 to 8, and their value in `vrijednost` (left as it was when there are none).
inline int ProcitajOsamCifara(const char* p, std::uint64_t& vrijednost) {
  constexpr std::uint64_t Nule = 0x3030303030303030;          // '0' in every byte
  constexpr std::uint64_t DoDevet = 0x7676767676767676;       // pushes a byte above 9 into bit 7
  constexpr std::uint64_t NajvisiBitovi = 0x8080808080808080;
  std::uint64_t rijec;
  std::memcpy(&rijec, p, sizeof rijec);
  // Byte i holds character i minus '0'. A byte below '0' borrows only from the bytes
  // after it, so the digits before the first other character come out exact.
  const std::uint64_t cifre = rijec - Nule;
  const std::uint64_t necifre = (cifre | (cifre + DoDevet)) & NajvisiBitovi;
  const int brojCifara = necifre == 0 ? 8 : std::countr_zero(necifre) / 8;
  if (brojCifara == 0) return 0;
  // The digits moved to the top bytes, leading zeros below; then pairs, quads and
  // eights of digits are joined by multiplication.
  std::uint64_t v = cifre << (8 * (8 - brojCifara));
  v = ((v & 0x0F0F0F0F0F0F0F0F) * (10 * 256 + 1)) >> 8;
  v = ((v & 0x00FF00FF00FF00FF) * (100 * 65536 + 1)) >> 16;
  v = ((v & 0x0000FFFF0000FFFF) * (10000 * 4294967296 + 1)) >> 32;
  vrijednost = v;
  return brojCifara;
}
