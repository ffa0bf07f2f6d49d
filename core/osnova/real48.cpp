#include "core/osnova/real48.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "core/osnova/aritmetika.h"
#include "core/osnova/greske.h"

namespace {

// The extended format as it lies in memory: 64-bit significand with its leading 1,
// then sign and 15-bit exponent with bias 16383.
struct TProsireni {
  std::uint64_t znacajni;
  std::uint16_t predznakIEksponent;
};

constexpr int PomakEksponenta = 16383 - 129;  // extended bias minus Real48 bias
constexpr std::uint64_t NajnizaZadrzana = std::uint64_t{1} << 24;  // lowest of the 40 bits kept
constexpr std::uint64_t PolaJedinice = NajnizaZadrzana >> 1;        // the highest bit dropped

TProsireni Rastavi(long double v) {
  TProsireni p;
  std::memcpy(&p.znacajni, &v, sizeof p.znacajni);
  std::memcpy(&p.predznakIEksponent, reinterpret_cast<const char*>(&v) + 8,
              sizeof p.predznakIEksponent);
  return p;
}

long double Sastavi(TProsireni p) {
  long double v = 0.0L;
  std::memcpy(&v, &p.znacajni, sizeof p.znacajni);
  std::memcpy(reinterpret_cast<char*>(&v) + 8, &p.predznakIEksponent, sizeof p.predznakIEksponent);
  return v;
}

// Rounds p's significand to 40 bits (halfway away from zero) and returns the Real48
// exponent 1..255, or 0 when the value is stored as 0. Raises the overflow error.
int Zaokruzi40(TProsireni& p) {
  const int eksponent = p.predznakIEksponent & 0x7FFF;
  if (eksponent == 0x7FFF) BaciPreljev();  // infinity or NaN
  // Extended zeros and denormals lie far below 2^-128.
  if (eksponent == 0 || (p.znacajni >> 63) == 0) return 0;
  int e = eksponent - PomakEksponenta;
  if (e <= 0) return 0;
  if (e >= 256) BaciPreljev();
  std::uint64_t m = p.znacajni + PolaJedinice;
  if (m < p.znacajni) {  // carried out of the significand: the value became 2^(E+1)
    m = std::uint64_t{1} << 63;
    ++e;
    if (e >= 256) BaciPreljev();
  }
  p.znacajni = m & ~(NajnizaZadrzana - 1);
  p.predznakIEksponent =
      static_cast<std::uint16_t>((p.predznakIEksponent & 0x8000) | (e + PomakEksponenta));
  return e;
}

}  // namespace

long double UcitajReal48(Real48 r) {
  const auto& b = r.Bajtovi;
  if (b[0] == 0) return 0.0L;
  // The six bytes as one number, byte 0 lowest: the fraction is bits 8..46 of it.
  std::uint64_t sve = 0;
  std::memcpy(&sve, b.data(), b.size());
  const std::uint64_t f = (sve >> 8) & ((std::uint64_t{1} << 39) - 1);
  TProsireni p;
  p.znacajni = (std::uint64_t{1} << 63) | (f << 24);
  p.predznakIEksponent =
      static_cast<std::uint16_t>(((b[5] & 0x80u) << 8) | (b[0] + PomakEksponenta));
  return Sastavi(p);
}

Real48 SpremiReal48(long double v) {
  TProsireni p = Rastavi(v);
  Real48 r;
  const int e = Zaokruzi40(p);
  if (e == 0) return r;
  std::uint64_t f = (p.znacajni >> 24) & ((std::uint64_t{1} << 39) - 1);
  r.Bajtovi[0] = static_cast<std::uint8_t>(e);
  for (std::size_t i = 1; i <= 4; ++i, f >>= 8) r.Bajtovi[i] = static_cast<std::uint8_t>(f);
  r.Bajtovi[5] = static_cast<std::uint8_t>((f & 0x7F) | ((p.predznakIEksponent & 0x8000) ? 0x80 : 0));
  return r;
}

long double ZaokruziNaReal48(long double v) {
  TProsireni p = Rastavi(v);
  if (Zaokruzi40(p) == 0) return 0.0L;
  return Sastavi(p);
}

namespace {

// 2^k as a double, built from its bits: k within the normal range.
double StepenDvojke(int k) { return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52); }

}  // namespace

TZbirReal48::TBinada TZbirReal48::BinadaZbira(long double zbir) {
  if (!(zbir > 0.0L)) return BezBinade;
  // The exponent read from the bits and the powers of two made from bits: ilogb and
  // ldexp are calls that cost more than the whole sum of a short line. The sum is a
  // Real48 value, so a positive one is normal and lies within 2^-128 .. 2^127.
  const int e = (Rastavi(zbir).predznakIEksponent & 0x7FFF) - 16383;
  // Terms up to 2^E added to 2^(E+24) land where the spacing is the 40-bit grid of 2^E.
  return {StepenDvojke(e), StepenDvojke(e + 1), StepenDvojke(e - 40), StepenDvojke(e + 24)};
}
