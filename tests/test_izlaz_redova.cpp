// Standard output in whole rows: every write ends at a row's end and stays within the
// limit a pipe keeps whole, a longer row goes alone, and a failed write fails the stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "cli/izlaz_redova.h"

namespace {

constexpr std::size_t Granica = 64;

// What the writes took, each write apart; it takes at most `poPisanju` bytes a call.
struct TPisanja {
  std::vector<std::string> komadi;
  std::size_t poPisanju = SIZE_MAX;
  int neuspjehPoslije = -1;  // the write that fails, counted from 0

  TIzlazRedova::TPisanje Pisanje() {
    return [this](const char* bajtovi, std::size_t broj) -> ssize_t {
      if (static_cast<int>(komadi.size()) == neuspjehPoslije) {
        errno = ENOSPC;
        return -1;
      }
      broj = std::min(broj, poPisanju);
      komadi.emplace_back(bajtovi, broj);
      return static_cast<ssize_t>(broj);
    };
  }
  std::string Sve() const {
    std::string sve;
    for (const std::string& k : komadi) sve += k;
    return sve;
  }
};

std::string Redovi(int broj, std::size_t duzina) {
  std::string tekst;
  for (int i = 0; i < broj; ++i) tekst += std::string(duzina - 1, static_cast<char>('a' + i % 26)) + '\n';
  return tekst;
}

// Enough rows to fill the 64 KiB buffer several times, then a row with no end yet.
TEST(IzlazRedova, UCijevSvakiKomadSuCijeliRedoviDoGranice) {
  TPisanja pisanja;
  TIzlazRedova bafer(pisanja.Pisanje(), Granica);
  std::ostream izlaz(&bafer);
  const std::string tekst = Redovi(10000, 27) + "bez kraja";
  izlaz << tekst << std::flush;
  ASSERT_TRUE(izlaz);
  EXPECT_EQ(pisanja.Sve(), tekst);
  for (std::size_t i = 0; i + 1 < pisanja.komadi.size(); ++i) {
    EXPECT_LE(pisanja.komadi[i].size(), Granica) << i;
    EXPECT_EQ(pisanja.komadi[i].back(), '\n') << i;
  }
}

TEST(IzlazRedova, DuziRedIdeSam) {
  TPisanja pisanja;
  TIzlazRedova bafer(pisanja.Pisanje(), Granica);
  std::ostream izlaz(&bafer);
  const std::string dugi(3 * Granica, 'x');
  izlaz << "kratki\n" << dugi << "\nkraj\n" << std::flush;
  EXPECT_EQ(pisanja.komadi, (std::vector<std::string>{"kratki\n", dugi + "\n", "kraj\n"}));
}

// A write that takes only part of what it is given is followed up until all is out.
TEST(IzlazRedova, DjelimicnoPisanjeSeNastavlja) {
  TPisanja pisanja;
  pisanja.poPisanju = 5;
  TIzlazRedova bafer(pisanja.Pisanje(), Granica);
  std::ostream izlaz(&bafer);
  const std::string tekst = Redovi(3000, 40);
  izlaz << tekst << std::flush;
  EXPECT_TRUE(izlaz);
  EXPECT_EQ(pisanja.Sve(), tekst);
}

TEST(IzlazRedova, NeuspjeloPisanjeObaraTok) {
  TPisanja pisanja;
  pisanja.neuspjehPoslije = 0;
  TIzlazRedova bafer(pisanja.Pisanje(), Granica);
  std::ostream izlaz(&bafer);
  izlaz << "red\n" << std::flush;
  EXPECT_FALSE(izlaz);
}

}  // namespace
