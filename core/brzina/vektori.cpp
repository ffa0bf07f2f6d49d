/*
 * Settles the vector width once per process: the processor's features give the widest,
 * PLAVORA_VEKTORI may lower it, and function statics keep both answers, so later changes to the
 * environment go unnoticed.
 */
#include "core/brzina/vektori.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/brzina/ciljevi.h"

namespace {

// A virtual processor may hide some features and show others: each is asked for.
TVektori NadjiVektoreProcesora() {
  if (PLAVORA_PROCESOR_IMA(PLAVORA_ZNACAJKE_AVX512)) return TVektori::Avx512;
  return PLAVORA_PROCESOR_IMA(PLAVORA_ZNACAJKE_AVX2) ? TVektori::Avx2 : TVektori::Sse2;
}

}  // namespace

TVektori VektoriProcesora() {
  static const TVektori vektori = NadjiVektoreProcesora();
  return vektori;
}

TVektori NajsiriVektori() {
  static const TVektori vektori = VektoriPoImenu(std::getenv("PLAVORA_VEKTORI"), VektoriProcesora());
  return vektori;
}

TVektori VektoriPoImenu(const char* trazeni, TVektori procesor) {
  if (trazeni == nullptr) return procesor;
  // std::min needs the enumerators ordered narrow to wide: "avx512" on an Avx2 processor gives
  // Avx2, "sse2" gives Sse2.
  for (const TVektori v : {TVektori::Sse2, TVektori::Avx2, TVektori::Avx512})
    if (std::strcmp(trazeni, OznakaVektora(v)) == 0) return std::min(v, procesor);
  // The match is exact, so "AVX2" in capitals lands here too.
  return procesor;
}

const char* OznakaVektora(TVektori vektori) {
  switch (vektori) {
    case TVektori::Sse2: return "sse2";
    case TVektori::Avx2: return "avx2";
    case TVektori::Avx512: return "avx512";
  }
  return "sse2";
}
