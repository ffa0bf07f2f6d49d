// Plain pairs of whole coordinates, as nearly every pair of a plot is written: read one
// at a time, or a run of them at once for the lexer and the helpers that read ahead.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/brzina/vektori.h"

// Bytes a whole pair may take from its first separator to the byte after its y.
inline constexpr std::ptrdiff_t DuzinaCijelogPara = 48;

// The whole pair from q on: up to eight separators (commas or blanks), x of at most nine
// digits with an optional "-", separators, y likewise and no "." after it. The position
// after y, or nullptr when the bytes are anything else. DuzinaCijelogPara bytes from q
// on must be readable.
const char* ProcitajCijeliPar(const char* q, std::int64_t& x, std::int64_t& y);

// Whole pairs one after the other from q on, exactly as ProcitajCijeliPar takes them,
// up to `najvise` and while a pair begins at least DuzinaCijelogPara bytes before
// `kraj`, where the readable bytes end: x into xs, y into ys. How many; q is left after
// the last one. The same pairs with any vectors.
std::size_t ProcitajCijeleParove(const char*& q, const char* kraj, std::int32_t* xs, std::int32_t* ys,
                                 std::size_t najvise, TVektori vektori = NajsiriVektori());
