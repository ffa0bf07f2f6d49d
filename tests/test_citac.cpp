// The plotter file reader: number syntax, PU and PD records, limits with their
// warnings, the shift, the read-error box and the failures that end a read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/citaci/citac.h"
#include "core/osnova/greske.h"
#include "core/osnova/tekstovi.h"
#include "core/ulaz/tekst_fajl.h"
#include "tests/pomocne.h"

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- number syntax

constexpr std::int32_t Podrazumijevana = 12345;

// One row of the number tables. `ime` isn't used by the test body; ImeReda() stands where gtest
// takes the name generator, and gtest accepts only ASCII letters, digits and underscores in a test
// name, without repeats inside one table.
struct TPrimjerBroja {
  const char* ime;
  const char* tekst;
  std::int32_t vrijednost;  // Podrazumijevana: the text is invalid
};

// Both number tables below run through this one suite, so valid and invalid texts are checked by
// the same comparison.
class TekstUCijeliBroj : public testing::TestWithParam<TPrimjerBroja> {};

// The fallback goes in as the second argument and must come back unchanged for an invalid text. A
// valid text whose value is 12345 would look like a failure here, so a row for valid syntax must
// use another number.
TEST_P(TekstUCijeliBroj, DajeVrijednost) {
  EXPECT_EQ(TekstUCijeli(GetParam().tekst, Podrazumijevana), GetParam().vrijednost);
}

// The 32-bit range is lopsided: 2147483648 is refused while -2147483648 is accepted, so the sign
// has to take part in the range check of a decimal number.
constexpr std::int32_t Najmanji = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Najveci = std::numeric_limits<std::int32_t>::max();

// The accepted form is leading blanks, at most one sign, then decimal digits, or "$" and
// hexadecimal digits in either case. Hexadecimal digits are a 32-bit pattern read as a signed
// number: $FFFF8000 is 4294934528, and less 4294967296 that gives -32768. A minus in front negates
// the result, so -$FFFFFFFF is -(-1) = 1. Leading zeros count neither as digits nor as bits.
INSTANTIATE_TEST_SUITE_P(
    Ispravni, TekstUCijeliBroj,
    testing::Values(TPrimjerBroja{"nula", "0", 0}, TPrimjerBroja{"dekadni", "120", 120},
                    TPrimjerBroja{"plus", "+5", 5}, TPrimjerBroja{"minus", "-45", -45},
                    TPrimjerBroja{"minus_nula", "-0", 0},
                    TPrimjerBroja{"vodeci_razmaci", "   7", 7},
                    TPrimjerBroja{"razmaci_pa_znak", "  -7", -7},
                    TPrimjerBroja{"vodece_nule", "00000000000000000012", 12},
                    TPrimjerBroja{"najveci", "2147483647", Najveci},
                    TPrimjerBroja{"najmanji", "-2147483648", Najmanji},
                    TPrimjerBroja{"heks", "$10", 16}, TPrimjerBroja{"heks_mala_slova", "$ff", 255},
                    TPrimjerBroja{"heks_velika_slova", "$FF", 255},
                    TPrimjerBroja{"heks_sa_minusom", "-$10", -16},
                    TPrimjerBroja{"heks_sa_plusom", "+$a", 10},
                    TPrimjerBroja{"heks_sve_jedinice_minus_jedan", "$FFFFFFFF", -1},
                    TPrimjerBroja{"heks_najmanji", "$80000000", Najmanji},
                    TPrimjerBroja{"heks_16_bita_sa_predznakom", "$FFFF8000", -32768},
                    TPrimjerBroja{"heks_vodece_nule_nisu_bitovi", "$0000000001", 1},
                    TPrimjerBroja{"minus_heks_sve_jedinice", "-$FFFFFFFF", 1}),
    ImeReda());

// Blanks are allowed only in front of the sign or the number, and a tab is no blank. The sign
// stands before the "$", not after it. The last rows sit just past the limits: one above the
// largest value, one below the smallest, and a hexadecimal number that needs a 33rd bit.
INSTANTIATE_TEST_SUITE_P(
    Neispravni, TekstUCijeliBroj,
    testing::Values(TPrimjerBroja{"prazan", "", Podrazumijevana},
                    TPrimjerBroja{"samo_razmaci", "   ", Podrazumijevana},
                    TPrimjerBroja{"samo_minus", "-", Podrazumijevana},
                    TPrimjerBroja{"samo_plus", "+", Podrazumijevana},
                    TPrimjerBroja{"samo_dolar", "$", Podrazumijevana},
                    TPrimjerBroja{"minus_dolar", "-$", Podrazumijevana},
                    TPrimjerBroja{"razmak_iza", "12 ", Podrazumijevana},
                    TPrimjerBroja{"razmak_u_sredini", "1 2", Podrazumijevana},
                    TPrimjerBroja{"razmak_iza_znaka", "- 5", Podrazumijevana},
                    TPrimjerBroja{"slovo_iza", "12a", Podrazumijevana},
                    TPrimjerBroja{"heks_cifra_g", "$1g", Podrazumijevana},
                    TPrimjerBroja{"c_zapis_heksa", "0x10", Podrazumijevana},
                    TPrimjerBroja{"tab_nije_razmak", "\t5", Podrazumijevana},
                    TPrimjerBroja{"dva_znaka", "+-5", Podrazumijevana},
                    TPrimjerBroja{"minus_iza_dolara", "$-1", Podrazumijevana},
                    TPrimjerBroja{"decimalna_tacka", "1.5", Podrazumijevana},
                    TPrimjerBroja{"tacka_zarez", "5;", Podrazumijevana},
                    TPrimjerBroja{"iznad_najveceg", "2147483648", Podrazumijevana},
                    TPrimjerBroja{"ispod_najmanjeg", "-2147483649", Podrazumijevana},
                    TPrimjerBroja{"mnogo_cifara", "99999999999999999999", Podrazumijevana},
                    TPrimjerBroja{"heks_33_bita", "$100000000", Podrazumijevana}),
    ImeReda());

// ---------------------------------------------------------------- fixture

class Citac : public TCitanjeFajla {
 protected:
  Citac() : TCitanjeFajla("crtez.plt") {}

  // The text goes through a file because the reader takes a path. The message record isn't cleared
  // here, so a test that reads twice finds the messages of both reads one after the other.
  void Procitaj(const std::string& sadrzaj) { ProcitajPltFajl(s_, poruke_, Napisi(sadrzaj)); }

  // A store left over from an earlier load, which every read must empty first.
  void NapuniStaroSkladiste() {
    // Both a line and an extent are left behind, since a reader could empty one and forget the
    // other. The extent doesn't match the vertices, so a stale 77 or 88 can't pass for a measured
    // value.
    s_.DodajLiniju(1, 1);
    s_.DodajTjeme(2, 2);
    s_.MaxX = 77;
    s_.MaxY = 88;
  }
};

// ---------------------------------------------------------------- records

struct TPrimjerCitanja {
  // One file and all that the reader must leave behind after it.
  const char* ime;
  std::string sadrzaj;
  // The shift takes the smallest x and the smallest y of the drawing from each vertex, so these
  // are not the numbers written in `sadrzaj`.
  TLinije linije;  // after the shift
  // Largest coordinates after the shift. They may lie beyond every vertex in `linije`: in the row
  // daleko_jedno_tjeme_siri_okvir the line begun at (-1000, 5000) is dropped, yet x 0 lands on
  // 1000 and the largest y is 5000.
  std::int32_t maxX;
  std::int32_t maxY;
  // True when the read ends early on a bad record and the user is told by one sound and one box.
  bool okvirGreske;
};

// Citac is already a gtest fixture, so only the parameter interface is added; TestWithParam would
// bring in a second testing::Test base.
class CitanjeZapisa : public Citac, public testing::WithParamInterface<TPrimjerCitanja> {};

// A coordinate that fails to parse is stored as -32768, and the read ends after that vertex. In
// the row neuspjeli_x_ne_sprecava_y the vertices (0, 0) and (-32768, 7) have the minimum (-32768,
// 0), so they become (32768, 0) and (0, 7). A written -32768 can't be told from such a failure and
// ends the read too.
TEST_P(CitanjeZapisa, PuniSkladiste) {
  const auto& p = GetParam();
  // Each row starts from a used store, so even the empty file proves that old lines and the old
  // extent go away.
  NapuniStaroSkladiste();
  Procitaj(p.sadrzaj);
  EXPECT_EQ(Linije(), p.linije);
  EXPECT_EQ(s_.MaxX, p.maxX);
  EXPECT_EQ(s_.MaxY, p.maxY);
  // The whole record is compared, so a surplus message fails the row just as a missing one does,
  // and the sound must come before the box.
  const std::vector<std::string> ocekivano =
      p.okvirGreske ? std::vector<std::string>{ZvukUpozorenja, OkvirGreske} : std::vector<std::string>{};
  EXPECT_EQ(poruke_.Zapis, ocekivano);
}

// "PD7 ", blanks and "8;" in the first `duzina` characters, then filler to 300.
std::string ZapisOd300(std::size_t duzina) {
  // The blanks fill what the four characters of "PD7 " and the two of "8;" leave, so the ";" is
  // character number `duzina`: 4 + 249 + 2 = 255. `duzina` must be at least 6, or the unsigned
  // subtraction wraps. The blanks count as leading blanks of y, which the number syntax allows.
  std::string z = "PD7 " + std::string(duzina - 6, ' ') + "8;";
  // The filler keeps the line longer than 255 characters in both rows, so only the place of the
  // ";" differs: at 255 it is still read, at 256 it is cut off and the record fails.
  return z + std::string(300 - z.size(), 'x');
}

// Filler lines, "PU0 0;" across the end of the reader's first block, and a last record
// without ";". Both lines are put together in the reader's line buffer, so that behind
// the last record there stands the ";" of the first.
std::string ZapisIzaZapisaPrekoBloka() {
  std::string sadrzaj;
  // Filling stops three bytes before the end of the block, so "PU0" closes the first block and "
  // 0;" opens the next.
  while (sadrzaj.size() < TTekstFajl::VelicinaBloka - 3) {
    const std::size_t ostalo = TTekstFajl::VelicinaBloka - 3 - sadrzaj.size();
    // Each filler line takes up to 100 bytes with its CR LF, and the last one is cut to what is
    // left. With 250 bytes to go the lines take 100, 100 and 50.
    sadrzaj += std::string(std::clamp<std::size_t>(ostalo, 2, 100) - 2, 'x') + "\r\n";
  }
  // The last record must fail and repeat the point (0, 0). If the search for ";" ran past the end
  // of the text, it would find the old one and give (5, 6).
  return sadrzaj + "PU0 0;\r\nPD5 6";
}

// A record with no ";" or no blank at all repeats the previous vertex: after PU10 20 and PD30 40,
// "PD50 60" without its ";" gives (0, 0), (20, 20), (20, 20), and the record behind it isn't read.
// Numbers end at the first ";" and the rest of the line is ignored, even another command. Only CR
// ends a line, so a file with bare LF is one record, and the byte 1A ends the file wherever it
// stands.
INSTANTIATE_TEST_SUITE_P(, CitanjeZapisa,
    testing::Values(
        TPrimjerCitanja{"prazan_fajl", "", {}, 0, 0, false},
        TPrimjerCitanja{"jedna_duz", SastaviFajl({"PU100 200;", "PD300 200;"}), {{{0, 0}, {200, 0}}}, 200, 0, false},
        TPrimjerCitanja{"heksadekadne_koordinate", SastaviFajl({"PU0 0;", "PD$10 $20;"}),
                        {{{0, 0}, {16, 32}}}, 16, 32, false},
        TPrimjerCitanja{"dva_razmaka_y_ima_vodeci_razmak", SastaviFajl({"PU0 0;", "PD10  20;"}),
                        {{{0, 0}, {10, 20}}}, 10, 20, false},
        TPrimjerCitanja{"razmak_pred_tacka_zarezom_y_neuspio", SastaviFajl({"PU0 0;", "PD10 20 ;", "PD1 1;"}),
                        {{{0, 32768}, {10, 0}}}, 10, 32768, true},
        TPrimjerCitanja{"razmak_iza_komande", SastaviFajl({"PU 100 200;", "PD5 5;"}), {{{0, 0}}}, 0, 0, true},
        TPrimjerCitanja{"bez_tacka_zareza_ponavlja_tacku", SastaviFajl({"PU10 20;", "PD30 40;", "PD50 60", "PD70 80;"}),
                        {{{0, 0}, {20, 20}, {20, 20}}}, 20, 20, true},
        TPrimjerCitanja{"bez_razmaka_ponavlja_tacku", SastaviFajl({"PU10 20;", "PD30;", "PD70 80;"}),
                        {{{0, 0}, {0, 0}}}, 0, 0, true},
        TPrimjerCitanja{"tacka_zarez_prije_razmaka", SastaviFajl({"PU0 0;", "PD5;6 7", "PD1 1;"}),
                        {{{32768, 32768}, {0, 0}}}, 32768, 32768, true},
        TPrimjerCitanja{"neuspjeli_x_ne_sprecava_y", SastaviFajl({"PU0 0;", "PDx 7;"}),
                        {{{32768, 0}, {0, 7}}}, 32768, 7, true},
        TPrimjerCitanja{"minus_32768_je_neuspjeh", SastaviFajl({"PU0 0;", "PD-32768 5;", "PD1 1;"}),
                        {{{32768, 0}, {0, 5}}}, 32768, 5, true},
        TPrimjerCitanja{"heks_ffff8000_je_neuspjeh", SastaviFajl({"PU0 0;", "PD5 $FFFF8000;", "PD1 1;"}),
                        {{{0, 32768}, {5, 0}}}, 5, 32768, true},
        TPrimjerCitanja{"ostale_komande_i_mala_slova",
                        SastaviFajl({"IN;", "pu10 20;", "SP1;", "", "PU0 0;", "pd5 5;", "PD1 2;", " PD9 9;"}),
                        {{{0, 0}, {1, 2}}}, 1, 2, false},
        TPrimjerCitanja{"dvije_komande_u_redu_druga_se_gubi", SastaviFajl({"PU0 0;PD5 5;", "PD1 1;"}),
                        {{{0, 0}, {1, 1}}}, 1, 1, false},
        TPrimjerCitanja{"jedno_tjeme_se_oslobadja", SastaviFajl({"PU0 0;", "PU5 5;", "PD9 9;"}), {{{0, 0}}}, 0, 0,
                        true},
        TPrimjerCitanja{"daleko_jedno_tjeme_siri_okvir",
                        SastaviFajl({"PU0 0;", "PD10 10;", "PU20 20;", "PD30 30;", "PU-1000 5000;", "PU1 1;", "PD2 2;"}),
                        {{{1000, 0}, {1010, 10}}, {{1020, 20}, {1030, 30}}, {{1001, 1}}}, 1030, 5000, true},
        TPrimjerCitanja{"zavrsni_pu_ostavlja_jedno_tjeme", SastaviFajl({"PU0 0;", "PD5 5;", "PU7 7;"}),
                        {{{0, 0}, {5, 5}}, {{7, 7}}}, 7, 7, false},
        TPrimjerCitanja{"prvi_zapis_bez_razmaka", SastaviFajl({"PU5;", "PD1 1;"}), {{{0, 0}}}, 0, 0, true},
        TPrimjerCitanja{"red_od_300_znakova_cita_se_255", "PU0 0;\r\n" + ZapisOd300(255) + "\r\nPD9 9;",
                        {{{0, 0}, {7, 8}, {9, 9}}}, 9, 9, false},
        TPrimjerCitanja{"tacka_zarez_iza_255_znaka_se_gubi", "PU0 0;\r\n" + ZapisOd300(256) + "\r\nPD9 9;",
                        {{{0, 0}, {0, 0}}}, 0, 0, true},
        TPrimjerCitanja{"samo_lf_je_jedan_zapis", "PU0 0;\nPD5 5;\nPD6 6;\n", {{{0, 0}}}, 0, 0, false},
        TPrimjerCitanja{"samo_cr", "PU0 0;\rPD5 5;\rPD6 7;", {{{0, 0}, {5, 5}, {6, 7}}}, 6, 7, false},
        TPrimjerCitanja{"ctrl_z_zavrsava_fajl", "PU0 0;\r\nPD5 5;\r\n\x1APD6 6;\r\n", {{{0, 0}, {5, 5}}}, 5, 5,
                        false},
        TPrimjerCitanja{"ctrl_z_usred_reda", "PU0 0;\r\nPD5 5;\x1A\r\nPD6 6;\r\n", {{{0, 0}, {5, 5}}}, 5, 5,
                        false},
        TPrimjerCitanja{"pomak_tacan_u_32_bita", SastaviFajl({"PU-20000 0;", "PD20000 0;"}),
                        {{{0, 0}, {40000, 0}}}, 40000, 0, false},
        TPrimjerCitanja{"pomak_krajnjih_vrijednosti", SastaviFajl({"PU32767 -32767;", "PD-32767 32767;"}),
                        {{{65534, 0}, {0, 65534}}}, 65534, 65534, false},
        TPrimjerCitanja{"najduzi_zapis_iz_jednog_ucitavanja", SastaviFajl({"PU0 0;", "PD-32767 -32767;"}),
                        {{{32767, 32767}, {0, 0}}}, 32767, 32767, false},
        TPrimjerCitanja{"sedam_cifara_u_18_znakova", SastaviFajl({"PU0 0;", "PD0032767 0032767;"}),
                        {{{0, 0}, {32767, 32767}}}, 32767, 32767, false},
        TPrimjerCitanja{"sedam_cifara_s_minusima_u_20_znakova", SastaviFajl({"PU0 0;", "PD-0032767 -0032767;"}),
                        {{{32767, 32767}, {0, 0}}}, 32767, 32767, false},
        TPrimjerCitanja{"osam_cifara", SastaviFajl({"PU0 0;", "PD00032767 -00000005;"}),
                        {{{0, 5}, {32767, 0}}}, 32767, 5, false},
        TPrimjerCitanja{"minus_samo_na_y_i_minus_nula", SastaviFajl({"PU-0 0;", "PD5 -6;", "PD-0 -0;"}),
                        {{{0, 6}, {5, 0}, {0, 6}}}, 5, 6, false},
        TPrimjerCitanja{"tekst_iza_tacka_zareza", SastaviFajl({"PU0 0;", "PD5 6;7 8;"}), {{{0, 0}, {5, 6}}}, 5, 6,
                        false},
        TPrimjerCitanja{"bez_tacka_zareza_iza_zapisa_preko_bloka", ZapisIzaZapisaPrekoBloka(), {{{0, 0}, {0, 0}}},
                        0, 0, true},
        TPrimjerCitanja{"pomak_negativnih", SastaviFajl({"PU-10 -20;", "PD-30 -5;", "PU-1 -2;", "PD-7 -8;"}),
                        {{{20, 0}, {0, 15}}, {{29, 18}, {23, 12}}}, 29, 18, false}),
    ImeReda());

// The second expectation pins the actual vertices, since two reads that are wrong in the same way
// would still be equal. The smallest point is (1, 2), so (7, 8) becomes (6, 6).
TEST_F(Citac, CrLfICrDajuIsto) {
  Procitaj("PU1 2;\r\nPD3 4;\r\nPU5 6;\r\nPD7 8;\r\n");
  const TLinije crLf = Linije();
  Procitaj("PU1 2;\rPD3 4;\rPU5 6;\rPD7 8;\r");
  EXPECT_EQ(Linije(), crLf);
  EXPECT_EQ(crLf, (TLinije{{{0, 0}, {2, 2}}, {{4, 4}, {6, 6}}}));
}

// ---------------------------------------------------------------- limits and messages

// `n` lines of two vertices each, starting at line `prva`.
std::string LinijeSaDvaTjemena(int prva, int n) {
  std::string sadrzaj;
  for (int i = prva; i < prva + n; ++i)
    sadrzaj += "PU" + std::to_string(i) + " 0;\r\nPD" + std::to_string(i) + " 1;\r\n";
  return sadrzaj;
}

// A PU and `brojPd` PD records; the PD records carry their index as x.
std::string LinijaSaPd(int y, int brojPd) {
  // The PU is vertex 1 and PD number j is vertex j + 1, so in a full line X[4096] is 4095. A
  // constant y per line keeps the lines apart.
  std::string sadrzaj = "PU0 " + std::to_string(y) + ";\r\n";
  for (int j = 1; j <= brojPd; ++j) sadrzaj += "PD" + std::to_string(j) + " " + std::to_string(y) + ";\r\n";
  return sadrzaj;
}

// The read is over at the 1001st PU: the malformed PD at the end would raise the error box if it
// were still parsed.
TEST_F(Citac, PrekoHiljaduLinijaUpozoravaIStaje) {
  Procitaj(LinijeSaDvaTjemena(1, 1000) + "PU5000 5000;\r\nPD1 1;\r\nPDnije broj;\r\n");
  EXPECT_EQ(s_.BrojLinija, 1000);
  EXPECT_EQ(s_.Linija(1000).BrojTjemena, 2);
  EXPECT_EQ(s_.MaxX, 999);  // the 1001st PU neither starts a line nor widens the extent
  EXPECT_EQ(poruke_.Zapis, (std::vector<std::string>{ZvukUpozorenja, UpozorenjeLinija}));
}

TEST_F(Citac, NeuspjeliZapisHiljaduPrveLinijeDajeIOkvir) {
  Procitaj(LinijeSaDvaTjemena(1, 1000) + "PU5;\r\n");
  EXPECT_EQ(s_.BrojLinija, 1000);
  EXPECT_EQ(poruke_.Zapis, (std::vector<std::string>{ZvukUpozorenja, UpozorenjeLinija, ZvukUpozorenja, OkvirGreske}));
}

// The limit itself is allowed; only a further PU sets off the warning.
TEST_F(Citac, TacnoHiljaduLinijaBezUpozorenja) {
  Procitaj(LinijeSaDvaTjemena(1, 1000));
  EXPECT_EQ(s_.BrojLinija, 1000);
  EXPECT_TRUE(poruke_.Zapis.empty());
}

// The PU gives the first vertex, so the 4096th PD record is the first one dropped.
TEST_F(Citac, PunaLinijaOdbacujeVisakJednomUpozorava) {
  // The first line gets one PD too many and then a malformed one, which must be dropped without
  // the error box. The second line overflows too but must not warn again, and the third shows that
  // a new PU ends the dropping.
  Procitaj(LinijaSaPd(0, 4096) + "PDnije broj;\r\n" + LinijaSaPd(1, 5000) + "PU0 2;\r\nPD9 2;\r\n");
  ASSERT_EQ(s_.BrojLinija, 3);
  EXPECT_EQ(s_.Linija(1).BrojTjemena, 4096);
  EXPECT_EQ(s_.Linija(1).X[4096], 4095);
  EXPECT_EQ(s_.Linija(2).BrojTjemena, 4096);
  EXPECT_EQ(s_.Linija(2).X[4096], 4095);
  EXPECT_EQ(s_.Linija(3).BrojTjemena, 2);
  EXPECT_EQ(s_.MaxX, 4095);  // dropped records widen nothing
  EXPECT_EQ(poruke_.Zapis, (std::vector<std::string>{ZvukUpozorenja, UpozorenjeTjemena}));
}

// One vertex from the PU and 4095 from the PD records make exactly 4096, the most a line holds.
TEST_F(Citac, TacnoPunaLinijaBezUpozorenja) {
  Procitaj(LinijaSaPd(0, 4095));
  EXPECT_EQ(s_.Linija(1).BrojTjemena, 4096);
  EXPECT_TRUE(poruke_.Zapis.empty());
}

// The vertex warning doesn't end the read: the next line is still parsed, and its PD without a
// blank adds the error box behind the warning.
TEST_F(Citac, UpozorenjeTjemenaPaOkvirGreske) {
  Procitaj(LinijaSaPd(0, 4096) + "PU0 0;\r\nPD1;\r\n");
  EXPECT_EQ(poruke_.Zapis, (std::vector<std::string>{ZvukUpozorenja, UpozorenjeTjemena, ZvukUpozorenja, OkvirGreske}));
}

// The rule of one warning holds for one read, not for the life of the reader. The record keeps
// both reads, so the pair appears twice.
TEST_F(Citac, NovoCitanjePonovoUpozorava) {
  Procitaj(LinijaSaPd(0, 4096));
  Procitaj(LinijaSaPd(0, 4096));
  EXPECT_EQ(poruke_.Zapis, (std::vector<std::string>{ZvukUpozorenja, UpozorenjeTjemena, ZvukUpozorenja, UpozorenjeTjemena}));
}

// ---------------------------------------------------------------- failures

struct TPrimjerOpsega {
  const char* ime;
  std::string sadrzaj;
};

// Rows of this suite end in an exception, unlike those of CitanjeZapisa, which end in a box and
// keep the lines read so far.
class GreskaOpsega : public Citac, public testing::WithParamInterface<TPrimjerOpsega> {};

// A failure ends the read without a box and takes the lines read so far with it.
void OcekujPraznoSkladisteBezPoruka(const TSkladiste& s, const TSnimacPoruka& poruke) {
  EXPECT_EQ(s.BrojLinija, 0);
  EXPECT_EQ(s.MaxX, 0);
  EXPECT_EQ(s.MaxY, 0);
  EXPECT_TRUE(poruke.Zapis.empty());
}

// Lines read before the failure were never shifted nor measured: none of them stays.
TEST_P(GreskaOpsega, PrazniSkladiste) {
  // The store starts with old lines, so the check afterwards covers these as well as the lines
  // read before the failure.
  NapuniStaroSkladiste();
  OcekujGresku(TVrstaGreske::Opseg, tekst::GreskaOpsega, [&] { Procitaj(GetParam().sadrzaj); });
  OcekujPraznoSkladisteBezPoruka(s_, poruke_);
}

// A parsed coordinate must lie within -32768..32767, and the rows step just outside at both ends;
// $FFFF7FFF is one below $FFFF8000, thus -32769. The range of y is checked even when x has failed,
// so "PUx 40000;" is a range error and not a box. A PD with no line to add to raises the same
// error, and other commands before it don't help.
INSTANTIATE_TEST_SUITE_P(, GreskaOpsega,
    testing::Values(
        TPrimjerOpsega{"x_40000", SastaviFajl({"PU40000 0;"})},
        TPrimjerOpsega{"x_32768", SastaviFajl({"PU32768 0;"})},
        TPrimjerOpsega{"x_minus_32769", SastaviFajl({"PU-32769 0;"})},
        TPrimjerOpsega{"heks_65536", SastaviFajl({"PU$10000 0;"})},
        TPrimjerOpsega{"heks_minus_32769", SastaviFajl({"PU$FFFF7FFF 0;"})},
        TPrimjerOpsega{"y_izvan_iako_je_x_neuspio", SastaviFajl({"PUx 40000;"})},
        TPrimjerOpsega{"pd_prije_pu", SastaviFajl({"PD1 1;"})},
        TPrimjerOpsega{"pd_kao_prvi_zapis_poslije_drugih_komandi", SastaviFajl({"IN;", "PD1 1;", "PU2 2;"})},
        TPrimjerOpsega{"poslije_dvije_linije", SastaviFajl({"PU10 20;", "PD5 5;", "PU7 8;", "PD1 40000;"})}),
    ImeReda());

// Without its ";" the record fails before its numbers are looked at, so 40000 brings the box and a
// repeated vertex instead of the range error.
TEST_F(Citac, BezTackaZarezaNemaProvjereOpsega) {
  Procitaj(SastaviFajl({"PU0 0;", "PD40000 0"}));
  EXPECT_EQ(Linije(), (TLinije{{{0, 0}, {0, 0}}}));
  EXPECT_EQ(poruke_.Zapis, (std::vector<std::string>{ZvukUpozorenja, OkvirGreske}));
}

// One path that can't be read, with the error text expected for it.
struct TPrimjerFajla {
  const char* ime;
  // A function and not a path, because the table is built before the fixture has its directory.
  // The lambdas capture nothing, so they convert to this pointer.
  fs::path (*imeFajla)(const fs::path& direktorij);
  std::string_view tekst;
};

class GreskaFajla : public Citac, public testing::WithParamInterface<TPrimjerFajla> {};

// The old drawing must be gone even though no byte of a new one could be read.
TEST_P(GreskaFajla, IsprazniSkladistePaJavi) {
  NapuniStaroSkladiste();
  OcekujGresku(TVrstaGreske::UlazIzlaz, GetParam().tekst,
               [&] { ProcitajPltFajl(s_, poruke_, GetParam().imeFajla(direktorij_)); });
  OcekujPraznoSkladisteBezPoruka(s_, poruke_);
}

// The three causes must stay apart in the text shown: a missing file, a missing directory on the
// way to it, and a directory given in place of a file.
INSTANTIATE_TEST_SUITE_P(, GreskaFajla,
    testing::Values(
        TPrimjerFajla{"nema_fajla", [](const fs::path& d) { return d / "nema.plt"; }, tekst::FajlNijePronadjen},
        TPrimjerFajla{"nema_direktorija", [](const fs::path& d) { return d / "nema" / "a.plt"; },
                      tekst::PutanjaNijePronadjena},
        TPrimjerFajla{"direktorij", [](const fs::path& d) { return d; }, tekst::PristupFajluOdbijen}),
    ImeReda());

// Counts the entries of /proc/self/fd, so it needs Linux. The directory iterator holds a
// descriptor of its own during the count; that adds the same to each count and drops out when two
// are compared.
int BrojOtvorenihFajlova() {
  return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{}));
}

struct TPrimjerZatvaranja {
  const char* ime;
  std::string sadrzaj;  // empty: the name of a directory is read
};

class ZatvaranjeFajla : public Citac, public testing::WithParamInterface<TPrimjerZatvaranja> {};

// The file is written before the first count, so only descriptors opened by the reader can make a
// difference.
TEST_P(ZatvaranjeFajla, NaSvakomIzlazu) {
  const fs::path ime = GetParam().sadrzaj.empty() ? direktorij_ : Napisi(GetParam().sadrzaj);
  const int prije = BrojOtvorenihFajlova();
  try {
    // Rows with a range or input error throw, and the error is swallowed because only the
    // descriptors matter here. An exception of another type would still fail the test.
    ProcitajPltFajl(s_, poruke_, ime);
  } catch (const TGreska&) {
  }
  EXPECT_EQ(BrojOtvorenihFajlova(), prije);
}

INSTANTIATE_TEST_SUITE_P(, ZatvaranjeFajla,
    testing::Values(TPrimjerZatvaranja{"do_kraja", SastaviFajl({"PU0 0;", "PD1 1;"})},
                    TPrimjerZatvaranja{"na_gresci_citanja", SastaviFajl({"PU0 0;", "PD1;", "PD2 2;"})},
                    TPrimjerZatvaranja{"na_gresci_opsega", SastaviFajl({"PU0 0;", "PD1 40000;", "PD2 2;"})},
                    TPrimjerZatvaranja{"na_granici_linija", LinijeSaDvaTjemena(1, 1001)},
                    TPrimjerZatvaranja{"na_gresci_ulaza_izlaza", ""}),
    ImeReda());

// ---------------------------------------------------------------- a file of many parts

// A line of filler of exactly n bytes, no record, so that the records after it meet
// the ends of the parts the file is read in at another place.
std::string Popuna(std::size_t n) {
  // The cases 0 and 1 are needed because n - 2 would wrap for them. A single CR is an empty line
  // of one byte, and n = 2 gives a bare CR LF.
  if (n == 0) return "";
  if (n == 1) return "\r";
  return std::string(n - 2, 'x') + "\r\n";
}

// Gives the "$" form the reader accepts, so 255 becomes "$FF". Callers pass numbers from 0 to
// 29999, so the buffer has room to spare.
std::string Heks(int v) {
  char tekst[16];
  std::snprintf(tekst, sizeof tekst, "$%X", v);
  return tekst;
}

// About 2.6 MB, read in several parts: a line past the vertex limit, then lines up to
// the line limit, with coordinates written in every form a record may take and lines
// that are no records in between. `greskaULiniji` puts a failed coordinate there.
std::string VelikiFajl(std::size_t popuna, int greskaULiniji = 0) {
  std::string s = Popuna(popuna);
  s += "PU0 0;\r\n";
  // The PU and the first 4095 records fill the line; the other 905 must be dropped under a single
  // warning.
  for (int j = 1; j <= 5000; ++j) s += "PD" + std::to_string(j % 3000) + " " + std::to_string(j % 2000) + ";\r\n";
  for (int i = 2; i <= 1001; ++i) {
    s += "PU" + std::to_string(i) + " " + std::to_string(i * 3 % 30000) + ";\r\n";
    for (int j = 1; j <= 180; ++j) {
      const int x = (i * 7 + j) % 30000;
      const int y = (i * 13 + j * 3) % 30000;
      // A written -32768 counts as a failed coordinate and ends the read in this line. With the
      // default of 0 no line matches, since i starts at 2.
      if (i == greskaULiniji && j == 90)
        s += "PD" + std::to_string(x) + " -32768;\r\n";
      else if (j % 50 == 0)
        s += "PD" + Heks(x) + " " + Heks(y) + ";\r\n";
      else if (j % 77 == 0)
        s += "PD" + std::to_string(x) + "  +" + std::to_string(y) + ";\n\r\n";  // LF ends no line
      else
        s += "PD" + std::to_string(x) + " " + std::to_string(y) + ";\r\n";
      // Three lines that must be skipped: another command, a lower case "pd", and a line too long
      // for the 255 characters the reader keeps.
      if (j % 60 == 0) s += "SP1;\r\npd1 1;\r\nCO" + std::string(300, 'c') + "\r\n";
    }
  }
  return s;
}

struct TPrimjerVelikogFajla {
  const char* ime;
  // 0 for a file with no failed coordinate.
  int greskaULiniji;
  int brojLinija;
  // The messages in order, the same for every amount of filler.
  std::vector<std::string> dogadjaji;
};

class VelikiFajlUDijelovima : public Citac, public testing::WithParamInterface<TPrimjerVelikogFajla> {};

// Wherever the ends of the parts fall among the records, the store and the messages
// are those of the records alone.
TEST_P(VelikiFajlUDijelovima, DajeIstoSkladiste) {
  // The first read, without filler, is checked against known values and then serves as the pattern
  // for the others. Comparing the reads with each other alone would miss an error common to all of
  // them.
  const auto& p = GetParam();
  Procitaj(VelikiFajl(0, p.greskaULiniji));
  ASSERT_EQ(s_.BrojLinija, p.brojLinija);
  EXPECT_EQ(s_.Linija(1).BrojTjemena, 4096);
  EXPECT_EQ(s_.Linija(2).BrojTjemena, 181);
  // From the PU at (2, 6): the hexadecimal record, the y text with a blank and a sign.
  const TLinija& druga = s_.Linija(2);
  // Vertex 51 is PD number 50, written in hexadecimal: x is 14 + 50 = 64, and 64 - 2 = 62. The
  // difference of two vertices cancels the shift.
  EXPECT_EQ(druga.X[51] - druga.X[1], 2 * 7 + 50 - 2);
  // Vertex 78 is PD number 77, the one with two blanks and a plus: y is 26 + 231 = 257, and 257 -
  // 6 = 251.
  EXPECT_EQ(druga.Y[78] - druga.Y[1], 2 * 13 + 77 * 3 - 6);
  EXPECT_EQ(poruke_.Zapis, p.dogadjaji);
  // Copies are taken because each further read overwrites the store.
  const TLinije linije = Linije();
  const auto maxX = s_.MaxX;
  const auto maxY = s_.MaxY;
  // Small amounts move the ends of the parts by a few bytes within a record, and 1000 moves them
  // across many records.
  for (const std::size_t popuna : {1, 2, 3, 5, 8, 13, 16, 1000}) {
    SCOPED_TRACE(std::to_string(popuna) + " bytes before the records");
    // Without this the messages of earlier reads would pile up in front of the new ones.
    poruke_.Zapis.clear();
    Procitaj(VelikiFajl(popuna, p.greskaULiniji));
    EXPECT_EQ(Linije(), linije);
    EXPECT_EQ(s_.MaxX, maxX);
    EXPECT_EQ(s_.MaxY, maxY);
    EXPECT_EQ(poruke_.Zapis, p.dogadjaji);
  }
}

INSTANTIATE_TEST_SUITE_P(, VelikiFajlUDijelovima,
    testing::Values(
        TPrimjerVelikogFajla{"do_granice_linija", 0, 1000, {ZvukUpozorenja, UpozorenjeTjemena, ZvukUpozorenja, UpozorenjeLinija}},
        TPrimjerVelikogFajla{"greska_u_kasnijem_dijelu", 700, 700, {ZvukUpozorenja, UpozorenjeTjemena, ZvukUpozorenja, OkvirGreske}}),
    ImeReda());

// ---------------------------------------------------------------- the progress hook

TEST_F(Citac, NapredakRasteDoVelicineFajlaNaNitiPoziva) {
  // The read stops taking lines at the limit, yet the last report must still equal the size of the
  // file.
  const fs::path ime = Napisi(VelikiFajl(0));
  const auto velicina = static_cast<std::uint64_t>(fs::file_size(ime));
  TSnimacNapretka napredak;
  ProcitajPltFajl(s_, poruke_, ime, &napredak);
  EXPECT_EQ(s_.BrojLinija, 1000);
  // At least two reports are needed for the growth check to mean anything, and back() below must
  // not be called on an empty list.
  ASSERT_GE(napredak.pozivi.size(), 2u);
  for (std::size_t i = 0; i < napredak.pozivi.size(); ++i) {
    EXPECT_EQ(napredak.pozivi[i].second, velicina);
    if (i > 0) {
      // Strictly greater: a report that repeats the same position fails.
      EXPECT_GT(napredak.pozivi[i].first, napredak.pozivi[i - 1].first);
    }
    EXPECT_EQ(napredak.niti[i], std::this_thread::get_id());
  }
  EXPECT_EQ(napredak.pozivi.back().first, velicina);
}

// Stopped at its first report, the read must throw and leave nothing, neither old lines nor new.
// The first line of this file alone passes the vertex limit, but no message of a stopped read may
// reach the user.
TEST_F(Citac, NapredakKojiStajePrazniSkladiste) {
  NapuniStaroSkladiste();
  TSnimacNapretka napredak(1);
  EXPECT_THROW(ProcitajPltFajl(s_, poruke_, Napisi(VelikiFajl(0)), &napredak), TPrekidUcitavanja);
  EXPECT_EQ(napredak.pozivi.size(), 1u);
  EXPECT_EQ(s_.BrojLinija, 0);
  EXPECT_EQ(s_.MaxX, 0);
  EXPECT_EQ(s_.MaxY, 0);
  EXPECT_TRUE(poruke_.Zapis.empty());
}

// ---------------------------------------------------------------- the vectors

// What a read leaves: the lines, the extent, the messages, or the error it raised.
struct TIshodCitanja {
  TLinije linije;
  std::int32_t maxX = 0, maxY = 0;
  std::vector<std::string> poruke;
  // Empty when the read raised no error.
  std::string greska;
  // Compares every member, so a difference in just the messages or the error text counts too.
  bool operator==(const TIshodCitanja&) const = default;
};

// Runs of records, most of them of the plain form ("PD", x, a blank, y, ";", CR LF or
// CR), the others just off it, so that the wide vectors' windows meet every such line
// at every place: read with the vectors of each width, a file gives what it gives
// line by line.
TEST_F(Citac, SviVektoriCitajuIsto) {
  // The list mixes lines that are skipped, lines still valid but written otherwise, and lines that
  // end the read by a box, a range error or the end-of-file byte. Entries without a CR, such as a
  // bare LF, run into the record that follows and spoil its start.
  const std::vector<std::string> odstupanja = {
      "\r\r\n",      "\n",          "\r",          "PU1 2;\r\n",   " PD1 2;\r\n",  "PD1 2 ;\r\n",
      "PD1  2;\r\n", "PD12;\r\n",   "PD+1 2;\r\n", "PD123456 1;\r\n", "PD-32768 1;\r\n", "PD1 -32768;\r\n",
      "PD32767 -32767;\r\n", "PD-0 -0;\r\n", "PD--1 2;\r\n", "PD- 1 2;\r\n", "PD1 2;x\r\n", "PD1 2;;\r\n",
      "PD1 2\r\n",   "pd1 2;\r\n",  "PD$10 2;\r\n", "PD1\r\n",     ";\r\n",       "P\r\n",
      "PD1 2;\n\r\n", "PD1 2;\r\n\n", "PD00001 00002;\r\n", "PD1 2;\x1A\r\n", "PD40000 1;\r\n",
      "P1 2;\r\n",  "PDD1 2;\r\n", "PDP1 2;\r\n", "PD1-2 3;\r\n", "PD1 2-3;\r\n", "PD-1-2 3;\r\n",
      "PD 1 2;\r\n", "PD1 ;\r\n",  "PD1 2;3 4;\r\n", "PD000001 2;\r\n", "PD100000001 1;\r\n", "PD1 2;\r",
      "PD 2;\r\n",  "PD- 2;\r\n", "PD1 -;\r\n", "PD1\n2 3;\r\n", "PD32768 1;\r\n", "PD1 32768;\r\n"};
  // The fixed seed gives the same sequence on each run, so a failing file comes back.
  std::mt19937 slucaj(20270103);
  auto broj = [&] {
    // Draws a length of one to five digits and cuts a number below 100000 down to it, so short and
    // long fields are about equally frequent: 48213 cut to two digits is 48. The cap at 32767
    // keeps plain records in range, as a larger number would end the file early. With the minus
    // added, "-0" may come out and -32768 can't.
    const int cifara = 1 + static_cast<int>(slucaj() % 5);
    int v = static_cast<int>(slucaj() % 100000);
    for (int k = cifara; k < 5; ++k) v /= 10;
    v = std::min(v, 32767);
    return (slucaj() % 3 == 0 ? "-" : "") + std::to_string(v);
  };
  auto procitaj = [&](const fs::path& ime, TVektori v) {
    TIshodCitanja ishod;
    // The record is shared by all reads of this test, so it must be emptied before each one.
    poruke_.Zapis.clear();
    try {
      ProcitajPltFajl(s_, poruke_, ime, nullptr, v);
    } catch (const TGreska& g) {
      // The error becomes part of the result, so files that fail are compared as well, together
      // with the state of the store afterwards.
      ishod.greska = g.what();
    }
    ishod.linije = Linije();
    ishod.maxX = s_.MaxX;
    ishod.maxY = s_.MaxY;
    ishod.poruke = poruke_.Zapis;
    return ishod;
  };
  auto slucajni = [&] {
    // The leading PU is needed because a PD without a line raises a range error at once.
    std::string tekst = "PU0 0;\r\n";
    const int zapisa = 10 + static_cast<int>(slucaj() % 200);
    // Many odd lines end the read, so a low number gives files that stop soon, and a high one
    // gives long runs of plain records with a rare exception.
    const auto jedanOd = 2 + slucaj() % 30;  // one line in so many is off the form
    for (int j = 0; j < zapisa; ++j) {
      if (slucaj() % jedanOd == 0) {
        tekst += odstupanja[slucaj() % odstupanja.size()];
      } else {
        // About one record in six ends in a bare CR, which changes the distance to the next record
        // by one byte.
        tekst += "PD" + broj() + " " + broj() + ";" + (slucaj() % 6 == 0 ? "\r" : "\r\n");
      }
    }
    return tekst;
  };
  // The first window opens after the PU: nine of the shortest records fill it.
  std::string najkraci = "PU0 0;\r\n";
  // Single digits and a bare CR make records of seven bytes, such as "PD0 0;" with its CR, so a
  // window holds as many of them as it can.
  for (int j = 0; j < 20; ++j) najkraci += "PD" + std::to_string(j % 10) + " " + std::to_string(j % 7) + ";\r";
  for (int i = 0; i <= 300; ++i) {
    const std::string tekst = i == 0 ? najkraci : slucajni();
    const fs::path ime = Napisi(tekst);
    // The read with TVektori::Sse2 is the pattern the others are held to.
    const TIshodCitanja poRedu = procitaj(ime, TVektori::Sse2);
    for (const TVektori v : SviVektori()) {
      SCOPED_TRACE("file " + std::to_string(i) + ", " + ImeVektora(v));
      // Stops at the first difference and prints the file, since a random text can't be found
      // again from the trace alone.
      ASSERT_EQ(procitaj(ime, v), poRedu) << tekst;
    }
  }
}

}  // namespace
