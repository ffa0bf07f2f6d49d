// The length of a polyline, summed as its Real48 field keeps it.
#pragma once

#include <cstdint>

#include "core/brzina/vektori.h"

// The sum of the n - 1 segment lengths of the vertices (x[0], y[0]) .. (x[n-1], y[n-1]),
// written back to Real48's 40 bits after every segment; each segment is the square root,
// rounded to the extended format, of the exact dx*dx + dy*dy. 0 when n <= 1. The terms
// are rounded two at a time in the baseline's vectors, four with AVX2. A double holds
// the sum exactly, as every Real48 value.
double SaberiDuzinu(const std::int32_t* x, const std::int32_t* y, int n, TVektori vektori = NajsiriVektori());
