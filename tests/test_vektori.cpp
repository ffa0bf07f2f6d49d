// The vectors the tests measure with: every kernel this processor can run is among
// them, and a test run says which it cannot run here.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/brzina/ciljevi.h"
#include "core/brzina/vektori.h"
#include "tests/pomocne.h"

namespace {

struct TSirina {
  const char* ime;
  TVektori vektori;
  bool (*procesorIma)();
};

class VektoriProcesora : public testing::TestWithParam<TSirina> {};

// The processor is asked here for the features each width's kernels are built with, so
// that a choice of vectors that came out too narrow is seen: the tests would then leave
// the wider kernels untried. A width it lacks is named in the skip.
TEST_P(VektoriProcesora, TestoviIhMjere) {
  const TSirina& s = GetParam();
  if (!s.procesorIma()) GTEST_SKIP() << "this processor has no " << s.ime << ": its kernels are not tested here";
  EXPECT_GE(::VektoriProcesora(), s.vektori);
  const std::vector<TVektori> svi = SviVektori();
  EXPECT_NE(std::find(svi.begin(), svi.end(), s.vektori), svi.end());
}

INSTANTIATE_TEST_SUITE_P(
    , VektoriProcesora,
    testing::Values(TSirina{"SSE2", TVektori::Sse2, [] { return true; }},
                    TSirina{"AVX2", TVektori::Avx2, [] { return PLAVORA_PROCESOR_IMA(PLAVORA_ZNACAJKE_AVX2); }},
                    TSirina{"AVX512", TVektori::Avx512,
                            [] { return PLAVORA_PROCESOR_IMA(PLAVORA_ZNACAJKE_AVX512); }}),
    ImeReda());

struct TIzbor {
  const char* ime;
  const char* trazeni;
  TVektori procesor;
  TVektori izabrani;
};

class IzborVektora : public testing::TestWithParam<TIzbor> {};

// PLAVORA_VEKTORI narrows the kernels a run takes and never widens them past the
// processor's.
TEST_P(IzborVektora, PoImenuIzOkoline) {
  const TIzbor& i = GetParam();
  EXPECT_EQ(VektoriPoImenu(i.trazeni, i.procesor), i.izabrani);
}

INSTANTIATE_TEST_SUITE_P(
    , IzborVektora,
    testing::Values(TIzbor{"nije_zadano", nullptr, TVektori::Avx2, TVektori::Avx2},
                    TIzbor{"uze", "sse2", TVektori::Avx512, TVektori::Sse2},
                    TIzbor{"isti", "avx2", TVektori::Avx2, TVektori::Avx2},
                    TIzbor{"sire_od_procesora", "avx512", TVektori::Avx2, TVektori::Avx2},
                    TIzbor{"nepoznato_ime", "avx", TVektori::Avx512, TVektori::Avx512},
                    TIzbor{"velika_slova", "SSE2", TVektori::Avx2, TVektori::Avx2}),
    ImeReda());

}  // namespace
