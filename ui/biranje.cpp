#include "ui/biranje.h"

#include <algorithm>

namespace {

// The square of the distance from (px, py) to the segment (x1, y1)-(x2, y2).
double KvadratUdaljenosti(double px, double py, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double duzina2 = dx * dx + dy * dy;
  double t = 0.0;
  if (duzina2 > 0.0) t = std::clamp(((px - x1) * dx + (py - y1) * dy) / duzina2, 0.0, 1.0);
  const double ex = x1 + t * dx - px;
  const double ey = y1 + t * dy - py;
  return ex * ex + ey * ey;
}

}  // namespace

// Measured in plotter units, where the picture's scale is the same on both axes: the
// point is taken there once, and a segment whose box lies farther than the radius
// costs four comparisons.
int NadjiLiniju(const TSkladiste& s, const TPreslikavanje& p, QPointF tacka, double poluprecnik) {
  if (!(p.S > 0.0L)) return 0;
  const double razmjera = static_cast<double>(p.S);
  const double px = (tacka.x() - static_cast<double>(p.A)) / razmjera;
  const double py = (static_cast<double>(p.B) - tacka.y()) / razmjera;
  const double r = poluprecnik / razmjera;
  double najbliza = r * r;
  int nadjena = 0;
  for (int i = s.BrojLinija; i >= 1; --i) {
    const TLinija& l = s.Linija(i);
    const std::int32_t* x = l.X.Podaci();
    const std::int32_t* y = l.Y.Podaci();
    double linije = najbliza;
    const auto blizu = [&](double x1, double y1, double x2, double y2) {
      if (std::min(x1, x2) - px > r || px - std::max(x1, x2) > r || std::min(y1, y2) - py > r ||
          py - std::max(y1, y2) > r)
        return;
      linije = std::min(linije, KvadratUdaljenosti(px, py, x1, y1, x2, y2));
    };
    blizu(x[0], y[0], x[0], y[0]);
    for (int j = 1; j < l.BrojTjemena; ++j) blizu(x[j - 1], y[j - 1], x[j], y[j]);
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
