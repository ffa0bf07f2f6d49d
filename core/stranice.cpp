#include "core/stranice.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

void PripremiStranice(void* pocetak, std::size_t duzina) {
#if defined(MADV_POPULATE_WRITE)
  static const auto stranica = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto od = (reinterpret_cast<std::uintptr_t>(pocetak) + stranica - 1) / stranica * stranica;
  const auto do_ = (reinterpret_cast<std::uintptr_t>(pocetak) + duzina) / stranica * stranica;
  // A refusal (an older system, no memory left) leaves the pages to the writes.
  if (od < do_) (void)madvise(reinterpret_cast<void*>(od), do_ - od, MADV_POPULATE_WRITE);
#else
  (void)pocetak;
  (void)duzina;
#endif
}
