#include "ui/biranje.h"

#include <algorithm>
#include <utility>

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
// point is taken there once, the index gives the segments that may come near it, and
// a segment whose box lies farther than the radius costs four comparisons.
// `nadjena(i, kvadrat)` hears of every line i that comes nearer than `granica()`, from
// the last line to the first, as a walk over every line would.
template <typename TNadjena, typename TGranica>
void ProdjiBlizuLinije(const TSkladiste& s, const TIndeksDuzi& indeks, const TPreslikavanje& p, QPointF tacka,
                       double poluprecnik, TNadjena&& nadjena, TGranica&& granica) {
  if (!(p.S > 0.0L)) return;
  const double razmjera = static_cast<double>(p.S);
  const double px = (tacka.x() - static_cast<double>(p.A)) / razmjera;
  const double py = (static_cast<double>(p.B) - tacka.y()) / razmjera;
  const double r = poluprecnik / razmjera;
  std::vector<TDuz> duzi;
  indeks.NadjiBlizu(px, py, r, duzi);
  // Each line's nearest segment within the radius, the lines from the last down.
  std::vector<std::pair<int, double>> blizine;
  for (const TDuz& d : duzi) {
    const TLinija& l = s.Linija(d.linija);
    const std::int32_t* x = l.X.Podaci();
    const std::int32_t* y = l.Y.Podaci();
    double linija = r * r;
    bool blizu = false;
    for (int t = d.tjeme; t < d.tjeme + d.broj; ++t) {
      // Segment t, or for t = -1 the first vertex.
      const int a = std::max(t, 0);
      const double x1 = x[a], y1 = y[a], x2 = x[t + 1], y2 = y[t + 1];
      if (std::min(x1, x2) - px > r || px - std::max(x1, x2) > r || std::min(y1, y2) - py > r ||
          py - std::max(y1, y2) > r)
        continue;
      const double kvadrat = KvadratUdaljenosti(px, py, x1, y1, x2, y2);
      if (!blizu || kvadrat < linija) linija = kvadrat;
      blizu = true;
    }
    if (blizu) blizine.emplace_back(d.linija, linija);
  }
  std::sort(blizine.begin(), blizine.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  for (std::size_t k = 0; k < blizine.size(); ++k) {
    if (k > 0 && blizine[k].first == blizine[k - 1].first) continue;
    if (blizine[k].second < granica(r * r)) nadjena(blizine[k].first, blizine[k].second);
  }
}

int NadjiLiniju(const TSkladiste& s, const TIndeksDuzi& indeks, const TPreslikavanje& p, QPointF tacka,
                double poluprecnik) {
  double najbliza = -1.0;
  int nadjena = 0;
  ProdjiBlizuLinije(
      s, indeks, p, tacka, poluprecnik,
      [&](int i, double kvadrat) {
        najbliza = kvadrat;
        nadjena = i;
      },
      [&](double krug) { return nadjena == 0 ? krug : najbliza; });
  return nadjena;
}

std::vector<int> NadjiLinije(const TSkladiste& s, const TIndeksDuzi& indeks, const TPreslikavanje& p,
                             QPointF tacka, double poluprecnik) {
  std::vector<std::pair<double, int>> nadjene;
  ProdjiBlizuLinije(
      s, indeks, p, tacka, poluprecnik, [&](int i, double kvadrat) { nadjene.emplace_back(kvadrat, i); },
      [](double krug) { return krug; });
  // Found from the last line down: a stable sort keeps the later of two at one distance first.
  std::stable_sort(nadjene.begin(), nadjene.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> linije;
  for (const auto& [kvadrat, i] : nadjene) linije.push_back(i);
  return linije;
}

int SljedecaLinija(const std::vector<int>& linije, int tekuca) {
  if (linije.empty()) return 0;
  const auto mjesto = std::find(linije.begin(), linije.end(), tekuca);
  if (mjesto == linije.end() || std::next(mjesto) == linije.end()) return linije.front();
  return *std::next(mjesto);
}

std::optional<int> ProcitajBrojLinije(const QString& tekst) {
  const QString broj = tekst.section(u'/', 0, 0).trimmed();
  bool ispravan = false;
  const int vrijednost = broj.toInt(&ispravan);
  if (!ispravan || broj.startsWith(u'+') || broj.startsWith(u'-')) return std::nullopt;
  return vrijednost;
}
