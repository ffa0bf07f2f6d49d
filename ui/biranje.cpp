#include "ui/biranje.h"

#include <algorithm>

namespace {

// The square of the distance from (px, py) to the segment (x1, y1)-(x2, y2).
long double KvadratUdaljenosti(long double px, long double py, long double x1, long double y1,
                               long double x2, long double y2) {
  const long double dx = x2 - x1;
  const long double dy = y2 - y1;
  const long double duzina2 = dx * dx + dy * dy;
  long double t = 0.0L;
  if (duzina2 > 0.0L) t = std::clamp(((px - x1) * dx + (py - y1) * dy) / duzina2, 0.0L, 1.0L);
  const long double ex = x1 + t * dx - px;
  const long double ey = y1 + t * dy - py;
  return ex * ex + ey * ey;
}

}  // namespace

int NadjiLiniju(const TSkladiste& s, const TPreslikavanje& p, QPointF tacka, double poluprecnik) {
  const long double px = tacka.x();
  const long double py = tacka.y();
  long double najbliza = static_cast<long double>(poluprecnik) * poluprecnik;
  int nadjena = 0;
  for (int i = s.BrojLinija; i >= 1; --i) {
    const TLinija& l = s.Linija(i);
    const std::int32_t* x = l.X.Podaci();
    const std::int32_t* y = l.Y.Podaci();
    long double x1 = p.X(x[0]);
    long double y1 = p.Y(y[0]);
    long double linije = KvadratUdaljenosti(px, py, x1, y1, x1, y1);
    for (int j = 1; j < l.BrojTjemena; ++j) {
      const long double x2 = p.X(x[j]);
      const long double y2 = p.Y(y[j]);
      linije = std::min(linije, KvadratUdaljenosti(px, py, x1, y1, x2, y2));
      x1 = x2;
      y1 = y2;
    }
    if (linije < najbliza) {
      najbliza = linije;
      nadjena = i;
    }
  }
  return nadjena;
}

std::optional<int> ProcitajBrojLinije(const QString& tekst) {
  const QString broj = tekst.section(u'/', 0, 0).trimmed();
  bool ispravan = false;
  const int vrijednost = broj.toInt(&ispravan);
  if (!ispravan || broj.startsWith(u'+') || broj.startsWith(u'-')) return std::nullopt;
  return vrijednost;
}
