/*
 * Constant answers: no text is read and the store stays unchanged.
 */
#include "ref_duzina.h"

std::string ProvjeriBroj(std::string_view) { return {}; }
long double PretvoriRefDuzinu(std::string_view) { return 0.0L; }
void PostaviRefDuzinu(TSkladiste&, std::string_view) {}
