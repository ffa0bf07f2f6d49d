// Decimal digits taken eight at a time, for the readers' paths of short numbers.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)

// Which of the 16 bytes are decimal digits, one bit a byte.
inline unsigned MaskaCifara(__m128i bajtovi) {
  // A digit is a byte whose distance from '0', unsigned, is at most 9.
  const __m128i d = _mm_sub_epi8(bajtovi, _mm_set1_epi8('0'));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(9)), d)));
}

// The one to eight digits at p (all eight bytes are loaded): each byte the digit's
// value, moved to the word's top bytes, zeros below them.
inline std::uint64_t CifreNaVrhu(const char* p, unsigned brojCifara) {
  std::uint64_t rijec;
  std::memcpy(&rijec, p, sizeof rijec);
  return (rijec - 0x3030303030303030) << (8 * (8 - brojCifara));
}

// Two numbers as CifreNaVrhu gives them, worked out side by side in one register:
// neighbouring digits joined into numbers of two, those into four and those into
// eight, each step one multiplication for both.
inline void VrijednostiPara(std::uint64_t cifreX, bool negativanX, std::uint64_t cifreY, bool negativanY,
                            std::int32_t& x, std::int32_t& y) {
  __m128i v = _mm_set_epi64x(static_cast<long long>(cifreY), static_cast<long long>(cifreX));
  v = _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(v, _mm_set1_epi16(0x00FF)), _mm_set1_epi16(10)),
                    _mm_srli_epi16(v, 8));
  v = _mm_madd_epi16(v, _mm_set1_epi32(0x00010064));  // 100 x the first four + the second
  v = _mm_add_epi64(_mm_mul_epu32(v, _mm_set1_epi32(10000)), _mm_srli_epi64(v, 32));
  const std::int32_t vx = _mm_cvtsi128_si32(v);
  const std::int32_t vy = _mm_cvtsi128_si32(_mm_srli_si128(v, 8));
  x = negativanX ? -vx : vx;
  y = negativanY ? -vy : vy;
}

#endif
