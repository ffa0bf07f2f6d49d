// Writes the largest drawing to a named file, as records or with --hpgl as HP-GL/2, so
// that whole commands can be timed on it (hyperfine, time, taskset) beside a plain read
// of the same file.
#include <cstdio>
#include <string_view>

#include "bench/najveci_crtez.h"

int main(int argc, char** argv) {
  const bool hpgl = argc == 3 && std::string_view(argv[1]) == "--hpgl";
  // A name that looks like an option (--help) is a mistyped command, not a file to write.
  if ((argc != 2 && !hpgl) || std::string_view(argv[argc - 1]).starts_with('-')) {
    std::fputs("upotreba: napisi_najveci_crtez [--hpgl] FAJL\n", stderr);
    return 64;
  }
  const auto velicina = hpgl ? NapisiNajveciHpgl(argv[2]) : NapisiNajveciCrtez(argv[1]);
  std::printf("%ju\n", velicina);
  return 0;
}
