// The default output of plavora-mjere: one tab-separated row per line.
#pragma once

#include <iosfwd>

#include "core/linije.h"

// A header row, then per line: number, vertices, closed (1/0) and the three measurements
// in plotter units. With RefDuzina > 0 also the line's results in the user's unit as the
// window's boxes would show them with that line selected and the store's reference line.
void IspisiTabelu(std::ostream& izlaz, const TSkladiste& s, char decimalniZnak);
