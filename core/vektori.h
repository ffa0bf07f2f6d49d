// The vectors the hot loops are built for: the baseline's, AVX2's, or AVX-512's with its
// byte permutes (VBMI and VBMI2), on a processor that has them. Each wider one has what
// the narrower have; a loop with no build for it runs the widest below it. Every result
// is the same bit for bit with any.
#pragma once

enum class TVektori { Sse2, Avx2, Avx512 };

// The widest of them this processor has.
TVektori NajsiriVektori();
