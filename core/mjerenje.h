// The line measurements: length of every line; area, mean line and its length of a closed one.
#pragma once

#include "linije.h"

// Measures Linije[1..BrojLinija] in index order. Every running sum is rounded
// through Real48 after every term.
void IzmjeriLinije(TSkladiste& s);

// Measures one line (the steps IzmjeriLinije runs for each).
void IzmjeriLiniju(TLinija& linija);
