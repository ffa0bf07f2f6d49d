// The texts of the result boxes: positions, scaling by the reference length, and the
// cases that give no results.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/izlaz/rezultati.h"
#include "core/mjerenje/mjerilo.h"
#include "core/skladiste/linije.h"
#include "tests/pomocne.h"

namespace {

// Three lines with measurements set by hand: an open line of length 100, a closed
// 10 × 10 square, and a single vertex of length 0.
class TekstoviRezultata : public testing::Test {
 public:
  static constexpr int Otvorena = 1;
  static constexpr int Kvadrat = 2;
  static constexpr int Tacka = 3;

 protected:

  void SetUp() override {
    DodajTjemena(s, {{0, 0}, {100, 0}});
    Izmjeri(Otvorena, 100.0L, 0.0L, 0.0L);
    DodajTjemena(s, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    Izmjeri(Kvadrat, 40.0L, 100.0L, 10.0L);
    DodajTjemena(s, {{5, 5}});
    Izmjeri(Tacka, 0.0L, 0.0L, 0.0L);
  }

  void Izmjeri(int i, long double duzina, long double povrsina, long double duzinaSrednje) {
    TLinija& linija = s.Linija(i);
    linija.Duzina = SpremiReal48(duzina);
    linija.Povrsina = SpremiReal48(povrsina);
    linija.DuzinaSrednje = SpremiReal48(duzinaSrednje);
  }

  TTekstoviRezultata Izracunaj(int izabrana, int referentna, long double refDuzina, char znak = '.') {
    s.IzabranaLinija = static_cast<std::int16_t>(izabrana);
    s.ReferentnaLinija = static_cast<std::int16_t>(referentna);
    s.RefDuzina = SpremiReal48(refDuzina);
    return IzracunajTekstove(s, znak);
  }

  TSkladiste s;
};

void OcekujBezRezultata(const TTekstoviRezultata& t) {
  EXPECT_EQ(t.Duzina, "");
  EXPECT_EQ(t.Povrsina, "");
  EXPECT_EQ(t.DuzinaSrednje, "");
}

TEST(TekstoviPraznogSkladista, SviSuPrazniIPoredRefDuzine) {
  TSkladiste s;
  s.IzabranaLinija = 1;
  s.ReferentnaLinija = 1;
  s.RefDuzina = SpremiReal48(10.0L);
  const TTekstoviRezultata t = IzracunajTekstove(s, '.');
  EXPECT_EQ(t.PolozajIzabrane, "");
  EXPECT_EQ(t.PolozajReferentne, "");
  OcekujBezRezultata(t);
}

TEST_F(TekstoviRezultata, BezRefDuzinePokazujeSamoPolozaje) {
  const TTekstoviRezultata t = Izracunaj(Otvorena, Kvadrat, 0.0L);
  EXPECT_EQ(t.PolozajIzabrane, "1 / 3");
  EXPECT_EQ(t.PolozajReferentne, "2 / 3");
  OcekujBezRezultata(t);
}

TEST_F(TekstoviRezultata, OtvorenaLinijaImaSamoDuzinu) {
  // k = 20 / 40: the open line of 100 units is 50 in the user's unit.
  const TTekstoviRezultata t = Izracunaj(Otvorena, Kvadrat, 20.0L);
  EXPECT_EQ(t.Duzina, "50.00000");
  EXPECT_EQ(t.Povrsina, "");
  EXPECT_EQ(t.DuzinaSrednje, "");
}

TEST_F(TekstoviRezultata, ZatvorenaLinijaImaPovrsinuSaKvadratomFaktora) {
  // k = 300 / 100 = 3: length and mean line scale by 3, the area by 9.
  const TTekstoviRezultata t = Izracunaj(Kvadrat, Otvorena, 300.0L);
  EXPECT_EQ(t.Duzina, "120.00000");
  EXPECT_EQ(t.Povrsina, "900.00000");
  EXPECT_EQ(t.DuzinaSrednje, "30.00000");
}

TEST_F(TekstoviRezultata, IzabranaJeReferentnaPokazujeRefDuzinu) {
  // A length with no short binary form, so that k is not exact.
  Izmjeri(Otvorena, 3.0L * std::sqrt(2.0L), 0.0L, 0.0L);
  EXPECT_EQ(Izracunaj(Otvorena, Otvorena, 10.0L).Duzina, "10.00000");
}

TEST_F(TekstoviRezultata, PiseRegionalniSeparator) {
  const TTekstoviRezultata t = Izracunaj(Kvadrat, Kvadrat, 12.5L, ',');
  EXPECT_EQ(t.PolozajIzabrane, "2 / 3");
  EXPECT_EQ(t.Duzina, "12,50000");
  EXPECT_EQ(t.Povrsina, "9,76563");  // 100 × (12.5 / 40)^2 = 9.765625
  EXPECT_EQ(t.DuzinaSrednje, "3,12500");
}

TEST_F(TekstoviRezultata, ReferentnaLinijaBezDuzineNeDajeRezultate) {
  const TTekstoviRezultata t = Izracunaj(Kvadrat, Tacka, 10.0L);
  EXPECT_EQ(t.PolozajIzabrane, "2 / 3");
  EXPECT_EQ(t.PolozajReferentne, "3 / 3");
  OcekujBezRezultata(t);
}

struct TPrimjerIndeksa {
  const char* ime;
  int izabrana;
  int referentna;
  const char* edit1;
  const char* edit2;
};

class IndeksVanUcitanih : public TekstoviRezultata, public testing::WithParamInterface<TPrimjerIndeksa> {};

// After a failed load an index can point past the lines that exist; it shows no
// position and gives no results, and no line beyond BrojLinija is read.
TEST_P(IndeksVanUcitanih, NijeLinija) {
  const auto& p = GetParam();
  s.UkloniZadnjuLiniju();  // line 3 existed: its index is now past BrojLinija
  const TTekstoviRezultata t = Izracunaj(p.izabrana, p.referentna, 10.0L);
  EXPECT_EQ(t.PolozajIzabrane, p.edit1);
  EXPECT_EQ(t.PolozajReferentne, p.edit2);
  OcekujBezRezultata(t);
}

INSTANTIATE_TEST_SUITE_P(, IndeksVanUcitanih,
    testing::Values(TPrimjerIndeksa{"izabrana_iza_zadnje", 3, 1, "", "1 / 2"},
                    TPrimjerIndeksa{"referentna_iza_zadnje", 2, 3, "2 / 2", ""},
                    TPrimjerIndeksa{"izabrana_nula", 0, 1, "", "1 / 2"},
                    TPrimjerIndeksa{"referentna_van_tabele", 1, 1001, "1 / 2", ""},
                    TPrimjerIndeksa{"obje_negativne", -1, -1, "", ""}),
    ImeReda());

TEST(TekstoviPunogSkladista, PolozajiPrveIZadnjeOdHiljadu) {
  TSkladiste s;
  for (int i = 0; i < MaksLinija; ++i) s.DodajLiniju(i, 0);
  s.IzabranaLinija = 1;
  s.ReferentnaLinija = 1000;
  const TTekstoviRezultata t = IzracunajTekstove(s, '.');
  EXPECT_EQ(t.PolozajIzabrane, "1 / 1000");
  EXPECT_EQ(t.PolozajReferentne, "1000 / 1000");
}

// ---------------------------------------------------------------------------------------
// The numbers of any line, on a store whose selection they do not touch

struct TPrimjerFaktora {
  const char* ime;
  long double refDuzina;
  int referentna;
  std::optional<long double> k;
};

class FaktorRezultata : public TekstoviRezultata,
                        public testing::WithParamInterface<TPrimjerFaktora> {};

TEST_P(FaktorRezultata, SamoSaDuzinomIReferentnomLinijom) {
  const auto& p = GetParam();
  s.RefDuzina = SpremiReal48(p.refDuzina);
  EXPECT_EQ(IzracunajFaktor(s, p.referentna), p.k);
}

INSTANTIATE_TEST_SUITE_P(, FaktorRezultata,
    testing::Values(
        TPrimjerFaktora{"po_kvadratu", 20.0L, TekstoviRezultata::Kvadrat, 0.5L},
        TPrimjerFaktora{"po_otvorenoj", 300.0L, TekstoviRezultata::Otvorena, 3.0L},
        TPrimjerFaktora{"bez_ref_duzine", 0.0L, TekstoviRezultata::Kvadrat, std::nullopt},
        TPrimjerFaktora{"referentna_bez_duzine", 20.0L, TekstoviRezultata::Tacka, std::nullopt},
        TPrimjerFaktora{"referentna_nula", 20.0L, 0, std::nullopt},
        TPrimjerFaktora{"referentna_iza_zadnje", 20.0L, 4, std::nullopt}),
    ImeReda());

TEST_F(TekstoviRezultata, LinijaUPloterskimJedinicamaIPoFaktoru) {
  const TBrojeviLinije kvadrat = IzracunajLiniju(s, Kvadrat, 3.0L);
  EXPECT_EQ(kvadrat.Indeks, Kvadrat);
  EXPECT_EQ(kvadrat.BrojTjemena, 5);
  EXPECT_TRUE(kvadrat.Zatvorena);
  EXPECT_EQ(kvadrat.Duzina, 40.0L);
  EXPECT_EQ(kvadrat.Povrsina, 100.0L);
  EXPECT_EQ(kvadrat.DuzinaSrednje, 10.0L);
  EXPECT_EQ(kvadrat.DuzinaK, 120.0L);
  EXPECT_EQ(kvadrat.PovrsinaK, 900.0L);
  EXPECT_EQ(kvadrat.DuzinaSrednjeK, 30.0L);

  // An open line has only a length in the user's unit.
  const TBrojeviLinije otvorena = IzracunajLiniju(s, Otvorena, 3.0L);
  EXPECT_FALSE(otvorena.Zatvorena);
  EXPECT_EQ(otvorena.DuzinaK, 300.0L);
  EXPECT_EQ(otvorena.PovrsinaK, std::nullopt);
  EXPECT_EQ(otvorena.DuzinaSrednjeK, std::nullopt);

  // A single vertex is closed, but has no area.
  const TBrojeviLinije tacka = IzracunajLiniju(s, Tacka, 3.0L);
  EXPECT_TRUE(tacka.Zatvorena);
  EXPECT_EQ(tacka.DuzinaK, 0.0L);
  EXPECT_EQ(tacka.PovrsinaK, std::nullopt);

  const TBrojeviLinije bezFaktora = IzracunajLiniju(s, Kvadrat, std::nullopt);
  EXPECT_EQ(bezFaktora.Duzina, 40.0L);
  EXPECT_EQ(bezFaktora.DuzinaK, std::nullopt);
  EXPECT_EQ(bezFaktora.PovrsinaK, std::nullopt);
  EXPECT_EQ(bezFaktora.DuzinaSrednjeK, std::nullopt);
}

TEST_F(TekstoviRezultata, LinijaVanUcitanihJeGreskaOpsega) {
  s.UkloniZadnjuLiniju();
  for (const int indeks : {0, Tacka, MaksLinija + 1})
    OcekujGreskuOpsega([&] { IzracunajLiniju(s, indeks, 1.0L); });
}

// The texts of a given pair are those of the store with that pair selected, and the
// store's own selection plays no part.
TEST_F(TekstoviRezultata, ZadanParNeGledaIzborSkladista) {
  const TTekstoviRezultata poIzboru = Izracunaj(Kvadrat, Otvorena, 300.0L);
  s.IzabranaLinija = Tacka;
  s.ReferentnaLinija = Tacka;
  const TTekstoviRezultata zadan = IzracunajTekstove(s, Kvadrat, Otvorena, '.');
  EXPECT_EQ(zadan.PolozajIzabrane, poIzboru.PolozajIzabrane);
  EXPECT_EQ(zadan.PolozajReferentne, poIzboru.PolozajReferentne);
  EXPECT_EQ(zadan.Duzina, "120.00000");
  EXPECT_EQ(zadan.Povrsina, "900.00000");
  EXPECT_EQ(zadan.DuzinaSrednje, "30.00000");
  EXPECT_EQ(s.IzabranaLinija, Tacka);
}

// ---------------------------------------------------------------------------------------
// The plot's scale 1:N: millimetres of the real object while no reference length is
// typed; a typed one wins.

struct TPrimjerMjerila {
  const char* ime;
  const char* mjerilo;     // as typed
  long double refDuzina;  // 0: none typed
  TIzvorFaktora izvor;
  const char* duzina;      // Edit4 of the square, 40 units round, 100 square units
  const char* povrsina;    // Edit5
};

class MjeriloRezultata : public TekstoviRezultata,
                         public testing::WithParamInterface<TPrimjerMjerila> {};

TEST_P(MjeriloRezultata, MilimetriBezRefDuzine) {
  const auto& p = GetParam();
  s.Mjerilo = ProcitajMjerilo(p.mjerilo).value_or(0.0L);
  const TTekstoviRezultata t = Izracunaj(Kvadrat, Otvorena, p.refDuzina);
  EXPECT_EQ(IzvorFaktora(s), p.izvor);
  EXPECT_EQ(t.Duzina, p.duzina);
  EXPECT_EQ(t.Povrsina, p.povrsina);
}

INSTANTIATE_TEST_SUITE_P(, MjeriloRezultata,
    testing::Values(
        // 40 units at 1:40 are 40 mm, 100 square units 100 mm^2.
        TPrimjerMjerila{"jedan_milimetar_po_jedinici", "40", 0.0L, TIzvorFaktora::Mjerilo, "40.00000", "100.00000"},
        TPrimjerMjerila{"pedeset", "50", 0.0L, TIzvorFaktora::Mjerilo, "50.00000", "156.25000"},
        TPrimjerMjerila{"decimalni_zarez", " 2,5 ", 0.0L, TIzvorFaktora::Mjerilo, "2.50000", "0.39063"},
        TPrimjerMjerila{"decimalna_tacka", "0.5", 0.0L, TIzvorFaktora::Mjerilo, "0.50000", "0.01563"},
        TPrimjerMjerila{"ref_duzina_pobjedjuje", "50", 300.0L, TIzvorFaktora::RefDuzina, "120.00000", "900.00000"},
        TPrimjerMjerila{"nula_nije_mjerilo", "0", 0.0L, TIzvorFaktora::Nema, "", ""},
        TPrimjerMjerila{"negativno_nije_mjerilo", "-50", 0.0L, TIzvorFaktora::Nema, "", ""},
        TPrimjerMjerila{"tekst_nije_mjerilo", "1:50", 0.0L, TIzvorFaktora::Nema, "", ""},
        TPrimjerMjerila{"prazno", "", 0.0L, TIzvorFaktora::Nema, "", ""}),
    ImeReda());

// The drawing of a 4000-unit square plotted at 1:50: 20 m round, 25 m^2.
TEST(MjeriloCrteza, KvadratNaPedeset) {
  TSkladiste s;
  DodajTjemena(s, {{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}, {0, 0}});
  s.Linija(1).Duzina = SpremiReal48(16000.0L);
  s.Linija(1).Povrsina = SpremiReal48(16000000.0L);
  s.Mjerilo = 50.0L;
  const TBrojeviLinije b = IzracunajLiniju(s, 1, IzracunajFaktor(s, 1));
  EXPECT_EQ(b.DuzinaK, 20000.0L);
  EXPECT_EQ(b.PovrsinaK, 25000000.0L);
}

}  // namespace
