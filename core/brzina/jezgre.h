// The kernels of the hot loops, one table a width of vectors, filled once: the one
// place where a width's kernels are chosen. Each kernel is written once, as a body that
// its file builds for every width's target (ciljevi.h); a width with no build of its
// own takes the one of the widest below it. Every kernel gives the same results with
// any width.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/brzina/vektori.h"

// The least and greatest coordinates of vertices.
struct TGranice {
  std::int32_t minX, minY, maxX, maxY;
};

// The shoelace terms of vertices 1..m, each with the one before it, and the sum of
// their magnitudes, in double.
struct TClanoviPovrsine {
  double zbir = 0.0, velicine = 0.0;
};

struct TJezgre {
  // The bounds widened by the vertices (x[0], y[0]) .. (x[n-1], y[n-1]) (granice.cpp).
  TGranice (*prosiriGranice)(TGranice g, const std::int32_t* x, const std::int32_t* y, std::size_t n);
  // The m <= DuziBloka segments from vertex i to i + 1 in whole steps of a sum's grid
  // (skala = 1 / step), NaN where the double cannot decide one, into koraci (room for
  // DuziBloka), and their sum (duzi.cpp).
  double (*zaokruziDuzi)(const std::int32_t* x, const std::int32_t* y, int m, double skala, double* koraci);
  // The shoelace terms of vertices 1..m (povrsina.cpp).
  TClanoviPovrsine (*clanoviPovrsine)(const std::int32_t* x, const std::int32_t* y, int m);
  // The whole pairs of a 64-byte vector (hpgl_parovi.cpp).
  std::size_t (*paroviUVektoru)(const char* p, unsigned najdalje, unsigned& o, std::int32_t* xs, std::int32_t* ys,
                                std::size_t najvise);
};

// The kernels of a width; by default of the one the loads run with.
const TJezgre& Jezgre(TVektori vektori = NajsiriVektori());

// Each width's builds, for the table.
namespace sse2 {
TGranice ProsiriGranice(TGranice g, const std::int32_t* x, const std::int32_t* y, std::size_t n);
double ZaokruziDuzi(const std::int32_t* x, const std::int32_t* y, int m, double skala, double* koraci);
TClanoviPovrsine ClanoviPovrsine(const std::int32_t* x, const std::int32_t* y, int m);
std::size_t ParoviUVektoru(const char* p, unsigned najdalje, unsigned& o, std::int32_t* xs, std::int32_t* ys,
                           std::size_t najvise);
}  // namespace sse2
namespace avx2 {
TGranice ProsiriGranice(TGranice g, const std::int32_t* x, const std::int32_t* y, std::size_t n);
double ZaokruziDuzi(const std::int32_t* x, const std::int32_t* y, int m, double skala, double* koraci);
TClanoviPovrsine ClanoviPovrsine(const std::int32_t* x, const std::int32_t* y, int m);
}  // namespace avx2
namespace avx512 {
std::size_t ParoviUVektoru(const char* p, unsigned najdalje, unsigned& o, std::int32_t* xs, std::int32_t* ys,
                           std::size_t najvise);
}  // namespace avx512
