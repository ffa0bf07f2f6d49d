/*
 * Maps a vector width to a constant row of kernel pointers, handed out by reference.
 */
#include "core/brzina/jezgre.h"

namespace {

// In the order of TVektori.
constexpr TJezgre JezgreSirina[] = {
    {sse2::ProsiriGranice, sse2::ZaokruziDuzi, sse2::ClanoviPovrsine, sse2::ParoviUVektoru},
    {avx2::ProsiriGranice, avx2::ZaokruziDuzi, avx2::ClanoviPovrsine, sse2::ParoviUVektoru},
    {avx2::ProsiriGranice, avx2::ZaokruziDuzi, avx2::ClanoviPovrsine, avx512::ParoviUVektoru},
};

}  // namespace

// The width must be 0 to 2, since it indexes the rows unchecked.
const TJezgre& Jezgre(TVektori vektori) { return JezgreSirina[static_cast<int>(vektori)]; }
