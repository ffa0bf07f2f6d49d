// The vectors the hot loops are built for: the baseline's, AVX2's, or AVX-512's with its
// byte permutes (VBMI and VBMI2), on a processor that has them. Each wider one has what
// the narrower have; a loop with no build for it runs the widest below it. Every result
// is the same bit for bit with any.
#pragma once

enum class TVektori { Sse2, Avx2, Avx512 };

// The widest of them this processor has.
TVektori VektoriProcesora();

// The vectors the kernels run with: those of the processor, or narrower ones where the
// environment's PLAVORA_VEKTORI names them ("sse2", "avx2" or "avx512"), so that a run
// can try a narrower kernel on a wide machine. A width the processor lacks is not taken.
TVektori NajsiriVektori();

// The width a PLAVORA_VEKTORI of `trazeni` chooses on a processor of `procesor`: the
// one it names if the processor has it, the narrower of the two if not, the
// processor's own where it names none (or is null).
TVektori VektoriPoImenu(const char* trazeni, TVektori procesor);

// The word PLAVORA_VEKTORI names a width with: "sse2", "avx2", "avx512".
const char* OznakaVektora(TVektori vektori);
