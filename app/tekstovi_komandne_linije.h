// The texts of the window's command line, written before the toolkit starts, word for
// word.
#pragma once

namespace tekst {

inline constexpr char UpotrebaPrograma[] =
    "Upotreba: plavora [OPCIJA]... [FAJL]\n"
    "Mjeri crtez plotera: otvara FAJL u prozoru.\n"
    "\n"
    "      --jezik JEZIK  jezik prozora: hr (vlastiti tekstovi) ili en\n"
    "  -h, --help         ispisuje ovu pomoc i izlazi\n"
    "  -V, --version      ispisuje verziju i izlazi\n";
// An unknown option stands between the two parts.
inline constexpr char NepoznataOpcijaPocetak[] = "plavora: nepoznata opcija '";
inline constexpr char NepoznataOpcijaKraj[] = "'\nZa vise: 'plavora --help'.\n";
// A language the window does not speak stands between the two parts.
inline constexpr char NepoznatJezikPocetak[] = "plavora: nepoznat jezik '";
inline constexpr char NepoznatJezikKraj[] = "' (hr, en)\nZa vise: 'plavora --help'.\n";
inline constexpr char ViseFajlova[] = "plavora: samo jedan FAJL\n"
                                      "Za vise: 'plavora --help'.\n";

}  // namespace tekst
