#include "core/izlaz/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/osnova/greske.h"
#include "core/osnova/tekstovi.h"

namespace {

constexpr int ZnacajnihCifara = 18;
constexpr int NajviseCifara = 12;
constexpr int Decimala = 5;

// A value as its significant decimal digits and its decimal exponent E:
// value = 0.d1d2d3... × 10^E. Zero has no digits and E = 0.
struct TDecimalniZapis {
  bool negativan = false;
  std::array<char, ZnacajnihCifara> cifre{};
  std::size_t brojCifara = 0;
  int eksponent = 0;

  std::string_view Cifre() const { return {cifre.data(), brojCifara}; }
};

// The text as it is made, in a buffer of the result's size.
struct TTekst {
  std::array<char, 32> znakovi{};  // the longest, "-123456789012.00000" or an E form, is 20
  std::size_t duzina = 0;

  void Dodaj(char c) { znakovi[duzina++] = c; }
  void Dodaj(std::string_view t) {
    for (const char c : t) Dodaj(c);
  }
  void Dodaj(std::size_t puta, char c) {
    for (; puta > 0; --puta) Dodaj(c);
  }
};

TDecimalniZapis RastaviNaCifre(long double v);
void ZadrziCifre(TDecimalniZapis& z, int n);
void ZapisiFiksno(TTekst& tekst, const TDecimalniZapis& z, char decimalniZnak);
void ZapisiNaucno(TTekst& tekst, const TDecimalniZapis& z, char decimalniZnak);

// The first 18 significant digits, rounded to nearest. to_chars does not look at
// the process locale, which the window changes.
TDecimalniZapis RastaviNaCifre(long double v) {
  TDecimalniZapis z;
  if (v == 0.0L) return z;
  char tekst[64];
  // 64 characters hold every finite long double in this form.
  const char* kraj =
      std::to_chars(tekst, tekst + sizeof tekst, v, std::chars_format::scientific, ZnacajnihCifara - 1).ptr;
  const char* p = tekst;
  if (*p == '-') {
    z.negativan = true;
    ++p;
  }
  for (; p != kraj && *p != 'e'; ++p)
    if (*p != '.') z.cifre[z.brojCifara++] = *p;
  int eksponent = 0;
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), kraj, eksponent);
  // d.ddd × 10^e is 0.dddd × 10^(e+1).
  z.eksponent = eksponent + 1;
  return z;
}

// Keeps n significant digits, rounding half up on the first dropped one. No digit
// left means the value 0.
void ZadrziCifre(TDecimalniZapis& z, int n) {
  if (n < 0) {
    z = {};
    return;
  }
  const auto zadrzati = static_cast<std::size_t>(n);
  if (zadrzati >= z.brojCifara) return;
  const bool naGore = z.cifre[zadrzati] >= '5';
  z.brojCifara = zadrzati;
  if (naGore) {
    std::size_t i = z.brojCifara;
    while (i > 0 && z.cifre[i - 1] == '9') --i;
    if (i == 0) {
      // Every kept digit was 9 (or none was kept): the carry makes a new first digit.
      z.cifre[0] = '1';
      z.brojCifara = 1;
      ++z.eksponent;
    } else {
      ++z.cifre[i - 1];
      z.brojCifara = i;  // the nines became zeros, which add nothing
    }
  }
  if (z.brojCifara == 0) z = {};
}

void ZapisiFiksno(TTekst& tekst, const TDecimalniZapis& z, char decimalniZnak) {
  if (z.negativan) tekst.Dodaj('-');
  const int e = z.eksponent;
  const auto brojCifara = static_cast<int>(z.brojCifara);
  if (e <= 0) {
    tekst.Dodaj('0');
  } else {
    tekst.Dodaj(z.Cifre().substr(0, static_cast<std::size_t>(std::min(e, brojCifara))));
    tekst.Dodaj(static_cast<std::size_t>(std::max(0, e - brojCifara)), '0');
  }
  tekst.Dodaj(decimalniZnak);
  // Zeros up to the first digit, the digits after the point, zeros to five decimals.
  int decimala = 0;
  const auto decimalu = [&](char c) {
    if (decimala < Decimala) tekst.Dodaj(c);
    ++decimala;
  };
  for (int i = 0; i < -e && decimala < Decimala; ++i) decimalu('0');
  if (brojCifara > e)
    for (const char c : z.Cifre().substr(static_cast<std::size_t>(std::max(0, e)))) decimalu(c);
  while (decimala < Decimala) decimalu('0');
}

void ZapisiNaucno(TTekst& tekst, const TDecimalniZapis& z, char decimalniZnak) {
  if (z.negativan) tekst.Dodaj('-');
  tekst.Dodaj(z.cifre[0]);
  const auto zadnjaNenula = z.Cifre().find_last_not_of('0');
  if (zadnjaNenula > 0) {
    tekst.Dodaj(decimalniZnak);
    tekst.Dodaj(z.Cifre().substr(1, zadnjaNenula));
  }
  tekst.Dodaj('E');
  char eksponent[8];
  tekst.Dodaj(std::string_view(
      eksponent, static_cast<std::size_t>(
                     std::to_chars(eksponent, eksponent + sizeof eksponent, z.eksponent - 1).ptr - eksponent)));
}

}  // namespace

TZapisRezultata ZapisRezultata(long double v, char decimalniZnak) {
  if (!std::isfinite(v)) BaciGresku(TVrstaGreske::PokretniZarez, tekst::NeispravnaOperacija);
  TDecimalniZapis z = RastaviNaCifre(v);
  ZadrziCifre(z, std::min(NajviseCifara, z.eksponent + Decimala));
  TTekst tekst;
  if (z.eksponent <= NajviseCifara) {
    ZapisiFiksno(tekst, z, decimalniZnak);
  } else {
    ZapisiNaucno(tekst, z, decimalniZnak);
  }
  TZapisRezultata zapis;
  zapis.znakovi_ = tekst.znakovi;
  zapis.duzina_ = tekst.duzina;
  return zapis;
}

std::string FormatirajRezultat(long double v, char decimalniZnak) {
  return std::string(ZapisRezultata(v, decimalniZnak).Tekst());
}

TNajkraciZapis NajkraciZapis(double v) {
  // Below 2^53 every integer is a double, and a script reading "8000000" gets an integer
  // where "8e+06" would give it a float.
  constexpr double GranicaCijelih = 9007199254740992.0;  // 2^53
  const bool cijeli = std::fabs(v) < GranicaCijelih && v == std::trunc(v);
  TNajkraciZapis z;
  char* const pocetak = z.znakovi_.data();
  char* const kraj = pocetak + z.znakovi_.size();
  const std::to_chars_result r = cijeli ? std::to_chars(pocetak, kraj, v, std::chars_format::fixed)
                                        : std::to_chars(pocetak, kraj, v);
  z.duzina_ = static_cast<std::size_t>(r.ptr - pocetak);
  return z;
}
