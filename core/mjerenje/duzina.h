// The length of a polyline, summed as its Real48 field keeps it.
#pragma once

#include <cstdint>

#include "core/brzina/vektori.h"
#include "core/osnova/real48.h"

// The sum of the n - 1 segment lengths of the vertices (x[0], y[0]) .. (x[n-1], y[n-1]),
// written back to Real48's 40 bits after every segment; each segment is the square root,
// rounded to the extended format, of the exact dx*dx + dy*dy. 0 when n <= 1. The terms
// are rounded two at a time in the baseline's vectors, four with AVX2. A double holds
// the sum exactly, as every Real48 value.
double SaberiDuzinu(const std::int32_t* x, const std::int32_t* y, int n, TVektori vektori = NajsiriVektori());

// The same segments added to a running sum, the same with any blocks: a long line's
// sum goes on from piece to piece (each piece's first vertex the last of the one
// before) as in one pass.
void DodajDuzine(TZbirReal48& zbir, const std::int32_t* x, const std::int32_t* y, int n,
                 TVektori vektori = NajsiriVektori());
