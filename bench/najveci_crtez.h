// The largest drawing the store can hold, written once per run as a plotter file for
// the benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/osnova/poruke.h"
#include "core/skladiste/linije.h"

// Vertex j (0-based) of line i of the largest drawing: wavy rings spread over the drawing.
struct TTjemeCrteza {
  long x, y;
};
TTjemeCrteza TjemeNajvecegCrteza(int i, int j);

// Writes 1000 closed lines of 4096 vertices each (wavy rings spread over the drawing),
// one record a text line with CR LF, about 65 MB. Returns the file's size in bytes.
std::uintmax_t NapisiNajveciCrtez(const std::filesystem::path& ime);

// The same drawing as HP-GL/2 the way drawing programs write it: a preamble, then for
// every line a pen-up move to its first vertex and one PD with all other pairs, commas
// between the numbers and no line ends at all (about 49 MB). Returns the size in bytes.
std::uintmax_t NapisiNajveciHpgl(const std::filesystem::path& ime);

// A plot of many lines as HP-GL/2, as a multi-page pic or font plot writes them:
// 200,000 small closed quadrilaterals (one PU, one PD of four pairs each) on a grid,
// then one open wave of 50,000 vertices over them, line 200,001 (about 12.6 MB).
// Returns the size in bytes.
inline constexpr int MaleLinijeMnogih = 200000;
inline constexpr int TjemenaDugeLinije = 50000;
std::uintmax_t NapisiMnogoLinija(const std::filesystem::path& ime);

// Which drawing a file holds.
enum class TVrstaCrteza { Zapisi, Hpgl, MnogoLinija };

// The file, written on first use into the temporary directory and removed at the end.
struct TNajveciFajl {
  explicit TNajveciFajl(TVrstaCrteza vrsta);
  ~TNajveciFajl();
  std::filesystem::path ime;
  std::uintmax_t velicina;
  int brojLinija;  // as many as a load of it gives
};
// The drawing as records, and as HP-GL/2.
const TNajveciFajl& NajveciFajl();
const TNajveciFajl& NajveciHpglFajl();
// The plot of many lines.
const TNajveciFajl& MnogoLinijaFajl();

// The reader's messages, which the largest drawing never raises.
class TTihePoruke : public TPoruke {
 public:
  void MessageBeep(unsigned) override {}
  void PrikaziPoruku(const std::string&) override {}
  void PrikaziOkvir(const std::string&, const std::string&, unsigned) override {}
};

// From the call on, every large block the program frees goes back to the system, so
// that each load takes fresh memory, as the one load of a `plavora-mjere` process does:
// the store's pages are faulted in anew each time. Benchmarks that call it run last.
void TraziSvjezuMemoriju();

// Seconds a plain read of the file takes, into one 128 KiB buffer and nothing kept, as
// `cat FILE >/dev/null` reads it: the least of five reads.
double VrijemeObicnogCitanja(const std::filesystem::path& ime);

// Runs the benchmark's loop over `posao` and gives its wall time per iteration as a
// multiple of a plain read of the drawing's file taken just before ("x_citanja"), so
// that the figure means the same on any machine.
template <typename TPosao>
void MjeriPremaCitanju(benchmark::State& stanje, TPosao&& posao, const TNajveciFajl& fajl = NajveciFajl()) {
  const double obicno = VrijemeObicnogCitanja(fajl.ime);
  const auto pocetak = std::chrono::steady_clock::now();
  for (auto _ : stanje) posao();
  const std::chrono::duration<double> trajanje = std::chrono::steady_clock::now() - pocetak;
  stanje.counters["x_citanja"] = trajanje.count() / static_cast<double>(stanje.iterations()) / obicno;
}
