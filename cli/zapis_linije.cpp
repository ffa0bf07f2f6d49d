#include "cli/zapis_linije.h"

#include "core/format.h"

std::string ZapisiMjeru(Real48 mjera) {
  return NajkraciZapis(static_cast<double>(UcitajReal48(mjera)));
}
