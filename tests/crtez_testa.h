// Drawings for the tests: a store built from vertex lists, the vertex lists read back,
// a plotter file written from them, and the shapes whose measurements are known.
// Free of any test framework.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/skladiste/linije.h"

using TTacka = std::pair<std::int32_t, std::int32_t>;
using TTjemena = std::vector<TTacka>;
using TLinije = std::vector<TTjemena>;

// Appends one line of the given vertices (at least one) to the store, unmeasured.
void DodajTjemena(TSkladiste& s, const TTjemena& tjemena);

// A store as a completed load leaves it: the lines as given (already in 0..MaxX x
// 0..MaxY, MaxX and MaxY their largest coordinates), measured, both selections on line 1.
TSkladiste NapraviSkladiste(const TLinije& linije);

// The vertices of every line of the store.
TLinije TjemenaSkladista(const TSkladiste& s);

// The records joined into a file with CR LF line ends.
std::string SastaviFajl(std::initializer_list<std::string> zapisi);

// The records of the lines: "PUx y;" for the first vertex, "PDx y;" for each other.
std::vector<std::string> ZapisiLinija(const TLinije& linije);

// A line whose measurements are known to the last bit.
struct TPoznataLinija {
  TTjemena tjemena;
  long double duzina;
  long double povrsina;
  long double duzinaSrednje;
  std::vector<std::int32_t> srX;  // the 20 mean-line points
  std::vector<std::int32_t> srY;
};

// The 100 x 100 square from (0, 0), run counter-clockwise: length 400, area 10000,
// its mean line straight up x = 50 from y = 1 to 99, of length 98. A function, so that
// a table of cases made before main() finds it made.
const TPoznataLinija& Kvadrat();
