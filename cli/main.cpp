// plavora-mjere: the batch command; all its work is in IzvrsiMjere.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli/argumenti.h"
#include "cli/izlaz_redova.h"
#include "cli/mjere.h"
#include "cli/tekstovi_mjere.h"
#include "core/brzina/alokator.h"
#include "core/izlaz/regionalno.h"
#include "core/izlaz/spremanje.h"

namespace {

// --slika needs Qt's painting, which this command goes without: the picture's command
// beside it, from the same folder (never a search of PATH), does the whole run.
int PredajCrtacuSlike(char* argv[]) {
  std::error_code greska;
  const std::filesystem::path crtac =
      std::filesystem::read_symlink("/proc/self/exe", greska).parent_path() / tekst_mjere::CrtacSlike;
  if (!greska) execv(crtac.c_str(), argv);
  std::cerr << tekst_mjere::NazivKomande << ": --slika: " << tekst_mjere::NemaCrtacaSlike << crtac.string()
            << ": " << std::strerror(errno) << '\n';
  return StatusNeuspjeh;
}

}  // namespace

int main(int argc, char* argv[]) {
  ZadrziOslobodjenuMemoriju();
  ZanemariSignalVelicineFajla();
  const std::vector<std::string> argumenti(argv + 1, argv + argc);
  const TArgumenti a = RaspoznajArgumente(argumenti);
  if (a.Zahtjev == TZahtjev::Mjerenje && a.Opcije.Slika) return PredajCrtacuSlike(argv);
  return IzvrsiMjere(argumenti, RegionalniDecimalniZnak(), StandardniIzlaz(), std::cerr);
}
