// The load command: which rules read a file, what the user is shown, and that a
// record file reads exactly as the record rules alone read it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/citac.h"
#include "core/mjerenje.h"
#include "core/ucitavanje.h"
#include "tests/pomocne.h"

namespace {

const std::vector<std::string> OkvirNaKraju = {ZvukUpozorenja, OkvirGreske};
const std::vector<std::string> BezPoruka;

struct TPrimjerUcitavanja {
  const char* ime;
  std::string sadrzaj;
  TIzborFormata izbor;
  TFormat format;
  int brojLinija;
  std::vector<std::string> dogadjaji;
};

class Ucitavanje : public testing::TestWithParam<TPrimjerUcitavanja> {
 protected:
  TPrivremeniDirektorij privremeni_{"plavora-ucitavanje"};
};

TEST_P(Ucitavanje, BiraPravila) {
  const auto& p = GetParam();
  TSkladiste s;
  TSnimacPoruka poruke;
  EXPECT_EQ(UcitajCrtez(s, poruke, privremeni_.Napisi("crtez.plt", p.sadrzaj), p.izbor), p.format);
  EXPECT_EQ(s.BrojLinija, p.brojLinija);
  EXPECT_EQ(poruke.Zapis, p.dogadjaji);
  EXPECT_EQ(s.IzabranaLinija, 1);
  EXPECT_EQ(s.ReferentnaLinija, 1);
}

const std::string Zapisi = "PU100 200;\r\nPD300 200;\r\nPD300 400;\r\n";

INSTANTIATE_TEST_SUITE_P(, Ucitavanje,
    testing::Values(
        TPrimjerUcitavanja{"zapisi_ostaju_zapisi", Zapisi, TIzborFormata::Auto, TFormat::Plt, 1, BezPoruka},
        TPrimjerUcitavanja{"zapisi_s_greskom_bez_hpgl_zadrzavaju_okvir",
                           "PU10 20;\r\nPD30 40;\r\nPD50 60\r\nPD70 80;\r\n", TIzborFormata::Auto, TFormat::Plt, 1,
                           OkvirNaKraju},
        TPrimjerUcitavanja{"prazan_fajl_ostaje_zapisi", "", TIzborFormata::Auto, TFormat::Plt, 0, BezPoruka},
        TPrimjerUcitavanja{"hpgl_bez_redova", "IN;PU0,0;PD10,0,10,10;", TIzborFormata::Auto, TFormat::Hpgl, 1,
                           BezPoruka},
        // The record rules' box is theirs alone: it is not shown when HP-GL reads the file.
        TPrimjerUcitavanja{"hpgl_u_redovima_bez_okvira_zapisa", "IN;\r\nPU0,0;\r\nPD10,10;\r\n", TIzborFormata::Auto,
                           TFormat::Hpgl, 1, BezPoruka},
        TPrimjerUcitavanja{"greska_opsega_zapisa_pa_hpgl", "PU40000 0;PD40010,0;\r\n", TIzborFormata::Auto,
                           TFormat::Hpgl, 1, BezPoruka},
        TPrimjerUcitavanja{"samo_oznake_bez_greske", "IN;SP1;PU0,0;LBtekst\x03;", TIzborFormata::Auto, TFormat::Hpgl,
                           0, BezPoruka},
        TPrimjerUcitavanja{"hpgl_s_greskom_pokazuje_svoj_okvir", "IN;PU0,0;PD10,0,5;", TIzborFormata::Auto,
                           TFormat::Hpgl, 1, OkvirNaKraju},
        TPrimjerUcitavanja{"izabrani_zapisi_na_hpgl", "IN;PU0,0;PD10,0;", TIzborFormata::Plt, TFormat::Plt, 0,
                           BezPoruka},
        TPrimjerUcitavanja{"izabrani_hpgl_na_zapisima", Zapisi, TIzborFormata::Hpgl, TFormat::Hpgl, 1, BezPoruka}),
    ImeReda());

// A record file that ends in a failure and holds no HP-GL keeps the warnings its read
// showed before the failure.
TEST(UcitavanjeZapisa, NeuspjehZadrzavaUpozorenjaCitanja) {
  TPrivremeniDirektorij privremeni("plavora-ucitavanje");
  std::string sadrzaj = "PU0 0;\r\n";
  for (int i = 0; i < MaksTjemena; ++i) sadrzaj += "PD1 1;\r\n";
  sadrzaj += "PU40000 0;\r\n";
  const auto fajl = privremeni.Napisi("pun.plt", sadrzaj);
  TSkladiste s;
  TSnimacPoruka poruke;
  OcekujGreskuOpsega([&] { UcitajCrtez(s, poruke, fajl); });
  EXPECT_EQ(poruke.Zapis, (std::vector<std::string>{ZvukUpozorenja, UpozorenjeTjemena}));
  EXPECT_EQ(s.BrojLinija, 0);
}

// Not one bit of a record file's reading changes: vertices, extent and measurements.
TEST(UcitavanjeZapisa, IstoKaoPravilaZapisa) {
  TPrivremeniDirektorij privremeni("plavora-ucitavanje");
  const auto fajl = privremeni.Napisi("kvadrat.plt", "PU0 0;\r\nPD100 0;\r\nPD100 100;\r\nPD0 100;\r\nPD0 0;\r\n"
                                                      "PU-50 7;\r\nPD3 4;\r\nPD6 0;\r\n");
  TSkladiste ocekivano;
  TSnimacPoruka poruke;
  ProcitajPltFajl(ocekivano, poruke, fajl);
  IzmjeriLinije(ocekivano);
  TSkladiste s;
  ASSERT_EQ(UcitajCrtez(s, poruke, fajl), TFormat::Plt);
  ASSERT_EQ(s.BrojLinija, ocekivano.BrojLinija);
  EXPECT_EQ(s.MaxX, ocekivano.MaxX);
  EXPECT_EQ(s.MaxY, ocekivano.MaxY);
  for (int i = 1; i <= s.BrojLinija; ++i) {
    const TLinija& a = s.Linija(i);
    const TLinija& b = ocekivano.Linija(i);
    ASSERT_EQ(a.BrojTjemena, b.BrojTjemena);
    for (int j = 1; j <= a.BrojTjemena; ++j) {
      EXPECT_EQ(a.X[j], b.X[j]);
      EXPECT_EQ(a.Y[j], b.Y[j]);
    }
    EXPECT_EQ(a.Duzina, b.Duzina);
    EXPECT_EQ(a.Povrsina, b.Povrsina);
    EXPECT_EQ(a.DuzinaSrednje, b.DuzinaSrednje);
  }
}

}  // namespace
