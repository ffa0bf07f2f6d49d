// The window's title: which file the picture shows and how it was read.
#pragma once

#include <optional>

#include <QString>

#include "core/ucitavanje.h"

// The file on screen: its full name and the rules it was read by.
struct TPrikazaniFajl {
  QString Ime;
  TFormat Format = TFormat::Plt;
};

// "Plavora" with no file; "uzorak.plt — Plavora" for a file read by the record rules;
// "spectrum.plt — HP-GL — Plavora" for one read as HP-GL.
QString NapraviNaslov(const std::optional<TPrikazaniFajl>& fajl);
