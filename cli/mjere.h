// plavora-mjere, the batch command beside the window: loads each plotter file given as
// the window's load command does (read, measure, both selection indices 1 unless given)
// and prints what the window would know, as a tab-separated table, as CSV or as JSON.
// It shows no window. main() only passes it the arguments, the regional decimal
// separator and the two standard streams.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>

#include "core/skladiste/linije.h"
#include "core/skladiste/oznake.h"

struct TOpcije;

// Exit statuses; scripts rely on the numbers.
inline constexpr int StatusProcitan = 0;       // read without the read-error box
inline constexpr int StatusGreskaCitanja = 1;  // read, with the read-error box
inline constexpr int StatusNeuspjeh = 2;       // an error ended the load, or the output was lost
inline constexpr int StatusPogresnaUpotreba = 64;

// Runs the command with the arguments after the program name. A file's results reach
// `izlaz` only after its load and measurement succeeded; messages go to `greske`, one
// line each. Returns the exit status, the worst of the files'; a write that did not
// reach `izlaz` (checked after the last, with a flush) is StatusNeuspjeh.
//
// --slika is drawn by `crtac`, given the loaded store with its selection, the plot's
// labels and the options;
// it returns the reason when the picture was not written. Without one (plavora-mjere
// itself, which needs no Qt) --slika fails the file.
using TCrtacSlike =
    std::function<std::optional<std::string>(TSkladiste&, const TOznake&, const TOpcije&)>;
int IzvrsiMjere(std::span<const std::string> argumenti, char decimalniZnak, std::ostream& izlaz,
                std::ostream& greske, const TCrtacSlike& crtac = {});
