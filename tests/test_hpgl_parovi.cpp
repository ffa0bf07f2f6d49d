// Runs of whole coordinate pairs: read at once they are exactly the pairs read one at a
// time, wherever they stand against the 64 bytes looked at together, and they stop
// where the one-at-a-time reading stops.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/brzina/hpgl_parovi.h"
#include "tests/pomocne.h"

namespace {

struct TRezultat {
  std::vector<std::int32_t> xs, ys;
  std::size_t kraj;  // where the run was left, from the text's start
  bool operator==(const TRezultat&) const = default;
};

// The text with zeros after it, as a block's unused room holds them: every pair may
// begin up to the text's end.
std::string SaZalihom(const std::string& tekst) { return tekst + std::string(DuzinaCijelogPara + 8, '\0'); }

TRezultat JedanPoJedan(const std::string& tekst, std::size_t od, std::size_t najvise) {
  const std::string t = SaZalihom(tekst);
  TRezultat r;
  const char* q = t.data() + od;
  std::int64_t x;
  std::int64_t y;
  for (const char* s; r.xs.size() < najvise && t.data() + t.size() - q >= DuzinaCijelogPara &&
                      (s = ProcitajCijeliPar(q, x, y)) != nullptr;
       q = s) {
    r.xs.push_back(static_cast<std::int32_t>(x));
    r.ys.push_back(static_cast<std::int32_t>(y));
  }
  r.kraj = static_cast<std::size_t>(q - t.data());
  return r;
}

TRezultat Odjednom(const std::string& tekst, std::size_t od, std::size_t najvise, TVektori vektori) {
  const std::string t = SaZalihom(tekst);
  std::vector<std::int32_t> xs(t.size()), ys(t.size());
  const char* q = t.data() + od;
  const std::size_t n = ProcitajCijeleParove(q, t.data() + t.size(), xs.data(), ys.data(), najvise, vektori);
  xs.resize(n);
  ys.resize(n);
  return {xs, ys, static_cast<std::size_t>(q - t.data())};
}

struct TPrimjer {
  const char* ime;
  std::string tekst;
  std::size_t parova;  // read one at a time
};

class CijeliParovi : public testing::TestWithParam<TPrimjer> {};

// Each text is read after 0 to 80 bytes of plain pairs, so that its every byte falls
// once on every place of the window and on its edges.
TEST_P(CijeliParovi, KaoJedanPoJedan) {
  const TPrimjer& p = GetParam();
  EXPECT_EQ(JedanPoJedan(p.tekst, 0, 1000).xs.size(), p.parova);
  for (std::size_t pomak = 0; pomak <= 80; ++pomak) {
    std::string ispred;
    for (int i = 0; ispred.size() < pomak; ++i) ispred += std::to_string(i % 10) + ",";
    const std::string tekst = "PD" + ispred.substr(0, pomak) + p.tekst;
    SCOPED_TRACE(tekst);
    for (const TVektori v : SviVektori())
      for (std::size_t najvise : {std::size_t{1}, std::size_t{3}, std::size_t{5}, std::size_t{1000}})
        EXPECT_EQ(Odjednom(tekst, 2, najvise, v), JedanPoJedan(tekst, 2, najvise)) << ImeVektora(v);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hpgl, CijeliParovi,
    testing::Values(TPrimjer{"obicni", "10580,10400,10612,10433;PU", 2},
                    TPrimjer{"negativni", "-1,-2,-30,40,5,-600;", 3},
                    TPrimjer{"osam_i_devet_cifara", "12345678,-87654321,123456789,1,2,-999999999;", 3},
                    TPrimjer{"deset_cifara", "1,2,1234567890,1;", 1},
                    TPrimjer{"minus_odmah_iza_y", "1,2-3,4-5,-6;", 3},
                    TPrimjer{"tacka_iza_y", "1,2,3,4.5,6;", 1},
                    TPrimjer{"tacka_iza_x", "1,2,3.5,4;", 1},
                    TPrimjer{"razmaci_i_zarezi", "1, 2 ,3  4,,5 ,, 6;", 3},
                    TPrimjer{"osam_i_devet_razmaka", "1        2,3         4;", 1},
                    TPrimjer{"plus", "1,2,+3,4;", 1},
                    TPrimjer{"plus_iza_y", "1,2+3,4;", 1},
                    TPrimjer{"sam_minus", "1,2,-,3;", 1},
                    TPrimjer{"dva_minusa", "1,2,--3,4;", 1},
                    TPrimjer{"neparan_broj", "1,2,3;", 1},
                    TPrimjer{"kraj_reda", "1,2\r\n3,4;", 1},
                    TPrimjer{"tacka_zarez_iza_x", "1,2,3;4;", 1},
                    TPrimjer{"slovo", "1,2,3,4PU5,6;", 2},
                    TPrimjer{"prazan_tekst", "", 0}),
    ImeReda());

// Texts drawn from the bytes that matter, many of them clean runs with a fault
// somewhere, read both ways.
TEST(CijeliParoviSlucajni, KaoJedanPoJedan) {
  std::mt19937 slucaj(20261221);
  const std::string znakovi = "0123456789,,,,--  .;+x";
  for (int i = 0; i < 3000; ++i) {
    std::string tekst = "PD";
    const int duzina = static_cast<int>(slucaj() % 200);
    for (int j = 0; j < duzina; ++j) {
      if (slucaj() % 8 != 0) {
        tekst += std::to_string(static_cast<int>(slucaj() % 200000) - 100000) + ",";
      } else {
        tekst += znakovi[slucaj() % znakovi.size()];
      }
    }
    SCOPED_TRACE(tekst);
    for (const TVektori v : SviVektori()) ASSERT_EQ(Odjednom(tekst, 2, 1000, v), JedanPoJedan(tekst, 2, 1000)) << ImeVektora(v);
  }
}

// A pair that begins too near the readable end is not read, as one at a time: pairs of
// three lengths, so that their ends fall on every byte of the window near that limit.
TEST(CijeliParoviKraj, ParBlizuKrajaSeNeCita) {
  for (const std::string par : {"12345,-6789,", "1,2,", "-12,3456,"}) {
    std::string t;
    while (t.size() < 200) t += par;
    const std::size_t duzina = par.size();
    for (const TVektori v : SviVektori()) {
      for (std::size_t kraj = 0; kraj <= t.size(); ++kraj) {
        SCOPED_TRACE(par + " " + ImeVektora(v) + ", end " + std::to_string(kraj));
        std::vector<std::int32_t> xs(t.size()), ys(t.size());
        const char* q = t.data();
        const std::size_t n = ProcitajCijeleParove(q, t.data() + kraj, xs.data(), ys.data(), 1000, v);
        // Pair k > 0 begins at its comma, k * duzina - 1, and is read while it begins 48
        // bytes before the end at least.
        const std::size_t ocekivano = kraj < 48 ? 0 : 1 + (kraj - 47) / duzina;
        ASSERT_EQ(n, std::min(ocekivano, t.size() / duzina));
        ASSERT_EQ(static_cast<std::size_t>(q - t.data()), duzina * n - (n > 0 ? 1 : 0));
      }
    }
  }
}

}  // namespace
