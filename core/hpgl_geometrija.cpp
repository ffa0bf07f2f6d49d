#include "core/hpgl_geometrija.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr long double PunKrug = 360;
constexpr long double NajmanjaTetiva = 0.5L;
constexpr long double NajvecaTetiva = 180;

long double URadijane(long double stepeni) { return stepeni * (std::numbers::pi_v<long double> / 180); }

long double UStepene(long double radijani) { return radijani * (180 / std::numbers::pi_v<long double>); }

// The widest chord `tetiva` allows on a circle of radius r: a chord of angle a strays
// r (1 - cos(a / 2)) from its arc.
long double UgaoTetive(TTetiva tetiva, long double r) {
  long double ugao = std::isnan(tetiva.vrijednost) ? PodrazumijevanaTetiva : std::fabs(tetiva.vrijednost);
  if (tetiva.odstupanje) {
    const long double kosinus = 1 - ugao / r;
    ugao = kosinus > -1 ? 2 * UStepene(std::acos(kosinus)) : NajvecaTetiva;
  }
  return std::clamp(ugao, NajmanjaTetiva, NajvecaTetiva);
}

}  // namespace

TTacka TackaKruga(TTacka centar, long double r, long double ugao) {
  const long double u = URadijane(ugao);
  return {centar.x + r * std::cos(u), centar.y + r * std::sin(u)};
}

void DodajLuk(std::vector<TTacka>& tacke, TTacka centar, TTacka pocetak, long double ugao, TTetiva tetiva) {
  const long double dx = pocetak.x - centar.x;
  const long double dy = pocetak.y - centar.y;
  const long double r = std::hypot(dx, dy);
  if (!(r > 0) || !std::isfinite(r) || !std::isfinite(ugao)) return;
  ugao = std::clamp(ugao, -PunKrug, PunKrug);
  // As few chords as keep each within the chord angle; the tiny margin keeps 360 / 5
  // at 72 chords whatever the last bit of the quotient.
  const auto broj = std::max(1L, static_cast<long>(std::ceil(std::fabs(ugao) / UgaoTetive(tetiva, r) - 1e-9L)));
  const long double pocetniUgao = UStepene(std::atan2(dy, dx));
  for (long k = 1; k <= broj; ++k) {
    if (k == broj && std::fabs(ugao) == PunKrug) {
      tacke.push_back(pocetak);
      break;
    }
    tacke.push_back(TackaKruga(centar, r, pocetniUgao + ugao * static_cast<long double>(k) / static_cast<long double>(broj)));
  }
}

void DodajBezijer(std::vector<TTacka>& tacke, TTacka p0, TTacka p1, TTacka p2, TTacka p3) {
  // n chords stray at most 6 d / (8 n^2) from the curve, where d is the larger second
  // difference of the control points.
  constexpr long double Odstupanje = 0.5L;
  constexpr long double NajviseTetiva = 256;
  const long double d = std::max(std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y),
                                 std::hypot(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y));
  // The bound solved for n: d = 600 gives sqrt(3600 / 4) = 30 chords.
  const long double potrebno = std::ceil(std::sqrt(6 * d / (8 * Odstupanje)));
  // Evenly spaced points on a straight line give 0, raised to 1; a non-finite count also becomes
  // 1, because converting it to long would be undefined.
  const long broj = std::isfinite(potrebno) ? static_cast<long>(std::clamp(potrebno, 1.0L, NajviseTetiva)) : 1;
  for (long k = 1; k < broj; ++k) {
    const long double t = static_cast<long double>(k) / static_cast<long double>(broj);
    const long double u = 1 - t;
    const long double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, e = t * t * t;
    tacke.push_back({a * p0.x + b * p1.x + c * p2.x + e * p3.x, a * p0.y + b * p1.y + c * p2.y + e * p3.y});
  }
  tacke.push_back(p3);
}
