#include "core/hpgl.h"

// Not written yet: no file holds HP-GL, and a forced read finds no line.
void ProcitajHpglFajl(TSkladiste& s, TPoruke&, const std::filesystem::path&, TNapredak*) {
  s.OslobodiLinije();
  s.MaxX = 0;
  s.MaxY = 0;
}

bool SadrziHpgl(const std::filesystem::path&) { return false; }
