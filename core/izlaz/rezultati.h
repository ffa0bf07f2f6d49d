// The results of the store's lines: every line's numbers, in plotter units and scaled to
// the user's unit, and the five texts the window's read-only boxes show for a pair of
// lines. Nothing here changes the store.
#pragma once

#include <optional>
#include <string>

#include "core/skladiste/linije.h"

// One line's numbers as a row of the results table. The scaled ones are there only
// when a scale is known; the area and the mean-line length only for a line with an
// area, as the window shows them.
struct TBrojeviLinije {
  int Indeks = 0;
  int BrojTjemena = 0;
  bool Zatvorena = false;
  long double Duzina = 0.0L;  // plotter units, exactly the stored Real48 values
  long double Povrsina = 0.0L;
  long double DuzinaSrednje = 0.0L;
  std::optional<long double> DuzinaK;  // in the user's unit
  std::optional<long double> PovrsinaK;
  std::optional<long double> DuzinaSrednjeK;
};

// The texts of the window's five read-only boxes, Edit1, Edit2, Edit4, Edit5 and Edit6.
struct TTekstoviRezultata {
  std::string PolozajIzabrane;    // "selected / count"
  std::string PolozajReferentne;  // "reference / count"
  std::string Duzina;             // length in the user's unit
  std::string Povrsina;           // area
  std::string DuzinaSrednje;      // mean-line length
};

// The scale k = RefDuzina / length of line `referentna`, when RefDuzina > 0 and that
// line is loaded and has a length; without a reference length, the millimetres per
// unit of the plot's scale when one is set (core/mjerenje/mjerilo.h); otherwise no scale.
std::optional<long double> IzracunajFaktor(const TSkladiste& s, int referentna);

// The numbers of line `indeks`, scaled by `k` when there is one. An index outside
// 1..BrojLinija is "Range check error".
TBrojeviLinije IzracunajLiniju(const TSkladiste& s, int indeks, std::optional<long double> k);

// Index texts of the two lines and, when there is a scale, the selected line's
// results in the user's unit. An index outside 1..BrojLinija is no line: its box and
// the results stay empty.
TTekstoviRezultata IzracunajTekstove(const TSkladiste& s, int izabrana, int referentna,
                                     char decimalniZnak);

// The same for the store's own selection, IzabranaLinija and ReferentnaLinija.
TTekstoviRezultata IzracunajTekstove(const TSkladiste& s, char decimalniZnak);
