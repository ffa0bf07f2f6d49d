// The load command's work on the largest drawing: reading the file, measuring the
// lines, and the whole load as the window and the batch command run it, of the record
// file and of the same drawing as HP-GL/2. Each is also
// given as a multiple of a plain read of the file ("x_citanja"); the work runs on
// several threads, so wall time is what counts.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <memory>

#include "core/brzina/niti.h"
#include "core/brzina/stranice.h"
#include "core/citaci/citac.h"
#include "core/mjerenje/duzina.h"
#include "core/mjerenje/mjerenje.h"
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
  MjeriPremaCitanju(stanje, [&] { IzmjeriNoveLinije(s); });
  OznaciProtok(stanje, false);
}

// The plot of many small closed lines and one long wave, measured alone on one thread
// and on every processor, as a load measures them: what a short line's own measuring
// costs, its sums, heights and crossings, and how well many of them share the
// processors.
void BM_MjerenjeMnogih(benchmark::State& stanje) {
  const auto& fajl = MnogoLinijaFajl();
  TSkladiste s;
  TTihePoruke poruke;
  UcitajCrtez(s, poruke, fajl.ime);
  const int brojNiti = stanje.range(0) == 0 ? BrojProcesora() : static_cast<int>(stanje.range(0));
  MjeriPremaCitanju(
      stanje, [&] { brojNiti == 1 ? IzmjeriLinije(s, 1) : IzmjeriNoveLinije(s); }, fajl);
  stanje.counters["niti"] = brojNiti;
  stanje.counters["s/liniji"] = benchmark::Counter(
      s.BrojLinija, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The lengths alone, on one thread: the share of the measuring that the square roots
// and the per-segment rounding of the sum take.
void BM_Duzine(benchmark::State& stanje) {
  TSkladiste s;
  TTihePoruke poruke;
  ProcitajPltFajl(s, poruke, NajveciFajl().ime);
  const auto vektori = static_cast<TVektori>(stanje.range(0));
  if (NajsiriVektori() < vektori) {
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
  if (s.BrojLinija != fajl.brojLinija) stanje.SkipWithError("the drawing did not load whole");
  stanje.SetBytesProcessed(static_cast<std::int64_t>(fajl.velicina) * stanje.iterations());
}

// The same with fresh memory for every load, as the batch command's one load has it.
void BM_UcitavanjeSvjezeMemorije(benchmark::State& stanje, const TNajveciFajl& (*najveci)()) {
  TraziSvjezuMemoriju();
  BM_CijeloUcitavanje(stanje, najveci);
}

// A bare reader beside the real ones: the file read a block at a time, as the readers
// read it, every number taken with a plain loop that checks nothing, and the vertices
// written into fresh memory of the lines' size, huge pages asked for as the store asks
// on one processor; nothing measured. Run pinned, it shows what the checks and the
// vectors of the readers cost or save.
void BM_GoliCitac(benchmark::State& stanje, const TNajveciFajl& (*najveci)()) {
  const auto& fajl = najveci();
  constexpr std::size_t Blok = 64 * 1024;
  constexpr std::size_t Brojeva = 2 * static_cast<std::size_t>(MaksLinija) * MaksTjemena;
  constexpr std::size_t Memorije = Brojeva * sizeof(std::int32_t);
  auto bafer = std::make_unique<unsigned char[]>(Blok);
  std::size_t uzeto = 0;
  MjeriPremaCitanju(
      stanje,
      [&] {
        void* memorija = mmap(nullptr, Memorije, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memorija == MAP_FAILED) return;
        TraziVelikeStranice(memorija, Memorije);
        auto* brojevi = static_cast<std::int32_t*>(memorija);
        const int opisnik = open(fajl.ime.c_str(), O_RDONLY | O_CLOEXEC);
        std::size_t k = 0;
        std::uint32_t v = 0;
        bool uBroju = false, negativan = false;
        ssize_t procitano;
        for (off_t od = 0; (procitano = pread(opisnik, bafer.get(), Blok, od)) > 0; od += procitano) {
          for (ssize_t i = 0; i < procitano; ++i) {
            const unsigned cifra = bafer[i] - unsigned{'0'};
            if (cifra < 10) {
              v = v * 10 + cifra;
              uBroju = true;
              continue;
            }
            if (uBroju && k < Brojeva) brojevi[k++] = static_cast<std::int32_t>(negativan ? 0 - v : v);
            v = 0;
            uBroju = false;
            negativan = bafer[i] == '-';
          }
        }
        close(opisnik);
        benchmark::DoNotOptimize(brojevi[k / 2]);
        munmap(memorija, Memorije);
        uzeto = k;
      },
      fajl);
  if (uzeto < Brojeva) stanje.SkipWithError("fewer numbers than the drawing's vertices hold");
  stanje.SetBytesProcessed(static_cast<std::int64_t>(fajl.velicina) * stanje.iterations());
}

BENCHMARK(BM_ObicnoCitanje)->Name("obicno_citanje_x5")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Citanje)->Name("citanje/1000x4096")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Mjerenje)->Name("mjerenje/1000x4096")->Unit(benchmark::kMillisecond)->UseRealTime();
// 1: on one thread; 0: on every processor the process may use.
BENCHMARK(BM_MjerenjeMnogih)
    ->Name("mjerenje/mnogo_linija/200001")
    ->ArgName("niti")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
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
// A plot of many small lines and one long one: what a line costs beyond its vertices.
BENCHMARK_CAPTURE(BM_CijeloUcitavanje, mnogo_linija, MnogoLinijaFajl)
    ->Name("ucitavanje/mnogo_linija/200001")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_GoliCitac, zapisi, NajveciFajl)
    ->Name("goli_citac/zapisi/1000x4096")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_GoliCitac, hpgl2, NajveciHpglFajl)
    ->Name("goli_citac/hpgl2/1000x4096")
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
BENCHMARK_CAPTURE(BM_UcitavanjeSvjezeMemorije, mnogo_linija, MnogoLinijaFajl)
    ->Name("ucitavanje_svjeza_memorija/mnogo_linija/200001")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
