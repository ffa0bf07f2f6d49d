// The labels of an HP-GL plot (LB, PB): their text where the plotter writes it, to be
// shown and never measured; no label is a line of the store.
#pragma once

#include <string>
#include <vector>

struct TOznaka {
  std::string Tekst;      // the label's bytes as the plot gives them, without its terminator
  long double X = 0.0L;   // the start of its baseline, in the store's plotter units
  long double Y = 0.0L;
  long double Ugao = 0.0L;    // the baseline's direction, radians counter-clockwise
  long double Visina = 0.0L;  // a capital letter's height, plotter units
  long double Sirina = 0.0L;  // a character's width, plotter units
};

using TOznake = std::vector<TOznaka>;
