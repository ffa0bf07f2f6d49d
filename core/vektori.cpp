#include "core/vektori.h"

TVektori NajsiriVektori() {
  static const TVektori vektori = __builtin_cpu_supports("avx2") ? TVektori::Avx2 : TVektori::Sse2;
  return vektori;
}
