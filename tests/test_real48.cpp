// Real48: the store conversion's rounding, limits and byte layout, and the exact load.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "core/osnova/greske.h"
#include "core/osnova/real48.h"
#include "core/osnova/tekstovi.h"
#include "tests/pomocne.h"

namespace {

// Byte 0 holds the exponent biased by 129, bytes 1 to 5 the fraction with the low byte first, and
// the top bit of byte 5 the sign. So 100 = 1.5625 x 2^6 gives 6 + 129 = 0x87 and 0.5625 x 128 =
// 0x48.
Real48 Bajtovi(std::array<std::uint8_t, 6> b) { return Real48{b}; }

struct TPrimjerSpremanja {
  const char* ime;
  long double vrijednost;
  std::array<std::uint8_t, 6> bajtovi;
};

class Real48Spremanje : public testing::TestWithParam<TPrimjerSpremanja> {};

TEST_P(Real48Spremanje, DajeBajtove) {
  const auto& p = GetParam();
  EXPECT_EQ(SpremiReal48(p.vrijednost), Bajtovi(p.bajtovi));
}

// The fraction has 39 bits, so near 1 one unit is 2^-39. Exactly half a unit rounds away from zero
// for both signs, and 2^-63 less is cut off, which needs a long double with a 64-bit significand.
// 2 - 2^-41 rounds up to 2 and carries into the exponent, 0x82. Below 2^-128 the result is zero
// without an error, and negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(, Real48Spremanje,
    testing::Values(
        TPrimjerSpremanja{"jedan", 1.0L, {0x81, 0, 0, 0, 0, 0}},
        TPrimjerSpremanja{"pola", 0.5L, {0x80, 0, 0, 0, 0, 0}},
        TPrimjerSpremanja{"minus_dva", -2.0L, {0x82, 0, 0, 0, 0, 0x80}},
        TPrimjerSpremanja{"sto", 100.0L, {0x87, 0, 0, 0, 0, 0x48}},
        TPrimjerSpremanja{"desetina", 0.1L, {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
        TPrimjerSpremanja{"trecina", 1.0L / 3.0L, {0x7F, 0xAB, 0xAA, 0xAA, 0xAA, 0x2A}},
        TPrimjerSpremanja{"pola_puta_od_nule", 1.0L + std::ldexp(1.0L, -40), {0x81, 1, 0, 0, 0, 0}},
        TPrimjerSpremanja{"negativna_pola_puta_od_nule", -(1.0L + std::ldexp(1.0L, -40)),
                          {0x81, 1, 0, 0, 0, 0x80}},
        TPrimjerSpremanja{"ispod_pola_odsijeca",
                          1.0L + std::ldexp(1.0L, -40) - std::ldexp(1.0L, -63), {0x81, 0, 0, 0, 0, 0}},
        TPrimjerSpremanja{"prenos_u_eksponent", 2.0L - std::ldexp(1.0L, -41), {0x82, 0, 0, 0, 0, 0}},
        TPrimjerSpremanja{"ispod_najmanjeg", std::ldexp(1.0L, -129), {0, 0, 0, 0, 0, 0}},
        TPrimjerSpremanja{"najmanji", std::ldexp(1.0L, -128), {0x01, 0, 0, 0, 0, 0}},
        TPrimjerSpremanja{"nula", 0.0L, {0, 0, 0, 0, 0, 0}},
        TPrimjerSpremanja{"negativna_nula", -0.0L, {0, 0, 0, 0, 0, 0}},
        TPrimjerSpremanja{"najveci", std::ldexp(2.0L - std::ldexp(1.0L, -39), 126),
                          {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}),
    ImeReda());

class Real48Preljev : public testing::TestWithParam<long double> {};

TEST_P(Real48Preljev, BacaGreskuPreljeva) {
  OcekujGresku(TVrstaGreske::PokretniZarez, tekst::PreljevPokretnogZareza,
               [this] { SpremiReal48(GetParam()); });
  EXPECT_THROW(ZaokruziNaReal48(GetParam()), TGreska);
}

// The second value lies halfway between the largest Real48 and 2^127, so rounding away from zero
// pushes it over the limit. Infinity and NaN have no Real48 form and must raise the same error.
INSTANTIATE_TEST_SUITE_P(
    Granice, Real48Preljev,
    testing::Values(std::ldexp(1.0L, 127), std::ldexp(2.0L - std::ldexp(1.0L, -40), 126),
                    -std::ldexp(1.0L, 127), std::numeric_limits<long double>::infinity(),
                    std::numeric_limits<long double>::quiet_NaN()));

// Exponent byte 0 alone means zero: the fraction and even the set sign bit must be ignored.
TEST(Real48Ucitavanje, NultiEksponentJeNulaBezObziraNaOstaleBajtove) {
  EXPECT_EQ(UcitajReal48(Bajtovi({0, 0xFF, 0x12, 0x34, 0x56, 0xFF})), 0.0L);
}

TEST(Real48Ucitavanje, VracaTacnoSpremljenuVrijednost) {
  EXPECT_EQ(UcitajReal48(Bajtovi({0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C})),
            0x1.999999999Ap-4L);  // 0.1 to 40 bits
  EXPECT_EQ(UcitajReal48(Bajtovi({0x82, 0, 0, 0, 0, 0x80})), -2.0L);
  EXPECT_EQ(UcitajReal48(Bajtovi({0x01, 0, 0, 0, 0, 0})), std::ldexp(1.0L, -128));
}

// The running sums use ZaokruziNaReal48 instead of a store and a load: it must give
// the same value bit for bit, including the halfway cases.
TEST(Real48Zaokruzivanje, JednakoSpremanjuPaUcitavanju) {
  // The fixed seed repeats the same 200000 values on every run, so a failure can be reproduced.
  std::mt19937_64 gen(48);
  for (int i = 0; i < 200000; ++i) {
    // The top bit is forced on, so m fills 64 bits and the scaling below puts v in [2^e, 2^(e+1)).
    const std::uint64_t m = gen() | (std::uint64_t{1} << 63);
    // From -150 to 149, which passes both limits: results that become zero and results that
    // overflow.
    const int e = static_cast<int>(gen() % 300) - 150;
    long double v = std::ldexp(static_cast<long double>(m), e - 63);
    // Every third value lies exactly halfway between two 40-bit significands.
    if (i % 3 == 0) v = std::ldexp(std::floor(std::ldexp(v, 39 - std::ilogb(v))) + 0.5L,
                                   std::ilogb(v) - 39);
    if (i % 2 == 0) v = -v;
    // Overflow is noted rather than failed, because both ways must then refuse the same value; r
    // is read only when the store succeeded.
    bool prelijeva = false;
    Real48 r;
    try {
      r = SpremiReal48(v);
    } catch (const TGreska&) {
      prelijeva = true;
    }
    if (prelijeva) {
      EXPECT_THROW(ZaokruziNaReal48(v), TGreska);
    } else {
      ASSERT_EQ(ZaokruziNaReal48(v), UcitajReal48(r)) << static_cast<double>(v);
    }
  }
}

// The measurements store their sums from doubles: the same bytes as the store of the
// same value in the extended format, halfway cases, the carry into the exponent, the
// smallest and largest values and what lies past them included.
TEST(Real48IzDouble, JednakoSpremanjuProsirenog) {
  auto ishod = [](auto spremi) -> std::optional<Real48> {
    try {
      return spremi();
    } catch (const TGreska&) {
      return std::nullopt;
    }
  };
  std::mt19937_64 gen(53);
  std::vector<double> vrijednosti{0.0, -0.0, std::ldexp(1.0, -128), std::ldexp(1.0, -129),
                                  std::ldexp(2.0 - std::ldexp(1.0, -40), -129), std::ldexp(1.0, 127),
                                  std::ldexp(2.0 - std::ldexp(1.0, -40), 126), std::ldexp(2.0 - std::ldexp(1.0, -39), 126),
                                  std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max()};
  for (int i = 0; i < 200000; ++i) {
    const int e = static_cast<int>(gen() % 300) - 150;
    double v = std::ldexp(1.0 + static_cast<double>(gen() >> 12) * 0x1p-52, e);
    // Every third value lies exactly halfway between two 40-bit significands, every
    // fifth just below the next power of two.
    if (i % 3 == 0) v = std::ldexp(std::floor(std::ldexp(v, 39 - std::ilogb(v))) + 0.5, std::ilogb(v) - 39);
    if (i % 5 == 0) v = std::ldexp(2.0 - std::ldexp(1.0, -static_cast<int>(gen() % 53)), e);
    vrijednosti.push_back(i % 2 == 0 ? -v : v);
  }
  for (const double v : vrijednosti) {
    const auto iz = ishod([&] { return SpremiReal48IzDouble(v); });
    const auto prosireni = ishod([&] { return SpremiReal48(static_cast<long double>(v)); });
    ASSERT_EQ(iz, prosireni) << v;
  }
}

}  // namespace
