// The built plavora-mjere run as a script runs it: its separate streams and exit
// statuses, the locale's separator, standard output that fails, and CSV that Python's
// csv module reads back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/mjere_testa.h"
#include "tests/pomocne.h"

namespace {

// ---------------------------------------------------------------------------------------
// The real program

// Where the program's standard output goes.
enum class TStandardniIzlaz {
  Fajl,             // a file the test reads back
  PunDisk,          // /dev/full: every write fails with ENOSPC
  Zatvoren,         // no descriptor 1 at all
  CijevBezCitaoca,  // a pipe whose read end is closed, SIGPIPE ignored: EPIPE
  OgranicenFajl,    // a file under a size limit of 64 bytes (ulimit -f), as standard error is: EFBIG
};

// Where the program's standard input comes from.
enum class TStandardniUlaz {
  Naslijedjen,  // the test's own
  Fajl,         // a file holding the bytes
  Cijev,        // a pipe the bytes were written into, its write end closed
  Zatvoren,     // no descriptor 0 at all
};

// Runs the built program with its standard streams in files, in the given locale.
class ProgramTest : public MjereTest {
 protected:
  TIshodKomande PokreniProgram(const std::vector<std::string>& argumenti,
                               const std::string& lokal = "C",
                               TStandardniIzlaz kuda = TStandardniIzlaz::Fajl,
                               TStandardniUlaz odakle = TStandardniUlaz::Naslijedjen,
                               const std::string& ulaz = "") const {
    const std::string izlaz = (dir_ / "izlaz.txt").string();
    const std::string greske = (dir_ / "greske.txt").string();
    posix_spawn_file_actions_t radnje;
    posix_spawn_file_actions_init(&radnje);
    int ulaznaCijev[2] = {-1, -1};
    switch (odakle) {
      case TStandardniUlaz::Naslijedjen:
        break;
      case TStandardniUlaz::Fajl:
        posix_spawn_file_actions_addopen(&radnje, 0, Zapisi("ulaz.plt", ulaz).c_str(), O_RDONLY, 0);
        break;
      case TStandardniUlaz::Cijev:
        // Small enough for the pipe's buffer: written whole before the program starts.
        EXPECT_EQ(pipe2(ulaznaCijev, O_CLOEXEC), 0);
        EXPECT_EQ(write(ulaznaCijev[1], ulaz.data(), ulaz.size()), static_cast<ssize_t>(ulaz.size()));
        close(ulaznaCijev[1]);
        posix_spawn_file_actions_adddup2(&radnje, ulaznaCijev[0], 0);
        break;
      case TStandardniUlaz::Zatvoren:
        posix_spawn_file_actions_addclose(&radnje, 0);
        break;
    }
    int cijev[2] = {-1, -1};
    switch (kuda) {
      case TStandardniIzlaz::Fajl:
      case TStandardniIzlaz::OgranicenFajl:
        posix_spawn_file_actions_addopen(&radnje, 1, izlaz.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        break;
      case TStandardniIzlaz::PunDisk:
        posix_spawn_file_actions_addopen(&radnje, 1, "/dev/full", O_WRONLY, 0);
        break;
      case TStandardniIzlaz::Zatvoren:
        posix_spawn_file_actions_addclose(&radnje, 1);
        break;
      case TStandardniIzlaz::CijevBezCitaoca:
        EXPECT_EQ(pipe2(cijev, O_CLOEXEC), 0);
        close(cijev[0]);
        posix_spawn_file_actions_adddup2(&radnje, cijev[1], 1);
        break;
    }
    posix_spawn_file_actions_addopen(&radnje, 2, greske.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);

    std::vector<std::string> argv = {PLAVORA_MJERE_PROGRAM};
    argv.insert(argv.end(), argumenti.begin(), argumenti.end());
    std::vector<char*> argvC;
    for (std::string& a : argv) argvC.push_back(a.data());
    argvC.push_back(nullptr);
    // The locale, where the tests' own locales lie, and the sanitizers' settings.
    std::vector<std::string> varijable = {"LC_ALL=" + lokal};
    for (const char* ime : {"LOCPATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
      if (const char* vrijednost = std::getenv(ime)) varijable.push_back(std::string(ime) + '=' + vrijednost);
    std::vector<char*> okruzenje;
    for (std::string& v : varijable) okruzenje.push_back(v.data());
    okruzenje.push_back(nullptr);

    TIshodKomande ishod;
    pid_t pid = 0;
    // A signal ignored here stays ignored in the child.
    const bool bezSigpipe = kuda == TStandardniIzlaz::CijevBezCitaoca;
    void (*const staraObrada)(int) = bezSigpipe ? std::signal(SIGPIPE, SIG_IGN) : SIG_DFL;
    // So is a limit: the test writes no file while it holds.
    rlimit bezGranice{};
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &bezGranice), 0);
    if (kuda == TStandardniIzlaz::OgranicenFajl) {
      rlimit granica = bezGranice;
      granica.rlim_cur = 64;  // room for the message, not for the output
      EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &granica), 0);
    }
    const int greska = posix_spawn(&pid, argvC[0], &radnje, nullptr, argvC.data(), okruzenje.data());
    if (kuda == TStandardniIzlaz::OgranicenFajl) setrlimit(RLIMIT_FSIZE, &bezGranice);
    if (bezSigpipe) std::signal(SIGPIPE, staraObrada);
    if (cijev[1] >= 0) close(cijev[1]);
    if (ulaznaCijev[0] >= 0) close(ulaznaCijev[0]);
    posix_spawn_file_actions_destroy(&radnje);
    EXPECT_EQ(greska, 0) << "cannot start " << argvC[0];
    if (greska != 0) return ishod;
    int stanje = 0;
    waitpid(pid, &stanje, 0);
    EXPECT_TRUE(WIFEXITED(stanje));
    ishod.Status = WEXITSTATUS(stanje);
    if (kuda == TStandardniIzlaz::Fajl) ishod.Izlaz = Procitaj(izlaz);
    ishod.Greske = Procitaj(greske);
    return ishod;
  }

  static std::string Procitaj(const std::string& put) {
    std::ifstream f(put, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }

  // python3 -m json.tool accepts the text.
  bool JeIspravanJson(const std::string& tekst) const {
    const std::string put = Zapisi("dokument.json", tekst);
    const std::string komanda = "python3 -m json.tool '" + put + "' > /dev/null 2>&1";
    return std::system(komanda.c_str()) == 0;
  }
};

TEST_F(ProgramTest, StatusiIRazdvojeniIzlazi) {
  const std::string crtez = Zapisi("crtez.plt", KvadratIOtvorena);
  const std::string neispravan = Zapisi("neispravan.plt", BezTackeZarez);

  const TIshodKomande procitan = PokreniProgram({crtez});
  EXPECT_EQ(procitan.Status, 0);
  EXPECT_EQ(procitan.Izlaz, BezJedinice);
  EXPECT_EQ(procitan.Greske, "");

  const TIshodKomande greskaCitanja = PokreniProgram({"--json", neispravan});
  EXPECT_EQ(greskaCitanja.Status, 1);
  EXPECT_TRUE(JeIspravanJson(greskaCitanja.Izlaz)) << greskaCitanja.Izlaz;
  EXPECT_EQ(greskaCitanja.Greske, "plavora-mjere: " + neispravan + ": Greska pri citanju PLT fajla!\n");

  const TIshodKomande preljev = PokreniProgram({"--duzina", DesetNa39, crtez});
  EXPECT_EQ(preljev.Status, 0);
  EXPECT_EQ(preljev.Izlaz, BezJedinice);
  EXPECT_EQ(preljev.Greske, "plavora-mjere: --duzina " + DesetNa39 +
                                ": Floating point overflow, bez rezultata u jedinici korisnika\n");

  const TIshodKomande upotreba = PokreniProgram({crtez, "--linija", "9"});
  EXPECT_EQ(upotreba.Status, 64);
  EXPECT_EQ(upotreba.Izlaz, "");
  EXPECT_EQ(upotreba.Greske,
            "plavora-mjere: " + crtez + ": --linija 9 nije u opsegu 1..2\n" + Upotreba);

  const TIshodKomande verzija = PokreniProgram({"--version"});
  EXPECT_EQ(verzija.Status, 0);
  EXPECT_EQ(verzija.Izlaz, "plavora-mjere " PLAVORA_VERZIJA "\n");
}

struct TSlucajUlaza {
  const char* Ime;
  TStandardniUlaz Odakle;
};

class StandardniUlazTest : public ProgramTest,
                           public ::testing::WithParamInterface<TSlucajUlaza> {};

// "-" is standard input, measured as the same bytes in a file and named "-".
TEST_P(StandardniUlazTest, IstiDokumentKaoFajl) {
  const std::string crtez = Zapisi("crtez.plt", KvadratIOtvorena);
  const TIshodKomande izFajla = PokreniProgram({"--json", "--tjemena", "--duzina", "7", crtez});
  const TIshodKomande izUlaza =
      PokreniProgram({"--json", "--tjemena", "--duzina", "7", "-"}, "C", TStandardniIzlaz::Fajl,
                     GetParam().Odakle, KvadratIOtvorena);
  EXPECT_EQ(izUlaza.Status, 0);
  EXPECT_EQ(izUlaza.Greske, "");
  EXPECT_EQ(izUlaza.Izlaz, izFajla.Izlaz);

  const TIshodKomande greska = PokreniProgram({"-"}, "C", TStandardniIzlaz::Fajl,
                                              GetParam().Odakle, BezTackeZarez);
  EXPECT_EQ(greska.Status, 1);
  EXPECT_EQ(greska.Greske, "plavora-mjere: -: Greska pri citanju PLT fajla!\n");

  const TIshodKomande sFajlom = PokreniProgram({crtez, "-"}, "C", TStandardniIzlaz::Fajl,
                                               GetParam().Odakle, KvadratIOtvorena);
  EXPECT_NE(sFajlom.Izlaz.find("\n-\t2\t3\t0\t100\t"), std::string::npos) << sFajlom.Izlaz;
}

INSTANTIATE_TEST_SUITE_P(Mjere, StandardniUlazTest,
                         ::testing::Values(TSlucajUlaza{"Cijev", TStandardniUlaz::Cijev},
                                           TSlucajUlaza{"Fajl", TStandardniUlaz::Fajl}),
                         ImeReda());

// A closed standard input is no empty drawing.
TEST_F(ProgramTest, ZatvorenStandardniUlaz) {
  const TIshodKomande ishod =
      PokreniProgram({"-"}, "C", TStandardniIzlaz::Fajl, TStandardniUlaz::Zatvoren);
  EXPECT_EQ(ishod.Status, 2);
  EXPECT_EQ(ishod.Izlaz, "");
  EXPECT_EQ(ishod.Greske, "plavora-mjere: -: File access denied.\n");
}

// The separator is read from the environment once: results are written with the
// regional one, and the typed length may use either.
TEST_F(ProgramTest, RegionalniZarez) {
  const std::string crtez = Zapisi("crtez.plt", KvadratIOtvorena);
  const TIshodKomande ishod = PokreniProgram({"--duzina", "1.5", crtez}, PLAVORA_LOKAL_ZAREZ);
  EXPECT_EQ(ishod.Status, 0);
  EXPECT_EQ(ishod.Greske, "");
  EXPECT_NE(ishod.Izlaz.find("\t1,50000\t"), std::string::npos) << ishod.Izlaz;
}

TEST_F(ProgramTest, UzorakKaoIspravanJson) {
  const TIshodKomande ishod = PokreniProgram(
      {"--json", "--tjemena", "--duzina", "50", "--ref", "6", PLAVORA_PRIMJERI "/uzorak.plt"});
  EXPECT_EQ(ishod.Status, 0);
  EXPECT_EQ(ishod.Greske, "");
  EXPECT_TRUE(JeIspravanJson(ishod.Izlaz)) << ishod.Izlaz;
  // Its areas are integers in the millions: written in digits, as integers.
  EXPECT_EQ(ishod.Izlaz.find("e+"), std::string::npos) << ishod.Izlaz;
  EXPECT_NE(ishod.Izlaz.find("\"Povrsina\": 8000000, "), std::string::npos) << ishod.Izlaz;
}

// The sample drawing: a rectangle, a triangle, a ring cut open by a slit, a U, an arc and a
// scale bar 5000 units long. The areas are exact integers far below 2^40.
TEST_F(ProgramTest, UzorakPoMjerilu) {
  const TIshodKomande ishod =
      PokreniProgram({"--duzina", "50", "--ref", "6", PLAVORA_PRIMJERI "/uzorak.plt"});
  EXPECT_EQ(ishod.Status, 0);
  EXPECT_EQ(ishod.Greske, "");
  std::istringstream redovi(ishod.Izlaz);
  std::string red;
  std::getline(redovi, red);
  EXPECT_EQ(red, std::string(ZaglavljeTabele) + "\tduzina_k\tpovrsina_k\tduzina_srednje_k");
  struct TOcekivanRed {
    const char* Pocetak;  // linija, tjemena, zatvorena, duzina, povrsina
    const char* Povrsina_k;
  };
  const TOcekivanRed ocekivano[] = {
      {"1\t5\t1\t12000\t8000000\t", "800.00000"},  // 4000 x 2000
      {"2\t4\t1\t", "450.00000"},                // half of 3000 x 3000
      {"3\t21\t1\t", "574.00000"},               // octagon 7380000 less octagon 1640000
      {"4\t9\t1\t", "700.00000"},                // 3000 x 3000 less the gap 1000 x 2000
      {"5\t5\t0\t", ""},
      {"6\t2\t0\t5000\t0\t0\t50.00000\t", ""},
  };
  for (const TOcekivanRed& o : ocekivano) {
    ASSERT_TRUE(std::getline(redovi, red));
    EXPECT_EQ(red.rfind(o.Pocetak, 0), 0u) << red;
    std::vector<std::string> celije;
    std::istringstream r(red);
    for (std::string c; std::getline(r, c, '\t');) celije.push_back(c);
    celije.resize(9);
    EXPECT_EQ(celije[7], o.Povrsina_k) << red;
  }
  EXPECT_FALSE(std::getline(redovi, red)) << red;
}

class IzlazProgramaTest : public ProgramTest,
                          public ::testing::WithParamInterface<TStandardniIzlaz> {};

// The output fails at the one flush at the end (a size limit lets its first bytes through),
// which the program checks: the program is not ended by a signal, and says so.
TEST_P(IzlazProgramaTest, NeuspjeloPisanjeJeStatusDva) {
  const std::string crtez = Zapisi("crtez.plt", KvadratIOtvorena);
  const TIshodKomande ishod = PokreniProgram({"--json", "--tjemena", crtez}, "C", GetParam());
  EXPECT_EQ(ishod.Status, 2);
  EXPECT_EQ(ishod.Greske, GreskaPisanja);
}

INSTANTIATE_TEST_SUITE_P(Mjere, IzlazProgramaTest,
                         ::testing::Values(TStandardniIzlaz::PunDisk, TStandardniIzlaz::Zatvoren,
                                           TStandardniIzlaz::CijevBezCitaoca, TStandardniIzlaz::OgranicenFajl),
                         [](const auto& red) {
                           switch (red.param) {
                             case TStandardniIzlaz::PunDisk: return "PunDisk";
                             case TStandardniIzlaz::Zatvoren: return "Zatvoren";
                             case TStandardniIzlaz::CijevBezCitaoca: return "CijevBezCitaoca";
                             case TStandardniIzlaz::OgranicenFajl: return "GranicaVelicine";
                             case TStandardniIzlaz::Fajl: break;
                           }
                           return "Fajl";
                         });

// The CSV of many files reads back with Python's csv module to the numbers of the JSON
// document of the same run: every field, the file names with the field separator and
// quotes in them, one decimal separator in every number.
struct TSlucajCsvFajla {
  const char* Ime;
  std::string Lokal;
  char Razdvajac;
  char DecimalniZnak;
};

class CsvProgramaTest : public ProgramTest,
                        public ::testing::WithParamInterface<TSlucajCsvFajla> {};

constexpr const char* ProvjeraCsv = R"(import csv, json, sys
csv_put, json_put, razdvajac, znak = sys.argv[1:5]
drugi = ',' if znak == '.' else '.'
with open(csv_put, newline='', encoding='utf-8') as f:
    redovi = list(csv.reader(f, delimiter=razdvajac, strict=True))
with open(json_put, encoding='utf-8') as f:
    dokumenti = json.load(f)
kolone = ['fajl', 'linija', 'tjemena', 'zatvorena', 'duzina', 'povrsina', 'duzina_srednje',
          'duzina_k', 'povrsina_k', 'duzina_srednje_k']
assert redovi[0] == kolone, redovi[0]
ocekivani = [(d, i + 1, l) for d in dokumenti for i, l in enumerate(d['Linije'])]
assert len(redovi) - 1 == len(ocekivani), (len(redovi), len(ocekivani))
def broj(tekst):
    assert drugi not in tekst, tekst
    return float(tekst.replace(znak, '.'))
for red, (d, i, l) in zip(redovi[1:], ocekivani):
    z = dict(zip(kolone, red))
    assert z['fajl'] == d['Fajl'], (z['fajl'], d['Fajl'])
    assert int(z['linija']) == i and int(z['tjemena']) == l['BrojTjemena'], red
    assert z['zatvorena'] == ('1' if l['Zatvorena'] else '0'), red
    for kolona, kljuc in (('duzina', 'Duzina'), ('povrsina', 'Povrsina'),
                          ('duzina_srednje', 'DuzinaSrednje')):
        assert broj(z[kolona]) == l[kljuc], (kolona, z[kolona], l[kljuc])
    # The unit's results: the CSV's texts to five decimals, the JSON's numbers whole.
    for kolona, kljuc in (('duzina_k', 'DuzinaK'), ('povrsina_k', 'PovrsinaK'),
                          ('duzina_srednje_k', 'DuzinaSrednjeK')):
        if z[kolona] == '':
            assert kljuc not in l, (kljuc, l)
        else:
            assert type(l[kljuc]) in (int, float), l
            assert abs(broj(z[kolona]) - l[kljuc]) <= 5e-6 + 1e-11 * abs(l[kljuc]), (kolona, red, l)
    if i == 1:  # the selected line: the window's boxes
        r = d['Rezultati']
        assert (z['duzina_k'], z['povrsina_k'], z['duzina_srednje_k']) == \
            (r['Edit4'], r['Edit5'], r['Edit6']), (red, r)
        broj(z['duzina_k'])
)";

TEST_P(CsvProgramaTest, CitaSeNazadKaoJson) {
  const TSlucajCsvFajla& slucaj = GetParam();
  const std::vector<std::string> fajlovi = {
      Zapisi("kvadrat.plt", KvadratIOtvorena),
      Zapisi("a,\"b\";c.plt", "PU0 0;\r\nPD1 1;\r\nPD2 0;\r\nPD0 0;\r\n"),
      PLAVORA_PRIMJERI "/uzorak.plt"};
  std::vector<std::string> argumenti = {"--duzina", "7,5", "--csv"};
  argumenti.insert(argumenti.end(), fajlovi.begin(), fajlovi.end());
  const TIshodKomande csv = PokreniProgram(argumenti, slucaj.Lokal);
  argumenti[2] = "--json";
  const TIshodKomande json = PokreniProgram(argumenti, slucaj.Lokal);
  ASSERT_EQ(csv.Status, 0) << csv.Greske;
  ASSERT_EQ(json.Status, 0) << json.Greske;
  EXPECT_NE(csv.Izlaz.find(std::string(1, slucaj.Razdvajac) + "7" + slucaj.DecimalniZnak + "50000"),
            std::string::npos)
      << csv.Izlaz;

  const std::string skripta = Zapisi("provjera.py", ProvjeraCsv);
  const std::string komanda = "python3 '" + skripta + "' '" + Zapisi("izlaz.csv", csv.Izlaz) +
                              "' '" + Zapisi("izlaz.json", json.Izlaz) + "' '" +
                              slucaj.Razdvajac + "' '" + slucaj.DecimalniZnak + "' > '" +
                              (dir_ / "python.txt").string() + "' 2>&1";
  EXPECT_EQ(std::system(komanda.c_str()), 0) << Procitaj((dir_ / "python.txt").string());
}

INSTANTIATE_TEST_SUITE_P(
    Mjere, CsvProgramaTest,
    ::testing::Values(TSlucajCsvFajla{"TackaIZarez", "C", ',', '.'},
                      TSlucajCsvFajla{"ZarezITackaZarez", PLAVORA_LOKAL_ZAREZ, ';', ','}),
    ImeReda());

}  // namespace
