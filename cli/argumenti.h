// The command line of plavora-mjere: options and the file, read in order.
#pragma once

#include <optional>
#include <span>
#include <string>

struct TOpcije {
  bool Json = false;
  bool Tjemena = false;
  // Decimal integers as typed, judged against the lines of the file once it is read.
  std::string Linija = "1";
  std::string Ref = "1";
  std::optional<std::string> Duzina;  // as typed into the reference-length box
  std::string Fajl;
};

enum class TZahtjev { Mjerenje, Pomoc, Verzija, PogresnaUpotreba };

struct TArgumenti {
  TZahtjev Zahtjev = TZahtjev::Mjerenje;
  TOpcije Opcije;
  std::string Razlog;  // why the usage is bad, for PogresnaUpotreba
};

// Reads the arguments after the program name. The argument after --linija, --ref and
// --duzina is always that option's value, even when it begins with "-". --help and
// --version answer at once, whatever follows them.
TArgumenti RaspoznajArgumente(std::span<const std::string> argumenti);
