// The array that grows in place: every element kept in order through every growth, an
// element of its own appended as it grows, a large one given back a piece at a time,
// and while an exception passes (on a helper thread) without a fault or a leak.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "core/brzina/rastuci_niz.h"

namespace {

struct TTjeme {
  long double x;
  bool spusteno;
};

TEST(RastuciNiz, RastomCuvaSvakiElementRedom) {
  TRastuciNiz<TTjeme> niz{{0, false}};
  for (int i = 1; i < 300000; ++i) {
    // Half of them copies of its own last element, which may lie in the memory that moves.
    if (i % 2 == 0)
      niz.push_back(niz.back());
    else
      niz.push_back({static_cast<long double>(i), true});
  }
  ASSERT_EQ(niz.size(), 300000u);
  for (std::size_t i = 0; i < niz.size(); ++i) {
    const long double ocekivano = static_cast<long double>(i % 2 == 0 && i > 0 ? i - 1 : i);
    ASSERT_EQ(niz[i].x, ocekivano) << i;
  }
  TRastuciNiz<TTjeme> kopija = niz;
  kopija.insert(kopija.end(), niz.begin() + 1, niz.begin() + 3);
  EXPECT_EQ(kopija.size(), niz.size() + 2);
  EXPECT_EQ(kopija.back().x, 1.0L);
  niz.clear();
  EXPECT_TRUE(niz.empty());
  EXPECT_EQ(kopija.front().x, 0.0L);
}

TEST(RastuciNiz, VelikiSeOslobadjaDokIzuzetakProlazi) {
  const auto napuni = [] {
    TRastuciNiz<std::uint64_t> veliki;
    veliki.reserve(std::size_t{80} << 17);  // 80 MB
    for (std::uint64_t i = 0; i < (std::uint64_t{80} << 17); ++i) veliki.push_back(i);
    throw std::runtime_error("prekid");
  };
  EXPECT_THROW(napuni(), std::runtime_error);
}

// A large one given back a piece at a time asks between the pieces; a question that
// stops it leaves the array its own, freed once later.
TEST(RastuciNiz, OslobadjaSePoKomadimaSPitanjemIzmedju) {
  constexpr std::size_t Elemenata = std::size_t{160} << 17;  // 160 MB of 8-byte values
  TRastuciNiz<std::uint64_t> niz;
  niz.reserve(Elemenata);
  for (std::size_t i = 0; i < Elemenata; ++i) niz.push_back(i);
  int pitanja = 0;
  niz.Oslobodi([&] { ++pitanja; });
  EXPECT_EQ(pitanja, 2);
  EXPECT_TRUE(niz.empty());

  TRastuciNiz<std::uint64_t> prekinut;
  prekinut.reserve(Elemenata);
  EXPECT_THROW(prekinut.Oslobodi([] { throw std::runtime_error("prekid"); }), std::runtime_error);
  prekinut.push_back(7);
  EXPECT_EQ(prekinut.back(), 7u);
}

}  // namespace
