/*
 * Each message is written at once behind the shared prefix and leaves its trace in ishod_, which
 * MjeriFajl reads after the load for the table or document and the exit status.
 */
#include "cli/poruke_komande.h"

#include <ostream>

#include "cli/ime_fajla.h"
#include "cli/tekstovi_mjere.h"

void IspisiPocetakPoruke(std::ostream& greske, std::optional<std::string_view> fajl) {
  greske << tekst_mjere::NazivKomande << ": ";
  if (!fajl) return;
  IspisiImeURedu(greske, *fajl);
  greske << ": ";
}

void TPorukeKomande::PrikaziPoruku(const std::string& tekst) {
  IspisiPocetakPoruke(greske_, fajl_);
  greske_ << tekst << '\n';
  ishod_.Upozorenja.push_back(tekst);
}

// Only the fact is recorded, not the text.
void TPorukeKomande::PrikaziOkvir(const std::string& tekst, const std::string&, unsigned) {
  IspisiPocetakPoruke(greske_, fajl_);
  greske_ << tekst << '\n';
  ishod_.GreskaCitanja = true;
}
