/*
 * The result comes from two passes: help and version are looked for among the arguments before
 * "--", then a walk in order takes the file name and stops with an error at the first unknown
 * option or second file.
 */
#include "app/komandna_linija.h"

#include <algorithm>

#include "ui/tekstovi_prozora.h"

namespace {

TKomandnaLinija Greska(const std::string& poruka) { return {TRadnja::Greska, {}, poruka}; }

}  // namespace

TKomandnaLinija ProcitajKomandnuLiniju(const std::vector<std::string>& argumenti) {
  const auto kraj = std::find(argumenti.begin(), argumenti.end(), "--");
  const auto ima = [&](const char* duga, const char* kratka) {
    return std::find_if(argumenti.begin(), kraj, [&](const std::string& a) {
             return a == duga || a == kratka;
           }) != kraj;
  };
  if (ima("--help", "-h")) return {TRadnja::Pomoc, {}, {}};
  if (ima("--version", "-V")) return {TRadnja::Verzija, {}, {}};
  TKomandnaLinija linija;
  for (auto a = argumenti.begin(); a != argumenti.end(); ++a) {
    // A lone "-" is a file name, and so is whatever follows "--": `-- -x` gives the file "-x".
    const bool opcija = a < kraj && a->size() > 1 && a->front() == '-';
    if (a == kraj) continue;
    if (opcija) {
      return Greska(tekst::NepoznataOpcijaPocetak + *a + tekst::NepoznataOpcijaKraj);
    }
    if (!linija.Fajl.empty()) return Greska(tekst::ViseFajlova);
    linija.Fajl = *a;
  }
  return linija;
}
