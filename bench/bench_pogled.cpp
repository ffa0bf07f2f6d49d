// The zoomed picture and a click on it, on the largest store: what a notch of the
// wheel, a step of the selection in a zoomed view and a click that picks a line cost.
// Every line has 4096 vertices and a mean line, as in the load's benchmark.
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

// A notch of the wheel or a drag: a new view, so every segment of the four million is
// mapped and clipped again (at 8 times the fit most of them fall outside). The view
// moves by a pixel on every iteration.
void BM_NoviPogled(benchmark::State& stanje) {
  TSlika slika = NapraviSliku();
  TPogled pogled;
  pogled.Uvecaj(slika.Prilagodjeno, QPointF(960, 500), stanje.range(0));
  double smjer = 1.0;
  for (auto _ : stanje) {
    pogled.Pomjeri(slika.Prilagodjeno, QPointF(smjer, 0.0));
    smjer = -smjer;
    pogled.Nacrtaj(slika.Platno, NajveceSkladiste(), true);
    benchmark::DoNotOptimize(slika.Platno.Pikseli().data());
  }
  stanje.SetLabel("1000 x 4096 tjemena, 1920 x 1000");
}
BENCHMARK(BM_NoviPogled)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// A step of the selection in a zoomed view: the kept gray layer and two lines.
void BM_KorakUUvecanomPogledu(benchmark::State& stanje) {
  TSlika slika = NapraviSliku();
  TSkladiste& s = NajveceSkladiste();
  TPogled pogled;
  pogled.Uvecaj(slika.Prilagodjeno, QPointF(960, 500), 8.0L);
  pogled.Nacrtaj(slika.Platno, s, true);
  for (auto _ : stanje) {
    s.IzabranaLinija = static_cast<std::int16_t>(s.IzabranaLinija % s.BrojLinija + 1);
    pogled.Nacrtaj(slika.Platno, s, true);
    benchmark::DoNotOptimize(slika.Platno.Pikseli().data());
  }
  s.IzabranaLinija = 1;
  stanje.SetLabel("1000 x 4096 tjemena, 1920 x 1000");
}
BENCHMARK(BM_KorakUUvecanomPogledu)->Unit(benchmark::kMillisecond);

// A click in the fitted picture: the distance to every segment.
void BM_BiranjeKlikom(benchmark::State& stanje) {
  TSlika slika = NapraviSliku();
  for (auto _ : stanje) benchmark::DoNotOptimize(NadjiLiniju(NajveceSkladiste(), slika.Prilagodjeno, QPointF(960, 500), 5.0));
  stanje.SetLabel("1000 x 4096 tjemena");
}
BENCHMARK(BM_BiranjeKlikom)->Unit(benchmark::kMillisecond);

}  // namespace
