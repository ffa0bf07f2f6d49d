// A large HP-GL plot read in parts side by side, each on a plotter of its own, and put
// together exactly as one plotter reading the whole file draws it.
#pragma once

#include <cstdint>
#include <optional>

#include "core/citaci/hpgl.h"
#include "core/citaci/hpgl_pisac.h"
#include "core/osnova/napredak.h"
#include "core/skladiste/linije.h"
#include "core/ulaz/ulazni_fajl.h"

// A part begins at a pen-up move to a place of its own (";PU" and a number), the first in
// each `nacin.bajtova` bytes, and its plotter starts in the state the plot's first such
// move leaves; where the part before it ends at the same command in the same state,
// the part stands, else that part's plotter reads on. What `pisac` (drawing into `s`)
// then holds, the failure raised (the store left for the caller to empty) and the
// returned error flag are those of ProtumaciHpgl reading the whole file with one lexer,
// whatever the parts; the pen-up moves a guess took wrongly cost only time.
// `napredak` is asked on this thread only, by the bytes all parts have read. With
// `paziNaCR` the plot ends where the record rules would see a second text line: when
// the file's first CR comes before its first Ctrl-Z, or it has no place to begin a part,
// or fewer places in its first block than one in `nacin.bajtovaPoMjestu` bytes (where
// that is not 0),
// nothing is read and the result is empty, for the caller to read the file whole.
std::optional<bool> ProcitajHpglUDijelovima(const TUlazniFajl& fajl, TSkladiste& s, TPisacLinija& pisac,
                                            TNapredak* napredak, bool paziNaCR, const TDijeloviHpgl& nacin);
