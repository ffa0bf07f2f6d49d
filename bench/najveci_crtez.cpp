/*
 * Generates the large drawings that the benchmarks load and times the plain read they are compared
 * with. A file object writes its drawing into the temporary directory while it is constructed,
 * keeps the size and line count, and deletes the file when destroyed. Three accessors each hold
 * one such object for the life of the process, so a drawing is written only on first use. The
 * record file and its HP-GL/2 twin take their vertices from one function and so hold the same
 * geometry.
 */
#include "bench/najveci_crtez.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>

#include <algorithm>
#include <chrono>
#include <memory>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include "core/brzina/alokator.h"

namespace {

// The benchmarks take memory as the programs do, which set the allocator up before
// their first thread.
const bool AlokatorKaoUProgramu = (ZadrziOslobodjenuMemoriju(), true);

}  // namespace

TTjemeCrteza TjemeNajvecegCrteza(int i, int j) {
  // Centres reach 31850 across and 23600 up and the radius stays below 290, so coordinates run
  // from about 10111 to 32139 and always have five digits.
  constexpr int Kolona = 40;
  // Centres on a 40 x 25 grid; five-digit coordinates give the typical 16-byte record.
  const double cx = 10400.0 + 550.0 * (i % Kolona);
  const double cy = 10400.0 + 550.0 * (i / Kolona);
  const double r = 180.0 + 7.0 * (i % 13);
  if (j == MaksTjemena - 1) j = 0;  // the last vertex closes the line on the first
  const double ugao = 2.0 * std::numbers::pi * j / (MaksTjemena - 1);
  const double val = r + 25.0 * std::sin(11.0 * ugao + i);
  return {std::lround(cx + val * std::cos(ugao)), std::lround(cy + val * std::sin(ugao))};
}

std::uintmax_t NapisiNajveciCrtez(const std::filesystem::path& ime) {
  std::ofstream izlaz(ime, std::ios::binary);
  std::string red;
  for (int i = 0; i < MaksLinija; ++i) {
    for (int j = 0; j < MaksTjemena; ++j) {
      const auto [x, y] = TjemeNajvecegCrteza(i, j);
      red = (j == 0 ? "PU" : "PD") + std::to_string(x) + ' ' + std::to_string(y) + ";\r\n";
      izlaz << red;
    }
  }
  // Closed before the size is asked for, since bytes still in the stream's buffer would be missing
  // from it.
  izlaz.close();
  return std::filesystem::file_size(ime);
}

std::uintmax_t NapisiNajveciHpgl(const std::filesystem::path& ime) {
  std::ofstream izlaz(ime, std::ios::binary);
  izlaz << "\x1b%-1BIN;SP1;";
  std::string komanda;
  for (int i = 0; i < MaksLinija; ++i) {
    const auto [x0, y0] = TjemeNajvecegCrteza(i, 0);
    komanda = "PU" + std::to_string(x0) + ',' + std::to_string(y0) + ";PD";
    for (int j = 1; j < MaksTjemena; ++j) {
      const auto [x, y] = TjemeNajvecegCrteza(i, j);
      // A single PD carries all the vertices after the first: commas between pairs, a semicolon
      // after the last.
      komanda += std::to_string(x) + ',' + std::to_string(y) + (j + 1 < MaksTjemena ? "," : ";");
    }
    izlaz << komanda;
  }
  izlaz << "PU;SP0;PG;\x1b%0A";
  izlaz.close();
  return std::filesystem::file_size(ime);
}

// Each small line is five vertices, the last back on the first. Width is at most 45 and height at
// most 18, so a line stays inside its 50 x 20 cell.
std::uintmax_t NapisiMnogoLinija(const std::filesystem::path& ime) {
  std::ofstream izlaz(ime, std::ios::binary);
  izlaz << "\x1b%-1BIN;SP1;";
  std::string komanda;
  constexpr int Kolona = 500;
  for (int i = 0; i < MaleLinijeMnogih; ++i) {
    // Cells of 50 x 20 units; each quadrilateral a little different, so that lengths,
    // areas and mean lines differ from line to line.
    const long x = 10000 + 50 * (i % Kolona);
    const long y = 1000 + 20 * (i / Kolona);
    const long w = 15 + i % 31;
    const long h = 8 + i % 11;
    const long d = i % 5;
    const long tacke[][2] = {{x + w, y + d}, {x + w - d, y + h}, {x + 1, y + h - d}, {x, y}};
    komanda = "PU" + std::to_string(x) + ',' + std::to_string(y) + ";PD";
    for (const auto& t : tacke) komanda += std::to_string(t[0]) + ',' + std::to_string(t[1]) + ',';
    // The loop leaves a comma after the last pair; it becomes the command's terminator.
    komanda.back() = ';';
    izlaz << komanda;
  }
  komanda = "PU10000,10000;PD";
  // The PU above is vertex 0, hence the start at 1. This wave is left open.
  for (int j = 1; j < TjemenaDugeLinije; ++j) {
    const long x = 10000 + std::lround(30000.0 * j / TjemenaDugeLinije);
    const long y = 10000 + std::lround(500.0 * std::sin(j / 300.0));
    komanda += std::to_string(x) + ',' + std::to_string(y) + ',';
  }
  komanda.back() = ';';
  izlaz << komanda << "PU;SP0;PG;\x1b%0A";
  izlaz.close();
  return std::filesystem::file_size(ime);
}

namespace {

const char* Nastavak(TVrstaCrteza vrsta) {
  switch (vrsta) {
    case TVrstaCrteza::Zapisi:
      return ".plt";
    case TVrstaCrteza::Hpgl:
      return ".hpgl";
    case TVrstaCrteza::MnogoLinija:
      break;
  }
  return "-mnogo.hpgl";
}

std::uintmax_t NapisiCrtez(TVrstaCrteza vrsta, const std::filesystem::path& ime) {
  switch (vrsta) {
    case TVrstaCrteza::Zapisi:
      return NapisiNajveciCrtez(ime);
    case TVrstaCrteza::Hpgl:
      return NapisiNajveciHpgl(ime);
    case TVrstaCrteza::MnogoLinija:
      break;
  }
  return NapisiMnogoLinija(ime);
}

}  // namespace

// The initialiser of velicina writes the file at ime, so ime must be declared before it in the
// class. The process id keeps concurrent runs apart, the suffix the kinds within one run.
TNajveciFajl::TNajveciFajl(TVrstaCrteza vrsta)
    : ime(std::filesystem::temp_directory_path() /
          ("plavora-najveci-" + std::to_string(getpid()) + Nastavak(vrsta))),
      velicina(NapisiCrtez(vrsta, ime)),
      brojLinija(vrsta == TVrstaCrteza::MnogoLinija ? MaleLinijeMnogih + 1 : MaksLinija) {}

TNajveciFajl::~TNajveciFajl() { std::filesystem::remove(ime); }

const TNajveciFajl& NajveciFajl() {
  static const TNajveciFajl fajl(TVrstaCrteza::Zapisi);
  return fajl;
}

const TNajveciFajl& NajveciHpglFajl() {
  static const TNajveciFajl fajl(TVrstaCrteza::Hpgl);
  return fajl;
}

const TNajveciFajl& MnogoLinijaFajl() {
  static const TNajveciFajl fajl(TVrstaCrteza::MnogoLinija);
  return fajl;
}

// A fixed threshold makes glibc map large blocks afresh and unmap them when freed, so their pages
// fault in again. It holds for the rest of the process.
void TraziSvjezuMemoriju() { mallopt(M_MMAP_THRESHOLD, 128 * 1024); }

// Takes the least of five passes, as disturbances only add time. Returns 0 when the file cannot be
// opened.
double VrijemeObicnogCitanja(const std::filesystem::path& ime) {
  constexpr std::size_t Bafer = 128 * 1024;
  const auto bafer = std::make_unique<char[]>(Bafer);
  double najkrace = 1e9;
  for (int i = 0; i < 5; ++i) {
    const auto pocetak = std::chrono::steady_clock::now();
    const int opisnik = open(ime.c_str(), O_RDONLY | O_CLOEXEC);
    if (opisnik < 0) return 0.0;
    while (read(opisnik, bafer.get(), Bafer) > 0) {
    }
    close(opisnik);
    const std::chrono::duration<double> trajanje = std::chrono::steady_clock::now() - pocetak;
    najkrace = std::min(najkrace, trajanje.count());
  }
  return najkrace;
}
