// plavora-mjere: the batch command; all its work is in IzvrsiMjere.
#include <iostream>
#include <string>
#include <vector>

#include "cli/mjere.h"
#include "core/regionalno.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string> argumenti(argv + 1, argv + argc);
  return IzvrsiMjere(argumenti, RegionalniDecimalniZnak(), std::cout, std::cerr);
}
