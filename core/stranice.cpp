/*
 * Asks the system to populate a memory range's pages for writing ahead of use, on one pool helper
 * if available, otherwise on the calling thread.
 */
#include "core/stranice.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

#include "core/niti.h"

void PripremiStranice(void* pocetak, std::size_t duzina) {
#if defined(MADV_POPULATE_WRITE)
  static const auto stranica = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // Only whole pages inside the range: with 4096-byte pages, 10000 bytes from address 5000 give
  // 8192 up to 12288.
  const auto od = (reinterpret_cast<std::uintptr_t>(pocetak) + stranica - 1) / stranica * stranica;
  const auto do_ = (reinterpret_cast<std::uintptr_t>(pocetak) + duzina) / stranica * stranica;
  // A refusal (an older system, no memory left) leaves the pages to the writes.
  if (od < do_) (void)madvise(reinterpret_cast<void*>(od), do_ - od, MADV_POPULATE_WRITE);
#else
  (void)pocetak;
  (void)duzina;
#endif
}

TPripremaStranica::TPripremaStranica() : posao_([this](int) { PripremiStranice(pocetak_, duzina_); }) {}

void TPripremaStranica::Pokreni(void* pocetak, std::size_t duzina) {
  // The helper reads pocetak_ and duzina_ through posao_, so an earlier run must end before they
  // change.
  Sacekaj();
  pocetak_ = pocetak;
  duzina_ = duzina;
  if (BrojProcesora() > 1) {
    grupa_.emplace(posao_);
    if (TBazenNiti::Zajednicki().Ponudi(*grupa_, 1) == 1) return;
    grupa_.reset();
  }
  PripremiStranice(pocetak, duzina);
}
