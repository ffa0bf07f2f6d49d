// The window's command line: `plavora [OPTION]... [FILE]`, GNU style, read before the
// toolkit starts, so that a bad one is answered without a display.
#pragma once

#include <string>
#include <vector>

enum class TRadnja { Prozor, Pomoc, Verzija, Greska };

struct TKomandnaLinija {
  TRadnja Radnja = TRadnja::Prozor;
  std::string Fajl;    // the file to open; empty: none
  std::string Poruka;  // for Greska: what goes to standard error
  std::string Jezik;   // --jezik: "hr" or "en"; empty: as the settings say
};

// The arguments after the program's name, as main() gets them. The toolkit's own options
// (-platform xcb, --style=Fusion, -reverse, ...) are passed over with their values, for
// the toolkit to take. --help (-h) wins over everything and --version (-V) over the
// rest, wherever they stand, so that both answer whatever else is given; "--" ends the
// options; more than one file, an unknown option or a language other than hr and en
// (--jezik en, --jezik=en) is Greska.
TKomandnaLinija ProcitajKomandnuLiniju(const std::vector<std::string>& argumenti);
