/*
 * Turns the batch command's arguments into one request in a single pass from left to right, so the
 * first help, version or error met decides the result. Checks that concern the whole command, such
 * as two output formats together or no file, wait until the pass is over. Line numbers are
 * validated here but kept as text; the index parser at the end does that check and returns the
 * number itself.
 */
#include "cli/argumenti.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

#include "cli/tekstovi_mjere.h"
#include "core/linije.h"

namespace {

TArgumenti PogresnaUpotreba(std::string razlog) {
  TArgumenti a;
  a.Zahtjev = TZahtjev::PogresnaUpotreba;
  a.Razlog = std::move(razlog);
  return a;
}

// Decimal digits with an optional "-" before them, nothing else.
bool JeCijeliBroj(std::string_view tekst) {
  // After the sign is dropped, "-" alone leaves nothing and is refused by the empty test below.
  if (tekst.starts_with('-')) tekst.remove_prefix(1);
  return !tekst.empty() &&
         std::all_of(tekst.begin(), tekst.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<TIzborFormata> ProcitajFormat(std::string_view naziv) {
  if (naziv == tekst_mjere::FormatAuto) return TIzborFormata::Auto;
  if (naziv == tekst_mjere::FormatPlt) return TIzborFormata::Plt;
  if (naziv == tekst_mjere::FormatHpgl) return TIzborFormata::Hpgl;
  return std::nullopt;
}

bool JeOpcija(const std::string& argument) {
  // A lone "-" is not an option and ends up among the files.
  return argument.size() > 1 && argument.front() == '-';
}

}  // namespace

TArgumenti RaspoznajArgumente(std::span<const std::string> argumenti) {
  TArgumenti a;
  bool samoFajlovi = false;
  for (std::size_t i = 0; i < argumenti.size(); ++i) {
    const std::string& argument = argumenti[i];
    if (samoFajlovi || !JeOpcija(argument)) {
      a.Opcije.Fajlovi.push_back(argument);
    } else if (argument == "--") {
      samoFajlovi = true;
    } else if (argument == "--help") {
      // Returning here skips whatever follows, but an error earlier in the list has already won:
      // `--json --csv --help` gives help, while an unknown option before --help is reported.
      a.Zahtjev = TZahtjev::Pomoc;
      return a;
    } else if (argument == "--version") {
      a.Zahtjev = TZahtjev::Verzija;
      return a;
    } else if (argument == "--json") {
      a.Opcije.Json = true;
    } else if (argument == "--csv") {
      a.Opcije.Csv = true;
    } else if (argument == "--tjemena") {
      a.Opcije.Tjemena = true;
    } else if (argument == "--linija" || argument == "--ref" || argument == "--duzina" ||
               argument == "--format") {
      if (i + 1 == argumenti.size())
        return PogresnaUpotreba(std::string(tekst_mjere::NedostajeVrijednost) + argument);
      // The next argument is taken as the value whatever it looks like, so `--duzina --json`
      // stores "--json" as the length and does not switch JSON on. Advancing i keeps the loop from
      // reading it again.
      const std::string& vrijednost = argumenti[++i];
      if (argument == "--duzina") {
        // The length is stored as typed, with no check at this point.
        a.Opcije.Duzina = vrijednost;
      } else if (argument == "--format") {
        const std::optional<TIzborFormata> format = ProcitajFormat(vrijednost);
        if (!format)
          return PogresnaUpotreba(std::string(tekst_mjere::NepoznatFormat) + argument + " " +
                                  vrijednost);
        a.Opcije.Format = *format;
      } else if (!JeCijeliBroj(vrijednost)) {
        // Two tests give two messages: "12a" is not a whole number, while "-5", "0" or a number
        // too long for an int is one, but fails the range test in the next branch.
        return PogresnaUpotreba(std::string(tekst_mjere::NijeCijeliBroj) + argument + " " +
                                vrijednost);
      } else if (!ProcitajIndeks(vrijednost, MaksLinija)) {
        return PogresnaUpotreba(argument + " " + vrijednost + std::string(tekst_mjere::IzvanOpsega) +
                                std::to_string(MaksLinija));
      } else {
        (argument == "--linija" ? a.Opcije.Linija : a.Opcije.Ref) = vrijednost;
      }
    } else {
      return PogresnaUpotreba(std::string(tekst_mjere::NepoznataOpcija) + argument);
    }
  }
  if (a.Opcije.Json && a.Opcije.Csv) return PogresnaUpotreba(std::string(tekst_mjere::JsonICsv));
  if (a.Opcije.Fajlovi.empty()) return PogresnaUpotreba(std::string(tekst_mjere::NemaFajla));
  return a;
}

std::optional<std::int16_t> ProcitajIndeks(const std::string& tekst, int najveci) {
  int indeks = 0;
  const char* kraj = tekst.data() + tekst.size();
  const auto [iza, greska] = std::from_chars(tekst.data(), kraj, indeks);
  // The whole text must be used up: "7x" stops at the "x" and is refused. from_chars takes no
  // leading space or "+", and it reports an overflow as an error. An empty text fails too, while
  // "007" gives 7. The cast keeps the value as long as `najveci` fits in 16 signed bits.
  if (greska != std::errc{} || iza != kraj || indeks < 1 || indeks > najveci) return std::nullopt;
  return static_cast<std::int16_t>(indeks);
}
