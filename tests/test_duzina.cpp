// The length of a polyline against the plain sum that writes every term back to Real48:
// terms the fast sum cannot decide from a double, binade changes, extreme coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/brzina/podesavanja.h"
#include "core/mjerenje/duzina.h"
#include "core/osnova/real48.h"
#include "tests/pomocne.h"

namespace {

constexpr std::int32_t Najmanja = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Najveca = std::numeric_limits<std::int32_t>::max();

// The rule itself: each segment's root in the extended format, the sum written back to
// 40 bits after it.
long double DuzinaPoClanu(const TTjemena& t) {
  long double zbir = 0.0L;
  for (std::size_t j = 1; j < t.size(); ++j) {
    const long double dx = static_cast<long double>(t[j].first) - t[j - 1].first;
    const long double dy = static_cast<long double>(t[j].second) - t[j - 1].second;
    zbir = ZaokruziNaReal48(zbir + std::sqrt(dx * dx + dy * dy));
  }
  return zbir;
}

long double Saberi(const TTjemena& t, TVektori vektori) {
  std::vector<std::int32_t> x, y;
  for (const auto& [tx, ty] : t) {
    x.push_back(tx);
    y.push_back(ty);
  }
  return SaberiDuzinu(x.data(), y.data(), static_cast<int>(t.size()), vektori);
}

// Segments to and fro along the x axis from (0, 0), `koliko` of them `duzina` long.
TTjemena TamoAmo(std::int32_t duzina, int koliko) {
  TTjemena t{{0, 0}};
  for (int i = 0; i < koliko; ++i) t.emplace_back(i % 2 == 0 ? duzina : 0, 0);
  return t;
}

// Appends segments of the given (dx, dy) in turn, `koliko` in all.
void Nastavi(TTjemena& t, const std::vector<TTacka>& koraci, int koliko) {
  for (int i = 0; i < koliko; ++i) {
    const TTacka& k = koraci[static_cast<std::size_t>(i) % koraci.size()];
    t.emplace_back(t.back().first + k.first, t.back().second + k.second);
  }
}

// A sum of 2^(39-k) (grid spacing 2^-k), then segments (2^k, +-1), whose length
// 2^k + 2^-(k+1) - 2^-(3k+3) lies 2^-(2k+3) steps of the grid below a midpoint: closer
// than the last place of the extended sum, so only the long way rounds it right.
TTjemena UzSredinu(int k) {
  const int duzi = 39 - k > 30 ? 1 << (39 - k - 30) : 1;
  TTjemena t = TamoAmo(std::int32_t{1} << std::min(39 - k, 30), duzi);
  const std::int32_t a = std::int32_t{1} << k;
  Nastavi(t, {{a, 1}, {a, -1}, {-a, 1}, {-a, -1}}, 70);
  return t;
}

struct TSlucaj {
  const char* ime;
  TTjemena tjemena;
};

// The first vertices of a line, as many as a short line has: its sum is taken term by
// term, each decided in double.
TTjemena Kratka(TTjemena t) {
  t.resize(std::min(t.size(), static_cast<std::size_t>(TjemenaKratkeDuzine)));
  return t;
}

TTjemena TacnoNaSredini() {
  // 1100 segments of 2^31 - 1 put the sum above 2^41: grid spacing 4, so a length of
  // 2 mod 4 lies exactly on a midpoint and is moved up; 1 and 3 lie a quarter off.
  TTjemena t = TamoAmo(Najveca, 1100);
  Nastavi(t, {{6, 0}, {0, -2}, {6, 8}, {-1, 0}, {0, 3}, {-10, 0}, {3, 4}}, 90);
  return t;
}

TTjemena PitagorineTrojke() {
  TTjemena t{{0, 0}};
  Nastavi(t, {{3, 4}, {-5, 12}, {-8, -15}, {7, -24}, {20, 21}, {-12, -5}, {0, 9}}, 100);
  return t;
}

TTjemena NuleNaPocetku() {
  TTjemena t{{3, 3}, {3, 3}, {3, 3}, {6, 7}, {6, 7}, {6, 7}};
  Nastavi(t, {{0, 0}, {1, 1}, {0, 0}}, 40);
  return t;
}

TTjemena KrajnjeKoordinate() {
  TTjemena t;
  for (int i = 0; i < 80; ++i) {
    const std::int32_t a = (i % 3 == 0) ? Najmanja : Najveca;
    const std::int32_t b = (i % 2 == 0) ? Najveca : Najmanja;
    t.emplace_back(a, b);
    t.emplace_back(b, b);
  }
  return t;
}

TTjemena BinadeUBloku() {
  // Diagonal unit steps: the sum passes 2, 4, ..., 128 in the middle of blocks.
  TTjemena t{{0, 0}};
  Nastavi(t, {{1, 1}, {1, 0}, {0, -1}}, 200);
  return t;
}

TTjemena NaVrhBinade() {
  // Sums of exactly 2, 4, 8 and 16 in the middle of a block: the next terms belong to
  // the grid of the new binade, half as fine.
  TTjemena t{{0, 0}, {1, 0}, {2, 0}, {4, 0}, {8, 0}, {16, 0}};
  Nastavi(t, {{1, 1}, {2, -1}, {-1, 1}}, 60);
  return t;
}

class DuzinaLinije : public testing::TestWithParam<TSlucaj> {};

TEST_P(DuzinaLinije, JednakaPravilu) {
  const TTjemena& t = GetParam().tjemena;
  const long double ocekivano = DuzinaPoClanu(t);
  for (const TVektori v : SviVektori()) {
    SCOPED_TRACE(ImeVektora(v));
    const long double brzo = Saberi(t, v);
    EXPECT_EQ(SpremiReal48(brzo), SpremiReal48(ocekivano));
    EXPECT_EQ(brzo, ocekivano);
  }
}

INSTANTIATE_TEST_SUITE_P(
    , DuzinaLinije,
    testing::Values(TSlucaj{"bez_tjemena", {}}, TSlucaj{"jedno_tjeme", {{7, 5}}},
                    TSlucaj{"jedna_duz", {{0, 0}, {3, 4}}}, TSlucaj{"nule_na_pocetku", NuleNaPocetku()},
                    TSlucaj{"pitagorine_trojke", PitagorineTrojke()},
                    TSlucaj{"tacno_na_sredini", TacnoNaSredini()},
                    TSlucaj{"uz_sredinu_2na4", UzSredinu(4)}, TSlucaj{"uz_sredinu_2na8", UzSredinu(8)},
                    TSlucaj{"uz_sredinu_2na12", UzSredinu(12)}, TSlucaj{"uz_sredinu_2na16", UzSredinu(16)},
                    TSlucaj{"uz_sredinu_2na19", UzSredinu(19)},
                    TSlucaj{"krajnje_koordinate", KrajnjeKoordinate()},
                    TSlucaj{"binade_u_bloku", BinadeUBloku()},
                    TSlucaj{"na_vrh_binade", NaVrhBinade()},
                    TSlucaj{"kratka_uz_sredinu_2na9", Kratka(UzSredinu(9))},
                    TSlucaj{"kratka_uz_sredinu_2na12", Kratka(UzSredinu(12))},
                    TSlucaj{"kratka_uz_sredinu_2na19", Kratka(UzSredinu(19))},
                    TSlucaj{"kratka_na_vrh_binade", Kratka(NaVrhBinade())},
                    TSlucaj{"kratka_krajnje_koordinate", Kratka(KrajnjeKoordinate())},
                    TSlucaj{"kratka_najduze_duzi", Kratka(TamoAmo(Najveca, 4095))},
                    TSlucaj{"jedinicne_duzi", TamoAmo(1, 4095)},
                    TSlucaj{"najduze_duzi", TamoAmo(Najveca, 4095)}),
    ImeReda());

// A segment whose length lies close to a midpoint of the grid the sum `zbir` rounds to:
// from the vertex, a point about `m + 1/2` steps away, the best of a few tries.
TTacka KorakUzSredinu(std::mt19937_64& gen, long double zbir) {
  const long double korak = std::ldexp(1.0L, std::ilogb(zbir) - 39);
  const long double najvise = std::min(zbir / 2, std::ldexp(1.0L, 30));
  const auto m = std::uniform_int_distribution<std::int64_t>(
      1, static_cast<std::int64_t>(najvise / korak) - 1)(gen);
  const long double cilj = (static_cast<long double>(m) + 0.5L) * korak;
  TTacka najbolji{static_cast<std::int32_t>(cilj), 0};
  long double najmanjiOdmak = std::numeric_limits<long double>::infinity();
  for (int i = 0; i < 40; ++i) {
    const long double dx = std::floor(cilj) - static_cast<long double>(gen() % 64);
    if (dx < 0) break;
    const long double dy = std::round(std::sqrt(cilj * cilj - dx * dx));
    const long double odmak = std::fabs(std::sqrt(dx * dx + dy * dy) - cilj);
    if (odmak < najmanjiOdmak) {
      najmanjiOdmak = odmak;
      najbolji = {static_cast<std::int32_t>(dx), static_cast<std::int32_t>(dy)};
    }
  }
  return najbolji;
}

// Random lines of every length up to a few blocks: walks of one scale, walks that
// jump between scales, sums far past 2^39 continued beside midpoints, and short lines
// beside midpoints from their second segment on, whose terms are decided in double.
TEST(DuzinaSlucajnihLinija, JednakaPravilu) {
  std::mt19937_64 gen(48);
  auto u = [&](std::int64_t od, std::int64_t doUkljucivo) {
    return std::uniform_int_distribution<std::int64_t>(od, doUkljucivo)(gen);
  };
  for (int linija = 0; linija < 4000; ++linija) {
    const int vrsta = linija % 4;
    const int n = static_cast<int>(vrsta == 3 ? u(2, TjemenaKratkeDuzine) : u(1, 150));
    TTjemena t{{static_cast<std::int32_t>(u(-1000, 1000)), static_cast<std::int32_t>(u(-1000, 1000))}};
    if (vrsta == 2) t = TamoAmo(Najveca, static_cast<int>(u(260, 400)));
    long double zbir = DuzinaPoClanu(t);
    int skala = static_cast<int>(u(0, 30));
    for (int j = 1; j < n; ++j) {
      if (vrsta == 1 && u(0, 7) == 0) skala = static_cast<int>(u(0, 30));
      const std::int64_t doseg = std::int64_t{1} << skala;
      TTacka k{static_cast<std::int32_t>(u(-doseg, doseg)), static_cast<std::int32_t>(u(-doseg, doseg))};
      if (vrsta == 2 || (vrsta == 3 && zbir > 0)) k = KorakUzSredinu(gen, zbir);
      const std::int64_t x = std::clamp<std::int64_t>(t.back().first + std::int64_t{k.first}, Najmanja, Najveca);
      const std::int64_t y = std::clamp<std::int64_t>(t.back().second + std::int64_t{k.second}, Najmanja, Najveca);
      const long double dx = static_cast<long double>(x) - t.back().first;
      const long double dy = static_cast<long double>(y) - t.back().second;
      zbir = ZaokruziNaReal48(zbir + std::sqrt(dx * dx + dy * dy));
      t.emplace_back(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
    }
    SCOPED_TRACE("line " + std::to_string(linija) + ", " + std::to_string(t.size()) + " vertices");
    ASSERT_EQ(zbir, DuzinaPoClanu(t));
    for (const TVektori v : SviVektori()) ASSERT_EQ(Saberi(t, v), zbir) << ImeVektora(v);
  }
}

}  // namespace
