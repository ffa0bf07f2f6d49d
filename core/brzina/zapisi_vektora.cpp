#include "core/brzina/zapisi_vektora.h"

#include <immintrin.h>

#include <algorithm>
#include <bit>

#include "core/brzina/cifre_avx512.h"
#include "core/brzina/ciljevi.h"

namespace {

[[gnu::target(PLAVORA_CILJ_AVX512)]] std::uint64_t Jednaki(__m512i bajtovi, char znak) {
  return _mm512_cmpeq_epi8_mask(bajtovi, _mm512_set1_epi8(znak));
}

// The lanes within -32767..32767.
[[gnu::target(PLAVORA_CILJ_AVX512)]] __mmask8 UGranici16(__m512i v) {
  return _mm512_cmple_epi64_mask(v, _mm512_set1_epi64(32767)) & _mm512_cmpge_epi64_mask(v, _mm512_set1_epi64(-32767));
}

}  // namespace

[[gnu::target(PLAVORA_CILJ_AVX512)]] std::size_t
ObicniZapisiUVektoru(const char* p, std::int16_t* xy, unsigned& duzina) {
  const __m512i b = _mm512_loadu_si512(p);
  const std::uint64_t cr = Jednaki(b, '\r');
  const std::uint64_t lf = Jednaki(b, '\n');
  const std::uint64_t slovoP = Jednaki(b, 'P');
  const std::uint64_t slovoD = Jednaki(b, 'D');
  const std::uint64_t razmak = Jednaki(b, ' ');
  const std::uint64_t tackaZarez = Jednaki(b, ';');
  const std::uint64_t minus = Jednaki(b, '-');
  const std::uint64_t cifre = _mm512_cmple_epu8_mask(_mm512_sub_epi8(b, _mm512_set1_epi8('0')), _mm512_set1_epi8(9));
  const std::uint64_t broj = cifre | minus;
  // The last byte of each line end: the LF of a CR LF, or a CR with no LF after it.
  const std::uint64_t krajeviRedova = (lf & (cr << 1)) | (cr & ~(lf >> 1));
  const std::uint64_t pocetci = 1 | (krajeviRedova << 1);

  // The bytes that break the form, each within the line it breaks, so that the lines
  // before the first of them are whole records of the form.
  // A line is P at its start, D after it, then x up to the blank and y up to the ";"
  // before its CR, each of digits and "-" alone. A "-" opens the number or breaks it, a
  // digit ends it, so that neither is empty or a "-" alone; six digits in a row break it.
  std::uint64_t lose = ~(slovoP | slovoD | broj | razmak | tackaZarez | cr | lf);
  lose |= slovoP ^ pocetci;
  lose |= slovoD ^ (pocetci << 1);
  lose |= tackaZarez ^ (cr >> 1);
  lose |= lf & ~(cr << 1);
  lose |= cr & (std::uint64_t{1} << 63);  // an LF after it would open the next vector
  lose |= minus & ~((slovoD | razmak) << 1);
  lose |= (razmak | tackaZarez) & ~(cifre << 1);
  std::uint64_t sestCifara = cifre;
  for (int k = 1; k < 6; ++k) sestCifara &= cifre >> k;
  lose |= sestCifara;
  // Line start, blank and ";" come in turn: a line with no blank or with two breaks the
  // turn at its own ";" or its second blank.
  const std::uint64_t dogadjaji = pocetci | razmak | tackaZarez;
  constexpr std::uint64_t SvakiTreci = 0x9249'2492'4924'9249;
  const int brojDogadjaja = std::popcount(dogadjaji);
  const std::uint64_t svi = brojDogadjaja == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << brojDogadjaja) - 1;
  const std::uint64_t uPogresnomRedu = (_pext_u64(pocetci, dogadjaji) ^ (SvakiTreci & svi)) |
                                       (_pext_u64(razmak, dogadjaji) ^ ((SvakiTreci << 1) & svi)) |
                                       (_pext_u64(tackaZarez, dogadjaji) ^ ((SvakiTreci << 2) & svi));
  lose |= _pdep_u64(uPogresnomRedu, dogadjaji);

  const auto prvaLosa = static_cast<unsigned>(std::countr_zero(lose));
  const std::uint64_t prijeLose = prvaLosa == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << prvaLosa) - 1;
  // At most eight records: two vectors of numbers.
  const std::uint64_t uzeti = _pdep_u64(0xFF, krajeviRedova & prijeLose);
  auto zapisa = static_cast<std::size_t>(std::popcount(uzeti));
  if (zapisa == 0) return 0;

  // x begins after the D, y after the blank; each ends at its blank or its ";".
  const auto doKraja = static_cast<unsigned>(64 - std::countl_zero(uzeti));
  const std::uint64_t podrucje = doKraja == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << doKraja) - 1;
  const TBrojeviVektora brojevi =
      BrojeviVektora(b, ((slovoD | razmak) << 1) & podrucje, (razmak | tackaZarez) & podrucje, minus);
  const __m512i prvi = OsamBrojeva(brojevi, 0);
  const __m512i drugi = zapisa > 4 ? OsamBrojeva(brojevi, 8) : _mm512_setzero_si512();
  // The records before the first with a coordinate the rules take otherwise.
  const std::uint64_t uGranici = UGranici16(prvi) | (std::uint64_t{UGranici16(drugi)} << 8);
  const std::uint64_t izvan = ~uGranici & ((std::uint64_t{1} << (2 * zapisa)) - 1);
  if (izvan != 0) zapisa = std::min(zapisa, static_cast<std::size_t>(std::countr_zero(izvan)) / 2);
  if (zapisa == 0) return 0;

  const std::size_t uPrvom = std::min<std::size_t>(zapisa, 4);
  _mm_mask_storeu_epi16(xy, static_cast<__mmask8>((1u << (2 * uPrvom)) - 1), OsamBrojeva16(prvi));
  if (zapisa > 4)
    _mm_mask_storeu_epi16(xy + 8, static_cast<__mmask8>((1u << (2 * (zapisa - 4))) - 1), OsamBrojeva16(drugi));
  duzina = 1 + static_cast<unsigned>(std::countr_zero(_pdep_u64(std::uint64_t{1} << (zapisa - 1), uzeti)));
  return zapisa;
}
