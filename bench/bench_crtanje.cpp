// The drawing of the largest store: what a load or a resize costs, and what a step
// of the selection costs once the gray layer is kept.
#include <benchmark/benchmark.h>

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
