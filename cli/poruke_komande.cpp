#include "cli/poruke_komande.h"

#include <ostream>

#include "cli/tekstovi_mjere.h"

void TPorukeKomande::PrikaziPoruku(const std::string& tekst) {
  greske_ << tekst_mjere::NazivKomande << ": " << tekst << '\n';
  ishod_.Upozorenja.push_back(tekst);
}

void TPorukeKomande::PrikaziOkvir(const std::string& tekst, const std::string&, unsigned) {
  greske_ << tekst_mjere::NazivKomande << ": " << tekst << '\n';
  ishod_.GreskaCitanja = true;
}
