// The instructions each width of vectors may use, listed once: every kernel of a width
// is built for its target below, and the processor is checked for the same features
// (vektori.cpp), so that a kernel never runs where one of its instructions is missing.
#pragma once

#if !defined(__x86_64__)
#error "the kernels are built for x86-64 processors"
#endif

// The scans of the record files: shifts by a count and bit scans.
#define PLAVORA_ZNACAJKE_BMI2(Z) Z(bmi) Z(bmi2)
// AVX2 with them, as every processor that has AVX2 has them too.
#define PLAVORA_ZNACAJKE_AVX2(Z) PLAVORA_ZNACAJKE_BMI2(Z) Z(avx2)
// AVX-512 with its byte permutes, which also scatter and gather bits and count them.
#define PLAVORA_ZNACAJKE_AVX512(Z) \
  PLAVORA_ZNACAJKE_AVX2(Z) Z(popcnt) Z(avx512f) Z(avx512bw) Z(avx512vl) Z(avx512vbmi) Z(avx512vbmi2)

// A list as the string of gnu::target; the baseline's SSE2 opens it.
#define PLAVORA_ZNACAJKA_U_CILJU(z) "," #z
#define PLAVORA_CILJ(ZNACAJKE) "sse2" ZNACAJKE(PLAVORA_ZNACAJKA_U_CILJU)
#define PLAVORA_CILJ_BMI2 PLAVORA_CILJ(PLAVORA_ZNACAJKE_BMI2)
#define PLAVORA_CILJ_AVX2 PLAVORA_CILJ(PLAVORA_ZNACAJKE_AVX2)
#define PLAVORA_CILJ_AVX512 PLAVORA_CILJ(PLAVORA_ZNACAJKE_AVX512)

// Whether this processor has every feature of a list.
#define PLAVORA_ZNACAJKA_PROCESORA(z) &&__builtin_cpu_supports(#z)
#define PLAVORA_PROCESOR_IMA(ZNACAJKE) (__builtin_cpu_supports("sse2") ZNACAJKE(PLAVORA_ZNACAJKA_PROCESORA))
