/*
 * Throws TGreska from three helpers that never return, two of them with a fixed kind and text.
 */
#include "core/osnova/greske.h"

#include "core/osnova/tekstovi.h"

void BaciGreskuOpsega() { throw TGreska(TVrstaGreske::Opseg, tekst::GreskaOpsega); }

void BaciPreljev() {
  throw TGreska(TVrstaGreske::PokretniZarez, tekst::PreljevPokretnogZareza);
}

void BaciGresku(TVrstaGreske vrsta, std::string_view tekst) { throw TGreska(vrsta, tekst); }
