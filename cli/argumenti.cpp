#include "cli/argumenti.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "cli/tekstovi_mjere.h"

namespace {

TArgumenti PogresnaUpotreba(std::string razlog) {
  TArgumenti a;
  a.Zahtjev = TZahtjev::PogresnaUpotreba;
  a.Razlog = std::move(razlog);
  return a;
}

// Decimal digits with an optional "-" before them, nothing else.
bool JeCijeliBroj(std::string_view tekst) {
  if (tekst.starts_with('-')) tekst.remove_prefix(1);
  return !tekst.empty() &&
         std::all_of(tekst.begin(), tekst.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool JeOpcija(const std::string& argument) {
  return argument.size() > 1 && argument.front() == '-';
}

}  // namespace

TArgumenti RaspoznajArgumente(std::span<const std::string> argumenti) {
  TArgumenti a;
  bool imaFajl = false;
  for (std::size_t i = 0; i < argumenti.size(); ++i) {
    const std::string& argument = argumenti[i];
    if (argument == "--help") {
      a.Zahtjev = TZahtjev::Pomoc;
      return a;
    }
    if (argument == "--version") {
      a.Zahtjev = TZahtjev::Verzija;
      return a;
    }
    if (argument == "--json") {
      a.Opcije.Json = true;
    } else if (argument == "--tjemena") {
      a.Opcije.Tjemena = true;
    } else if (argument == "--linija" || argument == "--ref" || argument == "--duzina") {
      if (i + 1 == argumenti.size())
        return PogresnaUpotreba(std::string(tekst_mjere::NedostajeVrijednost) + argument);
      const std::string& vrijednost = argumenti[++i];
      if (argument == "--duzina") {
        a.Opcije.Duzina = vrijednost;
      } else if (!JeCijeliBroj(vrijednost)) {
        return PogresnaUpotreba(std::string(tekst_mjere::NijeCijeliBroj) + argument + " " +
                                vrijednost);
      } else {
        (argument == "--linija" ? a.Opcije.Linija : a.Opcije.Ref) = vrijednost;
      }
    } else if (JeOpcija(argument)) {
      return PogresnaUpotreba(std::string(tekst_mjere::NepoznataOpcija) + argument);
    } else if (imaFajl) {
      return PogresnaUpotreba(std::string(tekst_mjere::DrugiFajl) + argument);
    } else {
      a.Opcije.Fajl = argument;
      imaFajl = true;
    }
  }
  if (!imaFajl) return PogresnaUpotreba(std::string(tekst_mjere::NemaFajla));
  return a;
}
