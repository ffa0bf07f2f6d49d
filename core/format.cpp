#include "format.h"

std::string FormatirajRezultat(long double, char) { return {}; }
std::string NajkraciZapis(double) { return {}; }
