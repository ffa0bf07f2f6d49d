#include "core/mjerenje/ref_duzina.h"

#include <algorithm>
#include <charconv>

#include "core/osnova/greske.h"
#include "core/osnova/tekstovi.h"

namespace {

constexpr std::size_t NajviseZnakova = 255;

bool JeCifra(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void BaciNeispravanBroj(std::string_view tekstBroja) {
  const std::string_view obrazac = tekst::NeispravanRealanBroj;
  const auto mjesto = obrazac.find("%s");
  std::string poruka(obrazac.substr(0, mjesto));
  poruka += tekstBroja;
  poruka += obrazac.substr(mjesto + 2);
  BaciGresku(TVrstaGreske::NeispravanRealanBroj, poruka);
}

}  // namespace

std::string ProvjeriBroj(std::string_view tekst) {
  // Only the space is a blank here: a tab makes the text invalid.
  while (!tekst.empty() && tekst.front() == ' ') tekst.remove_prefix(1);
  while (!tekst.empty() && tekst.back() == ' ') tekst.remove_suffix(1);
  const auto separatora = std::count_if(tekst.begin(), tekst.end(), [](char c) { return c == ',' || c == '.'; });
  const bool samoDozvoljeni =
      std::all_of(tekst.begin(), tekst.end(), [](char c) { return JeCifra(c) || c == ',' || c == '.'; });
  if (separatora > 1 || !samoDozvoljeni) return {};
  std::string ociscen(tekst);
  if (const auto zarez = ociscen.find(','); zarez != std::string::npos) ociscen[zarez] = '.';
  return ociscen;
}

long double PretvoriRefDuzinu(std::string_view ociscenTekst) {
  const bool ispravan =
      !ociscenTekst.empty() && std::count(ociscenTekst.begin(), ociscenTekst.end(), '.') <= 1 &&
      std::all_of(ociscenTekst.begin(), ociscenTekst.end(), [](char c) { return JeCifra(c) || c == '.'; });
  if (!ispravan) BaciNeispravanBroj(ociscenTekst);
  // The separator alone is worth 0; from_chars wants at least one digit.
  if (ociscenTekst == ".") return 0.0L;
  // from_chars rounds to nearest and ignores the process locale.
  long double vrijednost = 0.0L;
  const char* kraj = ociscenTekst.data() + ociscenTekst.size();
  const auto [procitano, greska] =
      std::from_chars(ociscenTekst.data(), kraj, vrijednost, std::chars_format::fixed);
  // Only digits beyond the range of the working type (thousands of them) fail here.
  if (greska != std::errc{} || procitano != kraj) BaciNeispravanBroj(ociscenTekst);
  return vrijednost;
}

void PostaviRefDuzinu(TSkladiste& s, std::string_view tekst) {
  s.RefDuzina = Real48{};
  const std::string ociscen = ProvjeriBroj(tekst.substr(0, NajviseZnakova));
  if (!ociscen.empty()) s.RefDuzina = SpremiReal48(PretvoriRefDuzinu(ociscen));
}
