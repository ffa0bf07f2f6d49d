#include "argumenti.h"

#include <charconv>
#include <limits>

#include "tekstovi_mjere.h"

namespace {

TArgumenti PogresnaUpotreba(std::string razlog) {
  TArgumenti a;
  a.Zahtjev = TZahtjev::PogresnaUpotreba;
  a.Razlog = std::move(razlog);
  return a;
}

// A decimal integer with an optional "-", nothing else; false when the text is none.
bool ProcitajIndeks(const std::string& tekst, std::int64_t& vrijednost) {
  const char* kraj = tekst.data() + tekst.size();
  const auto [iza, greska] = std::from_chars(tekst.data(), kraj, vrijednost);
  if (iza != kraj || greska == std::errc::invalid_argument) return false;
  if (greska == std::errc::result_out_of_range)
    vrijednost = tekst.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                      : std::numeric_limits<std::int64_t>::max();
  return true;
}

bool JeOpcija(const std::string& argument) { return argument.size() > 1 && argument.front() == '-'; }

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
      } else if (!ProcitajIndeks(vrijednost, argument == "--linija" ? a.Opcije.Linija
                                                                     : a.Opcije.Ref)) {
        return PogresnaUpotreba(std::string(tekst_mjere::NijeCijeliBroj) + argument + " " +
                                vrijednost);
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
