// The command line of plavora-mjere: options and the file, read in order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct TOpcije {
  bool Json = false;
  bool Tjemena = false;
  // Checked against the lines of the file once it is read; a number too long for
  // 64 bits is kept saturated, since it lies outside every range of lines.
  std::int64_t Linija = 1;
  std::int64_t Ref = 1;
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
