// The batch command plavora-mjere called in the test's process: its table, its JSON
// document, its arguments, many files at once, its messages and exit statuses, and
// output that does not arrive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/argumenti.h"
#include "cli/ime_fajla.h"
#include "cli/ispis.h"
#include "cli/json.h"
#include "cli/mjere.h"
#include "core/izlaz/rezultati.h"
#include "core/osnova/real48.h"
#include "core/ucitavanje.h"
#include "tests/mjere_testa.h"
#include "tests/neuspjela_alokacija.h"
#include "tests/snimac_poruka.h"
#include "tests/pomocne.h"

namespace {

// The records made by `zapis` for 1..puta, one after the other.
std::string Ponovi(int puta, auto&& zapis) {
  // `zapis` gets the running number from 1, not 0, so a caller can treat the first record
  // differently: PunaLinija below turns number 1 into a "PU" and the rest into "PD". With `puta` 0
  // the result is an empty string.
  std::string rezultat;
  for (int i = 1; i <= puta; ++i) rezultat += zapis(i);
  return rezultat;
}

// One open line of length 50.
constexpr const char* Crta = "PU0 0;\r\nPD30 40;\r\n";
// ---------------------------------------------------------------------------------------
// The table

struct TSlucajTabele {
  const char* Ime;
  const char* Crtez;
  std::vector<std::string> Argumenti;
  // The separator the command is run with. It decides how the unit columns are written, not what
  // --duzina accepts: "1,5" passes under '.', and "  8.0  " passes under ',' with its spaces.
  char DecimalniZnak;
  std::string Ocekivano;
  // The test compares the whole of standard error with this, so the empty default means that a
  // case must run without a word there, not that messages go unchecked.
  std::string Greske = "";
};

// MjereTest already is the test fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring a second ::testing::Test base with it.
class TabelaTest : public MjereTest, public ::testing::WithParamInterface<TSlucajTabele> {};

// Output and messages are compared whole, so a stray tab, a missing cell or one more warning fails
// the case. The status is 0 for every row, rejected lengths included: a bad --duzina costs the
// unit columns and not the run.
TEST_P(TabelaTest, IspisujeRedPoLiniji) {
  const TSlucajTabele& slucaj = GetParam();
  const TIshodKomande ishod = PokreniNa(slucaj.Crtez, slucaj.Argumenti, slucaj.DecimalniZnak);
  EXPECT_EQ(ishod.Status, 0);
  EXPECT_EQ(ishod.Izlaz, slucaj.Ocekivano);
  EXPECT_EQ(ishod.Greske, slucaj.Greske);
}

// ZaglavljeTabele has no line end of its own, which is why the three unit columns can be appended
// to it here and the line closed after them.
const std::string SaJedinicom =
    std::string(ZaglavljeTabele) + "\tduzina_k\tpovrsina_k\tduzina_srednje_k\n";

INSTANTIATE_TEST_SUITE_P(
    Mjere, TabelaTest,
    ::testing::Values(
        TSlucajTabele{"BezDuzineSamoPloterskeJedinice", KvadratIOtvorena, {}, '.', BezJedinice},
        // k = 10 / 100: the open line shows only its length, as the window does.
        TSlucajTabele{"DuzinaPoRefLinijiDva",
                      KvadratIOtvorena,
                      {"--duzina", "10", "--ref", "2"},
                      '.',
                      SaJedinicom + "1\t5\t1\t400\t10000\t98\t40.00000\t100.00000\t9.80000\n"
                                    "2\t3\t0\t100\t0\t0\t10.00000\t\t\n"},
        TSlucajTabele{"RegionalniZarezURezultatima",
                      KvadratIOtvorena,
                      {"--duzina", "10", "--ref", "2"},
                      ',',
                      SaJedinicom + "1\t5\t1\t400\t10000\t98\t40,00000\t100,00000\t9,80000\n"
                                    "2\t3\t0\t100\t0\t0\t10,00000\t\t\n"},
        TSlucajTabele{"ZarezPrihvacenPodTackom",
                      KvadratIOtvorena,
                      {"--duzina", "1,5", "--ref", "2"},
                      '.',
                      SaJedinicom + "1\t5\t1\t400\t10000\t98\t6.00000\t2.25000\t1.47000\n"
                                    "2\t3\t0\t100\t0\t0\t1.50000\t\t\n"},
        TSlucajTabele{"TackaPrihvacenaPodZarezom",
                      KvadratIOtvorena,
                      {"--duzina", "  8.0  "},
                      ',',
                      SaJedinicom + "1\t5\t1\t400\t10000\t98\t8,00000\t4,00000\t1,96000\n"
                                    "2\t3\t0\t100\t0\t0\t2,00000\t\t\n"},
        // "-5" is the value of --duzina, not an option; the box rejects it, and the
        // command says so.
        TSlucajTabele{"NegativnaDuzinaOdbijenaBezKolona",
                      KvadratIOtvorena,
                      {"--duzina", "-5"},
                      '.',
                      BezJedinice,
                      "plavora-mjere: --duzina -5: nije broj, bez rezultata u jedinici korisnika\n"},
        TSlucajTabele{"NultaDuzinaBezKolona",
                      KvadratIOtvorena,
                      {"--duzina", "0.000"},
                      '.',
                      BezJedinice,
                      "plavora-mjere: --duzina 0.000: nije veca od 0, bez rezultata u jedinici "
                      "korisnika\n"},
        // The last line is a single vertex (a parked pen): as the reference line it has
        // length 0, so every result cell stays empty.
        TSlucajTabele{"RefLinijaNulteDuzinePrazneCelije",
                      "PU0 0;\r\nPD100 0;\r\nPD100 100;\r\nPD0 100;\r\nPD0 0;\r\nPU50 50;\r\n",
                      {"--duzina", "10", "--ref", "2"},
                      '.',
                      SaJedinicom + "1\t5\t1\t400\t10000\t98\t\t\t\n"
                                    "2\t1\t1\t0\t0\t2\t\t\t\n"},
        TSlucajTabele{"PrazanFajlSamoZaglavlje", "", {"--duzina", "10"}, '.', SaJedinicom},
        // A 4000-unit square plotted at 1:50: 20 m round, 25 m^2, in mm.
        TSlucajTabele{"MjeriloDajeMilimetre",
                      "IN;SP1;PU0,0;PD4000,0,4000,4000,0,4000,0,0;",
                      {"--mjerilo", "50"},
                      '.',
                      SaJedinicom + "1\t5\t1\t16000\t16000000\t3998\t20000.00000\t25000000.00000\t4997.50000\n"},
        TSlucajTabele{"DuzinaPobjedjujeMjerilo",
                      "PU0 0;\r\nPD100 0;\r\n",
                      {"--mjerilo", "50", "--duzina", "2,5"},
                      '.',
                      SaJedinicom + "1\t2\t0\t100\t0\t0\t2.50000\t\t\n"}),
    ImeReda());

struct TSlucajDuzine {
  const char* Ime;
  std::string Duzina;
  // Just the middle of the message. The test puts the option and its value before it and the
  // common ending after it, so a case here must not repeat either.
  std::string Razlog;
};

class DuzinaBezRezultataTest : public MjereTest,
                               public ::testing::WithParamInterface<TSlucajDuzine> {};

// A --duzina that gives no length leaves the unit columns out, says why, and the load
// keeps its status.
TEST_P(DuzinaBezRezultataTest, KazeZastoINastavlja) {
  const TSlucajDuzine& slucaj = GetParam();
  const TIshodKomande ishod = PokreniNa(KvadratIOtvorena, {"--duzina", slucaj.Duzina});
  EXPECT_EQ(ishod.Status, 0);
  // This is the very text TabelaTest expects from a run without --duzina: a length that is refused
  // leaves no trace on standard output, only on standard error.
  EXPECT_EQ(ishod.Izlaz, BezJedinice);
  EXPECT_EQ(ishod.Greske, "plavora-mjere: --duzina " + slucaj.Duzina + ": " + slucaj.Razlog +
                              ", bez rezultata u jedinici korisnika\n");
}

// Three kinds of refusal are told apart. Text that does not parse is "nije broj", and that
// includes an exponent and an empty value. A lone separator parses as zero, and so does a point,
// 39 zeros and a 1, which is 1e-40 and lies below the smallest Real48 of about 2.9e-39. A 1 with
// 39 zeros is 1e39, above the largest of about 1.7e38, and is reported as an overflow.
INSTANTIATE_TEST_SUITE_P(
    Mjere, DuzinaBezRezultataTest,
    ::testing::Values(TSlucajDuzine{"Eksponent", "5e3", "nije broj"},
                      TSlucajDuzine{"Nan", "nan", "nije broj"},
                      TSlucajDuzine{"Prazna", "", "nije broj"},
                      TSlucajDuzine{"DvaSeparatora", "1.2.3", "nije broj"},
                      TSlucajDuzine{"SamoSeparator", ".", "nije veca od 0"},
                      TSlucajDuzine{"IspodNajmanjeg", "." + std::string(39, '0') + "1",
                                    "nije veca od 0"},
                      TSlucajDuzine{"Preljev", "1" + std::string(39, '0'), "Floating point overflow"}),
    ImeReda());

// ---------------------------------------------------------------------------------------
// The JSON document

const std::string SrednjaKvadrata =
    "\"SrX\": [50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50], "
    "\"SrY\": [1, 6, 11, 16, 22, 27, 32, 37, 42, 47, 53, 58, 63, 68, 73, 78, 84, 89, 94, 99]";

// The texts are pieces glued into one fixed document, so they carry their own separators. Kvadrat,
// Otvorena and Rezultati follow something and therefore begin with a comma; KvadratK stands before
// "SrX" and therefore ends with one. A piece left empty must leave valid JSON behind.
struct TSlucajJsona {
  const char* Ime;
  std::vector<std::string> Argumenti;
  std::string Kvadrat;    // the record of line 1
  std::string Otvorena;   // the record of line 2
  std::string Rezultati;  // the text after the list of lines
  std::string Greske = "";
  std::string KvadratK = "";  // line 1's results in the user's unit, before its mean line
};

class JsonTest : public MjereTest, public ::testing::WithParamInterface<TSlucajJsona> {};

TEST_P(JsonTest, IspisujeCijeliDokument) {
  const TSlucajJsona& slucaj = GetParam();
  // --json goes in front here, so a case lists just what it adds to it.
  std::vector<std::string> argumenti = {"--json"};
  argumenti.insert(argumenti.end(), slucaj.Argumenti.begin(), slucaj.Argumenti.end());
  const TIshodKomande ishod = PokreniNa(KvadratIOtvorena, argumenti);
  EXPECT_EQ(ishod.Status, 0);
  // The square's mean line is 20 points up its middle, from y = 1 to y = 99, which gives the
  // length 98. The steps of 98 / 19 are rounded to whole units, as in 21.63 to 22. The open line
  // has "DuzinaSrednje" 0 and no "SrX" or "SrY" at all, so a reader of the document must not
  // expect these keys on every line.
  EXPECT_EQ(ishod.Izlaz,
            "{\n"
            "  \"Format\": \"plt\", \"BrojLinija\": 2, \"MaxX\": 100, \"MaxY\": 100,\n"
            "  \"Upozorenja\": [],\n"
            "  \"GreskaCitanja\": false,\n"
            "  \"Linije\": [\n"
            "    {\"BrojTjemena\": 5, \"Zatvorena\": true, \"Duzina\": 400, \"Povrsina\": 10000, "
            "\"DuzinaSrednje\": 98, " +
                slucaj.KvadratK + SrednjaKvadrata + slucaj.Kvadrat +
                "},\n"
                "    {\"BrojTjemena\": 3, \"Zatvorena\": false, \"Duzina\": 100, \"Povrsina\": 0, "
                "\"DuzinaSrednje\": 0" +
                slucaj.Otvorena +
                "}\n"
                "  ]" +
                slucaj.Rezultati + "\n}\n");
  EXPECT_EQ(ishod.Greske, slucaj.Greske);
}

// "Rezultati" appears when --duzina is given, even a refused one, and then its three result texts
// are empty while the two counters stay. Edit1 counts the selected line and Edit2 the reference
// line. The same value has two forms: with k = 1.5 / 100 the square's length is the number 6 in
// its own record and the text "6.00000" in "Rezultati". A refused length drops the keys ending in
// K altogether.
INSTANTIATE_TEST_SUITE_P(
    Mjere, JsonTest,
    ::testing::Values(
        TSlucajJsona{"BezTjemenaIBezRezultata", {}, "", "", ""},
        TSlucajJsona{"SaTjemenimaPoslijePomaka",
                     {"--tjemena"},
                     ", \"X\": [0, 100, 100, 0, 0], \"Y\": [0, 0, 100, 100, 0]",
                     ", \"X\": [0, 30, 60], \"Y\": [0, 40, 0]",
                     ""},
        // k = 10 / 400; the open line selected shows only its length. Every line has its
        // results in the unit as numbers, the open line only its length.
        TSlucajJsona{"RezultatiIzabraneLinije",
                     {"--duzina", "10", "--linija", "2"},
                     "",
                     ", \"DuzinaK\": 2.5",
                     ",\n  \"Rezultati\": {\"Edit1\": \"2 / 2\", \"Edit2\": \"1 / 2\", \"Edit4\": "
                     "\"2.50000\", \"Edit5\": \"\", \"Edit6\": \"\"}",
                     "",
                     "\"DuzinaK\": 10, \"PovrsinaK\": 6.25, \"DuzinaSrednjeK\": 2.45, "},
        // Numbers, not texts: no regional separator in them.
        TSlucajJsona{"JedinicaBrojemBezZareza",
                     {"--duzina", "1,5", "--ref", "2"},
                     "",
                     ", \"DuzinaK\": 1.5",
                     ",\n  \"Rezultati\": {\"Edit1\": \"1 / 2\", \"Edit2\": \"2 / 2\", \"Edit4\": "
                     "\"6.00000\", \"Edit5\": \"2.25000\", \"Edit6\": \"1.47000\"}",
                     "",
                     "\"DuzinaK\": 6, \"PovrsinaK\": 2.25, \"DuzinaSrednjeK\": 1.47, "},
        TSlucajJsona{"OdbijenaDuzinaPrazniRezultati",
                     {"--duzina", "12a"},
                     "",
                     "",
                     ",\n  \"Rezultati\": {\"Edit1\": \"1 / 2\", \"Edit2\": \"1 / 2\", \"Edit4\": "
                     "\"\", \"Edit5\": \"\", \"Edit6\": \"\"}",
                     "plavora-mjere: --duzina 12a: nije broj, bez rezultata u jedinici korisnika\n"}),
    ImeReda());

struct TSlucajFormata {
  const char* Ime;
  const char* Crtez;
  std::vector<std::string> Argumenti;
  // The value of the "Format" key, which is the reader that was used and not the option as typed:
  // with no --format the case still expects "plt" or "hpgl".
  std::string Format;
  int BrojLinija;
};

class FormatTest : public MjereTest, public ::testing::WithParamInterface<TSlucajFormata> {};

// --format picks the reader, and the document says which one read the file.
TEST_P(FormatTest, CitacIKljucFormat) {
  const TSlucajFormata& slucaj = GetParam();
  std::vector<std::string> argumenti = {"--json"};
  argumenti.insert(argumenti.end(), slucaj.Argumenti.begin(), slucaj.Argumenti.end());
  const TIshodKomande ishod = PokreniNa(slucaj.Crtez, argumenti);
  EXPECT_EQ(ishod.Status, 0);
  // A backward search that starts at position 0 can match only there, so this checks how the
  // document begins. The rest of it is left to JsonTest, and the whole text is printed if the
  // start differs.
  EXPECT_EQ(ishod.Izlaz.rfind("{\n  \"Format\": \"" + slucaj.Format + "\", \"BrojLinija\": " +
                                  std::to_string(slucaj.BrojLinija) + ",",
                              0),
            0u)
      << ishod.Izlaz;
}

// The same square as HP-GL writers put it: pairs after one PD, commas, no line ends.
constexpr const char* HpglKvadrat = "IN;SP1;PU0,0;PD100,0,100,100,0,100,0,0;PU;\n";

// Both drawings go through both readers. The choice made without --format gives "hpgl" for the
// first and "plt" for the second. Forcing "plt" on the HP-GL square is no failure: the run ends
// with status 0 and a document of 0 lines. The other way round, the two lines of the record file
// are still found.
INSTANTIATE_TEST_SUITE_P(
    Mjere, FormatTest,
    ::testing::Values(TSlucajFormata{"HpglSam", HpglKvadrat, {}, "hpgl", 1},
                      TSlucajFormata{"HpglPoPravilimaZapisa", HpglKvadrat, {"--format", "plt"},
                                     "plt", 0},
                      TSlucajFormata{"ZapisiSami", KvadratIOtvorena, {}, "plt", 2},
                      TSlucajFormata{"ZapisiKaoHpgl", KvadratIOtvorena, {"--format", "hpgl"},
                                     "hpgl", 2}),
    ImeReda());

// A file without a line is a good file: status 0 and a complete document. The empty list is
// written as "[]" on one line, with no line break inside it, and as --duzina is not given the
// document closes right after it.
TEST_F(MjereTest, JsonPraznogFajla) {
  const TIshodKomande ishod = PokreniNa("", {"--json", "--tjemena"});
  EXPECT_EQ(ishod.Status, 0);
  EXPECT_NE(ishod.Izlaz.find("\"BrojLinija\": 0,"), std::string::npos) << ishod.Izlaz;
  EXPECT_NE(ishod.Izlaz.find("\"Linije\": []\n}\n"), std::string::npos) << ishod.Izlaz;
}

// A read error gives status 1 and a message but does not hold back the document: what was read
// before it is still printed, with the flag set so that a script can tell.
TEST_F(MjereTest, JsonPoslijeGreskeCitanja) {
  const TIshodKomande ishod = PokreniNa(BezTackeZarez, {"--json", "--tjemena"});
  EXPECT_EQ(ishod.Status, 1);
  EXPECT_EQ(ishod.Greske, "plavora-mjere: " + (dir_ / "crtez.plt").string() +
                              ": Greska pri citanju PLT fajla!\n");
  EXPECT_NE(ishod.Izlaz.find("\"GreskaCitanja\": true,"), std::string::npos) << ishod.Izlaz;
  // The record that set the flag still added its vertex (the previous point).
  EXPECT_NE(ishod.Izlaz.find("\"X\": [0, 20, 20], \"Y\": [0, 20, 20]"), std::string::npos)
      << ishod.Izlaz;
}

struct TSlucajUpozorenja {
  const char* Ime;
  std::string Crtez;
  // In the order in which they must appear. The test derives both the lines of standard error and
  // the JSON list from this one vector.
  std::vector<std::string> Upozorenja;
};

class UpozorenjaTest : public MjereTest, public ::testing::WithParamInterface<TSlucajUpozorenja> {};

TEST_P(UpozorenjaTest, NaGreskamaIUDokumentu) {
  const TSlucajUpozorenja& slucaj = GetParam();
  const TIshodKomande ishod = PokreniNa(slucaj.Crtez, {"--json"});
  EXPECT_EQ(ishod.Status, 0);
  // Two expected texts grow side by side from one list: a full message line per warning, and a
  // quoted entry with ", " before all but the first. The entries are not escaped here, so this
  // works as long as the warning texts have no quotation mark, backslash or control character.
  std::string greske, uDokumentu;
  for (const std::string& u : slucaj.Upozorenja) {
    greske += "plavora-mjere: " + (dir_ / "crtez.plt").string() + ": " + u + "\n";
    uDokumentu += (uDokumentu.empty() ? "\"" : ", \"") + u + "\"";
  }
  EXPECT_EQ(ishod.Greske, greske);
  // The line ends around the key are part of the search, so the list must match in full: one extra
  // warning would make it fail. On failure just the first 400 characters are shown, because these
  // drawings make a document with thousands of vertices.
  EXPECT_NE(ishod.Izlaz.find("\n  \"Upozorenja\": [" + uDokumentu + "],\n"), std::string::npos)
      << ishod.Izlaz.substr(0, 400);
  EXPECT_NE(ishod.Izlaz.find("\"GreskaCitanja\": false"), std::string::npos);
}

// One line of 4100 vertices at x = 1..4100; the last four are dropped.
const std::string PunaLinija =
    Ponovi(4100, [](int i) { return (i == 1 ? "PU" : "PD") + std::to_string(i) + " 0;\r\n"; });
// Each pair of records is a line of its own, since the "PU" lifts the pen: upright lines of length
// 5 at x = 1..1001. That is one line more than the 1000 that a record file may have.
const std::string HiljaduJednaLinija = Ponovi(1001, [](int i) {
  return "PU" + std::to_string(i) + " 0;\r\nPD" + std::to_string(i) + " 5;\r\n";
});
// Built from the same texts the program declares, so these tests check when a warning comes and
// not how it is worded.
const std::string PrevisTjemena(TekstUpozorenjaTjemena);
const std::string PrevisLinija(TekstUpozorenjaLinija);

// In the last case the long line comes first in the file, so its vertex limit is passed before the
// limit on lines. The two warnings are expected in that order, which shows that they are kept as
// they arise.
INSTANTIATE_TEST_SUITE_P(
    Mjere, UpozorenjaTest,
    ::testing::Values(TSlucajUpozorenja{"GranicaTjemena", PunaLinija, {PrevisTjemena}},
                      TSlucajUpozorenja{"GranicaLinija", HiljaduJednaLinija, {PrevisLinija}},
                      TSlucajUpozorenja{"ObaRedomKojimSuSeJavila",
                                        PunaLinija + HiljaduJednaLinija,
                                        {PrevisTjemena, PrevisLinija}}),
    ImeReda());

// The vertices kept are those at x = 1..4096, so the length is 4096 - 1 = 4095. Had the last four
// been kept too, it would be 4099. The check on the length also shows that the end of the line is
// what gets cut, not its start.
TEST_F(MjereTest, PunaLinijaZadrzava4096Tjemena) {
  const TIshodKomande ishod = PokreniNa(PunaLinija, {});
  EXPECT_EQ(ishod.Izlaz, std::string(ZaglavljeTabele) + "\n1\t4096\t0\t4095\t0\t0\n");
}

struct TSlucajTeksta {
  const char* Ime;
  std::string Tekst;
  std::string Ocekivano;
};

class JsonTekstTest : public ::testing::TestWithParam<TSlucajTeksta> {};

TEST_P(JsonTekstTest, Escapira) {
  std::ostringstream izlaz;
  // The function writes the surrounding quotes as well, so callers must not add their own: an
  // empty text comes out as a pair of quotes, not as nothing.
  IspisiJsonTekst(izlaz, GetParam().Tekst);
  EXPECT_EQ(izlaz.str(), GetParam().Ocekivano);
}

INSTANTIATE_TEST_SUITE_P(
    Mjere, JsonTekstTest,
    ::testing::Values(TSlucajTeksta{"ObicanTekst", "1 / 2", "\"1 / 2\""},
                      TSlucajTeksta{"NavodnikIKosaCrta", "a\"b\\c", "\"a\\\"b\\\\c\""},
                      TSlucajTeksta{"KontrolniZnakovi", std::string("\x01\n\x1f", 3),
                                    "\"\\u0001\\u000a\\u001f\""},
                      TSlucajTeksta{"Prazan", "", "\"\""}),
    ImeReda());

struct TSlucajImena {
  const char* Ime;
  std::string Naziv;  // the file's name as bytes
  std::string URedu;  // in the table and the messages
  std::string UUtf8;  // in JSON and CSV, before their own quoting
};

class ImeFajlaTest : public ::testing::TestWithParam<TSlucajImena> {};

// One name goes through two functions with different duties. IspisiImeURedu must keep a table row
// on one line, so it escapes tabs, line ends and the backslash itself. ImeUUtf8 has to give valid
// UTF-8 and leaves those characters alone, because JSON and CSV quote them later. Both write a
// byte that is not valid UTF-8 as \x and two hex digits.
TEST_P(ImeFajlaTest, OstajeRazlicitoIUJednomRedu) {
  std::ostringstream red;
  IspisiImeURedu(red, GetParam().Naziv);
  EXPECT_EQ(red.str(), GetParam().URedu);
  EXPECT_EQ(ImeUUtf8(GetParam().Naziv), GetParam().UUtf8);
}

// The literals are split before "b.plt" because a hex escape takes every hex digit that follows,
// and "b" is one: "\xfeb" would be a single escape. The bytes c0 af are a two-byte form of "/",
// which UTF-8 forbids as too long, so each is escaped. A lone c4 at the end is the start of a
// character that never finishes; c4 8d is a whole one and passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Mjere, ImeFajlaTest,
    ::testing::Values(
        TSlucajImena{"Obicno", "a.plt", "a.plt", "a.plt"},
        TSlucajImena{"TabIKrajeviReda", "a\tb\r\nc.plt", "a\\tb\\r\\nc.plt", "a\tb\r\nc.plt"},
        TSlucajImena{"KosaCrta", "a\\x.plt", "a\\\\x.plt", "a\\x.plt"},
        TSlucajImena{"IspravanUtf8", "\xc4\x8dvor.plt", "\xc4\x8dvor.plt", "\xc4\x8dvor.plt"},
        TSlucajImena{"NevaljaniBajtovi", "a\xff\xfe" "b.plt", "a\\xff\\xfeb.plt", "a\\xff\\xfeb.plt"},
        TSlucajImena{"PredugiOblikKose", "a\xc0\xaf" "b.plt", "a\\xc0\\xafb.plt", "a\\xc0\\xafb.plt"},
        TSlucajImena{"PrekinutZnakNaKraju", "a\xc4", "a\\xc4", "a\\xc4"}),
    ImeReda());

struct TSlucajNevaljanihImena {
  const char* Ime;
  std::vector<std::string> Argumenti;
  // Begins with the "/" that ends the folder and goes on into the next column or key, so a match
  // fixes both ends of the name, whatever the test's directory is called.
  std::string Prvo;  // how a\xff\xfeb.plt and a\xc0\xafb.plt are written, after the folder
  std::string Drugo;
};

class NevaljanaImenaTest : public MjereTest,
                           public ::testing::WithParamInterface<TSlucajNevaljanihImena> {};

// Two names that differ only in bytes that are not UTF-8 stay apart in every output.
TEST_P(NevaljanaImenaTest, OstajuRazlicita) {
  // A copy, because the parameter is shared and constant while the two paths have to be added
  // after the options.
  std::vector<std::string> argumenti = GetParam().Argumenti;
  // Zapisi writes the file and returns its path. Two files are needed for more than the
  // comparison: the name column appears when several files are given.
  argumenti.push_back(Zapisi("a\xff\xfe" "b.plt", Crta));
  argumenti.push_back(Zapisi("a\xc0\xaf" "b.plt", Crta));
  const TIshodKomande ishod = Pokreni(argumenti);
  EXPECT_EQ(ishod.Status, 0);
  EXPECT_NE(ishod.Izlaz.find(GetParam().Prvo), std::string::npos) << ishod.Izlaz;
  EXPECT_NE(ishod.Izlaz.find(GetParam().Drugo), std::string::npos) << ishod.Izlaz;
}

// The table and CSV show the escape as it is. In JSON its backslash is quoted once more, so \xff
// in the name becomes \\xff in the document, and a JSON parser gives back the same text that CSV
// has.
INSTANTIATE_TEST_SUITE_P(
    Mjere, NevaljanaImenaTest,
    ::testing::Values(
        TSlucajNevaljanihImena{"Tabela", {}, "/a\\xff\\xfeb.plt\t1\t", "/a\\xc0\\xafb.plt\t1\t"},
        TSlucajNevaljanihImena{"Csv", {"--csv"}, "/a\\xff\\xfeb.plt,1,", "/a\\xc0\\xafb.plt,1,"},
        TSlucajNevaljanihImena{"Json", {"--json"}, "/a\\\\xff\\\\xfeb.plt\", \"Format",
                               "/a\\\\xc0\\\\xafb.plt\", \"Format"}),
    ImeReda());

// A tab or a line end in a name leaves the table's row whole; CSV quotes the field.
TEST_F(MjereTest, ImeSTabomINovimRedom) {
  const std::string ime = Zapisi("t\tn\nb.plt", Crta);
  const std::string drugi = Zapisi("crta.plt", Crta);
  const TIshodKomande tabela = Pokreni({ime, drugi});
  // One header and one row for each of the two files. A raw line end in the first name would make
  // it 4.
  EXPECT_EQ(std::count(tabela.Izlaz.begin(), tabela.Izlaz.end(), '\n'), 3) << tabela.Izlaz;
  EXPECT_NE(tabela.Izlaz.find("/t\\tn\\nb.plt\t1\t2\t0\t50\t"), std::string::npos) << tabela.Izlaz;
  const TIshodKomande csv = Pokreni({"--csv", ime, drugi});
  // CSV keeps the tab and the line end as they are and relies on the quotes around the field. The
  // closing quote before ",1," is what the search looks for.
  EXPECT_NE(csv.Izlaz.find("/t\tn\nb.plt\",1,2,0,50,"), std::string::npos) << csv.Izlaz;
}

// ---------------------------------------------------------------------------------------
// Exit statuses and messages

struct TSlucajStatusa {
  const char* Ime;
  const char* Crtez;  // nullptr: the file is not written
  std::vector<std::string> Argumenti;
  int Status;
  std::string Greske;  // the first line of standard error, without its line end; "@" is
                       // the file written
};

// A plot past the record files' 1000 lines: --linija and --ref name any of its lines,
// and the results are those of the line named.
TEST_F(MjereTest, LinijaIzaHiljaduUCrtezu) {
  std::string crtez = "IN;";
  for (int i = 0; i < 1500; ++i) crtez += "PU0," + std::to_string(2 * i) + ";PD" + std::to_string(i + 1) + "," + std::to_string(2 * i) + ";";
  const TIshodKomande ishod = PokreniNa(crtez, {"--json", "--linija", "1500", "--ref", "1001", "--duzina", "10"});
  EXPECT_EQ(ishod.Status, 0);
  EXPECT_EQ(ishod.Greske, "");
  EXPECT_NE(ishod.Izlaz.find("\"BrojLinija\": 1500,"), std::string::npos);
  EXPECT_NE(ishod.Izlaz.find("\"Edit1\": \"1500 / 1500\", \"Edit2\": \"1001 / 1500\", \"Edit4\": \"14.98501\""),
            std::string::npos)
      << ishod.Izlaz.substr(ishod.Izlaz.rfind("\"Rezultati\""));
  // One past the last line is bad usage, but it can be known only after the file is read. That is
  // why the message names the file and gives the file's own range.
  const TIshodKomande iza = PokreniNa(crtez, {"--linija", "1501"});
  EXPECT_EQ(iza.Status, 64);
  EXPECT_EQ(iza.Greske.substr(0, iza.Greske.find('\n')),
            "plavora-mjere: " + (dir_ / "crtez.plt").string() + ": --linija 1501 nije u opsegu 1..1500");
}

class StatusTest : public MjereTest, public ::testing::WithParamInterface<TSlucajStatusa> {};

TEST_P(StatusTest, IzlazniStatusIPoruka) {
  const TSlucajStatusa& slucaj = GetParam();
  std::vector<std::string> argumenti = slucaj.Argumenti;
  // The file goes in last, after the options. This lets a case end in "--" and still name a file.
  // It also means that a case for an option with no value must use nullptr, or the path would
  // become the value.
  if (slucaj.Crtez) argumenti.push_back(Zapisi("crtez.plt", slucaj.Crtez));
  std::string greske = slucaj.Greske;
  // The directory is known only when the test runs, so the table of cases holds "@" and the path
  // is put in here. One place is replaced, which is as many as a case has.
  if (const auto mjesto = greske.find('@'); mjesto != std::string::npos)
    greske.replace(mjesto, 1, (dir_ / "crtez.plt").string());
  const TIshodKomande ishod = Pokreni(argumenti);
  EXPECT_EQ(ishod.Status, slucaj.Status);
  // If there is no line end the search gives npos, and substr then returns everything. So an
  // expected empty text matches only if standard error is empty or starts with a line end.
  EXPECT_EQ(ishod.Greske.substr(0, ishod.Greske.find('\n')), greske);
  // After bad usage the message is followed by the usage text and by nothing else.
  if (slucaj.Status == 64) {
    EXPECT_EQ(ishod.Greske.substr(ishod.Greske.find('\n') + 1), Upotreba);
  }
  // From 2 up, 64 included, the single file gave no result and standard output must stay empty, so
  // a script never takes half a table for a whole one. Statuses 0 and 1 print something even for
  // an empty drawing: its header.
  if (slucaj.Status >= 2) {
    EXPECT_EQ(ishod.Izlaz, "");
  } else {
    EXPECT_NE(ishod.Izlaz, "");
  }
}


// Indexes are judged at two moments. One that cannot be a positive 32-bit number (0, -1 or twenty
// digits) is refused before the file is opened, with the range 1..2147483647 and no file name. Any
// other waits for the file: 3 is outside 1..2, while 1001 for a missing file ends as "File not
// found." with status 2. An empty drawing counts as 1..1, so index 1 passes and 2 does not. An
// option's value is taken as it comes, which is why "--linija --help" complains of a number and
// shows no help.
INSTANTIATE_TEST_SUITE_P(
    Mjere, StatusTest,
    ::testing::Values(
        TSlucajStatusa{
            "ProcitanBezGreske", KvadratIOtvorena, {"--linija", "2", "--ref", "2"}, 0, ""},
        TSlucajStatusa{"PrazanFajlIndeksJedan", "", {"--linija", "1", "--ref", "1"}, 0, ""},
        TSlucajStatusa{"FajlIzaCrtica", KvadratIOtvorena, {"--json", "--"}, 0, ""},
        TSlucajStatusa{"GreskaCitanjaIspisujeIpak",
                       BezTackeZarez,
                       {},
                       1,
                       "plavora-mjere: @: Greska pri citanju PLT fajla!"},
        TSlucajStatusa{
            "FajlNePostoji", nullptr, {"nema.plt"}, 2, "plavora-mjere: nema.plt: File not found."},
        TSlucajStatusa{"PDPrijePU", "PD10 10;\r\n", {}, 2, "plavora-mjere: @: Range check error."},
        TSlucajStatusa{
            "KoordinataIzvan16Bita", "PU40000 0;\r\n", {}, 2, "plavora-mjere: @: Range check error."},
        // Too large a reference length is no failed load: the table still comes.
        TSlucajStatusa{"PreljevRefDuzine",
                       KvadratIOtvorena,
                       {"--duzina", DesetNa39},
                       0,
                       "plavora-mjere: --duzina " + DesetNa39 +
                           ": Floating point overflow, bez rezultata u jedinici korisnika"},
        TSlucajStatusa{"PreljevRefDuzineUzGreskuCitanja",
                       BezTackeZarez,
                       {"--duzina", DesetNa39},
                       1,
                       "plavora-mjere: --duzina " + DesetNa39 +
                           ": Floating point overflow, bez rezultata u jedinici korisnika"},
        TSlucajStatusa{"NepoznataOpcija",
                       KvadratIOtvorena,
                       {"--tabela"},
                       64,
                       "plavora-mjere: nepoznata opcija --tabela"},
        TSlucajStatusa{"VrijednostOpcijiBezVrijednosti",
                       KvadratIOtvorena,
                       {"--json=1"},
                       64,
                       "plavora-mjere: opcija ne uzima vrijednost: --json=1"},
        TSlucajStatusa{"NepoznataSaVrijednoscu",
                       KvadratIOtvorena,
                       {"--tabela=da"},
                       64,
                       "plavora-mjere: nepoznata opcija --tabela=da"},
        TSlucajStatusa{"KratkaOpcijaNepoznata",
                       KvadratIOtvorena,
                       {"-j"},
                       64,
                       "plavora-mjere: nepoznata opcija -j"},
        TSlucajStatusa{"NedostajeVrijednost",
                       nullptr,
                       {"crtez.plt", "--linija"},
                       64,
                       "plavora-mjere: nedostaje vrijednost opcije --linija"},
        TSlucajStatusa{"IndeksNijeBroj",
                       KvadratIOtvorena,
                       {"--ref", "2x"},
                       64,
                       "plavora-mjere: nije cijeli broj: --ref 2x"},
        TSlucajStatusa{"HelpKaoVrijednostIndeksa",
                       KvadratIOtvorena,
                       {"--linija", "--help"},
                       64,
                       "plavora-mjere: nije cijeli broj: --linija --help"},
        TSlucajStatusa{"NepoznatFormat",
                       KvadratIOtvorena,
                       {"--format", "dxf"},
                       64,
                       "plavora-mjere: nepoznat format (auto, plt, hpgl): --format dxf"},
        TSlucajStatusa{"FormatVelikimSlovima",
                       KvadratIOtvorena,
                       {"--format", "PLT"},
                       64,
                       "plavora-mjere: nepoznat format (auto, plt, hpgl): --format PLT"},
        TSlucajStatusa{"MjeriloNijeBroj",
                       KvadratIOtvorena,
                       {"--mjerilo", "1:50"},
                       64,
                       "plavora-mjere: mjerilo nije pozitivan broj: --mjerilo 1:50"},
        TSlucajStatusa{"NemaFajla", nullptr, {"--json"}, 64, "plavora-mjere: nije zadan fajl"},
        TSlucajStatusa{"VelicinaSlikeNula",
                       KvadratIOtvorena,
                       {"--slika", "s.png", "--velicina", "0x100"},
                       64,
                       "plavora-mjere: velicina nije SIRINAxVISINA, svaka 1..32767: --velicina 0x100"},
        TSlucajStatusa{"SlikaDvaFajla",
                       KvadratIOtvorena,
                       {"--slika", "s.png", "drugi.plt"},
                       64,
                       "plavora-mjere: --slika crta samo jedan FAJL"},
        // Measured in this process, without Qt's painting: the picture cannot be drawn.
        TSlucajStatusa{"SlikaBezCrtaca",
                       KvadratIOtvorena,
                       {"--slika", "s.png"},
                       2,
                       "plavora-mjere: @: --slika s.png: slika nije spremljena: slike crta "
                       "plavora-mjere-slika iz paketa prozora: plavora-mjere-slika"},
        TSlucajStatusa{"LinijaIzaZadnje",
                       KvadratIOtvorena,
                       {"--linija", "3"},
                       64,
                       "plavora-mjere: @: --linija 3 nije u opsegu 1..2"},
        TSlucajStatusa{"RefNula",
                       KvadratIOtvorena,
                       {"--ref", "0"},
                       64,
                       "plavora-mjere: --ref 0 nije u opsegu 1..2147483647"},
        TSlucajStatusa{"NegativanIndeks",
                       KvadratIOtvorena,
                       {"--ref", "-1"},
                       64,
                       "plavora-mjere: --ref -1 nije u opsegu 1..2147483647"},
        TSlucajStatusa{"IndeksPreko64Bita",
                       KvadratIOtvorena,
                       {"--linija", "99999999999999999999"},
                       64,
                       "plavora-mjere: --linija 99999999999999999999 nije u opsegu 1..2147483647"},
        // An index no file can have is bad usage before the file is opened.
        TSlucajStatusa{"NulaPrijeCitanja",
                       nullptr,
                       {"--linija", "0", "nema.plt"},
                       64,
                       "plavora-mjere: --linija 0 nije u opsegu 1..2147483647"},
        // Any positive index may name a line of the file: it is judged once it is read.
        TSlucajStatusa{"IzaHiljadePrijeCitanja",
                       nullptr,
                       {"nema.plt", "--ref", "1001"},
                       2,
                       "plavora-mjere: nema.plt: File not found."},
        TSlucajStatusa{"PrazanFajlIndeksDva",
                       "",
                       {"--linija", "2"},
                       64,
                       "plavora-mjere: @: --linija 2 nije u opsegu 1..1"}),
    ImeReda());

struct TSlucajArgumenata {
  const char* Ime;
  std::vector<std::string> Argumenti;
  TZahtjev Zahtjev;
  std::vector<std::string> Fajlovi;
  bool Json;
  // The defaults are also what is expected when the arguments do not mention the option, so every
  // row that leaves them out checks that the parser starts from Auto.
  TIzborFormata Format = TIzborFormata::Auto;
  // Kept as text: the parser passes on what was typed. The row with "--linija=2" expects "2".
  std::string Linija = "1";
};

class ArgumentiTest : public ::testing::TestWithParam<TSlucajArgumenata> {};

// After "--" every argument is a file, even one that looks like an option; --format
// names the reader.
TEST_P(ArgumentiTest, OpcijeIFajl) {
  // The parser is called by itself, so no file has to exist and nothing is measured. The names in
  // the cases are bare words.
  const TSlucajArgumenata& slucaj = GetParam();
  const TArgumenti a = RaspoznajArgumente(slucaj.Argumenti);
  EXPECT_EQ(a.Zahtjev, slucaj.Zahtjev);
  EXPECT_EQ(a.Opcije.Fajlovi, slucaj.Fajlovi);
  EXPECT_EQ(a.Opcije.Json, slucaj.Json);
  EXPECT_EQ(a.Opcije.Format, slucaj.Format);
  EXPECT_EQ(a.Opcije.Linija, slucaj.Linija);
}

// Arguments are taken from left to right, and help or version ends the reading: "-h" wins over the
// unknown option after it, and "-V" still leaves the file "a" that came before. Only the first
// "--" is a separator, the second is a file name. A long option may be cut to any unique start,
// such as "--js". In "--linija -h" the "-h" is the value, so it is a bad index and no call for
// help. After bad usage the files and flags are expected empty, even where "--json" and "a" were
// given.
INSTANTIATE_TEST_SUITE_P(
    Mjere, ArgumentiTest,
    ::testing::Values(
        TSlucajArgumenata{"OpcijaIzaCrticaJeFajl", {"--", "--json"}, TZahtjev::Mjerenje,
                          {"--json"}, false},
        TSlucajArgumenata{"OpcijePrijeCrtica", {"--json", "--", "-x.plt"}, TZahtjev::Mjerenje,
                          {"-x.plt"}, true},
        TSlucajArgumenata{"HelpIzaCrticaJeFajl", {"--", "--help"}, TZahtjev::Mjerenje, {"--help"},
                          false},
        TSlucajArgumenata{"DrugeCrticeSuFajl", {"--", "--"}, TZahtjev::Mjerenje, {"--"}, false},
        TSlucajArgumenata{"SamoCrticeBezFajla", {"--"}, TZahtjev::PogresnaUpotreba, {}, false},
        TSlucajArgumenata{"FajloviRedomKojimSuZadani", {"b", "--json", "a", "--", "c"},
                          TZahtjev::Mjerenje, {"b", "a", "c"}, true},
        TSlucajArgumenata{"JsonICsvNeIduZajedno", {"--json", "--csv", "a"},
                          TZahtjev::PogresnaUpotreba, {}, false},
        TSlucajArgumenata{"FormatAuto", {"--format", "auto", "a"}, TZahtjev::Mjerenje, {"a"},
                          false, TIzborFormata::Auto},
        TSlucajArgumenata{"FormatPlt", {"--format", "plt", "a"}, TZahtjev::Mjerenje, {"a"}, false,
                          TIzborFormata::Plt},
        TSlucajArgumenata{"FormatHpgl", {"a", "--format", "hpgl"}, TZahtjev::Mjerenje, {"a"},
                          false, TIzborFormata::Hpgl},
        TSlucajArgumenata{"VrijednostIzaJednako", {"--linija=2", "--format=hpgl", "a"},
                          TZahtjev::Mjerenje, {"a"}, false, TIzborFormata::Hpgl, "2"},
        TSlucajArgumenata{"VrijednostOdvojena", {"--linija", "2", "a"}, TZahtjev::Mjerenje,
                          {"a"}, false, TIzborFormata::Auto, "2"},
        TSlucajArgumenata{"JedinstveniPocetakOpcije", {"--js", "--form", "plt", "--lin=3", "a"},
                          TZahtjev::Mjerenje, {"a"}, true, TIzborFormata::Plt, "3"},
        TSlucajArgumenata{"CrticaJeStandardniUlaz", {"-", "--json", "a"}, TZahtjev::Mjerenje,
                          {"-", "a"}, true},
        TSlucajArgumenata{"KratkaPomocPrijeNepoznate", {"-h", "--nepoznata"}, TZahtjev::Pomoc,
                          {}, false},
        TSlucajArgumenata{"KratkaVerzijaIzaFajla", {"a", "-V"}, TZahtjev::Verzija, {"a"}, false},
        TSlucajArgumenata{"VrijednostPocinjeCrticom", {"--linija", "-h", "a"},
                          TZahtjev::PogresnaUpotreba, {}, false}),
    ImeReda());

// Scripts may run with POSIXLY_CORRECT set: the options after a file still count.
TEST(ArgumentiPosix, OpcijeIzaFajlaIPodPosixlyCorrect) {
  // GNU getopt reads this variable and then stops at the first argument that is not an option,
  // which would turn "--json" into a file name here. It is removed straight after the call, before
  // the checks, so that later tests in the same process do not run under it.
  setenv("POSIXLY_CORRECT", "1", 1);
  const TArgumenti a = RaspoznajArgumente(std::vector<std::string>{"a", "--json", "b"});
  unsetenv("POSIXLY_CORRECT");
  EXPECT_EQ(a.Zahtjev, TZahtjev::Mjerenje);
  EXPECT_EQ(a.Opcije.Fajlovi, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(a.Opcije.Json);
}

// ---------------------------------------------------------------------------------------
// Many files at once

// Each file's rows follow its name, under one header; each file is scaled by its own
// reference line (k = 10 / 400 for the first, 10 / 50 for the second).
TEST_F(MjereTest, TabelaViseFajlova) {
  const std::string prvi = Zapisi("prvi.plt", KvadratIOtvorena);
  const std::string drugi = Zapisi("drugi.plt", Crta);
  const TIshodKomande ishod = Pokreni({"--duzina", "10", prvi, drugi});
  EXPECT_EQ(ishod.Status, 0);
  EXPECT_EQ(ishod.Greske, "");
  EXPECT_EQ(ishod.Izlaz, "fajl\t" + std::string(ZaglavljeTabele) +
                             "\tduzina_k\tpovrsina_k\tduzina_srednje_k\n" + prvi +
                             "\t1\t5\t1\t400\t10000\t98\t10.00000\t6.25000\t2.45000\n" + prvi +
                             "\t2\t3\t0\t100\t0\t0\t2.50000\t\t\n" + drugi +
                             "\t1\t2\t0\t50\t0\t0\t10.00000\t\t\n");
}

TEST_F(MjereTest, JsonNizDokumenata) {
  const std::string prvi = Zapisi("prvi.plt", KvadratIOtvorena);
  const std::string drugi = Zapisi("drugi.plt", Crta);
  const TIshodKomande ishod = Pokreni({"--json", prvi, drugi});
  EXPECT_EQ(ishod.Status, 0);
  // Several files make an array, and each document then opens with a "Fajl" key, which the
  // document of a single file in JsonTest does not have. The path is compared unescaped, so the
  // test's directory must have no character that JSON would escape.
  EXPECT_EQ(ishod.Izlaz.rfind("[\n{\n  \"Fajl\": \"" + prvi +
                                  "\", \"Format\": \"plt\", \"BrojLinija\": 2, ",
                              0),
            0u)
      << ishod.Izlaz;
  // The comma between documents follows the closing brace on the same line. The line count in
  // ViseFajlovaTest depends on this.
  EXPECT_NE(ishod.Izlaz.find("\n},\n{\n  \"Fajl\": \"" + drugi +
                             "\", \"Format\": \"plt\", \"BrojLinija\": 1, "),
            std::string::npos)
      << ishod.Izlaz;
  EXPECT_TRUE(ishod.Izlaz.ends_with("  ]\n}\n]\n")) << ishod.Izlaz;
}

struct TSlucajViseFajlova {
  const char* Ime;
  std::vector<std::string> Argumenti;
  std::vector<std::string> Fajlovi;  // names in the test's directory; "nema*" are not written
  int Status;
  // The name is everything up to the first colon, so it must not contain one, and every entry must
  // have one.
  std::vector<std::string> Greske;  // after "plavora-mjere: <path>: ", one line each
  int Redova;                       // lines on standard output
};

class ViseFajlovaTest : public MjereTest,
                        public ::testing::WithParamInterface<TSlucajViseFajlova> {};

// A file that fails is said with its name, the others go on, and the status is the
// worst of the files'.
TEST_P(ViseFajlovaTest, SvakiFajlZaSebe) {
  const TSlucajViseFajlova& slucaj = GetParam();
  // Which names are written to disk. A name not found here is still passed as a path in the test's
  // directory, and that is how a case gets a file that does not exist.
  const std::map<std::string, const char*> sadrzaji = {
      {"kvadrat.plt", KvadratIOtvorena}, {"crta.plt", Crta}, {"los.plt", BezTackeZarez}};
  std::vector<std::string> argumenti = slucaj.Argumenti;
  for (const std::string& ime : slucaj.Fajlovi) {
    const auto sadrzaj = sadrzaji.find(ime);
    argumenti.push_back(sadrzaj == sadrzaji.end() ? (dir_ / ime).string()
                                                  : Zapisi(ime, sadrzaj->second));
  }
  const TIshodKomande ishod = Pokreni(argumenti);
  EXPECT_EQ(ishod.Status, slucaj.Status);
  std::string greske;
  // Puts the directory in front of the name: "nema.plt: File not found." is cut at the colon, the
  // name becomes a full path, and the rest is added unchanged.
  for (const std::string& g : slucaj.Greske)
    greske += "plavora-mjere: " + (dir_ / g.substr(0, g.find(':'))).string() + g.substr(g.find(':')) + "\n";
  EXPECT_EQ(ishod.Greske, greske);
  EXPECT_EQ(std::count(ishod.Izlaz.begin(), ishod.Izlaz.end(), '\n'), slucaj.Redova)
      << ishod.Izlaz;
}

// A table has one header and a row per line: 1 + 2 + 1 = 4 for the square's file and the single
// line. A failed file adds no row, not even when its index is out of range, so that case has 1 + 2
// = 3. A JSON document takes seven lines and one for each line of the drawing: 9 and 8, plus the
// two brackets, make 19. If no file loads, not even the opening bracket is written.
INSTANTIATE_TEST_SUITE_P(
    Mjere, ViseFajlovaTest,
    ::testing::Values(
        TSlucajViseFajlova{"SviProcitani", {}, {"kvadrat.plt", "crta.plt"}, 0, {}, 4},
        TSlucajViseFajlova{"JedanNePostoji",
                           {},
                           {"kvadrat.plt", "nema.plt", "crta.plt"},
                           2,
                           {"nema.plt: File not found."},
                           4},
        TSlucajViseFajlova{"GreskaCitanjaPaProcitan",
                           {},
                           {"los.plt", "kvadrat.plt"},
                           1,
                           {"los.plt: Greska pri citanju PLT fajla!"},
                           4},
        TSlucajViseFajlova{"NijedanNePostojiNistaNaIzlazu",
                           {"--json"},
                           {"nema.plt", "nema2.plt"},
                           2,
                           {"nema.plt: File not found.", "nema2.plt: File not found."},
                           0},
        // Line 2 is in the first file, not in the second.
        TSlucajViseFajlova{"LinijaKojeNemaUJednom",
                           {"--linija", "2"},
                           {"kvadrat.plt", "crta.plt"},
                           64,
                           {"crta.plt: --linija 2 nije u opsegu 1..1"},
                           3},
        // The JSON array holds only the files that loaded: "[", two documents of 11
        // lines, "]".
        TSlucajViseFajlova{"JsonBezNeuspjelog",
                           {"--json"},
                           {"kvadrat.plt", "nema.plt", "crta.plt"},
                           2,
                           {"nema.plt: File not found."},
                           1 + 9 + 8 + 1}),
    ImeReda());

// An empty name is a name too: its failure still says which argument it was.
TEST_F(MjereTest, PrazanNazivMedjuFajlovima) {
  const TIshodKomande ishod = Pokreni({Zapisi("kvadrat.plt", KvadratIOtvorena), ""});
  EXPECT_EQ(ishod.Status, 2);
  // The empty name stands between the two colons. The name must not be skipped for being empty, or
  // the message could not be matched to an argument.
  EXPECT_EQ(ishod.Greske, "plavora-mjere: : File not found.\n");
}

TEST_F(MjereTest, PogresnaUpotrebaNeCitaFajl) {
  // The usage is judged before the file is opened: no read error joins it.
  const TIshodKomande ishod = Pokreni({"nema.plt", "--json", "--nepoznata"});
  EXPECT_EQ(ishod.Status, 64);
  EXPECT_EQ(ishod.Greske, std::string("plavora-mjere: nepoznata opcija --nepoznata\n") + Upotreba);
}

TEST_F(MjereTest, PomocIVerzijaOdmah) {
  // --help is answered at once, so the unknown option behind it is neither reported nor turned
  // into status 64.
  const TIshodKomande pomoc = Pokreni({"--help", "--nepoznata"});
  EXPECT_EQ(pomoc.Status, 0);
  EXPECT_EQ(pomoc.Izlaz.rfind(Upotreba, 0), 0u) << pomoc.Izlaz;
  EXPECT_NE(pomoc.Izlaz.find("--duzina TEKST"), std::string::npos);
  EXPECT_EQ(pomoc.Greske, "");

  // A terminal of 80 columns shows every line whole.
  std::istringstream redovi(pomoc.Izlaz);
  for (std::string red; std::getline(redovi, red);) EXPECT_LE(red.size(), 80u) << red;

  const TIshodKomande verzija = Pokreni({"--version"});
  EXPECT_EQ(verzija.Status, 0);
  // The version is joined to the text by the compiler, which works only while PLAVORA_VERZIJA is a
  // string literal.
  EXPECT_EQ(verzija.Izlaz, "plavora-mjere " PLAVORA_VERZIJA "\n");
  EXPECT_EQ(verzija.Greske, "");
}

// ---------------------------------------------------------------------------------------
// Output that allocates nothing

// Takes what is written into a fixed room, so that writing into it asks no memory.
class TFiksniBafer : public std::streambuf {
 public:
  // The whole array is the put area, and overflow() is not replaced. Once 65536 bytes are in, the
  // base class refuses the next one and the stream goes bad, which the check of good() in the test
  // would show.
  TFiksniBafer() { setp(znakovi_, znakovi_ + sizeof znakovi_); }
  // What was written so far, from the start of the put area to the write position. It builds a
  // string and so allocates; call it after the guard against allocation has ended.
  std::string Tekst() const { return std::string(pbase(), pptr()); }

 private:
  char znakovi_[1 << 16];
};

struct TSlucajIspisaBezAlokacije {
  const char* Ime;
  // Both flags false means the table. The two are never set together, as the command refuses
  // --json with --csv.
  bool Json;
  bool Csv;
};

class IspisBezAlokacijeTest : public MjereTest,
                              public ::testing::WithParamInterface<TSlucajIspisaBezAlokacije> {};

// Short of memory after the load, the output of a file still comes whole: writing it,
// results in the user's unit included, allocates nothing. The results are long enough
// ("10000000000,00000") that a string of them would not fit in its own object.
TEST_P(IspisBezAlokacijeTest, PiseBezMemorije) {
  // Everything that needs memory is made before the guard: the loaded drawing, the options with
  // their strings, the result texts and TIspis itself. What remains inside is the writing alone,
  // which is the part under test.
  TSkladiste s;
  TSnimacPoruka poruke;
  const TFormat format = UcitajCrtez(s, poruke, Zapisi("crtez.plt", KvadratIOtvorena));
  s.RefDuzina = SpremiReal48(1e10L);
  TOpcije opcije;
  opcije.Json = GetParam().Json;
  opcije.Csv = GetParam().Csv;
  opcije.Tjemena = true;
  opcije.Duzina = "10000000000";
  opcije.Fajlovi = {"crtez.plt"};
  const std::optional<TTekstoviRezultata> rezultati = IzracunajTekstove(s, ',');
  const TIshodCitanja ishod;
  TFiksniBafer bafer;
  std::ostream izlaz(&bafer);
  TIspis ispis(opcije, s.RefDuzina, ',', izlaz);
  {
    // The block keeps the guard's life short: it covers Dodaj and Zavrsi, and is over before
    // Tekst() builds its string. A count of 0 says that nothing was refused because nothing was
    // asked for, which is stronger than output that merely survived a refusal.
    TNeuspjelaAlokacija bezMemorije(1);
    ispis.Dodaj(opcije.Fajlovi.front(), format, s, ishod, rezultati);
    ispis.Zavrsi();
    EXPECT_EQ(bezMemorije.Odbijene(), 0);
  }
  // Shows that the text also fitted into the buffer. Without this check a cut-off output could
  // still contain the number searched for below.
  EXPECT_TRUE(izlaz.good());
  EXPECT_NE(bafer.Tekst().find("10000000000,00000"), std::string::npos) << bafer.Tekst();
}

INSTANTIATE_TEST_SUITE_P(Mjere, IspisBezAlokacijeTest,
                         ::testing::Values(TSlucajIspisaBezAlokacije{"Tabela", false, false},
                                           TSlucajIspisaBezAlokacije{"Csv", false, true},
                                           TSlucajIspisaBezAlokacije{"Json", true, false}),
                         ImeReda());

// ---------------------------------------------------------------------------------------
// Output that does not arrive

// Takes `prima` bytes, then refuses every write; with `padaNaPraznjenju` its flush fails
// as well, as a file's does when the disk fills at the last block.
class TPokvarenBafer : public std::streambuf {
 public:
  TPokvarenBafer(std::streamsize prima, bool padaNaPraznjenju)
      : preostalo_(prima), padaNaPraznjenju_(padaNaPraznjenju) {}

 protected:
  // Takes what still fits and returns that count. The stream sees fewer bytes than it gave and
  // sets its bad bit. With room for 100, a first write of 60 is taken whole and a second of 60
  // only in part: 40.
  std::streamsize xsputn(const char*, std::streamsize n) override {
    const std::streamsize uzeto = std::min(n, preostalo_);
    preostalo_ -= uzeto;
    return uzeto;
  }
  // No put area is set, so every single character put into the stream comes here. Both ways of
  // writing draw on the same remaining count. not_eof keeps a character whose value equals eof
  // from being read as a failure.
  int_type overflow(int_type c) override {
    if (preostalo_ == 0) return traits_type::eof();
    --preostalo_;
    return traits_type::not_eof(c);
  }
  // The result of a flush. -1 makes the stream bad even if every byte was taken, so a command that
  // checks only its writes would miss this failure.
  int sync() override { return padaNaPraznjenju_ ? -1 : 0; }

 private:
  std::streamsize preostalo_;
  bool padaNaPraznjenju_;
};

struct TSlucajIspisa {
  const char* Ime;
  const char* Crtez;  // nullptr: no file is given
  std::vector<std::string> Argumenti;
  // How many bytes the output accepts before it refuses. 0 fails at the first byte, 100 in the
  // middle of a document.
  std::streamsize Prima;
  bool PadaNaPraznjenju;
  int Status;
  std::string Greske;  // "@" is the file written
};

class NeuspjeloPisanjeTest : public MjereTest,
                             public ::testing::WithParamInterface<TSlucajIspisa> {};

TEST_P(NeuspjeloPisanjeTest, JeNeuspjehSaPorukom) {
  const TSlucajIspisa& slucaj = GetParam();
  std::vector<std::string> argumenti = slucaj.Argumenti;
  if (slucaj.Crtez) argumenti.push_back(Zapisi("crtez.plt", slucaj.Crtez));
  TPokvarenBafer bafer(slucaj.Prima, slucaj.PadaNaPraznjenju);
  std::ostream izlaz(&bafer);
  std::ostringstream greske;
  // The command is called directly, because the output stream has to be the broken one. Messages
  // go to a separate stream that works, so the report of the loss can still be read.
  EXPECT_EQ(IzvrsiMjere(argumenti, '.', izlaz, greske), slucaj.Status);
  std::string ocekivano = slucaj.Greske;
  if (const auto mjesto = ocekivano.find('@'); mjesto != std::string::npos)
    ocekivano.replace(mjesto, 1, (dir_ / "crtez.plt").string());
  EXPECT_EQ(greske.str(), ocekivano);
}

// 1048576 bytes, far more than the short outputs in these cases, so a case that uses it loses
// nothing in writing and fails at the flush alone.
constexpr std::streamsize SvePrima = 1 << 20;

// Lost output gives status 2 and one message, wherever it breaks off, and help and version are no
// exception. With a read error the two messages come in the order of the events, reading first,
// and the status is the larger of 1 and 2. In the last case the output takes 0 bytes and yet the
// status stays 64.
INSTANTIATE_TEST_SUITE_P(
    Mjere, NeuspjeloPisanjeTest,
    ::testing::Values(
        TSlucajIspisa{"TabelaOdmahOdbijena", KvadratIOtvorena, {}, 0, false, 2, GreskaPisanja},
        TSlucajIspisa{"JsonOdbijenUsred", KvadratIOtvorena, {"--json", "--tjemena"}, 100, false, 2,
                      GreskaPisanja},
        TSlucajIspisa{"JsonPadaNaPraznjenju", KvadratIOtvorena, {"--json"}, SvePrima, true, 2,
                      GreskaPisanja},
        // The worse of the two: a read error (1) and lost output (2).
        TSlucajIspisa{"GreskaCitanjaIPisanja", BezTackeZarez, {}, 10, false, 2,
                      "plavora-mjere: @: Greska pri citanju PLT fajla!\n" + GreskaPisanja},
        TSlucajIspisa{"Pomoc", nullptr, {"--help"}, 0, false, 2, GreskaPisanja},
        TSlucajIspisa{"Verzija", nullptr, {"--version"}, SvePrima, true, 2, GreskaPisanja},
        // Bad usage writes nothing to standard output, so nothing there can be lost.
        TSlucajIspisa{"PogresnaUpotrebaOstaje", nullptr, {"--x"}, 0, false, 64,
                      std::string("plavora-mjere: nepoznata opcija --x\n") + Upotreba}),
    ImeReda());

}  // namespace
