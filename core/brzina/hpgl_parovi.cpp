#include "core/brzina/hpgl_parovi.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/brzina/cifre.h"
#include "core/brzina/cifre_avx512.h"
#include "core/brzina/ciljevi.h"
#include "core/brzina/jezgre.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

bool JeRazdvajac(char c) { return c == ',' || c == ' '; }

bool JeCifra(char c) { return c >= '0' && c <= '9'; }

constexpr int NajviseRazdvajaca = 8;

// An optional "-" and one to nine digits from q on, not followed by another digit. The
// first eight digit places are taken at once as one word (the caller keeps the bytes
// after q readable).
bool ProcitajKratkiCijeli(const char*& q, std::int64_t& v) {
  const bool negativan = *q == '-';
  if (negativan) ++q;
  std::uint64_t n = 0;
  const int brojCifara = ProcitajOsamCifara(q, n);
  if (brojCifara == 0) return false;
  q += brojCifara;
  if (brojCifara == 8 && JeCifra(*q)) {
    if (JeCifra(q[1])) return false;
    n = n * 10 + static_cast<std::uint64_t>(*q - '0');
    ++q;
  }
  const auto broj = static_cast<std::int64_t>(n);
  v = negativan ? -broj : broj;
  return true;
}

#if defined(__SSE2__)

// 64 bytes looked at at once, one bit a byte: where the digits, the separators and the
// minus signs stand. The numbers of a run are then found from these words alone, none of
// them waiting for the value of the number before it.
constexpr int BajtovaVektora = 64;
// Bytes after the vector that the last number's value reads.
constexpr int PoslijeVektora = 8;

std::uint64_t Maska(__m128i jednaki) { return static_cast<std::uint16_t>(_mm_movemask_epi8(jednaki)); }

struct TVektorBajtova {
  std::uint64_t cifre = 0;
  std::uint64_t razdvajaci = 0;
  std::uint64_t minusi = 0;
};

TVektorBajtova Pogledaj(const char* p) {
  TVektorBajtova w;
  for (int i = 0; i < BajtovaVektora / 16; ++i) {
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    const int pomak = 16 * i;
    w.cifre |= std::uint64_t{MaskaCifara(b)} << pomak;
    w.razdvajaci |= Maska(_mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8(',')), _mm_cmpeq_epi8(b, _mm_set1_epi8(' '))))
                    << pomak;
    w.minusi |= Maska(_mm_cmpeq_epi8(b, _mm_set1_epi8('-'))) << pomak;
  }
  return w;
}

// The digits of the number from p + od to p + kraj, an optional "-" and one to eight
// digits, as CifreNaVrhu gives them.
std::uint64_t CifreBroja(const char* p, const TVektorBajtova& w, unsigned od, unsigned kraj, bool& negativan) {
  negativan = ((w.minusi >> od) & 1) != 0;
  const unsigned cifre = od + (negativan ? 1 : 0);
  return CifreNaVrhu(p + cifre, kraj - cifre);
}

// Where the numbers of the stretch begin and end in the vector, one bit a byte: below
// the first byte that breaks the stretch every number is whole and well formed.
struct TGraniceBrojeva {
  std::uint64_t pocetci;  // a number's first byte, its "-" or its first digit
  std::uint64_t krajevi;  // the byte after a number's last digit
};

[[gnu::always_inline]] inline TGraniceBrojeva GraniceBrojeva(const char* p, const TVektorBajtova& w) {
  const std::uint64_t broj = w.cifre | w.minusi;
  // Nine digits in a row, looked for at every byte.
  std::uint64_t devetCifara = w.cifre & (w.cifre >> 1);
  devetCifara &= devetCifara >> 2;
  devetCifara &= devetCifara >> 4;
  devetCifara &= w.cifre >> 8;
  const std::uint64_t drugo = ~(broj | w.razdvajaci) | (w.razdvajaci & (w.razdvajaci << 1)) |
                              (w.minusi & ~(w.razdvajaci << 1 | 1)) | (w.minusi & ~(w.cifre >> 1)) | devetCifara;
  const auto prekid = static_cast<unsigned>(std::countr_zero(drugo));
  const std::uint64_t doPrekida = prekid == BajtovaVektora ? ~std::uint64_t{0} : (std::uint64_t{1} << prekid) - 1;
  TGraniceBrojeva g;
  g.pocetci = broj & ~(broj << 1) & doPrekida;
  // A number ends at the byte after its last digit; that byte may be the one that breaks
  // the stretch (";" after the last y), as long as it is no ".".
  g.krajevi = ~w.cifre & (w.cifre << 1) & (doPrekida << 1 | 1);
  if (prekid < BajtovaVektora && p[prekid] == '.') g.krajevi &= ~(std::uint64_t{1} << prekid);
  return g;
}

#endif

}  // namespace

#if defined(__SSE2__)

// The pairs of the vector from p, where a pair begins (at its separator or its x), up to
// `najvise` and while a pair begins at most `najdalje` bytes in: those in the stretch
// where numbers of one to eight digits, each with an optional "-" in front, stand one
// separator apart. `o` ends after the last pair; what stops the stretch is left to
// ProcitajCijeliPar.
std::size_t sse2::ParoviUVektoru(const char* p, unsigned najdalje, unsigned& o, std::int32_t* xs,
                                 std::int32_t* ys, std::size_t najvise) {
  const TVektorBajtova w = Pogledaj(p);
  auto [pocetci, krajevi] = GraniceBrojeva(p, w);
  o = 0;
  std::size_t parova = 0;
  // While two ends are left: an x and its y.
  for (; parova < najvise && o <= najdalje && (krajevi & (krajevi - 1)) != 0; ++parova) {
    const auto odX = static_cast<unsigned>(std::countr_zero(pocetci));
    pocetci &= pocetci - 1;
    const auto krajX = static_cast<unsigned>(std::countr_zero(krajevi));
    krajevi &= krajevi - 1;
    const auto odY = static_cast<unsigned>(std::countr_zero(pocetci));
    pocetci &= pocetci - 1;
    o = static_cast<unsigned>(std::countr_zero(krajevi));
    krajevi &= krajevi - 1;
    bool negativanX;
    bool negativanY;
    const std::uint64_t cifreX = CifreBroja(p, w, odX, krajX, negativanX);
    const std::uint64_t cifreY = CifreBroja(p, w, odY, o, negativanY);
    VrijednostiPara(cifreX, negativanX, cifreY, negativanY, xs[parova], ys[parova]);
  }
  return parova;
}

// The same with AVX-512's byte permutes, eight numbers at a time.
[[gnu::target(PLAVORA_CILJ_AVX512)]] std::size_t avx512::ParoviUVektoru(const char* p, unsigned najdalje,
                                                                        unsigned& o, std::int32_t* xs,
                                                                        std::int32_t* ys, std::size_t najvise) {
  const __m512i b = _mm512_loadu_si512(p);
  TVektorBajtova w;
  w.cifre = _mm512_cmple_epu8_mask(_mm512_sub_epi8(b, _mm512_set1_epi8('0')), _mm512_set1_epi8(9));
  w.razdvajaci = _mm512_cmpeq_epi8_mask(b, _mm512_set1_epi8(',')) | _mm512_cmpeq_epi8_mask(b, _mm512_set1_epi8(' '));
  w.minusi = _mm512_cmpeq_epi8_mask(b, _mm512_set1_epi8('-'));
  const TGraniceBrojeva g = GraniceBrojeva(p, w);
  // Pair k is taken while the one before it ended at most najdalje bytes in, as
  // ParoviUVektoru takes them.
  const std::uint64_t doNajdalje = ~std::uint64_t{0} >> (63 - std::min(najdalje, 63u));
  const auto zavrsenih = static_cast<std::size_t>(std::popcount(g.krajevi));
  const auto doGranice = static_cast<std::size_t>(std::popcount(g.krajevi & doNajdalje));
  const std::size_t parova = std::min({najvise, zavrsenih / 2, doGranice / 2 + 1});
  o = 0;
  if (parova == 0) return 0;
  o = static_cast<unsigned>(std::countr_zero(_pdep_u64(std::uint64_t{1} << (2 * parova - 1), g.krajevi)));
  const TBrojeviVektora brojevi = BrojeviVektora(b, g.pocetci, g.krajevi, w.minusi);
  for (std::size_t prvi = 0; prvi < parova; prvi += 4) {
    // x0 y0 x1 y1 ... into x0 x1 x2 x3 y0 y1 y2 y3.
    const __m256i parovi = _mm256_permutevar8x32_epi32(OsamBrojeva32(brojevi, 2 * prvi),
                                                       _mm256_set_epi32(7, 5, 3, 1, 6, 4, 2, 0));
    const auto uzeti = static_cast<__mmask8>((1u << std::min<std::size_t>(4, parova - prvi)) - 1);
    _mm_mask_storeu_epi32(xs + prvi, uzeti, _mm256_castsi256_si128(parovi));
    _mm_mask_storeu_epi32(ys + prvi, uzeti, _mm256_extracti128_si256(parovi, 1));
  }
  return parova;
}

#endif

const char* ProcitajCijeliPar(const char* q, std::int64_t& x, std::int64_t& y) {
  for (int i = 0; i < NajviseRazdvajaca && JeRazdvajac(*q); ++i) ++q;
  if (!ProcitajKratkiCijeli(q, x) || !JeRazdvajac(*q)) return nullptr;
  for (int i = 0; i < NajviseRazdvajaca && JeRazdvajac(*q); ++i) ++q;
  if (!ProcitajKratkiCijeli(q, y) || *q == '.') return nullptr;
  return q;
}

std::size_t ProcitajCijeleParove(const char*& q, const char* kraj, std::int32_t* xs, std::int32_t* ys,
                                 std::size_t najvise, TVektori vektori) {
  std::size_t n = 0;
  const char* p = q;
#if defined(__SSE2__)
  const auto paroviUVektoru = Jezgre(vektori).paroviUVektoru;
#endif
  while (n < najvise) {
#if defined(__SSE2__)
    if (kraj - p >= BajtovaVektora + PoslijeVektora) {
      unsigned o = 0;
      const auto najdalje = static_cast<unsigned>(std::min<std::ptrdiff_t>(kraj - p - DuzinaCijelogPara, BajtovaVektora));
      const std::size_t k = paroviUVektoru(p, najdalje, o, xs + n, ys + n, najvise - n);
      n += k;
      p += o;
      if (k > 0) continue;  // the next vector from here
    }
#endif
    // What the vector could not take: one pair the long way, or the end of the run.
    if (n == najvise || kraj - p < DuzinaCijelogPara) break;
    std::int64_t x;
    std::int64_t y;
    const char* sljedeci = ProcitajCijeliPar(p, x, y);
    if (sljedeci == nullptr) break;
    xs[n] = static_cast<std::int32_t>(x);  // nine digits at most
    ys[n] = static_cast<std::int32_t>(y);
    ++n;
    p = sljedeci;
  }
  q = p;
  return n;
}
