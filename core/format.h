// The result format of the window's result boxes and the numbers of the batch command.
#pragma once

#include <string>

// Fixed notation with exactly 5 decimals and at most 12 significant digits; from
// 10^12 on the scientific form ("1.23456789012E12"). No thousands separators.
// Independent of the process locale. An infinity or NaN is "Invalid floating point
// operation".
std::string FormatirajRezultat(long double v, char decimalniZnak);

// The shortest text that reads back to the same double, "." as separator ("400",
// "0.1", "1e+20"); for a finite value it is a valid JSON number.
std::string NajkraciZapis(double v);
