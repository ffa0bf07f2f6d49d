// The HP-GL reader: syntax, pen and modes, shapes, scaling and placement, encoded
// polylines, labels and escapes, pages, limits, errors, and which files hold HP-GL.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/brzina/niti.h"
#include "core/citaci/hpgl.h"
#include "core/mjerenje/mjerenje.h"
#include "core/osnova/real48.h"
#include "core/osnova/tekstovi.h"
#include "tests/neuspjela_alokacija.h"
#include "tests/pomocne.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> OkvirNaKraju = {ZvukUpozorenja, OkvirGreske};

class Hpgl : public TCitanjeFajla {
 protected:
  Hpgl() : TCitanjeFajla("crtez.hpgl") {}
  void Procitaj(const std::string& sadrzaj, TNapredak* napredak = nullptr) {
    ProcitajHpglFajl(s_, poruke_, Napisi(sadrzaj), napredak);
  }
};

// ---------------------------------------------------------------- text in, lines out

struct TPrimjer {
  const char* ime;
  std::string sadrzaj;
  TLinije linije;  // after the shift
  bool okvirGreske = false;
};

class CitanjeHpgl : public Hpgl, public testing::WithParamInterface<TPrimjer> {};

TEST_P(CitanjeHpgl, CrtaLinije) {
  const auto& p = GetParam();
  s_.DodajLiniju(1, 1);  // an earlier drawing, which the read must replace
  Procitaj(p.sadrzaj);
  EXPECT_EQ(Linije(), p.linije);
  EXPECT_EQ(poruke_.Zapis, p.okvirGreske ? OkvirNaKraju : std::vector<std::string>{});
}

const TLinije BezijerOdNule = {{{0, 0}, {1, 10}, {5, 17}, {9, 21}, {15, 22}, {21, 21}, {25, 17}, {29, 10}, {30, 0}}};
const TLinije Kvadrat10 = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}};

INSTANTIATE_TEST_SUITE_P(
    Sintaksa, CitanjeHpgl,
    testing::Values(
        TPrimjer{"zarezi_razmaci_i_redovi", "IN;\nPU 10 20 PD 30,20 ,\r\n 30 40;", {{{0, 0}, {20, 0}, {20, 20}}}},
        TPrimjer{"bez_tacka_zareza_i_bez_redova", "INPU0,0PD10,0PD10,10PU", {{{0, 0}, {10, 0}, {10, 10}}}},
        TPrimjer{"mala_slova", "in;pu0,0;pd5,5;", {{{0, 0}, {5, 5}}}},
        TPrimjer{"zalutali_znakovi_razdvajaju", "PU0,0;PD10:0/5,5;", {{{0, 0}, {10, 0}, {5, 5}}}},
        TPrimjer{"decimale_i_predznaci", "PU+0.4,-0.4;PD10.6,.2;", {{{0, 0}, {11, 0}}}},
        TPrimjer{"nepoznata_komanda_preskocena", "PU0,0;XX1,2,\"a;b\",3;ZZ;PD10,0;", {{{0, 0}, {10, 0}}}},
        TPrimjer{"komentar_s_tacka_zarezom_u_navodnicima", "CO\"PD9,9;\";PU0,0;PD10,0;", {{{0, 0}, {10, 0}}}},
        TPrimjer{"samo_oznake", "IN;SP1;PU100,100;LBHello\x03;SP0;", {}},
        TPrimjer{"prazan_fajl", "", {}}),
    ImeReda());

INSTANTIATE_TEST_SUITE_P(
    PeroIModovi, CitanjeHpgl,
    testing::Values(
        TPrimjer{"relativni_kvadrat", "PU100,100;PR;PD10,0,0,10,-10,0,0,-10;", Kvadrat10},
        // PR stays in force into the next command; the pen stays down through PA and PR.
        TPrimjer{"mod_i_pero_se_nose", "PU0,0;PD;PA10,0;PR5,5;PU;PD0,5;", {{{0, 0}, {10, 0}, {15, 5}, {15, 10}}}},
        TPrimjer{"podizanje_bez_pomaka_nastavlja", "PU0,0;PD10,0;PU10,0;PD10,10;", {{{0, 0}, {10, 0}, {10, 10}}}},
        TPrimjer{"kvadrat_dio_po_dio_je_zatvoren",
                 "PU0,0;PD10,0;PU;PD10,10;PU10,10;PD0,10;PU;PD0,0;", Kvadrat10},
        TPrimjer{"podizanje_s_pomakom_dijeli", "PU0,0;PD10,0;PU20,0;PD30,0;", {{{0, 0}, {10, 0}}, {{20, 0}, {30, 0}}}},
        TPrimjer{"zatvorena_se_ne_nastavlja", "PU0,0;PD10,0,10,10,0,0;PU;PD5,0;",
                 {{{0, 0}, {10, 0}, {10, 10}, {0, 0}}, {{0, 0}, {5, 0}}}},
        TPrimjer{"promjena_pera_dijeli", "PU0,0;PD10,0;SP2;PD20,0;", {{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}}},
        // After IN the pen is up: PA moves to the next line's start without drawing.
        TPrimjer{"IN_dize_pero", "PU0,0;PD10,0;IN;PA20,0;PD30,0;", {{{0, 0}, {10, 0}}, {{20, 0}, {30, 0}}}},
        TPrimjer{"IN_dize_pero_i_vraca_apsolutno", "PR;PU5,0;PD5,0;IN;PU0,0;PD3,0;", {{{5, 0}, {10, 0}}, {{0, 0}, {3, 0}}}},
        TPrimjer{"spusteno_pero_bez_pomaka_ne_crta", "PU5,5;PD;PU;", {}},
        TPrimjer{"pomak_u_mjestu_je_tacka", "PU5,5;PD5,5;", {{{0, 0}, {0, 0}}}},
        TPrimjer{"polovina_ide_parnom", "IP0,0,1000,1000;SC0,400,0,400;PU0,0;PD1,0,3,0;", {{{0, 0}, {2, 0}, {8, 0}}}}),
    ImeReda());

INSTANTIATE_TEST_SUITE_P(
    Skaliranje, CitanjeHpgl,
    testing::Values(
        // 100 user units across P1..P2 of 4000 plotter units: 40 each way.
        TPrimjer{"kvadrat_u_jedinicama_korisnika", "IN;IP0,0,4000,4000;SC0,100,0,100;PU0,0;PD100,0,100,100,0,100,0,0;",
                 {{{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}, {0, 0}}}},
        TPrimjer{"relativno_u_jedinicama_korisnika", "IP0,0,1000,2000;SC0,10,0,10;PU0,0;PR;PD1,1;",
                 {{{0, 0}, {100, 200}}}},
        // Isotropic: 100 units per user unit in both axes, the 1000 left over split in half.
        TPrimjer{"izotropno_u_sredini", "IP0,0,2000,1000;SC0,10,0,10,1;PU0,0;PD10,10;SC;PU0,0;PD0,1;",
                 {{{500, 0}, {1500, 1000}}, {{0, 0}, {0, 1}}}},
        TPrimjer{"izotropno_lijevo_dolje", "IP0,0,2000,1000;SC0,10,0,10,1,0,0;PU0,0;PD10,10;SC;PU0,0;PD0,1;",
                 {{{0, 0}, {1000, 1000}}, {{0, 0}, {0, 1}}}},
        TPrimjer{"faktor_od_xmin_ymin", "IP100,100;SC5,2,7,3,2;PU5,7;PD15,17;SC;PU100,100;PD100,99;",
                 {{{0, 1}, {20, 31}}, {{0, 1}, {0, 0}}}},
        TPrimjer{"faktor_tacke", "IP100,100;SC0,2,0,3,2;PU0,0;PD10,10;SC;PU100,100;PD100,99;",
                 {{{0, 1}, {20, 31}}, {{0, 1}, {0, 0}}}},
        // IR in percent of the 10000 x 7200 frame.
        TPrimjer{"PS_mijenja_okvir", "PS2000,1000;SC0,10,0,10;PU0,0;PD10,10;", {{{0, 0}, {2000, 1000}}}},
        TPrimjer{"IR_postotci_okvira", "IR0,0,50,50;SC0,10,0,10;PU0,0;PD10,10;", {{{0, 0}, {5000, 3600}}}},
        TPrimjer{"IP_dvije_razlicite_vrijednosti", "IP0,0,100,100;IP50,20;SC0,1,0,1;PU0,0;PD1,1;SC;PU0,0;PD0,1;",
                 {{{50, 20}, {150, 120}}, {{0, 0}, {0, 1}}}},
        TPrimjer{"IP_sa_dvije_vrijednosti_nosi_P2", "IP0,0,100,100;IP50,50;SC0,1,0,1;PU0,0;PD1,1;SC;PU0,0;PD0,1;",
                 {{{50, 50}, {150, 150}}, {{0, 0}, {0, 1}}}},
        TPrimjer{"RO90_okrece_suprotno_satu", "RO90;PU0,0;PD100,0;PD100,10;", {{{10, 0}, {10, 100}, {0, 100}}}},
        TPrimjer{"RO180", "RO180;PU0,0;PD100,0,100,10;", {{{100, 10}, {0, 10}, {0, 0}}}},
        // P1 and P2 keep their values through RO: the user units stay 100 plotter units.
        TPrimjer{"RO_ne_mijenja_P1_P2", "IN;IP0,0,1000,1000;SC0,10,0,10;RO90;PA0,0;PD10,10;", {{{1000, 0}, {0, 1000}}}}),
    ImeReda());

INSTANTIATE_TEST_SUITE_P(
    Oblici, CitanjeHpgl,
    testing::Values(
        TPrimjer{"EA_pravougaonik", "PU10,10;EA30,20;", {{{0, 0}, {20, 0}, {20, 10}, {0, 10}, {0, 0}}}},
        TPrimjer{"ER_relativno_pero_ostaje", "PU10,10;ER-10,10;PD20,10;",
                 {{{10, 0}, {0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{10, 0}, {20, 0}}}},
        TPrimjer{"RA_pa_EA_jedna_linija", "PU10,10;RA30,20;EA30,20;", {{{0, 0}, {20, 0}, {20, 10}, {0, 10}, {0, 0}}}},
        TPrimjer{"PM_poligon_popunjen_i_obrubljen", "PU0,0;PM0;PD100,0,100,100;PM2;FP;EP;",
                 {{{0, 0}, {100, 0}, {100, 100}, {0, 0}}}},
        TPrimjer{"PM_dva_podpoligona", "PU0,0;PM0;PD10,0,10,10;PM1;PU20,0;PD30,0,30,10;PM2;EP;",
                 {{{0, 0}, {10, 0}, {10, 10}, {0, 0}}, {{20, 0}, {30, 0}, {30, 10}, {20, 0}}}},
        TPrimjer{"PM_bez_EP_ne_crta", "PU0,0;PM0;PD10,0,10,10;PM2;", {}},
        // A negative radius starts the circle on the negative x axis of its centre.
        TPrimjer{"CI_negativan_od_minus_r", "PU0,0;CI-100,90;", {{{0, 100}, {100, 0}, {200, 100}, {100, 200}, {0, 100}}}},
        // The knife's swivel before the square and the overcut after it are left out,
        // and with them the swivel's place in the drawing's extent.
        TPrimjer{"rezac_bez_zakretanja_i_preklopa", "PU-5,-5;PD0,0,1000,0,1000,1000,0,1000,0,0,40,0;",
                 {{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}}},
        // Ticks 0.5 % of P2 - P1 each way unless TL says; the pen stays where it was.
        TPrimjer{"XT_YT_crtice", "IN;IP0,0,1000,2000;PU100,100;XT;TL10,5;PD200,100;YT;",
                 {{{0, 0}, {0, 20}}, {{0, 10}, {100, 10}}, {{50, 10}, {200, 10}}}},
        TPrimjer{"TL_jedna_vrijednost_samo_gore", "IN;PU0,0;TL2;XT;TL;YT;", {{{50, 0}, {50, 144}}, {{0, 0}, {100, 0}}}},
        TPrimjer{"XT_u_modu_poligona", "IN;PU0,0;PM0;XT;PD10,0;PM2;XT;", {{{0, 0}, {0, 72}}}},
        TPrimjer{"EW_isjecak", "PU0,0;EW100,0,90,45;", {{{0, 0}, {100, 0}, {71, 71}, {0, 100}, {0, 0}}}},
        TPrimjer{"AA_luk_od_pera", "PU100,0;PD;AA0,0,90,45;", {{{100, 0}, {71, 71}, {0, 100}}}},
        TPrimjer{"AR_luk_s_relativnim_centrom", "PU100,0;PD;AR-100,0,-90,90;", {{{100, 100}, {0, 0}}}},
        TPrimjer{"AT_kroz_tri_tacke", "PU0,0;PD;AT50,50,100,0,90;", {{{0, 0}, {50, 50}, {100, 0}}}},
        TPrimjer{"aa_malim_slovima", "pu100,0;pd;aa0,0,90,45;", {{{100, 0}, {71, 71}, {0, 100}}}},
        TPrimjer{"ar_malim_slovima", "pu100,0;pd;ar-100,0,-90,90;", {{{100, 100}, {0, 0}}}},
        TPrimjer{"at_malim_slovima", "pu0,0;pd;at50,50,100,0,90;", {{{0, 0}, {50, 50}, {100, 0}}}},
        TPrimjer{"AT_na_pravoj_je_duz", "PU0,0;PD;AT5,0,10,0;", {{{0, 0}, {10, 0}}}},
        TPrimjer{"PM_jednom_i_kad_je_medju_njima_linija", "PU0,0;PM0;PD10,0,10,10;PM2;FP;PU20,20;PD30,30;EP;",
                 {{{0, 0}, {10, 0}, {10, 10}, {0, 0}}, {{20, 20}, {30, 30}}}},
        // (0,0) to (30,0) around (0,30) and (30,30): x = 30 t^2 (3 - 2t), y = 90 t (1 - t),
        // in 8 chords, the most that keep within half a unit of the curve.
        TPrimjer{"BZ_bezijer", "PU0,0;PD;BZ0,30,30,30,30,0;", BezijerOdNule},
        TPrimjer{"BR_relativno_od_pera", "PU10,10;PD;BR0,30,30,30,30,0;", BezijerOdNule}),
    ImeReda());

// Encoded values: 2n for n, 2n + 1 for -n, least significant digit first. 8-bit: 100
// is 200 = 8 + 3 * 64, "G" (63 + 8) then the last digit 191 + 3; 0 is the last digit 191.
// 7-bit: 200 = 8 + 6 * 32, "G" then 95 + 6 = "e"; 0 is "_"; -100 is 201, "He".
INSTANTIATE_TEST_SUITE_P(
    KodiraniPoligon, CitanjeHpgl,
    testing::Values(
        TPrimjer{"osmobitni", "PU0,0;PE<=\xBF\xBFG\xC2\xBF\xBFG\xC2;", {{{0, 0}, {100, 0}, {100, 100}}}},
        TPrimjer{"sedmobitni", "PU0,0;PE7<=__Ge__Ge;", {{{0, 0}, {100, 0}, {100, 100}}}},
        TPrimjer{"sedmobitni_negativan", "PU0,0;PE7<=Ge_He_;", {{{100, 0}, {0, 0}}}},
        TPrimjer{"razlomljeni_bitovi", "PU0,0;PE7>a<=__Ge_;", {{{0, 0}, {50, 0}}}},
        TPrimjer{"odizanje_usred", "PU0,0;PE7Ge_<Ge_Ge_;", {{{0, 0}, {100, 0}}, {{200, 0}, {300, 0}}}},
        // The last digit's bounds: 95 and 126 in 7-bit form (0 and 31, so -15), 191 and
        // 254 in 8-bit form (0 and 63, so -31).
        TPrimjer{"sedmobitne_granice", "PU0,0;PE7__~~;", {{{15, 15}, {15, 15}, {0, 0}}}},
        TPrimjer{"osmobitne_granice", "PU0,0;PE\xBF\xBF\xFE\xFE;", {{{31, 31}, {31, 31}, {0, 0}}}},
        TPrimjer{"prekinut_par", "PU0,0;PE7Ge_Ge;PD300,0;", {{{0, 0}, {100, 0}, {300, 0}}}, true}),
    ImeReda());

INSTANTIATE_TEST_SUITE_P(
    OznakeIEscape, CitanjeHpgl,
    testing::Values(
        TPrimjer{"oznaka_do_ETX", "PU0,0;LBPD9,9;PU\x03PU0,0;PD10,0;", {{{0, 0}, {10, 0}}}},
        TPrimjer{"DT_mijenja_terminator", "DT#,1;PU0,0;LBPD9,9;\x03#PU0,0;PD10,0;DT;LBa#\x03PU10,0;PD10,10;",
                 {{{0, 0}, {10, 0}, {10, 10}}}},
        TPrimjer{"SM_znak_nije_komanda", "SMP;PU0,0;PD10,0;SM;PD10,10;", {{{0, 0}, {10, 0}, {10, 10}}}},
        TPrimjer{"PCL_omot", "\x1b%-12345X@PJL ENTER LANGUAGE=PCL\r\n\x1b" "E\x1b&l1O\x1b%0BIN;PU0,0;PD10,0;"
                             "\x1b%0A PD99,99 text\x1b*b3WPD;\x1b%1BPD10,10;\x1b" "E\x1b%-12345X",
                 {{{0, 0}, {10, 0}, {10, 10}}}},
        TPrimjer{"rasterski_podaci_nisu_komande", "\x1b" "E\x1b*b5W\x1b%0BPD\x1b%0BIN;PU0,0;PD10,0;", {{{0, 0}, {10, 0}}}},
        TPrimjer{"ravni_rastera_nisu_komande", "\x1b" "E\x1b*b16V\x1b%0BPU0,0;PD9,9;\x1b%0BIN;PU0,0;PD10,0;",
                 {{{0, 0}, {10, 0}}}},
        TPrimjer{"upravljanje_uredjajem", "\x1b.(\x1b.I81;;17:\x1b.N;19:\x1b.@:IN;PU0,0;PD10,0;\x1b.)", {{{0, 0}, {10, 0}}}}),
    ImeReda());

// A file of several pages: each page beside the one before it, 400 units apart, bottoms aligned.
INSTANTIATE_TEST_SUITE_P(
    Strane, CitanjeHpgl,
    testing::Values(
        TPrimjer{"strane_jedna_do_druge", "PU0,0;PD10,0;PG;PU5,5;PD5,15;FR;PU0,0;PD1,1;",
                 {{{0, 0}, {10, 0}}, {{410, 0}, {410, 10}}, {{810, 0}, {811, 1}}}},
        TPrimjer{"prazne_strane_bez_mjesta", "PG;PU0,0;PD10,0;PG;PG;", {{{0, 0}, {10, 0}}}}),
    ImeReda());

// Numbers of every length and form, each pair with enough bytes after it to be taken
// whole where it may be: a pair taken at once reads as the general way reads it.
std::string SRepom(std::string sadrzaj) { return sadrzaj + std::string(64, ' '); }

INSTANTIATE_TEST_SUITE_P(
    Brojevi, CitanjeHpgl,
    testing::Values(
        TPrimjer{"jedna_cifra", SRepom("PU0,0;PD1,2;"), {{{0, 0}, {1, 2}}}},
        TPrimjer{"osam_cifara", SRepom("PU0,0;PD12345678,87654321;"), {{{0, 0}, {12345678, 87654321}}}},
        TPrimjer{"devet_cifara", SRepom("PU0,0;PD123456789,987654321;"), {{{0, 0}, {123456789, 987654321}}}},
        TPrimjer{"deset_cifara", SRepom("PU0,0;PD1234567890,5,6,1234567891;"), {{{0, 0}, {1234567890, 5}, {6, 1234567891}}}},
        TPrimjer{"vodece_nule", SRepom("PU0,0;PD000000001,0000000002,00000012,0003;"),
                 {{{0, 0}, {1, 2}, {12, 3}}}},
        TPrimjer{"negativni", SRepom("PU0,0;PD-123456789,-7,-0,-0;"), {{{123456789, 7}, {0, 0}, {123456789, 7}}}},
        TPrimjer{"plus_i_tacka", SRepom("PU0,0;PD+7,8,5.5,6,9,6.5,1.,0;"), {{{0, 0}, {7, 8}, {6, 6}, {9, 6}, {1, 0}}}},
        TPrimjer{"razmaci_i_zarezi", SRepom("PU0,0;PD1 ,, 2 3    4,\r\n5,6;"), {{{0, 0}, {1, 2}, {3, 4}, {5, 6}}}},
        TPrimjer{"cijeli_parovi_i_poslije_decimalnog", SRepom("PU0,0;PD1,2,3.5,4,5,6,7,8;PD9,9;"),
                 {{{0, 0}, {1, 2}, {4, 4}, {5, 6}, {7, 8}, {9, 9}}}}),
    ImeReda());

INSTANTIATE_TEST_SUITE_P(
    Greske, CitanjeHpgl,
    testing::Values(
        TPrimjer{"neparan_broj_koordinata", "PU0,0;PD10,0,20;PD30,0;", {{{0, 0}, {10, 0}, {30, 0}}}, true},
        TPrimjer{"slovo_umjesto_broja", "PU0,0;PD10,A;PD20,0;", {{{0, 0}, {20, 0}}}, true},
        TPrimjer{"predznak_bez_cifara", "PU0,0;PD-,5;PD10,0;", {{{0, 0}, {10, 0}}}, true},
        TPrimjer{"nedozvoljena_vrijednost", "RO45;SC0,0,0,1;IP1,2,3;PU0,0;PD10,0;", {{{0, 0}, {10, 0}}}, true},
        TPrimjer{"okvir_jednom_za_vise_gresaka", "PU0,0;PD1;PD2;PD10,0;", {{{0, 0}, {10, 0}}}, true}),
    ImeReda());

// ---------------------------------------------------------------- circles and chords

struct TPrimjerKruga {
  const char* ime;
  const char* sadrzaj;
  int tjemena;  // chords + 1, closed
  std::int32_t precnik;
};

class KrugHpgl : public Hpgl, public testing::WithParamInterface<TPrimjerKruga> {};

// The circle's area is pi r^2 within the chords' shortfall: n chords cover
// n/2 sin(360/n) r^2, and rounding to units moves the outline by half a unit at most.
TEST_P(KrugHpgl, ZatvorenaLinijaTetiva) {
  const auto& p = GetParam();
  Procitaj(p.sadrzaj);
  ASSERT_EQ(s_.BrojLinija, 1);
  const TLinija& l = s_.Linija(1);
  EXPECT_EQ(l.BrojTjemena, p.tjemena);
  EXPECT_EQ(std::make_pair(l.X[1], l.Y[1]), std::make_pair(l.X[l.BrojTjemena], l.Y[l.BrojTjemena]));
  EXPECT_EQ(s_.MaxX, p.precnik);
  EXPECT_EQ(s_.MaxY, p.precnik);
  IzmjeriLinije(s_);
  const double r = p.precnik / 2.0;
  const double n = p.tjemena - 1;
  const double tetive = n / 2 * std::sin(2 * std::numbers::pi / n) * r * r;
  EXPECT_NEAR(static_cast<double>(UcitajReal48(l.Povrsina)), tetive, 2 * std::numbers::pi * r);
}

INSTANTIATE_TEST_SUITE_P(
    Krugovi, KrugHpgl,
    testing::Values(TPrimjerKruga{"CI_5_stepeni", "PU0,0;CI1000;", 73, 2000},
                    TPrimjerKruga{"CI_10_stepeni", "PU0,0;CI1000,10;", 37, 2000},
                    TPrimjerKruga{"CI_7_stepeni_vise_tetiva", "PU0,0;CI1000,7;", 53, 2000},
                    TPrimjerKruga{"CI_negativan_poluprecnik", "PU0,0;CI-500,90;", 5, 1000},
                    TPrimjerKruga{"CI_u_jedinicama_korisnika", "IP0,0,100,100;SC0,1,0,1;PU0,0;CI10,30;", 13, 2000},
                    TPrimjerKruga{"WG_pun_krug", "PU0,0;WG1000,0,360;", 73, 2000},
                    TPrimjerKruga{"CI_u_poligonu", "PU0,0;PM0;CI1000;PM2;FP;", 73, 2000}),
    ImeReda());

// ---------------------------------------------------------------- limits and failures

// A plot is read whole: past the record files' 1000 lines and 4096 vertices, without
// a warning.
TEST_F(Hpgl, ViseOdHiljaduLinijaCitaSeCijelo) {
  constexpr int Linija = 2 * MaksLinija + 1;
  std::string sadrzaj;
  for (int i = 0; i < Linija; ++i) sadrzaj += "PU0," + std::to_string(i) + ";PD5," + std::to_string(i) + ";";
  Procitaj(sadrzaj);
  ASSERT_EQ(s_.BrojLinija, Linija);
  EXPECT_EQ(s_.MaxY, Linija - 1);
  EXPECT_EQ(s_.Linija(Linija).Y[2], Linija - 1);
  EXPECT_EQ(poruke_.Zapis, std::vector<std::string>{});
}

TEST_F(Hpgl, DugaLinijaCitaSeCijela) {
  constexpr int Tjemena = MaksTjemena + 11;
  std::string puna = "PD";
  for (int i = 1; i < Tjemena - 1; ++i) puna += std::to_string(i) + ",0,";
  puna += "0,0;";
  Procitaj("PU0,0;" + puna + "PU0,5;" + puna);
  ASSERT_EQ(s_.BrojLinija, 2);
  for (int i = 1; i <= 2; ++i) {
    const TLinija& l = s_.Linija(i);
    ASSERT_EQ(l.BrojTjemena, Tjemena);
    EXPECT_EQ(l.X[MaksTjemena + 1], MaksTjemena);
    EXPECT_EQ(l.X[Tjemena - 1], Tjemena - 2);
    EXPECT_EQ(l.X[Tjemena], 0);
  }
  EXPECT_EQ(poruke_.Zapis, std::vector<std::string>{});
}

// Pages of long relative lines, more vertices than one thread moves: every run goes
// into its line batch by batch, past 4096, and each page lands beside the one before
// it (4101 units wide, 400 apart), bottoms at 0.
TEST_F(Hpgl, DugeRelativneLinijeNaStranama) {
  constexpr int Strana = 3;
  constexpr int LinijaPoStrani = 200;
  constexpr int Tjemena = MaksTjemena + 6;
  std::string potez;
  for (int j = 1; j < Tjemena - 1; ++j) potez += j % 2 == 1 ? "1,1," : "1,-1,";
  potez += "1,1;";
  std::string sadrzaj;
  for (int k = 0; k < Strana; ++k) {
    for (int i = 0; i < LinijaPoStrani; ++i)
      sadrzaj += "PA;PU" + std::to_string(-1000 * k) + ',' + std::to_string(500 * k + 3 * i) + ";PR;PD" + potez;
    sadrzaj += "PG;";
  }
  Procitaj(sadrzaj);
  ASSERT_EQ(s_.BrojLinija, Strana * LinijaPoStrani);
  EXPECT_EQ(s_.MaxX, Strana * (Tjemena - 1) + (Strana - 1) * 400);
  EXPECT_EQ(s_.MaxY, 3 * (LinijaPoStrani - 1) + 1);
  EXPECT_EQ(poruke_.Zapis, std::vector<std::string>{});
  for (int k = 0; k < Strana; ++k)
    for (int i = 0; i < LinijaPoStrani; ++i) {
      const TLinija& linija = s_.Linija(k * LinijaPoStrani + i + 1);
      ASSERT_EQ(linija.BrojTjemena, Tjemena);
      for (int j = 1; j <= Tjemena; ++j) {
        ASSERT_EQ(linija.X[j], k * (Tjemena - 1 + 400) + j - 1) << k << ' ' << i << ' ' << j;
        ASSERT_EQ(linija.Y[j], 3 * i + (j - 1) % 2) << k << ' ' << i << ' ' << j;
      }
    }
}

// A file large enough for the helpers, whose runs of pairs they copy into the lines
// later: a line far longer than the store's first piece of memory moves on while the
// copies into its old place are still to come, and still holds every vertex, as do the
// lines after it. Read also by this thread alone.
TEST_F(Hpgl, LinijaKojaPrerastaKomadImaSvaTjemena) {
  constexpr int Tjemena = 800000;
  const auto x = [](int j) { return j % 1000; };
  const auto y = [](int j) { return j / 1000; };
  std::string sadrzaj = "IN;PU0,0;";
  for (int j = 1; j < Tjemena;) {
    sadrzaj += "PD";
    for (int k = 0; k < 500 && j < Tjemena; ++k, ++j) sadrzaj += std::to_string(x(j)) + ',' + std::to_string(y(j)) + ',';
    sadrzaj.back() = ';';
  }
  sadrzaj += "PU0,0;PD3,4;";
  for (const int procesora : {BrojProcesora(), 1}) {
    SCOPED_TRACE(procesora);
    const TNaProcesorima procesori(procesora);
    Procitaj(sadrzaj);
    ASSERT_EQ(s_.BrojLinija, 2);
    const TLinija& l = s_.Linija(1);
    ASSERT_EQ(l.BrojTjemena, Tjemena);
    for (int j = 0; j < Tjemena; ++j) {
      ASSERT_EQ(l.X[j + 1], x(j)) << j;
      ASSERT_EQ(l.Y[j + 1], y(j)) << j;
    }
    const TLinija& druga = s_.Linija(2);
    EXPECT_EQ(druga.BrojTjemena, 2);
    EXPECT_EQ(druga.X[2], 3);
    EXPECT_EQ(druga.Y[2], 4);
    EXPECT_EQ(poruke_.Zapis, std::vector<std::string>{});
  }
}

// Memory running out in the middle of a plot fails the load as any load does: "Out of
// memory", and the store empty, the drawing before it gone too.
TEST_F(Hpgl, BezMemorijeUsredCrtezaNistaNeOstaje) {
  std::string sadrzaj = "IN;PU0,0;PD5,5;PU0,0;PD";
  for (int j = 1; j <= TSkladiste::LinijaUBloku * MaksTjemena; ++j) sadrzaj += std::to_string(j % 7) + ",1,";
  sadrzaj += "0,0;";
  s_.DodajLiniju(1, 1);
  s_.MaxX = 9;
  {
    TNeuspjelaAlokacija odbija(16 << 20);
    OcekujGresku(TVrstaGreske::Memorija, tekst::NemaMemorije, [&] { Procitaj(sadrzaj); });
  }
  EXPECT_EQ(s_.BrojLinija, 0);
  EXPECT_EQ(s_.MaxX, 0);
  EXPECT_EQ(s_.MaxY, 0);
  EXPECT_EQ(poruke_.Zapis, std::vector<std::string>{});
}

TEST_F(Hpgl, TackaIzvan32BitaJeGreskaOpsega) {
  for (const char* sadrzaj : {"PU0,0;PD3000000000,0;", "PU-2000000000,0;PD2000000000,0;", "PU0,0;PD99999999999999999999999999,0;",
                              "IP0,0,1000,1000;SC0,1,0,1;PU0,0;PD3000000,0;"}) {
    SCOPED_TRACE(sadrzaj);
    s_.DodajLiniju(1, 1);
    OcekujGreskuOpsega([&] { Procitaj(sadrzaj); });
    EXPECT_EQ(s_.BrojLinija, 0);
    EXPECT_EQ(s_.MaxX, 0);
  }
}

// The smallest 32-bit value is a point like any other: the shift that brings it to 0
// is one more than 32 bits hold.
TEST_F(Hpgl, NajmanjaTacka32BitaSePomjeraNaNulu) {
  const struct {
    const char* sadrzaj;
    TLinije linije;
    std::int32_t maxX, maxY;
  } slucajevi[] = {
      {"PU0,-2147483648;PD5,-2147483648;", {{{0, 0}, {5, 0}}}, 5, 0},
      {"PU-2147483648,7;PD-2147483646,9;", {{{0, 0}, {2, 2}}}, 2, 2},
      {"PU-2147483648,-2147483648;PD-1,-1;", {{{0, 0}, {2147483647, 2147483647}}}, 2147483647, 2147483647},
  };
  for (const auto& slucaj : slucajevi) {
    SCOPED_TRACE(slucaj.sadrzaj);
    Procitaj(slucaj.sadrzaj);
    EXPECT_EQ(Linije(), slucaj.linije);
    EXPECT_EQ(s_.MaxX, slucaj.maxX);
    EXPECT_EQ(s_.MaxY, slucaj.maxY);
  }
}

TEST_F(Hpgl, BrojPrekoGraniceBlokaCitaSeCijeo) {
  // The last digit of 123456 lies in the second block of 256 KB.
  const std::string oznaka = "LB" + std::string(256 * 1024 - 10, 'x') + "\x03";
  Procitaj(oznaka + "PU123456,0;PD123457,1;PU0,0;PD0,1;");
  EXPECT_EQ(Linije(), (TLinije{{{123456, 0}, {123457, 1}}, {{0, 0}, {0, 1}}}));
}

// A file large enough to be read ahead on helper threads reads exactly as on one
// thread: runs of pairs in labels, in the printer's text, with a decimal point in
// them, relative and across the blocks' edges are the lexer's to judge; a run that
// goes on with the line before it fills the line halfway and the rest is left out, also
// from the page's extent.
TEST_F(Hpgl, VelikiFajlKaoNaJednojNiti) {
  std::string sadrzaj = "IN;";
  for (int i = 0; sadrzaj.size() < 6 * 1024 * 1024; ++i) {
    sadrzaj += (i % 7 == 4 ? "PA;PD" : i % 3 == 0 ? "PR;PU" : "PA;PU") + std::to_string(i % 7) + "," +
               std::to_string(i % 5) + ";PD";
    for (int j = 0; j < 3000; ++j) {
      sadrzaj += std::to_string((i * 7919 + j * 104729) % 2000 - 1000) + (j % 97 == 5 ? ", " : ",") +
                 std::to_string((j * 31) % 1500 - 700) + (j + 1 < 3000 ? "," : ";");
      if (j == 1500 && i % 4 == 1) sadrzaj += "1.5,2;PD";
    }
    if (i % 5 == 2) sadrzaj += "LBPD1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34\x03";
    if (i % 5 == 3) sadrzaj += "\x1b%0A PD1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32 \x1b%0B";
    if (i == 20) {
      // A line six vertices short of full, then a run whose last 14 pairs lie far off.
      sadrzaj += "PA;PU0,0;PD";
      for (int j = 1; j < MaksTjemena - 6; ++j) sadrzaj += std::to_string(j % 300) + "," + std::to_string(j % 200) + ",";
      sadrzaj += "1,1;PD";
      for (int j = 0; j < 20; ++j) sadrzaj += j < 6 ? "2,2," : "-99999,-99999,";
      sadrzaj += "3,3;";
    }
  }
  Procitaj(sadrzaj);
  const TLinije uzPomocne = Linije();
  const auto poruke = poruke_.Zapis;

  // On one processor the file is read by this thread alone.
  poruke_.Zapis.clear();
  {
    const TNaProcesorima jedan(1);
    Procitaj(sadrzaj);
  }

  EXPECT_GT(uzPomocne.size(), 100u);
  EXPECT_EQ(uzPomocne, Linije());
  EXPECT_EQ(poruke, poruke_.Zapis);
}

TEST_F(Hpgl, FajlKojegNemaJeGreskaFajla) {
  OcekujGresku(TVrstaGreske::UlazIzlaz, tekst::FajlNijePronadjen,
               [&] { ProcitajHpglFajl(s_, poruke_, privremeni_.Put() / "nema.hpgl"); });
}

// Says stop once the first block has been read.
class TStani : public TNapredak {
 public:
  bool Nastavi(std::uint64_t procitano, std::uint64_t ukupno) override {
    EXPECT_LE(procitano, ukupno);
    ++pitan;
    return false;
  }
  int pitan = 0;
};

TEST_F(Hpgl, ZaustavljenoCitanjeOstavljaPraznoSkladiste) {
  TStani stani;
  EXPECT_THROW(Procitaj("PU0,0;PD10,0;", &stani), TPrekidUcitavanja);
  EXPECT_EQ(stani.pitan, 1);
  EXPECT_EQ(s_.BrojLinija, 0);
}

// ---------------------------------------------------------------- which files hold HP-GL

struct TPrimjerPrepoznavanja {
  const char* ime;
  std::string sadrzaj;
  bool hpgl;
};

class PrepoznavanjeHpgl : public Hpgl, public testing::WithParamInterface<TPrimjerPrepoznavanja> {};

TEST_P(PrepoznavanjeHpgl, SadrziHpgl) { EXPECT_EQ(SadrziHpgl(Napisi(GetParam().sadrzaj)), GetParam().hpgl); }

INSTANTIATE_TEST_SUITE_P(, PrepoznavanjeHpgl,
    testing::Values(
        TPrimjerPrepoznavanja{"uvod_hpgl", "IN;PU0,0;PD10,10;", true},
        TPrimjerPrepoznavanja{"zarez_medju_koordinatama", "PU10,20;\r\n", true},
        TPrimjerPrepoznavanja{"dvije_komande_u_redu", "PU10 20;PD30 40;\r\n", true},
        TPrimjerPrepoznavanja{"escape", "\x1b%0BPU10 20;\r\n", true},
        TPrimjerPrepoznavanja{"vlastita_komanda", "SP1;\r\n", true},
        TPrimjerPrepoznavanja{"zapisi_jedan_u_redu", "PU10 20;\r\nPD30 40;\r\n", false},
        TPrimjerPrepoznavanja{"zapisi_s_greskom", "PU10 20;\r\nPD30;\r\nPDx 7;\r\n", false},
        TPrimjerPrepoznavanja{"prazan", "", false},
        TPrimjerPrepoznavanja{"tekst", "Hello, world 1,2\r\nPRINT THIS; SPIN;\r\n", false},
        // What is not a plot, however many escapes and letter pairs it holds: NUL and
        // other control bytes outside escapes, no command with its parameters, a file
        // that says it is PDF or PostScript.
        TPrimjerPrepoznavanja{"program", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\x1b%0BIN;SP1;PU0,0;", 27), false},
        TPrimjerPrepoznavanja{"slika", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR IN;PD1,1;", 26), false},
        TPrimjerPrepoznavanja{"arhiva", "\x1f\x8b\x08\x08IN;PD1,1;", false},
        TPrimjerPrepoznavanja{"kontrolni_znak_u_hpgl", "IN;PU0,0;\x02PD10,10;", false},
        TPrimjerPrepoznavanja{"samo_escape", "\x1b%0B\x1b" "E", false},
        TPrimjerPrepoznavanja{"pdf", "%PDF-1.4\n1 0 obj\n0.5 sc\nSP1;\n", false},
        TPrimjerPrepoznavanja{"postscript", "%!PS-Adobe-3.0\nIN;SP1;\n", false},
        // Raster data around HP-GL/2 is the printer's, NUL bytes and all.
        TPrimjerPrepoznavanja{"pcl_s_rasterom", std::string("\x1b" "E\x1b*b4W\0\x01\0\x02\x1b%0BIN;PU0,0;PD10,0;\x1b%0A"
                                                            "\x1b*b3W\0\0\0\x1b" "E", 45), true},
        TPrimjerPrepoznavanja{"pcl_s_ravnima_rastera",
                              std::string("\x1b" "E\x1b*b2V\0\x01\x1b*b2W\0\x02\x1b%0BIN;PU0,0;PD10,0;", 36), true},
        TPrimjerPrepoznavanja{"pcl_tekst_nije_hpgl", "\x1b" "E\x1b&l1O\x1b%0APD1,1 SP1;\x1b" "E", false}),
    ImeReda());

TEST_F(Hpgl, FajlKojegNemaNeSadrziHpgl) { EXPECT_FALSE(SadrziHpgl(privremeni_.Put() / "nema.hpgl")); }

}  // namespace
