#include "core/vektori.h"

namespace {

TVektori NadjiNajsireVektore() {
  if (__builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("avx512vbmi") &&
      __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx2"))
    return TVektori::Avx512;
  return __builtin_cpu_supports("avx2") ? TVektori::Avx2 : TVektori::Sse2;
}

}  // namespace

TVektori NajsiriVektori() {
  static const TVektori vektori = NadjiNajsireVektore();
  return vektori;
}
