// Writes the largest drawing to a named file, as records, with --hpgl as HP-GL/2, or
// with --mnogo the plot of many lines, so that whole commands can be timed on it
// (hyperfine, time, taskset) beside a plain read of the same file.
#include <cstdio>
#include <string_view>

#include "bench/najveci_crtez.h"

int main(int argc, char** argv) {
  const std::string_view izbor = argc == 3 ? argv[1] : "";
  const bool hpgl = izbor == "--hpgl";
  const bool mnogo = izbor == "--mnogo";
  // A name that looks like an option (--help) is a mistyped command, not a file to write.
  if ((argc != 2 && !hpgl && !mnogo) || std::string_view(argv[argc - 1]).starts_with('-')) {
    std::fputs("upotreba: napisi_najveci_crtez [--hpgl | --mnogo] FAJL\n", stderr);
    return 64;
  }
  const char* ime = argv[argc - 1];
  const auto velicina = mnogo ? NapisiMnogoLinija(ime) : hpgl ? NapisiNajveciHpgl(ime) : NapisiNajveciCrtez(ime);
  std::printf("%ju\n", velicina);
  return 0;
}
