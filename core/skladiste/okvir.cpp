#include "core/skladiste/okvir.h"

#include "core/brzina/jezgre.h"

void TOkvir::Prosiri(const std::int32_t* x, const std::int32_t* y, std::size_t n, TVektori vektori) {
  const TGranice g = Jezgre(vektori).prosiriGranice(TGranice{minX, minY, maxX, maxY}, x, y, n);
  *this = TOkvir{g.minX, g.minY, g.maxX, g.maxY};
}
