// The bounding box widened by runs of vertices, in every vector width this processor
// has, against one vertex at a time: runs of every length around the vectors' widths,
// the 32-bit extremes, and a box that already holds vertices.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "core/skladiste/okvir.h"
#include "tests/pomocne.h"

namespace {

TOkvir JednoPoJedno(TOkvir okvir, const std::vector<std::int32_t>& x, const std::vector<std::int32_t>& y) {
  for (std::size_t j = 0; j < x.size(); ++j) okvir.Prosiri(x[j], y[j]);
  return okvir;
}

void OcekujIsti(const TOkvir& a, const TOkvir& b) {
  EXPECT_EQ(a.minX, b.minX);
  EXPECT_EQ(a.minY, b.minY);
  EXPECT_EQ(a.maxX, b.maxX);
  EXPECT_EQ(a.maxY, b.maxY);
}

TEST(Okvir, NizKaoTjemePoTjeme) {
  constexpr std::int32_t Najmanja = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t Najveca = std::numeric_limits<std::int32_t>::max();
  std::mt19937 slucajni(7);
  std::uniform_int_distribution<std::int32_t> koordinata(-100000, 100000);
  const TOkvir puni{-5, -6, 7, 8};
  for (const TVektori v : SviVektori()) {
    for (std::size_t n = 0; n <= 40; ++n) {
      std::vector<std::int32_t> x(n), y(n);
      for (std::size_t j = 0; j < n; ++j) {
        x[j] = koordinata(slucajni);
        y[j] = koordinata(slucajni);
      }
      // Each extreme at the last place, where only the loop's tail reaches it.
      if (n >= 1) x[n - 1] = Najmanja;
      if (n >= 2) y[n - 2] = Najveca;
      for (const TOkvir& pocetni : {TOkvir{}, puni}) {
        SCOPED_TRACE(ImeVektora(v) + ", " + std::to_string(n) + " vertices");
        TOkvir okvir = pocetni;
        okvir.Prosiri(x.data(), y.data(), n, v);
        OcekujIsti(okvir, JednoPoJedno(pocetni, x, y));
      }
    }
  }
}

}  // namespace
