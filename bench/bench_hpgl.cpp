// Reading the largest drawing written as HP-GL/2 beside reading it as records, in one
// run: the HP-GL reader must be no slower than the record reader on the same drawing.
#include <benchmark/benchmark.h>

#include "bench/najveci_crtez.h"
#include "core/citaci/citac.h"
#include "core/citaci/hpgl.h"

namespace {

void OznaciProtok(benchmark::State& stanje, std::uintmax_t velicina) {
  stanje.SetBytesProcessed(static_cast<std::int64_t>(velicina) * stanje.iterations());
  stanje.counters["tjemena/s"] = benchmark::Counter(
      static_cast<double>(stanje.iterations()) * MaksLinija * MaksTjemena, benchmark::Counter::kIsRate);
}

// The yardstick: the record file of the same drawing, read by the record rules.
void BM_CitanjeZapisa(benchmark::State& stanje) {
  const auto& fajl = NajveciFajl();
  TSkladiste s;
  TTihePoruke poruke;
  for (auto _ : stanje) ProcitajPltFajl(s, poruke, fajl.ime);
  OznaciProtok(stanje, fajl.velicina);
}

void BM_CitanjeHpgl(benchmark::State& stanje) {
  const auto& fajl = NajveciHpglFajl();
  TSkladiste s;
  TTihePoruke poruke;
  for (auto _ : stanje) ProcitajHpglFajl(s, poruke, fajl.ime);
  if (s.BrojLinija != MaksLinija) stanje.SkipWithError("the HP-GL file did not read whole");
  OznaciProtok(stanje, fajl.velicina);
}

// A plot of many small lines, four pairs a command: read in parts side by side on
// every processor the process may use, one part after another pinned to one.
void BM_CitanjeMnogihLinija(benchmark::State& stanje) {
  const auto& fajl = MnogoLinijaFajl();
  TSkladiste s;
  TTihePoruke poruke;
  for (auto _ : stanje) ProcitajHpglFajl(s, poruke, fajl.ime);
  if (s.BrojLinija != fajl.brojLinija) stanje.SkipWithError("the plot did not read whole");
  stanje.SetBytesProcessed(static_cast<std::int64_t>(fajl.velicina) * stanje.iterations());
}

// The same with every read taking fresh memory from the system, as the one read of a
// `plavora-mjere` process does.
void BM_SvjezaMemorija(benchmark::State& stanje, void (*citanje)(benchmark::State&)) {
  TraziSvjezuMemoriju();
  citanje(stanje);
}

BENCHMARK(BM_CitanjeZapisa)->Name("citanje_zapisa/1000x4096")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CitanjeHpgl)->Name("citanje_hpgl/1000x4096")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CitanjeMnogihLinija)->Name("citanje_hpgl/mnogo_linija")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SvjezaMemorija, zapis, BM_CitanjeZapisa)
    ->Name("citanje_zapisa_svjeza_memorija/1000x4096")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SvjezaMemorija, hpgl, BM_CitanjeHpgl)
    ->Name("citanje_hpgl_svjeza_memorija/1000x4096")
    ->Unit(benchmark::kMillisecond);

}  // namespace
