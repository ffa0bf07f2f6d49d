// The vectors the hot loops are built for: the baseline's, or AVX2's on a processor
// that has them. Every result is the same bit for bit with either.
#pragma once

enum class TVektori { Sse2, Avx2 };

// The widest of them this processor has.
TVektori NajsiriVektori();
