/*
 * Maps a vector width to its row in a constant table of kernel functions.
 */
#include "core/jezgre.h"

namespace {

// In the order of TVektori.
constexpr TJezgre JezgreSirina[] = {
    {sse2::ProsiriOkvir, sse2::ZaokruziDuzi, sse2::ClanoviPovrsine, sse2::ParoviUProzoru},
    {avx2::ProsiriOkvir, avx2::ZaokruziDuzi, avx2::ClanoviPovrsine, sse2::ParoviUProzoru},
    {avx2::ProsiriOkvir, avx2::ZaokruziDuzi, avx2::ClanoviPovrsine, avx512::ParoviUProzoru},
};

}  // namespace

// The index is unchecked: the value must be 0, 1 or 2.
const TJezgre& Jezgre(TVektori vektori) { return JezgreSirina[static_cast<int>(vektori)]; }
