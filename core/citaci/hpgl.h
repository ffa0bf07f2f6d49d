// The HP-GL reader: fills the line store from an HP-GL or HP-GL/2 plot.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/osnova/napredak.h"
#include "core/osnova/poruke.h"
#include "core/skladiste/linije.h"
#include "core/skladiste/oznake.h"
#include "core/ulaz/ulazni_fajl.h"

// What a read of HP-GL makes of the file's CRs: bytes like any other, or, while no
// Ctrl-Z came before, the sign that the record rules would see more than one text line.
enum class TRedoviHpgl { BiloKoliko, Jedan };

// Empties the store and fills it with the plot's pen-down runs, under the store's limits
// and warnings, shifted so that the smallest x and y become 0, with MaxX and MaxY set.
// A command that cannot be taken is skipped and the read-error box is shown once at
// the end. Input/output errors, a point outside 32 bits and out of memory pass to the
// caller and leave the store empty; the file is closed on every path. A read stopped by
// `napredak` leaves the store empty as well and raises TPrekidUcitavanja.
// With TRedoviHpgl::Jedan the read ends at such a CR, if the file has one, and returns
// false with the store empty and nothing shown; the rest of the file is read to tell.
// The plot's labels go to `oznake` when it is given, in the store's plotter units; a
// read that fails leaves it empty.
bool ProcitajHpglFajl(TSkladiste& s, TPoruke& poruke, const std::filesystem::path& imeFajla,
                      TNapredak* napredak = nullptr, TRedoviHpgl redovi = TRedoviHpgl::BiloKoliko,
                      TOznake* oznake = nullptr);
// The same from a file already open, read from its first byte; it stays open.
bool ProcitajHpglFajl(TSkladiste& s, TPoruke& poruke, const TUlazniFajl& fajl, TNapredak* napredak,
                      TRedoviHpgl redovi, TOznake* oznake);
// The same read in parts of about `bajtova` bytes on up to `niti` threads, with the same
// result bit for bit; nothing means one lexer for the whole file, as a small file and
// one processor have it. With `bajtovaPoMjestu`, a plot whose first block has fewer
// places a part could begin at than one in so many bytes (its lines long) is read by
// one lexer too.
struct TDijeloviHpgl {
  std::uint64_t bajtova;
  int niti;
  std::uint64_t bajtovaPoMjestu = 0;
};
bool ProcitajHpglFajl(TSkladiste& s, TPoruke& poruke, const TUlazniFajl& fajl, TNapredak* napredak,
                      TRedoviHpgl redovi, TOznake* oznake, std::optional<TDijeloviHpgl> dijelovi);

// Whether the file's opening holds HP-GL: a command with its parameters and, beside
// it, its own mnemonics, commas between coordinates, several commands on a text line,
// or an HP-GL/2 or PCL preamble. A control byte outside escape sequences and their
// data (a program, an image, an archive) or a PDF or PostScript opening says it holds none.
bool SadrziHpgl(const std::filesystem::path& imeFajla);
bool SadrziHpgl(const TUlazniFajl& fajl);
