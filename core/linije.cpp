#include "linije.h"

#include <new>

#include "tekstovi.h"

TSkladiste Skladiste;

TLinija& TSkladiste::Linija(int i) {
  auto& linija = Linije[i];
  if (!linija || i > BrojLinija) BaciGreskuOpsega();
  return *linija;
}

const TLinija& TSkladiste::Linija(int i) const {
  const auto& linija = Linije[i];
  if (!linija || i > BrojLinija) BaciGreskuOpsega();
  return *linija;
}

void TSkladiste::OslobodiLinije() {
  for (int i = BrojLinija; i >= 1; --i) Linije[i].reset();
  BrojLinija = 0;
}

void TSkladiste::DodajLiniju(std::int32_t x, std::int32_t y) {
  auto& mjesto = Linije[BrojLinija + 1];
  // The record's other fields are left unset, as the program never reads them
  // before their writer sets them.
  TLinija* nova = new (std::nothrow) TLinija;
  if (!nova) BaciGresku(TVrstaGreske::Memorija, tekst::NemaMemorije);
  mjesto.reset(nova);
  nova->BrojTjemena = 1;
  nova->X[1] = x;
  nova->Y[1] = y;
  ++BrojLinija;
}

void TSkladiste::DodajTjeme(std::int32_t x, std::int32_t y) {
  TLinija& linija = Linija(BrojLinija);
  const int j = linija.BrojTjemena + 1;
  linija.X[j] = x;
  linija.Y[j] = y;
  linija.BrojTjemena = U16(j);
}

void TSkladiste::UkloniZadnjuLiniju() {
  Linije[BrojLinija].reset();
  --BrojLinija;
}
