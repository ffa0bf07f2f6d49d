/*
 * Turns vertex lists into a measured store, and back into lists or into plotter records, so that a
 * test can state a drawing once and compare it at either end. NapraviSkladiste adds the lines
 * through DodajTjemena and measures them last, once every vertex is in.
 */
#include "tests/crtez_testa.h"

#include <algorithm>

#include "core/mjerenje/mjerenje.h"

void DodajTjemena(TSkladiste& s, const TTjemena& tjemena) {
  // The first vertex opens the line, so an empty list would read a front() that does not exist.
  s.DodajLiniju(tjemena.front().first, tjemena.front().second);
  for (std::size_t i = 1; i < tjemena.size(); ++i) s.DodajTjeme(tjemena[i].first, tjemena[i].second);
}

TSkladiste NapraviSkladiste(const TLinije& linije) {
  TSkladiste s;
  for (const TTjemena& tjemena : linije) {
    DodajTjemena(s, tjemena);
    for (const auto& [x, y] : tjemena) {
      s.MaxX = std::max(s.MaxX, x);
      s.MaxY = std::max(s.MaxY, y);
    }
  }
  IzmjeriLinije(s);
  s.IzabranaLinija = 1;
  s.ReferentnaLinija = 1;
  return s;
}

TLinije TjemenaSkladista(const TSkladiste& s) {
  TLinije linije;
  for (int i = 1; i <= s.BrojLinija; ++i) {
    const TLinija& l = s.Linija(i);
    auto& tacke = linije.emplace_back();
    // Lines and vertices count from 1 in the store, so vertex j lands at index j - 1 of the list.
    for (int j = 1; j <= l.BrojTjemena; ++j) tacke.emplace_back(l.X[j], l.Y[j]);
  }
  return linije;
}

std::string SastaviFajl(std::initializer_list<std::string> zapisi) {
  std::string sadrzaj;
  for (const auto& z : zapisi) sadrzaj += z + "\r\n";
  return sadrzaj;
}

std::vector<std::string> ZapisiLinija(const TLinije& linije) {
  std::vector<std::string> zapisi;
  for (const TTjemena& tjemena : linije)
    for (std::size_t i = 0; i < tjemena.size(); ++i)
      zapisi.push_back((i == 0 ? "PU" : "PD") + std::to_string(tjemena[i].first) + " " +
                       std::to_string(tjemena[i].second) + ";");
  return zapisi;
}

const TPoznataLinija& Kvadrat() {
  // The mean line's 20 points leave 19 equal steps of 98 / 19 between y = 1 and 99, rounded: the
  // fifth is 1 + 4 * 98 / 19 = 21.63, hence 22.
  static const TPoznataLinija kvadrat{{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}},
                                      400,
                                      10000,
                                      98,
                                      std::vector<std::int32_t>(BrojTacakaSrednje, 50),
                                      {1, 6, 11, 16, 22, 27, 32, 37, 42, 47, 53, 58, 63, 68, 73, 78, 84, 89, 94, 99}};
  return kvadrat;
}
