// The result format: digits, rounding with carry, fixed and scientific forms, the
// separator, and the shortest form of the batch command's numbers.
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <regex>
#include <string>

#include "core/izlaz/format.h"
#include "core/osnova/greske.h"
#include "core/osnova/tekstovi.h"
#include "tests/pomocne.h"

namespace {

// One row of the table: `tekst` is the whole expected output for `vrijednost` written with a
// point, so trailing zeros and a missing sign count too.
struct TPrimjerFormata {
  const char* ime;
  long double vrijednost;
  const char* tekst;
};

class PrimjeriFormata : public testing::TestWithParam<TPrimjerFormata> {};

// Five decimals and at most twelve significant digits, scientific from 10^12.
TEST_P(PrimjeriFormata, Pise) {
  // The separator is passed explicitly, so these rows test digits and rounding alone, independent
  // of any regional setting.
  EXPECT_EQ(FormatirajRezultat(GetParam().vrijednost, '.'), GetParam().tekst);
}

// The rows sit on both sides of each limit. 123456789.123456 has nine digits before the point,
// which leaves three of the twelve for decimals: .123 is kept and zeros fill it up to five places.
// 999999999999.4 has none left and rounds down, so it stays fixed, while 999999999999.6 carries
// into a thirteenth digit and turns into 1E12. A negative value that rounds to zero must lose its
// sign.
INSTANTIATE_TEST_SUITE_P(, PrimjeriFormata,
    testing::Values(
        TPrimjerFormata{"nula", 0.0L, "0.00000"},
        TPrimjerFormata{"dvanaest_i_po", 12.5L, "12.50000"},
        TPrimjerFormata{"ispod_pola_posljednje_decimale", 0.000004L, "0.00000"},
        TPrimjerFormata{"pola_posljednje_decimale_na_gore", 0.000005L, "0.00001"},
        TPrimjerFormata{"sedam_cifara_prije_tacke", 1234567.891234L, "1234567.89123"},
        TPrimjerFormata{"devet_cifara_prije_tacke_dopunjava_nulama", 123456789.123456L, "123456789.12300"},
        TPrimjerFormata{"prenos_do_deset_na_dvanaestu", 999999999999.6L, "1E12"},
        TPrimjerFormata{"trinaest_cifara_naucno", 1234567890123.4L, "1.23456789012E12"},
        TPrimjerFormata{"nula_zadrzanih_cifara_na_gore", 0.000006L, "0.00001"},
        TPrimjerFormata{"negativno_zadrzanih_postaje_nula", 0.0000004L, "0.00000"},
        TPrimjerFormata{"prenos_u_novu_cifru", 9.999996L, "10.00000"},
        TPrimjerFormata{"prenos_kroz_devetke", 1.999996L, "2.00000"},
        TPrimjerFormata{"dvanaest_cifara_ostaje_fiksno", 999999999999.4L, "999999999999.00000"},
        TPrimjerFormata{"dvanaest_cifara_odsijeca", 123456.7890125L, "123456.78901"},
        TPrimjerFormata{"dvanaest_cifara_na_gore", 123456.789015L, "123456.78902"},
        TPrimjerFormata{"ispod_jedan", 0.5L, "0.50000"},
        TPrimjerFormata{"vodece_nule_decimala", 0.0012L, "0.00120"},
        TPrimjerFormata{"tacno_deset_na_dvanaestu", 1e12L, "1E12"},
        TPrimjerFormata{"naucno_bez_zavrsnih_nula", 2.5e15L, "2.5E15"},
        TPrimjerFormata{"veliki_eksponent", 1.7e38L, "1.7E38"},
        TPrimjerFormata{"negativan", -12.5L, "-12.50000"},
        TPrimjerFormata{"negativan_naucno", -2.5e15L, "-2.5E15"},
        TPrimjerFormata{"negativan_zaokruzen_na_nulu_bez_znaka", -0.000004L, "0.00000"},
        TPrimjerFormata{"negativna_nula", -0.0L, "0.00000"},
        // Step one keeps 18 digits: 1.0000049999999999999 becomes 1.00000500000000000.
        TPrimjerFormata{"osamnaest_cifara_prije_odsijecanja", 1.0000049999999999999L, "1.00001"}),
    ImeReda());

// The separator replaces the point in the scientific form as well, and zero keeps its five
// decimals.
TEST(FormatRezultata, PiseRegionalniSeparator) {
  EXPECT_EQ(FormatirajRezultat(12.5L, ','), "12,50000");
  EXPECT_EQ(FormatirajRezultat(0.0L, ','), "0,00000");
  EXPECT_EQ(FormatirajRezultat(1234567890123.4L, ','), "1,23456789012E12");
}

// The old locale name is copied into a string, because a later setlocale call may overwrite the
// buffer that the first one returned.
TEST(FormatRezultata, NeZavisiOdLokalaProcesa) {
  // The window's toolkit sets the process locale from the environment.
  const std::string stari = std::setlocale(LC_ALL, nullptr);
  // A null result means that the locale is not installed and nothing has been changed, so skipping
  // here needs no restoring.
  if (!std::setlocale(LC_ALL, PLAVORA_LOKAL_ZAREZ)) GTEST_SKIP() << "no locale with \",\" (run through ctest)";
  // Both texts must be made while the comma locale is in force; made after the restore, they would
  // prove nothing.
  const std::string rezultat = FormatirajRezultat(1234567.891234L, '.');
  const std::string najkraci(NajkraciZapis(0.25).Tekst());
  // The locale belongs to the whole process, so it is put back before the checks and later tests
  // do not inherit the comma.
  std::setlocale(LC_ALL, stari.c_str());
  EXPECT_EQ(rezultat, "1234567.89123");
  EXPECT_EQ(najkraci, "0.25");
}

// Neither value has digits to write, so both must end in the same error kind and message instead
// of a text.
TEST(FormatRezultata, BeskonacnoINijeBrojSuNeispravnaOperacija) {
  for (const long double v : {std::numeric_limits<long double>::infinity(),
                              std::numeric_limits<long double>::quiet_NaN()})
    OcekujGresku(TVrstaGreske::PokretniZarez, tekst::NeispravnaOperacija,
                 [v] { FormatirajRezultat(v, '.'); });
}

struct TPrimjerNajkraceg {
  const char* ime;
  double vrijednost;
  const char* tekst;
};

class NajkraciZapisBroja : public testing::TestWithParam<TPrimjerNajkraceg> {};

// The exact text alone would not show that a reader gets the same number back, so the text is also
// parsed and matched against the JSON grammar.
TEST_P(NajkraciZapisBroja, CitaSeNazadIJeJsonBroj) {
  const auto& p = GetParam();
  const std::string tekst(NajkraciZapis(p.vrijednost).Tekst());
  EXPECT_EQ(tekst, p.tekst);
  double procitano = 0.0;
  // from_chars ignores the locale. It stops at the first character it cannot use, hence the check
  // that `kraj` reached the end.
  const auto [kraj, greska] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), procitano);
  EXPECT_EQ(greska, std::errc{});
  EXPECT_EQ(kraj, tekst.data() + tekst.size());
  EXPECT_EQ(procitano, p.vrijednost);
  // JSON allows no leading plus, no leading zero in the integer part and no bare point, but it
  // does allow zeros in the exponent, so 1e-07 passes.
  const std::regex jsonBroj(R"(-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?)");
  EXPECT_TRUE(std::regex_match(tekst, jsonBroj)) << tekst;
}

INSTANTIATE_TEST_SUITE_P(, NajkraciZapisBroja,
    testing::Values(TPrimjerNajkraceg{"cijeli_broj_bez_tacke", 400.0, "400"},
                    TPrimjerNajkraceg{"nula", 0.0, "0"},
                    TPrimjerNajkraceg{"desetina", 0.1, "0.1"},
                    TPrimjerNajkraceg{"trecina_sa_svim_ciframa", 1.0 / 3.0, "0.3333333333333333"},
                    TPrimjerNajkraceg{"cijeli_bez_eksponenta", 8e6, "8000000"},
                    TPrimjerNajkraceg{"najveci_cijeli_ispod_2_na_53", 9007199254740991.0,
                                      "9007199254740991"},
                    TPrimjerNajkraceg{"negativan_cijeli", -7e15, "-7000000000000000"},
                    TPrimjerNajkraceg{"veliki_cijeli_s_eksponentom", 1e17, "1e+17"},
                    TPrimjerNajkraceg{"veliki_sa_eksponentom", 1e20, "1e+20"},
                    TPrimjerNajkraceg{"mali_sa_eksponentom", 1e-7, "1e-07"},
                    TPrimjerNajkraceg{"negativan", -2.5, "-2.5"},
                    TPrimjerNajkraceg{"vrijednost_iz_real48", 0x1.999999999Ap-4, "0.10000000000002274"}),
    ImeReda());

}  // namespace
