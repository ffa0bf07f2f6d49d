#include "core/linije.h"

#include <algorithm>
#include <new>

#include "core/tekstovi.h"

TSkladiste Skladiste;

void TSkladiste::OslobodiLinije() {
  for (int i = BrojLinija; i >= 1; --i) Linije[i].reset();
  BrojLinija = 0;
}

void TSkladiste::Isprazni() {
  OslobodiLinije();
  MaxX = 0;
  MaxY = 0;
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

void TSkladiste::DodajTjemena(const std::int32_t* x, const std::int32_t* y, int broj) {
  TLinija& linija = Linija(BrojLinija);
  const int n = linija.BrojTjemena;
  if (broj < 0 || broj > MaksTjemena - n) BaciGreskuOpsega();
  std::copy_n(x, broj, linija.X.Podaci() + n);
  std::copy_n(y, broj, linija.Y.Podaci() + n);
  linija.BrojTjemena = static_cast<std::int16_t>(n + broj);
}

void TSkladiste::UkloniZadnjuLiniju() {
  Linije[BrojLinija].reset();
  --BrojLinija;
}
