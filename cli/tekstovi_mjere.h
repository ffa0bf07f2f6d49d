// Every text of the batch command that the window does not share, word for word, in one place.
#pragma once

#include <string_view>

namespace tekst_mjere {

inline constexpr std::string_view NazivKomande = "plavora-mjere";
// Two lines, so that the usage stays within 80 columns.
inline constexpr std::string_view Upotreba =
    "Upotreba: plavora-mjere [--json | --csv] [--tjemena] [--linija N] [--ref N]\n"
    "                        [--duzina TEKST] [--mjerilo N] [--format auto|plt|hpgl]\n"
    "                        [--slika SLIKA [--velicina SxV]] [--] FAJL...";

inline constexpr std::string_view Pomoc =
    "Mjeri linije ploter fajlova kao komanda ucitavanja prozora i ispisuje rezultate,\n"
    "fajl po fajl; uz vise fajlova tabela dobija prvu kolonu fajl, a --json niz\n"
    "dokumenata sa \"Fajl\". FAJL \"-\" je standardni ulaz.\n"
    "\n"
    "  --linija N      izabrana linija (podrazumijevano 1)\n"
    "  --ref N         referentna linija (podrazumijevano 1)\n"
    "  --duzina TEKST  duzina referentne linije, kao da je upisana u prozoru\n"
    "  --mjerilo N     mjerilo crteza 1:N: bez --duzina rezultati su milimetri\n"
    "                  predmeta (jedinica HP-GL plotera je 0,025 mm)\n"
    "  --json          jedan JSON dokument umjesto tabele\n"
    "  --csv           CSV (RFC 4180) umjesto tabele, brojevi sa decimalnim znakom\n"
    "                  lokala, uz zarez polja razdvaja \";\"\n"
    "  --tjemena       uz --json i tjemena svake linije\n"
    "  --slika SLIKA   i prilagodjena slika crteza u SLIKA.png, .svg ili .pdf, boje\n"
    "                  kao u prozoru (--linija zuta, --ref akva)\n"
    "  --velicina SxV  velicina slike u pikselima (podrazumijevano 1024x768)\n"
    "  --format F      pravila citanja: auto (podrazumijevano) bira sam, plt zapise\n"
    "                  PU/PD red po red, hpgl HP-GL i HP-GL/2\n"
    "  --              kraj opcija: sve sto slijedi su fajlovi\n"
    "  -h, --help      ovo uputstvo\n"
    "  -V, --version   verzija\n"
    "\n"
    "Vrijednost moze i iza \"=\" (--linija=2), a opcija skracena dok je jedina\n"
    "(--js).\n"
    "\n"
    "Izlazni status: 0 procitano, 1 procitano uz gresku citanja, 2 neuspjelo\n"
    "ucitavanje ili neuspjelo pisanje, 64 pogresna upotreba; uz vise fajlova najgori\n"
    "od njih.\n"
    "Kad citalac cijevi ode, komanda zavrsava signalom SIGPIPE, kao filteri.\n";

// Reasons for bad usage; the option or argument follows the text.
inline constexpr std::string_view NepoznataOpcija = "nepoznata opcija ";
inline constexpr std::string_view NedostajeVrijednost = "nedostaje vrijednost opcije ";
inline constexpr std::string_view BezVrijednosti = "opcija ne uzima vrijednost: ";
inline constexpr std::string_view NijeCijeliBroj = "nije cijeli broj: ";
inline constexpr std::string_view NepoznatFormat = "nepoznat format (auto, plt, hpgl): ";
inline constexpr std::string_view MjeriloNijeBroj = "mjerilo nije pozitivan broj: ";
inline constexpr std::string_view NeispravnaVelicina = "velicina nije SIRINAxVISINA, svaka 1..32767: ";
inline constexpr std::string_view SlikaJednogFajla = "--slika crta samo jedan FAJL";
// --slika: what went wrong with the picture, after the option and its file.
inline constexpr std::string_view SlikaNijeSpremljena = "slika nije spremljena: ";
// The picture is drawn by this program beside plavora-mjere, which the window brings.
inline constexpr std::string_view CrtacSlike = "plavora-mjere-slika";
inline constexpr std::string_view NemaCrtacaSlike = "slike crta plavora-mjere-slika iz paketa prozora: ";
inline constexpr std::string_view NemaFajla = "nije zadan fajl";
inline constexpr std::string_view JsonICsv = "--json i --csv ne idu zajedno";
// "--linija 7 nije u opsegu 1..3"
inline constexpr std::string_view IzvanOpsega = " nije u opsegu 1..";

// A --duzina that gives no reference length: "--duzina -5: nije broj, bez rezultata u
// jedinici korisnika"; an error's own text may stand for the reason.
inline constexpr std::string_view DuzinaNijeBroj = "nije broj";
inline constexpr std::string_view DuzinaNijeVecaOdNule = "nije veca od 0";
inline constexpr std::string_view BezRezultataUJedinici = ", bez rezultata u jedinici korisnika";

// The values of --format, and the rules a file was read by in the JSON document.
inline constexpr std::string_view FormatAuto = "auto";
inline constexpr std::string_view FormatPlt = "plt";
inline constexpr std::string_view FormatHpgl = "hpgl";

}  // namespace tekst_mjere
