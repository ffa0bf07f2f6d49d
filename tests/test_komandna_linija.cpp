// The window's command line, read as GNU programs read theirs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/komandna_linija.h"
#include "tests/pomocne.h"

namespace {

// Runs tables of argument lists through ProcitajKomandnuLiniju and compares the structure it
// returns, without starting a program or opening a window. The first suite states the action, file
// and message of each row in full. The second is about the language, and derives the expected
// action and file from whether the row has a message. Both compare messages to the last character,
// including the line ends.
struct TSlucaj {
  const char* ime;
  std::vector<std::string> argumenti;
  TRadnja radnja;
  std::string fajl;
  std::string poruka;
};

const std::string ViseOPomoci = "Za vise: 'plavora --help'.\n";

class KomandnaLinija : public testing::TestWithParam<TSlucaj> {};

TEST_P(KomandnaLinija, Procitana) {
  const TSlucaj& s = GetParam();
  const TKomandnaLinija linija = ProcitajKomandnuLiniju(s.argumenti);
  EXPECT_EQ(linija.Radnja, s.radnja);
  EXPECT_EQ(linija.Fajl, s.fajl);
  EXPECT_EQ(linija.Poruka, s.poruka);
}

// Rows with several arguments fix the precedence: help wins over version in either order, and
// version wins over an unknown option. After "--" everything is a file, so {"--", "--help"} opens
// "--help", and {"a.plt", "--", "b.plt"} counts two files and fails. On an error the file stays
// empty even when one was given.
INSTANTIATE_TEST_SUITE_P(
    , KomandnaLinija,
    testing::Values(
        TSlucaj{"bez_argumenata", {}, TRadnja::Prozor, "", ""},
        TSlucaj{"fajl", {"crtez.plt"}, TRadnja::Prozor, "crtez.plt", ""},
        TSlucaj{"pomoc", {"--help"}, TRadnja::Pomoc, "", ""},
        TSlucaj{"kratka_pomoc_iza_fajla", {"crtez.plt", "-h"}, TRadnja::Pomoc, "", ""},
        TSlucaj{"pomoc_prije_verzije", {"--version", "--help"}, TRadnja::Pomoc, "", ""},
        TSlucaj{"verzija_i_uz_nepoznatu_opciju", {"--bogus", "-V"}, TRadnja::Verzija, "", ""},
        TSlucaj{"crtice_zavrsavaju_opcije", {"--", "--help"}, TRadnja::Prozor, "--help", ""},
        TSlucaj{"crtica_je_fajl", {"-"}, TRadnja::Prozor, "-", ""},
        TSlucaj{"nepoznata_opcija", {"--bogus", "crtez.plt"}, TRadnja::Greska, "",
                "plavora: nepoznata opcija '--bogus'\n" + ViseOPomoci},
        TSlucaj{"dva_fajla", {"a.plt", "--", "b.plt"}, TRadnja::Greska, "",
                "plavora: samo jedan FAJL\n" + ViseOPomoci},
        TSlucaj{"kratka_nepoznata", {"-x"}, TRadnja::Greska, "",
                "plavora: nepoznata opcija '-x'\n" + ViseOPomoci},
        // The toolkit's own options pass, with their values, whichever dashes they have.
        TSlucaj{"opcija_alata_sa_vrijednoscu", {"-platform", "offscreen", "crtez.plt"},
                TRadnja::Prozor, "crtez.plt", ""},
        TSlucaj{"opcija_alata_sa_dvije_crtice", {"crtez.plt", "--qwindowtitle", "a.plt"},
                TRadnja::Prozor, "crtez.plt", ""},
        TSlucaj{"opcija_alata_iza_jednako", {"--style=Fusion", "crtez.plt"}, TRadnja::Prozor,
                "crtez.plt", ""},
        TSlucaj{"opcija_alata_bez_vrijednosti", {"-reverse", "crtez.plt"}, TRadnja::Prozor,
                "crtez.plt", ""},
        TSlucaj{"vrijednost_alata_nije_pomoc", {"-qwindowtitle", "-h"}, TRadnja::Prozor, "", ""}),
    ImeReda());

// --jezik chooses the window's language, hr or en; any other is bad usage.
struct TSlucajJezika {
  const char* ime;
  std::vector<std::string> argumenti;
  // Empty both when the option is absent and when its value is refused; the message tells the two
  // apart.
  std::string jezik;
  std::string poruka;
};

class JezikKomandneLinije : public testing::TestWithParam<TSlucajJezika> {};

TEST_P(JezikKomandneLinije, Procitan) {
  const TSlucajJezika& s = GetParam();
  const TKomandnaLinija linija = ProcitajKomandnuLiniju(s.argumenti);
  EXPECT_EQ(linija.Jezik, s.jezik);
  EXPECT_EQ(linija.Poruka, s.poruka);
  // An empty message marks a row that must succeed. For 'de' the message is set, so an error and
  // no file are expected although crtez.plt was given; each successful row must therefore name
  // crtez.plt.
  EXPECT_EQ(linija.Radnja, s.poruka.empty() ? TRadnja::Prozor : TRadnja::Greska);
  EXPECT_EQ(linija.Fajl, s.poruka.empty() ? "crtez.plt" : "");
}

// The value may follow as its own argument or after '=', before or after the file. With --jezik
// last there is nothing to take, and the message quotes an empty value.
INSTANTIATE_TEST_SUITE_P(
    , JezikKomandneLinije,
    testing::Values(
        TSlucajJezika{"engleski", {"--jezik", "en", "crtez.plt"}, "en", ""},
        TSlucajJezika{"iza_jednako", {"crtez.plt", "--jezik=hr"}, "hr", ""},
        TSlucajJezika{"bez_opcije", {"crtez.plt"}, "", ""},
        TSlucajJezika{"nepoznat", {"--jezik", "de", "crtez.plt"}, "",
                      "plavora: nepoznat jezik 'de' (hr, en)\n" + ViseOPomoci},
        TSlucajJezika{"bez_vrijednosti", {"crtez.plt", "--jezik"}, "",
                      "plavora: nepoznat jezik '' (hr, en)\n" + ViseOPomoci}),
    ImeReda());

}  // namespace
