/*
 * Generates the benchmarks' drawing from a formula and writes it in two formats, so both files
 * hold the same vertices in the same order. A file object writes its file when constructed and
 * deletes it when destroyed; the two accessors keep one such object per format for the whole run.
 * The timing of a plain read, which other measurements are divided by, is here too.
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

TTjemeCrteza TjemeNajvecegCrteza(int i, int j) {
  constexpr int Kolona = 40;
  // Centres on a 40 x 25 grid; five-digit coordinates give the typical 16-byte record.
  const double cx = 10400.0 + 550.0 * (i % Kolona);
  const double cy = 10400.0 + 550.0 * (i / Kolona);
  // Radii run from 180 to 264 and the wave adds at most 25, so x stays within 10111 to 32139 and y
  // within 10111 to 23889, all five digits.
  const double r = 180.0 + 7.0 * (i % 13);
  // Reusing angle 0 makes the two vertices identical without relying on how sine and cosine round
  // at a full turn.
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
  // Closing flushes the stream's buffer; before that the size on disk could be short.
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
      // The last pair ends the PD command with ";" where the others are followed by a comma.
      komanda += std::to_string(x) + ',' + std::to_string(y) + (j + 1 < MaksTjemena ? "," : ";");
    }
    izlaz << komanda;
  }
  izlaz << "PU;SP0;PG;\x1b%0A";
  izlaz.close();
  return std::filesystem::file_size(ime);
}

// `velicina` is computed by writing to `ime`, so `ime` must stay declared first in the struct:
// members are initialised in declaration order.
TNajveciFajl::TNajveciFajl(bool hpgl)
    : ime(std::filesystem::temp_directory_path() /
          ("plavora-najveci-" + std::to_string(getpid()) + (hpgl ? ".hpgl" : ".plt"))),
      velicina(hpgl ? NapisiNajveciHpgl(ime) : NapisiNajveciCrtez(ime)) {}

TNajveciFajl::~TNajveciFajl() { std::filesystem::remove(ime); }

const TNajveciFajl& NajveciFajl() {
  static const TNajveciFajl fajl(false);
  return fajl;
}

const TNajveciFajl& NajveciHpglFajl() {
  static const TNajveciFajl fajl(true);
  return fajl;
}

// Setting the threshold by hand also stops glibc from raising it as large blocks are freed, so
// blocks of this size and up keep being mapped and unmapped one by one. It holds for the rest of
// the process.
void TraziSvjezuMemoriju() { mallopt(M_MMAP_THRESHOLD, 128 * 1024); }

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
