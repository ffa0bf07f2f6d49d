// The load command: which rules read a file, what the user is shown, and that a
// record file reads exactly as the record rules alone read it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/citaci/citac.h"
#include "core/citaci/hpgl_lekser.h"
#include "core/mjerenje/mjerenje.h"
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
const std::string ZapisiIzaCR = "\rPU1 2;\rPD3 4;\r";

// A plot on one text line, of `linija` pen-down runs of 300 pairs: a few megabytes
// from 700 runs on, so that it is read ahead on helper threads.
std::string HpglURedu(int linija) {
  std::string t = "IN;SP1;";
  for (int i = 0; i < linija; ++i) {
    t += "PU0,0;PD";
    for (int j = 1; j <= 300; ++j) t += std::to_string(10000 + j) + "," + std::to_string(20000 + i) + (j < 300 ? "," : ";");
  }
  return t;
}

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
        TPrimjerUcitavanja{"zapis_u_jedinom_redu_ostaje_zapis", "PU1 2;PD3,4;", TIzborFormata::Auto, TFormat::Plt,
                           1, BezPoruka},
        // A first line that is no record and HP-GL in it: the records after a CR still
        // stand, also far into a file read ahead, or after HP-GL that fills the store.
        TPrimjerUcitavanja{"zapisi_iza_cr_hpgl_reda", "IN;PU0,0;PD10,0,10,10;" + ZapisiIzaCR,
                           TIzborFormata::Auto, TFormat::Plt, 1, BezPoruka},
        TPrimjerUcitavanja{"zapisi_iza_cr_velikog_hpgl_reda", HpglURedu(800) + ZapisiIzaCR, TIzborFormata::Auto,
                           TFormat::Plt, 1, BezPoruka},
        TPrimjerUcitavanja{"zapisi_daleko_iza_hpgl_koji_puni_skladiste", HpglURedu(1300) + ZapisiIzaCR,
                           TIzborFormata::Auto, TFormat::Plt, 1, BezPoruka},
        // After a Ctrl-Z the record rules read nothing more.
        TPrimjerUcitavanja{"cr_iza_ctrl_z_ostaje_hpgl", "IN;PU0,0;PD10,0,10,10;\x1a" + ZapisiIzaCR,
                           TIzborFormata::Auto, TFormat::Hpgl, 2, BezPoruka},
        TPrimjerUcitavanja{"cr_iza_ctrl_z_velikog_hpgl_reda", HpglURedu(800) + "\x1a" + ZapisiIzaCR,
                           TIzborFormata::Auto, TFormat::Hpgl, 801, BezPoruka},
        TPrimjerUcitavanja{"izabrani_zapisi_na_hpgl", "IN;PU0,0;PD10,0;", TIzborFormata::Plt, TFormat::Plt, 0,
                           BezPoruka},
        TPrimjerUcitavanja{"izabrani_hpgl_na_zapisima", Zapisi, TIzborFormata::Hpgl, TFormat::Hpgl, 1, BezPoruka}),
    ImeReda());

// A plot on one text line is read once: its progress rises to the file's size, never
// starting over.
TEST(UcitavanjeHpgl, NapredakJednomDoKraja) {
  TPrivremeniDirektorij privremeni("plavora-ucitavanje");
  const std::string sadrzaj = HpglURedu(800);
  const auto fajl = privremeni.Napisi("crtez.hpgl", sadrzaj);
  TSkladiste s;
  TSnimacPoruka poruke;
  TSnimacNapretka napredak;
  ASSERT_EQ(UcitajCrtez(s, poruke, fajl, TIzborFormata::Auto, &napredak), TFormat::Hpgl);
  ASSERT_FALSE(napredak.pozivi.empty());
  for (std::size_t i = 1; i < napredak.pozivi.size(); ++i)
    EXPECT_GT(napredak.pozivi[i].first, napredak.pozivi[i - 1].first) << i;
  EXPECT_EQ(napredak.pozivi.back(), std::make_pair(sadrzaj.size(), sadrzaj.size()));
}

// Many commands in one block: the load asks its progress every KomandiPoNapretku
// commands, not only between blocks, so that Cancel is answered however much each
// command costs; said stop, it stops there. Read alone and with helpers.
struct TRedNapretka {
  const char* ime;
  int komandi;
};

class NapredakPoKomandama : public testing::TestWithParam<TRedNapretka> {};

TEST_P(NapredakPoKomandama, PitaSvakihHiljaduKomandi) {
  constexpr std::string_view Komanda = "PU0,0;";
  TPrivremeniDirektorij privremeni("plavora-ucitavanje");
  std::string sadrzaj = "IN;";
  for (int i = 0; i < GetParam().komandi; ++i) sadrzaj += Komanda;
  const auto fajl = privremeni.Napisi("komande.hpgl", sadrzaj);
  const std::uint64_t najveciKorak = TLekserHpgl::KomandiPoNapretku * Komanda.size() + 3;
  TSkladiste s;
  TSnimacPoruka poruke;
  TSnimacNapretka napredak;
  ASSERT_EQ(UcitajCrtez(s, poruke, fajl, TIzborFormata::Hpgl, &napredak), TFormat::Hpgl);
  ASSERT_FALSE(napredak.pozivi.empty());
  EXPECT_LE(napredak.pozivi.front().first, najveciKorak);
  for (std::size_t i = 1; i < napredak.pozivi.size(); ++i) {
    EXPECT_GT(napredak.pozivi[i].first, napredak.pozivi[i - 1].first) << i;
    EXPECT_LE(napredak.pozivi[i].first - napredak.pozivi[i - 1].first, najveciKorak) << i;
  }
  EXPECT_EQ(napredak.pozivi.back(), std::make_pair(sadrzaj.size(), sadrzaj.size()));

  TSnimacNapretka stani(3);
  EXPECT_THROW(UcitajCrtez(s, poruke, fajl, TIzborFormata::Hpgl, &stani), TPrekidUcitavanja);
  ASSERT_EQ(stani.pozivi.size(), 3u);
  EXPECT_LE(stani.pozivi.back().first, 3 * najveciKorak);
  EXPECT_EQ(s.BrojLinija, 0);
}

INSTANTIATE_TEST_SUITE_P(, NapredakPoKomandama,
                         testing::Values(TRedNapretka{"jedan_citac", 20'000}, TRedNapretka{"s_pomocnicima", 300'000}),
                         ImeReda());

// One FP of a long polygon of plain pairs, the file's last command: its shape is copied,
// rounded, stored and then measured with the progress asked again and again at the
// point the read stands, not only between commands; stopped there or in the measuring,
// the load leaves the store empty.
TEST(UcitavanjeHpgl, DugiOblikPitaZaNapredak) {
  TPrivremeniDirektorij privremeni("plavora-ucitavanje");
  std::string sadrzaj = "IN;PA0,0;PM0;PD";
  for (int i = 1; i <= 300'000; ++i) sadrzaj += std::to_string(i) + (i % 2 ? ",1," : ",0,");
  sadrzaj += "0,0;PM2;FP;";
  const auto fajl = privremeni.Napisi("oblik.hpgl", sadrzaj);
  TSkladiste s;
  TSnimacPoruka poruke;
  TSnimacNapretka napredak;
  ASSERT_EQ(UcitajCrtez(s, poruke, fajl, TIzborFormata::Hpgl, &napredak), TFormat::Hpgl);
  ASSERT_EQ(s.BrojLinija, 1);
  std::size_t prvoPonovljeno = 0;
  std::size_t ponovljenih = 0;
  for (std::size_t i = 1; i < napredak.pozivi.size(); ++i) {
    if (napredak.pozivi[i].first != napredak.pozivi[i - 1].first) continue;
    if (ponovljenih++ == 0) prvoPonovljeno = i;
  }
  EXPECT_GE(ponovljenih, 4u);

  for (const std::size_t dozvoljeno : {prvoPonovljeno + 1, napredak.pozivi.size()}) {
    SCOPED_TRACE(dozvoljeno);
    TSnimacNapretka stani(dozvoljeno);
    EXPECT_THROW(UcitajCrtez(s, poruke, fajl, TIzborFormata::Hpgl, &stani), TPrekidUcitavanja);
    EXPECT_EQ(stani.pozivi.size(), dozvoljeno);
    EXPECT_EQ(s.BrojLinija, 0);
    EXPECT_EQ(s.MaxX, 0);
  }
}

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

struct TIzborBezFajla {
  const char* ime;
  TIzborFormata izbor;
};

class UcitavanjeBezFajla : public testing::TestWithParam<TIzborBezFajla> {};

// The file is opened once, before any rules are chosen: one that is not there is "File
// not found" with every choice, and the store a load leaves is empty, as after any
// failed read.
TEST_P(UcitavanjeBezFajla, PraznoSkladiste) {
  TPrivremeniDirektorij privremeni("plavora-ucitavanje");
  TSkladiste s;
  TSnimacPoruka poruke;
  UcitajCrtez(s, poruke, privremeni.Napisi("kvadrat.plt", "PU0 0;\r\nPD10 0;\r\nPD10 10;\r\nPD0 0;\r\n"));
  ASSERT_EQ(s.BrojLinija, 1);
  OcekujGresku(TVrstaGreske::UlazIzlaz, tekst::FajlNijePronadjen,
               [&] { UcitajCrtez(s, poruke, privremeni.Put() / "nema.plt", GetParam().izbor); });
  EXPECT_EQ(s.BrojLinija, 0);
  EXPECT_EQ(s.MaxX, 0);
  EXPECT_EQ(s.IzabranaLinija, 1);
  EXPECT_TRUE(poruke.Zapis.empty());
}

INSTANTIATE_TEST_SUITE_P(, UcitavanjeBezFajla,
                         testing::Values(TIzborBezFajla{"auto", TIzborFormata::Auto},
                                         TIzborBezFajla{"zapisi", TIzborFormata::Plt},
                                         TIzborBezFajla{"hpgl", TIzborFormata::Hpgl}),
                         ImeReda());

}  // namespace
