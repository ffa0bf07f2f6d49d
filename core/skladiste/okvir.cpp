#include "core/skladiste/okvir.h"

#include "core/brzina/jezgre.h"
#include "core/brzina/podesavanja.h"

void TOkvir::Prosiri(const std::int32_t* x, const std::int32_t* y, std::size_t n, TVektori vektori) {
  // A few vertices cost less one at a time than the kernel's call.
  if (n < static_cast<std::size_t>(NajmanjeZaJezgru)) {
    for (std::size_t i = 0; i < n; ++i) Prosiri(x[i], y[i]);
    return;
  }
  const TGranice g = Jezgre(vektori).prosiriGranice(TGranice{minX, minY, maxX, maxY}, x, y, n);
  *this = TOkvir{g.minX, g.minY, g.maxX, g.maxY};
}
