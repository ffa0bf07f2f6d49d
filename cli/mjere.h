// plavora-mjere, the batch command beside the window: loads one plotter file as the
// window's load command does (read, measure, both selection indices 1 unless given) and
// prints what the window would know, as a tab-separated table or as one JSON document.
// It shows no window. main() only passes it the arguments, the regional decimal
// separator and the two standard streams.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

// Exit statuses; scripts rely on the numbers.
inline constexpr int StatusProcitan = 0;       // read without the read-error box
inline constexpr int StatusGreskaCitanja = 1;  // read, with the read-error box
inline constexpr int StatusNeuspjeh = 2;       // an error ended the load
inline constexpr int StatusPogresnaUpotreba = 64;

// Runs the command with the arguments after the program name. The results reach `izlaz`
// only after the load and the measurement succeeded; messages go to `greske`, one line
// each. Returns the exit status.
int IzvrsiMjere(std::span<const std::string> argumenti, char decimalniZnak, std::ostream& izlaz,
                std::ostream& greske);
