// The HP-GL reader measured as the plotter draws: each line's vertices, length and area
// where arcs meet scaling and where polygon mode and cutters shape what is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/citaci/hpgl.h"
#include "core/mjerenje/mjerenje.h"
#include "core/osnova/real48.h"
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

// What EP edges and FP fills of the polygon buffer, as the plotter draws it.
INSTANTIATE_TEST_SUITE_P(
    Poligoni, MjereHpgl,
    testing::Values(
        // An open path as plotting libraries write one: the pen lifted before PM2, so no
        // edge closes it.
        TPrimjerMjera{"EP_samo_spustene_ivice", "IN;PA0,0;PM0;PD1000,0,1000,1000;PU;PM2;EP;", {{2000, 0, 0, 3}}},
        // A zig-zag as plotting libraries write every open path, in user units of 0.8128
        // plotter units: four diagonals of 1146.21, and no edge back to the start.
        TPrimjerMjera{"EP_cik_cak_biblioteke",
                      "IN;PS10668;IP0,0,8128,8128;SC0,10000,0,10000;PA2399,1263;PM0;PD;"
                      "PA3030,2525,3662,1263,4293,2525,4924,1263;PU;PM2;EP;PA0,0;",
                      {{4584.834, 0, 0.001, 5}}},
        TPrimjerMjera{"EP_pero_dolje_zatvara", "IN;PA0,0;PM0;PD1000,0,1000,1000;PM2;EP;",
                      {{2000 + 1414.2136, 500000, 0.001, 4}}},
        // A move pen up stays in the subpolygon: FP fills one ring of four corners, EP
        // edges the three sides drawn pen down, one line through the closing point.
        TPrimjerMjera{"FP_preko_podignutog_pera", "IN;PA0,0;PM0;PD1000,0;PU1000,1000;PD0,1000;PM2;FP;",
                      {{4000, 1000000, 0, 5}}},
        TPrimjerMjera{"EP_bez_podignutog_poteza", "IN;PA0,0;PM0;PD1000,0;PU1000,1000;PD0,1000;PM2;EP;",
                      {{3000, 0, 0, 4}}},
        TPrimjerMjera{"FP_EP_jedan_prsten", "IN;PA0,0;PM0;PD1000,0;PU1000,1000;PD0,1000;PM2;EP;FP;",
                      {{4000, 1000000, 0, 5}}},
        // PM1 closes the outer square; the inner one begins at its own first point,
        // reached pen up, so nothing joins them.
        TPrimjerMjera{"PM1_drugi_podpoligon",
                      "IN;PA0,0;PM0;PD1000,0,1000,1000,0,1000,0,0;PM1;PD200,200,400,200,400,400,200,400,200,200;PM2;EP;",
                      {{4000, 1000000, 0, 5}, {800, 40000, 0, 5}}},
        TPrimjerMjera{"PM1_posle_jednog_PD", "IN;PA0,0;PM0;PD100,0;PU;PM1;PD200,0;PD300,0;PU;PM2;EP;",
                      {{100, 0, 0, 2}, {100, 0, 0, 2}}},
        // EP and FP inside polygon mode, and with nothing in the buffer, store nothing
        // and leave the line being drawn whole.
        TPrimjerMjera{"EP_u_modu_poligona", "IN;PA0,0;PM0;PD1000,0,1000,1000;EP;FP;PM2;", {}},
        TPrimjerMjera{"EP_bez_poligona", "IN;PA0,0;PD1000,0;EP;FP;PD2000,0;", {{2000, 0, 0, 3}}},
        TPrimjerMjera{"EP_prije_IN_se_crta", "IN;PA0,0;PM0;PD1000,0,1000,1000;PU;PM2;EP;IN;", {{2000, 0, 0, 3}}},
        TPrimjerMjera{"DF_prazni_bafer", "IN;PA0,0;PM0;PD1000,0,1000,1000;PM2;DF;EP;", {}}),
    ImeReda());

// A cutting plotter runs a closed path on over its start by the overcut; the line is
// closed where it came back.
INSTANTIATE_TEST_SUITE_P(
    Rezac, MjereHpgl,
    testing::Values(
        TPrimjerMjera{"preklop_na_prvoj_stranici", "IN;PU0,0;PD1000,0,1000,1000,0,1000,0,0,40,0;",
                      {{4000, 1000000, 0, 5}}},
        TPrimjerMjera{"preklop_preko_ugla", "IN;PU0,0;PD1000,0,1000,1000,0,1000,0,0,1000,0,1000,40;",
                      {{4000, 1000000, 0, 5}}},
        // The overcut's end is rounded to the unit, a unit off the side.
        TPrimjerMjera{"preklop_zaokruzen", "IN;PU0,0;PD1000,0,1000,1000,0,1000,0,0,40,1;", {{4000, 1000000, 0, 5}}},
        // A writer's first point twice: the overcut runs on along the first real side.
        TPrimjerMjera{"preklop_posle_ponovljene_tacke", "IN;PU0,0;PD0,0,1000,0,1000,1000,0,1000,0,0,40,0;",
                      {{4000, 1000000, 0, 6}}},
        // Across the start, but not along it: a line of its own kind, left as drawn.
        TPrimjerMjera{"preko_pocetka_dalje", "IN;PU0,0;PD1000,0,1000,1000,0,1000,0,0,500,500;",
                      {{4000 + 707.10678, 0, 0.00001, 6}}},
        // A knife's swivel before the cut is no longer than the overcut; a lead-in longer
        // than it is part of the drawing, and the line stays open.
        TPrimjerMjera{"uvod_duzi_od_preklopa", "IN;PU-100,0;PD0,0,1000,0,1000,1000,0,1000,0,0,40,0;",
                      {{4140, 0, 0, 7}}}),
    ImeReda());

// The polygon buffer holds as many points as memory does: a filled polygon of more
// points than two record lines hold is one closed line, without the read-error box.
TEST_F(MjereHpgl, VelikiPoligon) {
  constexpr int Tacaka = 10000;
  std::string sadrzaj = "IN;PA0,0;PM0;PD";
  for (int i = 1; i < Tacaka; ++i) sadrzaj += std::to_string(i) + ',' + std::to_string(i % 2) + ',';
  sadrzaj += "0,100;PM2;FP;";
  ProcitajHpglFajl(s_, poruke_, Napisi(sadrzaj));
  EXPECT_TRUE(poruke_.Zapis.empty());
  ASSERT_EQ(s_.BrojLinija, 1);
  EXPECT_EQ(s_.Linija(1).BrojTjemena, Tacaka + 2);
}

// Rings long enough for helpers to read ahead, each run on over its start: whether the
// vertices reach the line on this thread or through a helper, every ring is closed.
TEST_F(MjereHpgl, PreklopUVelikomFajlu) {
  constexpr int Tjemena = 3000;
  std::string sadrzaj = "IN;";
  int prstenova = 0;
  for (; sadrzaj.size() < 6 * 1024 * 1024; ++prstenova) {
    std::vector<std::pair<long, long>> t;
    for (int j = 0; j < Tjemena; ++j) {
      const double u = 2 * std::numbers::pi * j / Tjemena;
      t.emplace_back(2 * std::lround(50000 * std::cos(u)) + 300000 * prstenova, 2 * std::lround(50000 * std::sin(u)));
    }
    const auto Par = [](std::pair<long, long> p) { return std::to_string(p.first) + ',' + std::to_string(p.second); };
    sadrzaj += "PU" + Par(t[0]) + ";PD";
    for (int j = 1; j < Tjemena; ++j) sadrzaj += Par(t[static_cast<std::size_t>(j)]) + ',';
    sadrzaj += Par(t[0]) + ',' + Par(t[1]) + ',' + Par(t[2]) + ',' + Par({(t[2].first + t[3].first) / 2, (t[2].second + t[3].second) / 2}) + ';';
  }
  const auto Procitaj = [&] {
    ProcitajHpglFajl(s_, poruke_, Napisi(sadrzaj));
    return Linije();
  };
  const TLinije uzPomocne = Procitaj();
  TLinije jedna;
  {
    const TNaProcesorima jedan(1);
    jedna = Procitaj();
  }
  EXPECT_EQ(uzPomocne, jedna);
  ASSERT_EQ(uzPomocne.size(), static_cast<std::size_t>(prstenova));
  for (const auto& linija : uzPomocne) {
    ASSERT_EQ(linija.size(), static_cast<std::size_t>(Tjemena + 1));
    EXPECT_EQ(linija.front(), linija.back());
  }
}

}  // namespace
