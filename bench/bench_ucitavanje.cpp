// The load command's work on the largest drawing: reading the file, measuring the
// lines, and the whole load as the window and the batch command run it, of the record
// file and of the same drawing as HP-GL/2. Each is also
// given as a multiple of a plain read of the file ("x_citanja"); the work runs on
// several threads, so wall time is what counts.
#include <benchmark/benchmark.h>

#include "core/citac.h"
#include "core/duzina.h"
#include "core/mjerenje.h"
#include "core/ucitavanje.h"
#include "bench/najveci_crtez.h"

namespace {

void OznaciProtok(benchmark::State& stanje, bool bajtovi) {
  const auto iteracije = static_cast<double>(stanje.iterations());
  if (bajtovi)
    stanje.SetBytesProcessed(static_cast<std::int64_t>(NajveciFajl().velicina) * stanje.iterations());
  stanje.counters["tjemena/s"] =
      benchmark::Counter(iteracije * MaksLinija * MaksTjemena, benchmark::Counter::kIsRate);
}

// The bytes alone, as `cat FILE >/dev/null` reads them: the measure of the others.
void BM_ObicnoCitanje(benchmark::State& stanje) {
  const auto& fajl = NajveciFajl();
  MjeriPremaCitanju(stanje, [&] { benchmark::DoNotOptimize(VrijemeObicnogCitanja(fajl.ime)); });
  OznaciProtok(stanje, true);
  // Each iteration read the file five times.
  stanje.SetBytesProcessed(static_cast<std::int64_t>(5 * fajl.velicina) * stanje.iterations());
}

// The file comes from the page cache: this is the parser's own speed.
void BM_Citanje(benchmark::State& stanje) {
  const auto& fajl = NajveciFajl();  // written before the clock starts
  TSkladiste s;
  TTihePoruke poruke;
  MjeriPremaCitanju(stanje, [&] { ProcitajPltFajl(s, poruke, fajl.ime); });
  OznaciProtok(stanje, true);
}

// Every line closed and full: the mean line's crossings dominate nothing only if
// each edge is tested against the heights it spans.
void BM_Mjerenje(benchmark::State& stanje) {
  TSkladiste s;
  TTihePoruke poruke;
  ProcitajPltFajl(s, poruke, NajveciFajl().ime);
  MjeriPremaCitanju(stanje, [&] { IzmjeriLinije(s); });
  OznaciProtok(stanje, false);
}

// The lengths alone, on one thread: the share of the measuring that the square roots
// and the per-segment rounding of the sum take.
void BM_Duzine(benchmark::State& stanje) {
  TSkladiste s;
  TTihePoruke poruke;
  ProcitajPltFajl(s, poruke, NajveciFajl().ime);
  const auto vektori = static_cast<TVektori>(stanje.range(0));
  if (vektori == TVektori::Avx2 && NajsiriVektori() != TVektori::Avx2) {
    stanje.SkipWithError("no AVX2 on this processor");
    return;
  }
  MjeriPremaCitanju(stanje, [&] {
    for (int i = 1; i <= s.BrojLinija; ++i) {
      const TLinija& l = s.Linija(i);
      benchmark::DoNotOptimize(SaberiDuzinu(l.X.Podaci(), l.Y.Podaci(), l.BrojTjemena, vektori));
    }
  });
  OznaciProtok(stanje, false);
}

// What the user waits for after choosing the file: the load as the window and the
// batch command run it, the format found by itself, beside a plain read of that file.
void BM_CijeloUcitavanje(benchmark::State& stanje, const TNajveciFajl& (*najveci)()) {
  const auto& fajl = najveci();
  TSkladiste s;
  TTihePoruke poruke;
  MjeriPremaCitanju(stanje, [&] { UcitajCrtez(s, poruke, fajl.ime); }, fajl);
  if (s.BrojLinija != MaksLinija) stanje.SkipWithError("the drawing did not load whole");
  stanje.SetBytesProcessed(static_cast<std::int64_t>(fajl.velicina) * stanje.iterations());
}

// The same with fresh memory for every load, as the batch command's one load has it.
void BM_UcitavanjeSvjezeMemorije(benchmark::State& stanje, const TNajveciFajl& (*najveci)()) {
  TraziSvjezuMemoriju();
  BM_CijeloUcitavanje(stanje, najveci);
}

BENCHMARK(BM_ObicnoCitanje)->Name("obicno_citanje_x5")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Citanje)->Name("citanje/1000x4096")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Mjerenje)->Name("mjerenje/1000x4096")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Duzine)
    ->Name("mjerenje_duzina/1000x4096")
    ->ArgName("avx2")
    ->Arg(static_cast<int>(TVektori::Sse2))
    ->Arg(static_cast<int>(TVektori::Avx2))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CijeloUcitavanje, zapisi, NajveciFajl)
    ->Name("ucitavanje/zapisi/1000x4096")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CijeloUcitavanje, hpgl2, NajveciHpglFajl)
    ->Name("ucitavanje/hpgl2/1000x4096")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_UcitavanjeSvjezeMemorije, zapisi, NajveciFajl)
    ->Name("ucitavanje_svjeza_memorija/zapisi/1000x4096")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_UcitavanjeSvjezeMemorije, hpgl2, NajveciHpglFajl)
    ->Name("ucitavanje_svjeza_memorija/hpgl2/1000x4096")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
