// The load command: one drawing file into the store, read by the rules that fit it,
// measured, with line 1 selected. The window, the batch command and the benchmarks
// all load through it.
#pragma once

#include <filesystem>

#include "core/osnova/napredak.h"
#include "core/osnova/poruke.h"
#include "core/skladiste/linije.h"
#include "core/skladiste/oznake.h"

// The rules a file was read by.
enum class TFormat {
  Plt,   // the record rules: one PU or PD record a text line
  Hpgl,  // HP-GL and HP-GL/2 as drawing and CAD programs write them
};

// The rules the user asks for.
enum class TIzborFormata { Auto, Plt, Hpgl };

// Reads the file into the store and measures every line; both selections become 1,
// also when the read fails. In Auto, a file that the record rules read into at least
// one line without the read-error box is read by them; a file they read as nothing,
// or only with the read-error box or the range error, is read as HP-GL when it holds
// HP-GL. The messages of the rules not taken are never shown. Returns the rules the
// file was read by; failures pass to the caller as the readers raise them. `napredak`,
// when given, is asked between blocks and may stop the load.
// An HP-GL plot's labels go to `oznake` when it is given; any other read leaves it empty.
TFormat UcitajCrtez(TSkladiste& s, TPoruke& poruke, const std::filesystem::path& imeFajla,
                    TIzborFormata izbor = TIzborFormata::Auto, TNapredak* napredak = nullptr,
                    TOznake* oznake = nullptr);
