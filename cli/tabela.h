// The default output of plavora-mjere: one tab-separated row per line.
#pragma once

#include <iosfwd>
#include <string_view>

#include "core/skladiste/linije.h"

// How the table looks for the whole run.
struct TOblikTabele {
  bool SaFajlom = false;    // a first column "fajl", when many files are measured
  bool SaJedinicom = false; // the three columns in the user's unit, when RefDuzina > 0
  char DecimalniZnak = '.'; // of the results in the user's unit
};

// The header row: fajl, then number, vertices, closed (1/0), the three measurements in
// plotter units and, with the unit, the three in the user's unit.
void IspisiZaglavljeTabele(std::ostream& izlaz, const TOblikTabele& oblik);

// One row per line of the store. The results in the user's unit are those the window's
// boxes would show with that line selected and the store's reference line; the file's
// name is written so that the row stays whole.
void IspisiRedoveTabele(std::ostream& izlaz, const TOblikTabele& oblik, const TSkladiste& s,
                        std::string_view fajl);
