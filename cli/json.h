// The --json output of plavora-mjere: one JSON document, written by hand straight into
// the stream as it is made, so that nothing grows while it is written.
#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

#include "core/linije.h"
#include "cli/poruke_komande.h"
#include "core/rezultati.h"
#include "core/ucitavanje.h"

// The rules the file was read by, the store after the load, one record per line (the mean line only for closed lines,
// the vertices only with `tjemena`), and the five box texts when a reference length
// was given.
void IspisiJson(std::ostream& izlaz, TFormat format, const TSkladiste& s,
                const TIshodCitanja& ishod, bool tjemena,
                const std::optional<TTekstoviRezultata>& rezultati);

// A JSON string literal: quotes, backslash and control characters escaped.
void IspisiJsonTekst(std::ostream& izlaz, std::string_view tekst);
