// The HP-GL reader measured as the plotter draws: each line's vertices, length and area
// where arcs meet scaling and where polygon mode and cutters shape what is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/hpgl.h"
#include "core/mjerenje.h"
#include "core/real48.h"
#include "tests/pomocne.h"

namespace {

// What one line measures: its length within `dopusteno` and its area within `dopusteno`
// times its length (vertices rounded to the unit move a curve's outline so much; 0 is
// exactly, to Real48's rounding). Its vertices are counted only when `tjemena` is given,
// its last vertex (after the shift to 0) checked only when `kraj` is.
struct TMjeraLinije {
  double duzina;
  double povrsina = 0;
  double dopusteno = 0;
  int tjemena = 0;
  std::optional<std::pair<std::int32_t, std::int32_t>> kraj = std::nullopt;
};

struct TPrimjerMjera {
  const char* ime;
  std::string sadrzaj;
  std::vector<TMjeraLinije> linije;
};

class MjereHpgl : public TCitanjeFajla, public testing::WithParamInterface<TPrimjerMjera> {
 protected:
  MjereHpgl() : TCitanjeFajla("crtez.hpgl") {}
};

TEST_P(MjereHpgl, KaoNacrtano) {
  const auto& p = GetParam();
  ProcitajHpglFajl(s_, poruke_, Napisi(p.sadrzaj));
  IzmjeriLinije(s_);
  EXPECT_TRUE(poruke_.Zapis.empty());
  ASSERT_EQ(static_cast<std::size_t>(s_.BrojLinija), p.linije.size()) << testing::PrintToString(Linije());
  for (std::size_t i = 0; i < p.linije.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    const TMjeraLinije& m = p.linije[i];
    const TLinija& l = s_.Linija(static_cast<int>(i) + 1);
    constexpr double Tacno = 1e-6;
    EXPECT_NEAR(static_cast<double>(UcitajReal48(l.Duzina)), m.duzina, std::max(m.dopusteno, Tacno));
    EXPECT_NEAR(static_cast<double>(UcitajReal48(l.Povrsina)), m.povrsina, std::max(m.dopusteno * m.duzina, Tacno));
    if (m.tjemena > 0) {
      EXPECT_EQ(l.BrojTjemena, m.tjemena);
    }
    if (m.kraj) {
      EXPECT_EQ(std::make_pair(l.X[l.BrojTjemena], l.Y[l.BrojTjemena]), *m.kraj);
    }
  }
}

// A dot at the origin first pins the shift to 0, so that the ends of what follows
// stand where the plotter puts them.
INSTANTIATE_TEST_SUITE_P(
    Lukovi, MjereHpgl,
    testing::Values(
        // 40 plotter units to the user unit across, 20 up: the circle of radius 10 is an
        // ellipse of 400 x 200, its 72 chords 1937 long.
        TPrimjerMjera{"CI_anizotropno_je_elipsa", "IN;IP0,0,4000,2000;SC0,100,0,100;PA50,50;CI10;",
                      {{1937.07, 251008.5, 1, 73}}},
        // 20 and 14.4 plotter units to the user unit: the quarter turn about (300, 100)
        // ends on (300, 200), plotter (6000, 2880), not a circle's radius above the centre.
        TPrimjerMjera{"AA_zavrsava_gdje_luk_korisnika", "IN;SC0,500,0,500;PU0,0;PD0,0;PU400,100;PD;AA300,100,90;",
                      {{0}, {2718.93, 0, 0.01, 19, std::pair{6000, 2880}}}},
        // y runs downwards: the counter-clockwise quarter in user units is clockwise on paper.
        TPrimjerMjera{"AA_zrcaljeno_obrnuto", "IN;IP0,0,1000,1000;SC0,10,10,0;PU0,10;PD0,10;PU10,5;PD;AA5,5,90;",
                      {{0}, {785.15, 0, 0.5, 19, std::pair{500, 0}}}},
        TPrimjerMjera{"AR_anizotropno", "IN;IP0,0,2000,1000;SC0,10,0,10;PU0,0;PD0,0;PU10,0;PD;AR-10,0,90,45;",
                      {{0}, {2362.45, 0, 0.5, 3, std::pair{0, 1000}}}},
        TPrimjerMjera{"AT_anizotropno", "IN;IP0,0,2000,1000;SC0,10,0,10;PU0,0;PD0,0;PU10,0;PD;AT0,10,-10,0,45;",
                      {{0}, {2 * 2362.45, 0, 0.5, 5, std::pair{0, 0}}}},
        // A wedge of a quarter: along the x axis 2000 units, along the y axis 1000.
        TPrimjerMjera{"EW_anizotropno", "IN;IP0,0,2000,1000;SC0,10,0,10;PA0,0;EW10,0,90,90;",
                      {{2000 + 1000 + 2236.068, 1000000, 0.001, 4}}},
        // CT1: chords within 10 units of the circle of radius 1000 span 16.2 degrees at
        // most, so 23 of them, not the 36 of a 10-degree chord angle.
        TPrimjerMjera{"CT1_odstupanje_tetive", "IN;CT1;PA0,0;CI1000,10;", {{6263.67, 3102663, 1, 24}}},
        TPrimjerMjera{"CT0_ugao_tetive", "IN;CT1;CT0;PA0,0;CI1000,10;", {{6275.21, 3125667, 1, 37}}},
        TPrimjerMjera{"IN_vraca_ugao_tetive", "IN;CT1;IN;PA0,0;CI1000,10;", {{6275.21, 3125667, 1, 37}}}),
    ImeReda());

}  // namespace
