// Picking a line by a click: through the index of segments the lines found are exactly
// those a walk over every segment of every line finds, in the same order, on a large
// drawing of every kind of line and at every scale.
#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/skladiste/indeks_duzi.h"
#include "ui/biranje.h"

namespace {

// The walk over every segment, as picking went before it had an index.
std::vector<int> NadjiSvakomDuzi(const TSkladiste& s, const TPreslikavanje& p, QPointF tacka, double poluprecnik) {
  const double razmjera = static_cast<double>(p.S);
  const double px = (tacka.x() - static_cast<double>(p.A)) / razmjera;
  const double py = (static_cast<double>(p.B) - tacka.y()) / razmjera;
  const double r = poluprecnik / razmjera;
  const auto kvadrat = [&](double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double duzina2 = dx * dx + dy * dy;
    double t = 0.0;
    if (duzina2 > 0.0) t = std::clamp(((px - x1) * dx + (py - y1) * dy) / duzina2, 0.0, 1.0);
    const double ex = x1 + t * dx - px;
    const double ey = y1 + t * dy - py;
    return ex * ex + ey * ey;
  };
  std::vector<std::pair<double, int>> nadjene;
  for (int i = s.BrojLinija; i >= 1; --i) {
    const TLinija& l = s.Linija(i);
    double najbliza = r * r;
    const auto blizu = [&](double x1, double y1, double x2, double y2) {
      if (std::min(x1, x2) - px > r || px - std::max(x1, x2) > r || std::min(y1, y2) - py > r ||
          py - std::max(y1, y2) > r)
        return;
      najbliza = std::min(najbliza, kvadrat(x1, y1, x2, y2));
    };
    blizu(l.X[1], l.Y[1], l.X[1], l.Y[1]);
    for (int j = 2; j <= l.BrojTjemena; ++j) blizu(l.X[j - 1], l.Y[j - 1], l.X[j], l.Y[j]);
    if (najbliza < r * r) nadjene.emplace_back(najbliza, i);
  }
  std::stable_sort(nadjene.begin(), nadjene.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> linije;
  for (const auto& [k, i] : nadjene) linije.push_back(i);
  return linije;
}

// Walks of short steps, long strokes across the drawing, single points, lines drawn
// twice and closed rings, 20,000 lines in all, within 0..20000.
TSkladiste VelikiCrtez() {
  std::mt19937 gen(22);
  const auto u = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
  TSkladiste s;
  for (int i = 0; i < 20000; ++i) {
    const int vrsta = i % 5;
    int x = u(0, 20000);
    int y = u(0, 20000);
    if (vrsta == 3 && s.BrojLinija > 0) {
      const TLinija& prethodna = s.Linija(s.BrojLinija);
      s.DodajLinijuBezGranica(prethodna.X[1], prethodna.Y[1]);
      for (int j = 2; j <= prethodna.BrojTjemena; ++j) s.DodajTjeme(prethodna.X[j], prethodna.Y[j]);
      continue;
    }
    s.DodajLinijuBezGranica(x, y);
    const int tjemena = vrsta == 2 ? 1 : vrsta == 1 ? u(2, 3) : u(2, 60);
    for (int j = 1; j < tjemena; ++j) {
      if (vrsta == 1) {
        x = u(0, 20000);
        y = u(0, 20000);
      } else {
        x = std::clamp(x + u(-40, 40), 0, 20000);
        y = std::clamp(y + u(-40, 40), 0, 20000);
      }
      s.DodajTjeme(x, y);
    }
    if (vrsta == 4) s.DodajTjeme(s.Linija(s.BrojLinija).X[1], s.Linija(s.BrojLinija).Y[1]);
  }
  s.MaxX = s.MaxY = 20000;
  return s;
}

}  // namespace

class TestBiranje : public QObject {
  Q_OBJECT

 private slots:
  void IstoKaoSvakaDuz_data();
  void IstoKaoSvakaDuz();
};

void TestBiranje::IstoKaoSvakaDuz_data() {
  QTest::addColumn<double>("razmjera");
  QTest::addColumn<double>("poluprecnik");
  QTest::newRow("prilagodjeno") << 0.05 << 5.0;
  QTest::newRow("uvecano_osam_puta") << 0.4 << 5.0;
  QTest::newRow("uvecano_daleko") << 40.0 << 5.0;
  QTest::newRow("umanjeno_veliki_krug") << 0.001 << 10.0;
}

void TestBiranje::IstoKaoSvakaDuz() {
  QFETCH(double, razmjera);
  QFETCH(double, poluprecnik);
  static const TSkladiste s = VelikiCrtez();
  const TIndeksDuzi indeks(s);
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> mjesto(-200.0, 20200.0);
  int nadjenih = 0;
  std::uniform_int_distribution<int> linija(1, s.BrojLinija);
  for (int k = 0; k < 200; ++k) {
    // The view centred on a plotter point, every other one a line's vertex, and a click
    // a few pixels beside it.
    double cx = mjesto(gen);
    double cy = mjesto(gen);
    if (k % 2 == 1) {
      const TLinija& l = s.Linija(linija(gen));
      cx = l.X[l.BrojTjemena] + cx / 1e5;
      cy = l.Y[l.BrojTjemena] + cy / 1e5;
    }
    const TPreslikavanje p{static_cast<long double>(960 - razmjera * cx), static_cast<long double>(500 + razmjera * cy),
                           static_cast<long double>(razmjera)};
    const QPointF tacka(960 + std::fmod(cx, 3.0), 500 - std::fmod(cy, 3.0));
    const std::vector<int> ocekivane = NadjiSvakomDuzi(s, p, tacka, poluprecnik);
    QCOMPARE(NadjiLinije(s, indeks, p, tacka, poluprecnik), ocekivane);
    QCOMPARE(NadjiLiniju(s, indeks, p, tacka, poluprecnik), ocekivane.empty() ? 0 : ocekivane.front());
    nadjenih += !ocekivane.empty();
  }
  // The clicks hit lines often enough to show something.
  QVERIFY(nadjenih > 20);
}

QTEST_MAIN(TestBiranje)
#include "test_biranje.moc"
