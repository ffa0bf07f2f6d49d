/*
 * Builds the recorder's text for each operation; constants in the header spell out the same
 * prefixes, so both must change together.
 */
#include "tests/snimac_poruka.h"

std::string ZapisZvuka(unsigned vrsta) { return "beep " + std::to_string(vrsta); }

std::string ZapisPoruke(const std::string& tekst) { return "poruka: " + tekst; }

std::string ZapisOkvira(const std::string& tekst, const std::string& naslov, unsigned zastavice) {
  return "okvir [" + naslov + ", " + std::to_string(zastavice) + "]: " + tekst;
}

std::string ZapisGreske(const std::string& tekst) { return "greska: " + tekst; }
