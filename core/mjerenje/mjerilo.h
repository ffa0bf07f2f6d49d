// The plot's scale 1:N: the real size of a drawing from the size of its plotter unit,
// without a reference line.
#pragma once

#include <optional>
#include <string_view>

#include "core/skladiste/linije.h"

// An HP-GL plotter's unit is 1/40 mm: plotter units times N / 40 are millimetres of
// the real object at the scale 1:N.
inline constexpr long double JedinicaPoMilimetru = 40.0L;

// The N of a typed scale, as the reference length is typed (blanks around it dropped,
// "," or "." as the decimal point); nothing when the text gives no positive number.
// Only the first 255 characters count.
std::optional<long double> ProcitajMjerilo(std::string_view tekst);

// What the results are scaled by: the typed reference length, which wins, or the plot
// scale, whose results are millimetres; or nothing.
enum class TIzvorFaktora { Nema, RefDuzina, Mjerilo };
TIzvorFaktora IzvorFaktora(const TSkladiste& s);

// Millimetres per plotter unit at the store's scale 1:Mjerilo, when one is set.
std::optional<long double> FaktorMjerila(const TSkladiste& s);
