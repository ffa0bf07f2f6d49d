// The result format of the window's result boxes and the numbers of the batch command.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Fixed notation with exactly 5 decimals and at most 12 significant digits; from
// 10^12 on the scientific form ("1.23456789012E12"). No thousands separators.
// Independent of the process locale. An infinity or NaN is "Invalid floating point
// operation".
std::string FormatirajRezultat(long double v, char decimalniZnak);

// The same text held in a buffer of its own, so that writing a result allocates nothing.
class TZapisRezultata {
 public:
  std::string_view Tekst() const { return {znakovi_.data(), duzina_}; }

 private:
  friend TZapisRezultata ZapisRezultata(long double v, char decimalniZnak);
  std::array<char, 32> znakovi_{};
  std::size_t duzina_ = 0;
};
TZapisRezultata ZapisRezultata(long double v, char decimalniZnak);

// The shortest text that reads back to the same double, "." as separator ("400",
// "0.1", "1e+20"); an integer below 2^53 always in digits ("8000000", not "8e+06"). For
// a finite value it is a valid JSON number. Held in a buffer of its
// own, so that writing a number allocates nothing.
class TNajkraciZapis {
 public:
  std::string_view Tekst() const { return {znakovi_.data(), duzina_}; }

 private:
  friend TNajkraciZapis NajkraciZapis(double v);
  // The longest is "-2.2250738585072014e-308", 24 characters.
  std::array<char, 32> znakovi_{};
  std::size_t duzina_ = 0;
};
TNajkraciZapis NajkraciZapis(double v);
