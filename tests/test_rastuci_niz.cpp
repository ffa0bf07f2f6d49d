// The array that grows in place: every element kept in order through every growth, an
// element of its own appended as it grows, and a large one given back while an exception
// passes (on a helper thread) without a fault or a leak.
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

}  // namespace
