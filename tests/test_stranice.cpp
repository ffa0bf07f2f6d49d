// Pages made present ahead of the writes: the whole pages of the range become resident,
// those outside stay as they were, and no byte changes.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

#include "core/brzina/stranice.h"
#include "tests/pomocne.h"

namespace {

struct TNacinPripreme {
  const char* ime;
  void (*pripremi)(void* pocetak, std::size_t duzina);
};

// The helper comes when it comes: its pages are waited for, ten seconds at most,
// before the end, which would take back a place not yet taken.
void NaPomocniku(void* pocetak, std::size_t duzina) {
  TPripremaStranica priprema;
  priprema.Pokreni(pocetak, duzina);
  const auto stranica = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const auto kraj = reinterpret_cast<std::uintptr_t>(pocetak) + duzina;
  CekajPrisutnuStranicu(reinterpret_cast<const void*>(kraj / stranica * stranica - stranica));
  priprema.Sacekaj();
}

class Pripremljene : public testing::TestWithParam<TNacinPripreme> {};

// Eight fresh pages; the range runs from inside page 0 to inside page 6, so only pages
// 1 to 5 lie wholly in it. Pages 0 and 3 hold text written before.
TEST_P(Pripremljene, CijeleStraniceBezPromjeneSadrzaja) {
  const auto stranica = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  constexpr std::size_t Stranica = 8;
  void* memorija = mmap(nullptr, Stranica * stranica, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(memorija, MAP_FAILED);
  auto* bajtovi = static_cast<char*>(memorija);
#if defined(MADV_POPULATE_WRITE)
  if (madvise(bajtovi + 7 * stranica, stranica, MADV_POPULATE_WRITE) != 0 && errno == EINVAL) {
    munmap(memorija, Stranica * stranica);
    GTEST_SKIP() << "the system cannot make pages present ahead";
  }
#else
  GTEST_SKIP() << "the system cannot make pages present ahead";
#endif
  constexpr char Tekst[] = "PU120 -45;";
  std::memcpy(bajtovi + 50, Tekst, sizeof Tekst);
  std::memcpy(bajtovi + 3 * stranica + 7, Tekst, sizeof Tekst);

  GetParam().pripremi(bajtovi + 100, 6 * stranica);

  for (std::size_t i = 0; i < Stranica; ++i) {
    // Page 0 was written, page 7 probed; page 6 lies only partly in the range.
    EXPECT_EQ(StranicaPrisutna(bajtovi + i * stranica), i != 6) << "page " << i;
  }
  EXPECT_STREQ(bajtovi + 50, Tekst);
  EXPECT_STREQ(bajtovi + 3 * stranica + 7, Tekst);
  EXPECT_EQ(bajtovi[4 * stranica], 0);
  munmap(memorija, Stranica * stranica);
}

INSTANTIATE_TEST_SUITE_P(Stranice, Pripremljene,
                         testing::Values(TNacinPripreme{"odmah", PripremiStranice},
                                         TNacinPripreme{"na_pomocniku", NaPomocniku}),
                         [](const auto& red) { return std::string(red.param.ime); });

struct TSlobodni {
  const char* ime;
  const char* buddyinfo;
  int red;
  long ocekivano;
};

class SlobodniBlokovi : public testing::TestWithParam<TSlobodni> {};

TEST_P(SlobodniBlokovi, VeciBlokBrojiKaoViseManjih) {
  EXPECT_EQ(SlobodnihBlokova(GetParam().buddyinfo, GetParam().red), GetParam().ocekivano);
}

constexpr char TriZone[] =
    "Node 0, zone      DMA      0      0      0      0      0      0      0      0      1      1      3 \n"
    "Node 0, zone    DMA32    239    208    173     62     12      8      1      3      4      8    746 \n"
    "Node 0, zone   Normal  42060  51834  43596  22649  10981   4333   2533   1437    710    240   3027 \n";

INSTANTIATE_TEST_SUITE_P(
    Stranice, SlobodniBlokovi,
    testing::Values(TSlobodni{"tri_zone", TriZone, 9, (1 + 2 * 3) + (8 + 2 * 746) + (240 + 2 * 3027)},
                    TSlobodni{"samo_najveci", TriZone, 10, 3 + 746 + 3027},
                    TSlobodni{"rascjepkana", "Node 0, zone   Normal  9000 800 70 6 0 0 0 0 0 0 0\n", 9, 0},
                    TSlobodni{"dva_cvora",
                              "Node 0, zone Normal 0 0 0 0 0 0 0 0 0 1 1\nNode 1, zone Normal 0 0 0 0 0 0 0 0 0 1 1",
                              9, 6},
                    TSlobodni{"manje_redova", "Node 0, zone Normal 5 5 5 5 5 5 5 5 5\n", 9, 0},
                    TSlobodni{"prazno", "", 9, 0},
                    TSlobodni{"drugi_oblik", "zone Normal 1 1 1 1 1 1 1 1 1 1 1\nNode 0, zone Normal x 1 1 1 1 1 1 1 1 1 1\n",
                              9, 0}),
    [](const auto& red) { return std::string(red.param.ime); });

}  // namespace
