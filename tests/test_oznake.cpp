// The labels of an HP-GL plot: kept beside the store where the plotter writes them, in
// their direction and size, moved with the drawing, and never a line.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "core/citaci/hpgl.h"
#include "core/skladiste/oznake.h"
#include "core/ucitavanje.h"
#include "tests/pomocne.h"

namespace {

struct TOcekivanaOznaka {
  std::string tekst;
  long double x, y, ugao, visina, sirina;
};

struct TSlucajOznaka {
  const char* ime;
  std::string plot;
  std::vector<TOcekivanaOznaka> oznake;
};

class OznakeHpgl : public TCitanjeFajla, public testing::WithParamInterface<TSlucajOznaka> {
 protected:
  OznakeHpgl() : TCitanjeFajla("oznake.hpgl") {}
};

constexpr long double Pi = std::numbers::pi_v<long double>;
// The first size: 0.1879 cm wide, 0.269 cm high, 400 units a cm.
constexpr long double Visina0 = 0.269L * 400, Sirina0 = 0.1879L * 400;

TEST_P(OznakeHpgl, NaMjestuISmjeruPlotera) {
  const TSlucajOznaka& slucaj = GetParam();
  const auto ime = Napisi(slucaj.plot);
  TOznake oznake;
  ProcitajHpglFajl(s_, poruke_, ime, nullptr, TRedoviHpgl::BiloKoliko, &oznake);
  const TLinije linije = Linije();
  ASSERT_EQ(oznake.size(), slucaj.oznake.size());
  for (std::size_t i = 0; i < oznake.size(); ++i) {
    const TOcekivanaOznaka& o = slucaj.oznake[i];
    EXPECT_EQ(oznake[i].Tekst, o.tekst);
    EXPECT_NEAR(static_cast<double>(oznake[i].X), static_cast<double>(o.x), 1e-9) << o.tekst;
    EXPECT_NEAR(static_cast<double>(oznake[i].Y), static_cast<double>(o.y), 1e-9) << o.tekst;
    EXPECT_NEAR(static_cast<double>(oznake[i].Ugao), static_cast<double>(o.ugao), 1e-12) << o.tekst;
    EXPECT_NEAR(static_cast<double>(oznake[i].Visina), static_cast<double>(o.visina), 1e-9) << o.tekst;
    EXPECT_NEAR(static_cast<double>(oznake[i].Sirina), static_cast<double>(o.sirina), 1e-9) << o.tekst;
  }
  // The labels are no lines: the store is that of a read that keeps none.
  TSkladiste bez;
  ProcitajHpglFajl(bez, poruke_, ime);
  EXPECT_EQ(TjemenaSkladista(bez), linije);
  EXPECT_EQ(bez.MaxX, s_.MaxX);
}

INSTANTIATE_TEST_SUITE_P(
    , OznakeHpgl,
    testing::Values(
        TSlucajOznaka{"prva_velicina_uz_x", "IN;SP1;PU0,0;PD1000,0,1000,500;PU100,200;LBAbc\x03;",
                      {{"Abc", 100, 200, 0, Visina0, Sirina0}}},
        TSlucajOznaka{"smjer_i_velicina_u_cm", "IN;PU0,0;PD1000,1000;DI0,1;SI1,2;PU500,500;LBGore\x03;",
                      {{"Gore", 500, 500, Pi / 2, 800, 400}}},
        // SR and DR in percent of P2 - P1, 10000 x 7200 before IP.
        TSlucajOznaka{"relativno_P1_P2", "IN;PU0,0;PD1000,1000;DR1,1;SR2,3;PU0,0;LBx\x03;",
                      {{"x", 0, 0, std::atan2(72.0L, 100.0L), 216, 200}}},
        TSlucajOznaka{"terminator_DT_i_BL_PB", "IN;DT#;PU0,0;PD10,10;BLzapamceno#;PU5,5;PB;LBa#;",
                      {{"zapamceno", 5, 5, 0, Visina0, Sirina0}, {"a", 5, 5, 0, Visina0, Sirina0}}},
        // The drawing moves so that its smallest x and y become 0; its labels with it.
        TSlucajOznaka{"pomjereno_s_crtezom", "IN;PU-100,-100;PD0,0;PU-50,-100;LBa\x03;",
                      {{"a", 50, 0, 0, Visina0, Sirina0}}},
        TSlucajOznaka{"crtez_bez_linija_bez_oznaka", "IN;PU10,10;LBsamo\x03;", {}}),
    ImeReda());

// Only HP-GL has labels: a record file read with room for them leaves none.
TEST(OznakeZapisa, PloterFajlNemaOznaka) {
  TPrivremeniDirektorij dir("plavora-oznake");
  TSkladiste s;
  TSnimacPoruka poruke;
  TOznake oznake{{"stara", 1, 1, 0, 1, 1}};
  UcitajCrtez(s, poruke, dir.Napisi("kvadrat.plt", "PU0 0;\r\nPD100 0;\r\n"), TIzborFormata::Auto, nullptr, &oznake);
  EXPECT_EQ(s.BrojLinija, 1);
  EXPECT_TRUE(oznake.empty());
}

}  // namespace
