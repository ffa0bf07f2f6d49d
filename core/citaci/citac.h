// The plotter file reader: fills the line store from the PU and PD records of a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/brzina/vektori.h"
#include "core/osnova/napredak.h"
#include "core/osnova/poruke.h"
#include "core/skladiste/linije.h"
#include "core/ulaz/ulazni_fajl.h"

// Empties the store, reads the file record by record, warns once per limit hit,
// shifts the drawing so that its smallest x and y become 0, sets MaxX and MaxY and
// shows the read-error box when a record was malformed. Input/output errors, the
// range error and out of memory pass to the caller and leave the store empty; the
// file is closed on every path. A read stopped by `napredak` leaves the store empty as
// well and raises TPrekidUcitavanja. The same with any vectors.
void ProcitajPltFajl(TSkladiste& s, TPoruke& poruke, const std::filesystem::path& imeFajla,
                     TNapredak* napredak = nullptr, TVektori vektori = NajsiriVektori());
// The same from a file already open; it stays open.
void ProcitajPltFajl(TSkladiste& s, TPoruke& poruke, const TUlazniFajl& fajl, TNapredak* napredak = nullptr,
                     TVektori vektori = NajsiriVektori());

// Whether the file's first text line is a record, the only thing the rules take from
// a line. Input/output errors pass to the caller.
bool PrviRedJeZapis(const TUlazniFajl& fajl);

// Text to 32-bit integer as the reader takes it: leading blanks, an optional sign,
// decimal digits or "$" and hexadecimal digits, nothing after them. An invalid text
// gives `podrazumijevana`.
std::int32_t TekstUCijeli(std::string_view tekst, std::int32_t podrazumijevana);
