// The load command's work on the largest drawing: reading the file, measuring the
// lines, and the whole load as the window and the batch command run it, of the record
// file and of the same drawing as HP-GL/2, also as a new process makes it. Each is also
// given as a multiple of a plain read of the file ("x_citanja"); the work runs on
// several threads, so wall time is what counts.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

// A process started as the batch command is started: no shell, `argumenti[0]` the
// program's path (never a search of PATH), its standard output read whole through a
// pipe, or thrown away to /dev/null.
struct TProces {
  std::string neuspjeh;  // why it did not run or did not end with status 0; empty when it did
  std::string izlaz;
  double sekunde = 0;  // wall time from the start to its exit
};

TProces IzvrsiProces(std::vector<std::string> argumenti, bool citajIzlaz) {
  TProces proces;
  std::vector<char*> argv;
  for (std::string& a : argumenti) argv.push_back(a.data());
  argv.push_back(nullptr);
  int cijev[2] = {-1, -1};
  if (citajIzlaz && pipe2(cijev, O_CLOEXEC) != 0) {
    proces.neuspjeh = std::string("no pipe: ") + std::strerror(errno);
    return proces;
  }
  posix_spawn_file_actions_t radnje;
  posix_spawn_file_actions_init(&radnje);
  if (citajIzlaz)
    posix_spawn_file_actions_adddup2(&radnje, cijev[1], STDOUT_FILENO);
  else
    posix_spawn_file_actions_addopen(&radnje, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto pocetak = std::chrono::steady_clock::now();
  pid_t pid = -1;
  const int greska = posix_spawn(&pid, argv[0], &radnje, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&radnje);
  if (citajIzlaz) close(cijev[1]);
  if (greska != 0) {
    if (citajIzlaz) close(cijev[0]);
    proces.neuspjeh = argumenti[0] + " did not start: " + std::strerror(greska);
    return proces;
  }
  if (citajIzlaz) {
    char bafer[256];
    ssize_t procitano;
    while ((procitano = read(cijev[0], bafer, sizeof bafer)) > 0 || (procitano < 0 && errno == EINTR))
      if (procitano > 0) proces.izlaz.append(bafer, static_cast<std::size_t>(procitano));
    close(cijev[0]);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  const std::chrono::duration<double> trajanje = std::chrono::steady_clock::now() - pocetak;
  proces.sekunde = trajanje.count();
  if (WIFSIGNALED(status))
    proces.neuspjeh = argumenti[0] + " ended by signal " + std::to_string(WTERMSIG(status));
  else if (WEXITSTATUS(status) != 0)
    proces.neuspjeh = argumenti[0] + " failed with status " + std::to_string(WEXITSTATUS(status));
  return proces;
}

// Seconds the whole process `cat FILE >/dev/null` takes: the least of five.
double VrijemeProcesaCat(const std::filesystem::path& ime, std::string& neuspjeh) {
  double najkrace = 1e9;
  for (int i = 0; i < 5 && neuspjeh.empty(); ++i) {
    const TProces cat = IzvrsiProces({"/bin/cat", ime.string()}, false);
    neuspjeh = cat.neuspjeh;
    najkrace = std::min(najkrace, cat.sekunde);
  }
  return najkrace;
}

// The one load of a `plavora-mjere` process: a new process each time (ucitaj_jednom,
// built beside this benchmark), whose heap grows from nothing, whose thread pool starts
// and whose every page of the store is faulted in for the first time, none of which
// a load inside this long-running process meets. The time is the program's own load;
// "x_cat" is its whole process, start to exit, over the whole process of `cat FILE`.
void BM_UcitavanjeUNovomProcesu(benchmark::State& stanje, const TNajveciFajl& (*najveci)()) {
  const auto& fajl = najveci();
  const std::filesystem::path program =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ucitaj_jednom";
  if (!std::filesystem::exists(program)) {
    stanje.SkipWithError(("no " + program.string() + ": build it with the benchmarks").c_str());
    return;
  }
  const double obicno = VrijemeObicnogCitanja(fajl.ime);
  std::string neuspjeh;
  const double cat = VrijemeProcesaCat(fajl.ime, neuspjeh);
  double ucitavanja = 0, procesa = 0;
  for (auto _ : stanje) {
    if (!neuspjeh.empty()) break;
    const TProces proces = IzvrsiProces({program.string(), fajl.ime.string()}, true);
    long long nanosekunde = 0;
    int linija = 0;
    if (!proces.neuspjeh.empty())
      neuspjeh = proces.neuspjeh;
    else if (std::sscanf(proces.izlaz.c_str(), "%lld %d", &nanosekunde, &linija) != 2)
      neuspjeh = program.string() + " printed no time and line count";
    else if (linija != fajl.brojLinija)
      neuspjeh = "the drawing did not load whole";
    if (!neuspjeh.empty()) break;
    const double sekunde = static_cast<double>(nanosekunde) * 1e-9;
    stanje.SetIterationTime(sekunde);
    ucitavanja += sekunde;
    procesa += proces.sekunde;
  }
  if (!neuspjeh.empty()) {
    stanje.SkipWithError(neuspjeh.c_str());
    return;
  }
  const auto iteracije = static_cast<double>(stanje.iterations());
  stanje.counters["x_citanja"] = ucitavanja / iteracije / obicno;
  stanje.counters["x_cat"] = procesa / iteracije / cat;
  stanje.counters["proces_ms"] = procesa / iteracije * 1e3;
  stanje.counters["cat_ms"] = cat * 1e3;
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
BENCHMARK_CAPTURE(BM_UcitavanjeUNovomProcesu, zapisi, NajveciFajl)
    ->Name("ucitavanje_u_novom_procesu/zapisi/1000x4096")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_UcitavanjeUNovomProcesu, hpgl2, NajveciHpglFajl)
    ->Name("ucitavanje_u_novom_procesu/hpgl2/1000x4096")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_UcitavanjeUNovomProcesu, mnogo_linija, MnogoLinijaFajl)
    ->Name("ucitavanje_u_novom_procesu/mnogo_linija/200001")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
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
