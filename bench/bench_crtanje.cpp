// The drawing of the largest store: what a load or a resize costs, and what a step
// of the selection costs once the gray layer is kept.
#include <benchmark/benchmark.h>

#include <string>

#include "core/ucitavanje.h"
#include "ui/crtez.h"
#include "bench/najveci_crtez.h"

namespace {

// The same drawing the load is timed on, loaded as the window loads it: every line at
// the vertex limit and every one with a mean line, so the gray pass walks four million
// segments, most of them shorter than a pixel at the scale of a full-screen picture,
// as on a real dense drawing.
TSkladiste NapraviNajveceSkladiste() {
  TSkladiste s;
  TTihePoruke poruke;
  UcitajCrtez(s, poruke, NajveciFajl().ime);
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

// From Enter in the file dialog to the finished picture: the load command (read,
// measure, select), then the fit and every line drawn, as the window runs them. Also
// as a multiple of a plain read of the file ("x_citanja").
void BM_UcitavanjeICrtanje(benchmark::State& stanje) {
  TSkladiste s;
  TTihePoruke poruke;
  TPlatno platno = FullHdPlatno();
  TCrtez crtez;
  MjeriPremaCitanju(stanje, [&] {
    UcitajCrtez(s, poruke, NajveciFajl().ime);
    crtez.NacrtajSliku(platno, s, true);
    benchmark::DoNotOptimize(platno.Pikseli().data());
  });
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

// 1000 lines of 4096 vertices, each going back and forth across a drawing 65535 wide
// and 9 high. In a window 90 pixels high the picture has 13 rows: the scale goes
// negative, the drawing turns half round and spans 58,000 columns, of which the
// picture's 1920 hold one in thirty; every segment crosses the whole picture.
TSkladiste& CikCakSkladiste() {
  static TSkladiste s = [] {
    TSkladiste cikCak;
    for (int i = 1; i <= MaksLinija; ++i) {
      cikCak.DodajLiniju(0, i % 10);
      for (int j = 2; j <= MaksTjemena; ++j) cikCak.DodajTjeme(j % 2 == 0 ? 65535 : 0, (i + j) % 10);
    }
    cikCak.MaxX = 65535;
    cikCak.MaxY = 9;
    cikCak.IzabranaLinija = 1;
    cikCak.ReferentnaLinija = 1;
    return cikCak;
  }();
  return s;
}

// The fit and draw of the zig-zag drawing in a picture of the given height, 1920 wide.
// At 1000 rows it lies in view, every segment about 1900 columns long: what the low
// picture costs once the segments are clipped to it.
void BM_CikCak(benchmark::State& stanje) {
  TSkladiste& s = CikCakSkladiste();
  TPlatno platno;
  platno.PostaviBojuCetke(clBlack);
  platno.SetSize(1920, static_cast<std::int16_t>(stanje.range(0)));
  TCrtez crtez;
  for (auto _ : stanje) {
    crtez.NacrtajSliku(platno, s, false);
    benchmark::DoNotOptimize(platno.Pikseli().data());
  }
  stanje.SetLabel("1000 x 4096 tjemena cik-cak, 1920 x " + std::to_string(stanje.range(0)));
}

BENCHMARK(BM_PrilagodjavanjeICrtanje)->Name("crtanje/prilagodjavanje+crtanje")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UcitavanjeICrtanje)->Name("ucitavanje+crtanje")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KorakIzbora)->Name("crtanje/korak_izbora")->Unit(benchmark::kMillisecond);
// 13 rows: a window 90 pixels high.
BENCHMARK(BM_CikCak)->Name("crtanje/cik_cak")->Arg(13)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
