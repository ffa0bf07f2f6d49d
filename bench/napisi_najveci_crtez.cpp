// Writes the largest drawing to a named file, so that whole commands can be timed on
// it (hyperfine, time, taskset) beside a plain read of the same file.
#include <cstdio>

#include "bench/najveci_crtez.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("upotreba: napisi_najveci_crtez FAJL\n", stderr);
    return 64;
  }
  const auto velicina = NapisiNajveciCrtez(argv[1]);
  std::printf("%ju\n", velicina);
  return 0;
}
