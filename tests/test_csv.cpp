// The results table as CSV: header, separators, scaled cells, quoting and UTF-8 of the
// file column, record ends.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/izlaz/csv.h"
#include "core/skladiste/linije.h"
#include "tests/pomocne.h"

namespace {

// The square and the open tent (0, 0), (1, 1), (2, 0), whose length 2·√2 has a fraction.
TSkladiste KvadratIKrov() { return NapraviSkladiste({Kvadrat().tjemena, {{0, 0}, {1, 1}, {2, 0}}}); }

struct TSlucajCsv {
  const char* Ime;
  TOblikCsv Oblik;
  long double RefDuzina;
  int Referentna;
  std::string Fajl;
  std::string Ocekivano;
};

class CsvTest : public testing::TestWithParam<TSlucajCsv> {};

TEST_P(CsvTest, ZaglavljeIRedovi) {
  const TSlucajCsv& slucaj = GetParam();
  TSkladiste s = KvadratIKrov();
  s.RefDuzina = SpremiReal48(slucaj.RefDuzina);
  s.ReferentnaLinija = static_cast<std::int16_t>(slucaj.Referentna);
  std::ostringstream izlaz;
  ZapisiCsvZaglavlje(izlaz, slucaj.Oblik);
  ZapisiCsvLinije(izlaz, slucaj.Oblik, s, slucaj.Fajl);
  EXPECT_EQ(izlaz.str(), slucaj.Ocekivano);
}

const std::string Zaglavlje = "linija,tjemena,zatvorena,duzina,povrsina,duzina_srednje";

INSTANTIATE_TEST_SUITE_P(
    Csv, CsvTest,
    testing::Values(
        TSlucajCsv{"PloterskeJedinice", {'.', false, false}, 0.0L, 1, "",
                   Zaglavlje + "\r\n1,5,1,400,10000,98\r\n2,3,0,2.8284271247466677,0,0\r\n"},
        // k = 40 / 400: the open line has only a length in the user's unit.
        TSlucajCsv{"SaJedinicom", {'.', false, true}, 40.0L, 1, "",
                   Zaglavlje + ",duzina_k,povrsina_k,duzina_srednje_k\r\n"
                               "1,5,1,400,10000,98,40.00000,100.00000,9.80000\r\n"
                               "2,3,0,2.8284271247466677,0,0,0.28284,,\r\n"},
        // "," as the decimal separator, in plotter units too; ";" between fields.
        TSlucajCsv{"ZarezITackaZarez", {',', false, true}, 40.0L, 1, "",
                   "linija;tjemena;zatvorena;duzina;povrsina;duzina_srednje;"
                   "duzina_k;povrsina_k;duzina_srednje_k\r\n"
                   "1;5;1;400;10000;98;40,00000;100,00000;9,80000\r\n"
                   "2;3;0;2,8284271247466677;0;0;0,28284;;\r\n"},
        // The columns are asked for, but the reference length is 0: empty cells.
        TSlucajCsv{"JedinicaBezDuzine", {'.', false, true}, 0.0L, 1, "",
                   Zaglavlje + ",duzina_k,povrsina_k,duzina_srednje_k\r\n"
                               "1,5,1,400,10000,98,,,\r\n2,3,0,2.8284271247466677,0,0,,,\r\n"},
        TSlucajCsv{"ObicnoImeFajla", {'.', true, false}, 0.0L, 1, "crtezi/a.plt",
                   "fajl," + Zaglavlje +
                       "\r\ncrtezi/a.plt,1,5,1,400,10000,98\r\n"
                       "crtezi/a.plt,2,3,0,2.8284271247466677,0,0\r\n"},
        TSlucajCsv{"ImeSaZarezomINavodnikom", {'.', true, false}, 0.0L, 1, "a,\"b\".plt",
                   "fajl," + Zaglavlje +
                       "\r\n\"a,\"\"b\"\".plt\",1,5,1,400,10000,98\r\n"
                       "\"a,\"\"b\"\".plt\",2,3,0,2.8284271247466677,0,0\r\n"},
        // Under "," the comma is no field separator and needs no quotes; ";" does.
        TSlucajCsv{"ImeSaTackaZarezomPodZarezom", {',', true, false}, 0.0L, 1, "a,b;c.plt",
                   "fajl;linija;tjemena;zatvorena;duzina;povrsina;duzina_srednje\r\n"
                   "\"a,b;c.plt\";1;5;1;400;10000;98\r\n"
                   "\"a,b;c.plt\";2;3;0;2,8284271247466677;0;0\r\n"},
        TSlucajCsv{"ImeSaNovimRedom", {'.', true, false}, 0.0L, 1, "a\nb\r.plt",
                   "fajl," + Zaglavlje +
                       "\r\n\"a\nb\r.plt\",1,5,1,400,10000,98\r\n"
                       "\"a\nb\r.plt\",2,3,0,2.8284271247466677,0,0\r\n"}),
    ImeReda());

struct TSlucajUtf8 {
  const char* Ime;
  std::string Fajl;
  std::string UCsv;
};

class CsvUtf8Test : public testing::TestWithParam<TSlucajUtf8> {};

// The file column is always UTF-8: well-formed characters pass, every byte that starts
// none becomes U+FFFD.
TEST_P(CsvUtf8Test, ImeFajla) {
  TBrojeviLinije b;
  b.Indeks = 1;
  std::ostringstream izlaz;
  ZapisiCsvRed(izlaz, {'.', true, false}, b, GetParam().Fajl);
  EXPECT_EQ(izlaz.str(), GetParam().UCsv + ",1,0,0,0,0,0\r\n");
}

const std::string Zamjena = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(
    Csv, CsvUtf8Test,
    testing::Values(TSlucajUtf8{"Dijakritici", "\xC4\x8D\xC4\x87.plt", "\xC4\x8D\xC4\x87.plt"},
                    TSlucajUtf8{"CetiriBajta", "\xF0\x9F\x93\x90", "\xF0\x9F\x93\x90"},
                    TSlucajUtf8{"Latin1Bajt", "\xE8.plt", Zamjena + ".plt"},
                    TSlucajUtf8{"SamostalanNastavak", "a\x80z", "a" + Zamjena + "z"},
                    TSlucajUtf8{"PreduziZapis", "\xC0\xAF", Zamjena + Zamjena},
                    TSlucajUtf8{"Surogat", "\xED\xA0\x80", Zamjena + Zamjena + Zamjena},
                    TSlucajUtf8{"IzaU10FFFF", "\xF4\x90\x80\x80",
                                Zamjena + Zamjena + Zamjena + Zamjena},
                    TSlucajUtf8{"OdsjecenKraj", "a\xE2\x82", "a" + Zamjena + Zamjena}),
    ImeReda());

}  // namespace
