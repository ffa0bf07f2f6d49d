// The message recorder of every test: the reader's three operations (and the window's
// error box) as one record each, in the order they happen. Free of any test framework.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/osnova/poruke.h"

// One record per operation: "beep 48", "poruka: <text>", "okvir [<caption>, <flags>]:
// <text>", and for the window "greska: <text>".
std::string ZapisZvuka(unsigned vrsta);
std::string ZapisPoruke(const std::string& tekst);
std::string ZapisOkvira(const std::string& tekst, const std::string& naslov, unsigned zastavice);
std::string ZapisGreske(const std::string& tekst);

// The records of a load, as the recorder writes them: constant arrays, so that tables
// of cases made before main() find them made.
inline constexpr char ZvukUpozorenja[] = "beep 48";
inline constexpr char UpozorenjeLinija[] =
    "poruka: Maksimalan broj linija moze biti 1000. Ostatak linija je ignorisan.";
inline constexpr char UpozorenjeTjemena[] =
    "poruka: Maksimalan broj tjemena po liniji moze biti 4096. Visak tjemena ce biti ignorisan.";
inline constexpr char OkvirGreske[] = "okvir [Ucitavanje, 0]: Greska pri citanju PLT fajla!";

// The same texts without the record's head, for the tests that see them elsewhere.
inline constexpr std::string_view TekstUpozorenjaLinija = std::string_view(UpozorenjeLinija).substr(8);
inline constexpr std::string_view TekstUpozorenjaTjemena = std::string_view(UpozorenjeTjemena).substr(8);
inline constexpr std::string_view TekstGreskeCitanja = std::string_view(OkvirGreske).substr(23);
static_assert(TekstUpozorenjaLinija.starts_with("Maksimalan") && TekstGreskeCitanja.starts_with("Greska"));

// Records the messages sent through TOsnova (TPoruke, or the window's TPorukeProzora,
// whose error box the window's test records with ZapisGreske).
template <typename TOsnova>
class TSnimacZa : public TOsnova {
 public:
  void MessageBeep(unsigned vrsta) override { Zapis.push_back(ZapisZvuka(vrsta)); }
  void PrikaziPoruku(const std::string& tekst) override { Zapis.push_back(ZapisPoruke(tekst)); }
  void PrikaziOkvir(const std::string& tekst, const std::string& naslov, unsigned zastavice) override {
    Zapis.push_back(ZapisOkvira(tekst, naslov, zastavice));
  }

  // Every record joined by "; ", for a table row that states the whole outcome in one text.
  std::string Spojeno() const {
    std::string r;
    for (const auto& z : Zapis) r += (r.empty() ? "" : "; ") + z;
    return r;
  }

  std::vector<std::string> Zapis;
};

using TSnimacPoruka = TSnimacZa<TPoruke>;
