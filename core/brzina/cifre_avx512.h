// Decimal numbers of a 64-byte vector taken eight at a time with AVX-512's byte
// permutes, for the readers' paths of short numbers: the places where the numbers begin
// and end are packed into vectors, and each number's digits are moved into a lane of
// its own and worked out there, none waiting for another.
#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "core/brzina/ciljevi.h"

// GCC 12's AVX-512 intrinsics pass a vector left undefined on purpose where no lane
// keeps its old value, and warn of it; clang has no such warning.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

// The numbers of a vector, one byte each in file order: `krajevi` the place after the
// number's last digit, `odCifara` the place of its first digit, and bit i of `negativni`
// whether a "-" opens number i.
struct TBrojeviVektora {
  __m512i cifre;  // every byte of the vector minus '0'
  __m512i krajevi;
  __m512i odCifara;
  std::uint64_t negativni;
};

// From one bit a byte: where each number begins (its "-" or its first digit) and where
// it ends (the byte after its last digit), and where the minus signs stand. Number i is
// the i-th of the starts with the i-th of the ends.
[[gnu::target(PLAVORA_CILJ_AVX512)]] inline TBrojeviVektora BrojeviVektora(
    __m512i bajtovi, std::uint64_t pocetci, std::uint64_t krajevi, std::uint64_t minusi) {
  const __m512i mjesta = _mm512_set_epi8(63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45,
                                         44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26,
                                         25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5,
                                         4, 3, 2, 1, 0);
  TBrojeviVektora b;
  b.cifre = _mm512_sub_epi8(bajtovi, _mm512_set1_epi8('0'));
  b.krajevi = _mm512_maskz_compress_epi8(krajevi, mjesta);
  const __m512i minus = _mm512_maskz_compress_epi8(pocetci, _mm512_movm_epi8(minusi));
  // A minus is -1 in its byte: the digits begin one later.
  b.odCifara = _mm512_sub_epi8(_mm512_maskz_compress_epi8(pocetci, mjesta), minus);
  b.negativni = _mm512_movepi8_mask(minus);
  return b;
}

// The values of numbers prvi .. prvi + 7, each of one to eight digits, as 64-bit lanes;
// a lane past the last number holds 0.
[[gnu::target(PLAVORA_CILJ_AVX512)]] inline __m512i OsamBrojeva(
    const TBrojeviVektora& b, std::size_t prvi) {
  // Lane L takes number prvi + L; its byte j the digit place j - 8 before the number's
  // end, or 0 before the number's first digit.
  const __m512i brojULanu = _mm512_add_epi8(
      _mm512_set_epi64(0x0707070707070707, 0x0606060606060606, 0x0505050505050505, 0x0404040404040404,
                       0x0303030303030303, 0x0202020202020202, 0x0101010101010101, 0x0000000000000000),
      _mm512_set1_epi8(static_cast<char>(prvi)));
  const __m512i mjesto = _mm512_add_epi8(_mm512_permutexvar_epi8(brojULanu, b.krajevi),
                                         _mm512_set1_epi64(static_cast<long long>(0xFFFEFDFCFBFAF9F8)));
  const __mmask64 uBroju = _mm512_cmpge_epi8_mask(mjesto, _mm512_permutexvar_epi8(brojULanu, b.odCifara));
  // The digits in the lane's top bytes, zeros below, joined into numbers of two, those
  // into four and those into eight.
  __m512i v = _mm512_maskz_permutexvar_epi8(uBroju, mjesto, b.cifre);
  v = _mm512_maddubs_epi16(v, _mm512_set1_epi16(0x010A));
  v = _mm512_madd_epi16(v, _mm512_set1_epi32(0x00010064));
  v = _mm512_add_epi64(_mm512_mul_epu32(v, _mm512_set1_epi64(10000)), _mm512_srli_epi64(v, 32));
  return _mm512_mask_sub_epi64(v, static_cast<__mmask8>(b.negativni >> prvi), _mm512_setzero_si512(), v);
}

// The same narrowed to 32 bits, eight lanes.
[[gnu::target(PLAVORA_CILJ_AVX512)]] inline __m256i OsamBrojeva32(
    const TBrojeviVektora& b, std::size_t prvi) {
  return _mm512_cvtepi64_epi32(OsamBrojeva(b, prvi));
}

// The same narrowed to 16 bits, which the caller has checked they fit.
[[gnu::target(PLAVORA_CILJ_AVX512)]] inline __m128i OsamBrojeva16(__m512i v) {
  return _mm512_cvtepi64_epi16(v);
}

#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
