// Text-line input: line ends, Ctrl-Z, the 255-character limit, block boundaries and
// the errors of opening and reading.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/osnova/greske.h"
#include "core/osnova/tekstovi.h"
#include "core/ulaz/tekst_fajl.h"
#include "tests/pomocne.h"

namespace {

namespace fs = std::filesystem;

class TekstFajl : public testing::Test {
 protected:
  fs::path Napisi(const std::string& sadrzaj) { return privremeni_.Napisi("ulaz.txt", sadrzaj); }

  // Every text line up to the end of the file, read the way the plotter reader does.
  std::vector<std::string> ProcitajSve(const std::string& sadrzaj) {
    TTekstFajl fajl(Napisi(sadrzaj));
    std::vector<std::string> redovi;
    do redovi.emplace_back(fajl.ProcitajRed());
    while (!fajl.Kraj());
    return redovi;
  }

  TPrivremeniDirektorij privremeni_{"plavora-tekst"};
  const fs::path& direktorij_ = privremeni_.Put();
};

using TRedovi = std::vector<std::string>;

struct TPrimjerRedova {
  const char* ime;
  std::string sadrzaj;
  TRedovi redovi;
};

class RedoviFajla : public TekstFajl, public testing::WithParamInterface<TPrimjerRedova> {};

TEST_P(RedoviFajla, DijeliSeNaRedove) { EXPECT_EQ(ProcitajSve(GetParam().sadrzaj), GetParam().redovi); }

// How a part's lines are taken: one call a line, or the whole part in one call.
enum class TNacin { PoRedu, ZaSvakiRed };

// The lines of the parts, part after part until one ends the text.
TRedovi ProcitajDijelove(TTekstFajl& citac, const std::vector<std::uint64_t>& granice,
                         TNacin nacin = TNacin::PoRedu) {
  TRedovi redovi;
  for (std::size_t i = 0; i < granice.size(); ++i) {
    citac.CitajDio(i == 0 ? 0 : granice[i - 1], granice[i]);
    if (nacin == TNacin::PoRedu) {
      while (!citac.Kraj()) redovi.emplace_back(citac.ProcitajRed());
    } else {
      citac.ZaSvakiRed([&redovi](std::string_view red) { redovi.emplace_back(red); });
    }
    if (citac.KrajTeksta()) break;
  }
  return redovi;
}

// Cut into three parts at any two places, the file gives the lines it gives whole: a
// line belongs to the part it begins in, whatever of it lies beyond. The same holds
// when each part's lines are taken in one call.
TEST_P(RedoviFajla, DijeloviDajuIsteRedove) {
  const std::string& sadrzaj = GetParam().sadrzaj;
  const TUlazniFajl fajl(Napisi(sadrzaj));
  TTekstFajl citac(fajl);  // one reader for every cut, as each helper keeps one
  const TRedovi cijeli = ProcitajDijelove(citac, {UINT64_MAX});
  const std::uint64_t n = sadrzaj.size();
  for (const TNacin nacin : {TNacin::PoRedu, TNacin::ZaSvakiRed}) {
    for (std::uint64_t a = 0; a <= n + 1; ++a) {
      for (std::uint64_t b = a; b <= n + 1; ++b) {
        ASSERT_EQ(ProcitajDijelove(citac, {a, b, UINT64_MAX}, nacin), cijeli)
            << "parts end at " << a << " and " << b << (nacin == TNacin::PoRedu ? ", line by line" : ", in one call");
      }
    }
  }
}

const std::string Dugi(300, 'a');

INSTANTIATE_TEST_SUITE_P(, RedoviFajla,
    testing::Values(
        TPrimjerRedova{"prazan_fajl_daje_jedan_prazan_red", "", {""}},
        TPrimjerRedova{"cr_lf", "A\r\nB\r\n", {"A", "B"}},
        TPrimjerRedova{"samo_cr", "A\rB\r", {"A", "B"}},
        TPrimjerRedova{"bez_kraja_zadnjeg_reda", "A\r\nB", {"A", "B"}},
        TPrimjerRedova{"lf_bez_cr_je_obican_znak", "A\nB\r\nC", {"A\nB", "C"}},
        TPrimjerRedova{"samo_lf_je_jedan_red", "A\nB\n", {"A\nB\n"}},
        TPrimjerRedova{"drugi_lf_pripada_sljedecem_redu", "A\r\n\nB", {"A", "\nB"}},
        TPrimjerRedova{"cr_cr_lf_je_prazan_red", "A\r\r\nB", {"A", "", "B"}},
        TPrimjerRedova{"prazni_redovi", "\r\n\r\nA", {"", "", "A"}},
        TPrimjerRedova{"ctrl_z_usred_reda", "A\x1A" "B\r\nC", {"A"}},
        TPrimjerRedova{"ctrl_z_poslije_kraja_reda", "A\r\n\x1A" "B", {"A"}},
        TPrimjerRedova{"ctrl_z_izmedju_cr_i_lf", "A\r\x1A\nB", {"A"}},
        TPrimjerRedova{"ctrl_z_na_pocetku", "\x1A" "A", {""}},
        TPrimjerRedova{"red_od_255_znakova", std::string(255, 'a'), {std::string(255, 'a')}},
        TPrimjerRedova{"od_300_znakova_ostaje_255", Dugi + "\r\nB", {std::string(255, 'a'), "B"}},
        TPrimjerRedova{"ostatak_dugog_reda_se_preskace", std::string(255, 'a') + "XYZ\rB",
                       {std::string(255, 'a'), "B"}}),
    ImeReda());

// Filler of exactly n bytes (n >= 2) made of whole short lines ending in CR LF, so that
// the text under test starts at a chosen distance from the end of the first block.
std::string Popuna(std::size_t n) {
  std::string s;
  while (n - s.size() > 100) s += std::string(98, 'p') + "\r\n";
  s += std::string(n - s.size() - 2, 'p') + "\r\n";
  return s;
}

TRedovi RedoviPopune(const std::string& popuna) {
  TRedovi redovi;
  for (std::size_t i = 0; i < popuna.size(); i = popuna.find('\n', i) + 1)
    redovi.push_back(popuna.substr(i, popuna.find('\r', i) - i));
  return redovi;
}

struct TPrimjerGranice {
  const char* ime;
  std::size_t doGranice;  // bytes of the text under test that fall in the first block
  std::string tekst;
  TRedovi redovi;         // its lines
};

class GranicaBloka : public TekstFajl, public testing::WithParamInterface<TPrimjerGranice> {};

TEST_P(GranicaBloka, NeMijenjaRedove) {
  const auto& p = GetParam();
  const std::string popuna = Popuna(TTekstFajl::VelicinaBloka - p.doGranice);
  TRedovi ocekivani = RedoviPopune(popuna);
  ocekivani.insert(ocekivani.end(), p.redovi.begin(), p.redovi.end());
  EXPECT_EQ(ProcitajSve(popuna + p.tekst), ocekivani);
  const TUlazniFajl fajl(Napisi(popuna + p.tekst));
  TTekstFajl citac(fajl);
  EXPECT_EQ(ProcitajDijelove(citac, {UINT64_MAX}, TNacin::ZaSvakiRed), ocekivani) << "in one call";
}

INSTANTIATE_TEST_SUITE_P(, GranicaBloka,
    testing::Values(
        TPrimjerGranice{"red_preko_granice", 3, "ABCDEF\r\nG", {"ABCDEF", "G"}},
        TPrimjerGranice{"cr_zadnji_u_bloku_lf_prvi_u_sljedecem", 2, "A\r\nB", {"A", "B"}},
        TPrimjerGranice{"cr_zadnji_u_bloku_bez_lf", 2, "A\rB", {"A", "B"}},
        TPrimjerGranice{"cr_zadnji_u_fajlu", 2, "A\r", {"A"}},
        TPrimjerGranice{"lf_zadnji_u_fajlu_i_bloku", 0, "", {}},
        TPrimjerGranice{"ctrl_z_prvi_u_sljedecem_bloku", 2, "A\r\x1A" "B", {"A"}},
        TPrimjerGranice{"ctrl_z_usred_reda_u_sljedecem_bloku", 1, "AB\x1A" "CD", {"AB"}},
        TPrimjerGranice{"dugi_red_preko_granice", 100, std::string(300, 'y') + "\r\nZ",
                        {std::string(255, 'y'), "Z"}}),
    ImeReda());

// Many blocks without a CR: one text line, only its first 255 characters kept.
TEST_F(TekstFajl, RedBezCrKrozViseBlokova) {
  std::string sadrzaj(3 * TTekstFajl::VelicinaBloka + 17, 'q');
  sadrzaj[0] = 'P';
  sadrzaj += "\r\nKRAJ";
  const auto redovi = ProcitajSve(sadrzaj);
  ASSERT_EQ(redovi.size(), 2u);
  EXPECT_EQ(redovi[0], sadrzaj.substr(0, 255));
  EXPECT_EQ(redovi[1], "KRAJ");
}

TEST_F(TekstFajl, PoslijeKrajaDajePrazneRedove) {
  TTekstFajl fajl(Napisi("A\r\n"));
  EXPECT_EQ(fajl.ProcitajRed(), "A");
  EXPECT_TRUE(fajl.Kraj());
  EXPECT_EQ(fajl.ProcitajRed(), "");
  EXPECT_TRUE(fajl.Kraj());
}

struct TPrimjerGreske {
  const char* ime;
  fs::path (*imeFajla)(const fs::path& direktorij);
  std::string_view tekst;
};

class GreskaOtvaranja : public TekstFajl, public testing::WithParamInterface<TPrimjerGreske> {};

TEST_P(GreskaOtvaranja, JeGreskaUlazaIzlaza) {
  Napisi("PU0 0;\r\n");
  std::error_code ec;
  fs::create_symlink("petlja", direktorij_ / "petlja", ec);
  const fs::path ime = GetParam().imeFajla(direktorij_);
  OcekujGresku(TVrstaGreske::UlazIzlaz, GetParam().tekst, [&] {
    TTekstFajl fajl(ime);
    fajl.ProcitajRed();
  });
}

INSTANTIATE_TEST_SUITE_P(, GreskaOtvaranja,
    testing::Values(
        TPrimjerGreske{"nema_fajla", [](const fs::path& d) { return d / "nema.plt"; },
                       tekst::FajlNijePronadjen},
        TPrimjerGreske{"nema_direktorija", [](const fs::path& d) { return d / "nema" / "a.plt"; },
                       tekst::PutanjaNijePronadjena},
        TPrimjerGreske{"fajl_kao_direktorij", [](const fs::path& d) { return d / "ulaz.txt" / "a.plt"; },
                       tekst::PutanjaNijePronadjena},
        TPrimjerGreske{"predugo_ime", [](const fs::path& d) { return d / std::string(300, 'n'); },
                       tekst::PutanjaNijePronadjena},
        TPrimjerGreske{"petlja_simbolickih_veza", [](const fs::path& d) { return d / "petlja"; },
                       tekst::PutanjaNijePronadjena},
        TPrimjerGreske{"direktorij", [](const fs::path& d) { return d; }, tekst::PristupFajluOdbijen}),
    ImeReda());

TEST_F(TekstFajl, BezPravaCitanjaJePristupOdbijen) {
  const fs::path ime = Napisi("PU0 0;\r\n");
  fs::permissions(ime, fs::perms::none);
  if (std::ifstream(ime).is_open()) GTEST_SKIP() << "running with rights that ignore permissions";
  OcekujGresku(TVrstaGreske::UlazIzlaz, tekst::PristupFajluOdbijen, [&] { TTekstFajl fajl(ime); });
}

}  // namespace
