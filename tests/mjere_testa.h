// What the batch command's tests share: the small drawings, the texts they expect, and
// a fixture that writes plotter files into a directory of its own and runs the command
// in the test's own process.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/mjere.h"
#include "tests/pomocne.h"

// A square run counter-clockwise, then the open line (0, 0), (30, 40), (60, 0).
inline constexpr const char* KvadratIOtvorena =
    "IN;\r\nSP1;\r\n"
    "PU0 0;\r\nPD100 0;\r\nPD100 100;\r\nPD0 100;\r\nPD0 0;\r\n"
    "PU0 0;\r\nPD30 40;\r\nPD60 0;\r\n";

// The last record lacks its ";": the read-error box after the third vertex.
inline constexpr const char* BezTackeZarez = "PU10 20;\r\nPD30 40;\r\nPD50 60\r\n";

inline constexpr const char* Upotreba =
    "Upotreba: plavora-mjere [--json | --csv] [--tjemena] [--linija N] [--ref N]\n"
    "                        [--duzina TEKST] [--mjerilo N] [--format auto|plt|hpgl]\n"
    "                        [--slika SLIKA [--velicina SxV]] [--] FAJL...\n";

inline constexpr const char* ZaglavljeTabele =
    "linija\ttjemena\tzatvorena\tduzina\tpovrsina\tduzina_srednje";

// The table of KvadratIOtvorena without a reference length.
inline const std::string BezJedinice = std::string(ZaglavljeTabele) +
                                       "\n"
                                       "1\t5\t1\t400\t10000\t98\n"
                                       "2\t3\t0\t100\t0\t0\n";

// A reference length too large for Real48.
inline const std::string DesetNa39 = "1" + std::string(39, '0');

inline const std::string GreskaPisanja = "plavora-mjere: Disk write error.\n";

struct TIshodKomande {
  int Status = -1;
  std::string Izlaz;
  std::string Greske;
};

// The plotter files of one test live in a directory of their own.
class MjereTest : public ::testing::Test {
 protected:
  std::string Zapisi(const std::string& ime, const std::string& sadrzaj) const {
    return privremeni_.Napisi(ime, sadrzaj).string();
  }

  // Writes `sadrzaj` as crtez.plt and runs the command with `argumenti` and the file.
  TIshodKomande PokreniNa(const std::string& sadrzaj, std::vector<std::string> argumenti,
                          char decimalniZnak = '.') const {
    argumenti.push_back(Zapisi("crtez.plt", sadrzaj));
    return Pokreni(argumenti, decimalniZnak);
  }

  static TIshodKomande Pokreni(const std::vector<std::string>& argumenti,
                               char decimalniZnak = '.') {
    std::ostringstream izlaz, greske;
    TIshodKomande ishod;
    ishod.Status = IzvrsiMjere(argumenti, decimalniZnak, izlaz, greske);
    ishod.Izlaz = izlaz.str();
    ishod.Greske = greske.str();
    return ishod;
  }

  TPrivremeniDirektorij privremeni_{"plavora-mjere"};
  const std::filesystem::path& dir_ = privremeni_.Put();
};
