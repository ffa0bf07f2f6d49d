// The program's rules for plotter files, typed texts and the measurements, written out
// plainly and slowly: the fuzz targets and the core's tests compare the program with them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/skladiste/linije.h"

// The reader's number syntax: leading blanks, an optional sign, decimal digits within
// 32 bits or "$" and at most 32 significant bits of hexadecimal digits (a pattern the
// sign negates modulo 2^32), nothing after. `dvoznacan` is set for a negated pattern
// above $7FFFFFFF, which can be read in more than one way.
std::optional<std::int32_t> CijeliPoPravilu(std::string_view t, bool& dvoznacan);

// The screening of the reference length: blanks off both ends, then only digits and
// at most one "," or ".", the first "," becoming ".".
std::string OcistiPoPravilu(std::string_view t);

// What a read of a plotter file leaves: the lines (unshifted when an error ended it),
// the extent and what was shown.
struct TCitanjePoPravilu {
  std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> linije;
  std::int32_t MaxX = 0;
  std::int32_t MaxY = 0;
  bool upozorenjeLinija = false;
  bool upozorenjeTjemena = false;
  bool okvirGreske = false;
  bool greskaOpsega = false;  // the read ended with "Range check error"
};

// Reads the bytes of a plotter file record by record. The current point starts at
// (0, 0), and MaxX and MaxY are 0 when no line was made.
TCitanjePoPravilu CitajPoPravilu(std::string_view bajtovi);

// Measures the line as the store keeps it, one step at a time: every running sum written
// back to its Real48 field after each term, and each of the 20 mean-line heights its own
// pass over all edges. Writes Duzina, Povrsina and DuzinaSrednje, and SrX and SrY of a
// closed line (last vertex equal to the first).
void IzmjeriPoPravilu(TLinija& l);
