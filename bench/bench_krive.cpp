// HP-GL plots that store little for their size, 64 MB each: curves whose points the
// reader throws away (pen-up arcs, the same shape again, circles within a few plotter
// units, arcs and circles of a polygon buffer that is opened anew before it is drawn),
// and the commands that only pass bytes over (a long label, a long PE run pen up, many
// empty pages). Each must load in about the time its bytes take, not in the time its
// points would: the figure is the load's wall time as a multiple of a plain read of the
// same file ("x_citanja"). Run pinned to one processor (taskset -c 3) for the goal,
// every case within 1 s; arcs that never repeat cost their ends' 80-bit functions each
// time, and sami_krajevi_lukova shows what those alone cost.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "bench/najveci_crtez.h"
#include "core/citaci/hpgl.h"
#include "core/citaci/hpgl_geometrija.h"

namespace {

constexpr std::size_t Velicina = 64'000'000;

// A plot: its opening, a piece repeated until the file is 64 MB, its end.
struct TPlot {
  std::string_view pocetak;
  std::string_view ponavljano;
  std::string_view kraj;
};

std::filesystem::path NapisiPlot(const TPlot& plot) {
  const std::filesystem::path ime = std::filesystem::temp_directory_path() / "plavora-bench-krive.hpgl";
  std::string sadrzaj(plot.pocetak);
  sadrzaj.reserve(Velicina + plot.ponavljano.size() + plot.kraj.size());
  while (sadrzaj.size() + plot.ponavljano.size() + plot.kraj.size() <= Velicina) sadrzaj += plot.ponavljano;
  sadrzaj += plot.kraj;
  std::ofstream(ime, std::ios::binary) << sadrzaj;
  return ime;
}

void BM_Plot(benchmark::State& stanje, TPlot plot) {
  const std::filesystem::path ime = NapisiPlot(plot);
  const double obicno = VrijemeObicnogCitanja(ime);
  TSkladiste s;
  TTihePoruke poruke;
  const auto pocetak = std::chrono::steady_clock::now();
  for (auto _ : stanje) ProcitajHpglFajl(s, poruke, ime);
  const std::chrono::duration<double> trajanje = std::chrono::steady_clock::now() - pocetak;
  stanje.counters["x_citanja"] = trajanje.count() / static_cast<double>(stanje.iterations()) / obicno;
  stanje.counters["linija"] = s.BrojLinija;
  stanje.SetBytesProcessed(static_cast<std::int64_t>(std::filesystem::file_size(ime)) * stanje.iterations());
  std::filesystem::remove(ime);
}

#define PLAVORA_PLOT(ime, ...) \
  BENCHMARK_CAPTURE(BM_Plot, ime, TPlot{__VA_ARGS__})->Name(#ime)->Unit(benchmark::kMillisecond)->Iterations(3)

// Pen up with no line drawn: a full turn ends where it began, a part of one at its end.
PLAVORA_PLOT(luk_podignut, "IN;", "PU;AA10,0,360,.5;", "");
PLAVORA_PLOT(dio_luka_podignut, "IN;", "PU;AA10,0,90;", "");
// Each arc from where the one before ended, so that no two are made of the same numbers:
// the end's angle, sine and cosine every time, in 80 bits.
PLAVORA_PLOT(lukovi_bez_ponavljanja, "IN;", "PU;AA10,0,91;", "");
PLAVORA_PLOT(relativni_lukovi_bez_ponavljanja, "IN;", "PU;AR7,3,91;", "");
PLAVORA_PLOT(lukovi_kroz_tacke_bez_ponavljanja, "IN;", "PU;RT5,5,10,0;", "");
PLAVORA_PLOT(bezijer_podignut, "IN;", "PU;BZ0,1000,1000,1000,1000,0;", "");
// The same circle, wedge, rectangle again: the writer would not store it twice.
PLAVORA_PLOT(isti_krug, "IN;", "CI100,.5;", "");
PLAVORA_PLOT(isti_isjecak, "IN;", "EW100,0,90,.5;", "");
PLAVORA_PLOT(isti_pravougaonik, "IN;", "EA1,1;", "");
// 720 chords' ends within a few plotter units.
PLAVORA_PLOT(mali_krug, "IN;", "CI1,.5;", "");
// Circles and arcs into a polygon buffer that the next PM0 empties.
PLAVORA_PLOT(krugovi_poligona, "IN;", "PM0;CI1,.5;", "");
PLAVORA_PLOT(lukovi_poligona, "IN;", "PM0;PD;AA10,0,360,.5;", "");
PLAVORA_PLOT(dijelovi_lukova_poligona, "IN;", "PM0;PD;AA10,0,91;", "");
// Bytes passed over.
PLAVORA_PLOT(dugi_natpis, "IN;LB", "Plavora mjeri crteze. ", "\x03");
PLAVORA_PLOT(dugi_pe_podignut, "IN;PE", "<\xbf\xbf", ";");
PLAVORA_PLOT(mnogo_strana, "IN;", "PG;", "");

// The ends alone of lukovi_bez_ponavljanja's arcs, worked out as the reader works out a
// pen-up arc's end (NapraviLuk and TackaLuka: hypotl, atan2l and sincosl in 80 bits),
// nothing read and nothing stored: what that plot's load cannot go below while every end
// keeps its bits.
void BM_SamiKrajeviLukova(benchmark::State& stanje) {
  constexpr TPlot Plot{"IN;", "PU;AA10,0,91;", ""};
  const std::filesystem::path ime = NapisiPlot(Plot);
  const double obicno = VrijemeObicnogCitanja(ime);
  std::filesystem::remove(ime);
  const std::size_t lukova = (Velicina - Plot.pocetak.size()) / Plot.ponavljano.size();
  const auto pocetak = std::chrono::steady_clock::now();
  for (auto _ : stanje) {
    TTacka pero{0, 0};
    for (std::size_t i = 0; i < lukova; ++i) {
      const TLuk luk = NapraviLuk({10, 0}, pero, 91, {});
      pero = TackaLuka(luk, luk.broj);
    }
    benchmark::DoNotOptimize(pero);
  }
  const std::chrono::duration<double> trajanje = std::chrono::steady_clock::now() - pocetak;
  stanje.counters["x_citanja"] = trajanje.count() / static_cast<double>(stanje.iterations()) / obicno;
}
BENCHMARK(BM_SamiKrajeviLukova)->Name("sami_krajevi_lukova")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
