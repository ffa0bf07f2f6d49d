// The reference length: screening of the typed text, its conversion and its store
// into RefDuzina.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "core/mjerenje/ref_duzina.h"
#include "core/osnova/greske.h"
#include "core/osnova/tekstovi.h"
#include "core/skladiste/linije.h"
#include "tests/pomocne.h"

namespace {

// Three stages of one path are checked apart and then joined. ProvjeriBroj turns typed text into
// cleaned text or an empty string, PretvoriRefDuzinu turns cleaned text into a long double or
// throws TGreska, and PostaviRefDuzinu runs from typed text to the Real48 in the store. Rejected
// typing ends as a zero length without an error, while a number too large for Real48 throws. The
// fixture at the end starts from a nonzero length, so a zero found afterwards must have been
// written by the call.
struct TPrimjerProvjere {
  const char* ime;
  const char* tekst;
  // An empty string stands for rejection, and blank input gives the same result, so a caller
  // cannot tell the two apart.
  const char* ociscen;
};

class ProvjeraBroja : public testing::TestWithParam<TPrimjerProvjere> {};

TEST_P(ProvjeraBroja, CistiIliOdbacuje) {
  EXPECT_EQ(ProvjeriBroj(GetParam().tekst), GetParam().ociscen);
}

// One separator at most is accepted, so "1.000,5" is refused rather than read as a thousand and a
// half. Only spaces are trimmed, and only at the ends: a leading tab rejects the text. A lone ","
// passes as ".", which the conversion below must therefore accept as zero.
INSTANTIATE_TEST_SUITE_P(, ProvjeraBroja,
    testing::Values(TPrimjerProvjere{"minus", "-5", ""},
                    TPrimjerProvjere{"plus", "+5", ""},
                    TPrimjerProvjere{"eksponent", "5e3", ""},
                    TPrimjerProvjere{"razmak_unutra", "1 000", ""},
                    TPrimjerProvjere{"slovo", "12a", ""},
                    TPrimjerProvjere{"dvije_tacke", "1.2.3", ""},
                    TPrimjerProvjere{"zarez_i_tacka", "1,2.3", ""},
                    TPrimjerProvjere{"grupisanje", "1.000,5", ""},
                    TPrimjerProvjere{"razmaci_oko_broja", "  42  ", "42"},
                    TPrimjerProvjere{"tab_nije_razmak", "\t42", ""},
                    TPrimjerProvjere{"sam_zarez", ",", "."},
                    TPrimjerProvjere{"sama_tacka", ".", "."},
                    TPrimjerProvjere{"zarez_postaje_tacka", "1,5", "1.5"},
                    TPrimjerProvjere{"tacka_ostaje", " 1.5", "1.5"},
                    TPrimjerProvjere{"prazan", "", ""},
                    TPrimjerProvjere{"samo_razmaci", "   ", ""},
                    TPrimjerProvjere{"nule_ostaju", "000", "000"}),
    ImeReda());

struct TPrimjerPretvaranja {
  const char* ime;
  const char* tekst;
  long double vrijednost;
};

class PrimjeriPretvaranja : public testing::TestWithParam<TPrimjerPretvaranja> {};

// The comparison is exact, with no tolerance: where long double is wider than double, a conversion
// that went through double would fail on 0.1.
TEST_P(PrimjeriPretvaranja, DajeNajblizu) {
  EXPECT_EQ(PretvoriRefDuzinu(GetParam().tekst), GetParam().vrijednost);
}

INSTANTIATE_TEST_SUITE_P(, PrimjeriPretvaranja,
    testing::Values(TPrimjerPretvaranja{"sama_tacka_je_nula", ".", 0.0L},
                    TPrimjerPretvaranja{"cifre_samo_prije_tacke", "5.", 5.0L},
                    TPrimjerPretvaranja{"cifre_samo_poslije_tacke", ".5", 0.5L},
                    TPrimjerPretvaranja{"nule", "0.000", 0.0L},
                    TPrimjerPretvaranja{"cijeli", "42", 42.0L},
                    // Correctly rounded: the literal is rounded by the compiler the same way.
                    TPrimjerPretvaranja{"desetina_zaokruzena_na_najblizu", "0.1", 0.1L},
                    TPrimjerPretvaranja{"dvadeset_cifara", "1.2345678901234567891", 1.2345678901234567891L},
                    TPrimjerPretvaranja{"jedan_i_39_nula", "1000000000000000000000000000000000000000", 1e39L}),
    ImeReda());

struct TNeispravanTekst {
  const char* ime;
  const char* tekst;
};

class NeispravnaRefDuzina : public testing::TestWithParam<TNeispravanTekst> {};

// The message must quote the whole input, so "1.2.3" appears complete and not cut at the second
// point.
TEST_P(NeispravnaRefDuzina, JavljaCijeliTekst) {
  const std::string tekstBroja = GetParam().tekst;
  OcekujGresku(TVrstaGreske::NeispravanRealanBroj,
               "'" + tekstBroja + "' is not a valid floating point value",
               [&] { PretvoriRefDuzinu(tekstBroja); });
}

// Texts that ProvjeriBroj never lets through.
INSTANTIATE_TEST_SUITE_P(
    NeociscenTekst, NeispravnaRefDuzina,
    testing::Values(TNeispravanTekst{"prazan", ""}, TNeispravanTekst{"zarez", "1,5"},
                    TNeispravanTekst{"dvije_tacke", "1.2.3"}, TNeispravanTekst{"minus", "-5"},
                    TNeispravanTekst{"beskonacno", "inf"}, TNeispravanTekst{"razmak", " 5"}),
    ImeReda());

TEST(PretvaranjeRefDuzine, NeZavisiOdLokalaProcesa) {
  // The window's toolkit sets the process locale from the environment.
  const std::string stari = std::setlocale(LC_ALL, nullptr);
  // A null result means the locale could not be set and the old one still holds, so skipping here
  // leaves nothing to restore.
  if (!std::setlocale(LC_ALL, PLAVORA_LOKAL_ZAREZ)) GTEST_SKIP() << "no locale with \",\" (run through ctest)";
  // No conversion of "2.5" gives -1, so a throw that skips the assignment still fails the final
  // check.
  long double vrijednost = -1.0L;
  // The exception is held here so that the locale is restored on every path; otherwise later tests
  // in the process would run with the comma locale.
  try {
    vrijednost = PretvoriRefDuzinu("2.5");
  } catch (const TGreska&) {
  }
  std::setlocale(LC_ALL, stari.c_str());
  EXPECT_EQ(vrijednost, 2.5L);
}

class PostavljanjeRefDuzine : public testing::Test {
 protected:
  void SetUp() override { s.RefDuzina = SpremiReal48(7.0L); }
  long double RefDuzina() const { return UcitajReal48(s.RefDuzina); }
  TSkladiste s;
};

TEST_F(PostavljanjeRefDuzine, ZarezITackaDajuIstuVrijednost) {
  PostaviRefDuzinu(s, "1,5");
  EXPECT_EQ(RefDuzina(), 1.5L);
  PostaviRefDuzinu(s, "1.5");
  EXPECT_EQ(RefDuzina(), 1.5L);
}

// Bytes are compared because 0.1 rounded to 40 bits differs from 0.1L once loaded back.
TEST_F(PostavljanjeRefDuzine, CuvaSeKaoReal48) {
  PostaviRefDuzinu(s, "  0.1  ");
  EXPECT_EQ(s.RefDuzina, SpremiReal48(0.1L));
}

TEST_F(PostavljanjeRefDuzine, OdbacenTekstDajeNulu) {
  for (const char* tekstBroja : {"", "   ", "-5", "12a", "1,2.3"}) {
    // Set again in each round, since the round before has left zero and would hide a call that
    // writes nothing.
    s.RefDuzina = SpremiReal48(7.0L);
    PostaviRefDuzinu(s, tekstBroja);
    EXPECT_EQ(RefDuzina(), 0.0L) << tekstBroja;
  }
}

// 1e39 converts without error as a long double but lies above the Real48 limit of just under
// 2^127, about 1.7e38. The throw therefore comes from the store step, and the field must hold zero
// by then, not the earlier 7.
TEST_F(PostavljanjeRefDuzine, PreljevOstavljaNulu) {
  OcekujGresku(TVrstaGreske::PokretniZarez, tekst::PreljevPokretnogZareza,
               [&] { PostaviRefDuzinu(s, "1000000000000000000000000000000000000000"); });
  EXPECT_EQ(s.RefDuzina, Real48{});
}

// The text is 1e-40, below the smallest Real48, 2^-128 or about 2.9e-39, so it becomes zero
// without an error.
TEST_F(PostavljanjeRefDuzine, IspodNajmanjegTihoPostajeNula) {
  PostaviRefDuzinu(s, "." + std::string(39, '0') + "1");
  EXPECT_EQ(s.RefDuzina, Real48{});
}

TEST_F(PostavljanjeRefDuzine, CitaSamoPrvih255Znakova) {
  // The letter is the 256th character: not read, so the text is a number.
  PostaviRefDuzinu(s, "2." + std::string(253, '0') + "x");
  // "2." and 253 zeros fill the 255 characters; had the "x" been read, the text would be rejected
  // and the result would be 0.
  EXPECT_EQ(RefDuzina(), 2.0L);
  // The digit is the 256th character: what is read is blanks only.
  PostaviRefDuzinu(s, std::string(255, ' ') + "5");
  EXPECT_EQ(RefDuzina(), 0.0L);
}

}  // namespace
