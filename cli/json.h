// The --json output of plavora-mjere: one JSON document, written by hand straight into
// the stream as it is made, so that nothing grows while it is written.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/skladiste/linije.h"
#include "cli/poruke_komande.h"
#include "core/izlaz/rezultati.h"
#include "core/ucitavanje.h"

// What one file's document holds.
struct TDokument {
  std::optional<std::string> Fajl;  // the file's name as UTF-8, when many files are measured
  TFormat Format = TFormat::Plt;    // the rules the file was read by
  const TSkladiste& Skladiste;      // after the load
  const TIshodCitanja& Ishod;
  bool Tjemena = false;                          // every line's vertices too
  const TTekstoviRezultata* Rezultati = nullptr;  // when a reference length was given
};

// One file's document, up to its closing "}" without a line end: one record per line,
// the mean line only for closed lines, and with a scale (RefDuzina and the store's
// reference line) the line's results in the user's unit as numbers (DuzinaK, PovrsinaK,
// DuzinaSrednjeK), where the window shows them.
void IspisiJson(std::ostream& izlaz, const TDokument& d);

// A JSON string literal: quotes, backslash and control characters escaped.
void IspisiJsonTekst(std::ostream& izlaz, std::string_view tekst);
