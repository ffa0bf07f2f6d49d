// The vectors the tests measure with: every kernel this processor can run is among
// them, and a test run says which it cannot run here.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/vektori.h"
#include "tests/pomocne.h"

namespace {

struct TSirina {
  const char* ime;
  TVektori vektori;
  bool (*procesorIma)();
};

class VektoriProcesora : public testing::TestWithParam<TSirina> {};

// The processor is asked here itself, so that a choice of vectors that came out too
// narrow is seen: the tests would then leave the wider kernels untried.
TEST_P(VektoriProcesora, TestoviIhMjere) {
  const TSirina& s = GetParam();
  if (!s.procesorIma()) GTEST_SKIP() << "this processor has no " << s.ime << ": its kernels are not tested here";
  EXPECT_GE(NajsiriVektori(), s.vektori);
  const std::vector<TVektori> svi = SviVektori();
  EXPECT_NE(std::find(svi.begin(), svi.end(), s.vektori), svi.end());
}

INSTANTIATE_TEST_SUITE_P(
    , VektoriProcesora,
    testing::Values(TSirina{"SSE2", TVektori::Sse2, [] { return true; }},
                    TSirina{"AVX2", TVektori::Avx2, [] { return __builtin_cpu_supports("avx2") != 0; }},
                    TSirina{"AVX512", TVektori::Avx512,
                            [] {
                              return __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("avx512vbmi") &&
                                     __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") &&
                                     __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
                            }}),
    ImeReda());

}  // namespace
