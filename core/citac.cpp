/*
 * Loading ignores the file and only calls OslobodiLinije; conversion returns its default.
 */
#include "citac.h"

void ProcitajPltFajl(TSkladiste& s, TPoruke&, const std::filesystem::path&) { s.OslobodiLinije(); }

std::int32_t TekstUCijeli(std::string_view, std::int32_t podrazumijevana) { return podrazumijevana; }
