// The zoomed picture and a click on it, on the largest store: what a notch of the
// wheel, a step of the selection in a zoomed view and a click that picks a line cost.
#include <benchmark/benchmark.h>

#include "core/ucitavanje.h"
#include "ui/biranje.h"
#include "ui/crtez.h"
#include "ui/pogled.h"
#include "bench/najveci_crtez.h"

namespace {

TSkladiste& NajveceSkladiste() {
  static TSkladiste s = [] {
    TSkladiste novo;
    TTihePoruke poruke;
    UcitajCrtez(novo, poruke, NajveciFajl().ime);
    return novo;
  }();
  return s;
}

// A full-screen picture fitted as after a load, and the mapping it was drawn with.
struct TSlika {
  TPlatno Platno;
  TCrtez Crtez;
  TPreslikavanje Prilagodjeno;
};

TSlika NapraviSliku() {
  TSlika slika;
  slika.Platno.PostaviBojuCetke(clBlack);
  slika.Platno.SetSize(1920, 1000);
  TSkladiste& s = NajveceSkladiste();
  slika.Crtez.NacrtajSliku(slika.Platno, s, true);
  slika.Prilagodjeno = {static_cast<long double>(slika.Crtez.PocetakX()),
                        static_cast<long double>(slika.Crtez.PocetakY()), UcitajReal48(s.Razmjera)};
  return slika;
}

// The wheel, 8 times in about the middle: every segment of the four million is mapped
// and clipped, most of them now outside the picture.
void BM_UvecaniCrtez(benchmark::State& stanje) {
  TSlika slika = NapraviSliku();
  TPogled pogled;
  pogled.Uvecaj(slika.Prilagodjeno, QPointF(960, 500), stanje.range(0));
  for (auto _ : stanje) {
    pogled.Nacrtaj(slika.Platno, NajveceSkladiste(), true);
    benchmark::DoNotOptimize(slika.Platno.Pikseli().data());
  }
  stanje.SetLabel("1000 x 4096 tjemena, 1920 x 1000");
}
BENCHMARK(BM_UvecaniCrtez)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// A click in the fitted picture: the distance to every segment.
void BM_BiranjeKlikom(benchmark::State& stanje) {
  TSlika slika = NapraviSliku();
  for (auto _ : stanje) benchmark::DoNotOptimize(NadjiLiniju(NajveceSkladiste(), slika.Prilagodjeno, QPointF(960, 500), 5.0));
  stanje.SetLabel("1000 x 4096 tjemena");
}
BENCHMARK(BM_BiranjeKlikom)->Unit(benchmark::kMillisecond);

}  // namespace
