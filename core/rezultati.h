// The five texts the window's read-only boxes show for the store's selection.
#pragma once

#include <string>

#include "core/linije.h"

struct TTekstoviRezultata {
  std::string Edit1;  // "selected / count"
  std::string Edit2;  // "reference / count"
  std::string Edit4;  // length in the user's unit
  std::string Edit5;  // area
  std::string Edit6;  // mean-line length
};

// Index texts of the selection and the reference line and, when RefDuzina > 0, the
// selected line's results scaled by RefDuzina / length of the reference line. An
// index outside 1..BrojLinija is no line, and a reference line of length 0 gives no
// results: those boxes stay empty.
TTekstoviRezultata IzracunajTekstove(const TSkladiste& s, char decimalniZnak);
