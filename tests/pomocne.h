// The fixture library as the core's GoogleTest tests use it: an error expected by its
// kind and exact text, the namer of table rows, a thread kept to one processor, whether
// a page is resident, the mapping that holds an address, the vectors this processor has,
// and the framework-free pieces (the message and progress recorders, the drawings, the
// temporary directory).
#pragma once

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/brzina/vektori.h"
#include "core/osnova/greske.h"
#include "core/osnova/tekstovi.h"
#include "core/skladiste/linije.h"
#include "tests/crtez_testa.h"
#include "tests/privremeni_direktorij.h"
#include "tests/snimac_napretka.h"
#include "tests/snimac_poruka.h"

void OcekujGresku(TVrstaGreske vrsta, std::string_view tekst, auto&& radnja) {
  try {
    radnja();
    FAIL() << "no error, expected: " << tekst;
  } catch (const TGreska& g) {
    EXPECT_EQ(g.Vrsta(), vrsta);
    EXPECT_EQ(g.what(), std::string(tekst));
  }
}

void OcekujGreskuOpsega(auto&& radnja) { OcekujGresku(TVrstaGreske::Opseg, tekst::GreskaOpsega, radnja); }

// The calling thread kept to the first `broj` of its processors (all of them when it
// has fewer) for the object's life, as under `taskset -c N`: the core then sees that
// many processors.
class TNaProcesorima {
 public:
  explicit TNaProcesorima(int broj) {
    if (sched_getaffinity(0, sizeof prije_, &prije_) != 0) ADD_FAILURE() << "sched_getaffinity failed";
    cpu_set_t prvi;
    CPU_ZERO(&prvi);
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&prvi) < broj; ++cpu)
      if (CPU_ISSET(cpu, &prije_)) CPU_SET(cpu, &prvi);
    if (sched_setaffinity(0, sizeof prvi, &prvi) != 0) ADD_FAILURE() << "sched_setaffinity failed";
  }
  ~TNaProcesorima() { sched_setaffinity(0, sizeof prije_, &prije_); }
  TNaProcesorima(const TNaProcesorima&) = delete;
  TNaProcesorima& operator=(const TNaProcesorima&) = delete;

 private:
  cpu_set_t prije_;
};

// Whether the page that holds `adresa` is resident.
inline bool StranicaPrisutna(const void* adresa) {
  const auto stranica = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto pocetak = reinterpret_cast<std::uintptr_t>(adresa) / stranica * stranica;
  unsigned char prisutna = 0;
  return mincore(reinterpret_cast<void*>(pocetak), 1, &prisutna) == 0 && (prisutna & 1) != 0;
}

// The same once a helper has made the page present: ten seconds at most are waited.
inline bool CekajPrisutnuStranicu(const void* adresa) {
  for (int i = 0; i < 10'000 && !StranicaPrisutna(adresa); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return StranicaPrisutna(adresa);
}

// The baseline's vectors, and the wider ones the processor has, whatever
// PLAVORA_VEKTORI chose for the loads.
inline std::vector<TVektori> SviVektori() {
  std::vector<TVektori> svi{TVektori::Sse2};
  if (VektoriProcesora() >= TVektori::Avx2) svi.push_back(TVektori::Avx2);
  if (VektoriProcesora() >= TVektori::Avx512) svi.push_back(TVektori::Avx512);
  return svi;
}

inline std::string ImeVektora(TVektori v) {
  return v == TVektori::Avx512 ? "AVX-512" : v == TVektori::Avx2 ? "AVX2" : "SSE2";
}

// The fixture of a reader's tests: the store it reads into, the recorder of its
// messages, and a temporary directory for the one file each read is written to.
class TCitanjeFajla : public testing::Test {
 protected:
  explicit TCitanjeFajla(std::string imeFajla) : imeFajla_(std::move(imeFajla)) {}

  // Writes the file to read, byte for byte, and returns its path.
  std::filesystem::path Napisi(const std::string& sadrzaj) { return privremeni_.Napisi(imeFajla_, sadrzaj); }
  TLinije Linije() const { return TjemenaSkladista(s_); }

  TPrivremeniDirektorij privremeni_{"plavora-citanje"};
  const std::filesystem::path& direktorij_ = privremeni_.Put();
  TSkladiste s_;
  TSnimacPoruka poruke_;

 private:
  std::string imeFajla_;
};

// A row of a table of cases, named by its `ime` (or `Ime`).
template <typename TRed>
concept ImenovanRed = requires(const TRed& red) { red.ime; } || requires(const TRed& red) { red.Ime; };

template <ImenovanRed TRed>
std::string ImeOd(const TRed& red) {
  if constexpr (requires { red.ime; })
    return std::string(red.ime);
  else
    return std::string(red.Ime);
}

// Names each row after its name, which is kept short enough for one line of CTest's
// output: INSTANTIATE_TEST_SUITE_P(, Test, testing::Values(...), ImeReda()).
struct ImeReda {
  template <typename TRed>
  std::string operator()(const testing::TestParamInfo<TRed>& red) const {
    return ImeOd(red.param);
  }
};

// A failure shows its row by name, not as bytes. In the unnamed namespace, which is
// the one of the test's own rows, so that GoogleTest finds it beside them.
namespace {
template <ImenovanRed TRed>
void PrintTo(const TRed& red, std::ostream* os) {
  *os << ImeOd(red);
}
}  // namespace
