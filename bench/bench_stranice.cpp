// Where huge pages are asked for, beside what it costs: these are settings the system
// may or may not follow, so they are shown here, as counters of a run, not checked by
// the tests. Each counter is 1 where the mapping carries the flag "hg" (huge pages
// asked) or the bounds are as asked, 0 where not; `slobodnih_velikih` says how many
// blocks of a huge page's size the system had free, without which none is given.
#include <benchmark/benchmark.h>

#include <sched.h>
#include <sys/mman.h>

#include <cstdint>
#include <vector>

#include "bench/mapiranje.h"
#include "core/brzina/stranice.h"
#include "core/skladiste/linije.h"

namespace {

// The calling thread on one processor while the object lives: the store asks for huge
// pages only there.
class TNaJednomProcesoru {
 public:
  TNaJednomProcesoru() {
    sched_getaffinity(0, sizeof prije_, &prije_);
    cpu_set_t jedan;
    CPU_ZERO(&jedan);
    CPU_SET(sched_getcpu(), &jedan);
    sched_setaffinity(0, sizeof jedan, &jedan);
  }
  ~TNaJednomProcesoru() { sched_setaffinity(0, sizeof prije_, &prije_); }
  TNaJednomProcesoru(const TNaJednomProcesoru&) = delete;
  TNaJednomProcesoru& operator=(const TNaJednomProcesoru&) = delete;

 private:
  cpu_set_t prije_;
};

double Zastavica(const void* adresa) {
  const auto m = MapiranjeAdrese(adresa);
  return m && m->velikeStranice ? 1 : 0;
}

// A store of LinijaUBloku full lines and one more, on one processor: the first piece,
// where a small drawing lies, asks for no huge pages (velike_prvi_komad 0), the piece
// after it does (velike_drugi_komad 1).
void BM_VelikeStraniceSkladista(benchmark::State& stanje) {
  const TNaJednomProcesoru jedan;
  const std::vector<std::int32_t> tjemena(MaksTjemena - 1, 5);
  auto napuni = [&](TSkladiste& s) {
    for (int i = 1; i <= TSkladiste::LinijaUBloku; ++i) {
      s.DodajLiniju(i, i);
      s.DodajTjemena(tjemena.data(), tjemena.data(), MaksTjemena - 1);
    }
    s.DodajLiniju(1, 1);
  };
  for (auto _ : stanje) {
    TSkladiste s;
    napuni(s);
    benchmark::DoNotOptimize(s.BrojLinija);
  }
  TSkladiste s;
  napuni(s);
  // 4 MB into the second piece: past its first huge-page boundary wherever it starts.
  const auto* usred = reinterpret_cast<const char*>(s.Linija(TSkladiste::LinijaUBloku + 1).X.Podaci()) + (4 << 20);
  stanje.counters["velike_prvi_komad"] = Zastavica(s.Linija(1).X.Podaci());
  stanje.counters["velike_drugi_komad"] = Zastavica(usred);
  stanje.counters["slobodnih_velikih"] = static_cast<double>(SlobodnihVelikihStranica());
}

// Five huge pages' worth of fresh memory, the range from inside the first whole one to
// inside the fourth: only the second and third are asked for, as one mapping of their
// own (trazene 1, granice 1, izvan 0).
void BM_TraziVelikeStranice(benchmark::State& stanje) {
  const std::size_t velika = VelicinaVelikeStranice();
  if (velika == 0) {
    stanje.SkipWithError("the system has no huge pages for plain memory");
    return;
  }
  double trazene = 0, granice = 0, izvan = 0;
  for (auto _ : stanje) {
    void* memorija = mmap(nullptr, 5 * velika, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memorija == MAP_FAILED) {
      stanje.SkipWithError("no memory to map");
      return;
    }
    const auto prva = (reinterpret_cast<std::uintptr_t>(memorija) + velika - 1) / velika * velika;
    TraziVelikeStranice(reinterpret_cast<void*>(prva + 100), 3 * velika);
    stanje.PauseTiming();
    const auto m = MapiranjeAdrese(reinterpret_cast<void*>(prva + velika));
    trazene = m && m->velikeStranice ? 1 : 0;
    granice = m && m->od == prva + velika && m->do_ == prva + 3 * velika ? 1 : 0;
    izvan = Zastavica(reinterpret_cast<void*>(prva + velika - 1)) + Zastavica(reinterpret_cast<void*>(prva + 3 * velika));
    munmap(memorija, 5 * velika);
    stanje.ResumeTiming();
  }
  stanje.counters["trazene"] = trazene;
  stanje.counters["granice"] = granice;
  stanje.counters["izvan"] = izvan;
  stanje.counters["slobodnih_velikih"] = static_cast<double>(SlobodnihVelikihStranica());
}

}  // namespace

BENCHMARK(BM_VelikeStraniceSkladista)->Name("stranice/velike_iza_prvog_bloka")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TraziVelikeStranice)->Name("stranice/trazene_velike")->Unit(benchmark::kMicrosecond);
