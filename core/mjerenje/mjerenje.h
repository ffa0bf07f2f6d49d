// The line measurements: length of every line; area, mean line and its length of a closed one.
#pragma once

#include "core/brzina/vektori.h"
#include "core/skladiste/linije.h"

// Measures Linije[1..BrojLinija]. Every running sum is rounded through Real48 after
// every term. A large store is measured on several threads, with the same results
// bit for bit; a failure leaves the store as a pass in index order leaves it: the
// lines before the failing one measured, the ones after it untouched.
void IzmjeriLinije(TSkladiste& s);

// The same on `brojNiti` threads, whatever the size of the store.
void IzmjeriLinije(TSkladiste& s, int brojNiti);

// Measures one line (the steps IzmjeriLinije runs for each), its sums in the given
// vectors: the results are the same with any.
void IzmjeriLiniju(TLinija& linija, TVektori vektori = NajsiriVektori());

// The last vertex equals the first; a line of one vertex is closed. Only a closed line
// has an area and a mean line.
bool JeZatvorena(const TLinija& linija);
