#include "core/vektori.h"

namespace {

// The AVX-512 loops also scatter and gather bits (BMI2) and count them: those are asked
// for too, as a virtual processor may hide some features and show others.
TVektori NadjiNajsireVektore() {
  if (__builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("avx512vbmi") &&
      __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx2") &&
      __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt"))
    return TVektori::Avx512;
  return __builtin_cpu_supports("avx2") ? TVektori::Avx2 : TVektori::Sse2;
}

}  // namespace

TVektori NajsiriVektori() {
  static const TVektori vektori = NadjiNajsireVektore();
  return vektori;
}
