// plavora-mjere: the batch command; all its work is in IzvrsiMjere.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/mjere.h"
#include "core/alokator.h"
#include "core/regionalno.h"

int main(int argc, char* argv[]) {
  ZadrziOslobodjenuMemoriju();
  // Standard output has its buffer before the first byte, so that writing the results
  // allocates nothing: short of memory, the load fails before any output.
  static char bafer[1 << 16];
  std::setvbuf(stdout, bafer, _IOFBF, sizeof bafer);
  const std::vector<std::string> argumenti(argv + 1, argv + argc);
  return IzvrsiMjere(argumenti, RegionalniDecimalniZnak(), std::cout, std::cerr);
}
