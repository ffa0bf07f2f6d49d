// The line measurements: length of every line; area, mean line and its length of a closed one.
#pragma once

#include "core/linije.h"

// Measures Linije[1..BrojLinija] in index order. Every running sum is rounded
// through Real48 after every term.
void IzmjeriLinije(TSkladiste& s);

// Measures one line (the steps IzmjeriLinije runs for each).
void IzmjeriLiniju(TLinija& linija);

// The last vertex equals the first; a line of one vertex is closed. Only a closed line
// has an area and a mean line.
bool JeZatvorena(const TLinija& linija);
