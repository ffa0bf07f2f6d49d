// Fuzz target of the texts: arbitrary bytes as a typed reference length (screened,
// converted, stored and written in the result format) and as a coordinate text of
// the reader, each checked against the rules written out plainly here.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/citaci/citac.h"
#include "core/izlaz/format.h"
#include "core/skladiste/linije.h"
#include "fuzz/pravila.h"
#include "fuzz/provjere.h"
#include "core/mjerenje/ref_duzina.h"
#include "core/osnova/real48.h"
#include "core/osnova/tekstovi.h"

namespace {

constexpr std::size_t NajviseZnakova = 255;

bool JeCifra(char c) { return c >= '0' && c <= '9'; }

// The decimal value of a cleaned text, nearest in the working type; the separator
// alone is 0.
long double VrijednostPoPravilu(const std::string& ociscen) {
  return ociscen == "." ? 0.0L : std::strtold(ociscen.c_str(), nullptr);
}

void ProvjeriProvjeriBroj(std::string_view t) {
  std::string ociscen;
  PROVJERI(!ProbajKorak([&] { ociscen = ProvjeriBroj(t); }));
  PROVJERI(ociscen == OcistiPoPravilu(t));
  PROVJERI(ociscen.size() <= t.size());
  int tacaka = 0;
  for (char c : ociscen) {
    PROVJERI(JeCifra(c) || c == '.');
    tacaka += c == '.';
  }
  PROVJERI(tacaka <= 1);
}

// RefDuzina is 0 after every change that ends without a value, the stored value of the
// first 255 characters otherwise; the only error is the overflow of Real48.
void ProvjeriPostavljanje(std::string_view t) {
  TSkladiste s;
  s.RefDuzina = SpremiReal48(7);
  const auto greska = ProbajKorak([&] { PostaviRefDuzinu(s, t); });
  const std::string ociscen = OcistiPoPravilu(t.substr(0, NajviseZnakova));
  if (ociscen.empty()) {
    PROVJERI(!greska && s.RefDuzina == Real48{});
    return;
  }
  const long double vrijednost = VrijednostPoPravilu(ociscen);
  const auto ocekivanaGreska = ProbajKorak([&] { (void)SpremiReal48(vrijednost); });
  if (ocekivanaGreska) {
    PROVJERI(greska && greska->Vrsta() == TVrstaGreske::PokretniZarez);
    PROVJERI(std::string_view(greska->what()) == tekst::PreljevPokretnogZareza);
    PROVJERI(s.RefDuzina == Real48{});
    return;
  }
  PROVJERI(!greska);
  PROVJERI(s.RefDuzina == SpremiReal48(vrijednost));
}

// A cleaned text converts to its nearest value, which the result format writes; any
// other text converts or raises "'<text>' is not a valid floating point value".
void ProvjeriPretvaranje(std::string_view t) {
  const std::string ociscen = OcistiPoPravilu(t);
  if (!ociscen.empty()) {
    long double v = -1;
    PROVJERI(!ProbajKorak([&] { v = PretvoriRefDuzinu(ociscen); }));
    PROVJERI(v == VrijednostPoPravilu(ociscen));
    std::string rezultat;
    PROVJERI(!ProbajKorak([&] { rezultat = FormatirajRezultat(v, ','); }));
    ProvjeriRezultat(rezultat, v, ',');
  }
  if (const auto greska = ProbajKorak([&] { (void)PretvoriRefDuzinu(t); })) {
    PROVJERI(greska->Vrsta() == TVrstaGreske::NeispravanRealanBroj);
    // what() ends at the first NUL of the text, so compare up to it.
    std::string ocekivano = "'";
    ocekivano.append(t).append("' is not a valid floating point value");
    PROVJERI(std::string_view(greska->what()) == std::string_view(ocekivano.c_str()));
  }
}

void ProvjeriCijeli(std::string_view t) {
  bool dvoznacan = false;
  const auto ocekivano = CijeliPoPravilu(t, dvoznacan);
  std::int32_t v = 0;
  PROVJERI(!ProbajKorak([&] { v = TekstUCijeli(t, -32768); }));
  if (!dvoznacan) PROVJERI(v == ocekivano.value_or(-32768));
  if (!ocekivano) PROVJERI(TekstUCijeli(t, 12345) == 12345);
}

// Any finite value of the working type, of every magnitude, has a result text.
void ProvjeriFormat(const std::uint8_t* podaci, std::size_t velicina) {
  std::uint64_t znacajni = 0;
  std::int16_t eksponent = 0;
  if (velicina < sizeof znacajni + sizeof eksponent) return;
  std::memcpy(&znacajni, podaci, sizeof znacajni);
  std::memcpy(&eksponent, podaci + sizeof znacajni, sizeof eksponent);
  const long double v = std::ldexp(static_cast<long double>(znacajni), eksponent % 16500 - 64);
  std::string rezultat;
  const auto greska = ProbajKorak([&] { rezultat = FormatirajRezultat(v, '.'); });
  if (!std::isfinite(v)) {
    PROVJERI(!greska || greska->Vrsta() == TVrstaGreske::PokretniZarez);
    return;
  }
  PROVJERI(!greska);
  ProvjeriRezultat(rezultat, v, '.');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* podaci, std::size_t velicina) {
  const TRokUlaza rok(velicina);
  const std::string_view t(reinterpret_cast<const char*>(podaci), velicina);
  ProvjeriProvjeriBroj(t);
  ProvjeriPostavljanje(t);
  ProvjeriPretvaranje(t);
  ProvjeriCijeli(t);
  ProvjeriFormat(podaci, velicina);
  return 0;
}
