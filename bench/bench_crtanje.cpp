// The drawing of the largest store: what a load or a resize costs, and what a step
// of the selection costs once the gray layer is kept.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "crtez.h"
#include "mjerenje.h"

namespace {

// 1000 closed wavy rings of 4096 vertices on a 40 x 25 grid over 30000 x 20000
// units: every line at the vertex limit and every one with a mean line, so the gray
// pass walks four million segments, most of them shorter than a pixel at the
// scale of a full-screen picture, as on a real dense drawing.
TSkladiste NapraviNajveceSkladiste() {
  TSkladiste s;
  constexpr int Kolona = 40;
  for (int i = 0; i < MaksLinija; ++i) {
    const double cx = 375.0 + 750.0 * (i % Kolona);
    const double cy = 400.0 + 800.0 * (i / Kolona);
    const double r = 250.0 + 9.0 * (i % 11);
    for (int j = 0; j < MaksTjemena - 1; ++j) {
      const double ugao = 2.0 * std::numbers::pi * j / (MaksTjemena - 1);
      const double val = r + 40.0 * std::sin(9.0 * ugao + i);
      const auto x = static_cast<std::int32_t>(std::lround(cx + val * std::cos(ugao)));
      const auto y = static_cast<std::int32_t>(std::lround(cy + val * std::sin(ugao)));
      if (j == 0)
        s.DodajLiniju(x, y);
      else
        s.DodajTjeme(x, y);
    }
    s.DodajTjeme(s.Linija(s.BrojLinija).X[1], s.Linija(s.BrojLinija).Y[1]);
  }
  s.MaxX = 30000;
  s.MaxY = 20000;
  IzmjeriLinije(s);
  s.IzabranaLinija = 1;
  s.ReferentnaLinija = 1;
  return s;
}

TSkladiste& NajveceSkladiste() {
  static TSkladiste s = NapraviNajveceSkladiste();
  return s;
}

// A maximised window on a 1920 x 1080 screen leaves about this much for the picture.
TPlatno FullHdPlatno() {
  TPlatno platno;
  platno.PostaviBojuCetke(clBlack);
  platno.SetSize(1920, 1000);
  return platno;
}

// After a load and on every resize: clear, fit, every line, the kept layer rebuilt.
void BM_PrilagodjavanjeICrtanje(benchmark::State& stanje) {
  TSkladiste& s = NajveceSkladiste();
  TPlatno platno = FullHdPlatno();
  TCrtez crtez;
  for (auto _ : stanje) {
    crtez.NacrtajSliku(platno, s, true);
    benchmark::DoNotOptimize(platno.Pikseli().data());
  }
  stanje.SetLabel("1000 x 4096 tjemena, 1920 x 1000");
}

// A click on a speed button: the kept layer copied back, then the reference line, the
// selected line and its mean line. The selection moves on every iteration, as it does
// when the user steps through the lines.
void BM_KorakIzbora(benchmark::State& stanje) {
  TSkladiste& s = NajveceSkladiste();
  TPlatno platno = FullHdPlatno();
  TCrtez crtez;
  crtez.NacrtajSliku(platno, s, true);
  for (auto _ : stanje) {
    s.IzabranaLinija = static_cast<std::int16_t>(s.IzabranaLinija % s.BrojLinija + 1);
    crtez.NacrtajLinije(platno, s, true);
    benchmark::DoNotOptimize(platno.Pikseli().data());
  }
  s.IzabranaLinija = 1;
  stanje.SetLabel("1000 x 4096 tjemena, 1920 x 1000");
}

BENCHMARK(BM_PrilagodjavanjeICrtanje)->Name("crtanje/prilagodjavanje+crtanje")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KorakIzbora)->Name("crtanje/korak_izbora")->Unit(benchmark::kMillisecond);

}  // namespace
