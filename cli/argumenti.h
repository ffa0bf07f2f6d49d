// The command line of plavora-mjere: options and files, read in order.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/ucitavanje.h"

// The most lines a store can count: an index past it names no line of any file.
inline constexpr std::int32_t NajviseLinija = std::numeric_limits<std::int32_t>::max();

struct TOpcije {
  bool Json = false;
  bool Csv = false;
  bool Tjemena = false;
  // Decimal integers as typed, within 1..NajviseLinija; judged against the lines of the
  // file once it is read.
  std::string Linija = "1";
  std::string Ref = "1";
  std::optional<std::string> Duzina;  // as typed into the reference-length box
  std::optional<long double> Mjerilo;  // the plot's scale 1:N, a positive N
  // --slika: the file the fitted picture is written to, of this size in pixels.
  std::optional<std::string> Slika;
  int SirinaSlike = 1024;
  int VisinaSlike = 768;
  TIzborFormata Format = TIzborFormata::Auto;
  std::vector<std::string> Fajlovi;  // at least one, in the order given
};

enum class TZahtjev { Mjerenje, Pomoc, Verzija, PogresnaUpotreba };

struct TArgumenti {
  TZahtjev Zahtjev = TZahtjev::Mjerenje;
  TOpcije Opcije;
  std::string Razlog;  // why the usage is bad, for PogresnaUpotreba
};

// Reads the arguments after the program name. The argument after --linija, --ref,
// --duzina and --format is always that option's value, even when it begins with "-";
// after "--" every argument is a file. --help and --version answer at once, whatever
// follows them. An index that no file can have (0, negative, past NajviseLinija) is bad usage,
// and so are --json and --csv together.
TArgumenti RaspoznajArgumente(std::span<const std::string> argumenti);

// The line an index text names, when it is a decimal integer within 1..najveci.
std::optional<std::int32_t> ProcitajIndeks(const std::string& tekst, std::int32_t najveci);
