// The reference length typed by the user: screening, conversion and storing.
#pragma once

#include <string>
#include <string_view>

#include "core/skladiste/linije.h"

// Drops blanks at both ends; the result is empty unless the text is digits with at
// most one "," or "."; a "," becomes ".".
std::string ProvjeriBroj(std::string_view tekst);

// Converts a text cleaned by ProvjeriBroj ("." as separator) to the nearest value of
// the working floating type. A text that is no number raises
// "'<text>' is not a valid floating point value".
long double PretvoriRefDuzinu(std::string_view ociscenTekst);

// What a change of the reference-length box does to the store: RefDuzina := 0, then,
// when the screened text is not empty, the converted value stored as Real48
// ("Floating point overflow" leaves RefDuzina at 0). Only the first 255 characters count.
void PostaviRefDuzinu(TSkladiste& s, std::string_view tekst);
