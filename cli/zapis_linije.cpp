#include "cli/zapis_linije.h"

#include "core/format.h"

std::string ZapisiMjeru(long double mjera) { return NajkraciZapis(static_cast<double>(mjera)); }
