#include "zapis_linije.h"

#include "format.h"

bool JeZatvorena(const TLinija& linija) {
  const int n = linija.BrojTjemena;
  return linija.X[n] == linija.X[1] && linija.Y[n] == linija.Y[1];
}

std::string ZapisiMjeru(Real48 mjera) {
  return NajkraciZapis(static_cast<double>(UcitajReal48(mjera)));
}
