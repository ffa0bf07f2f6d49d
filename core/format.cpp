#include "core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/greske.h"
#include "core/tekstovi.h"

namespace {

// A value as its significant decimal digits and its decimal exponent E:
// value = 0.d1d2d3... × 10^E. Zero has no digits and E = 0.
struct TDecimalniZapis {
  bool negativan = false;
  std::string cifre;
  int eksponent = 0;
};

constexpr int ZnacajnihCifara = 18;
constexpr int NajviseCifara = 12;
constexpr int Decimala = 5;

TDecimalniZapis RastaviNaCifre(long double v);
void ZadrziCifre(TDecimalniZapis& z, int n);
std::string ZapisiFiksno(const TDecimalniZapis& z, char decimalniZnak);
std::string ZapisiNaucno(const TDecimalniZapis& z, char decimalniZnak);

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
    if (*p != '.') z.cifre += *p;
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
  if (static_cast<std::size_t>(n) >= z.cifre.size()) return;
  const bool naGore = z.cifre[static_cast<std::size_t>(n)] >= '5';
  z.cifre.resize(static_cast<std::size_t>(n));
  if (naGore) {
    std::size_t i = z.cifre.size();
    while (i > 0 && z.cifre[i - 1] == '9') --i;
    if (i == 0) {
      // Every kept digit was 9 (or none was kept): the carry makes a new first digit.
      z.cifre.assign(1, '1');
      ++z.eksponent;
    } else {
      ++z.cifre[i - 1];
      z.cifre.resize(i);  // the nines became zeros, which add nothing
    }
  }
  if (z.cifre.empty()) z = {};
}

std::string ZapisiFiksno(const TDecimalniZapis& z, char decimalniZnak) {
  std::string tekst = z.negativan ? "-" : "";
  const int e = z.eksponent;
  const auto brojCifara = static_cast<int>(z.cifre.size());
  if (e <= 0) {
    tekst += '0';
  } else {
    tekst += z.cifre.substr(0, static_cast<std::size_t>(std::min(e, brojCifara)));
    tekst.append(static_cast<std::size_t>(std::max(0, e - brojCifara)), '0');
  }
  tekst += decimalniZnak;
  std::string decimale(static_cast<std::size_t>(std::max(0, -e)), '0');
  if (brojCifara > e) decimale += z.cifre.substr(static_cast<std::size_t>(std::max(0, e)));
  decimale.resize(Decimala, '0');
  return tekst + decimale;
}

std::string ZapisiNaucno(const TDecimalniZapis& z, char decimalniZnak) {
  std::string tekst = z.negativan ? "-" : "";
  tekst += z.cifre[0];
  const auto zadnjaNenula = z.cifre.find_last_not_of('0');
  if (zadnjaNenula > 0) {
    tekst += decimalniZnak;
    tekst += z.cifre.substr(1, zadnjaNenula);
  }
  return tekst + 'E' + std::to_string(z.eksponent - 1);
}

}  // namespace

std::string FormatirajRezultat(long double v, char decimalniZnak) {
  if (!std::isfinite(v)) BaciGresku(TVrstaGreske::PokretniZarez, tekst::NeispravnaOperacija);
  TDecimalniZapis z = RastaviNaCifre(v);
  ZadrziCifre(z, std::min(NajviseCifara, z.eksponent + Decimala));
  return z.eksponent <= NajviseCifara ? ZapisiFiksno(z, decimalniZnak) : ZapisiNaucno(z, decimalniZnak);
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
