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
        // PB's label moves the pen on by its nine cells, 1.5 times the characters' width.
        TSlucajOznaka{"terminator_DT_i_BL_PB", "IN;DT#;PU0,0;PD10,10;BLzapamceno#;PU5,5;PB;LBa#;",
                      {{"zapamceno", 5, 5, 0, Visina0, Sirina0}, {"a", 5 + 9 * 1.5L * Sirina0, 5, 0, Visina0, Sirina0}}},
        // The drawing moves so that its smallest x and y become 0; its labels with it.
        TSlucajOznaka{"pomjereno_s_crtezom", "IN;PU-100,-100;PD0,0;PU-50,-100;LBa\x03;",
                      {{"a", 50, 0, 0, Visina0, Sirina0}}},
        TSlucajOznaka{"crtez_bez_linija_bez_oznaka", "IN;PU10,10;LBsamo\x03;", {}}),
    ImeReda());

// ---------------------------------------------------------------- the pen past a label

// A label moves the pen on as a plotter's does, whether its labels are kept or not. Each
// plot begins with a dot at 0, 0, so that nothing is shifted, and characters of 0.2 x
// 0.3 cm: a cell 120 units wide, a line 240 high. The lines are those after the dot.
struct TSlucajPera {
  const char* ime;
  std::string plot;
  TLinije linije;
};

class PeroPoslijeNatpisa : public TCitanjeFajla, public testing::WithParamInterface<TSlucajPera> {
 protected:
  PeroPoslijeNatpisa() : TCitanjeFajla("pero.hpgl") {}
};

TEST_P(PeroPoslijeNatpisa, IdeDaljeKaoNaPloteru) {
  const TSlucajPera& slucaj = GetParam();
  const auto ime = Napisi("IN;PU0,0;PD0,0;PU;SI0.2,0.3;" + slucaj.plot);
  TOznake oznake;
  ProcitajHpglFajl(s_, poruke_, ime, nullptr, TRedoviHpgl::BiloKoliko, &oznake);
  TLinije linije = Linije();
  ASSERT_FALSE(linije.empty());
  linije.erase(linije.begin());
  EXPECT_EQ(linije, slucaj.linije);
  TSkladiste bez;
  ProcitajHpglFajl(bez, poruke_, ime);
  EXPECT_EQ(TjemenaSkladista(bez), Linije());
}

INSTANTIATE_TEST_SUITE_P(
    , PeroPoslijeNatpisa,
    testing::Values(
        TSlucajPera{"LB_pa_PR_od_kraja", "PU1000,1000;LBABCD\x03PD;PR0,500;", {{{1480, 1000}, {1480, 1500}}}},
        TSlucajPera{"CR_na_pocetak_reda", "PU1000,1000;LBAB\rC\x03PD;PR0,500;", {{{1120, 1000}, {1120, 1500}}}},
        TSlucajPera{"LF_red_nize_u_istoj_koloni", "PU1000,1000;LBAB\nCD\x03PD;PR0,500;", {{{1480, 760}, {1480, 1260}}}},
        TSlucajPera{"CR_LF_na_pocetak_sljedeceg", "PU1000,1000;LBAB\r\nC\x03PD;PR0,500;", {{{1120, 760}, {1120, 1260}}}},
        // BS back a cell, HT back half a cell.
        TSlucajPera{"BS_i_HT_unazad", "PU1000,1000;LBABC\b\tD\x03PD;PR0,500;", {{{1300, 1000}, {1300, 1500}}}},
        TSlucajPera{"ostali_kontrolni_ne_pomjeraju", "PU1000,1000;LBA\x01\x0e\x0f\x7f\x85" "B\x03PD;PR0,500;",
                    {{{1240, 1000}, {1240, 1500}}}},
        // LB leaves the carriage-return point where the pen was moved to.
        TSlucajPera{"CR_na_tacku_prije_natpisa", "PU1000,1000;LBAB\x03LBCD\rE\x03PD;PR0,500;",
                    {{{1120, 1000}, {1120, 1500}}}},
        TSlucajPera{"ES_siri_celiju_i_red", "PU1000,1000;ES0.5,1;LBAB\nCD\x03PD;PR0,500;", {{{1720, 520}, {1720, 1020}}}},
        TSlucajPera{"DI_uspravno", "PU1000,1000;DI0,1;LBABCD\x03PD;PR500,0;", {{{1000, 1480}, {1500, 1480}}}},
        // SR's width in percent of P2 - P1: 1 % of 10000, a cell of 150.
        TSlucajPera{"SR_od_P1_P2", "PU1000,1000;SR1,2;LBAB\x03PD;PR0,500;", {{{1300, 1000}, {1300, 1500}}}},
        TSlucajPera{"LO_s_lijeva_nastavlja", "PU1000,1000;LO3;LBABCD\x03PD;PR0,500;", {{{1480, 1000}, {1480, 1500}}}},
        TSlucajPera{"LO_sredina_vraca_pero", "PU1000,1000;LO5;LBABCD\x03PD;PR0,500;", {{{1000, 1000}, {1000, 1500}}}},
        // Down DV's text path characters follow a line apart and lines a cell apart; LO 3
        // goes on along it, LO 1 does not.
        TSlucajPera{"DV_dolje_LO3_nastavlja", "PU1000,2000;DV1;LO3;LBAB\nC\x03PD;PR500,0;", {{{880, 1280}, {1380, 1280}}}},
        TSlucajPera{"DV_dolje_LO1_vraca_pero", "PU1000,1000;DV1;LBABCD\x03PD;PR0,500;", {{{1000, 1000}, {1000, 1500}}}},
        TSlucajPera{"DV_obrnuti_red_gore", "PU1000,1000;DV0,1;LBAB\nC\x03PD;PR0,500;", {{{1360, 1240}, {1360, 1740}}}},
        TSlucajPera{"DT_mod_0_ispisuje_terminator", "PU1000,1000;DT#,0;LBAB#PD;PR0,500;", {{{1360, 1000}, {1360, 1500}}}},
        TSlucajPera{"WD_na_displeju_ne_pomjera", "PU1000,1000;WDAB\x03PD;PR0,500;", {{{1000, 1000}, {1000, 1500}}}},
        TSlucajPera{"PB_kao_LB", "BLAB\x03PU1000,1000;PB;PD;PR0,500;", {{{1240, 1000}, {1240, 1500}}}},
        TSlucajPera{"CP_celije_i_redovi", "PU1000,1000;CP2,1;PD;PR0,500;", {{{1240, 1240}, {1240, 1740}}}},
        TSlucajPera{"CP_bez_vrijednosti_CR_LF", "PU1000,1000;LBAB\x03" "CP;PD;PR0,500;", {{{1000, 760}, {1000, 1260}}}},
        // The pen down: the label's text lies between two lines.
        TSlucajPera{"spusteno_pero_prekida_liniju", "PU1000,1000;PD1100,1000;LBAB\x03PD1400,1000;",
                    {{{1000, 1000}, {1100, 1000}}, {{1340, 1000}, {1400, 1000}}}},
        TSlucajPera{"natpis_do_pocetka_ne_prekida", "PU1000,1000;PD1100,1000;LBAB\b\b\x03PD1200,1000;",
                    {{{1000, 1000}, {1100, 1000}, {1200, 1000}}}},
        TSlucajPera{"pa_apsolutni_pomak_kao_prije", "PU1000,1000;LBABCD\x03PU1000,1000;PD1000,1500;",
                    {{{1000, 1000}, {1000, 1500}}}},
        // In polygon mode the move is a pen-up point: EP does not edge it.
        TSlucajPera{"u_poligonu_podignuto", "PU1000,1000;PM0;PD1100,1000;LBAB\x03PD1400,1100;PM2;EP;",
                    {{{1340, 1000}, {1400, 1100}, {1000, 1000}, {1100, 1000}}}}),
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
