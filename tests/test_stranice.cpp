// Pages made present ahead of the writes: the whole pages of the range become resident,
// those outside stay as they were, and no byte changes.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

#include "core/stranice.h"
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

}  // namespace
