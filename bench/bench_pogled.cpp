// The zoomed picture and a click on it, on the largest store of each kind: what a notch
// of the wheel, a step of the selection in a zoomed view and a click that picks a line
// cost. The record file's 1000 lines have 4096 vertices and a mean line each, as in the
// load's benchmark; the plot of many lines has 200,001 lines, nearly all of them small;
// the click also on a store of three such record drawings side by side, 12 million
// segments.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

#include "core/mjerenje/mjerenje.h"
#include "core/skladiste/indeks_duzi.h"
#include "core/ucitavanje.h"
#include "ui/biranje.h"
#include "ui/crtez.h"
#include "ui/pogled.h"
#include "bench/najveci_crtez.h"

namespace {

using TIzvor = const TNajveciFajl& (*)();

TSkladiste& NajveceSkladiste(TIzvor izvor) {
  static std::map<TIzvor, TSkladiste> skladista;
  auto [mjesto, novo] = skladista.try_emplace(izvor);
  if (novo) {
    TTihePoruke poruke;
    UcitajCrtez(mjesto->second, poruke, izvor().ime);
  }
  return mjesto->second;
}

// Three largest drawings side by side, made in memory.
TSkladiste& DvanaestMilionaDuzi() {
  static TSkladiste s = [] {
    TSkladiste novo;
    for (int kopija = 0; kopija < 3; ++kopija)
      for (int i = 0; i < MaksLinija; ++i) {
        for (int j = 0; j < MaksTjemena; ++j) {
          const auto [x, y] = TjemeNajvecegCrteza(i, j);
          const auto px = static_cast<std::int32_t>(x + 25000 * kopija);
          const auto py = static_cast<std::int32_t>(y);
          if (j == 0) {
            novo.DodajLinijuBezGranica(px, py);
          } else {
            novo.DodajTjeme(px, py);
          }
          novo.MaxX = std::max(novo.MaxX, px);
          novo.MaxY = std::max(novo.MaxY, py);
        }
      }
    IzmjeriLinije(novo);
    return novo;
  }();
  return s;
}

const char* Oznaka(TIzvor izvor) {
  return izvor == &MnogoLinijaFajl ? "200001 linija, 1920 x 1000" : "1000 x 4096 tjemena, 1920 x 1000";
}

// A full-screen picture fitted as after a load, and the mapping it was drawn with.
struct TSlika {
  TPlatno Platno;
  TCrtez Crtez;
  TPreslikavanje Prilagodjeno;
};

TSlika NapraviSliku(TSkladiste& s) {
  TSlika slika;
  slika.Platno.PostaviBojuCetke(clBlack);
  slika.Platno.SetSize(1920, 1000);
  slika.Crtez.NacrtajSliku(slika.Platno, s, true);
  slika.Prilagodjeno = {static_cast<long double>(slika.Crtez.PocetakX()),
                        static_cast<long double>(slika.Crtez.PocetakY()), UcitajReal48(s.Razmjera)};
  return slika;
}

// A notch of the wheel or a drag: a new view, so every segment of the drawing is
// mapped and clipped again (at 8 times the fit most of them fall outside). The view
// moves by a pixel on every iteration.
void BM_NoviPogled(benchmark::State& stanje, TIzvor izvor) {
  TSkladiste& s = NajveceSkladiste(izvor);
  TSlika slika = NapraviSliku(s);
  TPogled pogled;
  pogled.Uvecaj(slika.Prilagodjeno, QPointF(960, 500), stanje.range(0));
  double smjer = 1.0;
  for (auto _ : stanje) {
    pogled.Pomjeri(slika.Prilagodjeno, QPointF(smjer, 0.0));
    smjer = -smjer;
    pogled.Nacrtaj(slika.Platno, s, true);
    benchmark::DoNotOptimize(slika.Platno.Pikseli().data());
  }
  stanje.SetLabel(Oznaka(izvor));
}
BENCHMARK_CAPTURE(BM_NoviPogled, zapisi, &NajveciFajl)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NoviPogled, mnogo_linija, &MnogoLinijaFajl)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// A step of the selection in a zoomed view: the kept gray layer and two lines.
void BM_KorakUUvecanomPogledu(benchmark::State& stanje, TIzvor izvor) {
  TSkladiste& s = NajveceSkladiste(izvor);
  TSlika slika = NapraviSliku(s);
  TPogled pogled;
  pogled.Uvecaj(slika.Prilagodjeno, QPointF(960, 500), 8.0L);
  pogled.Nacrtaj(slika.Platno, s, true);
  for (auto _ : stanje) {
    s.IzabranaLinija = s.IzabranaLinija % s.BrojLinija + 1;
    pogled.Nacrtaj(slika.Platno, s, true);
    benchmark::DoNotOptimize(slika.Platno.Pikseli().data());
  }
  s.IzabranaLinija = 1;
  stanje.SetLabel(Oznaka(izvor));
}
BENCHMARK_CAPTURE(BM_KorakUUvecanomPogledu, zapisi, &NajveciFajl)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KorakUUvecanomPogledu, mnogo_linija, &MnogoLinijaFajl)->Unit(benchmark::kMillisecond);

// A click in the fitted picture: the segments of the index's cells near the point. The
// index is made once, at the first click after a load.
TSkladiste& SkladisteZapisa() { return NajveceSkladiste(&NajveciFajl); }
TSkladiste& SkladisteMnogihLinija() { return NajveceSkladiste(&MnogoLinijaFajl); }

void BM_BiranjeKlikom(benchmark::State& stanje, TSkladiste& (*skladiste)(), const char* oznaka) {
  TSkladiste& s = skladiste();
  TSlika slika = NapraviSliku(s);
  const TIndeksDuzi indeks(s);
  for (auto _ : stanje) benchmark::DoNotOptimize(NadjiLiniju(s, indeks, slika.Prilagodjeno, QPointF(960, 500), 5.0));
  stanje.SetLabel(oznaka);
}
BENCHMARK_CAPTURE(BM_BiranjeKlikom, zapisi, &SkladisteZapisa, "1000 x 4096 tjemena")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BiranjeKlikom, mnogo_linija, &SkladisteMnogihLinija, "200001 linija")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BiranjeKlikom, dvanaest_miliona_duzi, &DvanaestMilionaDuzi, "3000 x 4096 tjemena")
    ->Unit(benchmark::kMillisecond);

// The index itself, made at the first click after a load.
void BM_IndeksDuzi(benchmark::State& stanje, TIzvor izvor) {
  TSkladiste& s = NajveceSkladiste(izvor);
  for (auto _ : stanje) {
    const TIndeksDuzi indeks(s);
    benchmark::DoNotOptimize(&indeks);
  }
  stanje.SetLabel(Oznaka(izvor));
}
BENCHMARK_CAPTURE(BM_IndeksDuzi, zapisi, &NajveciFajl)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IndeksDuzi, mnogo_linija, &MnogoLinijaFajl)->Unit(benchmark::kMillisecond);

}  // namespace
